#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::Runtime::Screens
{
    // Lays the object out between the anchors of its parent, centred, with the offsets as
    // margins; the built-in templates place most of their elements this way. An object that
    // already has a layout rect keeps it rather than gaining a second one.
    inline Engine::UI::LayoutRect* Stretch(Engine::SceneObject* object, Engine::Vector2 anchorMin = {0, 0},
                                           Engine::Vector2 anchorMax = {1, 1}, Engine::Vector2 offsetMin = {},
                                           Engine::Vector2 offsetMax = {})
    {
        auto* rect = object->GetComponent<Engine::UI::LayoutRect>();
        if (rect == nullptr)
            rect = object->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta(offsetMax - offsetMin);
        rect->SetAnchoredPosition((offsetMin + offsetMax) * 0.5f);
        return rect;
    }
} // namespace Scripts::Runtime::Screens
