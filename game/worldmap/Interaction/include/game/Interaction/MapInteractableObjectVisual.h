#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Scripts::Runtime::Interaction
{
    // Extra visual pieces of a map object that after-steps switch on or remove; each call does
    // nothing when its object is not set.
    class MapInteractableObjectVisual : public Engine::Behaviour<MapInteractableObjectVisual>
    {
    public:
        // The first on the object or its children, inactive ones included; null when none.
        static MapInteractableObjectVisual* FindOn(const Engine::SceneObject* object)
        {
            return object != nullptr ? object->GetComponentInChildren<MapInteractableObjectVisual>(true) : nullptr;
        }

        void DestroyAfterBehaviour();
        void DestroyAfterDelay();
        void ActivateOnBehaviour();
        void ActivateAfterBehaviour();

        Engine::ObjectRef<Engine::Render::SpriteRenderer> Graphic;
        Engine::ObjectRef<Engine::SceneObject> m_DestroyAfterBehaviour;
        Engine::ObjectRef<Engine::SceneObject> m_ActivateOnBehaviour;
        Engine::ObjectRef<Engine::SceneObject> m_ActivateAfterBehaviour;
        Engine::ObjectRef<Engine::SceneObject> m_DestroyAfterDelay;
    };
} // namespace Scripts::Runtime::Interaction
