/*
 * Fills the shop's card slots from card offers and manages a row of them. The row's Init builds
 * the slots from a prefab, and SetupOffers then works out which are locked and hands each unlocked
 * slot its offer. A slot shares ownership of its offer, so Refresh can redraw from the same object
 * after its Purchased flag changes. A tap travels from the slot's Click through its OnClick event
 * to the row, which raises its own event with the slot attached.
 */
#include "game/ShopUI/CardPurchaseSlot.h"

#include "engine/core/SceneObject.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "framework/Localization/Terms.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/CardWidgets/GameCardHeader.h"
#include "game/CardWidgets/HeroHeader.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Shop/ShopCardOffer.h"
#include "game/SpellCards/ZelvanSpellCard.h"
#include "game/UnitCards/ZelvanUnitCard.h"

#include <string>

namespace Scripts::UI::Shop
{
    using Runtime::Shop::ShopCardOffer;

    namespace
    {
        // Switches the whole scene object the part sits on, not just the component. Parts that are
        // not wired up are skipped, so callers need no null checks of their own.
        void SetActive(const Engine::Component* part, bool active)
        {
            if (part != nullptr)
                part->Owner()->SetActive(active);
        }

        std::shared_ptr<Engine::Render::Sprite> IconOf(const Korvel::Framework::Currencies::CurrencyChange& cost)
        {
            const auto* currency = cost.Currency.Get();
            const auto* icon = currency != nullptr ? currency->Icon.Get() : nullptr;
            return icon != nullptr ? icon->Sprite() : nullptr;
        }
    } // namespace

    // Picks the header from the card's runtime type: hero, spell or unit. A card of any other kind
    // leaves the three headers as they are.
    void CardPurchaseSlot::SetCard(std::shared_ptr<ShopCardOffer> offer)
    {
        Offer = std::move(offer);
        if (Offer == nullptr)
            return;
        Korvel::Framework::MetaCards::IConcreteCard* card = Offer->Card.get();
        if (auto* hero = dynamic_cast<Cards::CardsPlayerHero*>(card))
        {
            SetActive(SpellHeader.Get(), false);
            SetActive(CardHeader.Get(), false);
            if (Runtime::Screens::HeroHeader* header = HeroHeader.Get())
            {
                SetActive(header, true);
                if (hero->Hero() != nullptr)
                    header->SetHero(*hero->Hero());
            }
        }
        else if (card != nullptr)
        {
            const bool spell = dynamic_cast<Runtime::Spells::ZelvanSpellCard*>(card) != nullptr;
            const bool unit = dynamic_cast<Runtime::Cards::Units::ZelvanUnitCard*>(card) != nullptr;
            if (spell || unit)
            {
                Runtime::Screens::GameCardHeader* used = spell ? SpellHeader.Get() : CardHeader.Get();
                SetActive(spell ? CardHeader.Get() : SpellHeader.Get(), false);
                if (used != nullptr)
                {
                    SetActive(used, true);
                    used->Show(*card, card->CurrentState());
                }
                SetActive(HeroHeader.Get(), false);
            }
        }
        // A card without a rarity leaves the label's old text and colour in place.
        if (Engine::UI::Text* rarityText = RarityText.Get())
            if (const auto* rarity = card != nullptr ? card->Rarity() : nullptr)
            {
                rarityText->SetText(rarity->Label.Value());
                rarityText->SetColor(rarity->Color);
            }
        SetTexts(*Offer);
        if (Engine::UI::Image* icon = CurrencyIcon.Get())
            icon->SetSprite(IconOf(Offer->Cost));
    }

    // Draws everything that depends on the sale state. For a bought offer the price gives way to
    // the PurchasedTerm text, the currency icon goes and the button stops responding; a count of 3
    // reads "3x" either way.
    void CardPurchaseSlot::SetTexts(const ShopCardOffer& offer)
    {
        SetActive(CurrencyIcon.Get(), !offer.Purchased);
        if (Engine::UI::Text* price = PriceText.Get())
            price->SetText(offer.Purchased ? Korvel::Framework::Core::Localization::Terms::TextOrTerm(PurchasedTerm)
                                           : std::to_string(offer.Cost.Value));
        if (Engine::UI::Text* count = CountText.Get())
            count->SetText(std::to_string(offer.Count) + "x");
        if (Engine::UI::Button* button = PurchaseButton.Get())
            button->SetInteractable(!offer.Purchased);
        SetActive(PurchasedPanel.Get(), offer.Purchased);
    }

