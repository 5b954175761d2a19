#include "AppTestSupport.h"

#include "game/Campaing/CampaignDetailPopup.h"
#include "game/Campaing/MapDetailView.h"
#include "game/Dungeons/IDungeonService.h"
#include "game/MapGates/DungeonEnterScreen.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Campaing::CampaignDetailPopup;
    using Scripts::Runtime::Dungeons::DungeonEnterScreen;
    using Scripts::Runtime::Dungeons::IDungeonService;
    using Scripts::Runtime::Map::DungeonState;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;

    // The tutorial map's portal, the crypt's door on map 2 (their scene objects' ids) and the
    // crypt's own id.
    constexpr int32_t PortalId = 100070;
    constexpr int32_t CryptDoorId = 250;
    constexpr int32_t Crypt = 1;

    void TapOnTheMap(InProcessGame& game, Map::IWorldMap& map, const Engine::SceneObject* object)
    {
        const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(object->GetTransform()->Position());
        InjectedPointer{game.runtime, {}}.Click({at.x, at.y});
    }
} // namespace

// A fresh player goes through the tutorial map's portal to map 2 and taps the crypt's door
// there: the hero walks to it, which makes the crypt known, and the crypt's entry screen shows
// over the map offering its unlock (dungeon-door.png); the door wears the look of the crypt's
// class.
TEST(Game, OnMapTwoATapOnTheCryptsDoorWalksTheHeroThereAndShowsTheCryptsEntryScreen)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    auto& runtime = game.runtime;
    Map::IMapService* maps = nullptr;
    Map::CameraControl* rig = nullptr;
    ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
    runtime.RunFrames(10);
    Engine::SceneObject* portal = MapObject(*maps->LoadedMap(), PortalId);
    ASSERT_NE(portal, nullptr);
    TapOnTheMap(game, *maps->LoadedMap(), portal);
    ZelvanScreenHolder* holder = nullptr;
    CampaignDetailPopup* popup = WaitForTop<CampaignDetailPopup>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(popup, nullptr);
    runtime.RunFrames(30);
    Scripts::Runtime::Campaing::MapDetailView* second = nullptr;
    for (const auto& node : popup->MapDetails())
        if (node.Get() != nullptr && node.Get()->Map().Id() == 2)
            second = node.Get();
    ASSERT_NE(second, nullptr);
    Engine::Input::InputInjector input;
    Click(runtime, input, second->Owner());
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            return SettledTop<MapScreen>(holder) != nullptr && maps->LoadedMapId() == 2 &&
                   maps->LoadedMap() != nullptr && maps->LoadedMap()->Active();
        },
        std::chrono::seconds(60)))
        << "map 2 is shown";
    runtime.RunFrames(30);

    Map::IWorldMap& map = *maps->LoadedMap();
    Engine::SceneObject* door = MapObject(map, CryptDoorId);
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(ChildNamed(door, "BronzeLook")->ActiveSelf()) << "the crypt is a Bronze dungeon";
    EXPECT_FALSE(ChildNamed(door, "SilverLook")->ActiveSelf());

    auto* dungeons =
        Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<IDungeonService>();
    ASSERT_NE(dungeons, nullptr);
    EXPECT_EQ(dungeons->GetDungeon(Crypt)->State, DungeonState::Inaccessible) << "not known before map 2 is left";

    TapOnTheMap(game, map, door);
    DungeonEnterScreen* enter = WaitForTop<DungeonEnterScreen>(runtime, holder, std::chrono::seconds(30));
    ASSERT_NE(enter, nullptr) << "the hero walks to the door and reaches it";
    ASSERT_NE(enter->Data(), nullptr);
    EXPECT_EQ(enter->Data()->ID, Crypt);
    runtime.RunFrames(30);
    EXPECT_EQ(enter->m_DungeonName.Get()->GetText(), "The Old Crypt");
    EXPECT_EQ(dungeons->GetDungeon(Crypt)->State, DungeonState::Locked) << "the hero walked past the door";
    EXPECT_TRUE(enter->m_UnlockDungeon.Get()->Owner()->ActiveInHierarchy());
    Picture(game, "dungeon-door.png");
    EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
}
