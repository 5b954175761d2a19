/*
 * Takes a fresh profile from boot through the opening tutorial and the goblin's battle to the
 * start of the next tutorial. The helpers ask the game's command processor what it runs now and go
 * from that command to the tutorial's run, its overlay, hint and click guide; they keep nothing
 * between calls, so an answer holds for the moment it was asked. The test waits until a helper
 * reports the expected hint or tutorial id, then taps, and so keeps in step with the game without
 * fixed delays deciding the order. The waits share a wrapper that also counts how often the
 * cinematic appears.
 */
#include "AppTestSupport.h"

#include "engine/render/Camera.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Commands/TutorialCommands/MapIntroTutorialCommand.h"
#include "game/Map/IWorldMapMovement.h"
#include "game/Map/PlayerMapNavigation.h"
#include "game/Popups/CinematicPopup.h"
#include "game/ShellTesting/TutorialFrame.h"
#include "game/Tutorials/AvatarTutorialHint.h"

using namespace AppTests;

namespace
{
    namespace Map = Scripts::Runtime::Map;
    using Korvel::Framework::TutorialManager::Tutorial;
    using Scripts::Runtime::Commands::TutorialCommands::TutorialCommand;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::CinematicPopup;

    // The goblin's object id on the tutorial map, looked up there with MapObject.
    constexpr int32_t GoblinId = 1;

    // The tutorial command the game's pipeline runs now; null while none runs.
    std::shared_ptr<TutorialCommand> RunningTutorialCommand()
    {
        // The cast yields null both when no command runs and when the running one is no tutorial.
        // The shared pointer returned keeps the command alive after the pipeline has moved on,
        // which the battle part of the test needs.
        auto* processor = InProcessGame::Commands();
        return processor != nullptr ? std::dynamic_pointer_cast<TutorialCommand>(processor->RunningCommand()) : nullptr;
    }

    // Empty when no tutorial command runs, so a wait for a certain id simply goes on.
    std::string RunningTutorialId()
    {
        const auto command = RunningTutorialCommand();
        return command != nullptr ? command->TutorialId() : std::string();
    }

    // The run of the tutorial command the game's pipeline runs now; null while none runs.
    Tutorial* RunningTutorial()
    {
        // The run is handed out as a plain pointer, and the hold on its command ends with this
        // call. Ask again once frames have run rather than keep it.
        const auto command = RunningTutorialCommand();
        return command != nullptr ? command->RunningTutorial() : nullptr;
    }

    // The first step of the run not completed yet; the list's size once all are.
    size_t CurrentStep(const TutorialCommand& command)
    {
        // With steps 0 to 2 completed and 3 open the result is 3, even if a later step were
        // completed already. A result equal to the size is no valid index, so callers compare it
        // before using it as one.
        const auto& steps = command.TutorialSteps();
        for (size_t i = 0; i < steps.size(); ++i)
            if (!steps[i]->Completed())
                return i;
        return steps.size();
    }

    // The text of the hint the running tutorial shows, empty while none shows.
    std::string ShownHint()
    {
        // A missing run or overlay, or a hint of another type, ends in an empty text rather than a
        // crash, so this can be polled from the first frame on.
        Tutorial* run = RunningTutorial();
        auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        auto* hint = overlay != nullptr
                         ? dynamic_cast<Scripts::Runtime::Tutorials::AvatarTutorialHint*>(overlay->WithHint())
                         : nullptr;
        // Beside an avatar, or on its own.
        const bool shown = hint != nullptr && hint->m_AvatarHint.Get() != nullptr &&
                           ((hint->AvatarsHolder.Get() != nullptr && hint->AvatarsHolder->ActiveInHierarchy()) ||
                            hint->Owner()->ActiveInHierarchy());
        if (!shown)
            return {};
        return hint->m_AvatarHint->GetText();
    }

    // Asked together with the hint's text before a tap, since the text alone does not tell that
    // the guide is up too. A missing link in the chain counts as not shown.
    bool GuideShown()
    {
        Tutorial* run = RunningTutorial();
        auto* overlay = run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        return overlay != nullptr && overlay->WithClickGuide() != nullptr &&
               overlay->WithClickGuide()->Owner()->ActiveInHierarchy();
    }
} // namespace

