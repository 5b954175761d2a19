/*
 * Tests the row of card purchase slots: when slots are kept or replaced, which of them are locked,
 * and how a purchased offer looks. The fixture builds a slot template and a panel in code. Each
 * test calls Init for the number of slots and then SetupOffers for their content, and reads the
 * result from the parts of the slots.
 */
#include "game/RecordsTesting/OfferFakes.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Localization/Terms.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/ShopUI/CardPurchaseSlot.h"

#include <gtest/gtest.h>

using Scripts::Runtime::Shop::ShopCardOffer;
using Scripts::UI::Shop::CardPurchaseSlot;
using Scripts::UI::Shop::CardPurchaseSlotPanel;
using ShopUiTesting::Part;

namespace
{
    // Builds a slot with every part the tests read. It hangs under a parent of its own, so it
    // isn't counted among the children of the panel's row.
    CardPurchaseSlot* SlotTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::Create("Slot", Engine::SceneObject::Create("Templates"));
        root->AddComponent<Engine::UI::LayoutRect>();
        auto* slot = root->AddComponent<CardPurchaseSlot>();
        slot->PurchaseButton = Part<Engine::UI::Button>(root, "Buy");
        // Bound on the template, yet a press on a copy has to reach that copy's Click; the locked
        // slot test below depends on this.
        slot->PurchaseButton->onClick.Bind(slot, &CardPurchaseSlot::Click);
        slot->PriceText = Part<Engine::UI::Text>(root, "Price");
        slot->CountText = Part<Engine::UI::Text>(root, "Count");
        slot->CurrencyIcon = Part<Engine::UI::Image>(root, "Currency");
        slot->LockedPanel = Part<Engine::UI::LayoutRect>(root, "Locked");
        slot->PurchasedPanel = Part<Engine::UI::LayoutRect>(root, "Purchased");
        slot->LockedLevelText = Part<Engine::UI::Text>(root, "LockedLevel");
        slot->UnlockCostText = Part<Engine::UI::Text>(root, "UnlockCost");
        return slot;
    }

    bool Shown(const Engine::Component* part)
    {
        // Reads the part's own flag, so a part counts as shown even inside an inactive parent.
        return part->Owner()->ActiveSelf();
    }
} // namespace

class CardPurchaseSlotTest : public ::testing::Test
{
protected:
    CardPurchaseSlotTest()
    {
        gems->SetName("Gems");
        gems->Icon = Engine::AssetLink<Engine::SpriteAsset>(
            std::make_shared<Engine::SpriteAsset>(Engine::Render::Sprite::CreatePlaceholder("gem", 8, 8)));
        panel = Engine::SceneObject::Create("Row")->AddComponent<CardPurchaseSlotPanel>();
        panel->Prefab = SlotTemplate();
    }

    // Makes an offer priced in the fixture's gems. All offers share that one currency, which lets
    // a test compare a slot's icon with the sprite of gems.
    std::shared_ptr<ShopCardOffer> Offer(int32_t cost, int32_t count, bool purchased = false)
    {
        auto offer = std::make_shared<ShopCardOffer>();
        offer->Cost.Currency = Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>(gems);
        offer->Cost.Value = cost;
        offer->Count = count;
        offer->Purchased = purchased;
        return offer;
    }

    // The index isn't checked, so Init has to have made more slots than that before.
    CardPurchaseSlot* Slot(size_t index) const { return (*panel->Slots)[index].Get(); }

    // Declared first, so it is there before the currency and the scene objects are made, and goes
    // after the other members.
    Engine::Testing::HeadlessRuntime runtime;
    std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> gems =
        Engine::DataAsset::Create<Korvel::Framework::Currencies::GameCurrency>();
    CardPurchaseSlotPanel* panel = nullptr;
};

TEST_F(CardPurchaseSlotTest, InitWithTheSameCountKeepsTheSlotsAndAnotherCountReplacesThem)
{
    panel->Init(3);
    panel->SetupOffers({Offer(100, 2), Offer(200, 3), Offer(300, 4)}, 3);
    // The address is kept because an equal pointer after the second Init proves that the slot
    // wasn't rebuilt.
    CardPurchaseSlot* first = Slot(0);
    panel->Init(3);
    EXPECT_EQ(Slot(0), first);
    EXPECT_NE(Slot(0)->Offer, nullptr) << "kept slots keep their offers";

    panel->Init(5);
    // Gives the three replaced slots a frame to leave the row; counted together with the five new
    // ones they would make eight children.
    runtime.RunFrames(1);
    ASSERT_EQ(panel->Slots->size(), 5u);
    EXPECT_EQ(panel->Owner()->ChildCount(), 5u);
    EXPECT_EQ(Slot(0)->Offer, nullptr);
}

