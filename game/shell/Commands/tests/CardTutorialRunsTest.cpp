/*
 * Each test prepares a profile, starts one tutorial command and lets a simulated player tap
 * through it. Progress is read from the command's own step list, so the tap loop and the
 * assertions share one idea of where the run stands. The command's end and error callbacks both
 * set the shared `ended` flag, which stops the loop. Afterwards the tests check the tapped steps,
 * what the profile fakes recorded and whether the tutorial service counts the tutorial as
 * completed. `waits` has to be filled before tapping starts, because the current step is worked
 * out from it.
 */
#include "game/Commands/TutorialCommands/HeroAbilityRankUpTutorialCommand.h"
#include "game/Commands/TutorialCommands/HeroRankUpTutorialCommand.h"
#include "game/Commands/TutorialCommands/LevelUpHeroTutorialCommand.h"
#include "game/Commands/TutorialCommands/PutUnitInHeroArmyTutorialCommand.h"
#include "game/Commands/TutorialCommands/UpgradeUnitCardTutorialCommand.h"

#include "game/ShellTesting/CardProfileFixture.h"

#include "engine/core/DescribeException.h"
#include "engine/input/InputInjector.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/TutorialManager/OnBoarding/TutorialHelper.h"
#include "framework/TutorialManager/OnBoarding/TutorialOverlay.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/HeroCardInfoPopup.h"
#include "game/CardScreens/HeroLevelUpStatsPanel.h"
#include "game/CardScreens/HeroModificationDetails.h"
#include "game/CardScreens/StatModificationPanel.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ShellTesting/TutorialFrame.h"
#include "game/Tutorials/TutorialService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// The card and hero tutorials played through their commands from the hub over the shipped step
// records, on the real card screen and popups over the fake card profile; each frame is answered
// by a tap inside it.
namespace CardTutorialRunsTesting
{
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Korvel::Framework::TutorialManager::OnBoarding::TutorialOverlay;
    using Scripts::Runtime::Player::ArmyStackCard;
    using Scripts::Runtime::Screens::CardInfoPopup;
    using Scripts::Runtime::Screens::CardManagmentScreen;
    using Scripts::Runtime::Screens::HeroCardInfoPopup;
    using ::testing::Contains;
    using ::testing::ElementsAre;
    using ::testing::Not;

    using Json = Engine::Reflect::Json::Any;

