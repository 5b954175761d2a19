/*
 * Drives the movement-point service through simulated game starts, frames, pauses and clock jumps,
 * and checks it by the wallet's log and balances, the saved tick time and the remaining seconds.
 * The fixture owns the settings, the manual clock and the fake wallet and events; they outlast the
 * service, so a test can start it again over the same balances. Settings, balances and the
 * difficulty are arranged first, then Start builds and starts the service, and OnUpdate plays one
 * frame. Regeneration adds points as the clock moves, while refills trade gems for points at a
 * price set by the chosen difficulty.
 */
#include "game/AutoHeal/PlayerMapMovementPointsService.h"

#include "MapEconomyFakes.h"
#include "engine/log/Log.h"
#include "game/Currencies/CurrencyReasons.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/MapMovementPointsSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace MapEconomyTests;
using Scripts::Runtime::Map::MapDifficulty;
using Scripts::Runtime::Services::AutoHeal::PlayerMapMovementPointsService;
using Entry = FakeWallet::Entry;

namespace
{
    constexpr int32_t GemsId = 2;
    constexpr int32_t PointsId = 7;
    constexpr double Period = 60;
    const std::string None = "<none>";

    // The key for position i sits at time i, so a refill index is also the time of its price: {10,
    // 20, 30} gives the keys (0, 10), (1, 20) and (2, 30).
    Engine::AnimationCurve Prices(std::vector<float> values)
    {
        std::vector<Engine::Keyframe> keys;
        for (size_t i = 0; i < values.size(); ++i)
            keys.emplace_back(static_cast<float>(i), values[i]);
        return Engine::AnimationCurve(keys);
    }

    std::shared_ptr<GameCurrency> Currency(int32_t id)
    {
        auto currency = std::make_shared<GameCurrency>();
        currency->SetId(id);
        return currency;
    }

    class PlayerMapMovementPointsServiceTest : public ::testing::Test
    {
    protected:
        // Defaults shared by the tests: 3 points per 60 seconds up to 200. A test that needs other
        // values changes them before Start.
        PlayerMapMovementPointsServiceTest()
        {
            Settings.MapMovementPointsRefillTime = Engine::TimeSpan::FromSeconds(Period);
            Settings.RecoveryCount = 3;
            Settings.MaxMovementPoints = 200;
            Settings.BulkRefillMovementPoints = 50;
            Settings.BulkRefillGemCostMultiplierHard = 2.5f;
            Settings.LoadCostsHardCurve = Prices({10, 20, 30});
            Settings.LoadCostsNightmareCurve = Prices({7});
            Currencies.Gems = Currency(GemsId);
            Currencies.MapMovementPoints = Currency(PointsId);
        }

        // A game start over the record saved before (none when empty).
        PlayerMapMovementPointsService& Start(const std::string& saved = {})
        {
            // The old service goes before the context it was started in, and the record is written
            // before the new service starts, so that it can load it. A reference returned by an
            // earlier Start dangles from here on.
            m_Service.reset();
            m_Context.reset();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(PlayerMapMovementPointsService::PersistenceKey, saved);
            m_Service = std::make_unique<PlayerMapMovementPointsService>(
                std::make_unique<PlayerMapMovementPointsService::Storage>(
                    PlayerMapMovementPointsService::PersistenceKey),
                &Settings, &Currencies);
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // The clock, wallet and events are fixture members handed over by address, so
            // balances, log and time carry over from one Start to the next; tests clear the log
            // themselves.
            m_Context->Start(
                {Descriptor(&Clock), Descriptor(&Wallet), Descriptor(&Events), Descriptor(m_Service.get())});
            return *m_Service;
        }

        // Only the tick time varies; the refill index and the refill date stay zero.
        // std::to_string writes six decimals, so 5 becomes 5.000000.
        static std::string Record(double nextTimeSeconds)
        {
            return R"({"NextTimeSeconds":)" + std::to_string(nextTimeSeconds) +
                   R"(,"LastMovementRefillCostIndex":0,"LastMovementRefillCostUpdate":{"_ticks":0}})";
        }

