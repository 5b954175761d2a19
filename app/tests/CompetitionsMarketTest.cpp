#include "AppTestSupport.h"

#include "game/BattleHub/BattleScreen.h"
#include "game/CompetitionsMarket/CompetitionsMarketScreen.h"
#include "game/CompetitionsMarket/CompetitionsMarketService.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/ShopUI/SchopItemDetailPopup.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Competitions::CompetitionsMarketScreen;
    using Scripts::Runtime::Competitions::CompetitionsMarketService;
    using Scripts::Runtime::Competitions::ICompetitionsMarketService;
    using Scripts::Runtime::Competitions::RewardType;
} // namespace

// A returning player opens the competitions market over the hub (the competitions screen's
// market button opens it too, see the competitions test): this week's and this month's offers of the shipped settings,
// paid in competition tokens and medals (competitions-market.png). He buys a currency offer with his tokens through the
// item popup and sees its reward.
TEST_F(ReturningPlayer, TheCompetitionsMarketSellsItsWeeklyOffers)
{
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* market = dynamic_cast<CompetitionsMarketService*>(Service<ICompetitionsMarketService>());
    ASSERT_NE(market, nullptr);
    ASSERT_EQ(market->GetWeeklyOffers().size(), 4u);
    ASSERT_EQ(market->GetMonthlyOffers().size(), 3u);
    const auto& first = market->GetWeeklyOffers().front();
    ASSERT_EQ(first.RewardType, RewardType::Currency);
    auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>();
    ASSERT_NE(first.Price.Currency.Get(), nullptr);
    wallet->Add(*first.Price.Currency.Get(), 500);

    holder->Show(CompetitionsMarketScreen::ID, true);
    CompetitionsMarketScreen* screen = WaitForTop<CompetitionsMarketScreen>(runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->WeeklyCards().size(), 4u);
    ASSERT_EQ(screen->MonthlyCards().size(), 3u);
    EXPECT_EQ(screen->m_ArenaLevelText->GetText(), "1");
    runtime.RunFrames(30);
    EXPECT_EQ(screen->m_RemainingTimeText->GetText().size(), 11u) << screen->m_RemainingTimeText->GetText();
    Picture(game, "competitions-market.png");

    // The month's hero and unit show their rarity: its label's English text, never the label's key.
    Engine::Input::InputInjector input;
    Click(runtime, input, screen->m_MonthlyButton->Owner());
    runtime.RunFrames(10);
    ASSERT_TRUE(screen->IsMonthlyActive());
    std::vector<std::string> rarities;
    for (const auto& card : screen->MonthlyCards())
        if (card->m_RarityName->Owner()->ActiveInHierarchy())
            rarities.push_back(card->m_RarityName->GetText());
    EXPECT_FALSE(rarities.empty()) << "a card among the month's offers";
    EXPECT_THAT(rarities, ::testing::Each(::testing::AnyOf("Common", "Rare", "Epic")));
    Picture(game, "competitions-market-monthly.png");
    Click(runtime, input, screen->m_WeeklyButton->Owner());
    runtime.RunFrames(10);
    ASSERT_FALSE(screen->IsMonthlyActive());

    auto* slot = screen->WeeklyCards().front().Get();
    ASSERT_TRUE(slot->m_BuyButton->Interactable());
    const int32_t count = first.Count;
    const auto* reward = first.RewardCurrency.get();
    const int32_t before = (*wallet)[*reward];
    Click(runtime, input, slot->m_BuyButton->Owner());
    using Scripts::UI::Shop::SchopItemDetailPopup;
    SchopItemDetailPopup* item = WaitForTop<SchopItemDetailPopup>(runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(item, nullptr);
    item->BuyClick();
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    ChestRewardPopup* shown = WaitForTop<ChestRewardPopup>(runtime, holder, std::chrono::seconds(20));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Data().Claimed);
    EXPECT_EQ((*wallet)[*reward], before + count);
    EXPECT_EQ(slot->m_RemainingCount->GetText(), "2/3");
}
