/*
 * Exercises leaderboard rows and the rules panel on the screen built by the fixture. Row tests
 * mostly fill one of the pinned rows directly with SetUpItem and read its labels; the reward test
 * goes through a full load, because rewards are found by place in the fixture's table. The rules
 * panel gets its scores from a settings object passed in and the running kind from the fake
 * competitions service, so a test changes the fake and then asks the panel to set itself up again.
 */
#include "CompetitionsScreenFixture.h"

#include "framework/Currencies/GameCurrency.h"
#include "game/Settings/CompetitionsSettings.h"

#include <climits>

using namespace CompetitionsScreenTesting;

namespace
{
    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Currency(const std::string& name)
    {
        auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        currency->SetName(name);
        return currency;
    }

    TEST_F(CompetitionsScreenTest, RanksReadAsEnglishOrdinals)
    {
        // The last digit alone is not enough: 11, 12, 13 and 111 take "th", while 21, 22 and 101
        // follow their last digit again. The last two digits decide the exception, as in 111,
        // which ends in 11.
        const std::vector<std::pair<int, std::string>> cases{{1, "1st"},   {2, "2nd"},     {3, "3rd"},    {4, "4th"},
                                                             {11, "11th"}, {12, "12th"},   {13, "13th"},  {21, "21st"},
                                                             {22, "22nd"}, {101, "101st"}, {111, "111th"}};
        Row* row = screen->m_PinnedFirstPlayerRow.Get();
        for (const auto& [rank, label] : cases)
        {
            // The third value is the rank and the fifth the win streak. The same row is filled
            // again for each case, so a label left over from the previous rank would show up.
            row->SetUpItem({"p", "Name", rank, 10, 0, {}});
            EXPECT_EQ(row->m_RankLabel->GetText(), label);
        }
    }

    TEST_F(CompetitionsScreenTest, ABotRowCannotBeTappedAndAPlayersRowAnnouncesItsProfile)
    {
        std::vector<std::string> clicked;
        // Kept in a variable because the same handler is needed again to remove it from the event,
        // which all rows share.
        const Row::RowClick::Handler listen([&clicked](Row*, const CompetitionsLeaderboardProfile& profile)
                                            { clicked.push_back(profile.Id); });
        Row::OnCompetitionsLeaderboardRowClick().Add(listen);
        Row* row = screen->m_PinnedSecondPlayerRow.Get();
        // An empty id is what marks a row as a bot.
        row->SetUpItem({"", "Bot", 2, 10, 0, {}});
        EXPECT_TRUE(Shown(row->m_BotIcon));
        EXPECT_FALSE(row->m_Button->Interactable());
        // Calling OnClick directly goes past the disabled button, so the row itself must also keep
        // quiet for a bot. Only the second call may reach the list.
        row->OnClick();
        row->SetUpItem({"p2", "Player", 2, 10, 0, {}});
        EXPECT_FALSE(Shown(row->m_BotIcon));
        EXPECT_TRUE(row->m_Button->Interactable());
        row->OnClick();
        // The handler refers to a local list, so it must be gone before the test returns.
        Row::OnCompetitionsLeaderboardRowClick().Remove(listen);
        EXPECT_EQ(clicked, std::vector<std::string>{"p2"});
    }

