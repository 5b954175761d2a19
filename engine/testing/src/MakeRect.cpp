/*
 * Builds a child object whose two anchors both sit at {0, 0}, so that position and size are plain
 * numbers that don't stretch with the parent, and returns it for further components.
 */
#include "engine/testing/MakeRect.h"

#include "engine/ui/LayoutRect.h"

#include <utility>

namespace Engine::Testing
{
    SceneObject* MakeRect(SceneObject* parent, std::string name, float x, float y, float w, float h, Vector2 pivot)
    {
        SceneObject* object = SceneObject::Create(std::move(name), parent);
        auto* rect = object->AddComponent<UI::LayoutRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot(pivot);
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        return object;
    }
} // namespace Engine::Testing