        // Forces a save and reads the raw text back, which shows what is really stored and not
        // just what the service holds in memory.
        std::string Saved()
        {
            m_Service->DataStorage().Save();
            return Engine::Storage::Prefs::GetString(PlayerMapMovementPointsService::PersistenceKey);
        }

        // Seconds since 1970, the scale of NextTimeSeconds. It reads the clock at each call, so a
        // value needed after Clock.Advance has to be stored first.
        double Seconds() const { return (Clock.Utc - Engine::DateTime(1970, 1, 1)).TotalSeconds(); }

        // A reference into the wallet's balances: assigning to it sets up or spends points without
        // leaving a log entry.
        int32_t& Points() { return Wallet.Balances[PointsId]; }
        int32_t& Gems() { return Wallet.Balances[GemsId]; }

        // The plain event stands first in the list, so the service has to look past it to find the
        // one with a difficulty.
        void ChooseDifficulty(MapDifficulty difficulty)
        {
            Events.Active = {&m_Plain, &m_Choosable};
            Events.Chosen[m_Choosable.Id()] = difficulty;
        }

        Scripts::Runtime::Settings::MapMovementPointsSettings Settings;
        Scripts::Runtime::Settings::CurrencySettings Currencies;
        ManualClock Clock = EconomyClock();
        FakeWallet Wallet;
        FakeEvents Events;

    private:
        FakeEvent m_Plain{4, false};
        FakeEvent m_Choosable{9, true};
        // Members are destroyed in reverse order, so the service goes first, then its context,
        // then the settings and fakes both point to. Keep this order when adding members.
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<PlayerMapMovementPointsService> m_Service;
        std::string m_Saved;
    };
} // namespace

TEST_F(PlayerMapMovementPointsServiceTest, AFirstStartBelowTheMaximumStartsTheCountdownAndGrantsNothing)
{
    Points() = 10;
    PlayerMapMovementPointsService& service = Start();
    service.OnUpdate();

    EXPECT_TRUE(Wallet.Log.empty());
    EXPECT_DOUBLE_EQ(service.Data()->NextTimeSeconds, Seconds() + Period);
    EXPECT_EQ(service.GetRemainingSecondsToNextMapMovementPoints(), 60.0f);
}

TEST_F(PlayerMapMovementPointsServiceTest, TheCatchUpGrantsEveryPassedTickCappedToTheRoomAndMovesTheTickTime)
{
    // Ticks fell due at this time and 1, 2 and 3 periods later, 4 in all: 4 x 3 = 12 points, with
    // the next tick 30 seconds from now. At 195 points there is room for only 5 of the 12, at 200
    // for none.
    const double tick = Seconds() - 3.5 * Period;
    struct Case
    {
        int32_t Points;
        std::vector<Entry> Grants;
        // Once full, the same frame's regeneration step restarts the countdown from now.
        double NextTick;
    };
    for (const Case& test : {Case{10, {{"map_movement_grant", None, PointsId, 12}}, tick + 4 * Period},
                             Case{195, {{"map_movement_grant", None, PointsId, 5}}, Seconds() + Period},
                             Case{200, {}, Seconds() + Period}})
    {
        Wallet.Log.clear();
        Points() = test.Points;
        PlayerMapMovementPointsService& service = Start(Record(tick));
        service.OnUpdate();

        EXPECT_EQ(Wallet.Log, test.Grants) << test.Points;
        EXPECT_DOUBLE_EQ(service.Data()->NextTimeSeconds, test.NextTick) << test.Points;
        // The moved tick time is what the next save writes.
        EXPECT_NE(Saved().find(std::to_string(static_cast<int64_t>(test.NextTick))), std::string::npos) << Saved();
    }
    // No frame has run since this start, and the recorded tick is 210 seconds past: the answer is
    // 0, not -210.
    EXPECT_EQ(Start(Record(tick)).GetRemainingSecondsToNextMapMovementPoints(), 0.0f);
}

