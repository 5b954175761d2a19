#include "engine/ui/AnchoredPlaces.h"

#include "engine/ui/LayoutRect.h"

#include <vector>

namespace Engine::UI
{
    void CopyAnchoredPlaces(const SceneObject& original, SceneObject& copy)
    {
        // Both lists come in tree order, so a parent is placed before its children.
        const std::vector<LayoutRect*> from = original.GetComponentsInChildren<LayoutRect>(true);
        const std::vector<LayoutRect*> to = copy.GetComponentsInChildren<LayoutRect>(true);
        if (from.size() != to.size())
            return;
        for (size_t i = 0; i < from.size(); ++i)
            to[i]->SetAnchoredPosition(from[i]->AnchoredPosition());
    }
} // namespace Engine::UI
