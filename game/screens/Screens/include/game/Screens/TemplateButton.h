/*
 * Builds a tappable box in one call: the image, the button and the tap sound share one object, and
 * the caption is a child stretched over it.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

namespace Scripts::Runtime::Screens
{
    inline constexpr Engine::Color TemplateButtonColor{0.35f, 0.45f, 0.7f, 1};

    // A coloured box between the anchors that is a button with its caption, playing the tap.
    inline Engine::UI::Button* TemplateButton(Engine::SceneObject* parent, const char* name, const char* text,
                                              Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                              Engine::Color color = TemplateButtonColor, int fontSize = 24)
    {
        Engine::UI::Image* box = TemplateBox(parent, name, anchorMin, anchorMax, color);
        auto* button = box->Owner()->AddComponent<Engine::UI::Button>();
        AddEventSound(box->Owner(), TemplateClips::Tap);
        // The caption fills the box but takes no touches itself, so a press on the text still
        // reaches the button under it.
        TemplateLabel(box->Owner(), "Label", text, fontSize, {0, 0}, {1, 1});
        return button;
    }
} // namespace Scripts::Runtime::Screens
