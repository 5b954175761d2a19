/*
 * Registers enabled canvases with the UI system, which lays them out, and answers which canvas is
 * the root of a nested group. Disabled canvases on the way up are passed over, as if they were not
 * there.
 */
#include "engine/ui/Canvas.h"

#include "UiSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRect.h"

#include <cmath>

namespace Engine::UI
{
    void Canvas::Awake()
    {
        if (Owner() != nullptr && dynamic_cast<LayoutRect*>(Owner()->GetTransform()) == nullptr)
            Owner()->AddComponent<LayoutRect>();
    }

    void Canvas::OnEnable()
    {
        UiSystem::Current().AddCanvas(this);
    }

    void Canvas::OnDisable()
    {
        if (auto* system = UiSystem::Find())
            system->RemoveCanvas(this);
    }

    void Canvas::SetScaleFactor(float factor)
    {
        // NaN, infinity, zero and negative factors all become 1.
        m_ScaleFactor = std::isfinite(factor) && factor > 0 ? factor : 1.0f;
    }

    Canvas* Canvas::RootCanvas() const
    {
        const Canvas* root = this;
        // The walk does not stop at the first hit: the last enabled canvas found, the outermost,
        // wins.
        for (SceneObject* at = Owner() != nullptr ? Owner()->Parent() : nullptr; at != nullptr; at = at->Parent())
            if (auto* canvas = at->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled())
                root = canvas;
        return const_cast<Canvas*>(root);
    }

    bool Canvas::IsRootCanvas() const
    {
        // A canvas that overrides sorting counts as a root here, although RootCanvas still returns
        // the outermost one.
        if (m_OverrideSorting)
            return true;
        for (SceneObject* at = Owner() != nullptr ? Owner()->Parent() : nullptr; at != nullptr; at = at->Parent())
            if (auto* canvas = at->GetComponent<Canvas>(); canvas != nullptr && canvas->Enabled())
                return false;
        return true;
    }

    void Canvas::ForceUpdateCanvases()
    {
        if (auto* system = UiSystem::Find())
            system->LayoutAll();
    }
} // namespace Engine::UI
