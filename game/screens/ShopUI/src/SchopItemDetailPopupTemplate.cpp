/*
 * Builds the popup's scene tree in code: a panel, four detail views stacked in the same area of
 * it, and a Close button beneath them. BuildTemplate adds the popup component first, because each
 * view builder stores its finished view in a field of it. DetailView lays out the parts the views
 * share and leaves each view inactive, so no item is visible until OnSetupBeforeShow picks one.
 * Positions are a lower and an upper corner in fractions of the parent, so a nested box scales
 * with whatever holds it.
 */
#include "game/RewardScreens/RewardInfoTemplate.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ShopUI/SchopItemDetailPopup.h"
#include "game/ShopUI/ShopTemplates.h"

namespace Scripts::UI::Shop
{
    namespace
    {
        using Runtime::Screens::TemplateBox;
        using Runtime::Screens::TemplateButton;
        using Runtime::Screens::TemplateLabel;
        using Templates::Picture;

        // The parts every view has: its caption on top, the price and buy at the bottom.
        template <typename View> View* DetailView(Engine::SceneObject* panel, const char* name)
        {
            // The area starts at 0.14 of the panel's height, clear of Close, which ends at 0.11.
            // Buy begins at 0.01 of this area, which in the panel is 0.14 + 0.86 * 0.01, about
            // 0.149.
            Engine::SceneObject* object = Templates::Area(panel, name, {0, 0.14f}, {1, 1});
            // A View type used here needs Caption, Cost and BuyButton members, which are filled
            // below.
            auto* view = object->AddComponent<View>();
            view->Caption = TemplateLabel(object, "Caption", "", 30, {0.05f, 0.86f}, {0.95f, 0.98f});
            view->Caption->SetColor(Templates::Gold);
            view->Cost = Templates::CostView(object, {0.25f, 0.12f}, {0.75f, 0.22f}, 26);
            view->BuyButton = TemplateButton(object, "Buy", "Buy", {0.25f, 0.01f}, {0.75f, 0.11f}, Templates::BuyColor);
            object->SetActive(false);
            return view;
        }

        void CurrencyView(SchopItemDetailPopup* popup, Engine::SceneObject* panel)
        {
            auto* view = DetailView<CurrencyOfferDetail>(panel, "CurrencyOfferDetail");
            Engine::SceneObject* object = view->Owner();
            view->CurrencyImage = Picture(object, "Currency", {0.3f, 0.5f}, {0.7f, 0.84f});
            view->CurrencyCountText = TemplateLabel(object, "Count", "", 26, {0.05f, 0.4f}, {0.95f, 0.5f});
            // The minus, the number and the plus share one parent, so switching MultiplyPanel off
            // hides the whole row. They take 0 to 0.25, 0.27 to 0.73 and 0.75 to 1 of its width.
            Engine::SceneObject* multiply = Templates::Area(object, "Multiply", {0.15f, 0.25f}, {0.85f, 0.37f});
            TemplateButton(multiply, "Less", "-", {0, 0}, {0.25f, 1}, Templates::SlotColor, 30)
                ->onClick.Bind(view, &CurrencyOfferDetail::LowerMultiply);
            view->MultiplyByText = TemplateLabel(multiply, "By", "x1", 26, {0.27f, 0}, {0.73f, 1});
            TemplateButton(multiply, "More", "+", {0.75f, 0}, {1, 1}, Templates::SlotColor, 30)
                ->onClick.Bind(view, &CurrencyOfferDetail::RaiseMultiply);
            view->MultiplyPanel = multiply;
            popup->CurrencyProductDetail = view;
        }

