#include "AppTestSupport.h"

#include "engine/render/Camera.h"
#include "framework/Core/Messages.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/Popups/QuestsPopup.h"
#include "game/Events/ChannelId.h"
#include "game/Map/MapScreen.h"
#include "game/Map/MapScreen/InteractablesDetectorView.h"
#include "game/Map/MapScreen/MapProgress.h"
#include "game/Map/MapScreen/MiniMapView.h"
#include "game/Map/MapScreen/PickupView.h"
#include "game/Popups/CinematicPopup.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::CinematicPopup;

    constexpr int32_t PileId = 100050;

    // A player who fought one battle and reached no arena: the start is still the tutorial map,
    // now with its interface.
    void SeedOneBattleFought()
    {
        Engine::Storage::Prefs::SetString("Battle_Progress", R"({"BattlesFought":1,"BattlesWon":1})");
        Engine::Storage::Prefs::Save();
    }

    // The tutorial map's first-entry cinematic skipped by a tap on its skip button once it shows
    // (2 s in); the map screen then on top.
    MapScreen* SkipTheCinematic(InProcessGame& game, ZelvanScreenHolder*& holder)
    {
        CinematicPopup* cinematic = WaitForTop<CinematicPopup>(game.runtime, holder, std::chrono::seconds(60));
        if (cinematic == nullptr)
            return nullptr;
        game.runtime.RunFrames(130);
        Engine::Input::InputInjector input;
        if (cinematic->m_SkipButton.Get() != nullptr)
            Click(game.runtime, input, cinematic->m_SkipButton->Owner());
        return WaitForTop<MapScreen>(game.runtime, holder, std::chrono::seconds(3));
    }

    bool AllHidden(const MapScreen& screen)
    {
        for (const auto& element : screen.UIelemnts)
            if (element.Get() != nullptr && element->ActiveSelf())
                return false;
        return true;
    }

    // Records the map entries and leaves, "enter campaign map" and "left map".
    struct MapTraffic
    {
        MapTraffic()
        {
            Messages::Subscribe(Channels::MAP_ENTER, {this, &MapTraffic::OnEnter});
            Messages::Subscribe(Channels::MAP_LEFT, {this, &MapTraffic::OnLeft});
        }
        ~MapTraffic()
        {
            Messages::Unsubscribe(Channels::MAP_ENTER, {this, &MapTraffic::OnEnter});
            Messages::Unsubscribe(Channels::MAP_LEFT, {this, &MapTraffic::OnLeft});
        }
        void OnEnter(int32_t campaign, int32_t map)
        {
            Log.push_back("enter " + std::to_string(campaign) + " " + std::to_string(map));
        }
        void OnLeft(int32_t map) { Log.push_back("left " + std::to_string(map)); }

        using Messages = Korvel::Framework::Core::Messages;
        using Channels = Scripts::Runtime::Events::ChannelId::Map;
        std::vector<std::string> Log;
    };
} // namespace

// A fresh profile starts on the real map screen with the tutorial map, bare of its interface
// and navigation; the map's cinematic plays over it (cinematic-first-entry.png) and a tap on its
// skip button, 2 s in, brings the map back.
TEST(Game, OnAFreshProfileTheTutorialMapsCinematicPlaysOverTheBareMapScreenAndATapSkipsIt)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    game.runtime->Scenes().LoadNow("scenes/Boot");
    CinematicPopup* cinematic = WaitForTop<CinematicPopup>(game.runtime, holder, std::chrono::seconds(60));
    ASSERT_NE(cinematic, nullptr) << "the cinematic of the new tutorial map plays";
    auto* screen = holder->GetOnStack<MapScreen>(false);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(AllHidden(*screen));
    ASSERT_NE(screen->Navigation(), nullptr);
    game.runtime.RunFrames(30);
    EXPECT_FLOAT_EQ(screen->Navigation()->Owner()->GetTransform()->LocalScale().x, 0) << "no navigation bar";
    Picture(game, "cinematic-first-entry.png");

    game.runtime.RunFrames(100);
    Engine::Input::InputInjector input;
    ASSERT_NE(cinematic->m_SkipButton.Get(), nullptr);
    Click(game.runtime, input, cinematic->m_SkipButton->Owner());
    EXPECT_NE(WaitForTop<MapScreen>(game.runtime, holder, std::chrono::seconds(2)), nullptr)
        << "the skip closes the cinematic well before the clip's end";
}