// A fresh profile, no tutorial done: the tutorial map shows and the opening tutorial plays its
// cinematic once (skipped), brings the hero by boat and welcomes him (tutorial-intro.png); a tap
// on the marked spot walks him to walkable ground, and a tap on the goblin walks him there into its
// battle, the map's interface shown behind it and the back key still off. The battle's tutorial
// is played by tapping inside each frame (tutorial-first-battle.png while the move's cell is
// framed) to the battle's end, and back on the map the first chest's tutorial starts.
TEST(Game, OnAFreshProfileTheOpeningTutorialLeadsTheNewHeroThroughTheGoblinsBattleToTheFirstChest)
{
    using Scripts::Runtime::Screens::CombatFinishedPopup;
    using Scripts::Screens::Popups::PreFightPopup;
    using Scripts::UI::CombatScreen::CombatScreen;
    // Nothing is seeded here, unlike for a returning player: the opening tutorial needs a profile
    // with no tutorial done.
    InProcessOutside outside;
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    runtime->Scenes().LoadNow("scenes/Boot");

    // Counts each time the cinematic comes up.
    int cinematics = 0;
    // The state at the previous poll. A count is added only on the change from hidden to shown:
    // polls seeing no, yes, yes, no, yes count 2, not 3.
    bool cinematicShown = false;
    const auto watch = [&]
    {
        // Finds the holder through the world at each poll, because neither need exist while the
        // boot scene loads; both missing cases read as not shown.
        auto* world = Engine::World::Current();
        auto* found = world != nullptr ? world->FindObjectOfType<ZelvanScreenHolder>() : nullptr;
        const bool shown = found != nullptr && found->GetOnStack<CinematicPopup>(true) != nullptr;
        if (shown && !cinematicShown)
            ++cinematics;
        cinematicShown = shown;
    };
    // Used in place of runtime.RunUntil so that the cinematic is watched during the waits. The
    // watch runs before the condition, so the poll that ends a wait is counted as well.
    const auto runUntil = [&](const std::function<bool()>& done, std::chrono::seconds limit)
    {
        return runtime.RunUntil(
            [&]
            {
                watch();
                return done();
            },
            limit);
    };

    CinematicPopup* cinematic = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (cinematic = SettledTop<CinematicPopup>(holder)) != nullptr; }, std::chrono::seconds(60)))
        << "the opening plays the tutorial map's cinematic";
    ASSERT_NE(holder->GetOnStack<MapScreen>(false), nullptr);
    EXPECT_NE(RunningTutorial(), nullptr);
    runtime.RunFrames(130);
    Engine::Input::InputInjector input;
    ASSERT_NE(cinematic->m_SkipButton.Get(), nullptr);
    Click(runtime, input, cinematic->m_SkipButton->Owner());

    const std::string welcome = "Welcome, commander! This valley is yours to take back.";
    ASSERT_TRUE(runUntil([&] { return ShownHint() == welcome; }, std::chrono::seconds(60)))
        << "the boat brings the hero, then the welcome; shown: " << ShownHint();
    runtime.RunFrames(20);
    Picture(game, "tutorial-intro.png");
    EXPECT_FALSE(holder->BackActionEnabled());

    InjectedPointer pointer{runtime, {}};
    // Taps until the welcome gives way, reading the text again after each tap so that tapping
    // stops as soon as the hint has changed. If 30 taps do not move it on, the wait below fails.
    for (int attempt = 0; attempt < 30 && ShownHint() == welcome; ++attempt)
    {
        pointer.Click({270, 200});
        runtime.RunFrames(5);
    }

    ASSERT_TRUE(runUntil([&] { return ShownHint() == "Tap the marked spot to walk there." && GuideShown(); },
                         std::chrono::seconds(10)));
    auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
    auto* maps = context->ServiceLocator().Get<Map::IMapService>();
    ASSERT_TRUE(maps != nullptr && maps->LoadedMap() != nullptr);
    Map::IWorldMap& map = *maps->LoadedMap();
    auto* hero = Engine::World::Current()->FindObjectOfType<Map::PlayerMapNavigation>();
    ASSERT_TRUE(hero != nullptr && hero->Movement() != nullptr && hero->MapCamera() != nullptr);
    // The spot the hint marks, read through the interface's camera and the map's, lies on walkable
    // ground.
    auto* tutorials = context->ServiceLocator().Get<Scripts::Runtime::Tutorials::ITutorialManager>();
    // The step's offset is used as a point in the interface's world, not the map's.
    const Engine::Vector3 spot =
        tutorials->GetTutorialDefinition("MapIntro")->GetStepDefinition("click_to_move")->FollowingObjectOffset;
    // The two cameras look at different worlds and share only the screen, so the point goes from
    // the interface's world to a pixel and from that pixel to the map's world.
    const Engine::Vector3 drawn = Engine::Render::Camera::Main()->WorldToScreenPoint(spot);
    const Engine::Vector3 destination = hero->MapCamera()->ScreenToWorldPoint({drawn.x, drawn.y, 0});
    EXPECT_TRUE(hero->Movement()->IsNavigablePosition(destination))
        << "the marked spot is at " << destination.x << ", " << destination.y;
    Tutorial* run = RunningTutorial();
    ASSERT_NE(run, nullptr);
    // The tap goes to the middle of the overlay's clickable area, so the area must lie on the 540
    // x 960 screen for the tap to land.
    const Engine::Vector2 hole = CentreOf(run->TutorialOverlayInstance()->FocusView()->ClickAbleArea.Get());
    EXPECT_TRUE(hole.x > 0 && hole.x < 540 && hole.y > 0 && hole.y < 960)
        << "the marked spot is drawn at " << hole.x << ", " << hole.y;
    pointer.Click(hole);

    ASSERT_TRUE(runUntil([&] { return ShownHint() == "A goblin blocks the road ahead."; }, std::chrono::seconds(30)))
        << "the hero walks there, then the goblin is shown; shown: " << ShownHint();
    // Only x and y count: being off by 0.3 and 0.4 gives a distance of 0.5 and passes, while 1.0
    // or more fails.
    const Engine::Vector3 reached = map.PlayerPosition();
    EXPECT_LT(std::hypot(reached.x - destination.x, reached.y - destination.y), 1.0f)
        << "the hero stands at " << reached.x << ", " << reached.y;
    for (int attempt = 0; attempt < 30 && ShownHint() == "A goblin blocks the road ahead."; ++attempt)
    {
        pointer.Click({270, 200});
        runtime.RunFrames(5);
    }

    ASSERT_TRUE(runUntil([&] { return ShownHint() == "Tap the goblin to attack it." && GuideShown(); },
                         std::chrono::seconds(10)));
    Engine::SceneObject* goblin = MapObject(map, GoblinId);
    ASSERT_NE(goblin, nullptr);
    // Converted right before the tap, since the pixel depends on where the map's camera stands
    // after the walk.
    const Engine::Vector3 at = map.MapCamera()->WorldToScreenPoint(goblin->GetTransform()->Position());
    pointer.Click({at.x, at.y});

    PreFightPopup* popup = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (popup = SettledTop<PreFightPopup>(holder)) != nullptr; }, std::chrono::seconds(30)))
        << "the hero reaches the goblin and its battle is offered";
    EXPECT_TRUE(tutorials->GetTutorialData("MapIntro")->Completed);
    auto* screen = holder->GetOnStack<MapScreen>(false);
    ASSERT_NE(screen, nullptr);
    for (const auto& element : screen->UIelemnts)
    {
        // The list may hold empty references, which are skipped; the elements that exist must have
        // been switched back on.
        if (element.Get() != nullptr)
        {
            EXPECT_TRUE(element->ActiveSelf()) << element->Name() << " of the map's interface";
        }
    }
    for (const auto& button : screen->PlusButtons)
    {
        if (button.Get() != nullptr)
        {
            // The opposite of the check above: these buttons stay hidden although the rest of the
            // interface is back.
            EXPECT_FALSE(button->ActiveSelf()) << button->Name();
        }
    }
    EXPECT_FALSE(holder->BackActionEnabled()) << "off until the entry tutorial ends";

    runtime.RunFrames(30);
    // Either of the two buttons can be the one on show, and a click needs an active one.
    auto* fight =
        popup->FightButton()->Owner()->ActiveInHierarchy() ? popup->FightButton() : popup->FightAnywayButton();
    Click(runtime, input, fight->Owner());
    ASSERT_TRUE(runUntil([&] { return SettledTop<CombatScreen>(holder) != nullptr; }, std::chrono::seconds(60)))
        << "the goblin's battle opens";
    // Covers the waits from boot up to the battle's opening; a cinematic started again in between
    // would make it 2.
    EXPECT_EQ(cinematics, 1) << "the cinematic plays once";

    ASSERT_TRUE(runUntil([&] { return RunningTutorialId() == "FirstBattle"; }, std::chrono::seconds(60)))
        << "the goblin's battle plays its tutorial";
    // Held for two reasons: comparing it with the running command tells when this tutorial ends,
    // and its steps are still read after that.
    const std::shared_ptr<TutorialCommand> battleTutorial = RunningTutorialCommand();
    // Each frame tapped a moment after it shows, as a player reads the hint first.
    constexpr int ReadingFrames = 20;
    // The steps tapped so far, in order. Its last entry keeps a step from being tapped twice while
    // it is not completed yet.
    std::vector<size_t> tapped;
    bool pictured = false;
    int shown = 0;
    // Stops when one step is left, as that one lasts for the rest of the battle: with 10 steps the
    // loop runs while the current one is 8 or lower. It also stops when the command changes or
    // after 6000 rounds, so a stuck tutorial fails the checks below instead of hanging.
    for (int frame = 0; frame < 6000 && RunningTutorialCommand() == battleTutorial &&
                        CurrentStep(*battleTutorial) + 1 < battleTutorial->TutorialSteps().size();
         ++frame)
    {
        const size_t current = CurrentStep(*battleTutorial);
        const auto centre = Scripts::Testing::FrameCentre(RunningTutorial());
        // A step without a frame has no centre and is waited through. The size is checked again
        // because the step is read anew after the loop's condition.
        const bool framed = current < battleTutorial->TutorialSteps().size() && centre.has_value() &&
                            (tapped.empty() || tapped.back() != current);
        // Counts rounds in a row: a frame that vanishes for one round starts the reading time
        // over, and the tap comes on the 21st framed round.
        shown = framed ? shown + 1 : 0;
        if (shown > ReadingFrames)
        {
            // Taken before the click, while the cell is still framed, and only the first time this
            // hint is met.
            if (!pictured && ShownHint() == "Tap the marked cell to choose where to move.")
            {
                Picture(game, "tutorial-first-battle.png");
                pictured = true;
            }
            tapped.push_back(current);
            shown = 0;
            pointer.Click(*centre);
            continue;
        }
        runtime.RunFrames(1);
    }
    EXPECT_TRUE(pictured) << "the move's cell was framed";
    // Comparing the whole list catches a missed, repeated or misplaced tap. Steps 0 and 6 are
    // absent because they are passed without one.
    EXPECT_EQ(tapped, (std::vector<size_t>{1, 2, 3, 4, 5, 7, 8})) << "every framing step, once";
    // The rest of the battle is the player's: auto-fight (hidden before the fourth arena) plays it
    // as the toggle would.
    auto* combat = SettledTop<CombatScreen>(holder);
    ASSERT_NE(combat, nullptr);
    combat->GameSettings->AutoFightTogle->SetIsOn(true);
    EXPECT_TRUE(runUntil([&] { return RunningTutorialCommand() != battleTutorial; }, std::chrono::seconds(300)))
        << "the battle's tutorial ends with the battle";
    // The command kept above still answers after the pipeline dropped it; reaching the size means
    // the last step, left out of the tapping loop, was completed too.
    EXPECT_EQ(CurrentStep(*battleTutorial), battleTutorial->TutorialSteps().size());
    EXPECT_TRUE(tutorials->GetTutorialData("FirstBattle")->Completed);

    CombatFinishedPopup* result = nullptr;
    ASSERT_TRUE(runUntil([&] { return (result = SettledTop<CombatFinishedPopup>(holder)) != nullptr; },
                         std::chrono::seconds(120)))
        << "the battle ends";
    // The result is checked for null before Win is read, and a lost battle ends the test here,
    // before the way back to the map.
    ASSERT_TRUE(result->Statistics().PlayerOneResult != nullptr && result->Statistics().PlayerOneResult->Win)
        << "the goblin is beaten";
    runtime.RunFrames(30);
    Engine::SceneObject* close = CloseButtonOf(*result);
    ASSERT_NE(close, nullptr);
    Click(runtime, input, close);
    EXPECT_TRUE(runUntil([&] { return RunningTutorialId() == "ForceTotOpenFirstChest"; }, std::chrono::seconds(60)))
        << "back on the map the first chest's tutorial starts; running: " << RunningTutorialId();
    EXPECT_NE(holder->GetOnStack<MapScreen>(false), nullptr);
}
