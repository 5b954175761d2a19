/*
 * Runs the row of chest slots on top of the timed slot base. A message about an acquired chest
 * fills a slot. A tap then starts its unlock timer, offers a paid unlock or opens the chest,
 * depending on the slot's state, while an unlock message ends the wait and opens the chest at
 * once. Slots store only a chest id, which is resolved through the chest catalogue each time it is
 * needed. Both ways of opening end in OpenSlot, which rolls the rewards, empties the slot and
 * announces the result. Settings passed through UseSettings must arrive before Initialize, which
 * otherwise reads the global ones.
 */
#include "game/ChestSlots/ZelvanChestSlotsService.h"

#include "engine/core/MathCs.h"
#include "framework/Core/ITimeService.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/ChestSlots/ChestUnlockPopup.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ChestSlotUnlockedArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Settings/ArenaChestsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <cmath>

namespace Scripts::Runtime::ChestSlots
{
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;

    // Hands everything to the slot base. No service is looked up and no message is subscribed
    // until Initialize runs.
    ZelvanChestSlotsService::ZelvanChestSlotsService(int32_t size, Timers::ITimersManager* timersManager,
                                                     std::shared_ptr<ChestSlotsStorage> dataStorage,
                                                     int32_t concurrentProcessSize)
        : TimedSlotSystem(size, timersManager, std::move(dataStorage), concurrentProcessSize)
    {
    }

    ZelvanChestSlotsService::~ZelvanChestSlotsService()
    {
        // The subscriptions hold a plain pointer to this object, so they must be gone before it is
        // destroyed. If DeInitialize has already run, this second call returns at once.
        DeInitialize();
    }

    // Supplies the settings directly, so that Initialize leaves the global SettingsManager alone.
    // The pointer is kept as it is, so the caller must keep the settings alive as long as the
    // service. A null pointer still counts as given, and TimeScale then works with 1.
    void ZelvanChestSlotsService::UseSettings(const Settings::ArenaChestsSettings* chestSettings,
                                              Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> gems)
    {
        m_ChestSettings = chestSettings;
        m_Gems = std::move(gems);
        m_SettingsGiven = true;
    }

