/*
 * Checks two debug markers drawn over the game: one for a stored account override, one for the
 * purchase tier and points. Each test starts a headless runtime first, calls a marker's Show, and
 * reads text and layout back from the objects that call made. The purchase marker is given a stub
 * service whose values the test changes between frames.
 */
#include "game/DebugConsole/PlayerPurchaseTierDebugView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/DebugService/AccountOverrideDebugView.h"
#include "game/PurchaseTier/PurchaseTierService.h"

#include <gtest/gtest.h>

using Scripts::Runtime::DebugService::AccountOverrideDebugView;
using Scripts::Runtime::DebugService::PlayerPurchaseTierDebugView;

namespace
{
    // The values are plain writable fields, so a test can change what the service answers while
    // the marker is on screen.
    struct Tier final : Scripts::Runtime::Services::PurchaseTier::IPurchaseTierService
    {
        ENGINE_DECLARE_BASES(Tier, IPurchaseTierService);
        int32_t TierValue = 2;
        int32_t Points = 35;
        int32_t GetPurchaseTier() const override { return TierValue; }
        int32_t GetPoints() const override { return Points; }
        void OfferImpression(bool, Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*) override {}
        bool IsEnabled() const override { return true; }
    };

    // Searches down from the object that owns the view, so the tests need not know where in the
    // marker its text sits.
    const Engine::UI::Text* Label(const Engine::Component& view)
    {
        return view.Owner()->GetComponentInChildren<Engine::UI::Text>();
    }
} // namespace

// Each label is one boxed line at the top of the screen after its leading space, as wide as its
// kind says, on a canvas over the game's screens.
TEST(DebugLabels, TheMarkersShowTheirValuesAtTheTopOfTheScreen)
{
    Engine::Testing::HeadlessRuntime runtime;
    Tier tier;
    AccountOverrideDebugView* account = AccountOverrideDebugView::Show(2);
    PlayerPurchaseTierDebugView* purchases = PlayerPurchaseTierDebugView::Show(&tier);
    ASSERT_NE(account, nullptr);
    ASSERT_NE(purchases, nullptr);
    runtime.RunFrames(1);
    EXPECT_EQ(Label(*account)->GetText(), "AO: 2");
    EXPECT_EQ(Label(*purchases)->GetText(), "T: 2 P: 35");
    // There is no second Show here, so the new text proves that the marker asks the service again
    // in the next frame.
    tier.Points = 40;
    runtime.RunFrames(1);
    EXPECT_EQ(Label(*purchases)->GetText(), "T: 2 P: 40") << "drawn again every frame";

    // The box is two levels above the object that holds the text; adding or removing a level
    // between them breaks this climb.
    const auto* frame = Label(*account)->Owner()->Parent()->Parent()->GetComponent<Engine::UI::LayoutRect>();
    EXPECT_FLOAT_EQ(frame->GetRect().height, 40);
    EXPECT_FLOAT_EQ(frame->GetRect().width, AccountOverrideDebugView::Width);
    EXPECT_FLOAT_EQ(frame->AnchoredPosition().x, AccountOverrideDebugView::LeadingSpace);
    EXPECT_NE(account->Owner()->GetComponent<Engine::UI::Canvas>(), nullptr);
}

TEST(DebugLabels, NoStoredOverrideShowsNoMarker)
{
    Engine::Testing::HeadlessRuntime runtime;
    EXPECT_EQ(AccountOverrideDebugView::Show(-1), nullptr);
    EXPECT_EQ(Engine::World::Current()->FindObjectOfType<AccountOverrideDebugView>(), nullptr);
}