        void ChestView(SchopItemDetailPopup* popup, Engine::SceneObject* panel)
        {
            auto* view = DetailView<ShopChestOfferDetail>(panel, "ChestOfferDetail");
            Engine::SceneObject* object = view->Owner();
            // The glow box reaches past the chest's box by 0.03 on each side and by 0.02 above and
            // below, so it frames the picture. Moving one means moving the other.
            Engine::UI::Image* glow =
                TemplateBox(object, "Glow", {0.05f, 0.56f}, {0.45f, 0.84f}, {1, 0.9f, 0.5f, 0.25f});
            // The glow is decoration and must not catch taps.
            glow->SetRaycastTarget(false);
            view->glowRect = glow->Owner()->GetComponent<Engine::UI::LayoutRect>();
            Engine::UI::Image* chest = Picture(object, "Chest", {0.08f, 0.58f}, {0.42f, 0.82f});
            view->ChestImage = chest;
            view->chestIconRect = chest->Owner()->GetComponent<Engine::UI::LayoutRect>();
            view->RewardInfo = Runtime::Screens::Rewards::BuildRewardInfoPanel(object, {0.48f, 0.5f}, {0.96f, 0.84f},
                                                                               {0.12f, 0.14f, 0.2f, 0.95f});
            view->currentArenaText = TemplateLabel(object, "Arena", "", 22, {0.05f, 0.38f}, {0.95f, 0.46f});
            view->arenaTerm = Korvel::Framework::Localization::LocalizedTermId("Info/Arena", "Arena");
            // The view keeps this label's scene object, not its text component, so the line can be
            // switched on or off as a whole while its wording is fixed here.
            view->arenaScalesText = TemplateLabel(object, "ArenaScales", "The rewards grow with your arena", 18,
                                                  {0.05f, 0.28f}, {0.95f, 0.36f})
                                        ->Owner();
            popup->ChestOfferDetail = view;
        }

        void CardView(SchopItemDetailPopup* popup, Engine::SceneObject* panel)
        {
            auto* view = DetailView<Shop::CardOfferDetail>(panel, "CardOfferDetail");
            Engine::SceneObject* object = view->Owner();
            // Row positions its children without resizing them, so the slot keeps its 150 by 200
            // and sits in the middle of this place.
            Engine::SceneObject* place = Templates::Row(object, "Card", {0.2f, 0.36f}, {0.8f, 0.84f});
            // CardSlot has already bound the button to the slot's own Click by the time the view's
            // handler is bound to the same event below.
            CardPurchaseSlot* slot = Templates::CardSlot(place, "CardSlot", {150, 200});
            // A tap on the card shows it in full.
            slot->PurchaseButton->onClick.Bind(view, &Shop::CardOfferDetail::OnCardClick);
            view->CardSlot = slot;
            view->CardCountText = TemplateLabel(object, "Count", "", 26, {0.05f, 0.25f}, {0.95f, 0.34f});
            popup->CardOfferDetail = view;
        }

        void AvatarView(SchopItemDetailPopup* popup, Engine::SceneObject* panel)
        {
            auto* view = DetailView<ProfileAvatarOfferDetail>(panel, "AvatarOfferDetail");
            view->m_AvatarImage = Picture(view->Owner(), "Avatar", {0.25f, 0.3f}, {0.75f, 0.84f});
            view->m_PlayerAvatarCaption =
                Korvel::Framework::Localization::LocalizedTermId("Info/Profile_avatar", "Profile avatar");
            popup->AvatarOfferDetail = view;
        }
    } // namespace

    // One view per kind of item over the same place, the one for the shown item active, and
    // "Close" under them.
    Engine::SceneObject* SchopItemDetailPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("SchopItemDetailPopup");
        auto* popup = Runtime::Screens::AddPopupOverCanvas<SchopItemDetailPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.05f, 0.18f}, {0.95f, 0.82f}, Templates::PanelColor)->Owner();
        CurrencyView(popup, panel);
        ChestView(popup, panel);
        CardView(popup, panel);
        AvatarView(popup, panel);
        Engine::UI::Button* close =
            TemplateButton(panel, "Close", "Close", {0.3f, 0.02f}, {0.7f, 0.11f}, Templates::CloseColor);
        close->onClick.Bind(popup, &SchopItemDetailPopup::CloseClick);
        popup->CloseButton = close;
        return root;
    }
} // namespace Scripts::UI::Shop
