#include "game/AnalyticsEvents/GameStatsTrackingService.h"

#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Analytics/BattleStatistics.h"
#include "game/Battle/BattleResult.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/CombatEventArgs.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/ICombatController.h"
#include "game/CombatTesting/BattleSideStub.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/Spells/DynamicHeroSpell.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using Korvel::Framework::Core::Messages;
using Scripts::Runtime::AnalyticsEvents::GameStatsTrackingService;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;
namespace Core = External_Assets::HexCombat::Scripts::Core;

namespace
{
    // Only the spell casts are raised by the tests.
    class FakeCombatEvents final : public Core::ICombatEvents
    {
    public:
        ENGINE_DECLARE_BASES(FakeCombatEvents, Core::ICombatEvents);

        // The accessors share one event per signature, so raising a shared one would reach the
        // listeners of all its names. That does no harm while the tests raise nothing but Cast,
        // which has an event of its own.
        Engine::Event<>& TurnEnded() override { return m_None; }
        Engine::Event<>& TurnStarted() override { return m_None; }
        Engine::Event<Core::IUnit*>& UnitChanged() override { return m_Unit; }
        Engine::Event<Core::IUnit*>& UnitDied() override { return m_Unit; }
        Engine::Event<Core::IUnit*, bool>& UnitSummoned() override { return m_Summoned; }
        Engine::Event<const Core::AttackEventArgs&>& UnitAttacked() override { return m_Attacked; }
        Engine::Event<const Core::UnitCombatEffectEventArgs&>& UnitBuffed() override { return m_Buffed; }
        Engine::Event<const Core::UnitPassedParams&>& UnitPassed() override { return m_Passed; }
        Engine::Event<const Core::HeroSpellCastArgs&>& SpellCast() override { return Cast; }
        Engine::Event<Core::IUnit*>& UnitSkipped() override { return m_Unit; }

        Engine::Event<const Core::HeroSpellCastArgs&> Cast;

    private:
        Engine::Event<> m_None;
        Engine::Event<Core::IUnit*> m_Unit;
        Engine::Event<Core::IUnit*, bool> m_Summoned;
        Engine::Event<const Core::AttackEventArgs&> m_Attacked;
        Engine::Event<const Core::UnitCombatEffectEventArgs&> m_Buffed;
        Engine::Event<const Core::UnitPassedParams&> m_Passed;
    };

    // One start of the game over what an earlier start saved.
    struct StatsStart
    {
        explicit StatsStart(const std::string& saved = {})
        {
            // The text has to be in the preferences before the context starts the service, or the
            // all-time record would begin empty.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(GameStatsTrackingService::PersistenceKey, saved);
            Messages::Subscribe(ChannelId::SCORE_EARNED, {this, &StatsStart::Earned});
            context.Start({TestPersistenceContext::Descriptor(&player), TestPersistenceContext::Descriptor(&combat),
                           TestPersistenceContext::Descriptor(&service)});
        }
        ~StatsStart()
        {
            context.Services().Deinitialize();
            // The bus still holds a listener bound to this object, which would dangle after
            // destruction. Clearing removes every listener in the process, so two starts must not
            // overlap.
            Messages::ClearAll();
        }

        void Earned(int32_t total) { earned.push_back(total); }
        std::string Saved()
        {
            // Saves first, so that the text read back holds the current counts and not those of an
            // earlier save.
            service.Save();
            return Engine::Storage::Prefs::GetString(GameStatsTrackingService::PersistenceKey);
        }
        void Battle(bool won, std::shared_ptr<Core::BattleSourceData> source)
        {
            auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
            stats->PlayerOneResult = std::make_shared<Core::PlayerResult>();
            stats->PlayerOneResult->Win = won;
            // The result lives on the stack and is published by address, so it is valid for
            // listeners only until this call returns.
            Core::BattleResult result(stats);
            result.Source = std::move(source);
            Messages::Publish(ChannelId::Combat::BATTLE_RESULTED, &result);
        }

        // Declared first and so destroyed last: the descriptors handed to it point at the members
        // below.
        TestPersistenceContext context;
        Scripts::Testing::PlayerDetailsStub player;
        FakeCombatEvents combat;
        GameStatsTrackingService service;
        std::vector<int32_t> earned;
    };
} // namespace

TEST(GameStatsTracking, AScoreLossCountsInTheRunOnlyAndAGainAddsToTheTotals)
{
    StatsStart start;
    // The pair is the old and the new score: 90 - 100 gives the run a net of -10, and no
    // SCORE_EARNED message follows.
    start.player.ScoreChanged.Invoke({100, 90});
    EXPECT_EQ(start.service.CurrentSessionStats().ScoreEarned, -10);
    EXPECT_EQ(start.service.GameStats().CumulativeScore, 0);
    EXPECT_EQ(start.service.GameStats().ScoreEarned, 0) << "the all-time record does not keep the net change";
    EXPECT_TRUE(start.earned.empty());

    // A gain of 30 brings the run's net to -10 + 30 = 20, while the cumulative score adds gains
    // alone and reads 30. The message carries the gain, not the net.
    start.player.ScoreChanged.Invoke({90, 120});
    EXPECT_EQ(start.service.CurrentSessionStats().ScoreEarned, 20);
    EXPECT_EQ(start.service.CurrentSessionStats().CumulativeScore, 30);
    EXPECT_EQ(start.service.GameStats().CumulativeScore, 30);
    EXPECT_THAT(start.earned, ::testing::ElementsAre(30));
}

