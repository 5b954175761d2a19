/*
 * Connects the row of chest slots with saving, rewards, notifications and the unlock popup. Chests
 * come in through the CHEST_ACQUIRED message or a loaded save, and go out through ChestUnlocked
 * and CollectChest, which rolls the rewards and publishes them. RegisterToManager has to run
 * before OnStart for Load to have any effect, and Initialize fetches the services that the later
 * steps use. Several of those services may be null, and the methods then skip their step or fall
 * back to a default. Chest ids are turned into assets in one place, LoadChest.
 */
#include "game/ChestSlots/ZelvanChestSlotPanel.h"

#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/ChestSlots/ChestUnlockPopup.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Notifications/ILocalNotificationService.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/Rewards/ChestMigrationSetup.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Timers/ITimer.h"
#include "game/Timers/ITimersManager.h"

namespace Scripts::Runtime::ChestSlots
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;

    // One event serves all panels, which is why the panel is passed as the first argument. It is
    // created on the first call and lives until the program ends, so a subscriber with a shorter
    // life has to remove itself.
    Engine::Event<ZelvanChestSlotPanel&, const ZelvanChestSlotPanel::ChestArgs&>& ZelvanChestSlotPanel::
        OnChestUnlocked()
    {
        static Engine::Event<ZelvanChestSlotPanel&, const ChestArgs&> unlocked;
        return unlocked;
    }

    void ZelvanChestSlotPanel::RegisterToManager(Korvel::Framework::Persistence::IPersistenceManager& manager)
    {
        *m_Manager = &manager;
        using Migrating = Korvel::Framework::Persistence::Migration::IPersitenceManagerWithMigration;
        // A manager that supports migration is told about both formats, and a save in the old one
        // is handled by OnMigratedLoaded. Any other manager gets the current format alone.
        if (auto* migrating = dynamic_cast<Migrating*>(&manager))
            migrating->Register<std::shared_ptr<ChestSlots>, std::shared_ptr<OldChestSlots>>(*this);
        else
            manager.Register<std::shared_ptr<ChestSlots>>(*this);
    }

    // Does nothing until RegisterToManager has stored a manager.
    void ZelvanChestSlotPanel::Save()
    {
        if (*m_Manager != nullptr)
            (*m_Manager)->Save<std::shared_ptr<ChestSlots>>(*this);
    }

    void ZelvanChestSlotPanel::Load()
    {
        if (*m_Manager != nullptr)
            (*m_Manager)->Load<std::shared_ptr<ChestSlots>>(*this);
    }

    void ZelvanChestSlotPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        *m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        *m_LocalNotifications = locator.Get<Notifications::ILocalNotificationService>();
        *m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        *m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        *m_Configuration = locator.Get<Configuration::IZelvanConfiguration>();
        ChestSlotPanel::Initialize(context);
        // Keeps a repeated Initialize from subscribing twice, which would add each acquired chest
        // two times.
        if (!m_Messages->Active())
            m_Messages->Add(Events::ChannelId::CHEST_ACQUIRED, {this, &ZelvanChestSlotPanel::OnRewardChestAccuired});
    }

    void ZelvanChestSlotPanel::DeInitialize()
    {
        // Messages stop first, so no new chest arrives while the slots are being shut down.
        m_Messages->Stop();
        for (ZelvanChestSlot* slot : *m_Slots)
            slot->DeInitialize();
    }

    void ZelvanChestSlotPanel::OnStart()
    {
        // The slots are refreshed after loading so that they show the restored chests.
        Load();
        RefreshSlots();
    }

    void ZelvanChestSlotPanel::OnRewardChestAccuired(RewardChest* chest)
    {
        if (chest != nullptr)
            AddChest(*chest);
    }

    bool ZelvanChestSlotPanel::IsSlotAvailable() const
    {
        for (const ZelvanChestSlot* slot : *m_Slots)
            if (slot->State() == ChestSlotState::Empty)
                return true;
        return false;
    }

    void ZelvanChestSlotPanel::AnimateNewChest(const RewardChest& chest)
    {
        // An emptied slot still knows its last chest; only a held one drops.
        for (ZelvanChestSlot* slot : *m_Slots)
            if (slot->State() != ChestSlotState::Empty && slot->Chest.Get() != nullptr &&
                slot->Chest->Chest() != nullptr && slot->Chest->Chest()->Id == chest.Id)
            {
                // The search ends at the first match, so one call drops one chest even if two
                // slots hold the same id.
                slot->NewChestState();
                return;
            }
    }

    // Every slot registers under the same notification id and passes its own timer.
    void ZelvanChestSlotPanel::RegisterReminder(ZelvanChestSlot& slot)
    {
        if (*m_LocalNotifications != nullptr)
            (*m_LocalNotifications)
                ->RegisterNotification(Notifications::NotificationsHelper::ChestReadyNotificationId, slot.Timer());
    }

    void ZelvanChestSlotPanel::UnlockChest(ZelvanChestSlot& slot)
    {
        // The reminder reads slot.Timer(), so the base class has to do the unlocking first.
        ChestSlotPanel::UnlockChest(slot);
        RegisterReminder(slot);
    }

    void ZelvanChestSlotPanel::OnSlotTimerSet(ZelvanChestSlot& slot)
    {
        RegisterReminder(slot);
    }

    // The slot must have its chest object set, since it is used without a test. With no screen
    // holder or no chest data, no popup opens.
    void ZelvanChestSlotPanel::PromtForUnlock(ZelvanChestSlot& slot)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            *m_ScreenHolderLocator != nullptr ? (*m_ScreenHolderLocator)->GetScreenHolder() : nullptr;
        const RewardChest* chest = slot.Chest->Chest();
        if (holder == nullptr || chest == nullptr)
            return;
        Screens::Popups::ChestUnlockScreenData data;
        // The popup gets its own copy, so it does not depend on what the slot holds later.
        data.Chest = std::make_shared<RewardChest>(*chest);
        data.Price.Currency = ChestUnlockCurrency;
        data.Price.Value = slot.SpeedUpCost();
        data.SlotIndex = slot.Index();
        holder->Show(ChestUnlockPopup::ID, std::move(data), true);
    }

    void ZelvanChestSlotPanel::ChestUnlocked(Slot& sender, ZelvanChestSlot& slot)
    {
        (void)sender;
        // Listeners are told before CollectChest runs, while the slot has not yet been collected.
        OnChestUnlocked().Invoke(*this, ChestArgs{slot.Chest->Chest(), slot.Index()});
        CollectChest(*slot.Chest, slot);
    }

    // Runs the base collection first, then looks up the asset and hands out its rewards. If the
    // asset or the reward service is not there, the chest is already collected by then, and the
    // error log is the only trace.
    void ZelvanChestSlotPanel::CollectChest(ZelvanChest& chest, ZelvanChestSlot& slot)
    {
        ChestSlotPanel::CollectChest(chest, slot);
        const RewardChest* held = chest.Chest();
        const std::shared_ptr<Rewards::ZelvanRewardChest> asset = held != nullptr ? LoadChest(held->Id) : nullptr;
        if (asset == nullptr || *m_RewardService == nullptr)
        {
            // A chest without data is logged with id -1.
            LoggingConfiguration::GetLogger<ZelvanChestSlotPanel>().Error(
                "The collected chest {} gives nothing: {}", held != nullptr ? held->Id : -1,
                asset == nullptr ? "the chest catalogue does not know it" : "no chest rolls (IZelvanRewardService)");
            return;
        }
        // Without the battle progress service the rewards are rolled for rank 0.
        const int32_t rank = *m_BattleProgress != nullptr ? (*m_BattleProgress)->MaxArenaReached() : 0;
        auto acquired = ::Scripts::Events::RewardsAcquiredArgs::Create((*m_RewardService)->GetRewards(*asset, rank, {}),
                                                                       ::Scripts::Events::RewardSource::Chest,
                                                                       asset->Id(), "Chest_Slot", "");
        // The message carries the address of a local object, so a handler must not keep the
        // pointer after the call. The rewards are published before the chest is reported as
        // opened.
        Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
        Messages::Publish(Events::ChannelId::CHEST_OPENED, asset->Chest.get(), ::Scripts::Events::ChestSource::None);
    }

    // Goes from the configuration to the chest definitions, the reference and then its asset. Null
    // at any step gives null, so callers test just the final result.
    std::shared_ptr<Rewards::ZelvanRewardChest> ZelvanChestSlotPanel::LoadChest(int32_t chestId) const
    {
        Rewards::IRewardChestDefinitions* chests =
            *m_Configuration != nullptr ? (*m_Configuration)->ChestDefinitions() : nullptr;
        const Rewards::ZelvanRewardChestReference* reference =
            chests != nullptr ? chests->GetZelvanChest(chestId) : nullptr;
        return reference != nullptr ? reference->Asset() : nullptr;
    }

    // An unknown chest or no reward service gives an empty list, without logging.
    ZelvanChestSlotPanel::RewardList ZelvanChestSlotPanel::GetChestRewards(const RewardChest& chest)
    {
        const std::shared_ptr<Rewards::ZelvanRewardChest> asset = LoadChest(chest.Id);
        if (asset == nullptr || *m_RewardService == nullptr)
            return {};
        const int32_t rank = *m_BattleProgress != nullptr ? (*m_BattleProgress)->ArenaRank() : 0;
        return (*m_RewardService)->GetRewards(*asset, rank);
    }

    // The caller does not own the returned chest, and null means that the id is unknown.
    const ZelvanChestSlotPanel::RewardChest* ZelvanChestSlotPanel::GetChestFromId(int32_t chestId)
    {
        const std::shared_ptr<Rewards::ZelvanRewardChest> asset = LoadChest(chestId);
        return asset != nullptr ? asset->Chest.get() : nullptr;
    }

    void ZelvanChestSlotPanel::SetupSlotData(ZelvanChestSlot& slot, const ChestSlotData& data, ChestSlotState state)
    {
        // Restored slots appear without their state animations.
        slot.ChangeStateAnimationsDuration = 0;
        ChestSlotPanel::SetupSlotData(slot, data, state);
        // The slot gets the panel's duration, not the value it had before the call, so later state
        // changes are animated again.
        slot.ChangeStateAnimationsDuration = m_ChangeStateAnimationsDuration;
    }

    // Converts old entries by position. With four old entries and three slots, the first three are
    // looked at and the fourth is dropped.
    void ZelvanChestSlotPanel::OnMigratedLoaded(std::shared_ptr<OldChestSlots> old)
    {
        if (old == nullptr)
            return;
        const Rewards::ChestMigrationSetup* migration = MigrationData.get();
        const size_t count = std::min(old->SlotData.size(), m_Slots->size());
        for (size_t position = 0; position < count; ++position)
        {
            const OldChestSlotData& entry = old->SlotData[position];
            // Old ids start at 1. A skipped entry leaves its slot alone, and later entries do not
            // move up to fill the gap. With no migration data every entry is skipped.
            if (entry.IsEmpty || entry.ChestId < 1 || migration == nullptr)
                continue;
            const Rewards::ZelvanRewardChest* chest = migration->GetMigratedChest(entry.ChestId);
            if (chest == nullptr || chest->Chest == nullptr)
                continue;
            ZelvanChestSlot& slot = *(*m_Slots)[position];
            // The slot is filled first, so that Unlock acts on a slot that already holds the
            // chest.
            FillSlot(slot, *chest->Chest);
            // A chest that was unlocking in the old format is ready to open.
            if (entry.Unlocked || entry.Active)
                slot.Unlock();
        }
    }
} // namespace Scripts::Runtime::ChestSlots
