/*
 * Shows the popup for an ended leaderboard league on a headless screen stack and checks what it
 * grants, reports and lets fly. The fixture supplies a reward table for two leagues, a fake wallet
 * and listeners on two message channels. By the time the popup is shown, the wallet must hold the
 * rewards and the final place must have been reported, while flights may come only on leaving. The
 * test leaves by claim or by close request and expects the same outcome from both.
 */
#include "game/Leaderboard/LeaderboardLeagueEndedPopup.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Core/Messages.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Events/LeaderboardPopupEventArgs.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Leaderboard/LeaderboardTemplates.h"
#include "game/ProfileTesting/FakeWallet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace LeagueEndedTesting
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Korvel::Framework::MetaRewards::RangeBasedRewards;
    using Scripts::Runtime::Leaderboard::ArenaLeadearboardRewardsConfig;
    using Scripts::Runtime::Screens::Popups::LeaderboardLeagueEndedPopup;
    using Scripts::Runtime::Screens::Popups::LeaderboardLeagueEndedScreenData;

    // Places 1 to 3 win `top`, 4 to 10 win `rest`, of the currency.
    std::shared_ptr<RangeBasedRewards> Ranges(const std::shared_ptr<GameCurrency>& gold, int32_t top, int32_t rest)
    {
        // The second range carries an extra reward of 1, so the two ranges differ in count as well
        // as in value. A place from 11 on falls in neither.
        auto ranges = std::make_shared<RangeBasedRewards>();
        ranges->_RangeRewards.push_back({1, 3, {}});
        // Each range is pushed empty and then filled through back(), so the filling has to follow
        // its own push directly.
        ranges->_RangeRewards.back().Rewards.Rewards = {CurrencyChange{gold, top}};
        ranges->_RangeRewards.push_back({4, 10, {}});
        ranges->_RangeRewards.back().Rewards.Rewards = {CurrencyChange{gold, rest}, CurrencyChange{gold, 1}};
        return ranges;
    }

    class LeagueEndedPopupTest : public ::testing::Test
    {
    protected:
        LeagueEndedPopupTest()
        {
            gold->SetId(1);
            // The order of the entries matters, as a league missing from the table gets the last
            // one. League 1 gives 100 to the top places and 10 plus 1 to the rest, league 2 gives
            // 200, or 20 plus 1.
            table->RankRewardRanges.push_back({1, Engine::AssetLink<RangeBasedRewards>(Ranges(gold, 100, 10))});
            table->RankRewardRanges.push_back({2, Engine::AssetLink<RangeBasedRewards>(Ranges(gold, 200, 20))});
            context.DependencyManager().Register(
                std::vector<Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>>{
                    {&wallet}});
            // The builder captures the fixture because the popup needs the table held there, so it
            // may run only while the fixture exists.
            stack.RegisterTemplate<LeaderboardLeagueEndedPopup>(
                "test/LeaderboardLeagueEndedPopup",
                [this]
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("LeaderboardLeagueEndedPopup");
                    auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
                    rect->SetAnchorMin({0, 0});
                    rect->SetAnchorMax({1, 1});
                    auto* popup = root->AddComponent<LeaderboardLeagueEndedPopup>();
                    popup->m_IsTransparentScreen = true;
                    // The popup is given the whole table and later just a place and a league, so
                    // finding the right rewards is its own work and not the test's.
                    popup->LeaderboardRewards = Engine::AssetLink<ArenaLeadearboardRewardsConfig>(table);
                    popup->RankText = Engine::SceneObject::Create("Rank", root)->AddComponent<Engine::UI::Text>();
                    popup->RewardsPanel =
                        Scripts::Runtime::Leaderboard::BuildLeaderboardRewardsPanel(root, {0, 0}, {1, 1});
                    return root;
                });
            stack.Start(context, runtime);
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                                         {this, &LeagueEndedPopupTest::Flew});
            // Subscribed before the first popup is shown, so the report sent during its setup is
            // not missed.
            Korvel::Framework::Core::Messages::Subscribe(
                Scripts::Runtime::Events::ChannelId::Leaderboard::LEADERBOARD_FINISHED_POPUP,
                {this, &LeagueEndedPopupTest::Told});
        }
        ~LeagueEndedPopupTest() override
        {
            // Both subscriptions are taken back with the same object and method they were made
            // with, before the members that the handlers write to are destroyed.
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                                           {this, &LeagueEndedPopupTest::Flew});
            Korvel::Framework::Core::Messages::Unsubscribe(
                Scripts::Runtime::Events::ChannelId::Leaderboard::LEADERBOARD_FINISHED_POPUP,
                {this, &LeagueEndedPopupTest::Told});
            stack.Stop();
        }

        void Flew(CurrencyChange* change, Engine::Vector3) { Flights.push_back(change->Value); }
        void Told(Scripts::Runtime::Events::LeaderboardPopupEventArgs* args)
        {
            // Only the place is kept, read while the message is being handled, so the arguments
            // are not needed afterwards.
            ToldRanks.push_back(args->LeaderboardPlayerFinalRank);
        }

        // Null means that the popup is no longer on the stack.
        LeaderboardLeagueEndedPopup* Shown() const
        {
            return stack.holder->GetOnStack<LeaderboardLeagueEndedPopup>(true);
        }

        std::shared_ptr<GameCurrency> gold = std::make_shared<GameCurrency>();
        std::shared_ptr<ArenaLeadearboardRewardsConfig> table = std::make_shared<ArenaLeadearboardRewardsConfig>();
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext context;
        Scripts::Testing::TestScreenStack stack;
        Scripts::Testing::FakeWallet wallet;
        std::vector<int32_t> Flights;
        std::vector<int32_t> ToldRanks;
    };

    namespace
    {
        TEST_F(LeagueEndedPopupTest, TheSetupGrantsThePlacesRewardsAndLeavingLetsThemFlyOnce)
        {
            using ::testing::ElementsAre;
            using ::testing::ElementsAreArray;
            using Entry = Scripts::Testing::FakeWallet::Entry;
            struct Case
            {
                const char* Name;
                // The place is matched against the ranges and the league against the table's
                // entries; both go into the screen data in this order.
                int32_t Place, League;
                const char* RankText;
                std::vector<int32_t> Rewards;
                // True leaves through Claim, false through a close request to the stack.
                bool ByClaim;
            };
            // Place 2 of league 9 finds no entry for 9, takes the last one, league 2, and falls in
            // places 1 to 3, which gives 200. Place 11 of league 1 finds its league but no range,
            // so it wins nothing and the popup is still shown.
            const Case cases[] = {
                {"first of league 2, claimed", 1, 2, "1st", {200}, true},
                {"fourth of league 1, back key", 4, 1, "4th", {10, 1}, false},
                {"a league missing from the table uses the last entry", 2, 9, "2nd", {200}, true},
                {"a place outside every range", 11, 1, "11th", {}, false},
            };
            for (const Case& c : cases)
            {
                SCOPED_TRACE(c.Name);
                // One fixture serves all cases, so what the previous case left in the three lists
                // has to go before the next showing.
                wallet.Log.clear();
                Flights.clear();
                ToldRanks.clear();
                runtime.Await(stack.holder
                                  ->Show(LeaderboardLeagueEndedPopup::ID,
                                         LeaderboardLeagueEndedScreenData{c.Place, c.League}, true)
                                  ->WaitForShow());
                LeaderboardLeagueEndedPopup* popup = Shown();
                ASSERT_NE(popup, nullptr);
                EXPECT_EQ(popup->RankText->GetText(), c.RankText);
                EXPECT_EQ(popup->RewardsPanel->Owner()->ActiveSelf(), !c.Rewards.empty());
                EXPECT_EQ(popup->RewardsPanel->Instances().size(), c.Rewards.size());
                // One entry per reward in the order of the table: fourth in league 1 expects a
                // grant of 10 and another of 1, not a single one of 11.
                std::vector<Entry> granted;
                for (int32_t value : c.Rewards)
                    granted.push_back(Entry{"leaderboard_reward", "<none>", 1, value});
                EXPECT_THAT(wallet.Log, ElementsAreArray(granted)) << "granted as it is set up";
                // Exactly one report per showing, also for a place that wins nothing.
                EXPECT_THAT(ToldRanks, ElementsAre(c.Place));
                // At this point the wallet already has the rewards, but nothing has flown yet.
                EXPECT_TRUE(Flights.empty());

                // A close request is accepted here without a claim, and the rewards must fly all
                // the same.
                if (c.ByClaim)
                    popup->Claim();
                else
                    runtime.Await(stack.holder->Close(LeaderboardLeagueEndedPopup::ID)->WaitForFinish());
                // Both ways out get the same frames, enough for the popup to leave and for a
                // repeated flight to show up in the list.
                runtime.RunFrames(30);
                EXPECT_EQ(Shown(), nullptr);
                EXPECT_THAT(Flights, ElementsAreArray(c.Rewards)) << "each row flies once";
                // The log is compared with its length from the setup, so a second grant on leaving
                // would make it too long.
                EXPECT_EQ(wallet.Log.size(), granted.size()) << "leaving grants nothing more";
            }
        }
    } // namespace
} // namespace LeagueEndedTesting
