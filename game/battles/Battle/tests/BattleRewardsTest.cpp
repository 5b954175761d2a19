/*
 * Checks which rewards a finished battle earns and how the battle service hands them out. The
 * first group calls BattleRewards directly and compares its currency set-ups as short text lines,
 * along with the chest set-ups and the steps of the chest cycle. The second group builds a
 * BattleService over the same fakes, passes it ready-made results and looks at the wallet's log,
 * the chest rolls asked for and the messages published. Both groups share one fixture, whose fakes
 * are reached through raw pointers, so a test may change a fake between calls and the next call
 * sees it.
 */
#include "BattleRewardsFakes.h"
#include "BattleServiceFakes.h"

#include "engine/log/Log.h"
#include "framework/Core/Messages.h"
#include "game/Battle/BattleRewards.h"
#include "game/Battle/BattleRules.h"
#include "game/Battle/BattleService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/Rewards/ChestRewardsSetup.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Rewards/UnitCardRewardAmount.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using namespace BattleTesting;
    using Korvel::Framework::Core::Messages;
    using Scripts::Runtime::Battle::BattleRewards;
    using Scripts::Runtime::Rewards::ChestRewardsSetup;
    using Scripts::Runtime::Rewards::CurrencyRewardSetup;
    using Channels = Scripts::Runtime::Events::ChannelId;

    // The currency lines of the set-ups, as "currency value".
    std::vector<std::string> Lines(const BattleRewards::RewardSetups& setups)
    {
        // Chest set-ups are passed over without a trace, so tests that care about them check the
        // number of set-ups as well. A line without a currency shows as -1 instead of crashing the
        // test.
        std::vector<std::string> lines;
        for (const auto& setup : setups)
            if (const auto* currencies = dynamic_cast<const CurrencyRewardSetup*>(setup.get()))
                for (const auto& line : currencies->Rewards)
                    lines.push_back(std::to_string(line.Currency ? line.Currency->Id() : -1) + " " +
                                    std::to_string(line.Value));
        return lines;
    }

    // Side one is the player. The sides get opposite outcomes, and stacks are given to the
    // opponent alone, since his losses are what earn kill points.
    std::shared_ptr<BattleStatistics> Stats(bool won, std::vector<std::pair<int, int>> opponentStacks = {})
    {
        auto stats = std::make_shared<BattleStatistics>();
        stats->PlayerOneResult = Side(won);
        stats->PlayerTwoResult = Side(!won, std::move(opponentStacks));
        return stats;
    }

    // The rewards stand on the battle service's fakes, so that the grant tests below build the
    // service over the same progress.
    class BattleRewardsTest : public ::testing::Test, protected BattleServiceFakes, protected BattleRewardSettings
    {
    protected:
        // Rank 3 is the one rank that BattleRewardSettings defines, so arena battles here win 30
        // trophies or lose 20 above a floor of 50.
        BattleRewardsTest() { m_Progress.State.ArenaProgres.ArenaRank = 3; }

        // Builds a new object on each call from pointers to the fixture's fakes. The result must
        // not outlive the fixture, but fakes changed before the next call take effect.
        BattleRewards Rewards()
        {
            BattleRewards::Neighbours n;
            n.Progress = &m_Progress;
            n.Details = &m_Details;
            n.Ranks = m_Ranks.get();
            n.Config = &m_Config;
            n.Chests = &m_Chests;
            n.Slots = &m_Slots;
            n.Competitions = &m_Competitions;
            n.Score = m_Trophies;
            n.CompetitionsScorePoints = m_Points;
            // In order: points for an arena win, points per stack killed, and points for
            // completing an adventure. The tests below see them as "9 25", as 2 x 1.5 = 3 and as
            // "9 35".
            n.Points = {25, 1.5f, 35};
            return BattleRewards(n);
        }

        Scripts::Testing::PlayerDetailsStub m_Details;
        FakeChests m_Chests;
        FakeSlots m_Slots;
        FakeCompetitions m_Competitions;
    };

    // With s trophies, floor f and a loss of d: f − s when s − d < f, else −d; a player already
    // below the floor keeps his trophies.
    TEST_F(BattleRewardsTest, ALostArenaBattleStopsAtTheRanksTrophyFloor)
    {
        struct Case
        {
            int Score;
            int Change;
        };
        // At 70 the loss lands exactly on 50 and counts in full. At 65 it would reach 45, so the
        // change is 50 - 65 = -15. At 40 the formula would give +10, which a loss must not pay, so
        // it is 0. The trophy line is listed even when its change is 0.
        for (const Case& test : {Case{100, -20}, Case{70, -20}, Case{65, -15}, Case{50, 0}, Case{40, 0}})
        {
            m_Details.PlayerScore = test.Score;
            EXPECT_EQ(Lines(Rewards().CreateArenaBattleRewards(*Stats(false))),
                      (std::vector<std::string>{"7 0", "8 " + std::to_string(test.Change)}))
                << test.Score << " trophies";
        }
        // Starts far below the floor on purpose: 10 + 30 is still under 50, and the win is neither
        // cut nor lifted to the floor.
        m_Details.PlayerScore = 10;
        EXPECT_EQ(Lines(Rewards().CreateArenaBattleRewards(*Stats(true))), (std::vector<std::string>{"7 0", "8 30"}))
            << "a win is not touched by the floor";
    }

    TEST_F(BattleRewardsTest, AWonArenaBattleTakesTheCyclesNextChestOnlyWithAFreeSlot)
    {
        // Kept in a variable so that the end of the test can check that this very object was
        // handed out, not just one with an equal id.
        const auto first = MakeChest(11);
        m_Chests.Add(first);
        m_Chests.Add(MakeChest(12));

        // The two cases that must not touch the cycle run first. Had either of them taken a chest,
        // the win at the end would get chest 12 instead of 11.
        m_Slots.Free = false;
        auto full = Rewards().CreateArenaBattleRewards(*Stats(true));
        EXPECT_EQ(m_Chests.Given, 0) << "full slots: the cycle stays";
        // An assertion that stops the test, because the next line indexes into the list.
        ASSERT_EQ(full.size(), 1u);
        EXPECT_NE(dynamic_cast<CurrencyRewardSetup*>(full[0].get()), nullptr);

        // The slot stays free from here on, so the missing chest in the next step can come from
        // the loss alone.
        m_Slots.Free = true;
        auto lost = Rewards().CreateArenaBattleRewards(*Stats(false));
        EXPECT_EQ(m_Chests.Given, 0) << "a loss earns no chest";
        EXPECT_EQ(lost.size(), 1u);

        auto won = Rewards().CreateArenaBattleRewards(*Stats(true));
        EXPECT_EQ(m_Chests.Given, 1);
        ASSERT_EQ(won.size(), 2u);
        const auto* chest = dynamic_cast<ChestRewardsSetup*>(won[0].get());
        ASSERT_NE(chest, nullptr) << "the chest comes before the currencies";
        EXPECT_EQ(chest->ChestReward.Get(), first.get());
        // -1 is a marker and not a rank: the service replaces it with the rank in the battle's
        // statistics when it grants the chest.
        EXPECT_EQ(chest->Rank, -1) << "the battle's rank decides";
        EXPECT_NE(dynamic_cast<CurrencyRewardSetup*>(won[1].get()), nullptr);
    }

    // Points per stack kill 1.5 unless the case says otherwise; two stacks of side 1 wiped out.
    TEST_F(BattleRewardsTest, ArenaCompetitionPointsForTheWinAndTheKills)
    {
        struct Case
        {
            CompetitionType Type;
            bool Active;
            bool Won;
            float PerKill;
            std::vector<std::string> Extra;
        };
        // The third stack lost 2 of 5 and is no kill, so each case has two kills. At 1.5 they earn
        // 3 points; at 0.4 they make 0.8, which is cut to 0 and leaves no line at all.
        const std::vector<std::pair<int, int>> twoWipedOut{{4, 4}, {3, 3}, {5, 2}};
        // Points for winning need both a win and an active competition, while kills also count in
        // a lost battle, as the ArenaUnitsKilled case shows. AdventureUnitsKilled gives nothing in
        // the arena.
        for (const Case& test : {Case{CompetitionType::ArenaPointsEarned, true, true, 1.5f, {"9 25"}},
                                 Case{CompetitionType::ArenaPointsEarned, true, false, 1.5f, {}},
                                 Case{CompetitionType::ArenaPointsEarned, false, true, 1.5f, {}},
                                 Case{CompetitionType::UnitsKilled, true, true, 1.5f, {"9 3"}},
                                 Case{CompetitionType::ArenaUnitsKilled, true, false, 1.5f, {"9 3"}},
                                 Case{CompetitionType::UnitsKilled, true, true, 0.4f, {}},
                                 Case{CompetitionType::AdventureUnitsKilled, true, true, 1.5f, {}}})
        {
            m_Competitions.Type = test.Type;
            m_Competitions.Active = test.Active;
            // Far enough above the floor that a loss costs the whole 20: 500 - 20 = 480.
            m_Details.PlayerScore = 500;
            // Filled in here because Rewards() fixes the rate per kill at 1.5. Chests and Slots
            // are not set, and the currency lines of a win must come out all the same.
            BattleRewards::Neighbours n;
            n.Progress = &m_Progress;
            n.Details = &m_Details;
            n.Ranks = m_Ranks.get();
            n.Config = &m_Config;
            n.Competitions = &m_Competitions;
            n.Score = m_Trophies;
            n.CompetitionsScorePoints = m_Points;
            n.Points = {25, test.PerKill, 35};
            // The order is part of the check: experience, then trophies, then competition points.
            std::vector<std::string> expected{"7 0", test.Won ? "8 30" : "8 -20"};
            expected.insert(expected.end(), test.Extra.begin(), test.Extra.end());
            EXPECT_EQ(Lines(BattleRewards(n).CreateArenaBattleRewards(*Stats(test.Won, twoWipedOut))), expected)
                << "competition " << static_cast<int>(test.Type) << (test.Won ? " won" : " lost") << " at "
                << test.PerKill;
        }
    }

    TEST_F(BattleRewardsTest, OtherBattlesEarnExperienceAndTheCompetitionPointsTheirSourceAllows)
    {
        struct Case
        {
            const char* Name;
            std::shared_ptr<Core::BattleSourceData> Source;
            CompetitionType Type;
            bool AdventureBattle;
            int Objective;
            std::vector<std::string> Lines;
        };
        // One ambush source serves two cases. Its kills earn nothing under UnitsKilled but do
        // count under AdventureUnitsKilled in an adventure battle.
        const auto ambush = std::make_shared<Core::MapSourceData>(1, 2);
        ambush->IsAmbush = true;
        // The two stacks wiped out below make 2 x 1.5 = 3 points where kills count. The last
        // castle pays its flat 35 with nothing added for kills, and the same battle at another
        // castle pays nothing. The objective's 4 points come without any competition type set.
        for (const Case& test :
             {Case{"map",
                   std::make_shared<Core::MapSourceData>(1, 2),
                   CompetitionType::UnitsKilled,
                   false,
                   0,
                   {"7 0", "9 3"}},
              Case{"ambush", ambush, CompetitionType::UnitsKilled, false, 0, {"7 0"}},
              Case{"ambush on an adventure", ambush, CompetitionType::AdventureUnitsKilled, true, 0, {"7 0", "9 3"}},
              Case{"last castle",
                   std::make_shared<Core::AdventureSourceData>(1, 2, true),
                   CompetitionType::AdventuresCompleted,
                   true,
                   0,
                   {"7 0", "9 35"}},
              Case{"other castle",
                   std::make_shared<Core::AdventureSourceData>(1, 2, false),
                   CompetitionType::AdventuresCompleted,
                   true,
                   0,
                   {"7 0"}},
              Case{"objective",
                   std::make_shared<Core::MapSourceData>(1, 2),
                   CompetitionType::None,
                   false,
                   4,
                   {"7 0", "9 4"}},
              Case{"event",
                   std::make_shared<Core::EventSourceData>(3),
                   CompetitionType::UnitsKilled,
                   false,
                   0,
                   {"7 0", "9 3"}}})
        {
            // All three are set in each round because the fake keeps its values; an Objective left
            // at 4 would add points to the event case.
            m_Competitions.Type = test.Type;
            m_Competitions.AdventureBattle = test.AdventureBattle;
            m_Competitions.Objective = test.Objective;
            // No trophy line is expected from these sources, not even one with a change of 0,
            // which sets them apart from arena battles.
            const auto setups = Rewards().GetAfterFightRewards(*Stats(true, {{4, 4}, {3, 3}}), test.Source.get());
            // Everything a battle earns here shares one currency set-up, with the points as a
            // further line in it.
            EXPECT_EQ(setups.size(), 1u) << test.Name;
            EXPECT_EQ(Lines(setups), test.Lines) << test.Name;
        }
        EXPECT_EQ(m_Chests.Given, 0) << "only arena wins take chests";
    }

    TEST_F(BattleRewardsTest, AnArenaSourceGoesToTheArenaRewardsAndStatisticsWithoutBothSidesAreRefused)
    {
        m_Details.PlayerScore = 500;
        // The source is a temporary that lives until the end of this statement, which is long
        // enough for the raw pointer passed to the call. Getting the trophy line shows that the
        // arena path was taken.
        EXPECT_EQ(Lines(Rewards().GetAfterFightRewards(*Stats(true), std::make_shared<Core::ArenaSourceData>(3).get())),
                  (std::vector<std::string>{"7 0", "8 30"}));
        // The second side stays null. Both entry points must throw for it before they hand out any
        // set-up.
        BattleStatistics oneSided;
        oneSided.PlayerOneResult = Side(true);
        EXPECT_THROW(Rewards().CreateArenaBattleRewards(oneSided), std::invalid_argument);
        EXPECT_THROW(Rewards().GetAfterFightRewards(oneSided, nullptr), std::invalid_argument);
    }

    // The service is the target that grants: currencies into the wallet, slot chests to the
    // slots, other chests opened at once at the battle's rank.
    class BattleRewardsGrantTest : public BattleRewardsTest
    {
    protected:
        BattleRewardsGrantTest()
        {
            // Subscriptions are made through static calls and so are shared by the whole test
            // program. Clearing them first keeps handlers of earlier tests out of m_Heard.
            Messages::Reset();
            Messages::Subscribe(Channels::CHEST_ACQUIRED, [this](RewardChest* chest)
                                { m_Heard.push_back("acquired " + std::to_string(chest->Id)); });
            Messages::Subscribe(Channels::REWARDS_ACQUIRED,
                                [this](Scripts::Events::RewardsAcquiredArgs* args)
                                {
                                    m_Heard.push_back("rewards " + std::to_string(args->Rewards.size()) + " from " +
                                                      std::to_string(args->SourceId));
                                    // Copied so that a test can look at the rewards after the
                                    // message has passed. A later message overwrites it, while
                                    // m_Heard keeps a line for each.
                                    m_Acquired = *args;
                                });
            Messages::Subscribe(Channels::CHEST_OPENED,
                                [this](RewardChest* chest, Scripts::Events::ChestSource source) {
                                    m_Heard.push_back("opened " + std::to_string(chest->Id) + " source " +
                                                      std::to_string(static_cast<int>(source)));
                                });
        }
        // The handlers capture this fixture, so they have to be gone before its members are
        // destroyed.
        ~BattleRewardsGrantTest() override { Messages::Reset(); }

        void Grant(std::shared_ptr<Core::BattleResult> result)
        {
            // The task must be complete on return. The tests rely on that and read the wallet, the
            // rolls and the messages straight after the call without waiting.
            EXPECT_TRUE(m_Service.ProcessBattleRewards(std::move(result)).IsCompletedSuccessfully());
        }

        // Takes two ranks: rank belongs to the chest set-up, and battleRank to the statistics,
        // where it is used when the set-up says -1. The battle is a won one without any stacks.
        std::shared_ptr<Core::BattleResult> ResultWith(std::shared_ptr<ZelvanRewardChest> chest, int rank,
                                                       std::shared_ptr<Core::BattleSourceData> source, int battleRank)
        {
            auto setup = std::make_shared<ChestRewardsSetup>();
            setup->ChestReward = chest;
            setup->Rank = rank;
            auto stats = Stats(true);
            stats->Rank = battleRank;
            auto result = std::make_shared<Core::BattleResult>(stats, Core::BattleResult::RewardSetups{setup});
            result->Source = std::move(source);
            return result;
        }

        Scripts::Runtime::Battle::BattleService::Neighbours Neighbours()
        {
            // Starts from the shared service fakes and fills in the reward side, so that the
            // service works on the same fakes that the tests set up.
            auto n = ServiceNeighbours();
            n.Rewards.Details = &m_Details;
            n.Rewards.Ranks = m_Ranks.get();
            n.Rewards.Config = &m_Config;
            n.Rewards.Chests = &m_Chests;
            n.Rewards.Slots = &m_Slots;
            n.Rewards.Competitions = &m_Competitions;
            n.Rewards.Score = m_Trophies;
            n.Rewards.CompetitionsScorePoints = m_Points;
            n.ChestRolls = &m_Rolls;
            return n;
        }

        // Has to stay above m_Service, whose initializer passes its address on. The order also
        // lets the recorder outlive the service.
        Scripts::Testing::ChestRollsRecorder m_Rolls;
        Scripts::Runtime::Battle::BattleService m_Service{Neighbours()};
        // Declared after the service, yet in time for the handlers, which are subscribed in the
        // constructor's body once all members exist.
        std::vector<std::string> m_Heard;
        Scripts::Events::RewardsAcquiredArgs m_Acquired;
    };

    TEST_F(BattleRewardsGrantTest, CurrenciesGoIntoTheWalletAsBattleRewardsAndTheTaskIsDoneAtOnce)
    {
        auto stats = Stats(true);
        auto result = std::make_shared<Core::BattleResult>(
            stats, Core::BattleResult::RewardSetups{
                       std::make_shared<CurrencyRewardSetup>(
                           Korvel::Framework::Currencies::GameCurrencyRewards(std::vector<CurrencyChange>{{m_Xp, 40}})),
                       std::make_shared<CurrencyRewardSetup>(Korvel::Framework::Currencies::GameCurrencyRewards(
                           std::vector<CurrencyChange>{{m_Trophies, -5}}))});
        // Two set-ups go in and one comes out, but both currency changes are kept, as the wallet's
        // two entries below show.
        ASSERT_EQ(result->RewardsObtained.GetRewards().size(), 1u) << "currency set-ups merge into the first";
        auto task = m_Service.ProcessBattleRewards(result);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        // The loss of 5 trophies reaches the wallet as a negative change in the same call as the
        // gain, in the order of the set-ups.
        EXPECT_EQ(m_Wallet.Log, (std::vector<FakeWallet::Entry>{{"battle_reward", "<none>", 7, 40},
                                                                {"battle_reward", "<none>", 8, -5}}));
        // Currencies alone publish none of the three messages that the fixture listens to.
        EXPECT_TRUE(m_Heard.empty());
    }

    TEST_F(BattleRewardsGrantTest, ASlotChestGoesToTheSlotsAndAnotherOpensAtOnceAtTheBattlesRank)
    {
        // Chest 21 is the one slot chest. The ids used further down are not in the set, so those
        // chests are opened at once.
        m_Chests.SlotChests = {21};
        Grant(ResultWith(MakeChest(21), -1, std::make_shared<Core::EventSourceData>(1), 4));
        EXPECT_EQ(m_Heard, (std::vector<std::string>{"acquired 21"}));
        EXPECT_TRUE(m_Rolls.Asked.empty()) << "a slot chest is not rolled here";

        // Drops the message of the first chest, so that the next comparison sees the second grant
        // alone.
        m_Heard.clear();
        // Two empty rewards are enough, as they are just counted. ChestPoints is null here, so the
        // message reports 2 rewards and not 3.
        m_Rolls.Rolled = {nullptr, nullptr};
        Grant(ResultWith(MakeChest(22), -1, std::make_shared<Core::EventSourceData>(1), 4));
        EXPECT_EQ(m_Rolls.Asked, (std::vector<std::pair<int, int>>{{22, 4}})) << "rank -1 is the battle's rank";
        // The rewards are announced before the chest is reported open, and the chest's id is their
        // source id. The last number is the chest source as an integer, not the battle's rank,
        // which happens to be 4 as well.
        EXPECT_EQ(m_Heard, (std::vector<std::string>{"rewards 2 from 22", "opened 22 source 4"}));
        EXPECT_EQ(m_Acquired.Source, Scripts::Events::RewardSource::Chest);
        // One entry after two grants: the slot chest did not ask the competitions for points.
        EXPECT_EQ(m_Competitions.ChestSources,
                  (std::vector<Scripts::Events::ChestSource>{Scripts::Events::ChestSource::Events}));

        // A given rank stands; a bought-off fight's statistics carry rank 0.
        Grant(ResultWith(MakeChest(23), 2, std::make_shared<Core::EventSourceData>(1), 4));
        // Built with rank 4, but the statistics are replaced below before the grant, so that rank
        // must not show up in the roll.
        auto bribed = ResultWith(MakeChest(24), -1, std::make_shared<Core::EventSourceData>(1), 4);
        Core::CombatSetup boughtOff;
        // Both sides are supplied, since the statistics of a bought-off fight list a result for
        // each of them.
        boughtOff.PlayersSetup = {std::make_shared<CardZelvanPlayerSetup>(), std::make_shared<CardZelvanPlayerSetup>()};
        bribed->BattleStats = Scripts::Runtime::Battle::BattleRules::SkippedFightStatistics(boughtOff);
        Grant(bribed);
        // The recorder was not cleared, so the roll for chest 22 comes first. Chest 24 is rolled
        // at 0: the -1 gives way to the statistics' rank even when that is 0.
        EXPECT_EQ(m_Rolls.Asked, (std::vector<std::pair<int, int>>{{22, 4}, {23, 2}, {24, 0}}));
    }

    TEST_F(BattleRewardsGrantTest, TheCompetitionsPointsForOpeningTheChestJoinItsRolledRewards)
    {
        // A minimal reward that holds just an amount; the test tells the rewards apart by pointer.
        class Points final : public Korvel::Framework::MetaRewards::Interfaces::IRewardAmount
        {
        public:
            explicit Points(int32_t amount) : m_Amount(amount) {}
            int32_t Amount() const override { return m_Amount; }
            void SetAmount(int32_t amount) override { m_Amount = amount; }
            bool IsIncreasable() const override { return false; }

        private:
            int32_t m_Amount;
        };
        auto rolled = std::make_shared<Points>(100);
        auto points = std::make_shared<Points>(5);
        m_Rolls.Rolled = {rolled};
        m_Competitions.ChestPoints = points;
        // Chest 30 is not in SlotChests and is therefore opened at once, which is when the
        // competitions are asked for points.
        Grant(ResultWith(MakeChest(30), 1, std::make_shared<Core::AdventureSourceData>(1, 2, false), 1));
        ASSERT_EQ(m_Acquired.Rewards.size(), 2u);
        // The rolled reward keeps its place and the competition's points are added behind it.
        EXPECT_EQ(m_Acquired.Rewards[0], rolled);
        EXPECT_EQ(m_Acquired.Rewards[1], points);
        // The adventure source of the battle reaches the competitions as the matching chest
        // source.
        EXPECT_EQ(m_Competitions.ChestSources,
                  (std::vector<Scripts::Events::ChestSource>{Scripts::Events::ChestSource::Adventure}));
    }
    TEST_F(BattleRewardsGrantTest, CardRewardsArePublishedAsTheBattlesRewards)
    {
        auto first = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
        auto second = std::make_shared<Scripts::Runtime::Rewards::UnitCardRewardAmount>();
        // Called without any battle result: the cards are announced right away in a single
        // message.
        m_Service.SetCardRewards({first, second});
        // No chest stands behind these rewards, so the source id is -1, and the source below is
        // Battle instead of Chest.
        EXPECT_EQ(m_Heard, (std::vector<std::string>{"rewards 2 from -1"}));
        EXPECT_EQ(m_Acquired.Source, Scripts::Events::RewardSource::Battle);
        ASSERT_EQ(m_Acquired.Rewards.size(), 2u);
        EXPECT_EQ(m_Acquired.Rewards[0], first);
        EXPECT_EQ(m_Acquired.Rewards[1], second);
    }
} // namespace
