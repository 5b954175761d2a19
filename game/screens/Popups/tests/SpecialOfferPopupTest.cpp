// The special-offer popup on a real screen stack: the offer is shown in its own view asset, a tap
// on the view's product or on the plain buy button counts as buy, and leaving counts as not.
#include "game/Popups/SpecialOfferPopup.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/audio/SilentBackend.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Addressables/AddressableManager.h"
#include "framework/Components/SoundEffect.h"
#include "framework/SpecialOffers/SpecialOfferPrefab.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/RecordsTesting/SpecialOfferFakes.h"
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;
    using Scripts::Testing::ViewOffer;

    // The template is registered under this address and the offers refer to it, so both sides must
    // use the same constant for the view to be found.
    constexpr const char* ViewAddress = "test/offers/PopupView";

    // A product with fixed texts. The name and the price are the strings the plain view is
    // expected to show.
    class Pack final : public Korvel::Framework::Shop::IGameProduct
    {
    public:
        std::string ProductId() const override { return "pack"; }
        std::string GetAnalyticsProductId(int) const override { return "pack"; }
        std::string ProductName() const override { return "Gem pack"; }
        std::string PriceString() const override { return "4.99 USD"; }
        void ShowProduct(const std::string&) override {}
        void PurchaseFailed(const std::string&) override {}
        bool ProcessPurchase() override { return true; }
        void FireProductBoughtAction() override {}
    };

    // An offer view whose product the test chooses. Product is null in a view fresh from the
    // template, so a test that wants one sets it after the show.
    class PopupView final
        : public Engine::Behaviour<PopupView, Korvel::Framework::Shop::SpecialOffers::SpecialOfferPrefab>
    {
    public:
        Korvel::Framework::Shop::IGameProduct* GetProduct() override { return Product; }
        Korvel::Framework::Shop::IGameProduct* Product = nullptr;
    };

    class SpecialOfferPopupTest : public ::testing::Test
    {
    protected:
        SpecialOfferPopupTest()
        {
            // The manager's state is static and outlives a fixture, so it is reset before the test
            // as well as after it.
            Korvel::Framework::Addressables::AddressableManager::Reset();
            stack.RegisterTemplate<SpecialOfferPopup>(SpecialOfferPopup::TemplateAddress,
                                                      &SpecialOfferPopup::BuildTemplate);
            // The builder makes the smallest view the popup can place: one root object with a
            // layout rectangle and the PopupView component.
            Engine::TemplateRegistry::Register(ViewAddress,
                                               []
                                               {
                                                   Engine::SceneObject* root =
                                                       Engine::SceneObject::CreateTemplate("PopupView");
                                                   root->AddComponent<Engine::UI::LayoutRect>();
                                                   root->AddComponent<PopupView>();
                                                   return root;
                                               });
            stack.Start(context, runtime);
        }
        ~SpecialOfferPopupTest() override
        {
            // The stack stops first, while the managers its popups may use are still set up; they
            // are reset afterwards. Resetting the sound manager also keeps the silent backend of
            // the sound test from reaching later tests.
            stack.Stop();
            Korvel::Framework::Addressables::AddressableManager::Reset();
            Engine::Audio::SoundManager::Reset();
        }

        SpecialOfferPopup* Show(std::shared_ptr<Scripts::Runtime::Shop::ISpecialOfferWithPrefab> offer)
        {
            runtime.Await(stack.holder->Show(SpecialOfferPopup::ID, std::move(offer), true)->WaitForShow());
            return stack.holder->GetOnStack<SpecialOfferPopup>(true);
        }

        // The offer's view as the popup placed it, or null.
        static PopupView* ViewIn(SpecialOfferPopup& popup)
        {
            // Null has two causes: the popup has no Offer object, or its OfferView is null or of
            // another type, which the cast turns into null.
            return popup.Offer.Get() != nullptr ? dynamic_cast<PopupView*>(popup.Offer->OfferView()) : nullptr;
        }

        // Closing may take several frames, so frames are run until the popup has left the stack
        // instead of counting a fixed number.
        void WaitUntilClosed()
        {
            runtime.RunUntil([&] { return stack.holder->GetOnStack<SpecialOfferPopup>(false) == nullptr; });
        }

        // The path starts at the popup's own object, for example "Panel/Close". The result is null
        // when the object is missing or carries no Button, so callers check it before pressing.
        static Engine::UI::Button* Button(SpecialOfferPopup& popup, const std::string& path)
        {
            Engine::SceneObject* object = popup.Owner()->Find(path);
            return object != nullptr ? object->GetComponent<Engine::UI::Button>() : nullptr;
        }

        // Outlives the views that listen to it.
        Pack pack;
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::TestScreenStack stack;
    };
} // namespace