TEST_F(PlayerMapMovementPointsServiceTest, ATickDuringPlayIsNotCappedAndTheNextCountsFromIt)
{
    // With room for a single point the whole tick of 5 is still granted, 199 to 204; the cap at
    // 200 belongs to the catch-up.
    Settings.RecoveryCount = 5;
    Points() = 199;
    PlayerMapMovementPointsService& service = Start();
    service.OnUpdate();
    Clock.Advance(Period - 1);
    service.OnUpdate();
    EXPECT_EQ(Points(), 199);

    // 60.5 seconds after the start the tick is half a second late. The first frame grants it and
    // counts the next period from that frame, not from the due time; the second frame finds
    // nothing due.
    Clock.Advance(1.5);
    service.OnUpdate();
    service.OnUpdate();

    EXPECT_EQ(Points(), 204);
    EXPECT_EQ(Wallet.Log, (std::vector<Entry>{{"map_movement_grant", None, PointsId, 5}}));
    EXPECT_DOUBLE_EQ(service.Data()->NextTimeSeconds, Seconds() + Period);
}

TEST_F(PlayerMapMovementPointsServiceTest, WhileFullTheCountdownWaitsAndRestartsWhenTheMaximumIsReached)
{
    Points() = 200;
    PlayerMapMovementPointsService& service = Start();
    service.OnUpdate();
    const double restarted = Seconds() + Period;
    EXPECT_DOUBLE_EQ(service.Data()->NextTimeSeconds, restarted);
    Clock.Advance(10 * Period);
    service.OnUpdate();
    EXPECT_DOUBLE_EQ(service.Data()->NextTimeSeconds, restarted);

    // Spending after a long full spell grants one tick on the next frame.
    Points() = 150;
    // Ten periods have gone by, but a frame during play pays one tick, 3 points, and does not
    // count the missed ones as the catch-up does.
    service.OnUpdate();
    EXPECT_EQ(Points(), 153);
}

TEST_F(PlayerMapMovementPointsServiceTest, TheRemainingTimeIsRoundedUpAndNeverNegative)
{
    // 2.1 seconds left reads as 3, then 0.05 as 1, and once the time has passed the answer stays
    // at 0.
    Points() = 10;
    PlayerMapMovementPointsService& service = Start(Record(Seconds() + 2.1));
    service.OnUpdate();
    EXPECT_EQ(service.GetRemainingSecondsToNextMapMovementPoints(), 3.0f);
    Clock.Advance(2.05);
    EXPECT_EQ(service.GetRemainingSecondsToNextMapMovementPoints(), 1.0f);
    Clock.Advance(1);
    EXPECT_EQ(service.GetRemainingSecondsToNextMapMovementPoints(), 0.0f);
}

TEST_F(PlayerMapMovementPointsServiceTest, RefillsOfOneUtcDayWalkThePriceKeysAndStartAgainAfterMidnight)
{
    ChooseDifficulty(MapDifficulty::Hard);
    Gems() = 1000;
    Points() = 0;
    Clock.Utc = Engine::DateTime(2026, 3, 10, 22, 0, 0);
    PlayerMapMovementPointsService& service = Start();
    service.OnUpdate();

    std::vector<int32_t> paid;
    std::vector<int32_t> indices;
    auto refill = [&]
    {
        // Neither a key index nor the -1 that stands for no refill, so a call that left it
        // unwritten would show up in the list.
        int32_t index = -2;
        service.GetMovementRefillCost(index, false);
        indices.push_back(index);
        const int32_t before = Gems();
        service.MapMovementPointsRefill();
        paid.push_back(before - Gems());
    };
    // Three keys serve four refills: the index stops at the last one, so the fourth costs 30
    // again.
    for (int i = 0; i < 4; ++i)
        refill();
    // The clock crosses midnight without an OnUpdate, so no regeneration mixes in: 5 refills x 3
    // points make 15, and each refill logs the price and then the grant, 10 entries.
    Clock.Utc = Engine::DateTime(2026, 3, 11, 0, 0, 1);
    refill();

    EXPECT_EQ(paid, (std::vector<int32_t>{10, 20, 30, 30, 10}));
    EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 2, 2, 0}));
    EXPECT_EQ(Points(), 15);
    ASSERT_EQ(Wallet.Log.size(), 10u);
    EXPECT_EQ(Wallet.Log[0], (Entry{"map_movement_refill", None, GemsId, -10}));
    EXPECT_EQ(Wallet.Log[1], (Entry{"map_movement_grant", None, PointsId, 3}));
    // A refill restarts the countdown.
    EXPECT_DOUBLE_EQ(service.Data()->NextTimeSeconds, Seconds() + Period);
    EXPECT_EQ(service.Data()->LastMovementRefillCostIndex, 0);
}

