// The rate-us, promoted-app and returning-account popups on a real screen stack over their
// built-in templates and the services a test sets.
#include "game/Popups/CrossPromoOfferPopup.h"
#include "game/Popups/CrossPromoRewardPopup.h"
#include "game/Popups/LargeUpdatePopup.h"
#include "game/Popups/OneOffPopupTemplates.h"
#include "game/Popups/RateUsPopup.h"
#include "game/Popups/SignInInfoPopup.h"

#include "PopupsTestSupport.h"
#include "engine/assets/DataAsset.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Core/TimeService.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/OutsideServiceFakes.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ServicesTesting/FakeSignIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
    using Korvel::Framework::Currencies::CurrencyChange;
    using Korvel::Framework::Currencies::GameCurrency;
    using Scripts::Runtime::Analytics::ZelvanCrossPromoItem;
    using Scripts::Runtime::SignIn::SignInServiceProfileInfo;
    using Scripts::Runtime::SignIn::SignInServiceType;
    using namespace Scripts::Runtime::Screens::Popups;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Members are public because the test tables leave a popup through plain functions that get
    // the fixture as a base reference, and protected members could not be reached that way.
    class OneOffPopupsTest : public ::testing::Test
    {
    public:
        OneOffPopupsTest()
        {
            // These popups bring their own address and builder, so the tests run against the
            // built-in templates and also check that those fill the needed fields.
            stack.RegisterTemplate<RateUsPopup>(RateUsPopup::TemplateAddress, &RateUsPopup::BuildTemplate);
            stack.RegisterTemplate<CrossPromoRewardPopup>(CrossPromoRewardPopup::TemplateAddress,
                                                          &CrossPromoRewardPopup::BuildTemplate);
            stack.RegisterTemplate<SignInInfoPopup>(SignInInfoPopup::TemplateAddress, &SignInInfoPopup::BuildTemplate);
            stack.RegisterTemplate<LargeUpdatePopup>("test/LargeUpdate", &BuildLargeUpdatePopup);
            // The offer popup gets a bare template with no buttons or labels, as its test calls
            // the popup's methods directly.
            stack.RegisterTemplate<CrossPromoOfferPopup>(
                "test/CrossPromoOffer",
                []
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Offer");
                    Scripts::Runtime::Screens::AddPopupOverCanvas<CrossPromoOfferPopup>(root)->m_IsTransparentScreen =
                        true;
                    return root;
                });
            // The services have to be registered before the stack starts and a popup asks for
            // them. The clock is a real time service, which is why the expiry test computes its
            // times from the clock's current time.
            context.DependencyManager().Register(std::vector<Descriptor>{{&rateUs}, {&cloud}, {&facebook}, {&clock}});
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                                         onFlight);
            stack.Start(context, runtime);
        }
        ~OneOffPopupsTest() override
        {
            // Ends the recording before the stack stops and before the list that the delegate
            // writes to is destroyed.
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI,
                                                           onFlight);
            stack.Stop();
        }

        // Takes the show data by value and moves it on, so a caller can pass the same item in each
        // round of a loop and keep its own copy intact.
        template <typename TPopup, typename... TData> TPopup* Show(TData... data)
        {
            return PopupsTesting::ShowAndAwait<TPopup>(stack, runtime, std::move(data)...);
        }
        template <typename TPopup> bool OnStack()
        {
            return stack.holder->template GetOnStack<TPopup>(false) != nullptr;
        }
        void PressBack() { PopupsTesting::PressBackKey(runtime, keys); }

        Engine::Testing::HeadlessRuntime runtime;
        Engine::Input::InputInjector keys;
        Scripts::Testing::FakeGameContext context;
        CommandsTesting::FakeRateUs rateUs;
        CommandsTesting::FakeCloudProfile cloud;
        Scripts::Testing::FakeFacebook facebook;
        Korvel::Framework::Core::TimeService clock;
        Scripts::Testing::TestScreenStack stack;
        std::vector<int32_t> flights;
        // Notes the amount of each flight, so a test can check both the value and how often it was
        // sent.
        Engine::Delegate<void(CurrencyChange*, Engine::Vector3)> onFlight{
            [this](CurrencyChange* change, Engine::Vector3) { flights.push_back(change->Value); }};
    };
} // namespace

