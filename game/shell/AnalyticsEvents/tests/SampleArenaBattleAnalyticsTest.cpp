/*
 * Plays a full arena battle between two computer players and checks the start and end events that
 * the analytics service sends to the cloud backend. The recording and the service are set up
 * before the battle is shown, so that its start is caught. The armies' expected texts are taken
 * before the fighting, and the expected end values come from the finished battle's statistics. The
 * test publishes the battle result itself, which triggers the end event.
 */
#include "game/AnalyticsEvents/AnalyticsCatalogue.h"

#include "engine/platform/CloudAnalytics.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/AppsFlyerSettings.h"
#include "game/AnalyticsEvents/BattleAnalyticsEvents.h"
#include "game/AnalyticsEvents/ChunkedText.h"
#include "game/Battle/BattleResult.h"
#include "game/BattleTesting/SampleBattle.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Combat/Players/Hero.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

namespace
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;
    namespace CloudAnalytics = Engine::Platform::CloudAnalytics;

    // Passed to the sample battle as the brain factory for both sides, so the fight runs without
    // input.
    std::shared_ptr<Core::IPlayerBrain> Computer(int32_t side)
    {
        auto brain = std::make_shared<Scripts::AI::Brains::ZelvanSimpleAiPlayerBrain>(nullptr, side);
        brain->SetPlayer(side);
        return brain;
    }

    // The player owns whichever hero leads a side, as a fresh card of it without abilities.
    class EveryHeroOwned final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(EveryHeroOwned, Scripts::Testing::PlayerHeroesStub);

        // Succeeds for every hero. The card is made from a clone, so it does not share the hero
        // that is fighting.
        bool TryToGetHero(const Hero& hero, std::shared_ptr<CardsPlayerHero>& found) const override
        {
            found = Scripts::Cards::CardsPlayerHero::Create(hero.CloneHero(), 1, 1);
            return true;
        }
    };

    // A missing parameter and one of another type give two different marker texts, so a failed
    // comparison shows which it was instead of throwing.
    std::string TextOf(const CloudAnalytics::Call& call, const std::string& name)
    {
        for (const auto& parameter : call.Parameters)
            if (parameter.Name == name)
                return std::holds_alternative<std::string>(parameter.Value) ? std::get<std::string>(parameter.Value)
                                                                            : std::string("(not a text)");
        return "(none)";
    }
} // namespace

TEST(SampleArenaBattleAnalyticsTest, TheSampleArenaBattleIsReportedAtItsStartAndItsEndWithBothArmies)
{
    CloudAnalytics::Recording cloud;
    Engine::Testing::HeadlessRuntime runtime{1.0 / 60.0};
    {
        Scripts::Testing::SampleBattle battle(runtime, std::filesystem::path(ZELVAN_SOURCE_DIR) / "content", Computer,
                                              Computer, true, 5);
        // The arena number 2 has to come back as arena_id in both events, and as text, since
        // TextOf rejects a number.
        battle.Setup->Source = std::make_shared<Core::ArenaSourceData>(2);

        Scripts::Runtime::AnalyticsEvents::AnalyticsCatalogue catalogue;
        EveryHeroOwned heroes;
        Scripts::Testing::FakeGameContext context;
        context.DependencyManager().Register(&catalogue);
        context.DependencyManager().Register(&heroes);
        Scripts::Runtime::Analytics::AppsFlyerSettings settings;
        Scripts::Runtime::Analytics::AnalyticsService analytics(&settings);
        analytics.EnsureBackendsCreated();
        analytics.Initialize(context);
        analytics.OnStart();

        using Scripts::Runtime::AnalyticsEvents::BattleAnalyticsEventBase;
        using Scripts::Runtime::AnalyticsEvents::ChunkText;
        // Long army data is split into pieces, and the plain parameter name carries the first.
        // Empty data yields no pieces at all, so indexing has to be guarded.
        const auto firstPiece = [](const std::string& text)
        { return ChunkText(text).empty() ? "" : ChunkText(text)[0]; };
        // Read before the battle is shown, because fighting changes the stacks and the start event
        // must describe them whole.
        const std::string army =
            firstPiece(BattleAnalyticsEventBase::GetArmyData(battle.Setup->PlayersSetup[0]->Player()->PlayerHero()));
        const std::string enemyArmy =
            firstPiece(BattleAnalyticsEventBase::GetArmyData(battle.Setup->PlayersSetup[1]->Player()->PlayerHero()));

        battle.Show();
        ASSERT_TRUE(battle.StepUntilRunning());
        Engine::Task<Scripts::Runtime::Analytics::BattleStatistics> waiting = battle.Screen()->WaitToFinish();
        // The limit turns a battle that never ends into a failed assertion instead of a hang;
        // 60000 frames of 1/60 second are 1000 seconds of play.
        for (int frame = 0; frame < 60000 && !waiting.IsCompleted(); ++frame)
            battle.Step();
        ASSERT_TRUE(waiting.IsCompleted()) << "the battle ended";
        // What the battle service hands on once the screen is done.
        Core::BattleResult result(std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>(waiting.Result()));
        // The statistics do not bring the source with them here, so it is copied from the setup to
        // give the end event its arena.
        result.Source = battle.Setup->Source;
        // No frame runs between this and the checks, so the end event must have been sent when
        // Publish returns.
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_RESULTED,
                                                   &result);

        const auto starts = cloud.Events("arena_battle_start");
        const auto ends = cloud.Events("arena_battle_end");
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_EQ(ends.size(), 1u);
        // The test does not fix who wins; the expected text follows the result.
        const bool won = result.BattleStats->PlayerOneResult->Win;
        EXPECT_EQ(TextOf(ends[0], "battle_result"), won ? "won" : "lost");
        EXPECT_EQ(TextOf(starts[0], "uid"), battle.Setup->Source->Uid());
        for (const auto* call : {&starts[0], &ends[0]})
        {
            EXPECT_EQ(TextOf(*call, "session_guid"), analytics.GetSessionId());
            EXPECT_EQ(TextOf(*call, "arena_id"), "2") << "the arena of the source";
        }
        // Both sides' stacks as they set out, then each stack with its survivors.
        EXPECT_EQ(TextOf(starts[0], "army_data"), army);
        EXPECT_EQ(TextOf(starts[0], "enemy_army_data"), enemyArmy);
        EXPECT_EQ(TextOf(ends[0], "army_data"), firstPiece(BattleAnalyticsEventBase::GetCurrentArmyData(
                                                    result.BattleStats->PlayerOneResult->UnitState)));
        EXPECT_EQ(TextOf(ends[0], "enemy_army_data"), firstPiece(BattleAnalyticsEventBase::GetCurrentArmyData(
                                                          result.BattleStats->PlayerTwoResult->UnitState)));
        // Two empty texts would also have matched above, so these checks make sure that army data
        // was really sent.
        EXPECT_NE(TextOf(ends[0], "army_data"), "");
        EXPECT_NE(TextOf(ends[0], "enemy_army_data"), "");
        EXPECT_TRUE(battle.Failures().empty()) << (battle.Failures().empty() ? "" : battle.Failures()[0]);

        // Analytics is shut down while the catalogue, the heroes and the context still exist, and
        // the battle then runs ten more frames without it.
        analytics.DeInitialize();
        for (int frame = 0; frame < 10; ++frame)
            battle.Step();
    }
}
