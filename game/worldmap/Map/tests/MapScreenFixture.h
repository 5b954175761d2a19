/*
 * Sets up a real map screen over fake services, so that a test can show maps and read back what
 * happened. AddMap makes a definition and its instance, ShowMap puts the screen on the stack, and
 * the screen then loads through Maps, which looks the instance up in the fixture. The services are
 * members that a test adjusts directly, and they note the calls they get. The constructor also
 * fills static hooks of the screen classes and subscribes to global messages; the destructor
 * undoes both, so tests do not affect one another.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/FakeGameState.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Map/ICurrentCampaign.h"
#include "game/Map/IPlayerMapMovementPointsService.h"
#include "game/Map/IQuestsPopupOpener.h"
#include "game/Map/MapInstance.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreen/MapScreenTemplate.h"
#include "game/Map/MapSettings.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/FakeConfiguration.h"
#include "game/RecordsTesting/RewardChestDefinitionsStub.h"
#include "game/Rewards/IRewardChestDefinitions.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/Rewards/ZelvanRewardChestReference.h"
#include "game/Screens/MainScreen.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/Settings/MapDefinition.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace MapScreenTesting
{
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::MapScreenData;

    class FixedCampaign final : public Scripts::Runtime::Map::ICurrentCampaign
    {
    public:
        ENGINE_DECLARE_BASES(FixedCampaign, ICurrentCampaign);
        int32_t CurrentCampaignId() const override { return Id; }
        const Scripts::Runtime::Settings::CampaignMapSettingsCollection* CurrentCampaignSettings() const override
        {
            return nullptr;
        }
        int32_t Id = 3;
    };

    // A map service that hands out the loaded map's instance, can fail its loads and grants the
    // claims it is told to.
    class Maps final : public Scripts::Testing::MapServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(Maps, MapServiceStub);
        // The attempt is logged before the failure check, so failed loads appear in the log too. A
        // failure leaves Loaded and Current as they were. As this is a coroutine, the exception
        // travels in the task to whoever awaits it. The setup must carry a map.
        Engine::Task<void> LoadMapAsync(Scripts::Runtime::Map::MapLoadSetup setup, Engine::CancellationToken) override
        {
            Log.push_back("load " + std::to_string(setup.Map->Id));
            if (FailLoads)
                throw std::runtime_error("The map scene is missing");
            Loaded = setup.Map->Id;
            // Without a Find function the load still succeeds, but there is no current instance.
            Current = Find ? Find(Loaded) : nullptr;
            co_return;
        }
        bool ClaimProgressReward(int32_t index) override
        {
            // Claims are logged whether or not they are granted, and by default they are refused.
            Log.push_back("claim " + std::to_string(index));
            return GrantClaims;
        }
        void MovePlayerToOrigin() override { Log.push_back("origin"); }

        std::function<Scripts::Runtime::Map::MapInstance*(int32_t)> Find;
        bool FailLoads = false;
        bool GrantClaims = false;
    };

    // The chest catalogue by id; a chest's kind has the icon.
    class Chests final : public Scripts::Testing::RewardChestDefinitionsStub
    {
    public:
        ENGINE_DECLARE_BASES(Chests, RewardChestDefinitionsStub);
        void Add(int32_t id, std::shared_ptr<Engine::Render::Sprite> icon)
        {
            auto type = Engine::DataAsset::Create<RewardChestType>();
            type->Icon = std::make_shared<Engine::SpriteAsset>(std::move(icon));
            // The qualified name is needed: this class's own Add hides the base's, and it takes a
            // sprite, not a chest type.
            RewardChestDefinitionsStub::Add(id, type);
        }
    };

    // Writes down every opening of the quests popup.
    class Quests final : public Scripts::Runtime::Map::IQuestsPopupOpener
    {
    public:
        ENGINE_DECLARE_BASES(Quests, IQuestsPopupOpener);
        // Keeps the holder's address, so a test can check both how often the popup was opened and
        // on which holder.
        void ShowQuests(Korvel::Framework::Screens::IScreenHolder& holder) override { Shown.push_back(&holder); }
        std::vector<Korvel::Framework::Screens::IScreenHolder*> Shown;
    };

    // Movement points with the prices, multiplier and countdown a test sets; refills are counted.
    class MovementPoints final : public Scripts::Runtime::Services::AutoHeal::IPlayerMapMovementPointsService
    {
    public:
        ENGINE_DECLARE_BASES(MovementPoints, IPlayerMapMovementPointsService);

        void MapMovementPointsRefill() override { ++Refills; }
        void BulkMapMovementPointsRefill() override { ++BulkRefills; }
        float GetBulkRefillGemCostMultiplier() override { return Multiplier; }
        // The index is always set to 0, so callers never read an unset one. The flag picks between
        // the two prices, each -1 until a test sets it.
        int32_t GetMovementRefillCost(int32_t& index, bool cheapest) override
        {
            index = 0;
            return cheapest ? CheapestPrice : Price;
        }
        float GetRemainingSecondsToNextMapMovementPoints() override { return SecondsLeft; }
        // The pointer stays owned by Currency, so replacing that member can leave earlier callers
        // with a dangling one.
        const Korvel::Framework::Currencies::GameCurrency* GetMapMovementPointsID() override { return Currency.get(); }
        void ResetMapMovementPoints() override {}
        void ResetMovementPointsRefreshTime() override {}

        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Currency =
            Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        int32_t Price = -1;
        int32_t CheapestPrice = -1;
        float Multiplier = -1;
        float SecondsLeft = 0;
        int Refills = 0;
        int BulkRefills = 0;
    };

    // Screens that stand for the shop, a popup and a battle over the map.
    class ShopProbe : public Korvel::Framework::Screens::ScreenView<ShopProbe>
    {
    };
    class PopupProbe : public Korvel::Framework::Screens::ScreenView<PopupProbe>
    {
    };
    class CombatProbe : public Korvel::Framework::Screens::ScreenView<CombatProbe>
    {
    };

    // The real map screen on a real stack whose bottom screen is the hub, over a map service that
    // loads nothing; it writes down every map enter and leave.
    class MapScreenFixture
    {
    public:
        MapScreenFixture()
        {
            // The hooks are static and outlive a single test, so anything left from before is
            // cleared ahead of the new setup.
            MapScreen::ResetOnShowed();
            Scripts::Runtime::Screens::MainScreen::Set(&Engine::TypeInfo::Of<Scripts::Testing::StackBottomScreen>());
            // Only the shop is listed as a screen that means leaving the map. The popup is not,
            // and the battle has its own hook below.
            MapScreen::LeavingScreens() = {&Engine::TypeInfo::Of<ShopProbe>()};
            MapScreen::CombatScreen() = &Engine::TypeInfo::Of<CombatProbe>();
            stack.RegisterTemplate<MapScreen>(MapScreen::TemplateAddress,
                                              &Scripts::Runtime::Screens::BuildMapScreenTemplate);
            RegisterScreen<ShopProbe>("Shop", false);
            // Transparent, so the map stays visible under it; the shop and the battle are opaque
            // and cover the map.
            RegisterScreen<PopupProbe>("Popup", true);
            RegisterScreen<CombatProbe>("Combat", false);
            context.State = &state;
            // Captures this, and the services below are registered by address, so a fixture must
            // stay where it was built.
            maps.Find = [this](int32_t id) { return Instance(id); };
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            context.DependencyManager().Register(std::vector<Descriptor>{
                {&maps}, {&campaign}, {&events}, {&adventures}, {&quests}, {&movement}, {&configuration}, {&wallet}});
            configuration.Chests = &chests;
            movement.Currency->SetId(77);
            // Subscribed before the stack starts, so no message from the first screens is missed.
            Messages::Subscribe(Channels::MAP_ENTER, {this, &MapScreenFixture::OnEnter});
            Messages::Subscribe(Channels::MAP_LEFT, {this, &MapScreenFixture::OnLeft});
            Messages::Subscribe(Channels::RECENTER_CAMERA, {this, &MapScreenFixture::OnRecenter});
            stack.Start(context, runtime);
        }
        ~MapScreenFixture()
        {
            // Unsubscribes with the same object and method pairs as in the constructor, since the
            // message hub would otherwise keep a pointer to a dead fixture. Doing so before the
            // stack stops also keeps messages sent during shutdown out of Log.
            Messages::Unsubscribe(Channels::MAP_ENTER, {this, &MapScreenFixture::OnEnter});
            Messages::Unsubscribe(Channels::MAP_LEFT, {this, &MapScreenFixture::OnLeft});
            Messages::Unsubscribe(Channels::RECENTER_CAMERA, {this, &MapScreenFixture::OnRecenter});
            stack.Stop();
            MapScreen::ResetOnShowed();
            MapScreen::LeavingScreens().clear();
            MapScreen::CombatScreen() = nullptr;
            Scripts::Runtime::Screens::MainScreen::Set(nullptr);
        }

        // A full-screen template for the class; an opaque screen hides the screens under it.
        template <typename TScreen> void RegisterScreen(const char* name, bool transparent)
        {
            // The name serves as address and as object name. The builder keeps just the pointer to
            // it, so pass a string literal or one that lives as long as the stack.
            stack.RegisterTemplate<TScreen>(name,
                                            [name, transparent]
                                            {
                                                Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
                                                auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
                                                // Anchors from (0, 0) to (1, 1) stretch the screen
                                                // over its whole parent.
                                                rect->SetAnchorMin({0, 0});
                                                rect->SetAnchorMax({1, 1});
                                                root->AddComponent<TScreen>()->m_IsTransparentScreen = transparent;
                                                return root;
                                            });
        }

        // A map definition of the type, with a loaded instance the stub hands out once loaded.
        Scripts::Runtime::Map::MapDefinition* AddMap(int32_t id, Scripts::Runtime::Map::MapType type,
                                                     bool isNew = false)
        {
            auto definition = std::make_unique<Scripts::Runtime::Map::MapDefinition>();
            definition->Id = id;
            definition->MapType = type;
            Scripts::Runtime::Map::MapState state;
            state.Definition = definition.get();
            state.IsNew = isNew;
            // The state points at the stub's entry for this id instead of holding a copy, so a
            // test can reach the same data through maps.Data.
            auto& data = maps.Data[id];
            data.MapId = id;
            state.Data = &data;
            auto instance = std::make_unique<Scripts::Runtime::Map::MapInstance>(state);
            instance->Settings = Engine::DataAsset::Create<Scripts::Runtime::Map::MapSettings>();
            // The instance refers to its definition by a plain pointer. Both lists hold unique
            // pointers, so the objects stay in place when a later AddMap makes the lists grow.
            instances.push_back(std::move(instance));
            definitions.push_back(std::move(definition));
            return definitions.back().get();
        }

        Scripts::Runtime::Map::MapInstance* Instance(int32_t id) const
        {
            // The first match wins: if an id is added twice, the later instance is never handed
            // out. An unknown id gives null.
            for (const auto& instance : instances)
                if (instance->MapId() == id)
                    return instance.get();
            return nullptr;
        }

        // Shows the map screen on top with the map and waits for the show; the screen, or null
        // when the show failed.
        MapScreen* ShowMap(Scripts::Runtime::Map::MapDefinition* map, bool forceReload = false,
                           std::function<void()> onLeft = {})
        {
            MapScreenData data;
            data.MapSetup.Map = map;
            data.ForceMapReload = forceReload;
            data.OnMapLeft = std::move(onLeft);
            auto showing = stack.holder->Show(MapScreen::ID, std::move(data), true);
            MapScreen* screen = nullptr;
            // Waits for either outcome. Without the second condition a failed load, which never
            // makes the map visible, would not end the wait.
            runtime.RunUntil(
                [&]
                {
                    screen = stack.holder->GetOnStack<MapScreen>(true);
                    return (screen != nullptr && screen->IsScreenOnStack() && screen->MapVisible()) ||
                           !stack.handler.Failures.empty();
                });
            // Lets work that follows the map becoming visible run before the test looks.
            runtime.RunFrames(2);
            // Failures are not cleared here, so after one failed show later calls return null too
            // until a test empties the list.
            return stack.handler.Failures.empty() ? screen : nullptr;
        }

        using Messages = Korvel::Framework::Core::Messages;
        using Channels = Scripts::Runtime::Events::ChannelId::Map;

        // Declared first and so destroyed last, after the stack and the services that run on it.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::TestScreenStack stack;
        Scripts::Testing::FakeGameState state;
        Scripts::Testing::FakeGameContext context;
        Maps maps;
        FixedCampaign campaign;
        Scripts::Testing::FakeTimedEvents events;
        Scripts::Testing::FakeAdventureService adventures;
        Quests quests;
        MovementPoints movement;
        Chests chests;
        Scripts::Testing::FakeConfiguration configuration;
        Scripts::Testing::FakeWallet wallet;
        // Declared before the instances, which point into it and are therefore destroyed first.
        std::vector<std::unique_ptr<Scripts::Runtime::Map::MapDefinition>> definitions;
        std::vector<std::unique_ptr<Scripts::Runtime::Map::MapInstance>> instances;
        // Holds the messages alone; loads and claims are in maps.Log, so the order between the two
        // is not recorded.
        std::vector<std::string> Log;

    private:
        void OnEnter(int32_t campaignId, int32_t mapId)
        {
            // Campaign first, then map: entering map 1 in campaign 3 reads "enter 3 1".
            Log.push_back("enter " + std::to_string(campaignId) + " " + std::to_string(mapId));
        }
        void OnLeft(int32_t mapId) { Log.push_back("left " + std::to_string(mapId)); }
        void OnRecenter() { Log.push_back("recenter"); }
    };
} // namespace MapScreenTesting
