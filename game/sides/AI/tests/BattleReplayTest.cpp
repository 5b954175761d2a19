#include "game/AI/Harness/AiBattleHarness.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitTemplate.h"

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

        // The simple brain, but a unit first waits whenever it may.
        class WaitingBrain final : public Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain
        {
        public:
            WaitingBrain() : ZelvanSimpleAiPlayerBrain(nullptr, 0) {}

            Engine::Task<void> PlayAsync(Core::BattleContext& battle, Engine::CancellationToken token) override
            {
                Core::IUnit* unit = battle.CurrentPlayingUnit;
                if (unit != nullptr && unit->CanPass() && battle.Turn != nullptr && battle.Turn->CanPass() &&
                    battle.Action != nullptr)
                {
                    battle.Action->Pass = true;
                    // The battle takes the wait on its next tick and ends the play.
                    for (int frame = 0; frame < 10 && !token.IsCancellationRequested(); ++frame)
                        co_await Engine::NextFrame();
                    co_return;
                }
                co_await ZelvanSimpleAiPlayerBrain::PlayAsync(battle, token);
            }
        };

        struct ReplayCase
        {
            const char* Name;
            std::function<void(Core::BattleContext&)> Rule;
            // Side 0's brain; the simple one when none.
            std::shared_ptr<Core::IPlayerBrain> SideZero;
            // A decision the battle holds.
            Core::BattleDecision::Kind Made;
            // Empty when the replay must end alike.
            std::string Difference;
        };
    } // namespace

    TEST(BattleReplayTest, AReplayEndsAlikeUnlessARuleDrawsFromAnotherStreamThanTheBattles)
    {
        const ReplayCase cases[] = {
            {"plain armies", nullptr, nullptr, Core::BattleDecision::Kind::Attack, ""},
            {"a side that waits", nullptr, std::make_shared<WaitingBrain>(), Core::BattleDecision::Kind::Pass, ""},
            {"a rule on the battle's stream",
             Reinforce([](Core::BattleContext& battle) { return Core::BattleDraws::Range(battle, 1, 20); }), nullptr,
             Core::BattleDecision::Kind::Move, ""},
            {"a rule on the global stream",
             Reinforce([](Core::BattleContext&) { return Engine::Random::Range(1, 20); }), nullptr,
             Core::BattleDecision::Kind::Move, "The replay left unit "},
        };
        for (const ReplayCase& each : cases)
        {
            SCOPED_TRACE(each.Name);
            AiBattleOptions options;
            options.Seed = 5;
            options.TurnRule = each.Rule;
            options.Brains[0] = each.SideZero;
            options.CheckReplay = false;
            const auto played = RunAiBattle(options);
            const auto& decisions = played.Record.Decisions;
            ASSERT_TRUE(std::any_of(decisions.begin(), decisions.end(),
                                    [&](const Core::BattleDecision& made) { return made.What == each.Made; }))
                << Scripts::AI::Harness::JoinLog(played.EventLog);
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