TEST_F(PlayerMapMovementPointsServiceTest, TheBulkPriceIsTheMultiplierTimesTheCheapestKeyTruncatedAndLeavesTheIndex)
{
    Settings.BulkRefillGemCostMultiplierNightmare = 2.5f;
    struct Case
    {
        MapDifficulty Difficulty;
        int32_t Price;
    };
    // Hard: 2.5 x key 1 (20); Nightmare has one key: 2.5 x 7 = 17.5.
    for (Case test : {Case{MapDifficulty::Hard, 50}, Case{MapDifficulty::Nightmare, 17}})
    {
        ChooseDifficulty(test.Difficulty);
        Gems() = 100;
        Points() = 0;
        Wallet.Log.clear();
        PlayerMapMovementPointsService& service = Start();
        service.OnUpdate();
        // Unlike the single refill, the bulk one must leave the countdown where it was, and the
        // next single refill must still start at key 0.
        const double tick = service.Data()->NextTimeSeconds;
        Wallet.Log.clear();
        service.BulkMapMovementPointsRefill();

        EXPECT_EQ(Wallet.Log, (std::vector<Entry>{{"map_movement_bulk_refill", None, GemsId, -test.Price},
                                                  {"map_movement_grant", None, PointsId, 50}}));
        EXPECT_DOUBLE_EQ(service.Data()->NextTimeSeconds, tick);
        int32_t index = -2;
        service.GetMovementRefillCost(index, false);
        EXPECT_EQ(index, 0);
    }

    // Too few gems: nothing.
    Gems() = 16;
    Wallet.Log.clear();
    Start().BulkMapMovementPointsRefill();
    EXPECT_TRUE(Wallet.Log.empty());
}

TEST_F(PlayerMapMovementPointsServiceTest, WithoutAChosenDifficultyNoRefillIsOfferedAndBothRefillsDoNothing)
{
    FakeEvent plain(3, false);
    struct Case
    {
        const char* Name;
        std::function<void()> Arrange;
    };
    // The last case puts the fixture's own events back into the active list. Keep it last, or the
    // list would still point to the local event after the test body ends.
    for (const Case& test : {Case{"no event", [&] { Events.Active.clear(); }},
                             Case{"no choosable event", [&] { Events.Active = {&plain}; }},
                             Case{"undefined", [&] { ChooseDifficulty(MapDifficulty::Undefined); }}})
    {
        test.Arrange();
        // Enough for any price in these settings, so an empty log comes from the missing
        // difficulty and not from a lack of gems.
        Gems() = 100;
        Points() = 0;
        PlayerMapMovementPointsService& service = Start();
        service.OnUpdate();
        Wallet.Log.clear();

        int32_t index = 5;
        EXPECT_EQ(service.GetMovementRefillCost(index, false), -1) << test.Name;
        EXPECT_EQ(index, -1) << test.Name;
        EXPECT_EQ(service.GetBulkRefillGemCostMultiplier(), -1.0f) << test.Name;
        service.MapMovementPointsRefill();
        service.BulkMapMovementPointsRefill();
        EXPECT_TRUE(Wallet.Log.empty()) << test.Name;
        EXPECT_EQ(Gems(), 100) << test.Name;
    }
}

TEST_F(PlayerMapMovementPointsServiceTest, ARefillNeedsTheWholePrice)
{
    ChooseDifficulty(MapDifficulty::Hard);
    // One gem below the first Hard price of 10; further down exactly 10 is enough and leaves 0.
    Gems() = 9;
    PlayerMapMovementPointsService& service = Start();
    service.OnUpdate();
    Wallet.Log.clear();
    service.MapMovementPointsRefill();
    EXPECT_TRUE(Wallet.Log.empty());
    Gems() = 10;
    service.MapMovementPointsRefill();
    EXPECT_EQ(Gems(), 0);
}