TEST_F(OneOffPopupsTest, RatingReportsNoLaterWhileTheLaterButtonAndTheBackKeyReportOneEach)
{
    struct Case
    {
        const char* Name;
        // A plain function pointer, so the lambdas in the table capture nothing and get the
        // fixture and the popup as arguments.
        void (*Leave)(OneOffPopupsTest&, RateUsPopup&);
        std::vector<std::string> Told;
    };
    // Each row lists everything the service must hear over one showing. The back key counts as
    // putting the rating off, so its list equals that of the later button.
    const Case cases[] = {
        {"rate", [](OneOffPopupsTest&, RateUsPopup& popup) { popup.RateClick(); }, {"show", "rate"}},
        {"later", [](OneOffPopupsTest&, RateUsPopup& popup) { popup.LaterClick(); }, {"show", "later"}},
        {"back key", [](OneOffPopupsTest& test, RateUsPopup&) { test.PressBack(); }, {"show", "later"}},
    };
    for (const Case& c : cases)
    {
        // The reports add up in the service, so each case starts from an empty list.
        rateUs.Told.clear();
        RateUsPopup* popup = Show<RateUsPopup>();
        ASSERT_NE(popup, nullptr) << c.Name;
        // The show is reported before any answer, and just once. Checking it here separates a
        // wrong report at the show from one made on leaving.
        EXPECT_EQ(rateUs.Told, std::vector<std::string>{"show"}) << c.Name;
        c.Leave(*this, *popup);
        runtime.RunFrames(10);
        EXPECT_FALSE(OnStack<RateUsPopup>()) << c.Name;
        // Compared after the popup has left, so a rating followed by an extra "later" from the
        // close would fail here.
        EXPECT_EQ(rateUs.Told, c.Told) << c.Name;
    }
}

TEST_F(OneOffPopupsTest, ARateUsPopupCoveredAndUncoveredIsStillOneShowingWithoutAnswer)
{
    Show<RateUsPopup>();
    // The large update popup only serves as something to lie over the rating popup and be removed
    // again.
    Show<LargeUpdatePopup>();
    stack.holder->Close(LargeUpdatePopup::ID);
    runtime.RunFrames(10);
    // Being covered must not count as "later", and coming back must not count as a second "show".
    EXPECT_EQ(rateUs.Told, std::vector<std::string>{"show"});
    // The answer still works after the cover is gone, and is reported once.
    stack.holder->GetOnStack<RateUsPopup>(true)->LaterClick();
    runtime.RunFrames(10);
    EXPECT_EQ(rateUs.Told, (std::vector<std::string>{"show", "later"}));
}

TEST_F(OneOffPopupsTest, ThePromotedAppsGemsFlyOnceWhicheverWayThePopupLeaves)
{
    auto gems = Engine::DataAsset::Create<GameCurrency>();
    gems->SetName("Gems");
    ZelvanCrossPromoItem item;
    item.Id = "castle";
    item.Config.GemsReward = 40;
    struct Case
    {
        const char* Name;
        void (*Leave)(OneOffPopupsTest&, CrossPromoRewardPopup&);
    };
    // The ways of leaving include one where the popup is first covered, as a flight tied to hiding
    // would be sent too early there and perhaps again at the claim.
    const Case cases[] = {
        {"claim", [](OneOffPopupsTest&, CrossPromoRewardPopup& popup) { popup.Claim(); }},
        {"back key", [](OneOffPopupsTest& test, CrossPromoRewardPopup&) { test.PressBack(); }},
        {"covered, then claimed",
         [](OneOffPopupsTest& test, CrossPromoRewardPopup& popup)
         {
             test.Show<LargeUpdatePopup>();
             // At this point the popup is hidden but still on the stack, so no gems may have flown
             // yet.
             EXPECT_TRUE(test.flights.empty()) << "covered is not left";
             test.stack.holder->Close(LargeUpdatePopup::ID);
             test.runtime.RunFrames(10);
             popup.Claim();
         }},
    };
    for (const Case& c : cases)
    {
        // Without this the flights of earlier cases would remain and the comparison with a single
        // 40 would fail.
        flights.clear();
        CrossPromoRewardPopup* popup = Show<CrossPromoRewardPopup>(item);
        ASSERT_NE(popup, nullptr) << c.Name;
        // The currency is set after the show and before the popup leaves, which is in time because
        // the flight is not sent until then.
        popup->RewardCurrency = Engine::AssetLink<GameCurrency>(gems);
        // The item's reward of 40 must appear in both forms: with a plus sign in the label and as
        // the plain value of the reward.
        EXPECT_EQ(popup->RewardAmount->GetText(), "+40") << c.Name;
        EXPECT_EQ(popup->Reward().Value, 40) << c.Name;
        c.Leave(*this, *popup);
        runtime.RunFrames(10);
        EXPECT_FALSE(OnStack<CrossPromoRewardPopup>()) << c.Name;
        // Exactly one flight of 40, whether the popup was claimed at once, closed by key or
        // claimed after being covered.
        EXPECT_EQ(flights, std::vector<int32_t>{40}) << c.Name;
    }
}

