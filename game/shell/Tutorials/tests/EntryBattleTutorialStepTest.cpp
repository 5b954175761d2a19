/*
 * Runs EntryBattleTutorialStep against doubles of the opponent generator, the player setup factory
 * and the battleground service, which write down what the step asks of them. The fixture loads
 * settings with an entry battle, registers the doubles in the service locator and shows the hub
 * before a test body starts. One test calls ConstructPlayers directly and follows the settings
 * through the generator into the factory. The other lets a whole run fail and looks at what is
 * left behind. The time scale is global state shared with other tests, so the fixture puts it
 * back.
 */
#include "game/ShellTesting/TutorialsFixture.h"

#include "engine/runtime/Time.h"
#include "game/BattleTesting/PlayerSetupFactoryStub.h"
#include "game/Combat/CombatSetup.h"
#include "game/Interaction/BattleSetup.h"
#include "game/Interaction/HeroSetup.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/Tutorials/Steps/EntryTutorial/EntryBattleTutorialStep.h"
#include "game/UI/IBattleGroundService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TutorialsTesting
{
    namespace
    {
        using Scripts::AI::Opponents::GeneratedOpponent;
        using Scripts::Runtime::Tutorials::Steps::EntryTutorial::EntryBattleTutorialStep;

        // What each side was built from: the first card, the hero and the name asked for.
        struct BuiltSide
        {
            int Number;
            std::string FirstUnit;
            int32_t Level;
            std::string Hero;
            bool Named;
        };

        // Keeps what CreateArmyOpponent was given and hands back an empty opponent. The two
        // GetMeOpponent overloads leave no trace, so the size of Armies counts the requests for an
        // army built from settings and nothing else.
        class RecordingGenerator final : public Scripts::AI::Opponents::IOpponentGeneratorService
        {
        public:
            ENGINE_DECLARE_BASES(RecordingGenerator, IOpponentGeneratorService);

            void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
            void DeInitialize() override {}
            GeneratedOpponent GetMeOpponent(Korvel::Framework::Core::Randomization::IRandom*) override { return {}; }
            GeneratedOpponent GetMeOpponent(
                const Scripts::AI::Opponents::OpponentGenerationSetup&,
                Korvel::Framework::Core::Randomization::IRandom*,
                const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup*) override
            {
                return {};
            }
            GeneratedOpponent CreateArmyOpponent(const Scripts::Runtime::Interaction::BattleSetup& battle,
                                                 const Scripts::Runtime::Interaction::HeroSetup& hero) override
            {
                // An empty UnitSetup is recorded as an empty name and level 0, because indexing
                // element 0 would be out of range. With the settings below the first entry becomes
                // {"assets/cards/Knight", 2, "assets/cards/Ayla"}.
                Armies.push_back({battle.UnitSetup.empty() ? "" : battle.UnitSetup[0].Unit.Key(),
                                  battle.UnitSetup.empty() ? 0 : battle.UnitSetup[0].Level, hero.HeroReference.Key()});
                return {};
            }

            struct Army
            {
                std::string FirstUnit;
                int32_t Level;
                std::string Hero;
            };
            // In call order, so index 0 is the side that was asked for first.
            std::vector<Army> Armies;
        };

        // Records the side number and whether a name was passed for each default opponent. Sides
        // and Named grow together, so equal indices belong to the same call.
        class RecordingFactory final : public Scripts::Testing::PlayerSetupFactoryStub
        {
        public:
            ENGINE_DECLARE_BASES(RecordingFactory, PlayerSetupFactoryStub);

            std::shared_ptr<Scripts::Runtime::PlayerSetup::CardZelvanPlayerSetup> ConstructDefaultOpponent(
                int number, const GeneratedOpponent&, std::optional<std::string> name) override
            {
                Sides.push_back(number);
                Named.push_back(name.has_value());
                // No player is built, so a test can count the players the step returns but must
                // not dereference them.
                return nullptr;
            }
            std::vector<int> Sides;
            std::vector<bool> Named;
        };

        // Counts shows and hides separately, so a test can tell a battleground that was put away
        // from one that was never shown.
        class CountingBattleGround final : public Scripts::UI::IBattleGroundService
        {
        public:
            ENGINE_DECLARE_BASES(CountingBattleGround, IBattleGroundService);
            void PreLoadBattleGround(
                const std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup>&) override
            {
            }
            void ShowBattleGround(const External_Assets::HexCombat::Scripts::Core::CombatSetup&) override { ++Shown; }
            void Hide() override { ++Hidden; }
            void Unload() override {}
            int Shown = 0;
            int Hidden = 0;
        };

        // The JSON of an army with a single unit; the unit and its level are the parts in which
        // the two sides differ.
        Json Side(const char* unit, int level)
        {
            return Json{{"Power", 10},
                        {"UnitSetup", Json::array({Json{{"Unit", unit}, {"Level", level}, {"SlotCount", 1}}})}};
        }

        // Adds the four entry battle keys to the fixture's common settings. Each side has its own
        // unit and hero, so swapped sides or a hero paired with the wrong army would show in the
        // recorded values.
        Json EntrySettings()
        {
            Json settings = Settings();
            settings["EntryBattleSetup"] = Side("assets/cards/Knight", 2);
            settings["EntryHeroSetup"] = Json{{"HeroReference", "assets/cards/Ayla"}};
            settings["EntryOponentBattleSetup"] = Side("assets/cards/Peasant", 1);
            settings["EntryOponentHeroSetup"] = Json{{"HeroReference", "assets/cards/Borin"}};
            return settings;
        }
    } // namespace

    class EntryBattleTutorialStepTest : public TutorialsFixture
    {
    protected:
        // The settings are loaded in the initialiser list, after the base fixture is built and
        // before the doubles are registered, so they are in place before any step is created.
        EntryBattleTutorialStepTest() : withEntryBattle("TutorialSettings", EntrySettings())
        {
            context.ServiceLocator().Register(Descriptor(&generator));
            context.ServiceLocator().Register(Descriptor(&factory));
            context.ServiceLocator().Register(Descriptor(&battleGround));
            ShowOnTop(HubScreen::ID);
        }
        // The scale outlives a test, and a failed ASSERT leaves the test body early. Resetting it
        // here keeps later tests at normal speed either way.
        ~EntryBattleTutorialStepTest() override { Engine::Time::SetTimeScale(1.0f); }

        Scripts::Testing::SettingsRegistryLoad withEntryBattle;
        RecordingGenerator generator;
        RecordingFactory factory;
        CountingBattleGround battleGround;
    };

    TEST_F(EntryBattleTutorialStepTest, BothSidesAreComputerPlayedFromTheSettingsInOrderUnderRandomNames)
    {
        auto step = std::make_shared<EntryBattleTutorialStep>();
        // No run is started in this test, so the step gets its context by hand before
        // ConstructPlayers is called.
        step->Initialize(*tutorialContext);
        EXPECT_EQ(step->ConstructPlayers().size(), 2u);
        // Stops the test here if an army is missing, since the lines below index both entries.
        ASSERT_EQ(generator.Armies.size(), 2u);
        EXPECT_EQ(generator.Armies[0].FirstUnit, "assets/cards/Knight");
        EXPECT_EQ(generator.Armies[0].Level, 2);
        EXPECT_EQ(generator.Armies[0].Hero, "assets/cards/Ayla");
        EXPECT_EQ(generator.Armies[1].FirstUnit, "assets/cards/Peasant");
        EXPECT_EQ(generator.Armies[1].Hero, "assets/cards/Borin");
        // The player's side is number 0 and the opponent's is number 1, the same order in which
        // the armies were generated.
        EXPECT_EQ(factory.Sides, (std::vector<int>{0, 1}));
        EXPECT_EQ(factory.Named, (std::vector<bool>{false, false})) << "the factory picks a random name";
    }

    TEST_F(EntryBattleTutorialStepTest, ABattleThatFailsStillPutsTheSpeedAndTheBackgroundBackAndFailsTheRun)
    {
        // No combat screen can be shown on this stack.
        Engine::Time::SetTimeScale(EntryBattleTutorialStep::BattleTimeScale);
        auto step = std::make_shared<EntryBattleTutorialStep>();
        auto run = Run("MapIntro", {step});
        auto task = run->StartTutorialAsync();
        // Pumps frames until the task ends and fails the test if it does not end, so the checks
        // below look at a finished run.
        ASSERT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_TRUE(task.IsFaulted()) << "the run's clean-up applies";
        EXPECT_NE(task.Exception(), nullptr);
        EXPECT_FALSE(step->Completed());
        // One show matched by one hide means the failure came after the battleground was up and
        // that it was still taken down.
        EXPECT_EQ(battleGround.Shown, 1);
        EXPECT_EQ(battleGround.Hidden, 1);
        // The scale was set to BattleTimeScale before the run and the fixture's destructor has not
        // run yet, so this value is what the run itself left.
        EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    }
} // namespace TutorialsTesting