    TEST_F(CompetitionsScreenTest, ARowShowsTwoRewardsOfItsPlaceAndHidesAStreakOfNone)
    {
        const auto gold = Currency("Gold");
        const auto gems = Currency("Gems");
        const auto keys = Currency("Keys");
        // Index 0 is first place. Three rewards are given although the row has room for two, and
        // the table has to be filled before the load that hands rewards to the rows.
        rewards[0] = {{gold, 100}, {gems, 5}, {keys, 1}};
        Load(Standings(clock.Utc, 3, 0));
        Row* first = screen->m_PinnedFirstPlayerRow.Get();
        EXPECT_TRUE(Shown(first->m_FirstRewardCurrency));
        EXPECT_EQ(first->m_FirstRewardCurrencyText->GetText(), "100");
        EXPECT_TRUE(Shown(first->m_SecondRewardCurrency));
        EXPECT_EQ(first->m_SecondRewardCurrencyText->GetText(), "5");
        // The third reward is left out of the display only; the item still carries all three.
        EXPECT_EQ(first->Item()->Rewards.size(), 3u);
        Row* second = screen->m_PinnedSecondPlayerRow.Get();
        EXPECT_FALSE(Shown(second->m_FirstRewardCurrency)) << "no rewards for the place";
        EXPECT_FALSE(Shown(second->m_SecondRewardCurrency));

        // The badge is two levels above the streak text in the row's hierarchy. Changing that
        // nesting in the template breaks this lookup.
        auto badge = [](Row* row)
        { return row->m_WinStreakText->Owner()->GetTransform()->Parent()->Parent()->Owner(); };
        first->SetUpItem({"p", "Name", 1, 10, 0, {}});
        EXPECT_FALSE(badge(first)->ActiveSelf());
        first->SetUpItem({"p", "Name", 1, 10, 3, {}});
        EXPECT_TRUE(badge(first)->ActiveSelf());
        EXPECT_EQ(first->m_WinStreakText->GetText(), "3");
    }

    TEST(CompetitionsRuleInfoWidget, StackKillScoresShowWholeNumbersPlainAndOthersWithTwoDecimals)
    {
        // Two decimals is an upper limit, not padding: 0.333 is shortened to "0.33", but 1.5 does
        // not become "1.50" and 2.0 loses its point altogether.
        EXPECT_EQ(CompetitionsRuleInfoWidget::FormatStackKillScore(2.0f), "2");
        EXPECT_EQ(CompetitionsRuleInfoWidget::FormatStackKillScore(1.5f), "1.5");
        EXPECT_EQ(CompetitionsRuleInfoWidget::FormatStackKillScore(0.333f), "0.33");
    }

    TEST_F(CompetitionsScreenTest, TheRulesWriteTheSettingsScoresAndNameTheRunningKind)
    {
        CompetitionsRuleInfoWidget* rules = screen->m_RuleInfoWidget.Get();
        Scripts::Runtime::Settings::CompetitionsSettings settings;
        settings.ScorePerStackKill = 1.5f;
        rules->WriteScores(settings);
        EXPECT_EQ(rules->m_CompetitionTypeUnitsKilled->GetText(), "1.5");
        EXPECT_EQ(rules->m_CompetitionTypeArenaPointsValue->GetText(), "25");
        // No chest scores at least 1: the whole range of an int32, the wrong way round.
        EXPECT_EQ(rules->m_CompetitionTypeChestsOpened->GetText(),
                  std::to_string(INT32_MAX) + "-" + std::to_string(INT32_MIN));

        // Changing the fake does nothing by itself; the panel reads the kind when it is set up.
        competitions.Type = CompetitionType::ChestsOpened;
        rules->SetupCompetitionData();
        EXPECT_EQ(rules->m_CompetitionTypeNameText->Term(), "Competitions/competition_info_chestsopened_header");
        EXPECT_EQ(rules->m_CompetitionTypeDescriptionText->Term(),
                  "Competitions/competition_info_chestsopened_desc_short");
        // There is one popup per kind, and index 7 belongs to opened chests. The loop checks that
        // this one opens and that no other does.
        rules->OnMoreInfoClicked();
        for (size_t i = 0; i < rules->m_InfoPopups.size(); ++i)
            EXPECT_EQ(rules->m_InfoPopups[i]->ActiveSelf(), i == 7) << i;
        rules->OnMoreInfoCloseClicked();
        EXPECT_FALSE(rules->m_InfoPopups[7]->ActiveSelf());

        // None has no texts of its own: the header keeps the term of the previous kind, and asking
        // for more information opens no popup.
        competitions.Type = CompetitionType::None;
        rules->SetupCompetitionData();
        EXPECT_EQ(rules->m_CompetitionTypeNameText->Term(), "Competitions/competition_info_chestsopened_header");
        rules->OnMoreInfoClicked();
        for (const auto& popup : rules->m_InfoPopups)
            EXPECT_FALSE(popup->ActiveSelf());
    }
} // namespace