TEST_F(OneOffPopupsTest, AnExpiredPromotionClosesOnTheFirstFrameAndATapWithTheBackKeyInOneFrameIsAClose)
{
    ZelvanCrossPromoItem expired;
    expired.Id = "old";
    // One minute in the past by the popup's own clock service, so the promotion has run out before
    // the popup opens.
    expired.ExpireAt = clock.UtcNow().AddTicks(-Engine::TimeSpan::TicksPerMinute);
    // As the offer command waits: for the show, then for the answer.
    CrossPromoOfferPopup* popup =
        runtime.Await(stack.holder->Show(CrossPromoOfferPopup::ID, expired, true)->WaitForShow());
    ASSERT_NE(popup, nullptr);
    // The wait begins after the show has completed and must still receive the answer, although the
    // popup closes by itself on its first update.
    Engine::Task<bool> answer = popup->WaitForClaimOrClose();
    runtime.RunFrames(10);
    EXPECT_FALSE(OnStack<CrossPromoOfferPopup>()) << "closed by its first update";
    // Guards the read of the result: a task that is still open has none to give. False means
    // closed without a claim.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result());

    ZelvanCrossPromoItem running = expired;
    // The same item with an hour left, so the expiry is the only difference from the first
    // showing.
    running.ExpireAt = clock.UtcNow().AddTicks(Engine::TimeSpan::TicksPerHour);
    popup = Show<CrossPromoOfferPopup>(running);
    answer = popup->WaitForClaimOrClose();
    // Gives the popup the updates in which an expired item would have closed it.
    runtime.RunFrames(2);
    EXPECT_TRUE(OnStack<CrossPromoOfferPopup>()) << "an hour left";
    // Key and claim both come before the next frame, so the popup meets them in the same update.
    // The close must win, and the answer must be false although Claim was called.
    keys.PressKey(Engine::Input::Key::Escape);
    popup->Claim();
    runtime.RunFrames(1);
    keys.ReleaseKey(Engine::Input::Key::Escape);
    runtime.RunFrames(10);
    EXPECT_FALSE(OnStack<CrossPromoOfferPopup>());
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.Result()) << "the close clears the claim";
}

TEST_F(OneOffPopupsTest, TheReturningAccountIsShownOnceAndOnlyASignedInLoadLinksAndCloses)
{
    SignInServiceProfileInfo previous;
    // Describes an earlier Facebook account with some progress; the popup must show the service,
    // its colour and the text made from the game information.
    previous.Type = SignInServiceType::Facebook;
    previous.ProfileId = "fb-1";
    previous.GameInfo.a = 4;
    previous.GameInfo.bp = 31;
    cloud.Previous = previous;
    SignInInfoPopup* popup = Show<SignInInfoPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->serviceName->GetText(), "Facebook");
    EXPECT_EQ(popup->serviceImage->GetColor(), popup->facebookColor);
    EXPECT_TRUE(popup->serviceImage->Owner()->ActiveSelf());
    EXPECT_EQ(popup->loadProfileInfo->GetText(), previous.GameInfo.GetGameInfoDesc());
    // Showing the popup takes the information out of the service, so a later showing has nothing
    // to display.
    EXPECT_FALSE(cloud.Previous.has_value()) << "used once";

    // A sign-in that does not go through leaves it open.
    popup->OnLoadGameClick();
    // The click must have started a login, as the next line answers it on the service's behalf.
    ASSERT_EQ(facebook.Logins, 1);
    // A refused login must leave the popup open and must not reach the cloud service, so no link
    // is recorded.
    facebook.Answer(facebook, false, "");
    runtime.RunFrames(10);
    EXPECT_TRUE(OnStack<SignInInfoPopup>());
    EXPECT_TRUE(cloud.Links.empty());

    // A link that fails too.
    cloud.LinkFails = true;
    // Now the login succeeds but the link does not. The popup has to stay open, so the player can
    // try again from the same screen.
    popup->OnLoadGameClick();
    facebook.Answer(facebook, true, "user-7");
    runtime.RunFrames(10);
    EXPECT_TRUE(OnStack<SignInInfoPopup>());

    cloud.LinkFails = false;
    // With both steps working, the third try closes the popup.
    popup->OnLoadGameClick();
    facebook.Answer(facebook, true, "user-7");
    runtime.RunFrames(10);
    EXPECT_FALSE(OnStack<SignInInfoPopup>());
    // Two links for three logins: the refused login made none, while the failed link and the good
    // one were each recorded with the user's id.
    EXPECT_EQ(cloud.Links, (std::vector<std::string>{"user-7", "user-7"}));
    EXPECT_EQ(facebook.Logins, 3);

    // Shown again, the information is gone; keep and the back key sign nobody in.
    for (const bool back : {false, true})
    {
        // The account was taken by the first showing, so the popup now opens with the service
        // image hidden and the profile text empty, and must still be usable.
        popup = Show<SignInInfoPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->serviceImage->Owner()->ActiveSelf());
        EXPECT_EQ(popup->loadProfileInfo->GetText(), "");
        if (back)
            PressBack();
        else
            popup->OnKeepCurrentClick();
        runtime.RunFrames(10);
        EXPECT_FALSE(OnStack<SignInInfoPopup>()) << back;
    }
    // Both numbers are unchanged from before the loop, so neither keeping the current profile nor
    // the back key started a login or a link.
    EXPECT_EQ(facebook.Logins, 3);
    EXPECT_EQ(cloud.Links.size(), 2u);
}
