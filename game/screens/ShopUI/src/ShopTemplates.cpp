/*
 * Supplies the building blocks from which shop screens are put together in code, from plain areas
 * and pictures up to whole card slots, product tiles and the special offer tile. The small helpers
 * create an object and place it in its parent. The larger ones call them, add the component that
 * drives the part and store the created children in that component's fields. The result stays in
 * the scene tree under the given parent, and the returned pointer lets the caller wire it further.
 */
#include "game/ShopUI/ShopTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"
#include "game/Shop/OfferViewSize.h"

namespace Scripts::UI::Shop::Templates
{
    using Runtime::Screens::Stretch;
    using Runtime::Screens::TemplateBox;
    using Runtime::Screens::TemplateLabel;

    namespace
    {
        // Both anchors sit on the parent's centre, so the anchor box has no area of its own and
        // the size delta is the full size: {150, 200} gives 150 by 200 whatever the parent
        // measures.
        Engine::SceneObject* Sized(Engine::SceneObject* parent, const char* name, Engine::Vector2 size)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Stretch(object, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(size);
            return object;
        }

        // CardSlot builds two of these and puts its hero header in the same band, 0.3 to 0.8 of
        // the height, so two shown at once would overlap. In a slot 200 high the band is 100 high:
        // 70 for the icon and 30 for the name.
        Runtime::Screens::GameCardHeader* CardHeader(Engine::SceneObject* parent, const char* name)
        {
            Engine::SceneObject* object = Area(parent, name, {0, 0.3f}, {1, 0.8f});
            auto* header = object->AddComponent<Runtime::Screens::GameCardHeader>();
            header->Icon = Picture(object, "Icon", {0.15f, 0.3f}, {0.85f, 1});
            header->NameText = TemplateLabel(object, "Name", "", 12, {0, 0}, {1, 0.3f});
            // The offer's card shows the header it needs.
            object->SetActive(false);
            return header;
        }
    } // namespace

    Engine::UI::Image* Picture(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax)
    {
        // White is the neutral tint, so a sprite keeps its own colours.
        Engine::UI::Image* image = TemplateBox(parent, name, anchorMin, anchorMax, Engine::Color::White());
        image->SetPreserveAspect(true);
        // Pictures often lie on a button's surface; with raycasts off the tap reaches the button
        // behind them.
        image->SetRaycastTarget(false);
        return image;
    }

