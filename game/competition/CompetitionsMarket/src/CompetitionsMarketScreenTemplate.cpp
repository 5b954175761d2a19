/*
 * Builds the competition market screen in code and registers the builder as a template.
 * BuildTemplate creates the popup with its labels, tabs and offer grid, and calls Build once per
 * reward type to make the slot prefabs, which are parked under an inactive node. Both builders
 * store the widgets they create in component fields, so the components reach them without a search
 * by name. Texts that depend on the offer or the clock start empty or with a placeholder.
 */
#include "game/CompetitionsMarket/CompetitionsMarketScreen.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/ui/LayoutGroup.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"
#include "game/ShopUI/ShopTemplates.h"

namespace Scripts::Runtime::Competitions
{
    namespace
    {
        using namespace Screens;
        namespace Parts = ::Scripts::UI::Shop::Templates;

        // Shared by the slot root and the grid cells, so a change here resizes both together.
        // Three columns with two gaps of 10 take 3 * 150 + 2 * 10 = 470 units of width.
        constexpr Engine::Vector2 SlotSize{150, 230};
        const Engine::Color Shade{0, 0, 0, 0.6f};

        const char* NameOf(RewardType type)
        {
            switch (type)
            {
            case RewardType::Hero:
                return "HeroSlot";
            case RewardType::Unit:
                return "UnitSlot";
            case RewardType::Currency:
                return "CurrencySlot";
            case RewardType::Avatar:
                return "AvatarSlot";
            case RewardType::Chest:
                return "ChestSlot";
            }
            // Reached only for a value outside the listed reward types, since each case returns.
            return "Slot";
        }
    } // namespace