// One battle in, the tutorial map shows its interface (map.png: mini map, progress bar, detect
// button); the detect button marks what lies around the hero (map-detect.png), and a walk onto
// the gold pile shows what was picked up beside the pile.
TEST(Game, OneBattleInTheMapScreenShowsItsWidgetsDetectsObjectsAndShowsAPickup)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedOneBattleFought();
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    game.runtime->Scenes().LoadNow("scenes/Boot");
    MapScreen* screen = SkipTheCinematic(game, holder);
    ASSERT_NE(screen, nullptr);
    game.runtime.RunFrames(60);
    ASSERT_NE(screen->miniMapView.Get(), nullptr);
    EXPECT_TRUE(screen->miniMapView->Owner()->ActiveInHierarchy()) << "the map has a mini map";
    EXPECT_TRUE(screen->MapProgress->Owner()->ActiveInHierarchy());
    Engine::SceneObject* detect = screen->DetactorView->DetectButton.Get();
    ASSERT_NE(detect, nullptr);
    EXPECT_TRUE(detect->ActiveInHierarchy()) << "the map has a detector";
    Picture(game, "map.png");

    Engine::Input::InputInjector input;
    Click(game.runtime, input, detect);
    game.runtime.RunFrames(20);
    int shown = 0;
    for (const auto& marker : screen->DetactorView->DetectedObjects)
        shown += marker.Get() != nullptr && marker->Owner()->ActiveInHierarchy() ? 1 : 0;
    EXPECT_GE(shown, 1) << "at least one object is marked";
    Picture(game, "map-detect.png");

    auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
    auto* maps = context->ServiceLocator().Get<Map::IMapService>();
    ASSERT_NE(maps, nullptr);
    Engine::SceneObject* pile = MapObject(*maps->LoadedMap(), PileId);
    ASSERT_NE(pile, nullptr);
    // The pile is gone once picked up.
    const Engine::Vector3 pileAt = pile->GetTransform()->Position();
    const Engine::Vector3 at = maps->LoadedMap()->MapCamera()->WorldToScreenPoint(pileAt);
    InjectedPointer{game.runtime, {}}.Click({at.x, at.y});
    Engine::SceneObject* view = screen->PickupVIew->Owner();
    ASSERT_TRUE(game.runtime.RunUntil([&] { return view->ActiveSelf(); }, std::chrono::seconds(20)))
        << "the hero walks onto the pile and the pickup shows";
    // Beside the pile on screen, whatever the map's own coordinates.
    const Engine::Vector3 pileNow = maps->LoadedMap()->MapCamera()->WorldToScreenPoint(pileAt);
    const Engine::Vector2 shownAt = CentreOf(view);
    EXPECT_NEAR(shownAt.x, pileNow.x + screen->PickupYOffset, 40);
    EXPECT_NEAR(shownAt.y, pileNow.y, 40);
    ASSERT_FALSE(screen->PickupVIew->Instances().empty());
    EXPECT_EQ(screen->PickupVIew->Instances().front()->Count->GetText(), "+25");
}

// A player past the first run opens the map from the hub's map tab: the map screen with its
// navigation bar and its quest button, which opens the quests over the map; the bar's battle tab
// takes the player back to the hub, reporting the map left once.
TEST_F(ReturningPlayer, TheHubsMapTabOpensTheMapWithItsNavigationWhoseBattleTabReturnsWithOneMapLeft)
{
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    MapTraffic traffic;
    auto* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    game.runtime.RunFrames(30);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(game.runtime, input, *hub, "Map"), nullptr);
    MapScreen* screen = WaitForTop<MapScreen>(game.runtime, holder, std::chrono::seconds(60));
    // The map's own cinematic, when it has one, is skipped.
    if (screen == nullptr)
        screen = SkipTheCinematic(game, holder);
    ASSERT_NE(screen, nullptr) << "the map tab opens the map";
    game.runtime.RunFrames(30);
    ASSERT_NE(screen->Navigation(), nullptr);
    EXPECT_FLOAT_EQ(screen->Navigation()->Owner()->GetTransform()->LocalScale().x, 1) << "the bar is shown";
    // The quests open over the map, which is not left for them.
    Engine::SceneObject* quests = screen->Owner()->Find("Controls/QuestButton");
    ASSERT_NE(quests, nullptr);
    Click(game.runtime, input, quests);
    using Scripts::Runtime::Screens::Popups::QuestsPopup;
    ASSERT_NE(WaitForTop<QuestsPopup>(game.runtime, holder, std::chrono::seconds(10)), nullptr);
    game.runtime.Await(holder->Close(Engine::TypeInfo::Of<QuestsPopup>())->WaitForFinish());
    ASSERT_NE(WaitForTop<MapScreen>(game.runtime, holder, std::chrono::seconds(10)), nullptr);
    Engine::SceneObject* battleTab = ChildNamed(screen->Navigation()->Owner(), "Battle");
    ASSERT_NE(battleTab, nullptr);
    Click(game.runtime, input, battleTab);
    EXPECT_NE(WaitForTop<BattleScreen>(game.runtime, holder, std::chrono::seconds(10)), nullptr);
    game.runtime.RunFrames(30);
    size_t left = 0;
    for (const std::string& line : traffic.Log)
        left += line.rfind("left ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(left, 1u) << testing::PrintToString(traffic.Log);
    EXPECT_EQ(traffic.Log.front().rfind("enter ", 0), 0u) << testing::PrintToString(traffic.Log);
}
