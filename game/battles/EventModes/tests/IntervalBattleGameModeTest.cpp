// The interval battle mode: where a run begins, winning battles and intervals, the interval and
// final chests, the paid unlock, and a restored run's opponents.
#include "EventModesFixture.h"

#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/EventModes/IntervalBattleGameMode.h"
#include "game/EventModes/IntervalBattleGameModeDefinition.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Popups/CurrencyConfirmPopup.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/TimedEvents/DateIntervalEventSchedule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace EventModesTesting;
    using namespace Scripts::Runtime::TimedEvents;
    using namespace Scripts::Runtime::TimedEvents::GameModes;
    using Engine::DateTime;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmPopup;

    // Tests place the clock as minutes after this instant. With 40-minute intervals, 45 minutes
    // falls in the interval with index 1 and 90 in the one with index 2.
    const DateTime EventStart = EventOpening;

    // Three intervals of two battles over two hours (intervals of 40 minutes).
    class IntervalBattleModeTest : public BattleEventTest
    {
    protected:
        // Builds the smallest setup that still tells the cases apart, and leaves the run
        // unstarted. A test can therefore still move the clock, add constraints or set army scores
        // before it calls Begin.
        IntervalBattleModeTest() : BattleEventTest(7, "Battles", Engine::TimeSpan::FromHours(2), 4)
        {
            IntervalBattleSetup tier;
            // Gives the battles powers 100 and 110, 200 and 210, 300 and 310. All six differ, so a
            // journal line such as "prepare 110" names exactly one battle: the second of the first
            // interval.
            for (float power : {100.0f, 200.0f, 300.0f})
                tier.IntervalsSetup.push_back(IntervalSetup{
                    {Opponent(power), Opponent(power + 10)},
                    {RankReachedRewards{1, Chest("FirstWin")}, RankReachedRewards{2, Chest("BothWins")}}});
            // Rank 2 is left out on purpose: with two intervals completed, the final reward has to
            // fall back to rank 1, which an exact match on rank would miss.
            tier.Rewards = {RankReachedRewards{1, Chest("Final1")}, RankReachedRewards{3, Chest("Final3")}};
            // The lower bound is 0, so the whole army score is added to the powers above. A score
            // of 40 turns 310 into 350.
            definition->ModeSetup.IntervalsSetup.Settings = {IntervalBattleRangeSettings{{0, 100000}, tier}};
            gems->SetName("Gems");
            // The id must match the wallet balance set below, because the payment is logged under
            // this number. The balance of 20 covers the price of 5.
            gems->SetId(4);
            definition->ModeSetup.IntervalUnlockCost.Currency = gems;
            definition->ModeSetup.IntervalUnlockCost.Value = 5;
            setting->GameDefinition = Engine::AssetLink<GameModeDefinition>(definition);

            wallet.Balances[4] = 20;
            locator.Holder = stack.holder;
            context.DependencyManager().Register(std::vector<Descriptor>{{&wallet}, {&locator}});
        }
        ~IntervalBattleModeTest() override
        {
            // Runs before the members are destroyed, so the stack is stopped while it, the wallet
            // and the locator still exist. Tests that never open a popup skip it.
            if (m_StackStarted)
                stack.Stop();
        }

        // A run begun, or restored from `saved`, at the clock's time.
        IntervalBattleGameMode& Begin(const std::string& saved = {})
        {
            return BattleEventTest::Begin(std::make_unique<IntervalBattleGameMode>(*setting), saved);
        }

        // The outcome goes in before the battle starts, so that the fake has it when the fight is
        // resolved. Await then runs the whole battle, and its results and journal can be read as
        // soon as this returns.
        void Play(bool won)
        {
            battles.Outcomes.push_back(won);
            runtime.Await(timedEvent->StartGame());
        }

        // Needed before a test unlocks a battle, since the unlock asks through a popup. The flag
        // is set last and tells the destructor that there is a stack to stop.
        void StartStack()
        {
            stack.RegisterTemplate<CurrencyConfirmPopup>(CurrencyConfirmPopup::TemplateAddress,
                                                         &CurrencyConfirmPopup::BuildTemplate);
            stack.Start(context, runtime);
            m_StackStarted = true;
        }

        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::ScreenHolderLocatorStub locator;
        Scripts::Testing::TestScreenStack stack;
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems =
            Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
        // Kept under its concrete type so that a test can go on changing ModeSetup after the
        // constructor has linked it to the setting. The restored run's test adds its constraints
        // this way, before Begin.
        std::shared_ptr<IntervalBattleGameModeDefinition> definition =
            std::make_shared<IntervalBattleGameModeDefinition>();

    private:
        bool m_StackStarted = false;
    };
} // namespace

