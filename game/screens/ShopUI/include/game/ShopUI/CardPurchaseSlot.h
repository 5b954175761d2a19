#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/HeroHeader.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Shop
{
    class ShopCardOffer;
}

namespace Scripts::UI::Shop
{
    // One card offer: the card's header by its kind, rarity, count and price, with a lock and a
    // bought overlay.
    class CardPurchaseSlot : public Engine::Behaviour<CardPurchaseSlot>
    {
    public:
        static constexpr const char* PurchasedTerm = "Button/Purchased";

        Engine::ObjectRef<Engine::UI::Button> PurchaseButton;
        Engine::ObjectRef<Runtime::Screens::GameCardHeader> CardHeader;
        Engine::ObjectRef<Runtime::Screens::GameCardHeader> SpellHeader;
        Engine::ObjectRef<Runtime::Screens::HeroHeader> HeroHeader;
        Engine::ObjectRef<Engine::UI::Text> PriceText;
        Engine::ObjectRef<Engine::UI::Text> RarityText;
        Engine::ObjectRef<Engine::UI::Text> CountText;
        Engine::ObjectRef<Engine::UI::Image> CurrencyIcon;
        Engine::ObjectRef<Engine::UI::LayoutRect> LockedPanel;
        Engine::ObjectRef<Engine::UI::LayoutRect> PurchasedPanel;
        Engine::ObjectRef<Engine::UI::Text> LockedLevelText;
        std::shared_ptr<Runtime::Shop::ShopCardOffer> Offer;
        Engine::ObjectRef<Engine::UI::Text> UnlockCostText;
        int UnlockCost = 0;
        bool Locked = false;
        // (sender, the slot): both are this slot.
        Engine::Transient<Engine::Event<const void*, CardPurchaseSlot*>> OnClick;

        void SetCard(std::shared_ptr<Runtime::Shop::ShopCardOffer> offer);
        void SetTexts(const Runtime::Shop::ShopCardOffer& offer);
        void Refresh();
        // Shown only: no purchase reads the lock.
        void SetLocked(bool locked, int unlockLevel, int unlockCost);
        // Bound to the slot's button.
        void Click();
    };

    // The row of card offers: a slot per offer slot of the service, the locked ones marked,
    // the countdown to the next renewal, and the slots' clicks.
    class CardPurchaseSlotPanel : public Engine::Behaviour<CardPurchaseSlotPanel>
    {
    public:
        Engine::Transient<std::vector<Engine::ObjectRef<CardPurchaseSlot>>> Slots;
        Engine::ObjectRef<CardPurchaseSlot> Prefab;
        int SlotsUnlocked = 0;
        Engine::ObjectRef<Engine::UI::Text> RefreshTimer;
        // (the panel, the slot).
        Engine::Transient<Engine::Event<CardPurchaseSlotPanel*, CardPurchaseSlot*>> OnClick;

        // Keeps the slots when the count is the same; otherwise replaces them all.
        void Init(int slotCount);
        // Slots from `unlockedSlots` on, or past the offers, are locked and keep what they showed.
        void SetupOffers(const std::vector<std::shared_ptr<Runtime::Shop::ShopCardOffer>>& offers, int unlockedSlots);
        void RefreshLocks();
        void UpdateTimer(Engine::TimeSpan remaining);
        // Shows the slots' offers again, after a purchase changed one.
        void Refresh();

    protected:
        void OnDestroy() override;

    private:
        void SlotClick(const void* sender, CardPurchaseSlot* slot);
    };
} // namespace Scripts::UI::Shop
