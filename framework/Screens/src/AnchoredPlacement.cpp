/*
 * Carries anchored positions from one scene object tree over to a copy of it, walking both trees
 * in step.
 */
#include "framework/Screens/AnchoredPlacement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>

namespace Korvel::Framework::Screens::AnchoredPlacement
{
    void Keep(const Engine::SceneObject& original, Engine::SceneObject& copy)
    {
        auto* from = dynamic_cast<const Engine::UI::LayoutRect*>(original.GetTransform());
        auto* to = dynamic_cast<Engine::UI::LayoutRect*>(copy.GetTransform());
        if (from != nullptr && to != nullptr)
            to->SetAnchoredPosition(from->AnchoredPosition());
        // Children are paired by index up to the shorter list: with 3 and 2 children, the third is
        // skipped.
        const size_t count = std::min(original.ChildCount(), copy.ChildCount());
        for (size_t i = 0; i < count; ++i)
            Keep(*original.GetChild(i), *copy.GetChild(i));
    }
} // namespace Korvel::Framework::Screens::AnchoredPlacement