TEST_F(IntervalBattleModeTest, ARunBeginsAtTheIntervalItsStartFallsIn)
{
    struct Case
    {
        int32_t Minutes;
        int32_t Interval;
    };
    // Past the window (a debug start), the run still lands on its last interval.
    for (const Case& each : {Case{30, 0}, Case{50, 1}, Case{119, 2}, Case{300, 2}})
    {
        SCOPED_TRACE(each.Minutes);
        clock.Utc = EventStart + Engine::TimeSpan::FromMinutes(each.Minutes);
        IntervalBattleGameMode& mode = Begin();
        EXPECT_EQ(mode.CurrentInterval(), each.Interval);
        EXPECT_EQ(mode.IntervalCount(), 3);
        EXPECT_EQ(mode.CurrentBattle(), 0);
        EXPECT_EQ(mode.ModeData().BattleInterval.TimeSpan(), Engine::TimeSpan::FromMinutes(40));
    }
}

TEST_F(IntervalBattleModeTest, WinningTheOpenBattlesCompletesTheIntervalOnceWithItsChests)
{
    IntervalBattleGameMode& mode = Begin();
    Play(true);
    EXPECT_EQ(battles.Journal, (std::vector<std::string>{"prepare 100", "show", "grant"}));
    EXPECT_EQ(battles.EventIds, (std::vector<int32_t>{7}));
    // The reward's rank is the number of wins in the interval: the first win pays rank 1 and the
    // second pays rank 2, not both together.
    EXPECT_EQ(Chests(*battles.Results.back()), (std::vector<std::string>{"FirstWin"}));
    EXPECT_EQ(mode.CurrentBattle(), 1);
    EXPECT_TRUE(mode.IsIntervalBattleUnlocked(0, 1));

    // No battle is picked here. The first win moved the current battle to 1, and that is the one
    // StartGame now fights.
    Play(true);
    EXPECT_EQ(Chests(*battles.Results.back()), (std::vector<std::string>{"BothWins"}));
    EXPECT_EQ(mode.ModeData().CompletedIntervals, (std::vector<int32_t>{0}));
    // Progress counts completed intervals: one of three.
    EXPECT_FLOAT_EQ(timedEvent->GameProgress(), 1.0f / 3.0f);
    EXPECT_EQ(mode.GetBattlesCompletedInInterval(0), 2);

    // A completed interval starts no battle.
    battles.Journal.clear();
    // Battle 0 of the completed interval is picked explicitly, so the refusal comes from the
    // interval being complete and not from a lack of battles to choose. StartGame is called
    // directly, as Play would add an outcome for a battle that must not start.
    mode.SetupGame(0, 0);
    runtime.Await(timedEvent->StartGame());
    EXPECT_TRUE(battles.Journal.empty());
}

// A won battle may be fought again, but its interval's chest is paid once.
TEST_F(IntervalBattleModeTest, AReplayedWinDoesNotPayTheIntervalChestAgain)
{
    IntervalBattleGameMode& mode = Begin();
    Play(true);
    ASSERT_EQ(Chests(*battles.Results.back()), (std::vector<std::string>{"FirstWin"}));
    // Picks the battle already won. The second win leaves one distinct battle won, so the rank
    // stays at 1, the current battle stays at 1 and the interval stays open.
    mode.SetupGame(0, 0);
    Play(true);
    EXPECT_TRUE(Chests(*battles.Results.back()).empty());
    EXPECT_EQ(mode.CurrentBattle(), 1);
    EXPECT_TRUE(mode.ModeData().CompletedIntervals.empty());
}

TEST_F(IntervalBattleModeTest, LostLockedAndBackedOutBattlesChangeNothing)
{
    IntervalBattleGameMode& mode = Begin();
    Play(false);
    EXPECT_TRUE(Chests(*battles.Results.back()).empty());
    EXPECT_EQ(mode.CurrentBattle(), 0);
    EXPECT_EQ(mode.GetBattlesCompletedInInterval(0), 0);

    battles.Journal.clear();
    // Battle 1 is still locked because battle 0 was lost. The journal stays empty, so the refusal
    // comes before any preparation.
    mode.SetupGame(0, 1);
    runtime.Await(timedEvent->StartGame());
    EXPECT_TRUE(battles.Journal.empty());

    battles.BackOut = true;
    runtime.Await(timedEvent->StartGame());
    // Power 100 belongs to battle 0, so the refused pick of battle 1 does not carry over to the
    // next start. Backing out ends the sequence after "prepare", with nothing shown or granted.
    EXPECT_EQ(battles.Journal, (std::vector<std::string>{"prepare 100"}));
    EXPECT_EQ(mode.GetBattlesCompletedInInterval(0), 0);
}