TEST_F(CardPurchaseSlotTest, SlotsPastTheOffersAreLockedWithTheirUnlockTextsFromTheFourthOn)
{
    panel->Init(6);
    // Four is passed with only two offers, and SlotsUnlocked ends up as 2: a slot without an offer
    // stays locked.
    panel->SetupOffers({Offer(100, 2), Offer(250, 3)}, 4);
    EXPECT_EQ(panel->SlotsUnlocked, 2);
    struct Case
    {
        size_t Index;
        bool Locked;
        std::string Level;
        std::string Cost;
    };
    // The texts start at index 3 and grow by 5 levels and 500 a slot: index 5 is the third of
    // them, hence "15" and "1500". Index 2 is locked too, but its texts are empty.
    for (const Case& c : {Case{0, false, "", ""}, Case{1, false, "", ""}, Case{2, true, "", ""},
                          Case{3, true, "5", "500"}, Case{4, true, "10", "1000"}, Case{5, true, "15", "1500"}})
    {
        // Names the slot's index in a failure message, as the same checks run for all six.
        SCOPED_TRACE(c.Index);
        CardPurchaseSlot* slot = Slot(c.Index);
        EXPECT_EQ(slot->Locked, c.Locked);
        EXPECT_EQ(Shown(slot->LockedPanel.Get()), c.Locked);
        EXPECT_EQ(slot->LockedLevelText->GetText(), c.Level);
        EXPECT_EQ(slot->UnlockCostText->GetText(), c.Cost);
        EXPECT_EQ(slot->Offer != nullptr, !c.Locked);
    }
    EXPECT_EQ(Slot(1)->PriceText->GetText(), "250");
    EXPECT_EQ(Slot(1)->CountText->GetText(), "3x");

    // A locked slot still reports its click, with whatever it showed last.
    std::vector<std::pair<CardPurchaseSlotPanel*, CardPurchaseSlot*>> clicks;
    panel->OnClick->Add([&](CardPurchaseSlotPanel* from, CardPurchaseSlot* slot) { clicks.emplace_back(from, slot); });
    Slot(4)->PurchaseButton->Press();
    // Has to stop the test on failure, because the next lines read the first element.
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].first, panel);
    EXPECT_EQ(clicks[0].second, Slot(4));
    EXPECT_EQ(clicks[0].second->Offer, nullptr);
}

TEST_F(CardPurchaseSlotTest, APurchasedOfferShowsTheLabelWithoutIconOrButtonAndTheOverlay)
{
    panel->Init(2);
    // Both offers have the same cost and count, so the differences checked below come from the
    // purchased flag alone.
    auto open = Offer(100, 2);
    auto bought = Offer(100, 2, true);
    panel->SetupOffers({open, bought}, 2);
    struct Case
    {
        size_t Index;
        bool Purchased;
        std::string Price;
    };
    for (const Case& c : {Case{0, false, "100"},
                          Case{1, true, Korvel::Framework::Core::Localization::Terms::TextOrTerm("Button/Purchased")}})
    {
        SCOPED_TRACE(c.Index);
        CardPurchaseSlot* slot = Slot(c.Index);
        EXPECT_EQ(slot->PriceText->GetText(), c.Price);
        EXPECT_EQ(Shown(slot->CurrencyIcon.Get()), !c.Purchased);
        EXPECT_EQ(slot->PurchaseButton->IsInteractable(), !c.Purchased);
        EXPECT_EQ(Shown(slot->PurchasedPanel.Get()), c.Purchased);
    }
    EXPECT_EQ(Slot(0)->CurrencyIcon->GetSprite(), gems->Icon->Sprite());

    // The panel shares this offer with the test, so Refresh alone is enough to pick up the change,
    // without another SetupOffers.
    open->Purchased = true;
    panel->Refresh();
    EXPECT_FALSE(Slot(0)->PurchaseButton->IsInteractable());
}