    // The shipped tutorial settings, for the step records, and the screens the runs go through.
    std::map<std::string, Json> Settings()
    {
        // The path starts at the source directory macro, so the steps come from the settings file
        // in the source tree and a change there can change these runs.
        std::ifstream file(std::string(ZELVAN_SOURCE_DIR) + "/content/settings/TutorialSettings.json");
        // This record is written by hand, so it holds just the screen addresses listed here, apart
        // from whatever the tutorial settings file brings.
        Json screens{{"$type", "ScreenSettings"},
                     {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                     {"BattleScreenAssetReference", "ui/screens/BattleScreen"},
                     {"SettingsPopupAssetReference", "test/Popup"},
                     {"CardManagmentScreenAssetReference", "ui/screens/CardManagmentScreen"},
                     {"CardInfoPopupAssetReference", "ui/screens/CardInfoPopup"},
                     {"HeroCardInfoScreenAssetReference", "ui/screens/HeroCardInfoPopup"}};
        return {{"TutorialSettings", Json::parse(file)}, {"Screens", screens}};
    }

    // The hub on top over the shipped tutorial settings and a real progress store.
    class CardTutorialRunsTest : public HolderTesting::CardProfileFixture
    {
    protected:
        CardTutorialRunsTest()
        {
            // The service goes in by address, so the context works on the same instance whose
            // progress the tests read later.
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&service}});
            persistence.Start(
                {Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(&service)});
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            // The command locator is filled before it is handed to the processor, and the hub is
            // shown last, once the services are registered. The context is cast first, so the
            // descriptor receives its game context interface and not the concrete test type.
            commandLocator.Register(Any(&locator));
            commandLocator.Register(Any(&service));
            commandLocator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&commandLocator);
            ShowHub();
            // The navigation bar slides in.
            runtime.RunFrames(30);
        }

        // Registers a new command with the processor but starts it by calling its Execute
        // directly, so no category has to be processed. The callbacks write into the fixture
        // through `this`. The returned pointer keeps the command alive, so its steps can still be
        // read after the run has ended.
        template <typename TCommand> std::shared_ptr<TCommand> Execute()
        {
            auto command =
                std::make_shared<TCommand>(99, CategoryKeys({CommandCategories::EnterMainScreen}), nullptr, true);
            processor.RegisterCommands({command}, true);
            command->Execute(
                CategoryKey(CommandCategories::EnterMainScreen), [this](const Korvel::HashString&) { ended = true; },
                [this](const Korvel::HashString&, std::exception_ptr error)
                {
                    // An error counts as an end too, so TapThrough stops at once and the test can
                    // print the exception instead of using up its frames.
                    ended = true;
                    failure = error;
                });
            return command;
        }

        // The step the run stands at: the one after the last completed, past the waits for a screen,
        // which record no completion of their own; the list's size once all are done.
        size_t CurrentStep(const TutorialCommand& command) const
        {
            const auto& steps = command.TutorialSteps();
            size_t next = 0;
            // The last completed step decides, so gaps are passed over: with steps 0 and 2
            // completed and 1 not, `next` becomes 3.
            for (size_t i = 0; i < steps.size(); ++i)
                if (steps[i]->Completed())
                    next = i + 1;
            // With waits {1} and only step 0 completed, `next` goes from 1 to 2, even while the
            // run is still waiting at 1. A reported step is therefore not proof that it has begun,
            // which is why TapThrough also asks for something to tap.
            while (waits.count(next) != 0)
                ++next;
            return next;
        }

        static TutorialOverlay* Overlay(const TutorialCommand& command)
        {
            // Gives null while the command has no running tutorial, so callers may ask at any
            // point of a run.
            const auto* run = command.RunningTutorial();
            return run != nullptr ? run->TutorialOverlayInstance() : nullptr;
        }

        // Plays the tutorial by tapping inside each frame once it has stood for a few frames, up to
        // the step `until` (the whole run by default); the steps it tapped, in order. `beforeTap`
        // sees each framed step just before its tap.
        std::vector<size_t> TapThrough(const TutorialCommand& command, size_t until = SIZE_MAX,
                                       const std::function<void(size_t)>& beforeTap = nullptr)
        {
            std::vector<size_t> tapped;
            // No step has this index, so the first pass sees a change and starts `standing` at
            // zero.
            size_t seen = SIZE_MAX;
            int standing = 0;
            // The bound ends a stuck run with `ended` still false, which the tests report with the
            // step it was held at. It counts passes, not frames: a pass that taps runs two frames.
            for (int frame = 0; frame < 3000 && !ended; ++frame)
            {
                const size_t current = CurrentStep(command);
                // Checked before any tap, so the step `until` itself is never tapped.
                if (current >= until)
                    break;
                // The pass that first sees a step gives 0, so a framed step is tapped on its sixth
                // pass at the earliest, and one without a frame on its sixty-first.
                standing = current == seen ? standing + 1 : 0;
                seen = current;
                auto centre = Scripts::Testing::FrameCentre(command.RunningTutorial());
                // A step that frames nothing goes on at a tap anywhere, as a player taps once read.
                if (!centre.has_value() && standing >= 60 && Overlay(command) != nullptr)
                    centre = Engine::UI::LayoutRect::WorldToScreenPoint(
                        Overlay(command)->Owner()->GetTransform()->Position());
                // The size check covers a run whose steps are all done but which has not ended
                // yet, where `current` equals the list's size. Comparing with the last tapped step
                // gives one tap per stay: a step that does not move on after its tap is not tapped
                // again, and the run then counts as held there.
                if (current < command.TutorialSteps().size() && centre.has_value() && standing >= 5 &&
                    (tapped.empty() || tapped.back() != current))
                {
                    if (beforeTap)
                        beforeTap(current);
                    // Noted before the press, so a tap that leads nowhere still shows up in the
                    // result.
                    tapped.push_back(current);
                    // Press and release are a frame apart, so the input is seen held for one frame
                    // and let go in the next.
                    input.PressAt(*centre);
                    runtime.RunFrames(1);
                    input.ReleaseMouse();
                }
                runtime.RunFrames(1);
            }
            return tapped;
        }

        // The steps that wait for a screen or record the completion: they record none of their own.
        std::set<size_t> waits;
        // Members are built in the order declared, so the records are loaded before the service
        // and the processor exist and are released after them.
        Scripts::Testing::SettingsRegistryLoad settings{Settings()};
        // The progress store saves through a persistence of its own.
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext persistence;
        Scripts::Runtime::Tutorials::TutorialService service;
        // Declared ahead of the processor, which is given its address, so it is destroyed after
        // the processor.
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> commandLocator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
        Engine::Input::InputInjector input;
        bool ended = false;
        // Stays null unless the error callback ran, so comparing it with null tells a normal end
        // from a failed one.
        std::exception_ptr failure;
    };

    TEST_F(CardTutorialRunsTest, PuttingAUnitInTheArmySkipsTheOpenTabAndLeavesTheUnitInTheHerosArmy)
    {
        const ArmyStackCard archer = OwnedUnit("Archer", 1, 100);
        const ArmyStackCard knight = OwnedUnit("Knight", 1, 100);
        // The knight takes index 0 first, so the archer is expected at 1: the save to look for is
        // "add", the archer's id and "@1".
        Lead(knight, 0);
        waits = {1};
        auto command = Execute<PutUnitInHeroArmyTutorialCommand>();
        const auto tapped = TapThrough(*command);
        ASSERT_TRUE(ended) << "held at step " << CurrentStep(*command);
        EXPECT_EQ(failure, nullptr) << Engine::DescribeException(failure);
        EXPECT_THAT(tapped, Contains(0u)) << "the hub's card tab";
        // Steps 2 and 3 have to complete without a tap. They are not in `waits`, so a tap on
        // either would be listed here.
        EXPECT_THAT(tapped, Not(Contains(2u))) << "the army tab opened with the screen";
        EXPECT_THAT(tapped, Not(Contains(3u))) << "the scroll goes alone";
        EXPECT_THAT(heroes.Saves, Contains("add " + std::to_string(archer.Id) + "@1"));
        EXPECT_NE(hero->FindStack(archer.Id), nullptr) << "the archer leads now";
        EXPECT_TRUE(service.GetTutorialData(PutUnitInHeroArmyTutorialCommand::ID)->Completed);
    }

    // The raised card offers the upgrade for a unit that can take it; the tutorial counts as done
    // once the popup's upgrade was pressed, before the player closes anything.
    TEST_F(CardTutorialRunsTest, UpgradingAUnitCountsAsDoneOnceTheUpgradeWasPressedEvenWhenThePlayerLeaves)
    {
        const ArmyStackCard knight = OwnedUnit("Knight", 2, 100);
        wallet.Balances[1] = 150;
        // Once step 7 is completed, `next` is 8, a wait, so CurrentStep reports 9 and TapThrough
        // stops there with the run unfinished. That is why this test does not ask for `ended`.
        waits = {1, 6, 8};
        auto command = Execute<UpgradeUnitCardTutorialCommand>();
        TapThrough(*command, 9);
        ASSERT_EQ(CurrentStep(*command), 9u);
        // Step 8 is passed over whether or not it has done its work, so reaching 9 does not show
        // that it is over. These frames give it time.
        runtime.RunFrames(10);
        EXPECT_EQ(failure, nullptr) << Engine::DescribeException(failure);
        EXPECT_THAT(unitCards.Upgraded, ElementsAre(knight.Id));
        EXPECT_TRUE(service.GetTutorialData(UpgradeUnitCardTutorialCommand::ID)->Completed)
            << "recorded at the completion step";
        // The player leaves: the popup and the card screen close under the run.
        holder->Close(CardInfoPopup::ID);
        holder->Close(CardManagmentScreen::ID);
        // The run loses its screens here, and the frames let it react before the second check that
        // the completion still stands.
        runtime.RunFrames(60);
        EXPECT_TRUE(service.GetTutorialData(UpgradeUnitCardTutorialCommand::ID)->Completed);
    }

    TEST_F(CardTutorialRunsTest, LevellingUpTheHeroFramesThePointsThenEachStatInOrder)
    {
        // The card screen is already open on the heroes tab when the command starts, so this run
        // does not begin on the bare hub.
        holder->Show(CardManagmentScreen::ID, Scripts::Runtime::CardScreens::CardNavigationTab::Heroes, true);
        runtime.RunFrames(30);
        waits = {1, 5};
        auto command = Execute<LevelUpHeroTutorialCommand>();
        std::vector<std::string> framed;
        TapThrough(*command, SIZE_MAX,
                   [&](size_t step)
                   {
                       // Step 5 is a wait, so 6 is the first step of interest. Returning early
                       // also keeps the lookup below from running before the popup is needed.
                       if (step < 6)
                           return;
                       auto* stats = holder->GetOnStack<HeroCardInfoPopup>(true)->HeroDetails->LevelUpStats.Get();
                       const std::pair<const char*, const Engine::Component*> values[] = {
                           {"points", stats->StatModificationPanel->StatsToDistribute.Get()},
                           {"attack", stats->AttackText.Get()},
                           {"defense", stats->DefenseText.Get()},
                           {"luck", stats->LuckText.Get()},
                           {"leadership", stats->LeadershipText.Get()},
                           {"magic", stats->MagicText.Get()}};
                       const Engine::Rect rect = Overlay(*command)->TargetRect();
                       for (const auto& [name, value] : values)
                       {
                           // The expected frame is worked out with the framework's own helper,
                           // relative to the overlay's focus view, so that it can be compared with
                           // the overlay's target.
                           const Engine::Rect expected =
                               Korvel::Framework::TutorialManager::OnBoarding::TutorialHelper::TargetRect(
                                   *Overlay(*command)->FocusView()->Owner()->GetTransform(),
                                   *dynamic_cast<const Engine::UI::LayoutRect*>(value->Owner()->GetTransform()),
                                   {0, 0, 0});
                           // Only the position is compared, not the size. A frame that matches no
                           // value adds no name and one that matches two adds both, so either case
                           // breaks the exact list checked at the end.
                           if (rect.x == expected.x && rect.y == expected.y)
                               framed.push_back(name);
                       }
                   });
        ASSERT_TRUE(ended) << "held at step " << CurrentStep(*command);
        EXPECT_EQ(failure, nullptr) << Engine::DescribeException(failure);
        EXPECT_THAT(framed, ElementsAre("points", "attack", "defense", "luck", "leadership", "magic"));
        EXPECT_TRUE(service.GetTutorialData(LevelUpHeroTutorialCommand::ID)->Completed);
    }

    TEST_F(CardTutorialRunsTest, TheRankUpIsPressedFreeForAPlayerWithoutTheGold)
    {
        waits = {1, 7};
        auto command = Execute<HeroRankUpTutorialCommand>();
        TapThrough(*command);
        ASSERT_TRUE(ended) << "held at step " << CurrentStep(*command);
        EXPECT_EQ(failure, nullptr) << Engine::DescribeException(failure);
        // The exact match also rules out a second save, so the rank up happened once and as the
        // free one.
        EXPECT_THAT(heroes.Saves, ElementsAre("rank up free"));
        EXPECT_EQ(hero->Rank(), 2);
        EXPECT_TRUE(service.GetTutorialData(HeroRankUpTutorialCommand::ID)->Completed);
    }

    TEST_F(CardTutorialRunsTest, TheSecondAbilityRisesTwiceFreeWhateverThePlayerHolds)
    {
        waits = {1, 5};
        auto command = Execute<HeroAbilityRankUpTutorialCommand>();
        TapThrough(*command);
        ASSERT_TRUE(ended) << "held at step " << CurrentStep(*command);
        EXPECT_EQ(failure, nullptr) << Engine::DescribeException(failure);
        // The first number is the ability and the second the rank it reaches, so the two saves
        // take ability 2 to rank 2 and then to rank 3, in that order.
        EXPECT_THAT(heroes.Saves, ElementsAre("ability 2 to 2 free", "ability 2 to 3 free"));
        EXPECT_TRUE(wallet.Balances.empty()) << "nothing was spent";
        EXPECT_TRUE(service.GetTutorialData(HeroAbilityRankUpTutorialCommand::ID)->Completed);
    }
} // namespace CardTutorialRunsTesting
