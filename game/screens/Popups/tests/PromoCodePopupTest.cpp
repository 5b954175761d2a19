// The promo code popup on a real screen stack over a promo-code service the test answers.
#include "game/Popups/PromoCodePopup.h"

#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "game/FoundationTesting/FakeConnectivity.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RewardServices/UserGiftsService.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Rewards::EGiftResult;
    using Scripts::Runtime::Screens::Popups::PromoCodePopup;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // Keeps every code asked for and its callback, for the test to answer.
    class AnsweredGifts final : public Scripts::Runtime::Rewards::IUserGiftsService
    {
    public:
        ENGINE_DECLARE_BASES(AnsweredGifts, IUserGiftsService);

        // The callback is only stored, never called from here, so a request stays on its way until
        // the test calls Answer. That gap lets a test press again or close the popup before the
        // result arrives.
        void ActivateCoupon(const std::string& code, std::function<void(EGiftResult)> onComplete) override
        {
            Codes.push_back(code);
            Pending.push_back(std::move(onComplete));
        }
        // Answers the oldest open request first. There must be one, since front() on an empty
        // vector is undefined.
        void Answer(EGiftResult result)
        {
            // The callback is taken out and its entry erased before it runs, so a callback that
            // asks for another code can append to Pending without disturbing the one being run.
            auto callback = std::move(Pending.front());
            Pending.erase(Pending.begin());
            callback(result);
        }

        // Answer does not shorten this list, so its size counts every request the test has caused,
        // while Pending holds just the unanswered ones.
        std::vector<std::string> Codes;
        std::vector<std::function<void(EGiftResult)>> Pending;
    };

    class PromoCodePopupTest : public ::testing::Test
    {
    protected:
        PromoCodePopupTest()
        {
            stack.RegisterTemplate<PromoCodePopup>(PromoCodePopup::TemplateAddress, &PromoCodePopup::BuildTemplate);
            // The services are handed over as plain pointers to fixture members, so those members
            // have to outlive the running stack.
            context.DependencyManager().Register(std::vector<Descriptor>{{&connectivity}, {&gifts}});
            connectivity.State = Korvel::Framework::Core::ConnectivityState::Connected;
            stack.Start(context, runtime);
        }
        // The destructor body runs before any member is destroyed, so the stack stops while the
        // services, the context and the runtime still exist.
        ~PromoCodePopupTest() override { stack.Stop(); }

        PromoCodePopup* Show()
        {
            runtime.Await(stack.holder->Show(PromoCodePopup::ID, true)->WaitForShow());
            return stack.holder->GetOnStack<PromoCodePopup>(true);
        }
        // The text is set after the show has finished, so it replaces whatever the field kept from
        // an earlier showing.
        PromoCodePopup* Typed(const std::string& code)
        {
            PromoCodePopup* popup = Show();
            popup->m_Input->SetText(code);
            return popup;
        }
        // Gives the message as the player would see it: while the text's object is switched off
        // the result is "(hidden)", even if the text still holds an old message.
        static std::string Message(const PromoCodePopup* popup)
        {
            const Engine::UI::Text* error = popup->m_ErrorMessage.Get();
            return error->Owner()->ActiveSelf() ? error->GetText() : std::string("(hidden)");
        }
        bool Open() const { return stack.holder->GetOnStack<PromoCodePopup>(false) != nullptr; }

        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakeConnectivity connectivity;
        AnsweredGifts gifts;
        Scripts::Testing::TestScreenStack stack;
    };
} // namespace

TEST_F(PromoCodePopupTest, WithoutAConnectionItAsksForOneAndSendsNothing)
{
    // Set before the popup is shown. A network that is reachable but has no internet has to count
    // as no connection.
    connectivity.State = Korvel::Framework::Core::ConnectivityState::ReachableNoInternet;
    PromoCodePopup* popup = Typed("ZELVAN-SAMPLE");
    popup->m_ConfirmButton->Press();

    EXPECT_EQ(Message(popup), PromoCodePopup::ConnectTerm) << "the term stands for its missing translation";
    EXPECT_TRUE(gifts.Codes.empty());
}

TEST_F(PromoCodePopupTest, EachAnswerIsShownAndOnlyASuccessCloses)
{
    struct Case
    {
        EGiftResult answer;
        const char* message;
        bool open;
    };
    // Success expects "(hidden)" because a redeemed code closes the popup without a message; both
    // refusals leave it open with their text.
    const Case cases[] = {{EGiftResult::InvalidKey, "INVALID CODE!", true},
                          {EGiftResult::AlreadyClaimed, "ALREADY CLAIMED!", true},
                          {EGiftResult::Success, "(hidden)", false}};
    for (const Case& c : cases)
    {
        PromoCodePopup* popup = Typed("CODE");
        popup->m_ConfirmButton->Press();
        ASSERT_EQ(gifts.Codes.back(), "CODE");
        gifts.Answer(c.answer);
        runtime.RunFrames(5);
        // After Success the popup has already left the stack, yet it is still read through the old
        // pointer, so closing must not destroy it.
        EXPECT_EQ(Message(popup), c.message) << static_cast<int>(c.answer);
        EXPECT_EQ(Open(), c.open) << static_cast<int>(c.answer);
        // A refused code leaves the popup open, so it is closed by hand to let the next case begin
        // with a fresh show.
        if (Open())
        {
            popup->m_CloseButton->Press();
            runtime.RunFrames(5);
        }
    }
}

TEST_F(PromoCodePopupTest, PressesWhileACodeIsOnItsWayAreIgnored)
{
    PromoCodePopup* popup = Typed("CODE");
    // The first press sends the code and the other two find it pending, so Codes holds 1 entry and
    // not 3.
    for (int press = 0; press < 3; ++press)
        popup->m_ConfirmButton->Press();
    EXPECT_EQ(gifts.Codes.size(), 1u) << "one code must not be able to pay twice";
    EXPECT_TRUE(popup->IsRequestPending());

    gifts.Answer(EGiftResult::InvalidKey);
    EXPECT_FALSE(popup->IsRequestPending());
    // The field still holds "CODE", so this press sends the same code again and the count goes
    // from 1 to 2.
    popup->m_ConfirmButton->Press();
    EXPECT_EQ(gifts.Codes.size(), 2u) << "after the answer the player may try again";
}

TEST_F(PromoCodePopupTest, ShowingAgainHidesTheLastMessageButKeepsTheTypedCode)
{
    PromoCodePopup* popup = Typed("WRONG");
    popup->m_ConfirmButton->Press();
    gifts.Answer(EGiftResult::InvalidKey);
    popup->m_CloseButton->Press();
    runtime.RunFrames(5);

    // Show and not Typed: nothing writes to the field this time, so the "WRONG" found below can
    // only come from the first showing.
    popup = Show();
    EXPECT_EQ(Message(popup), "(hidden)");
    EXPECT_EQ(popup->m_Input->GetText(), "WRONG");
}

TEST_F(PromoCodePopupTest, AnAnswerAfterTheCloseStillReachesThePopup)
{
    PromoCodePopup* popup = Typed("LATE");
    popup->m_ConfirmButton->Press();
    popup->m_CloseButton->Press();
    runtime.RunFrames(5);
    // The popup must be off the stack before the answer is given, or the test would not cover a
    // late one.
    ASSERT_FALSE(Open());

    gifts.Answer(EGiftResult::InvalidKey);
    EXPECT_FALSE(popup->IsRequestPending());
    EXPECT_EQ(Message(popup), "INVALID CODE!");
}