TEST_F(SpecialOfferPopupTest, AnOfferShowsInItsOwnViewAndATapOnItsProductCountsAsBuy)
{
    SpecialOfferPopup* popup = Show(std::make_shared<ViewOffer>("deal", &pack, Engine::AssetRef(ViewAddress)));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Offer.Get(), nullptr);
    auto* view = ViewIn(*popup);
    ASSERT_NE(view, nullptr) << "the offer's view asset is placed in the popup";
    EXPECT_EQ(view->Owner()->Parent(), popup->Offer->Owner());
    EXPECT_FALSE(popup->PlainView->ActiveSelf()) << "the plain view stays out of the way";
    EXPECT_FALSE(popup->m_OfferIdDebugObject->ActiveSelf());
    // The popup made this view from the template, so its product can only be set now, after the
    // show.
    view->Product = &pack;

    // This source is never cancelled, so a wait on its token can end only through a buy or a
    // close.
    Engine::CancellationTokenSource never;
    auto waiting = popup->WaitForBuyClickOrClose(never.Token());
    // Frames without any input must leave the wait open; otherwise the true result below would not
    // prove that the tap caused it.
    runtime.RunFrames(3);
    EXPECT_FALSE(waiting.IsCompleted());
    view->OnOfferClick();
    EXPECT_TRUE(runtime.Await(waiting));

    // Shown again, a tap on the view before the caller begins to wait still counts.
    popup->CloseClick();
    WaitUntilClosed();
    popup = Show(std::make_shared<ViewOffer>("again", &pack, Engine::AssetRef(ViewAddress)));
    ASSERT_NE(popup, nullptr);
    // The view is looked up again and given its product again, because the one from the first
    // showing belonged to the previous offer.
    view = ViewIn(*popup);
    ASSERT_NE(view, nullptr);
    view->Product = &pack;
    // The tap comes before the wait exists, so the popup has to remember it and let the wait that
    // starts afterwards return true.
    view->OnOfferClick();
    EXPECT_TRUE(runtime.Await(popup->WaitForBuyClickOrClose(never.Token())));
}

TEST_F(SpecialOfferPopupTest, AnOfferWithoutAViewSaysWhatItSellsAndItsBuyButtonBuys)
{
    // The offer is built without an asset reference. That is what makes the popup fall back to its
    // plain view, with the offer's id "plain" as caption and the product's name and price below.
    SpecialOfferPopup* popup = Show(std::make_shared<ViewOffer>("plain", &pack));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Offer->OfferView(), nullptr);
    EXPECT_TRUE(popup->PlainView->ActiveSelf());
    EXPECT_EQ(popup->Caption->GetText(), "plain");
    EXPECT_EQ(popup->ProductText->GetText(), "Gem pack");
    EXPECT_EQ(popup->PriceText->GetText(), "4.99 USD");

    Engine::CancellationTokenSource never;
    auto waiting = popup->WaitForBuyClickOrClose(never.Token());
    Engine::UI::Button* buy = Button(*popup, "Panel/PlainView/Buy");
    ASSERT_NE(buy, nullptr);
    buy->onClick.Invoke();
    EXPECT_TRUE(runtime.Await(waiting));

    // After a failed purchase the caller forgets the press and waits again.
    popup->Reset();
    // Without the Reset before it, the remembered first press would complete this wait at once.
    // The three idle frames show that it stays open.
    auto again = popup->WaitForBuyClickOrClose(never.Token());
    runtime.RunFrames(3);
    EXPECT_FALSE(again.IsCompleted());
    // The same button has to work a second time: Reset forgets the press but must keep the button
    // connected.
    buy->onClick.Invoke();
    EXPECT_TRUE(runtime.Await(again));
}

