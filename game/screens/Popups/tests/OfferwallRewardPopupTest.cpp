// The offer wall's reward popup on a real screen stack over a wallet and an offer wall the test
// sets.
#include "game/Popups/OfferwallRewardPopup.h"

#include "PopupsTestSupport.h"
#include "engine/assets/DataAsset.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/RecordsTesting/OutsideServiceFakes.h"
#include "game/Screens/TemplateLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Screens::Popups::OfferwallRewardPopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // The currency's id is what the wallet is looked up by: the tests read the balance under 2.
    std::shared_ptr<GameCurrency> Gems()
    {
        auto currency = Engine::DataAsset::Create<GameCurrency>();
        currency->SetName("Gems");
        currency->SetId(2);
        return currency;
    }

    // Puts a wallet, an offer wall and a listener for currency flights around the popup, so a test
    // can tell money that was paid from the animation that is played for it.
    class OfferwallRewardPopupTest : public ::testing::Test
    {
    protected:
        OfferwallRewardPopupTest()
        {
            // The builder captures the fixture to reach gems, so the currency must exist by the
            // time a template is built; its member initializer sees to that before this body runs.
            stack.RegisterTemplate<OfferwallRewardPopup>(
                "test/OfferwallRewardPopup",
                [this]
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Offerwall");
                    auto* popup = Scripts::Runtime::Screens::AddPopupOverCanvas<OfferwallRewardPopup>(root);
                    popup->m_IsTransparentScreen = true;
                    popup->RewardCurrency = Engine::AssetLink<GameCurrency>(gems);
                    popup->RewardAmount = Scripts::Runtime::Screens::TemplateLabel(root, "Amount", "", 24);
                    return root;
                });
            context.DependencyManager().Register(std::vector<Descriptor>{{&wallet}, {&offerWall}});
            // Subscribed before the stack starts, so no flight sent by a popup is missed.
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                                         onFlight);
            stack.Start(context, runtime);
        }
        ~OfferwallRewardPopupTest() override
        {
            // The listener writes into this fixture's list, so it is removed while that list still
            // exists.
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                                           onFlight);
            stack.Stop();
        }

        OfferwallRewardPopup* Show() { return PopupsTesting::ShowAndAwait<OfferwallRewardPopup>(stack, runtime); }
        void PressBack() { PopupsTesting::PressBackKey(runtime, keys); }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::Input::InputInjector keys;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeWallet wallet;
        CommandsTesting::FakeOfferWall offerWall;
        std::shared_ptr<GameCurrency> gems = Gems();
        Scripts::Testing::TestScreenStack stack;
        std::vector<int32_t> flights;
        // Only the amount is kept. The position passed along with it is ignored, so the tests do
        // not depend on the layout.
        Engine::Delegate<void(CurrencyChange*, Engine::Vector3)> onFlight{
            [this](CurrencyChange* change, Engine::Vector3) { flights.push_back(change->Value); }};
    };
} // namespace

TEST_F(OfferwallRewardPopupTest, TheCreditsAreGrantedAndConsumedAtSetUpAndMoreThanAnAmountHoldsPayTheMost)
{
    struct Case
    {
        int64_t credits;
        int32_t paid;
    };
    // The second case is larger than a 32-bit amount can hold: 5,000,000,000 credits must pay
    // 2,147,483,647, not a wrapped number. The first is paid as it stands.
    const Case cases[] = {{120, 120}, {int64_t{5'000'000'000}, std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases)
    {
        // Wallet and log are emptied for each case; otherwise the second balance would include the
        // first 120 and the log would have two entries.
        wallet.Balances.clear();
        wallet.Log.clear();
        offerWall.Credits = c.credits;
        OfferwallRewardPopup* popup = Show();
        EXPECT_EQ(wallet.Balances[2], c.paid) << c.credits;
        // One entry means one payment. The assert also guards the access to the first element
        // below.
        ASSERT_EQ(wallet.Log.size(), 1u);
        EXPECT_EQ(wallet.Log[0].Reason, OfferwallRewardPopup::Reason);
        // Checked before Claim is called, so both the payment and the emptying of the offer wall
        // must belong to the showing and not to the button.
        EXPECT_EQ(offerWall.Credits, 0) << "consumed before the player sees the popup";
        EXPECT_EQ(popup->RewardAmount->GetText(), std::to_string(c.paid));
        // Closes the popup so that the next case is a new showing with its own set-up.
        popup->Claim();
        runtime.RunFrames(10);
    }
}

TEST_F(OfferwallRewardPopupTest, OnlyAPopupClosedWithoutTheClaimButtonPlaysTheFlight)
{
    // After a claim the list must stay empty: no flight is sent on this way out.
    offerWall.Credits = 40;
    Show()->Claim();
    runtime.RunFrames(10);
    EXPECT_TRUE(flights.empty());

    // New credits for a second showing, as the first has used up the 40.
    offerWall.Credits = 30;
    Show();
    PressBack();
    EXPECT_EQ(stack.holder->GetOnStack<OfferwallRewardPopup>(false), nullptr);
    // A single 30 proves that the back key causes one flight, with the amount of this showing and
    // not that of the claimed one.
    EXPECT_EQ(flights, std::vector<int32_t>{30});
}
