// The currency confirmation on a real screen stack: only a player who holds the whole cost
// confirms; one who is short is sent to the shop at the first short currency, or turned away
// when the caller disabled the shop. The popup itself spends nothing.
#include "game/Popups/CurrencyConfirmPopup.h"

#include "PopupsTestSupport.h"
#include "engine/assets/DataAsset.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/LocalizedTermId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ScreensTesting/FakeShopOpener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmPopup;
    using Scripts::Runtime::Screens::Popups::CurrencyConfirmScreenData;
    using Scripts::Testing::ShopStandIn;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Sets a name besides the id. The wallet's balances are keyed by that id, so gold is entry 1
    // and gems are entry 2.
    std::shared_ptr<GameCurrency> Currency(const char* name, int32_t id)
    {
        auto currency = Engine::DataAsset::Create<GameCurrency>();
        currency->SetName(name);
        currency->SetId(id);
        return currency;
    }

    // Both the wallet and the shop opener are fakes that the tests read directly, while the stack
    // and the popup's template are the real ones. The stack is declared after everything it was
    // started with, so it is destroyed first.
    class CurrencyConfirmPopupTest : public ::testing::Test
    {
    protected:
        CurrencyConfirmPopupTest()
        {
            stack.RegisterTemplate<CurrencyConfirmPopup>(CurrencyConfirmPopup::TemplateAddress,
                                                         &CurrencyConfirmPopup::BuildTemplate);
            // Gives the stack a screen to open when a short player is redirected, so the test can
            // check that the shop is really there and not only that it was asked for.
            stack.RegisterPlain<ShopStandIn>("Shop");
            context.DependencyManager().Register(std::vector<Descriptor>{{&wallet}, {&shops}});
            stack.Start(context, runtime);
        }
        ~CurrencyConfirmPopupTest() override { stack.Stop(); }

        // Waits until the popup is shown and returns it from the stack. The result can be null, so
        // each caller checks it before use.
        CurrencyConfirmPopup* Show(CurrencyConfirmScreenData data)
        {
            runtime.Await(stack.holder->Show(CurrencyConfirmPopup::ID, std::move(data), true)->WaitForShow());
            return stack.holder->GetOnStack<CurrencyConfirmPopup>(true);
        }

        // Fills in the cost and leaves the other fields at their defaults, so the texts are not
        // overridden unless a test asks for it.
        static CurrencyConfirmScreenData Asking(std::vector<CurrencyChange> cost)
        {
            CurrencyConfirmScreenData data;
            data.Cost = std::move(cost);
            return data;
        }

        static std::string TextOf(const Engine::ObjectRef<Engine::UI::Text>& text) { return text.Get()->GetText(); }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        Scripts::Testing::FakeShopOpener shops;
        Scripts::Testing::TestScreenStack stack;
        std::shared_ptr<GameCurrency> gold = Currency("Gold", 1);
        std::shared_ptr<GameCurrency> gems = Currency("Gems", 2);
    };
} // namespace

