#include "game/Screens/MapScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Screens/ScreenData.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Scripts::Runtime;

namespace
{
    // Records what the screen asks of the maps.
    class Maps final : public Map::IMapService
    {
    public:
        ENGINE_DECLARE_BASES(Maps, Map::IMapService);
        void Initialize(Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        void OnUpdate() override {}
        int32_t LoadedMapId() const override { return Loaded; }
        Map::MapInstance* CurrentMap() const override { return nullptr; }
        Map::IWorldMap* LoadedMap() const override { return nullptr; }
        Engine::Task<void> LoadMapAsync(Map::MapLoadSetup setup, Engine::CancellationToken) override
        {
            Log.push_back("load " + std::to_string(setup.Map->Id));
            Loaded = setup.Map->Id;
            co_return;
        }
        Engine::Task<void> ClearMapAsync(int32_t, Engine::CancellationToken) override { co_return; }
        Engine::Task<void> UnlockMapAsync(int32_t, Engine::CancellationToken) override { co_return; }
        void ShowMap() override { Log.push_back("show"); }
        void HideMap() override { Log.push_back("hide"); }
        bool ClaimProgressReward(int32_t) override { return false; }
        Map::MapStateSequence GetMaps(const std::vector<Map::MapDefinition*>&, std::span<const int32_t>) override
        {
            return Map::MapStateSequence([] { return std::optional<Map::MapStateSequence::Step>(); });
        }
        Map::MapStateSequence GetMaps(const std::vector<Map::MapDefinition*>&, int32_t) override
        {
            return Map::MapStateSequence([] { return std::optional<Map::MapStateSequence::Step>(); });
        }
        Map::MapState GetMap(int32_t) override { return {}; }
        Settings::MapSettingsCollection* GetMapCollection(int32_t) const override { return nullptr; }
        void MovePlayerToPosition(Engine::Vector3) override {}
        void MovePlayerToOrigin() override {}
        bool IsPlayerInWater() const override { return false; }
        void SetIsPlayerInWater(bool) override {}
        bool IsMovementRestricted() const override { return false; }
        bool IsVipGate(int32_t) const override { return false; }
        Map::MapDefinition* GetMaxRankMapIdReached() const override { return nullptr; }

        int32_t Loaded = -1;
        std::vector<std::string> Log;
    };

    // The screen's hooks, as the stack calls them.
    class Probe final : public Screens::MapScreen
    {
    public:
        using MapScreen::OnHide;
        using MapScreen::OnShow;
    };
} // namespace

TEST(MapScreenTest, LoadsAndShowsTheSetUpsMapAndTellsWhenTheMapIsLeft)
{
    Engine::Testing::HeadlessRuntime runtime;
    Maps maps;
    Boothstrap::ServiceContainerGameContext context;
    context.ServiceLocator().Register(Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&maps));
    auto* screen = Engine::SceneObject::Create("MapScreen")->AddComponent<Probe>();
    screen->Initialize(context);

    Map::MapDefinition tutorial;
    tutorial.Id = 0;
    int left = 0;
    Korvel::Framework::Screens::ScreenData<Screens::MapScreenData> data;
    data.Data1.MapSetup.Map = &tutorial;
    data.Data1.OnMapLeft = [&] { ++left; };
    runtime.Await(screen->SetupBeforeShow(&data));
    screen->OnShow(true);
    // Covered by another screen: hidden, not left.
    screen->OnHide(true, false);
    EXPECT_EQ(left, 0);
    // The same map again is not loaded twice.
    runtime.Await(screen->SetupBeforeShow(&data));
    screen->OnShow(true);
    screen->OnHide(false, true);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(maps.Log, (std::vector<std::string>{"load 0", "show", "hide", "show", "hide"}));
}
