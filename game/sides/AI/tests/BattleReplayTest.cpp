#include "game/AI/Harness/AiBattleHarness.h"

#include "engine/core/Random.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitTemplate.h"

#include <gtest/gtest.h>

#include <functional>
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
            return [draw](Core::BattleContext& battle)
            {
                for (Core::IUnit* unit : battle.Units->Items())
                    if (unit->PlayerNumber() == 1 && unit->Alive() && unit->Stack() != nullptr)
                    {
                        unit->Stack()->SetCount(draw(battle));
                        return;
                    }
            };
        }

        struct ReplayCase
        {
            const char* Name;
            std::function<void(Core::BattleContext&)> Rule;
            // Empty when the replay must end alike.
            std::string Difference;
        };
    } // namespace

    TEST(BattleReplayTest, AReplayEndsAlikeUnlessARuleDrawsFromAnotherStreamThanTheBattles)
    {
        const ReplayCase cases[] = {
            {"plain armies", nullptr, ""},
            {"a rule on the battle's stream",
             Reinforce([](Core::BattleContext& battle) { return Core::BattleDraws::Range(battle, 1, 20); }), ""},
            {"a rule on the global stream",
             Reinforce([](Core::BattleContext&) { return Engine::Random::Range(1, 20); }), "The replay left unit "},
        };
        for (const ReplayCase& each : cases)
        {
            SCOPED_TRACE(each.Name);
            AiBattleOptions options;
            options.Seed = 5;
            options.TurnRule = each.Rule;
            options.CheckReplay = false;
            const auto played = RunAiBattle(options);
            ASSERT_FALSE(played.Record.Decisions.empty());
            ASSERT_FALSE(played.Record.Units.empty());

            const std::string difference = ReplayDifference(options, played);
            if (each.Difference.empty())
            {
                EXPECT_EQ(difference, "");
                options.CheckReplay = true;
                EXPECT_NO_THROW(RunAiBattle(options));
                continue;
            }
            EXPECT_EQ(difference.rfind(each.Difference, 0), 0u) << difference;
            // The message names the unit by its number, kind and side.
            EXPECT_NE(difference.find(" of player "), std::string::npos) << difference;
            options.CheckReplay = true;
            EXPECT_THROW(RunAiBattle(options), std::runtime_error);
        }
    }
} // namespace AiTests
