#pragma once

#include "engine/core/Component.h"

namespace Engine::UI
{
    // Settings for the elements below an object: their alpha (multiplied along the path
    // from the canvas down, up to a group that ignores its parents), whether they take
    // input (interactable) and whether they can be hit by the pointer (blocks-raycasts).
    class AlphaGroup : public Behaviour<AlphaGroup>
    {
    public:
        float Alpha() const { return m_Alpha; }
        void SetAlpha(float alpha);
        bool Interactable() const { return m_Interactable; }
        void SetInteractable(bool interactable) { m_Interactable = interactable; }
        bool BlocksRaycasts() const { return m_BlocksRaycasts; }
        void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
        bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
        void SetIgnoreParentGroups(bool ignore) { m_IgnoreParentGroups = ignore; }

        // The alpha of an object below the groups: the product of the enabled groups on
        // its path, stopping after one that ignores its parents.
        static float EffectiveAlphaAt(const SceneObject* object);
        // Whether the groups on the object's path let it take input.
        static bool IsInteractableAt(const SceneObject* object);
        static bool BlocksRaycastsAt(const SceneObject* object);

    private:
        float m_Alpha = 1;
        bool m_Interactable = true;
        bool m_BlocksRaycasts = true;
        bool m_IgnoreParentGroups = false;
    };
} // namespace Engine::UI