TEST(GameStatsTracking, AnArenaMoveRestartsTheArenaStatistics)
{
    StatsStart start;
    // A win in arena 2 comes first, so that the zero expected after the move proves a reset and
    // not an untouched record.
    start.Battle(true, std::make_shared<Core::ArenaSourceData>(2));
    ASSERT_EQ(start.service.GameStats().CurrentArenaProgress.BattlesWon, 1);
    Scripts::Events::PlayerMovedArenaArgs move;
    move.Current = 2;
    move.MovedTo = 3;
    Messages::Publish(ChannelId::ARENA_MOVED, &move);
    for (const auto* stats : {&start.service.GameStats(), &start.service.CurrentSessionStats()})
    {
        EXPECT_EQ(stats->ArenaMoved, 1);
        EXPECT_EQ(stats->CurrentArenaProgress.Arena, 3);
        EXPECT_EQ(stats->CurrentArenaProgress.BattlesWon, 0);
        EXPECT_EQ(stats->CurrentArenaProgress.BattlesLost, 0);
    }
}

TEST(GameStatsTracking, OnlyThePlayersOwnSpellsAreCounted)
{
    StatsStart start;
    Scripts::Runtime::Spells::DynamicHeroSpell spell(1);
    Scripts::Testing::BattleSideStub player(0);
    Scripts::Testing::BattleSideStub opponent(1);
    // The opponent's cast comes first, while the list is empty, so a wrongly counted spell would
    // show at once.
    start.combat.Cast.Invoke({&opponent, &spell});
    EXPECT_TRUE(start.service.GameStats().SpellsUsed.empty());
    start.combat.Cast.Invoke({&player, &spell});
    start.combat.Cast.Invoke({&player, &spell});
    // Two casts of the same spell share one entry with a count of 2.
    ASSERT_EQ(start.service.GameStats().SpellsUsed.size(), 1u);
    EXPECT_EQ(start.service.GameStats().SpellsUsed[0].Count, 2);
    EXPECT_EQ(start.service.CurrentSessionStats().SpellsUsed.at(0).Count, 2);
}

TEST(GameStatsTracking, SpendingAddsUpPerCurrencyAndGainsAreNotCounted)
{
    StatsStart start;
    auto gold = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
    gold->SetName("Gold");
    Korvel::Framework::Currencies::CurrencyChange change;
    change.Currency = gold;
    // Only the two values of -50 count, and they are kept as a positive sum: 50 + 50 = 100. The
    // gain of 200 and the zero change nothing, not even ValueRecieved.
    for (const int32_t value : {-50, 200, -50, 0})
    {
        change.Value = value;
        Messages::Publish(ChannelId::CURRENCY_CHANGE, &change);
    }
    const auto& spent = start.service.GameStats().CurrencySpent;
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent[0].Currency, "Gold");
    EXPECT_EQ(spent[0].ValueSpent, 100);
    EXPECT_EQ(spent[0].ValueRecieved, 0);
}

TEST(GameStatsTracking, TheRunRecordStartsEmptyEachStartAndTheAllTimeRecordIsKept)
{
    // Kept outside the block so that the text survives the first start, which must be gone before
    // the second one fills the bus again.
    std::string saved;
    {
        StatsStart first;
        first.Battle(true, std::make_shared<Core::MapSourceData>(4, 7));
        // A battle without a source still counts in the general totals, here as the one loss.
        first.Battle(false, nullptr);
        EXPECT_EQ(first.service.CurrentSessionStats().BattlesWon, 1);
        EXPECT_EQ(first.service.GameStats().CurrentMapStatistics.BattlesWon, 1);
        saved = first.Saved();
    }
    EXPECT_NE(saved.find("\"CurrentArenaProgress\""), std::string::npos) << saved;
    StatsStart second(saved);
    EXPECT_EQ(second.service.GameStats().BattlesWon, 1);
    EXPECT_EQ(second.service.GameStats().BattlesLost, 1);
    EXPECT_EQ(second.service.CurrentSessionStats().BattlesWon, 0);
    EXPECT_EQ(second.service.CurrentSessionStats().BattlesLost, 0);
}

TEST(GameStatsTracking, TheArenaBandGivesAFiniteProgress)
{
    struct Case
    {
        int32_t Score, From, To;
        float Progress;
    };
    // Inside a normal band the result is the share covered: (150 - 100) / (200 - 100) = 0.5. Where
    // the end is not above the start, reaching the end decides: 250 against an end of 200 gives 1,
    // and 150 gives 0.
    const Case cases[] = {
        {150, 100, 200, 0.5f},
        {100, 100, 200, 0.0f},
        {200, 100, 200, 1.0f},
        // A band without width: reached or not, never a division by zero.
        {300, 300, 300, 1.0f},
        {299, 300, 300, 0.0f},
        {250, 300, 200, 1.0f},
        {150, 300, 200, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(GameStatsTrackingService::BandProgress(c.Score, c.From, c.To), c.Progress)
            << c.Score << " in " << c.From << ".." << c.To;
}
