/*
 * Builds the scene tree of the army healing panel in code and hands back the ArmyHealingPanel
 * component on its root. Three small helpers do the work: one creates a stretched object, one puts
 * text on such an object, one turns it into a coloured button with an optional caption. The
 * builder goes through the panel band by band and stores each widget that must change later in a
 * field of the component. Positions are fractions of the parent, so the layout scales with
 * whatever object the panel is built under.
 */
#include "game/PreFightPopup/ArmyHealingPanelTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Screens::PreFightPopup
{
    namespace
    {
        const Engine::Color Dark{0.12f, 0.14f, 0.2f, 1};
        const Engine::Color HealGreen{0.3f, 0.7f, 0.35f, 1};
        const Engine::Color Gold{1, 0.85f, 0.3f, 1};

        // Both anchors are fractions of the parent's area, so nested elements multiply.
        // CurrencyIcon spans 0.06 to 0.3 of a button that itself spans 0 to 0.49 of its group,
        // which puts it at about 0.03 to 0.15 of the group's width.
        Engine::SceneObject* Element(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                     Engine::Vector2 anchorMax)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
            Scripts::Runtime::Screens::Stretch(object, anchorMin, anchorMax);
            return object;
        }

        Engine::UI::Text* Label(Engine::SceneObject* parent, const char* name, const char* text, int size,
                                Engine::Vector2 anchorMin, Engine::Vector2 anchorMax)
        {
            auto* label = Element(parent, name, anchorMin, anchorMax)->AddComponent<Engine::UI::Text>();
            label->SetText(text);
            label->SetFontSize(size);
            label->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
            label->SetColor(Engine::Color::White());
            // Text lies over the button it captions, often across its whole area, so it is kept
            // out of hit testing and the button below gets the press.
            label->SetRaycastTarget(false);
            return label;
        }

        // A null text leaves the button without a caption, for callers that place their own
        // children on it, such as an icon with a cost or a caption with a price.
        Engine::UI::Button* Button(Engine::SceneObject* parent, const char* name, const char* text,
                                   Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
        {
            Engine::SceneObject* object = Element(parent, name, anchorMin, anchorMax);
            object->AddComponent<Engine::UI::Image>()->SetColor(color);
            auto* button = object->AddComponent<Engine::UI::Button>();
            if (text != nullptr)
                Label(object, "Label", text, 26, {0, 0}, {1, 1});
            return button;
        }
    } // namespace

    ArmyHealingPanel* BuildArmyHealingPanel(Engine::SceneObject* parent)
    {
        Engine::SceneObject* root = Element(parent, "ArmyHealing", {0, 0}, {1, 1});
        auto* panel = root->AddComponent<ArmyHealingPanel>();

        // The bar stays when the heal group hides, to show the army whole.
        Engine::SceneObject* bar = Element(root, "HealingBar", {0, 0.76f}, {1, 0.96f});
        bar->AddComponent<Engine::UI::Image>()->SetColor(Dark);
        auto* fill = Element(bar, "Fill", {0, 0}, {1, 1})->AddComponent<Engine::UI::Image>();
        fill->SetColor(HealGreen);
        // The fill covers the whole bar and shows progress through its fill amount, from 0 for
        // nothing to 1 for full, so its anchors need no change as the army heals.
        fill->SetType(Engine::UI::Image::Type::Filled);
        fill->SetFillMethod(Engine::UI::Image::FillMethod::Horizontal);
        fill->SetFillAmount(0);
        fill->SetRaycastTarget(false);
        panel->FulleHealedFill = fill;
        panel->TimerLabel = Label(bar, "TimerLabel", "Healed in", 22, {0.02f, 0}, {0.45f, 1});
        panel->FullyHealedTimer = Label(bar, "FullyHealedTimer", "", 24, {0.45f, 0}, {0.98f, 1});

        Engine::SceneObject* heal = Element(root, "HealPanel", {0, 0.52f}, {1, 0.73f});
        panel->HealPanel = heal;
        auto* currencyHeal = Button(heal, "CurrencyHealButton", nullptr, {0, 0}, {0.49f, 1}, HealGreen);
        panel->CurrencyHealButton = currencyHeal;
        auto* icon = Element(currencyHeal->Owner(), "CurrencyIcon", {0.06f, 0.15f}, {0.3f, 0.85f})
                         ->AddComponent<Engine::UI::Image>();
        icon->SetPreserveAspect(true);
        icon->SetRaycastTarget(false);
        panel->HealAllButtonCurrencyIcon = icon;
        panel->HealAllButtonCost = Label(currencyHeal->Owner(), "Cost", "", 26, {0.3f, 0}, {0.95f, 1});
        panel->VideoHealButton =
            Button(heal, "VideoHealButton", "Heal for a video", {0.51f, 0}, {1, 1}, {0.35f, 0.45f, 0.7f, 1});

        // This group takes the same band as HealPanel, 0.52 to 0.73, so the two are alternatives
        // and would overlap if both were shown.
        Engine::SceneObject* active = Element(root, "AutoHealActive", {0, 0.52f}, {1, 0.73f});
        // Label paints its text white, so the gold has to be set on the component it returns. The
        // caption has no field in the panel because its text is fixed here.
        Label(active, "Caption", "Auto-heal", 24, {0, 0}, {0.5f, 1})->SetColor(Gold);
        panel->AutoHealActiveTimer = Label(active, "Timer", "", 24, {0.5f, 0}, {1, 1});
        panel->AutoHealActiveObject = active;

        auto* offer = Button(root, "AutoHealOfferButton", nullptr, {0, 0.28f}, {1, 0.48f}, {0.5f, 0.35f, 0.1f, 1});
        Label(offer->Owner(), "Caption", "Buy auto-heal", 24, {0, 0}, {0.6f, 1});
        panel->AutoHealProductCost = Label(offer->Owner(), "Price", "", 24, {0.6f, 0}, {1, 1});
        panel->AutoHealOfferButton = offer;

        const Engine::Color fight{0.7f, 0.25f, 0.2f, 1};
        // Both fight buttons share one rectangle and one colour. They are kept apart as two fields
        // so that each can be shown and listened to by itself, and they too would overlap if both
        // were active.
        panel->FightButton = Button(root, "FightButton", "Fight", {0.15f, 0}, {0.85f, 0.24f}, fight);
        panel->FightAnywayButton = Button(root, "FightAnywayButton", "Fight anyway", {0.15f, 0}, {0.85f, 0.24f}, fight);
        return panel;
    }
} // namespace Scripts::Screens::PreFightPopup
