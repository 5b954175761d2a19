/*
 * Builds template parts for popups by stacking the shared box and label helpers under a given
 * parent. The functions are inline because they are defined in a header that several sources may
 * include.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/TemplateLayout.h"
#include "game/Screens/TemplateSounds.h"

namespace Scripts::Runtime::Campaing
{
    // The campaign popups' panel: a dark box with a gold caption line at its top.
    inline Engine::SceneObject* CaptionedPanel(Engine::SceneObject* root, Engine::Vector2 anchorMin,
                                               Engine::Vector2 anchorMax, Engine::UI::Text*& caption,
                                               Engine::Vector2 captionMin, Engine::Vector2 captionMax)
    {
        Engine::SceneObject* panel =
            Screens::TemplateBox(root, "Panel", anchorMin, anchorMax, {0.16f, 0.18f, 0.24f, 1})->Owner();
        // The caption starts empty and is handed back through the reference parameter, so the
        // caller sets its text later. Its parent is the panel, not the root.
        caption = Screens::TemplateLabel(panel, "Caption", "", 30, captionMin, captionMax);
        caption->SetColor({1, 0.85f, 0.3f, 1});
        return panel;
    }

    // A labelled button with the tap sound.
    inline Engine::UI::Button* LabelledButton(Engine::SceneObject* parent, const char* name, const char* label,
                                              Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color)
    {
        Engine::SceneObject* object = Screens::TemplateBox(parent, name, anchorMin, anchorMax, color)->Owner();
        // The button and its sound sit on the box's own object, while the label becomes a child of
        // it.
        auto* button = object->AddComponent<Engine::UI::Button>();
        Screens::AddEventSound(object, Screens::TemplateClips::Tap);
        Screens::TemplateLabel(object, "Label", label, 26);
        return button;
    }
} // namespace Scripts::Runtime::Campaing
