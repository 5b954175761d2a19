/*
 * Builds the object tree of the main adventure popup in code and stores its parts in the popup's
 * fields, where the popup's own methods can reach them. BuildTemplate makes the root and the panel
 * and hangs each block on that panel, using small helpers for the priced buttons and the row of
 * perk cards. MapDetails makes the map block, which AdventureMapInfoPopup uses as well. Positions
 * are pairs of anchors given as fractions of the parent, so nested values multiply. Texts that
 * depend on the running adventure start empty, and parts of a later state start hidden or with
 * zero alpha.
 */
#include "AdventureTemplateParts.h"
#include "PerkCardTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "game/AdventureScreens/AdventureMainPopup.h"

namespace Scripts::Runtime::AdventureScreens
{
    namespace
    {
        // The price on a button: the currency's icon and the amount.
        Screens::CurrencyChangeView* CostView(Engine::SceneObject* button)
        {
            Engine::SceneObject* cost = Engine::SceneObject::Create("Cost", button);
            // The price takes the lower 42% of the button and PricedButton puts the caption above
            // it, so the two must change together. The icon spans 0.1 to 0.4 of this strip, which
            // is itself 0.9 of the button wide, so it gets 0.3 * 0.9 = 27% of the button's width.
            Screens::Stretch(cost, {0.05f, 0}, {0.95f, 0.42f});
            auto* view = cost->AddComponent<Screens::CurrencyChangeView>();
            Engine::UI::Image* icon =
                Screens::TemplateBox(cost, "Icon", {0.1f, 0.1f}, {0.4f, 0.9f}, Engine::Color::White());
            icon->SetPreserveAspect(true);
            // The icon lies on top of the button, so it must not catch the clicks meant for it.
            icon->SetRaycastTarget(false);
            view->Icon = icon;
            view->Value = Screens::TemplateLabel(cost, "Value", "", 20, {0.42f, 0}, {0.95f, 1});
            return view;
        }

        // A "Free" mark over a button's price, switched on by the tutorial.
        Engine::SceneObject* FreeMark(Engine::SceneObject* button)
        {
            // Same anchors as the strip in CostView, so the mark sits exactly where the price
            // does. Whoever switches the mark on has to hide the price, or the two are drawn over
            // each other.
            Engine::UI::Text* free = Screens::TemplateLabel(button, "Free", "Free", 20, {0.05f, 0}, {0.95f, 0.42f});
            free->SetColor(TemplateParts::Gold);
            free->Owner()->SetActive(false);
            return free->Owner();
        }

        // Makes a button with a caption above and a price below, and writes the price view into
        // the caller's field through cost. It also adds one entry to m_PriceIndicators and one to
        // m_FreeIndicators, so equal indices in the two lists belong to the same button. The order
        // of the calls sets the index: BuildTemplate makes Roll first (0) and Reroll second (1).
        Engine::UI::Button* PricedButton(AdventureMainPopup* popup, Engine::SceneObject* parent, const char* name,
                                         const char* text, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                         Engine::Color color, Engine::ObjectRef<Screens::CurrencyChangeView>& cost)
        {
            // The button's own text stays empty because a centred one would run into the price;
            // the label on the next line carries the caption.
            Engine::UI::Button* button = TemplateParts::Button(parent, name, "", anchorMin, anchorMax, color);
            Screens::TemplateLabel(button->Owner(), "Caption", text, 28, {0, 0.42f}, {1, 1});
            cost = CostView(button->Owner());
            popup->m_PriceIndicators.emplace_back(cost.Get()->Owner());
            popup->m_FreeIndicators.emplace_back(FreeMark(button->Owner()));
            return button;
        }

        PerksPanel* PerkRow(Engine::SceneObject* parent)
        {
            Engine::SceneObject* row = Engine::SceneObject::Create("PerksPanel", parent);
            Screens::Stretch(row, {0.04f, 0.33f}, {0.96f, 0.58f});
            auto* panel = row->AddComponent<PerksPanel>();
            for (int i = 0; i < AdventureMainPopup::PerksPerRoll; ++i)
            {
                // Cards start every 0.33 of the row and are 0.3 wide, which leaves gaps of 0.03.
                // For i = 0, 1, 2 they span 0.02 to 0.32, 0.35 to 0.65 and 0.68 to 0.98. A fourth
                // card would start at 1.01, outside the row, so a larger PerksPerRoll needs new
                // numbers here.
                const float left = 0.02f + 0.33f * static_cast<float>(i);
                panel->m_PerkVisuals.emplace_back(BuildPerkCard(row, "Perk", {left, 0.02f}, {left + 0.3f, 0.98f}));
            }
            return panel;
        }
    } // namespace

    // Top to bottom: the caption and the close button; the map with the restricted factions;
    // the three perk cards; the army power; roll, or reroll and play.
    Engine::SceneObject* AdventureMainPopup::BuildTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("AdventureMainPopup");
        auto* popup = Screens::AddPopupOverCanvas<AdventureMainPopup>(root);
        popup->m_IsTransparentScreen = true;
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", {0.03f, 0.1f}, {0.97f, 0.92f}, TemplateParts::PanelColor)->Owner();
        Screens::TemplateLabel(panel, "Caption", "Adventure", 38, {0.05f, 0.88f}, {0.75f, 0.98f})
            ->SetColor(TemplateParts::Gold);
        TemplateParts::Button(panel, "Close", "Close", {0.78f, 0.89f}, {0.97f, 0.97f}, TemplateParts::No, 20)
            ->onClick.Bind(popup, &AdventureMainPopup::Close);

