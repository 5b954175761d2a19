/*
 * Small inline helpers for the popups: one writes a list of currency changes as text, one puts a
 * currency's icon on an image, and one builds a labelled button. The popup templates call the
 * button helper and attach their own click handlers to what it returns. The helpers keep no state
 * between calls.
 */
#pragma once

#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Screens::Popups
{
    // A price as one line: "40 Gold, 2 Gems".
    inline std::string CostLine(const std::vector<Korvel::Framework::Currencies::CurrencyChange>& cost)
    {
        std::string line;
        for (const auto& change : cost)
        {
            // The separator goes in only once the line holds text, so none leads or trails, and an
            // empty cost gives an empty string. A change without a currency shows just its number:
            // 40 Gold and a bare 2 read "40 Gold, 2".
            if (!line.empty())
                line += ", ";
            line += std::to_string(change.Value);
            if (const auto* currency = change.Currency.Get())
                line += " " + currency->GetCaption();
        }
        return line;
    }

    // The currency's own icon on the image, or none.
    inline void ShowCurrencyIcon(Engine::UI::Image* image, const Korvel::Framework::Currencies::GameCurrency* currency)
    {
        if (image == nullptr)
            return;
        // A missing currency and a currency without an icon both end in a null sprite, so a reused
        // image does not keep the icon it showed before.
        const auto* icon = currency != nullptr ? currency->Icon.Get() : nullptr;
        image->SetSprite(icon != nullptr ? icon->Sprite() : nullptr);
    }

    // A coloured button with its tap sound and a label, stretched over the anchors.
    inline Engine::UI::Button* PopupButton(Engine::SceneObject* parent, const char* name, const char* text,
                                           Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
    {
        Engine::SceneObject* object = TemplateBox(parent, name, anchorMin, anchorMax, color)->Owner();
        auto* button = object->AddComponent<Engine::UI::Button>();
        AddEventSound(object, TemplateClips::Tap);
        TemplateLabel(object, "Label", text, 30);
        return button;
    }
} // namespace Scripts::Runtime::Screens::Popups