    void CardPurchaseSlot::Refresh()
    {
        // SetCard takes the pointer by value, so it can be handed the very member it assigns to.
        if (Offer != nullptr)
            SetCard(Offer);
    }

    void CardPurchaseSlot::SetLocked(bool locked, int unlockLevel, int unlockCost)
    {
        Locked = locked;
        UnlockCost = unlockCost;
        SetActive(LockedPanel.Get(), locked);
        SetActive(CardHeader.Get(), !locked);
        // Levels below 1 mean there is nothing to write: the texts keep their content, as for an
        // unlocked slot, for which RefreshLocks passes 0.
        if (unlockLevel < 1)
            return;
        if (Engine::UI::Text* level = LockedLevelText.Get())
            level->SetText(std::to_string(unlockLevel));
        if (Engine::UI::Text* cost = UnlockCostText.Get())
            cost->SetText(std::to_string(unlockCost));
    }

    void CardPurchaseSlot::Click()
    {
        OnClick->Invoke(this, this);
    }

    void CardPurchaseSlotPanel::Init(int slotCount)
    {
        // Existing slots are reused when the count is unchanged, which lets callers run Init
        // before each SetupOffers at little cost.
        if (slotCount == static_cast<int>(Slots->size()))
            return;
        for (auto& slot : *Slots)
            if (CardPurchaseSlot* alive = slot.Get())
            {
                // Detached first, so a click on the old slot can no longer reach this row.
                alive->OnClick->Remove({this, &CardPurchaseSlotPanel::SlotClick});
                Engine::Destroy(alive->Owner());
            }
        Slots->clear();
        for (int i = 0; i < slotCount; ++i)
        {
            CardPurchaseSlot* slot = Engine::Instantiate(Prefab.Get(), Owner());
            slot->OnClick->Add({this, &CardPurchaseSlotPanel::SlotClick});
            Slots->emplace_back(slot);
        }
        RefreshLocks();
    }

    void CardPurchaseSlotPanel::SetupOffers(const std::vector<std::shared_ptr<ShopCardOffer>>& offers,
                                            int unlockedSlots)
    {
        // An unlocked slot without an offer is treated as locked: 4 unlocked slots with 3 offers
        // give 3. The cap also keeps offers[i] in range below.
        SlotsUnlocked = std::min(unlockedSlots, static_cast<int>(offers.size()));
        // Has to run before SetCard: unlocking switches CardHeader on, and SetCard then hides it
        // again for a hero or a spell.
        RefreshLocks();
        for (int i = 0; i < SlotsUnlocked && i < static_cast<int>(Slots->size()); ++i)
            if (CardPurchaseSlot* slot = (*Slots)[i].Get())
                slot->SetCard(offers[i]);
    }

    void CardPurchaseSlotPanel::RefreshLocks()
    {
        for (size_t i = 0; i < Slots->size(); ++i)
        {
            CardPurchaseSlot* slot = (*Slots)[i].Get();
            if (slot == nullptr)
                continue;
            const int index = static_cast<int>(i);
            const bool locked = index >= SlotsUnlocked;
            // The unlock texts start at the fourth slot: level 5 for 500, then 5 levels and 500 more each.
            slot->SetLocked(locked, locked ? 5 * index - 10 : 0, locked ? 500 * index - 1000 : 0);
        }
    }

    void CardPurchaseSlotPanel::UpdateTimer(Engine::TimeSpan remaining)
    {
        if (Engine::UI::Text* timer = RefreshTimer.Get())
            timer->SetText(Korvel::Framework::Core::Helpers::DateTimeHelper::FormatTimeIntervalCountdown(
                static_cast<float>(remaining.TotalSeconds())));
    }

    void CardPurchaseSlotPanel::Refresh()
    {
        for (auto& slot : *Slots)
            if (CardPurchaseSlot* alive = slot.Get())
                alive->Refresh();
    }

    // The slots' events hold delegates to this row, which must not be called once it is gone.
    void CardPurchaseSlotPanel::OnDestroy()
    {
        for (auto& slot : *Slots)
            if (CardPurchaseSlot* alive = slot.Get())
                alive->OnClick->Remove({this, &CardPurchaseSlotPanel::SlotClick});
    }

    // Passes the row itself as the sender, which lets a listener serving several rows tell them
    // apart.
    void CardPurchaseSlotPanel::SlotClick(const void*, CardPurchaseSlot* slot)
    {
        OnClick->Invoke(this, slot);
    }
} // namespace Scripts::UI::Shop