    // Creates one slot under parent and wires its parts; slots of different types differ only in
    // object name and m_SlotType. The pairs of numbers are fractions of the parent rectangle,
    // first the lower left corner and then the upper right.
    CompetitionsMarketPurchaseSlot* CompetitionsMarketPurchaseSlot::Build(Engine::SceneObject* parent, RewardType type)
    {
        Engine::SceneObject* root = Engine::SceneObject::Create(NameOf(type), parent);
        // Both anchors sit on the centre point, so the parent does not stretch the slot and
        // SetSizeDelta gives it its full size.
        Engine::UI::LayoutRect* rect = Stretch(root, {0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta(SlotSize);
        root->AddComponent<Engine::UI::Image>()->SetColor(Parts::SlotColor);
        auto* slot = root->AddComponent<CompetitionsMarketPurchaseSlot>();
        slot->m_SlotType = type;
        slot->m_RarityColor = TemplateBox(root, "RarityColor", {0, 0.94f}, {1, 1}, Engine::Color::White());
        slot->m_ItemName = TemplateLabel(root, "ItemName", "", 16, {0.04f, 0.84f}, {0.96f, 0.93f});
        slot->m_RarityName = TemplateLabel(root, "RarityName", "", 13, {0.04f, 0.77f}, {0.96f, 0.84f});
        slot->m_Icon = TemplateBox(root, "Icon", {0.18f, 0.4f}, {0.82f, 0.76f}, Engine::Color::White());
        slot->m_Icon->SetPreserveAspect(true);
        slot->m_RewardCount = TemplateLabel(root, "RewardCount", "x1", 18, {0.5f, 0.4f}, {0.96f, 0.5f});
        slot->m_RewardCount->SetColor(Parts::Gold);
        slot->m_RemainingCount = TemplateLabel(root, "RemainingCount", "", 15, {0.04f, 0.3f}, {0.96f, 0.39f});
        Engine::UI::Button* buy =
            TemplateButton(root, "BuyButton", "", {0.06f, 0.04f}, {0.94f, 0.27f}, Parts::BuyColor, 18);
        buy->onClick.Bind(slot, &CompetitionsMarketPurchaseSlot::OnBuyButtonClick);
        slot->m_BuyButton = buy;
        // The icon and the price are children of the button and so are laid out inside it; the
        // icon ends at 0.34 of the width, where the price begins.
        slot->m_PriceCurrency =
            TemplateBox(buy->Owner(), "PriceCurrency", {0.06f, 0.15f}, {0.34f, 0.85f}, Engine::Color::White());
        slot->m_PriceCurrency->SetPreserveAspect(true);
        slot->m_PriceValue = TemplateLabel(buy->Owner(), "PriceValue", "", 20, {0.34f, 0}, {0.96f, 1});
        // Spans 0.3 to 0.94 of the height, which leaves the buy button (up to 0.27) and the rarity
        // strip (from 0.94) uncovered.
        Engine::UI::Image* purchased = TemplateBox(root, "PurchasedOverlay", {0, 0.3f}, {1, 0.94f}, Shade);
        purchased->SetRaycastTarget(false);
        slot->m_PurchasedOverlay = purchased->Owner();
        purchased->Owner()->SetActive(false);
        // Covers the whole slot, buy button included. Like the purchased shade it starts inactive,
        // so a fresh slot shows neither.
        Engine::UI::Image* locked = TemplateBox(root, "LockedOverlay", {0, 0}, {1, 1}, Shade);
        slot->m_LockedOverlay = locked->Owner();
        slot->m_LockedOverlayText = TemplateLabel(locked->Owner(), "LockedText", "", 18, {0, 0.3f}, {1, 0.6f});
        locked->Owner()->SetActive(false);
        return slot;
    }

    Engine::SceneObject* CompetitionsMarketScreen::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("CompetitionsMarketScreen");
        auto* screen = AddPopupOverCanvas<CompetitionsMarketScreen>(root);
        screen->m_IsTransparentScreen = true;
        Engine::SceneObject* templates = Engine::SceneObject::Create("Templates", root);
        // The inactive parent keeps the prefabs beneath it off the visible screen, while the slot
        // objects themselves are not switched off.
        templates->SetActive(false);
        screen->m_HeroSlotPrefab = Slot::Build(templates, RewardType::Hero);
        screen->m_UnitSlotPrefab = Slot::Build(templates, RewardType::Unit);
        screen->m_CurrencySlotPrefab = Slot::Build(templates, RewardType::Currency);
        screen->m_AvatarSlotPrefab = Slot::Build(templates, RewardType::Avatar);
        screen->m_ChestSlotPrefab = Slot::Build(templates, RewardType::Chest);

        Engine::SceneObject* panel =
            TemplateBox(root, "Panel", {0.03f, 0.08f}, {0.97f, 0.92f}, Parts::PanelColor)->Owner();
        TemplateLabel(panel, "Caption", "Competition Market", 32, {0.04f, 0.92f}, {0.96f, 0.99f})
            ->SetColor(Parts::Gold);
        TemplateLabel(panel, "ArenaLabel", "Arena", 20, {0.04f, 0.86f}, {0.22f, 0.91f});
        screen->m_ArenaLevelText = TemplateLabel(panel, "ArenaLevel", "", 22, {0.22f, 0.86f}, {0.32f, 0.91f});
        TemplateLabel(panel, "ResetLabel", "Resets in", 20, {0.4f, 0.86f}, {0.62f, 0.91f});
        screen->m_RemainingTimeText = TemplateLabel(panel, "RemainingTime", "", 22, {0.62f, 0.86f}, {0.96f, 0.91f});
        screen->m_WeeklyButton = TemplateButton(panel, "WeeklyTab", "Weekly", {0.04f, 0.79f}, {0.49f, 0.85f});
        screen->m_MonthlyButton = TemplateButton(panel, "MonthlyTab", "Monthly", {0.51f, 0.79f}, {0.96f, 0.85f});

        Engine::SceneObject* offers = Engine::SceneObject::Create("Offers", panel);
        Stretch(offers, {0.03f, 0.11f}, {0.97f, 0.78f});
        auto* grid = offers->AddComponent<Engine::UI::GridLayout>();
        grid->SetCellSize(SlotSize);
        grid->SetSpacing({10, 10});
        grid->SetConstraint(Engine::UI::GridLayout::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        grid->SetChildAlignment(Engine::UI::TextAnchor::UpperCenter);
        // The container is left empty here; slots placed in it are arranged by the grid.
        screen->m_OffersContainer = offers;

        Engine::UI::Button* close =
            TemplateButton(panel, "Close", "Close", {0.3f, 0.02f}, {0.7f, 0.09f}, Parts::CloseColor);
        close->onClick.Bind(screen, &CompetitionsMarketScreen::CloseClick);
        screen->m_CloseButton = close;
        return root;
    }

    void CompetitionsMarketScreen::RegisterTemplate()
    {
        // Passes the function rather than a built object, so nothing of the screen is constructed
        // in this method.
        Engine::TemplateRegistry::Register(TemplateAddress, &CompetitionsMarketScreen::BuildTemplate, true);
    }
} // namespace Scripts::Runtime::Competitions
