/*
 * Plays battles under a fixed seed, then has ReplayDifference replay each record and tell where
 * the replay ends differently. Small rules, brains, spells and setup functions give each battle
 * another kind of decision to record. A table-driven test expects replays to match unless a rule
 * draws from the global random stream instead of the battle's own. The same options go to the
 * recording run and to the replay, so both use the same rule, heroes and brains. A second test
 * pins one seed in which a two-cell unit steps onto its own rear cell.
 */
#include "AiFakes.h"
#include "game/AI/Harness/AiBattleHarness.h"
#include "game/AI/Harness/HarnessSides.h"

#include "engine/async/Awaiters.h"
#include "engine/bt/Graph.h"
#include "engine/core/Random.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/AI/NodeTree/GraphKinds.h"
#include "game/AI/NodeTree/NodeTreeAiBrainSetup.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitTemplate.h"
#include "game/Combat/Players/HeroProperties.h"
#include "game/Spells/IAreaSpell.h"
#include "game/Spells/SpellContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace AiTests
{
    using Scripts::AI::Harness::AiBattleOptions;
    using Scripts::AI::Harness::ReplayDifference;
    using Scripts::AI::Harness::RunAiBattle;

    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;

        // A rule that sets the first living unit of side 1 to a drawn number of creatures as
        // each turn starts.
        std::function<void(Core::BattleContext&)> Reinforce(std::function<int(Core::BattleContext&)> draw)
        {
            // The draw function is captured by value because the returned rule outlives this call;
            // a reference would dangle by the time a turn starts.
            return [draw](Core::BattleContext& battle)
            {
                // The search ends at the first match, so one call makes at most one draw. With no
                // living unit of side 1 that has a stack, nothing is drawn and nothing changes.
                for (Core::IUnit* unit : battle.Units->Items())
                    if (unit->PlayerNumber() == 1 && unit->Alive() && unit->Stack() != nullptr)
                    {
                        // The drawn number replaces the count instead of adding to it, so a stack
                        // of 30 that draws 5 shrinks to 5. A replay that draws another number
                        // therefore fights on with another army.
                        unit->Stack()->SetCount(draw(battle));
                        return;
                    }
            };
        }

        // The simple brain, but a unit first waits whenever it may.
        class WaitingBrain final : public Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain
        {
        public:
            WaitingBrain() : ZelvanSimpleAiPlayerBrain(nullptr, 0) {}

            // Each play goes one of two ways: raise the pass request and let frames go by, or hand
            // over to the simple brain, so a unit that may not wait still acts.
            Engine::Task<void> PlayAsync(Core::BattleContext& battle, Engine::CancellationToken token) override
            {
                Core::IUnit* unit = battle.CurrentPlayingUnit;
                // The unit and the turn must both allow the pass. The pointers are tested before
                // they are used, so a missing unit, turn or action falls through to the simple
                // brain.
                if (unit != nullptr && unit->CanPass() && battle.Turn != nullptr && battle.Turn->CanPass() &&
                    battle.Action != nullptr)
                {
                    battle.Action->Pass = true;
                    // The battle takes the wait on its next tick and ends the play.
                    for (int frame = 0; frame < 10 && !token.IsCancellationRequested(); ++frame)
                        co_await Engine::NextFrame();
                    // Returning here keeps the simple brain from also acting with a unit that has
                    // asked to wait. The loop above stops after ten frames, so the play ends even
                    // when its token is never cancelled.
                    co_return;
                }
                co_await ZelvanSimpleAiPlayerBrain::PlayAsync(battle, token);
            }
        };

        // A blessing that adds creatures to the stack of its own side it is cast on: where it
        // was aimed shows in how the battle ends.
        class Blessing final : public TargetedSpell
        {
        public:
            Blessing() : TargetedSpell(Scripts::Runtime::Spells::SpellType::Heal) {}

            // Offers the living units of the given side that have a stack, in the order the battle
            // lists them; the list is empty when there are none.
            std::vector<Scripts::Runtime::Spells::SpellTarget> GetAvailableTargets(Core::BattleContext& battle,
                                                                                   int side) override
            {
                std::vector<Scripts::Runtime::Spells::SpellTarget> targets;
                for (Core::IUnit* unit : battle.Units->Items())
                    if (unit->PlayerNumber() == side && unit->Alive() && unit->Stack() != nullptr)
                        targets.push_back(Scripts::Runtime::Spells::SpellTarget::WithResistance(unit, 0.0f));
                return targets;
            }

            // Acts only on a targeted context whose unit has a stack; any other context leaves the
            // battle as it was. The 2 is added to the current count, so a stack of 10 becomes 12
            // and a second cast makes it 14.
            Engine::Task<void> CastAsync(const Scripts::Runtime::Spells::SpellContext& context,
                                         Engine::CancellationToken, bool) override
            {
                if (const auto* targeted =
                        dynamic_cast<const Scripts::Runtime::Spells::TargetedSpellContext*>(&context))
                    if (Core::IUnit* unit = targeted->Target.Target; unit != nullptr && unit->Stack() != nullptr)
                        unit->Stack()->SetCount(unit->Stack()->Count() + 2);
                // Nothing is awaited, but co_return is what makes this function a coroutine and so
                // gives the caller its task.
                co_return;
            }
        };

        // Each call builds a new hero and a new spell, so two battles set up separately share
        // neither. Blessing is the only spell handed over, so a cast by this hero can only be that
        // one.
        std::shared_ptr<Scripts::AI::Harness::PlainHero> BlessingHero()
        {
            auto hero = std::make_shared<Scripts::AI::Harness::PlainHero>();
            hero->Properties().Add(std::make_shared<Core::Players::StaticValueHeroProperty>(
                Core::Players::HeroPropertyType::MaxMana, 50.0f));
            hero->Spells()->Setup({MakeSpell(41, 3, std::make_shared<Blessing>())});
            return hero;
        }

        // A spell aimed at a cell, which the simple caster casts at none: it then does nothing,
        // as the shipped area spells do, but the side still spends its mana and its cast.
        class Firestorm final : public PlainSpell, public Scripts::Runtime::Spells::IAreaSpell
        {
        public:
            Firestorm() : PlainSpell(Scripts::Runtime::Spells::SpellType::Attack) {}

            // Both area queries answer with an empty list whatever cell, side or stats they are
            // given, so a cast finds no cell and no unit through them.
            std::vector<Core::Grid::Cell*> GetAreaOfEffect(Core::BattleContext&, Core::Grid::Cell*, int,
                                                           const Scripts::Cards::Spells::SpellCardStats&) override
            {
                return {};
            }
            std::vector<Scripts::Runtime::Spells::SpellTarget> GetTargetsInArea(
                Core::BattleContext&, Core::Grid::Cell*, int, const Scripts::Cards::Spells::SpellCardStats&) override
            {
                return {};
            }
        };

        // Side 0 with a hero whose only spell is such a one, played by the caster brain.
        void WithUnaimedFirestorms(AiBattleOptions& options)
        {
            // Brain and hero go in at the same index together: the brain decides to cast, and the
            // hero brings the spell and the mana for it.
            auto brain = std::make_shared<Scripts::AI::Brains::ZelvanSimpleCasterAiBrain>(nullptr, 0);
            brain->CastChance = 0.6f;
            auto hero = std::make_shared<Scripts::AI::Harness::PlainHero>();
            hero->Properties().Add(std::make_shared<Core::Players::StaticValueHeroProperty>(
                Core::Players::HeroPropertyType::MaxMana, 50.0f));
            hero->Spells()->Setup({MakeSpell(42, 3, std::make_shared<Firestorm>())});
            options.Heroes[0] = hero;
            options.Brains[0] = brain;
        }

        // Side 0 with a hero that blesses its own units, played by the caster brain.
        void WithBlessings(AiBattleOptions& options)
        {
            auto brain = std::make_shared<Scripts::AI::Brains::ZelvanSimpleCasterAiBrain>(nullptr, 0);
            brain->CastChance = 0.6f;
            options.Heroes[0] = BlessingHero();
            options.Brains[0] = brain;
        }

        // Side 1 with such a hero, played by a graph that casts before it strikes, closes in
        // or skips.
        void WithGraphBlessings(AiBattleOptions& options)
        {
            // Runs before the graph text is parsed, because the text names its nodes by kind, such
            // as CastTask and SkipTask.
            Scripts::AI::NodeTree::RegisterGraphKinds();
            auto setup = std::make_shared<Scripts::AI::NodeTree::NodeTreeAiBrainSetup>();
            // The root tries its children in order. Its first child casts and then acts; when the
            // cast fails, that sequence fails as a whole and the root goes on to the plain attack,
            // the approach and the skip. This is why those three nodes stand in the text twice:
            // once for after a cast, once for a play without one.
            setup->Tree = Engine::Bt::Graph::ParseText(R"({
              "name": "cast, then act",
              "variables": [
                {"name": "waitChance", "type": "float"}, {"name": "castChance", "type": "float"},
                {"name": "waitTree", "type": "graph"}, {"name": "castingTree", "type": "graph"},
                {"name": "attackingTree", "type": "graph"}, {"name": "movingTree", "type": "graph"}],
              "root": {"kind": "Selector", "name": "play", "children": [
                {"kind": "Sequence", "name": "cast first", "children": [
                  {"kind": "CastTask", "name": "cast", "parameters": {
                    "SpellSelector": {"value": "RandomSpellSelector"},
                    "SpellTargetSelector": {"value": "MostWoundedUnitSpellSelector"}}},
                  {"kind": "Selector", "name": "then act", "children": [
                    {"kind": "AttackTask", "name": "attack", "parameters": {"TargetSelector": {"value": "ClosestEnemyTargetSelector"}}},
                    {"kind": "MoveTowardsTargetTask", "name": "close in", "parameters": {"TargetSelector": {"value": "RandomEnemyTargetUnitSelector"}}},
                    {"kind": "SkipTask", "name": "skip"}]}]},
                {"kind": "AttackTask", "name": "attack", "parameters": {"TargetSelector": {"value": "ClosestEnemyTargetSelector"}}},
                {"kind": "MoveTowardsTargetTask", "name": "close in", "parameters": {"TargetSelector": {"value": "RandomEnemyTargetUnitSelector"}}},
                {"kind": "SkipTask", "name": "skip"}]}
            })",
                                                       "cast-then-act.json");
            options.SideOneSetup = setup;
            options.Heroes[1] = BlessingHero();
        }

        // One row of the replay table; Name labels the row's failures. A null Rule, SideZero or
        // Setup leaves that part of the options at its default.
        struct ReplayCase
        {
            const char* Name;
            std::function<void(Core::BattleContext&)> Rule;
            // Side 0's brain; the simple one when none.
            std::shared_ptr<Core::IPlayerBrain> SideZero;
            // Sets up what else the battle is built from.
            std::function<void(AiBattleOptions&)> Setup;
            // A decision the battle holds.
            Core::BattleDecision::Kind Made;
            // Empty when the replay must end alike.
            std::string Difference;
        };
    } // namespace

    // Each row is played once and its record checked for the decision the row is about. The replay
    // is then judged twice: by the text from ReplayDifference, and by whether RunAiBattle throws
    // with CheckReplay on.
    TEST(BattleReplayTest, AReplayEndsAlikeUnlessARuleDrawsFromAnotherStreamThanTheBattles)
    {
        // The last two rows differ only in the stream they draw from: same range, same unit, same
        // moment. The lower bound of 1 keeps the reinforced stack from being set to zero.
        const ReplayCase cases[] = {
            {"plain armies", nullptr, nullptr, nullptr, Core::BattleDecision::Kind::Attack, ""},
            {"a side that waits", nullptr, std::make_shared<WaitingBrain>(), nullptr, Core::BattleDecision::Kind::Pass,
             ""},
            {"a hero blessing its units", nullptr, nullptr, WithBlessings, Core::BattleDecision::Kind::Cast, ""},
            {"a graph side whose hero blesses its units", nullptr, nullptr, WithGraphBlessings,
             Core::BattleDecision::Kind::Cast, ""},
            {"a hero casting an area spell at no cell", nullptr, nullptr, WithUnaimedFirestorms,
             Core::BattleDecision::Kind::Cast, ""},
            {"a rule on the battle's stream",
             Reinforce([](Core::BattleContext& battle) { return Core::BattleDraws::Range(battle, 1, 20); }), nullptr,
             nullptr, Core::BattleDecision::Kind::Move, ""},
            {"a rule on the global stream",
             Reinforce([](Core::BattleContext&) { return Engine::Random::Range(1, 20); }), nullptr, nullptr,
             Core::BattleDecision::Kind::Move, "The replay left unit "},
        };
        for (const ReplayCase& each : cases)
        {
            SCOPED_TRACE(each.Name);
            AiBattleOptions options;
            options.Seed = 5;
            options.TurnRule = each.Rule;
            // Setup must come after this line, since WithBlessings and WithUnaimedFirestorms put
            // their own brain into the same slot.
            options.Brains[0] = each.SideZero;
            if (each.Setup)
                each.Setup(options);
            // Off for the recording run, so that a difference comes back as text from
            // ReplayDifference below and not as an exception from here.
            options.CheckReplay = false;
            const auto played = RunAiBattle(options);
            const auto& decisions = played.Record.Decisions;
            // Without the row's decision in the record, a matching replay would prove nothing
            // about it. A failure here ends the whole test, so later rows are not run.
            ASSERT_TRUE(std::any_of(decisions.begin(), decisions.end(),
                                    [&](const Core::BattleDecision& made) { return made.What == each.Made; }))
                << Scripts::AI::Harness::JoinLog(played.EventLog);
            ASSERT_FALSE(played.Record.Units.empty());

            const std::string difference = ReplayDifference(options, played);
            if (each.Difference.empty())
            {
                EXPECT_EQ(difference, "");
                options.CheckReplay = true;
                // With the check on, RunAiBattle must come to the same verdict as the direct
                // comparison.
                EXPECT_NO_THROW(RunAiBattle(options));
                continue;
            }
            // Searching backwards from position 0 can only match at the very start, so this is a
            // test for a prefix: the expected text gives 0, and text that is missing or comes
            // later gives npos.
            EXPECT_EQ(difference.rfind(each.Difference, 0), 0u) << difference;
            // The message names the unit by its number, kind and side.
            EXPECT_NE(difference.find(" of player "), std::string::npos) << difference;
            options.CheckReplay = true;
            EXPECT_THROW(RunAiBattle(options), std::runtime_error);
        }
    }

    // An ogre stands on two cells; its step back onto the cell behind its front is recorded as
    // where its front went, which it already stands on.
    TEST(BattleReplayTest, ABigUnitsStepOntoTheCellBehindItReplaysAsThatStep)
    {
        // The seed and the stack count together produce the wanted step; changing either gives
        // another battle.
        AiBattleOptions options;
        options.Seed = 335;
        options.Stacks = 4;
        options.CheckReplay = false;
        const auto played = RunAiBattle(options);
        const std::string log = Scripts::AI::Harness::JoinLog(played.EventLog);
        // Proves that the battle still contains the step. If a change to the combat or its draws
        // moves the battle elsewhere, the test stops here with the log, and a seed that shows such
        // a step has to be found again.
        ASSERT_NE(log.find("moves Ogre #3 player 0 from [7, 4] to [6, 4] over 1"), std::string::npos) << log;
        EXPECT_EQ(ReplayDifference(options, played), "");
    }
} // namespace AiTests