TEST_F(IntervalBattleModeTest, TheFinalChestIsTheHighestRankNotAboveTheCompletedIntervals)
{
    IntervalBattleGameMode& fresh = Begin();
    EXPECT_FALSE(fresh.GetFinalReward().has_value());
    // With no interval completed there is no final reward, and finishing the event must show no
    // chest.
    timedEvent->EventFinished();
    EXPECT_TRUE(battles.Journal.empty());

    // Starts from a real run's data, so the seed and the interval list are already filled in. The
    // completed list and the battle flags are then changed together, to keep the record
    // consistent.
    IntervalBattleData twoDone = fresh.ModeData();
    twoDone.CompletedIntervals = {0, 1};
    twoDone.IntervalBattles[0].Battles = {true, true};
    twoDone.IntervalBattles[1].Battles = {true, true};
    IntervalBattleGameMode& restored = Begin(Engine::Reflect::FieldJson::ToJson(twoDone));
    ASSERT_TRUE(restored.GetFinalReward().has_value());
    // Two intervals are completed: rank 1 is reached and rank 3 is not. This rank is separate from
    // the "rank 4" in the journal line below.
    EXPECT_EQ(restored.GetFinalReward()->Rank, 1);
    timedEvent->EventFinished();
    EXPECT_EQ(battles.Journal, (std::vector<std::string>{"chest Final1 rank 4"}));
}

TEST_F(IntervalBattleModeTest, AnUnlockIsPaidOnceWhenConfirmedAndNotAtAllWhenDeclined)
{
    StartStack();
    // At 50 minutes the run is in interval 1, so the battle unlocked below belongs to an earlier
    // interval. It is locked because battle 0 there has not been won.
    clock.Utc = EventStart + Engine::TimeSpan::FromMinutes(50);
    IntervalBattleGameMode& mode = Begin();
    ASSERT_FALSE(mode.IsIntervalBattleUnlocked(0, 1));

    // The task is held and awaited after the click. Awaiting it here would wait for an answer that
    // nobody has given yet.
    auto declined = mode.UnlockBattle(0, 1);
    CurrencyConfirmPopup* popup = stack.WaitForPopup<CurrencyConfirmPopup>(runtime);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Data().Cost.size(), 1u);
    EXPECT_EQ(popup->Data().Cost[0].Value, 5);
    popup->CloseClick();
    runtime.Await(declined);
    EXPECT_TRUE(wallet.Log.empty());
    EXPECT_FALSE(mode.IsIntervalBattleUnlocked(0, 1));

    auto confirmed = mode.UnlockBattle(0, 1);
    popup = stack.WaitForPopup<CurrencyConfirmPopup>(runtime);
    ASSERT_NE(popup, nullptr);
    popup->ConfirmClick();
    runtime.Await(confirmed);
    // One entry for both attempts: currency 4, minus 5. The declined attempt left no trace.
    EXPECT_EQ(wallet.Log, (std::vector<Scripts::Testing::FakeWallet::Entry>{{"interval_unlock", "<none>", 4, -5}}));
    EXPECT_TRUE(mode.IsIntervalBattleUnlocked(0, 1));

    mode.SetupGame(0, 1);
    Play(true);
    // Power 110 is battle 1 of interval 0. Had the pick been ignored in favour of the current
    // interval, the power would be 200 or more.
    EXPECT_EQ(battles.Journal.front(), "prepare 110");
}

// The run measures the army once (with the drawn constraint) and rebuilds the same constraint
// and opponents from its seed; its tier's powers grow by what the score exceeds the lower bound.
TEST_F(IntervalBattleModeTest, ARestoredRunHasTheSameConstraintAndOpponentsWithoutMeasuringAgain)
{
    for (const char* name : {"NoArchers", "NoFliers", "NoMages"})
        definition->ModeSetup.UnitConstrains.push_back(std::make_shared<NamedConstraint>(name));
    // The two scores are far apart, to show which one the run stores: it keeps 40, the score under
    // the constraint, and not 900.
    army.Score = 900;
    army.ConstrainedScore = 40;
    IntervalBattleGameMode& first = Begin();
    EXPECT_EQ(army.Measured, 1);
    EXPECT_FLOAT_EQ(first.ModeData().GeneratedScore, 40.0f);
    ASSERT_NE(first.Environment()->UnitConstrain, nullptr);
    // Copied as text, along with the opponent types below, so the comparison does not depend on
    // the first run's objects once the second Begin has taken place.
    const std::string constraint = first.Environment()->UnitConstrain->Name();
    std::vector<std::string> types;
    for (const auto& row : first.Opponents())
        for (const auto& opponent : row)
            types.push_back(opponent.Type);
    ASSERT_EQ(types.size(), 6u);
    // The last battle's 310 plus the score of 40.
    EXPECT_FLOAT_EQ(first.Opponents()[2][1].ArmyPower, 350.0f);
    const std::string saved = timedEvent->GetData().EventData;

    // A trap for a second measurement: if the restored run measured again, the last battle would
    // have power 5310 instead of 350.
    army.ConstrainedScore = 5000;
    IntervalBattleGameMode& again = Begin(saved);
    EXPECT_EQ(army.Measured, 1);
    EXPECT_EQ(again.Environment()->UnitConstrain->Name(), constraint);
    std::vector<std::string> againTypes;
    for (const auto& row : again.Opponents())
        for (const auto& opponent : row)
            againTypes.push_back(opponent.Type);
    EXPECT_EQ(againTypes, types);
    EXPECT_FLOAT_EQ(again.Opponents()[2][1].ArmyPower, 350.0f);
}