    // No graphic is added, so the area itself is invisible and just groups what is put in it.
    Engine::SceneObject* Area(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                              Engine::Vector2 anchorMax)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        Stretch(object, anchorMin, anchorMax);
        return object;
    }

    Engine::SceneObject* Row(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, float spacing)
    {
        Engine::SceneObject* row = Area(parent, name, anchorMin, anchorMax);
        auto* layout = row->AddComponent<Engine::UI::HorizontalLayout>();
        layout->SetSpacing(spacing);
        // With these four switched off the layout only places the children, and they keep the size
        // they were given. Width and height control would override the size that Sized sets on a
        // card slot.
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        layout->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
        return row;
    }

    Runtime::Screens::CurrencyChangeView* CostView(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                                   Engine::Vector2 anchorMax, int fontSize)
    {
        Engine::SceneObject* cost = Area(parent, "Cost", anchorMin, anchorMax);
        // The popup's Initialize finds this component by searching its children, so a price built
        // here needs no registration of its own there.
        auto* view = cost->AddComponent<Runtime::Screens::CurrencyChangeView>();
        view->Icon = Picture(cost, "Icon", {0.05f, 0.1f}, {0.35f, 0.9f});
        view->Value = TemplateLabel(cost, "Value", "", fontSize, {0.37f, 0}, {0.98f, 1});
        return view;
    }

    Runtime::Screens::CurrencyDisplay* CurrencyBar(Engine::SceneObject* parent, const char* name,
                                                   Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
    {
        Engine::UI::Image* back = TemplateBox(parent, name, anchorMin, anchorMax, {0.1f, 0.1f, 0.14f, 0.9f});
        back->SetRaycastTarget(false);
        auto* display = back->Owner()->AddComponent<Runtime::Screens::CurrencyDisplay>();
        display->_StatIcon = Picture(back->Owner(), "Icon", {0.03f, 0.1f}, {0.25f, 0.9f});
        Engine::UI::Text* count = TemplateLabel(back->Owner(), "Count", "", 20, {0.28f, 0}, {0.97f, 1});
        // The counter sits on the label's own object and points back to it through CountLabel. The
        // display is handed the counter, not the text, so changes to the number go through the
        // counter.
        auto* counter = count->Owner()->AddComponent<Korvel::Framework::Components::TextAditionAnimationScript>();
        counter->CountLabel = count;
        display->StatCount = counter;
        return display;
    }

    // All headers and overlays are created up front and left inactive, so showing an offer is a
    // matter of filling parts and switching them on, not of building them.
    CardPurchaseSlot* CardSlot(Engine::SceneObject* parent, const char* name, Engine::Vector2 size)
    {
        Engine::SceneObject* root = Sized(parent, name, size);
        root->AddComponent<Engine::UI::Image>()->SetColor(SlotColor);
        auto* slot = root->AddComponent<CardPurchaseSlot>();
        slot->PurchaseButton = root->AddComponent<Engine::UI::Button>();
        slot->PurchaseButton->onClick.Bind(slot, &CardPurchaseSlot::Click);
        slot->CardHeader = CardHeader(root, "CardHeader");
        slot->SpellHeader = CardHeader(root, "SpellHeader");
        Engine::SceneObject* hero = Area(root, "HeroHeader", {0, 0.3f}, {1, 0.8f});
        auto* heroHeader = hero->AddComponent<Runtime::Screens::HeroHeader>();
        heroHeader->Icon = Picture(hero, "Icon", {0.15f, 0.3f}, {0.85f, 1});
        heroHeader->NameText = TemplateLabel(hero, "Name", "", 12, {0, 0}, {1, 0.3f});
        hero->SetActive(false);
        slot->HeroHeader = heroHeader;
        // Count and rarity share the top fifth of the slot and meet at 0.28: at a width of 150 the
        // count gets 39 units and the rarity 106.5.
        slot->CountText = TemplateLabel(root, "Count", "", 12, {0.02f, 0.8f}, {0.28f, 1});
        slot->RarityText = TemplateLabel(root, "Rarity", "", 11, {0.28f, 0.8f}, {0.99f, 1});
        slot->CurrencyIcon = Picture(root, "CurrencyIcon", {0.03f, 0.04f}, {0.25f, 0.26f});
        slot->PriceText = TemplateLabel(root, "Price", "", 13, {0.26f, 0.02f}, {0.99f, 0.28f});
        Engine::UI::Image* purchased = TemplateBox(root, "Purchased", {0, 0}, {1, 1}, {0, 0, 0, 0.45f});
        // The purchased overlay covers the whole slot but lets taps through, so the button still
        // receives them and Click has to deal with a purchased slot. The locked overlay keeps the
        // raycast setting that TemplateBox gave it.
        purchased->SetRaycastTarget(false);
        slot->PurchasedPanel = purchased->Owner()->GetComponent<Engine::UI::LayoutRect>();
        Engine::UI::Image* locked = TemplateBox(root, "Locked", {0, 0}, {1, 1}, {0, 0, 0, 0.75f});
        slot->LockedPanel = locked->Owner()->GetComponent<Engine::UI::LayoutRect>();
        // Both lock labels are children of the locked panel, so they appear and disappear with it.
        slot->LockedLevelText = TemplateLabel(locked->Owner(), "Level", "", 14, {0, 0.52f}, {1, 0.8f});
        slot->UnlockCostText = TemplateLabel(locked->Owner(), "UnlockCost", "", 14, {0, 0.22f}, {1, 0.5f});
        purchased->Owner()->SetActive(false);
        locked->Owner()->SetActive(false);
        return slot;
    }

    // The body lives in this source file, so other files can use it just for the View types
    // instantiated explicitly below. A further type needs its own line there, or the program will
    // not link; it also needs the underscored members filled here.
    template <typename View> View* ProductView(Engine::SceneObject* parent, const char* name, Engine::Vector2 size)
    {
        Engine::SceneObject* root = Sized(parent, name, size);
        root->AddComponent<Engine::UI::Image>()->SetColor({0.3f, 0.25f, 0.4f, 1});
        auto* view = root->AddComponent<View>();
        view->_ItemButton = root->AddComponent<Engine::UI::Button>();
        Runtime::Screens::AddEventSound(root, Runtime::Screens::TemplateClips::Tap);
        view->_ProductName = TemplateLabel(root, "Name", "", 13, {0.02f, 0.78f}, {0.98f, 1});
        view->_ProductIcon = Picture(root, "Icon", {0.2f, 0.3f}, {0.8f, 0.78f});
        view->_BuingCurrencyImage = Picture(root, "CurrencyIcon", {0.05f, 0.04f}, {0.32f, 0.26f});
        view->_ProductPrice = TemplateLabel(root, "Price", "", 14, {0.32f, 0.02f}, {0.97f, 0.28f});
        return view;
    }

    template Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate* ProductView<
        Korvel::Framework::Shop::Views::InGameChestProductMonoTemplate>(Engine::SceneObject*, const char*,
                                                                        Engine::Vector2);
    template Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate* ProductView<
        Korvel::Framework::Shop::Views::InGameExchangeProductMonoTemplate>(Engine::SceneObject*, const char*,
                                                                           Engine::Vector2);
    template ZelvanExchangeProductTemplate* ProductView<ZelvanExchangeProductTemplate>(Engine::SceneObject*,
                                                                                       const char*, Engine::Vector2);
    Runtime::Shop::ZelvanSpecialOfferMonoTemplate* OfferTile(Engine::SceneObject* templates)
    {
        using Korvel::Framework::Shop::SpecialOffers::SpecialOfferMonoTemplate;
        Engine::SceneObject* root = Engine::SceneObject::Create("SpecialOffer", templates);
        Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f})->SetSizeDelta(Runtime::Shop::OfferViewSize);
        root->AddComponent<Engine::UI::Image>()->SetColor({0.55f, 0.35f, 0.2f, 1});
        auto* view = root->AddComponent<Runtime::Shop::ZelvanSpecialOfferMonoTemplate>();
        // The offer's own view is placed over the tile and takes its taps.
        view->OfferViewParent = root;
        // Click is named through the base template class, so the view is cast to that base to give
        // Bind an object and a method of the same type.
        root->AddComponent<Engine::UI::Button>()->onClick.Bind(static_cast<SpecialOfferMonoTemplate*>(view),
                                                               &SpecialOfferMonoTemplate::Click);
        Runtime::Screens::AddEventSound(root, Runtime::Screens::TemplateClips::Tap);
        TemplateLabel(root, "Caption", "Special offer", 18, {0, 0}, {1, 1});
        return view;
    }

} // namespace Scripts::UI::Shop::Templates