        popup->m_AdventureMapDetails = TemplateParts::MapDetails(panel, {0.04f, 0.6f}, {0.96f, 0.86f});
        popup->m_PerksPanel = PerkRow(panel);

        Engine::SceneObject* power = Engine::SceneObject::Create("ArmyPower", panel);
        Screens::Stretch(power, {0.1f, 0.22f}, {0.9f, 0.31f});
        auto* powerGroup = power->AddComponent<Engine::UI::AlphaGroup>();
        // The group stays active but invisible until its alpha is raised through m_ArmyPowerPanel.
        powerGroup->SetAlpha(0);
        popup->m_ArmyPowerPanel = powerGroup;
        Screens::TemplateLabel(power, "Caption", "Army power", 24, {0, 0}, {0.55f, 1})
            ->SetAlignment(Engine::UI::TextAnchor::MiddleRight);
        Engine::UI::Text* value = Screens::TemplateLabel(power, "Value", "", 34, {0.58f, 0}, {1, 1});
        value->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        value->SetFontStyle(Engine::UI::FontStyle::Bold);
        popup->m_ArmyPowerText = value;

        // Roll lies across the middle (0.25 to 0.75) and overlaps both Reroll (0.05 to 0.47) and
        // Play (0.53 to 0.95). It must therefore not be shown together with them.
        Engine::UI::Button* roll = PricedButton(popup, panel, "Roll", "Roll", {0.25f, 0.04f}, {0.75f, 0.19f},
                                                TemplateParts::Accent, popup->m_RollPerksCost);
        roll->onClick.Bind(popup, &AdventureMainPopup::OnRollPerksButtonClicked);
        popup->m_RollPerksButton = roll;
        Engine::UI::Button* reroll = PricedButton(popup, panel, "Reroll", "Reroll", {0.05f, 0.04f}, {0.47f, 0.19f},
                                                  {0.27f, 0.33f, 0.45f, 1}, popup->m_ReRollPerksCost);
        reroll->onClick.Bind(popup, &AdventureMainPopup::OnRerollPerksButtonClicked);
        popup->m_ReRollPerksButton = reroll;
        Engine::UI::Button* play =
            TemplateParts::Button(panel, "Play", "Play", {0.53f, 0.04f}, {0.95f, 0.19f}, TemplateParts::Yes, 34);
        play->onClick.Bind(popup, &AdventureMainPopup::OnButtonPlayClicked);
        popup->m_PlayButton = play;
        // The template starts in the state before the first roll, with just the Roll button in the
        // bottom row.
        reroll->Owner()->SetActive(false);
        play->Owner()->SetActive(false);
        return root;
    }

    // Builds the map block between the given anchors of parent and returns its component with the
    // fields filled in. AdventureMapDetails writes the map's name, description and thumbnail into
    // it later.
    AdventureMapDetails* TemplateParts::MapDetails(Engine::SceneObject* parent, Engine::Vector2 anchorMin,
                                                   Engine::Vector2 anchorMax)
    {
        Engine::UI::Image* back =
            Screens::TemplateBox(parent, "MapDetails", anchorMin, anchorMax, TemplateParts::DarkColor);
        back->SetRaycastTarget(false);
        Engine::SceneObject* object = back->Owner();
        auto* details = object->AddComponent<AdventureMapDetails>();
        Engine::UI::Image* thumbnail =
            Screens::TemplateBox(object, "Thumbnail", {0.03f, 0.36f}, {0.33f, 0.95f}, {0.3f, 0.36f, 0.46f, 1});
        thumbnail->SetPreserveAspect(true);
        thumbnail->SetRaycastTarget(false);
        details->m_MapImage = thumbnail;
        Engine::UI::Text* name = Screens::TemplateLabel(object, "MapName", "", 30, {0.36f, 0.72f}, {0.97f, 0.95f});
        name->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        name->SetColor(TemplateParts::Gold);
        details->m_MapNameText = name;
        Engine::UI::Text* description =
            Screens::TemplateLabel(object, "MapDescription", "", 20, {0.36f, 0.38f}, {0.97f, 0.72f});
        description->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
        details->m_MapDescriptionText = description;

        Engine::SceneObject* restrictions = Engine::SceneObject::Create("FactionRestrictions", object);
        Screens::Stretch(restrictions, {0.03f, 0.04f}, {0.97f, 0.32f});
        Engine::UI::Text* caption =
            Screens::TemplateLabel(restrictions, "Caption", "Not playable:", 20, {0, 0}, {0.45f, 1});
        caption->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        for (int i = 0; i < 3; ++i)
        {
            // Three slots of width 0.15 start at 0.47, 0.64 and 0.81, to the right of the caption
            // that ends at 0.45. The last one ends at 0.96, so one more slot would not fit.
            const float left = 0.47f + 0.17f * static_cast<float>(i);
            Engine::UI::Image* faction = Screens::TemplateBox(restrictions, "Faction", {left, 0.05f},
                                                              {left + 0.15f, 0.95f}, Engine::Color::White());
            faction->SetPreserveAspect(true);
            faction->SetRaycastTarget(false);
            // A slot starts hidden; SetupRestrictedFractions switches it on once it has an icon
            // for it.
            faction->Owner()->SetActive(false);
            details->m_FractionImages.emplace_back(faction);
        }
        details->m_FactionRestrictions = restrictions;
        return details;
    }
} // namespace Scripts::Runtime::AdventureScreens