TEST_F(PlayerMapMovementPointsServiceTest, ARegenerationPeriodUnderOneSecondLogsAnErrorInsteadOfHanging)
{
    Settings.MapMovementPointsRefillTime = Engine::TimeSpan::FromSeconds(0.5);
    Points() = 10;
    // Opened before Start, so an error logged while starting counts as well as one logged by a
    // frame.
    Engine::Log::ScopedCapture capture;
    // At half a second per tick, the 100 seconds since the recorded tick would hold about 200
    // ticks; none may be granted, neither now nor five seconds later.
    PlayerMapMovementPointsService& service = Start(Record(Seconds() - 100));
    service.OnUpdate();
    Clock.Advance(5);
    service.OnUpdate();

    EXPECT_TRUE(Wallet.Log.empty());
    EXPECT_EQ(Points(), 10);
    bool logged = false;
    for (const Engine::Log::CapturedLine& line : capture.Entries())
        logged = logged || (line.Level == Engine::LogLevel::Error &&
                            line.Message.find("regeneration period") != std::string::npos);
    EXPECT_TRUE(logged);
}

TEST_F(PlayerMapMovementPointsServiceTest, ResetsFillThePointsAndRestartOnlyTheRunningCountdown)
{
    Points() = 37;
    PlayerMapMovementPointsService& service = Start(Record(Seconds() + 5));
    service.OnUpdate();
    Wallet.Log.clear();

    // The reset grants the missing difference, 200 - 37 = 163, under its own reason and not as a
    // regeneration grant.
    service.ResetMapMovementPoints();
    EXPECT_EQ(Wallet.Log, (std::vector<Entry>{{"map_movement_reset", None, PointsId, 163}}));
    EXPECT_EQ(service.GetMapMovementPointsID()->Id(), PointsId);

    // The countdown shown jumps to a full 60 seconds while the tick time in the record stays 5
    // seconds ahead.
    service.ResetMovementPointsRefreshTime();
    EXPECT_EQ(service.GetRemainingSecondsToNextMapMovementPoints(), 60.0f);
    EXPECT_DOUBLE_EQ(service.Data()->NextTimeSeconds, Seconds() + 5);
}

TEST_F(PlayerMapMovementPointsServiceTest, ComingBackFromAPauseCatchesUpAgain)
{
    Points() = 10;
    PlayerMapMovementPointsService& service = Start();
    service.OnUpdate();
    // 150 seconds cover the ticks due at 60 and 120, so 2 x 3 = 6 points. Going into the pause
    // grants nothing; the return does, without waiting for a frame.
    Clock.Advance(2.5 * Period);
    Wallet.Log.clear();
    service.ApplicationPause(true);
    EXPECT_TRUE(Wallet.Log.empty());
    service.ApplicationPause(false);
    EXPECT_EQ(Wallet.Log, (std::vector<Entry>{{"map_movement_grant", None, PointsId, 6}}));
}

TEST_F(PlayerMapMovementPointsServiceTest, WithoutAClockTheServiceLogsAnErrorAndLeavesThePointsAlone)
{
    Points() = 10;
    Engine::Log::ScopedCapture capture;
    // Built by hand because Start always supplies the clock. The context is declared before the
    // service, so the service is destroyed first.
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext context;
    PlayerMapMovementPointsService service(
        std::make_unique<PlayerMapMovementPointsService::Storage>(PlayerMapMovementPointsService::PersistenceKey),
        &Settings, &Currencies);
    using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
    context.Start({Descriptor(&Wallet), Descriptor(&service)});
    service.OnUpdate();
    // With a clock this would grant the missing 190 points; without one, the reset, the refill and
    // the frame all leave the wallet untouched.
    service.ResetMapMovementPoints();
    service.MapMovementPointsRefill();

    EXPECT_TRUE(Wallet.Log.empty());
    EXPECT_EQ(service.GetRemainingSecondsToNextMapMovementPoints(), 0.0f);
    bool logged = false;
    for (const Engine::Log::CapturedLine& line : capture.Entries())
        logged =
            logged || (line.Level == Engine::LogLevel::Error && line.Message.find("ITimeService") != std::string::npos);
    EXPECT_TRUE(logged);
}
