/*
 * Plays three battle tutorials from their command to their recorded completion in a headless
 * sample battle. A test first calls StartBattle with its armies, then Execute to start the
 * command, and TapThrough to answer each frame with a tap; the result is read from the step list,
 * the tutorial service and the battle itself. Time passes only when the battle is stepped, so
 * waiting is done by stepping until a condition holds. The callbacks given to the command set
 * `ended` and `failed`, and `ended` is also what stops the tapping.
 */
#include "game/Commands/TutorialCommands/FirstBattleTutorialCommand.h"
#include "game/Commands/TutorialCommands/RangedBattleTutorialCommand.h"
#include "game/Commands/TutorialCommands/SpellBattleTutorialCommand.h"

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Commands/CommandProcessor.h"
#include "framework/Core/DependencyLocator.h"
#include "game/BattleTesting/SampleBattle.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/CombatTesting/IdleBrain.h"
#include "game/Commands/TutorialCommands/CommandCategories.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/PlayerInput/PlayerInputStateMachineBrain.h"
#include "game/RecordsTesting/SettingsRegistryLoad.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/ShellTesting/TutorialFrame.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/SpellCard.h"
#include "game/Tutorials/TutorialContent.h"
#include "game/Tutorials/TutorialService.h"
#include "game/Units/UnitType.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The battle tutorials played through their commands in the sample battle over the real combat
// core, the player's side on the touch brain and the other side ending its turns at once; every
// framed step is answered by a tap inside its frame.
namespace BattleTutorialsTesting
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;
    using namespace Scripts::Runtime::Commands::TutorialCommands;
    using Json = Engine::Reflect::Json::Any;
    using Description = Scripts::Runtime::PlayerSetup::BattleDescription;

    const std::filesystem::path Content = std::filesystem::path(ZELVAN_SOURCE_DIR) / "content";

    // The three tutorials with the shipped steps' names and no hints.
    Json Settings()
    {
        // The overlay is named by its template address, so RegisterTutorialContent has to have run
        // before a tutorial shows it.
        Json settings{{"$type", "TutorialSettings"},
                      {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                      {"BackgroundAlpha", 0.6}};
        const auto tutorial = [](int32_t id, std::vector<const char*> steps)
        {
            // A record holds nothing but its step name. That suffices because these tests
            // recognise a step by its frame and its index, never by a hint.
            Json records = Json::array();
            for (const char* step : steps)
                records.push_back(Json{{"StepName", step}});
            return Json{{"$type", "ZelvanTutorialDefinition"},
                        {"ID", Scripts::Testing::SettingsRegistryLoad::NewId()},
                        {"id", id},
                        {"TutorialOverlayPrefab", Scripts::Runtime::Tutorials::TutorialOverlayTemplateAddress},
                        {"TutorialSteps", records}};
        };
        // The child keys are the names under which the tests later ask the service for a
        // tutorial's data, as in GetTutorialData("FirstBattle").
        settings["$children"]["FirstBattle"] =
            tutorial(2, {"highlight_friendly", "highlight_friendly_count", "highlight_enemy", "highlight_move",
                         "highlight_confirm_move", "highlight_target", "highlight_attack_direction"});
        settings["$children"]["RangedBattle"] = tutorial(5, {"highlight_target", "confirm_target"});
        settings["$children"]["SpellBattle"] =
            tutorial(10, {"click_spellbook", "select_attack_spell", "select_spell_target"});
        return settings;
    }

    class BattleTutorialsTest : public ::testing::Test
    {
    protected:
        // The settings are loaded in the initialiser list and so are in place before the context
        // starts the tutorial service in the body.
        BattleTutorialsTest() : settings("TutorialSettings", Settings())
        {
            Scripts::Runtime::Tutorials::RegisterTutorialContent();
            context.Start({Descriptor(&screens), Descriptor(&service)});
            using Any = Korvel::Framework::Core::DependencyDescriptor<Engine::RootType>;
            // The processor gets its own locator, filled with the same screens and service objects
            // that the context was started with, so both sides work on one state.
            locator.Register(Any(&screens));
            locator.Register(Any(&service));
            locator.Register(Any(static_cast<Scripts::Runtime::Boothstrap::IZelvanGameContext*>(&context)));
            processor.RegisterDependencyLocator(&locator);
        }
        // The battle goes first, while the runtime, the screens and the brain it was built with
        // still exist.
        ~BattleTutorialsTest() override { battle.reset(); }

        // The sample battle with the armies given, running; the player's side plays by touch.
        void StartBattle(const std::function<void(Description&)>& armies)
        {
            const auto touch = [this](int32_t side)
            {
                // Each call replaces `brain`. The factory is handed to the sample battle and again
                // to the content built below, so the member names the brain made by the latest
                // call, the one PlayerToAct asks.
                brain = std::make_shared<HexCore::PlayerInput::PlayerInputStateMachineBrain>();
                brain->SetPlayer(side);
                return brain;
            };
            const auto idle = [](int32_t side)
            {
                auto waiting = std::make_shared<Scripts::Testing::IdleBrain>();
                waiting->SetPlayer(side);
                return waiting;
            };
            battle = std::make_unique<Scripts::Testing::SampleBattle>(runtime, Content, touch, idle, false, 3);
            armies(battle->Description);
            Scripts::Testing::CatalogueBattleContent built(Content, touch, idle);
            // The setup is built again because the armies were changed only after the sample
            // battle was constructed. It has to be replaced before Show, or the battle would not
            // have the test's units.
            battle->Setup = Scripts::Runtime::PlayerSetup::BattleSetupBuilder(built).Build(battle->Description);
            // The stub hands out this holder, so it has to be set before a command looks for the
            // battle screen.
            screens.Holder = battle->Holder;
            battle->Show();
            ASSERT_TRUE(battle->StepUntilRunning());
        }

        // Runs the command as the battle's start does; `ended` and `failed` follow its end.
        template <typename TCommand> std::shared_ptr<TCommand> Execute()
        {
            auto command =
                std::make_shared<TCommand>(99, CategoryKeys({CommandCategories::BattleStarted}), nullptr, false);
            processor.RegisterCommands({command}, true);
            // Executed directly rather than through the processor's Process, so the command starts
            // at this point of the test whatever the queue holds.
            command->Execute(
                CategoryKey(CommandCategories::BattleStarted), [this](const Korvel::HashString&) { ended = true; },
                [this](const Korvel::HashString&, std::exception_ptr)
                {
                    ended = true;
                    failed = true;
                });
            return command;
        }

        HexCore::BattleContext& Battle() const { return *battle->Screen()->BattleContext(); }
        // A battle without a current action counts as not suppressed.
        bool Suppressed() const { return Battle().Action != nullptr && Battle().Action->Suppressed; }

        bool PlayerToAct() const
        {
            const HexCore::IUnit* unit = Battle().CurrentPlayingUnit;
            // The unit's side alone is not enough: the unit may still be walking, or the brain may
            // not be at a point where it can be stopped. A caller may skip the unit or start a
            // spell only when all of this holds.
            return unit != nullptr && unit->PlayerNumber() == 0 && !unit->IsMoving() && brain->CanBeStopped();
        }

        bool StepUntil(const std::function<bool()>& condition, int frames = 3000)
        {
            // The condition is checked before each step, so one that already holds costs no step,
            // and once more after the last. With `frames` at 1 that makes a check, a step and a
            // check.
            for (int frame = 0; frame < frames; ++frame)
            {
                if (condition())
                    return true;
                battle->Step();
            }
            return condition();
        }

        // The first step of the run not completed yet; the list's size once all are.
        static size_t CurrentStep(const TutorialCommand& command)
        {
            // Indices start at 0 and count the steps without a frame too, so they do not match the
            // positions in the settings' records.
            const auto& steps = command.TutorialSteps();
            for (size_t i = 0; i < steps.size(); ++i)
                if (!steps[i]->Completed())
                    return i;
            return steps.size();
        }

        void Tap(Engine::Vector2 screenPoint)
        {
            // Press and release each get a step of their own, so the battle sees the button down
            // in one frame and up in a later one.
            input.PressAt(screenPoint);
            battle->Step();
            input.ReleaseMouse();
            battle->Step();
        }

        // Plays the tutorial by tapping inside each frame a moment after it shows, as a player
        // reads the hint first; the steps it tapped, in order.
        std::vector<size_t> TapThrough(const TutorialCommand& command, int frames = 6000)
        {
            constexpr int ReadingFrames = 20;
            std::vector<size_t> tapped;
            int shown = 0;
            // The limit counts rounds of this loop, and a round that taps steps the battle twice.
            // A tutorial that hangs ends the loop here, and the missing taps then show in the
            // returned list.
            for (int frame = 0; frame < frames && !ended; ++frame)
            {
                const size_t current = CurrentStep(command);
                const auto centre = Scripts::Testing::FrameCentre(command.RunningTutorial());
                // The last condition keeps a step from being tapped twice while its frame is still
                // up and it has not completed yet. The first keeps a frame left over after the
                // final step from being answered.
                const bool framed = current < command.TutorialSteps().size() && centre.has_value() &&
                                    (tapped.empty() || tapped.back() != current);
                // Counts framed rounds in a row; one round without a frame starts the count again.
                // The tap comes when the count passes 20, in the 21st round, after the battle has
                // been stepped 20 times with the frame showing.
                shown = framed ? shown + 1 : 0;
                if (shown > ReadingFrames)
                {
                    tapped.push_back(current);
                    shown = 0;
                    Tap(*centre);
                    // Tap has already stepped the battle, so the ordinary step below is left out.
                    continue;
                }
                battle->Step();
            }
            return tapped;
        }

        HexCore::IUnit* FirstOpponent() const
        {
            // Takes the first in the order of the battle's unit list, not the nearest one, and
            // gives null when the other side has no unit left.
            for (HexCore::IUnit* unit : *Battle().Units)
                if (unit->PlayerNumber() != 0)
                    return unit;
            return nullptr;
        }

        // A spell of the content's kinds as the hero casts it at level 1.
        static std::shared_ptr<Scripts::Runtime::Spells::DynamicHeroSpell> Spell(const std::string& kind)
        {
            // Waits for the load to finish, so the card can be read from the spell straight away.
            auto spell = Engine::Catalog::Current()
                             .LoadAsync<Scripts::Runtime::Spells::HeroSpell>("assets/spells/kinds/" + kind)
                             .WaitForCompletion();
            auto dynamic = std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1);
            dynamic->Spell = spell;
            dynamic->Card = spell->CardReference.Asset();
            // The mana cost is set from the card's attributes at level 1, the level the dynamic
            // spell was made with. The spell tests rely on this cost when they choose the hero's
            // mana.
            dynamic->SetManaCost(dynamic->Card->GetLevelAttributes(1).ManaCost);
            return dynamic;
        }

        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
        // Declared first and so destroyed last, after everything that runs on it.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Log::ScopedCapture quiet;
        Scripts::Testing::SettingsRegistryLoad settings;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
        Scripts::Testing::ScreenHolderLocatorStub screens;
        Scripts::Runtime::Tutorials::TutorialService service;
        Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{true};
        Korvel::Framework::Commands::CommandProcessor processor;
        Engine::Input::InputInjector input;
        std::shared_ptr<HexCore::PlayerInput::PlayerInputStateMachineBrain> brain;
        std::unique_ptr<Scripts::Testing::SampleBattle> battle;
        bool ended = false;
        bool failed = false;
    };

    TEST_F(BattleTutorialsTest, TheFirstBattleLeadsTheMoveAndTheAttackThroughItsTenStepsToTheBattlesEnd)
    {
        StartBattle(
            [](Description& description)
            {
                // One stack on each side: once the guided attack removes the opposing one, nothing
                // is left to fight and the battle can end.
                description.Sides[0].Units = {{103, 20, 1}};
                description.Sides[1].Units = {{101, 1, 1}};
            });
        auto command = Execute<FirstBattleTutorialCommand>();
        const std::vector<size_t> tapped = TapThrough(*command);
        // The seven taps match the seven records given for this tutorial. Indices 0, 6 and 9 are
        // missing because those steps complete without a tap.
        EXPECT_EQ(tapped, (std::vector<size_t>{1, 2, 3, 4, 5, 7, 8})) << "every framing step, once";
        ASSERT_TRUE(ended);
        EXPECT_FALSE(failed);
        // CurrentStep gives the size of the list once nothing is open, so 10 means that all ten
        // steps are completed.
        EXPECT_EQ(CurrentStep(*command), 10u);
        EXPECT_TRUE(service.GetTutorialData("FirstBattle")->Completed);
        // The opponent only waits: the guided attack took its only stack.
        EXPECT_TRUE(Battle().GameFinished());
        EXPECT_TRUE(battle->Failures().empty()) << (battle->Failures().empty() ? "" : battle->Failures()[0]);
    }

    TEST_F(BattleTutorialsTest, TheRangedBattleWaitsForThePlayersArcherAndShootsTheFirstOpponent)
    {
        StartBattle(
            [](Description& description)
            {
                description.Sides[0].Units = {{103, 10, 1}, {102, 10, 1}};
                description.Sides[1].Units = {{102, 20, 1}, {101, 20, 1}};
            });
        auto command = Execute<RangedBattleTutorialCommand>();
        // The other units play by hand meanwhile: the player skips them.
        for (int turns = 0; turns < 8 && !command->TutorialSteps()[0]->Completed(); ++turns)
        {
            // The wait can end for two reasons, so the next line asks again whether the first step
            // completed; skipping then would throw away the archer's turn.
            ASSERT_TRUE(StepUntil([&] { return PlayerToAct() || command->TutorialSteps()[0]->Completed(); }));
            if (command->TutorialSteps()[0]->Completed())
                break;
            EXPECT_FALSE(Battle().CurrentPlayingUnit->UnitType()->Ranged) << "the archer's play starts the steps";
            EXPECT_FALSE(Suppressed());
            battle->Screen()->SkipUnit();
            // Waits until the skipped unit's turn is over; otherwise the next round could still
            // find the same unit to act and skip it again.
            ASSERT_TRUE(StepUntil([&] { return !PlayerToAct() || command->TutorialSteps()[0]->Completed(); }));
        }
        HexCore::IUnit* archer = Battle().CurrentPlayingUnit;
        ASSERT_TRUE(archer->PlayerNumber() == 0 && archer->UnitType()->Ranged);
        HexCore::IUnit* target = FirstOpponent();
        // Counts the hit points of the whole stack, so a shot that kills nobody is still seen.
        // With 20 units of 10 hit points, the top one down to 7, it gives 19 * 10 + 7 = 197
        // instead of 200, while the count stays at 20.
        const auto health = [target]
        { return (target->Stack()->Count() - 1) * target->MaxHealth() + target->CurrentHealth(); };
        const int before = health();
        const std::vector<size_t> tapped = TapThrough(*command);
        // Step 0 is the wait for the archer, already completed by the loop above, so the taps
        // begin at 1.
        EXPECT_EQ(tapped, (std::vector<size_t>{1, 2}));
        EXPECT_TRUE(service.GetTutorialData("RangedBattle")->Completed);
        EXPECT_FALSE(Suppressed());
        // The tutorial can be over before the shot has landed, so the loss is waited for rather
        // than read at once.
        ASSERT_TRUE(StepUntil([&] { return health() < before; }));
        EXPECT_TRUE(battle->Failures().empty()) << (battle->Failures().empty() ? "" : battle->Failures()[0]);
    }

    class SpellBattleTest : public BattleTutorialsTest
    {
    protected:
        // At the player's first play the hero holds a heal it can pay for, a dearer attack spell
        // and the attack spell it can pay for, with that much mana.
        void ToThePlayersTurn(int mana)
        {
            StartBattle(
                [](Description& description)
                {
                    description.Sides[0].Units = {{103, 10, 1}};
                    description.Sides[1].Units = {{101, 20, 1}};
                });
            // The spells and the mana are set only once the player is to act, after the battle's
            // own start has set up the hero.
            ASSERT_TRUE(StepUntil([this] { return PlayerToAct(); }));
            hero = Battle().Players[0]->PlayerHero();
            // The order is part of the test: a choice that ignored the kind of spell would stop at
            // the first, and one that ignored the cost at the second. Only the third passes both.
            hero->Spells()->Setup({Spell("Mend"), Spell("ChainLightning"), Spell("MagicArrow")});
            hero->SetCurrentMana(mana);
        }
        HexCore::IGamePlayHero* hero = nullptr;
    };

    TEST_F(SpellBattleTest, TheSpellBattleCastsTheFirstAttackSpellTheHeroCanPayForOnTheFirstOpponent)
    {
        ToThePlayersTurn(5);
        HexCore::IUnit* target = FirstOpponent();
        // Taken before the command runs, as the cast may already have reduced the stack by the
        // time the tapping ends.
        const int before = target->Stack()->Count();
        auto command = Execute<SpellBattleTutorialCommand>();
        const std::vector<size_t> tapped = TapThrough(*command);
        EXPECT_EQ(tapped, (std::vector<size_t>{1, 2, 3}));
        EXPECT_TRUE(service.GetTutorialData("SpellBattle")->Completed);
        ASSERT_TRUE(StepUntil([&] { return Battle().Players[0]->SpellCastThisTurn(); }));
        // The hero began with 5 and the arrow costs 3, so 2 are left. Either of the other spells
        // would have to cost the same to pass here.
        EXPECT_EQ(hero->CurrentMana(), 2) << "the magic arrow's three";
        ASSERT_TRUE(StepUntil([&] { return target->Stack()->Count() < before; }));
        EXPECT_TRUE(battle->Failures().empty()) << (battle->Failures().empty() ? "" : battle->Failures()[0]);
    }

    TEST_F(SpellBattleTest, AHeroWhoCannotPayEndsTheSpellBattleAtItsSpellStepUncompletedWithThePlayersTapsFree)
    {
        // One mana short of the arrow's 3. A heal that can be paid for does not help, as the step
        // wants an attack spell.
        ToThePlayersTurn(2);
        auto command = Execute<SpellBattleTutorialCommand>();
        const std::vector<size_t> tapped = TapThrough(*command, 600);
        EXPECT_EQ(tapped, (std::vector<size_t>{1})) << "the book opens, then no spell can be framed";
        ASSERT_TRUE(ended);
        EXPECT_TRUE(failed) << "a failed command";
        // Index 2 is the choice of the spell: the book's step before it completed, and this one
        // stays open.
        EXPECT_EQ(CurrentStep(*command), 2u);
        EXPECT_FALSE(service.GetTutorialData("SpellBattle")->Completed);
        // A failed run must not leave the service believing a tutorial is on, nor the battle's
        // input suppressed; both are checked, and the player's unit still has its turn.
        EXPECT_FALSE(service.IsTutorialRunning());
        EXPECT_FALSE(Suppressed()) << "the player can still act in the battle";
        EXPECT_TRUE(PlayerToAct());
    }
} // namespace BattleTutorialsTesting