    void ZelvanChestSlotsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Configuration = locator.Get<Configuration::IZelvanConfiguration>();
        m_ScreenHolderLocator = locator.Get<Screens::IScreenHolderLocator>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_RewardService = locator.Get<Rewards::IZelvanRewardService>();
        // Nothing implements the competitions yet: opening then adds no competition reward.
        m_CompetitionsService = locator.Get<Competitions::ICompetitionsService>();
        m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        if (!m_SettingsGiven)
        {
            // The cast gives null when the global settings are of another type, and TimeScale
            // treats null as scale 1.
            m_ChestSettings =
                dynamic_cast<const Settings::ArenaChestsSettings*>(Settings::SettingsManager::ArenaChestsSettings());
            if (const auto* currencies =
                    dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings()))
                m_Gems = currencies->Gems;
        }
        // Initialize may run again to refresh the service pointers. The flag keeps that from
        // adding a second subscription for the same handlers.
        if (!m_Subscribed)
        {
            Messages::Subscribe(Events::ChannelId::CHEST_ACQUIRED,
                                {this, &ZelvanChestSlotsService::HandleChestAcquired});
            Messages::Subscribe(Events::ChannelId::CHEST_UNLOCKED, {this, &ZelvanChestSlotsService::HandleChestUnlock});
            m_Subscribed = true;
        }
    }

    void ZelvanChestSlotsService::DeInitialize()
    {
        if (!m_Subscribed)
            return;
        // Each call must name the same object and method pair that Initialize subscribed.
        Messages::Unsubscribe(Events::ChannelId::CHEST_ACQUIRED, {this, &ZelvanChestSlotsService::HandleChestAcquired});
        Messages::Unsubscribe(Events::ChannelId::CHEST_UNLOCKED, {this, &ZelvanChestSlotsService::HandleChestUnlock});
        m_Subscribed = false;
    }

    void ZelvanChestSlotsService::HandleChestAcquired(RewardChest* chest)
    {
        // A full row drops the chest: a battle offers a slot chest only while a slot is empty.
        if (chest != nullptr)
            FillSlot(chest->Id);
    }

    // Maps a tap to an action by slot state. A finished slot opens, a filled or unlocking one goes
    // on to the start or offer decision below, and an empty one ignores the tap.
    void ZelvanChestSlotsService::OnSlotClicked(int32_t slotIndex)
    {
        switch (GetSlotState(slotIndex))
        {
        case SlotState::Processed:
            if (CanOpenSlot(slotIndex))
                OpenSlot(slotIndex);
            return;
        case SlotState::Processing:
        case SlotState::Filled:
        {
            // Looked up before the decision because both paths need it: starting needs the unlock
            // time and the offer needs the asset. With an unknown id the tap is logged and the
            // slot keeps its chest.
            const Rewards::ZelvanRewardChestReference* chest = GetReference(GetFilledObjectId(slotIndex));
            if (chest == nullptr)
            {
                LoggingConfiguration::GetLogger<ZelvanChestSlotsService>().Error(
                    "Slot {} holds chest {}, which the chest catalogue does not know", slotIndex,
                    GetFilledObjectId(slotIndex));
                return;
            }
            // Filled and unlocking slots share this test. When the base refuses to start the slot,
            // for example because another chest is using the unlock capacity, the tap leads to the
            // paid offer instead.
            if (CanProcessSlot(slotIndex))
                StartUnlock(slotIndex, *chest);
            else
                TryToUnlock(slotIndex, *chest);
            return;
        }
        default:
            return;
        }
    }

    // Starts the timer and schedules the reminder for its end. If the base refuses to process the
    // slot, no reminder is set.
    void ZelvanChestSlotsService::StartUnlock(int32_t slotIndex, const Rewards::ZelvanRewardChestReference& chest)
    {
        if (!ProcessSlot(slotIndex, ScaledUnlockTime(chest)))
            return;
        // The remaining time is read back from the slot after the start, so the reminder follows
        // the timer that is really running. A three-hour chest at scale 0.5 started at 12:00 gives
        // a reminder at 13:30. Without timer data the reminder falls on the current moment.
        const std::optional<ProcessingTime> processing = GetSlotProcessing(slotIndex);
        const Engine::DateTime now = m_TimeService != nullptr ? m_TimeService->Now() : Engine::DateTime::Now();
        Notifications::NotificationsHelper::SetNotification(
            Notifications::NotificationsHelper::ChestReadyNotificationId,
            now + (processing ? processing->TimeRemaining : Engine::TimeSpan::Zero()));
    }

    // Only shows the offer with its price. The slot itself changes later, when a CHEST_UNLOCKED
    // message reaches HandleChestUnlock.
    void ZelvanChestSlotsService::TryToUnlock(int32_t slotIndex, const Rewards::ZelvanRewardChestReference& chest)
    {
        Korvel::Framework::Screens::IScreenHolder* holder =
            m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
        const std::shared_ptr<Rewards::ZelvanRewardChest> asset = chest.Asset();
        if (holder == nullptr || asset == nullptr)
        {
            LoggingConfiguration::GetLogger<ZelvanChestSlotsService>().Error(
                "The unlock of slot {} cannot be offered: {}", slotIndex,
                holder == nullptr ? "no screen holder" : "its chest does not load");
            return;
        }
        Screens::Popups::ChestUnlockScreenData data;
        data.SlotIndex = slotIndex;
        data.Chest = asset->Chest;
        data.Price = GetUnlockCost(slotIndex);
        holder->Show(ChestUnlockPopup::ID, std::move(data), true);
    }

    // Prices the rest of the wait in gems. A running timer counts with its remaining time, and a
    // chest not yet started counts with its full scaled unlock time. With three hours at scale
    // 0.5, 90 minutes remain and the divisor is 5, so the price is 18.
    Korvel::Framework::Currencies::CurrencyChange ZelvanChestSlotsService::GetUnlockCost(int32_t slotIndex) const
    {
        Korvel::Framework::Currencies::CurrencyChange cost;
        cost.Currency = m_Gems;
        Engine::TimeSpan remaining;
        if (const std::optional<ProcessingTime> processing = GetSlotProcessing(slotIndex))
            remaining = processing->TimeRemaining;
        else if (const Rewards::ZelvanRewardChestReference* chest = GetReference(GetFilledObjectId(slotIndex)))
            remaining = ScaledUnlockTime(*chest);
        // The free window is compared with the scaled time, the one the player really waits. A
        // slot with neither a timer nor a known chest leaves the remaining time at its default and
        // also ends here.
        if (remaining.TotalMinutes() < FreeMinutes)
            return cost;
        // One gem per ten unscaled minutes.
        const float divisor = TimeScale() * 10.0f;
        // Parts of a gem are dropped in the player's favour: 99 minutes at scale 1 give 9.9 and
        // cost 9.
        cost.Value = Engine::MathCs::TruncToInt(remaining.TotalMinutes() / static_cast<double>(divisor));
        return cost;
    }

    // Gives null for a missing configuration, a missing catalogue and an unknown id alike, so
    // callers need to test only one pointer.
    const Rewards::ZelvanRewardChestReference* ZelvanChestSlotsService::GetReference(int32_t id) const
    {
        Rewards::IRewardChestDefinitions* chests =
            m_Configuration != nullptr ? m_Configuration->ChestDefinitions() : nullptr;
        return chests != nullptr ? chests->GetZelvanChest(id) : nullptr;
    }

    // Resolves the id through its catalogue reference and then the loaded asset. A failure at
    // either step gives null.
    const ZelvanChestSlotsService::RewardChest* ZelvanChestSlotsService::Get(int32_t id) const
    {
        const Rewards::ZelvanRewardChestReference* chest = GetReference(id);
        const std::shared_ptr<Rewards::ZelvanRewardChest> asset = chest != nullptr ? chest->Asset() : nullptr;
        return asset != nullptr ? asset->Chest.get() : nullptr;
    }

    // The scale multiplies the configured time, so a smaller scale means a shorter wait:
    // 10,800,000 ms at 0.5 become 5,400,000 ms, or an hour and a half.
    Engine::TimeSpan ZelvanChestSlotsService::ScaledUnlockTime(const Rewards::ZelvanRewardChestReference& chest) const
    {
        const double milliseconds = chest.UnlockTime().TimeSpan().TotalMilliseconds() * TimeScale();
        return Engine::TimeSpan::FromMilliseconds(milliseconds);
    }

    float ZelvanChestSlotsService::TimeScale() const
    {
        const float scale = m_ChestSettings != nullptr ? m_ChestSettings->ArenaChestsOpenTimeScale : 1.0f;
        // Zero, negative and NaN scales all fail this comparison and fall through to 1, which
        // keeps timers from ending at once and prices from dividing by zero.
        if (scale > 0)
            return scale;
        // Prices and unlock times ask for the scale again and again, so the error is logged once
        // per service object instead of on each call.
        if (!m_BadScaleLogged)
        {
            m_BadScaleLogged = true;
            LoggingConfiguration::GetLogger<ZelvanChestSlotsService>().Error(
                "ArenaChestsOpenTimeScale is {}; chests unlock and are priced at scale 1", scale);
        }
        return 1.0f;
    }

    // Opens a slot without waiting for its timer, but only if the message still matches what the
    // slot holds. A stale message for a chest that was already opened or replaced is logged and
    // dropped.
    void ZelvanChestSlotsService::HandleChestUnlock(Events::ChestSlotUnlockedArgs* args)
    {
        if (args == nullptr)
            return;
        const int32_t slot = args->SlotIndex;
        // The range is checked first because the later calls use the index. A message without a
        // chest matches whatever the slot holds, while one with a chest must carry the same id.
        const bool holds = slot >= 0 && slot < SlotsCount() && IsSlotFilled(slot) &&
                           (args->Chest == nullptr || args->Chest->Id == GetFilledObjectId(slot));
        if (!holds)
        {
            LoggingConfiguration::GetLogger<ZelvanChestSlotsService>().Warning(
                "An unlock of slot {} for chest {} is ignored: the slot does not hold that chest", slot,
                args->Chest != nullptr ? args->Chest->Id : -1);
            return;
        }
        // Ends the wait before opening. This also works for a chest whose timer was never started.
        SkipProcessing(slot);
        OpenSlot(slot);
    }

    // Doesn't check whether the slot is finished, so callers must do that or skip the wait first.
    void ZelvanChestSlotsService::OpenSlot(int32_t slotIndex)
    {
        const int32_t id = GetFilledObjectId(slotIndex);
        const Rewards::ZelvanRewardChestReference* reference = GetReference(id);
        const std::shared_ptr<Rewards::ZelvanRewardChest> chest = reference != nullptr ? reference->Asset() : nullptr;
        if (chest == nullptr || m_RewardService == nullptr)
        {
            // The slot keeps its chest, so nothing is lost once the catalogue knows it again.
            LoggingConfiguration::GetLogger<ZelvanChestSlotsService>().Error(
                "Slot {} is not opened: {}", slotIndex,
                chest == nullptr ? "its chest " + std::to_string(id) + " is not in the chest catalogue"
                                 : std::string("no chest rolls (IZelvanRewardService)"));
            return;
        }
        // Without battle progress the rewards are rolled for rank 0 instead of refusing to open.
        const int32_t rank = m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
        Rewards::IZelvanRewardService::RewardList rewards = m_RewardService->GetRewards(*chest, rank, {});
        if (m_CompetitionsService != nullptr)
            if (auto points = m_CompetitionsService->GetRewardForChestOpened(chest->Chest.get(),
                                                                             ::Scripts::Events::ChestSource::Arena))
                rewards.push_back(std::move(points));
        // The slot is emptied only after the roll has succeeded and before anything is published,
        // so listeners already see it free. The local shared pointer keeps the chest alive for the
        // messages that follow.
        EmptySlot(slotIndex);
        auto acquired = ::Scripts::Events::RewardsAcquiredArgs::Create(
            std::move(rewards), ::Scripts::Events::RewardSource::Chest, chest->Id(), SourceName, "");
        // Listeners hear of the rewards first and of the opened chest second.
        Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
        Messages::Publish(Events::ChannelId::CHEST_OPENED, chest->Chest.get(), ::Scripts::Events::ChestSource::Arena);
    }
} // namespace Scripts::Runtime::ChestSlots
