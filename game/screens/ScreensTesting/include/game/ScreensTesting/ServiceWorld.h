/*
 * Runs the chest slots service among fakes and records the screens it asks for and the messages
 * announced. The world's constructor resets the static message bus, registers the neighbours in
 * the game context and subscribes to two channels. Start then builds the service and takes it
 * through settings, Initialize and OnStart. A test feeds it through Acquire and Unlocked, which
 * publish messages instead of calling the service, and reads the outcome from the holder's
 * UnlockPopups and the events list.
 */
#pragma once

#include "game/ScreensTesting/SlotsWorld.h"

#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/ChestSlots/ZelvanChestSlotsService.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ChestSlotUnlockedArgs.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/Notifications/NotificationsHelper.h"
#include "game/Popups/ChestUnlockScreenData.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/ArenaChestsSettings.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ChestSlotsTesting
{
    using Korvel::Framework::MetaRewards::RewardChest::RewardChest;
    using Korvel::Framework::MetaRewards::RewardChest::RewardChestType;
    using Scripts::Runtime::Rewards::ZelvanRewardChest;
    using Scripts::Runtime::Rewards::ZelvanRewardChestReference;

    // The chests by id.
    class FakeChests final : public Scripts::Runtime::Rewards::IRewardChestDefinitions
    {
    public:
        ENGINE_DECLARE_BASES(FakeChests, Scripts::Runtime::Rewards::IRewardChestDefinitions);

        // A chest of its own kind, unlocking in the given time.
        std::shared_ptr<ZelvanRewardChest> Add(int32_t id, TimeSpan unlock)
        {
            // A new type for each chest lets GetByType tell chests apart by address, even when
            // their unlock times are equal.
            auto type = std::make_shared<RewardChestType>();
            type->UnlockTime = unlock;
            auto chest = std::make_shared<ZelvanRewardChest>();
            chest->Chest = std::make_shared<RewardChest>();
            chest->Chest->Id = id;
            chest->Chest->Type = Engine::AssetLink<RewardChestType>(type);
            // Keeps an owner of the type in the catalogue, so its lifetime does not depend on the
            // link or on the caller keeping the chest.
            Types.push_back(type);
            // Adding an id again replaces its entry, and the catalogue no longer keeps alive a raw
            // reference handed out earlier for that id.
            References[id] = std::make_shared<ZelvanRewardChestReference>(chest);
            return chest;
        }

        const ZelvanRewardChestReference* GetZelvanChest(int32_t chestId) const override
        {
            // An unknown id gives null. A found reference stays owned by References, so callers
            // must not delete it or use it after the catalogue is gone.
            auto found = References.find(chestId);
            return found != References.end() ? found->second.get() : nullptr;
        }
        // The chest whose type is that very asset.
        const ZelvanRewardChestReference* GetByType(const RewardChestType& type) const override
        {
            // Walks the entries in ascending id order, so if a test makes chests 3 and 5 share one
            // type, chest 3 is returned. A reference without an asset is skipped before its chest
            // is read.
            for (const auto& [id, reference] : References)
                if (reference->Asset() != nullptr && reference->Asset()->Chest->Type.Get() == &type)
                    return reference.get();
            return nullptr;
        }
        bool DoubleRewardsAvailable(const RewardChestType*) const override { return false; }
        std::vector<const ZelvanRewardChestReference*> GetVideoRewards() const override { return {}; }
        const ZelvanRewardChestReference* GetBattleChest(Scripts::Runtime::Arena::IBattleProgressService&) override
        {
            return nullptr;
        }
        // Answers true for any pointer, null included, so this catalogue never rules a chest out
        // of the slots.
        bool IsSLotChest(const RewardChest*) const override { return true; }

        std::map<int32_t, std::shared_ptr<ZelvanRewardChestReference>> References;
        std::vector<std::shared_ptr<RewardChestType>> Types;
    };

    // Records the screens asked for; shows nothing.
    class RecordingScreenHolder final : public Korvel::Framework::Screens::IScreenHolder
    {
    public:
        using IScreenItem = Korvel::Framework::Screens::Core::IScreenItem;

        // The data of each unlock popup asked for, in order.
        std::vector<Scripts::Runtime::Screens::Popups::ChestUnlockScreenData> UnlockPopups() const
        {
            std::vector<Scripts::Runtime::Screens::Popups::ChestUnlockScreenData> shown;
            // An item counts if it passes two casts: to the base that carries screen data, then to
            // the data type of the unlock popup. Other screens, and items with no data, give null
            // and are skipped. With two unlock popups queued around another screen, the result has
            // two entries in queue order.
            for (const auto& item : Shown)
                if (auto* base = dynamic_cast<Korvel::Framework::Screens::Core::ScreenItemBase*>(item.get()))
                    if (auto* data = dynamic_cast<Korvel::Framework::Screens::ScreenData<
                            Scripts::Runtime::Screens::Popups::ChestUnlockScreenData>*>(base->ScreenData.get()))
                        shown.push_back(data->Data1);
            return shown;
        }

        Engine::UI::LayoutRect* GetTransform() const override { return nullptr; }
        Korvel::Framework::Screens::IScreenView* GetOnStack(const Engine::TypeInfo&, bool) const override
        {
            return nullptr;
        }
        bool TryGetTopOnStack(Korvel::Framework::Screens::IScreenView*& screen) const override
        {
            // Clears the caller's pointer as well as returning false, so a stale screen is not
            // mistaken for the top one.
            screen = nullptr;
            return false;
        }
        std::shared_ptr<Korvel::Framework::Screens::ICloseScreenOperation> Close(const Engine::TypeInfo&) override
        {
            // There is no operation to wait on, so code run against this holder must not use the
            // result of a close unchecked.
            return nullptr;
        }
        std::shared_ptr<Korvel::Framework::Screens::ICloseScreenOperation> CloseUntil(const Engine::TypeInfo&,
                                                                                      bool) override
        {
            return nullptr;
        }
        void SetBackAction(bool) override {}
        bool BackActionEnabled() const override { return true; }
        void RegisterTransparency(Korvel::Framework::Screens::Core::IScreenTransparency*) override {}
        void UnregisterTransparency(Korvel::Framework::Screens::Core::IScreenTransparency*) override {}

        // Each item as it was queued; no item is found again, so every show makes its own.
        std::vector<std::shared_ptr<IScreenItem>> Shown;

    protected:
        std::shared_ptr<IScreenItem> FindItem(const Engine::TypeInfo&) const override { return nullptr; }
        void AddItem(std::shared_ptr<IScreenItem>, Korvel::Framework::Core::DependencyDescriptor<IScreenItem>) override
        {
        }
        // Keeps the item, and with it the screen data, so that UnlockPopups can read it long after
        // the request.
        void QueueShow(std::shared_ptr<IScreenItem> item) override { Shown.push_back(std::move(item)); }
    };

    // The service over the slots world with its neighbours: a chest catalogue, the chest rolls,
    // the battle progress, a recording screen holder, the clock and the settings.
    class ServiceWorld : public SlotsWorld
    {
    public:
        using Service = Scripts::Runtime::ChestSlots::ZelvanChestSlotsService;
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        ServiceWorld()
        {
            // Comes before the subscriptions below; a reset after them would drop this world's own
            // handlers. It also clears what an earlier test left on the bus.
            Korvel::Framework::Core::Messages::Reset();
            Scripts::Runtime::Notifications::NotificationsHelper::Reset();
            configuration.Chests = &chests;
            locator.Holder = &holder;
            // Made here because Start wraps it in the asset link for the service's settings, so a
            // test can adjust the currency before calling Start.
            gems = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
            auto& container = gameContext.DependencyManager();
            container.Register(Descriptor(&configuration));
            container.Register(Descriptor(&locator));
            container.Register(Descriptor(&progress));
            container.Register(Descriptor(&rolls));
            container.Register(Descriptor(&clock));
            // Subscribed before a service exists, so messages sent while Start runs are recorded
            // too. OnRewards therefore has to cope with a null service.
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED,
                                                         {this, &ServiceWorld::OnRewards});
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::CHEST_OPENED,
                                                         {this, &ServiceWorld::OnOpened});
        }
        ~ServiceWorld()
        {
            // The service goes first, while the bus and the fakes are still there. The reset then
            // removes the handlers bound to this world, which a later publish would otherwise call
            // on a destroyed object.
            service.reset();
            Korvel::Framework::Core::Messages::Reset();
        }

        // A started service of that many slots.
        Service& Start(int32_t size = 4)
        {
            // On a second call the new service is constructed before the assignment destroys the
            // old one, and both use the same timers and storage. References returned by the
            // earlier Start are then invalid.
            service = std::make_unique<Service>(size, timers.get(), storage, 1);
            // The settings and the currency are given before Initialize and OnStart, so both steps
            // can rely on them.
            service->UseSettings(&chestSettings, Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gems));
            service->Initialize(gameContext);
            service->OnStart();
            return *service;
        }

        // A chest arrives as a won battle hands it over.
        void Acquire(const std::shared_ptr<ZelvanRewardChest>& chest)
        {
            // Publishes the inner chest as a raw pointer, so the caller's chest must stay alive
            // while handlers use it. Call Start first, or there is no service to hear it.
            Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CHEST_ACQUIRED,
                                                       chest->Chest.get());
        }

        // The unlock popup's message that the player paid.
        void Unlocked(int32_t slot, RewardChest* chest)
        {
            // A default-built cost that lives just for this call; its address goes into the
            // message's arguments, so the pointer must not be used after the call returns.
            Korvel::Framework::Currencies::CurrencyChange cost;
            Korvel::Framework::Core::Messages::Publish(
                Scripts::Runtime::Events::ChannelId::CHEST_UNLOCKED,
                Scripts::Runtime::Events::ChestSlotUnlockedArgs::Create(slot, chest, &cost));
        }

        Scripts::Testing::FakeGameContext gameContext;
        FakeChests chests;
        Scripts::Testing::FakeConfiguration configuration;
        RecordingScreenHolder holder;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        Scripts::Testing::InMemoryBattleProgress progress;
        Scripts::Testing::ChestRollsRecorder rolls;
        Scripts::Runtime::Settings::ArenaChestsSettings chestSettings;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems;
        // Null until Start. Declared after the fakes it works with, so by member order too it
        // would be destroyed before them.
        std::unique_ptr<Service> service;
        // What was announced, in order: "rewards <source name> <chest id> (slot <i> empty)" and
        // "opened <chest id>".
        std::vector<std::string> events;

    private:
        void OnRewards(Scripts::Events::RewardsAcquiredArgs* args)
        {
            std::string line = "rewards " + args->SourceName + " " + std::to_string(args->SourceId);
            // Lists the slots that are empty at the moment of the announcement, which lets a test
            // check whether a slot was emptied before the rewards were announced. With four slots,
            // 0 and 2 filled, source name "Chest" and id 7, the line is "rewards Chest 7 (slot 1
            // empty) (slot 3 empty)".
            if (service != nullptr)
                for (int32_t slot = 0; slot < service->SlotsCount(); ++slot)
                    if (!service->IsSlotFilled(slot))
                        line += " (slot " + std::to_string(slot) + " empty)";
            events.push_back(line);
        }
        void OnOpened(RewardChest* chest, Scripts::Events::ChestSource source)
        {
            // The source is written as its enum number: chest 7 with a source of value 1 gives
            // "opened 7 from 1".
            events.push_back("opened " + std::to_string(chest->Id) + " from " +
                             std::to_string(static_cast<int32_t>(source)));
        }
    };
} // namespace ChestSlotsTesting