TEST_F(IntervalBattleModeTest, ARecordThatDoesNotParseChangesNothingAndSaysSo)
{
    // The record stops after a key's colon, with no value to read. The error must reach the caller
    // of Begin.
    EXPECT_THROW(Begin(R"({"Seed":)"), Engine::Reflect::FormatError);
}

TEST_F(IntervalBattleModeTest, TheLastIntervalIsNotPassedAndTheClockMovesTheRunOn)
{
    IntervalBattleGameMode& mode = Begin();
    clock.Utc = EventStart + Engine::TimeSpan::FromMinutes(45);
    // Moving the clock alone is not enough; the run catches up on update. 45 / 40 gives interval
    // 1.
    timedEvent->OnUpdate();
    EXPECT_EQ(mode.CurrentInterval(), 1);
    // Completing moves the run on without waiting for the clock, which still stands in interval 1.
    // The advance after it has nowhere to go, since 2 is the last index.
    mode.CompleteInterval();
    EXPECT_EQ(mode.CurrentInterval(), 2);
    mode.AdvanceInterval(1);
    EXPECT_EQ(mode.CurrentInterval(), 2);
}

TEST(IntervalBattleTiersTest, TheChosenTierIsACopyShiftedByTheScoreAboveItsLowerBound)
{
    IntervalBattleRangedSetup table;
    IntervalBattleSetup low;
    low.IntervalsSetup = {IntervalSetup{{Opponent(500)}, {}}};
    IntervalBattleSetup high;
    high.IntervalsSetup = {IntervalSetup{{Opponent(800)}, {}}};
    // The score 100 is on the edge of both ranges, and the lower one wins: 500 + (100 - 0) = 600.
    // The upper tier would have given 800.
    table.Settings = {{{0, 100}, low}, {{100, 200}, high}};
    EXPECT_FLOAT_EQ(table.GetSettings(100).IntervalsSetup[0].BattlesSetup[0].ArmyPower, 600.0f);
    // The score 120 lies in the gap between the ranges and gets the upper tier. Its shift is then
    // negative: 800 + (120 - 150) = 770.
    table.Settings = {{{0, 100}, low}, {{150, 200}, high}};
    EXPECT_FLOAT_EQ(table.GetSettings(120).IntervalsSetup[0].BattlesSetup[0].ArmyPower, 770.0f);
    // At exactly the lower bound the shift is 0, so the power stays 500.
    table.Settings = {{{1000, 2000}, low}};
    EXPECT_FLOAT_EQ(table.GetSettings(1000).IntervalsSetup[0].BattlesSetup[0].ArmyPower, 500.0f);
    EXPECT_FLOAT_EQ(table.Settings[0].Settings.IntervalsSetup[0].BattlesSetup[0].ArmyPower, 500.0f);
}

TEST(IntervalBattleDefinitionTest, TheModificationsListEveryBuffAndEveryConstraint)
{
    IntervalBattleGameModeDefinition definition;
    for (const char* name : {"NoArchers", "NoFliers"})
        definition.ModeSetup.UnitConstrains.push_back(std::make_shared<NamedConstraint>(name));
    ASSERT_EQ(definition.BattleModifications().size(), 2u);
    // The constraints keep the order in which they were added, and with no buffs set they make up
    // the whole list.
    EXPECT_EQ(definition.BattleModifications()[1]->Name(), "NoFliers");
    // Compares addresses: the definition hands out its own environment, not a copy, so the pointer
    // is good only while the definition lives.
    EXPECT_EQ(definition.Environment(), &definition.ModeSetup.EnvironmentTempalte);
}
