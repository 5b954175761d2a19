#include "SampleBattleSides.h"
#include "game/BattleTesting/BattleReplay.h"
#include "game/BattleTesting/SampleBattle.h"

#include "engine/assets/BakedContent.h"
#include "engine/core/Random.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/CombatMessageArgs.h"
#include "game/Combat/IUnit.h"
#include "game/Events/ChannelId.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// A battle the combat screen ran is kept and recorded, and played again headless from the record.
namespace ScreenBattleReplayTesting
{
    using namespace SampleBattleSides;
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    using Scripts::Testing::SampleBattle;
    using Scripts::Testing::ScreenBattleRecords;

    // A rule that sets the first living unit of side 1 to a drawn number of creatures as each
    // turn starts.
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

    // A listener of the battle's end, as the game's own are, that gives every stack of side 0
    // five creatures more once the battle is over.
    void RestoreOnTheEnd(const Core::CombatEndedArgs& args)
    {
        if (args.BattleContext != nullptr)
            for (Core::IUnit* unit : args.BattleContext->Units->Items())
                if (unit->PlayerNumber() == 0 && unit->Stack() != nullptr)
                    unit->Stack()->SetCount(unit->Stack()->Count() + 5);
    }

    struct ReplayCase
    {
        const char* Name;
        std::function<void(Core::BattleContext&)> Rule;
        // Whether a listener changes the stacks after the battle told its end.
        bool RestoredOnTheEnd = false;
        // Empty when the replay must end alike.
        std::string Difference;
    };
} // namespace ScreenBattleReplayTesting

using namespace ScreenBattleReplayTesting;

TEST(ScreenBattleReplayTest, TheScreensBattleReplaysAlikeUnlessARuleDrawsFromAnotherStreamThanTheBattles)
{
    const ReplayCase cases[] = {
        {"the sample battle", nullptr, false, ""},
        {"stacks restored once the battle is over", nullptr, true, ""},
        {"a rule on the battle's stream",
         Reinforce([](Core::BattleContext& battle) { return Core::BattleDraws::Range(battle, 5, 40); }), false, ""},
        {"a rule on the global stream", Reinforce([](Core::BattleContext&) { return Engine::Random::Range(5, 40); }),
         false, "The replay left unit "},
    };
    for (const ReplayCase& each : cases)
    {
        SCOPED_TRACE(each.Name);
        // Made after the battle's set-up, which starts the message bus afresh, and before the
        // listener of the end, as in the game.
        std::unique_ptr<ScreenBattleRecords> kept;
        {
            Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
            SampleBattle battle(runtime, Content, Computer, Computer, true, 7);
            kept = std::make_unique<ScreenBattleRecords>();
            ScreenBattleRecords& records = *kept;
            if (each.RestoredOnTheEnd)
                Korvel::Framework::Core::Messages::Subscribe(
                    Scripts::Runtime::Events::ChannelId::Combat::BATTLE_FINISHED,
                    [](const Core::CombatEndedArgs& args) { RestoreOnTheEnd(args); });
            if (each.Rule)
                battle.Controller().TurnStarted() +=
                    [&battle, &each] { each.Rule(*battle.Controller().BattleContext()); };
            battle.Show();
            ASSERT_TRUE(battle.StepUntilRunning());
            EXPECT_TRUE(records.Recording());
            for (int frame = 0; frame < 60000 && records.Battles().empty(); ++frame)
                battle.Step();
            for (int frame = 0; frame < 10; ++frame)
                battle.Step();
            EXPECT_TRUE(battle.Failures().empty()) << (battle.Failures().empty() ? "" : battle.Failures()[0]);
        }
        ASSERT_EQ(kept->Battles().size(), 1u) << "the battle ended on its own";
        const auto& played = kept->Battles().front();
        EXPECT_EQ(played.Inputs.Unkept, "");
        ASSERT_EQ(played.Inputs.Sides.size(), 2u);
        EXPECT_EQ(played.Inputs.Sides[1].Army.size(), 2u);
        ASSERT_FALSE(played.Record.Decisions.empty());
        ASSERT_NE(played.Record.Winner, -1);

        const std::string difference = each.Rule
                                           ? Scripts::Testing::ReplayBattle(played.Inputs, played.Record, each.Rule)
                                           : Scripts::Testing::ReplayBattle(played);
        if (each.Difference.empty())
            EXPECT_EQ(difference, "");
        else
            EXPECT_EQ(difference.rfind(each.Difference, 0), 0u) << difference;
    }
}
