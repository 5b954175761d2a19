/*
 * Checks that a random pick made for an AI side draws from that side's own stream and not from the
 * battle's. Each pick runs in a fresh battle of seed 7 with three brains initialised from it: the
 * playing side's, an untouched one with the same side number, and one for the other side.
 * Comparing their next draws after the pick shows which stream has moved. The pick is then
 * repeated for a side without a brain, where the battle's stream must move instead.
 */
#include "framework/Core/Randomization/SeedRandom.h"
#include "game/AI/Brains/CellSelectors.h"
#include "game/AI/Brains/GridConditions.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/AI/Brains/SpellSelectors.h"
#include "game/AI/Brains/TargetUnitSelectors.h"
#include "game/Combat/BattleContext.h"
#include "game/CombatTesting/BattleSideStub.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace AiTests
{
    namespace
    {
        namespace Core = External_Assets::HexCombat::Scripts::Core;
        using Korvel::Framework::Core::Randomization::SeedRandom;
        using Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain;

        // Holds the brain without owning it. A null brain is a valid setting and stands for a side
        // that has no stream of its own.
        class SideOf final : public Scripts::Testing::BattleSideStub
        {
        public:
            SideOf(int number, Core::IPlayerBrain* brain) : BattleSideStub(number), Brain(brain) {}
            Core::IPlayerBrain* PlayerBrain() const override { return Brain; }
            Core::IPlayerBrain* Brain;
        };

        struct Pick
        {
            const char* Name;
            std::function<void(Core::BattleContext&)> Make;
        };
    } // namespace

    // What a side picks is its own input: its draws leave the battle's stream as the rules
    // left it, so a battle played again from the picks made draws the same for its rules.
    TEST(DecisionDrawsTest, AnAiPickDrawsFromItsSidesStreamAndLeavesTheBattlesAlone)
    {
        const Pick picks[] = {
            {"a random cell",
             [](Core::BattleContext& battle) {
                 // Null entries are enough, because the test looks at the streams after the pick
                 // and drops the cell it returns.
                 Scripts::AI::Brains::RandomCellSelector().SelectTarget({nullptr, nullptr, nullptr}, battle);
             }},
            {"a random spell",
             [](Core::BattleContext& battle) {
                 Scripts::AI::Brains::RandomSpellSelector().SelectSpell({nullptr, nullptr}, battle);
             }},
            {"a random enemy",
             [](Core::BattleContext& battle) {
                 Scripts::AI::Brains::RandomEnemyTargetUnitSelector().SelectTarget({nullptr, nullptr}, battle);
             }},
            {"the cast chance",
             [](Core::BattleContext& battle) { Scripts::AI::Brains::ShouldCastCondition(0.5f).Evaluate(battle); }},
        };
        for (const Pick& pick : picks)
        {
            SCOPED_TRACE(pick.Name);
            Core::BattleContext battle;
            battle.Seed = 7;
            battle.Random = std::make_shared<SeedRandom>(battle.Seed);
            ZelvanSimpleAiPlayerBrain brain(nullptr, 1);
            brain.InitializeBattle(battle);
            ZelvanSimpleAiPlayerBrain untouched(nullptr, 1);
            untouched.InitializeBattle(battle);
            ZelvanSimpleAiPlayerBrain otherSide(nullptr, 0);
            otherSide.InitializeBattle(battle);
            SideOf side(1, &brain);
            battle.CurrentPlayingPlayer = &side;

            pick.Make(battle);

            // The battle's next draw must equal the first draw of a new stream with the same seed,
            // which shows that the pick took nothing from it.
            EXPECT_EQ(battle.Random->Next(), SeedRandom(7).Next());
            // The untouched brain has the same seed and side, so this is the value the playing
            // brain would still give if the pick had not drawn from it. The other side's stream
            // must start differently.
            const int32_t first = untouched.Decisions()->Next();
            EXPECT_NE(brain.Decisions()->Next(), first);
            EXPECT_NE(otherSide.Decisions()->Next(), first);
            // A side whose brain keeps no stream (a test's own) draws as the rules do.
            SideOf stub(0, nullptr);
            battle.CurrentPlayingPlayer = &stub;
            *battle.Random = SeedRandom(battle.Seed);
            // The check above drew once from the battle's stream, so it was put back to its seed
            // first. A draw equal to the first of seed 7 would now mean that the pick drew
            // nothing.
            pick.Make(battle);
            EXPECT_NE(battle.Random->Next(), SeedRandom(7).Next());
            // The stub is destroyed before the battle, being declared later, so the battle must
            // let go of its pointer first.
            battle.CurrentPlayingPlayer = nullptr;
            brain.DeInitializeBattle(battle);
            untouched.DeInitializeBattle(battle);
            otherSide.DeInitializeBattle(battle);
        }
    }
} // namespace AiTests