TEST_F(SpecialOfferPopupTest, LeavingOrRunningOutOfTimeEndsTheWaitUnbought)
{
    SpecialOfferPopup* popup = Show(std::make_shared<ViewOffer>("deal", &pack, Engine::AssetRef(ViewAddress)));
    ASSERT_NE(popup, nullptr);
    Engine::CancellationTokenSource timeout;
    auto timedOut = popup->WaitForBuyClickOrClose(timeout.Token());
    runtime.RunFrames(2);
    // Cancelling the token stands for the time running out. It ends the wait with false, the same
    // result as leaving, but the popup stays open for the next part.
    timeout.Cancel();
    EXPECT_FALSE(runtime.Await(timedOut));

    Engine::CancellationTokenSource never;
    // A new source is needed here, since a wait on the cancelled token could end without the close
    // button being pressed.
    auto closed = popup->WaitForBuyClickOrClose(never.Token());
    Engine::UI::Button* close = Button(*popup, "Panel/Close");
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    EXPECT_FALSE(runtime.Await(closed));
    // The wait may end before the popup is gone, so the stack is checked only after the close has
    // run through.
    WaitUntilClosed();
    EXPECT_EQ(stack.holder->GetOnStack<SpecialOfferPopup>(false), nullptr);

    // Shown again, the popup's view takes the new offer's taps.
    popup = Show(std::make_shared<ViewOffer>("next", &pack, Engine::AssetRef(ViewAddress)));
    ASSERT_NE(popup, nullptr);
    auto* view = ViewIn(*popup);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(popup->ShownOffer()->Id(), "next");
    auto bought = popup->WaitForBuyClickOrClose(never.Token());
    // This view's Product was left null, and the tap still has to count as a buy.
    view->OnOfferClick();
    EXPECT_TRUE(runtime.Await(bought));
}

TEST_F(SpecialOfferPopupTest, AWaitOnAPopupDestroyedMeanwhileEndsUnboughtAtTheNextUpdate)
{
    SpecialOfferPopup* popup = Show(std::make_shared<ViewOffer>("deal", &pack, Engine::AssetRef(ViewAddress)));
    ASSERT_NE(popup, nullptr);
    Engine::CancellationTokenSource never;
    auto waiting = popup->WaitForBuyClickOrClose(never.Token());
    runtime.RunFrames(2);
    EXPECT_FALSE(waiting.IsCompleted());
    // From here on popup points to a destroyed object, so the rest of the test touches nothing but
    // the waiting task.
    Engine::DestroyNow(popup->Owner());
    // Completing inside the destruction would run the waiting caller's code while the popup is
    // being torn down, so the result has to come one frame later.
    EXPECT_FALSE(waiting.IsCompleted()) << "not inside the destruction";
    runtime.RunFrames(1);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(waiting.Result());
}

// The popup's own sound greets an offer without video; a video offer brings its own sound.
TEST_F(SpecialOfferPopupTest, ThePopupSoundPlaysOnlyForAnOfferWithoutVideo)
{
    // The test keeps its own share of the backend so that it can clear and read the list of played
    // sounds.
    auto audio = std::make_shared<Engine::Audio::SilentBackend>();
    Engine::Audio::SoundManager::SetBackend(audio);
    // The clip's name must equal the one put in OnEventSounds below, or the sound would not be
    // found.
    Engine::Audio::SoundManager::AddClip({"offer_popup", "", "", 0});
    Engine::CancellationTokenSource timeout;
    for (const bool video : {false, true})
    {
        // Nothing but the video flag is set, so the two passes differ in that alone.
        auto offer = std::make_shared<Scripts::Runtime::Shop::SpecialOfferWithPrefab>();
        offer->m_HasVideo = video;
        SpecialOfferPopup* popup = Show(offer);
        ASSERT_NE(popup, nullptr);
        // The component is looked up before one is added, so a popup object that is used again in
        // the second pass does not get a second SoundEffect.
        auto* sound = popup->Owner()->GetComponent<Korvel::Framework::Components::SoundEffect>();
        if (sound == nullptr)
            sound = popup->Owner()->AddComponent<Korvel::Framework::Components::SoundEffect>();
        sound->OnEventSounds = {"offer_popup"};
        popup->PopupSFX = sound;
        // Drops whatever was played during the show, so the count below covers the time from the
        // start of the wait.
        audio->Clear();
        auto waiting = popup->WaitForBuyClickOrClose(timeout.Token());
        runtime.RunFrames(2);
        // The first pass, without video, expects exactly 1 sound and the second, with video,
        // expects 0.
        EXPECT_EQ(audio->Played().size(), video ? 0u : 1u) << (video ? "a video offer" : "an offer without video");
        // The source named timeout is never cancelled in this test; the close is what ends the
        // wait with false.
        popup->CloseClick();
        EXPECT_FALSE(runtime.Await(waiting));
        // The popup has to be off the stack before the next pass shows it with the other offer.
        WaitUntilClosed();
    }
}