TEST_F(CurrencyConfirmPopupTest, OnlyAPlayerWhoHoldsEveryEntryConfirmsAndAShortOneIsSentToTheShop)
{
    struct Case
    {
        const char* Name;
        int32_t Gold;
        // A second entry of 10 gems, of which the player holds 5.
        bool WithGems;
        bool ShopDisabled;
        bool Answer;
        std::vector<int32_t> ShopAt;
    };
    // Stays at 5 in every case, so the 10 gems of a second entry are never covered.
    wallet.Balances[2] = 5;
    // The player holds 50 gold. A cost of 30 is covered and one of 80 is not, so the shop opens at
    // id 1. With 30 gold and 10 gems the first entry passes and the second fails, so the shop
    // opens at id 2. With the shop disabled the answer is still no, but nothing opens.
    for (const Case& each :
         {Case{"affordable", 30, false, false, true, {}}, Case{"gold short", 80, false, false, false, {1}},
          Case{"gold short, shop disabled", 80, false, true, false, {}},
          Case{"second entry short", 30, true, false, false, {2}},
          Case{"second entry short, shop disabled", 30, true, true, false, {}}})
    {
        SCOPED_TRACE(each.Name);
        wallet.Balances[1] = 50;
        // The opener adds to this list, so without clearing it a case would also see the redirect
        // of the one before.
        shops.OpenedAt.clear();
        std::vector<CurrencyChange> cost{{gold, each.Gold}};
        if (each.WithGems)
            cost.push_back({gems, 10});
        CurrencyConfirmPopup* popup = Show(Asking(cost));
        ASSERT_NE(popup, nullptr);
        // The answer is requested before the press, because the press finishes the popup.
        auto answer = popup->WaitToFinish();
        // Has to come after the showing, which turns the redirect on again; set any earlier, it
        // would be lost.
        if (each.ShopDisabled)
            popup->WithShopRedirectDisabled();
        popup->ConfirmClick();
        EXPECT_EQ(runtime.Await(answer), each.Answer);
        EXPECT_EQ(shops.OpenedAt, each.ShopAt);
        EXPECT_FALSE(popup->IsScreenOnStack());
        EXPECT_EQ(stack.holder->GetOnStack<ShopStandIn>(true) != nullptr, !each.ShopAt.empty())
            << "the shop stays open over the closed popup";
        EXPECT_EQ(wallet.Balances[1], 50) << "the caller spends, not the popup";
        // Closes the shop and waits for it, so the next case does not find it still on the stack.
        if (!each.ShopAt.empty())
            runtime.Await(stack.holder->Close(ShopStandIn::ID)->WaitForFinish());
    }
}

TEST_F(CurrencyConfirmPopupTest, TheBackKeyAnswersNo)
{
    wallet.Balances[1] = 50;
    CurrencyConfirmPopup* popup = Show(Asking({{gold, 30}}));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Visible());
    // Requested while the popup is still open. The 30 gold are covered by the 50 held, so a no can
    // only come from the key and not from a short balance.
    auto answer = popup->WaitToFinish();
    Engine::Input::InputInjector keys;
    PopupsTesting::PressBackKey(runtime, keys);
    EXPECT_FALSE(runtime.Await(answer));
    EXPECT_FALSE(popup->Visible());
}

// Each showing with a cost starts from the default texts and turns the shop back on.
TEST_F(CurrencyConfirmPopupTest, AShowingWithACostStartsFromTheDefaultsAndTakesTextsOnlyWhenOverridden)
{
    CurrencyConfirmScreenData own = Asking({{gold, 30}});
    // The two texts below are used because of this flag; the second showing leaves it unset and
    // gets the defaults.
    own.OverrideTexts = true;
    own.Caption = "Repair the castle";
    own.Description = "Masons want gold";
    CurrencyConfirmPopup* popup = Show(own);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->Caption), "Repair the castle");
    EXPECT_EQ(TextOf(popup->Description), "Masons want gold");
    // Set here only so that the last check can prove that the next showing takes it back.
    popup->WithShopRedirectDisabled();
    runtime.Await(stack.holder->Close(CurrencyConfirmPopup::ID)->WaitForFinish());

    popup = Show(Asking({{gold, 30}}));
    ASSERT_NE(popup, nullptr);
    // Compares with the translation looked up the same way, not with a fixed word, so the check
    // does not depend on whether the term has a translation in the test run.
    EXPECT_EQ(TextOf(popup->Caption), Korvel::Framework::Localization::LocalizedTermId(
                                          CurrencyConfirmPopup::CaptionTerm, CurrencyConfirmPopup::DefaultCaption)
                                          .GetTranslation());
    // The description has no default wording, so the text of the first showing must give way to an
    // empty one.
    EXPECT_EQ(TextOf(popup->Description), "");
    EXPECT_FALSE(popup->ShopRedirectDisabled());
}
