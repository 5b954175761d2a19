/*
 * Adds a replaceable picture, a highlight and a separate standing point to the interaction
 * pipeline inherited from InteractableMonoBase. Initialize has to run before Focus can return a
 * highlight, because the search there fills it. A new picture comes either as a ready sprite or as
 * an asset reference.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Interaction/IFocusable.h"
#include "game/Interaction/IOverridableGraphic.h"
#include "game/Interaction/InteractableMonoBase.h"
#include "game/Interaction/MapInteractableObjectVisual.h"
#include "game/Screens/AddressableSpriteRenderer.h"

#include <memory>

namespace Scripts::Runtime::Interaction
{
    // An object the player taps, with a picture other steps may replace and a highlight.
    class InteractableClickObject : public Engine::Behaviour<InteractableClickObject, InteractableMonoBase>,
                                    public IFocusable,
                                    public IOverridableGraphic
    {
    public:
        // MapInteractableOf overrides this and IMapInteractable's function with one body, so both
        // signatures must stay the same.
        virtual Engine::Component* MonoObject() const { return const_cast<InteractableClickObject*>(this); }
        Engine::Vector3 InteractionPoint() const override;
        float InteractionRadius() const override { return m_InteractionRadius; }
        // Builds the lists, finds the extra visuals and the highlight (never itself), and
        // clears the highlight.
        void Initialize() override;
        void SetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite) override;
        void SetGraphic(const Engine::AssetRef& sprite) override;
        void SetFocus(bool focused) override;

        Engine::SceneObject* ObjectRoot() const { return Owner(); }
        std::shared_ptr<Engine::Render::Sprite> GetGraphic() const;
        IFocusable* Focus() const { return m_Focus->Get(); }

        Engine::ObjectRef<Engine::Render::SpriteRenderer> m_Graphic;
        float m_InteractionRadius = 1.0f;
        // MapInteractableObject::SetInteractionPoint moves this transform itself, and does nothing
        // when it is unset.
        Engine::ObjectRef<Engine::Transform> m_InteractionPoint;
        Engine::ObjectRef<MapInteractableObjectVisual> m_MapInteractableObjectVisual;

    private:
        void ReleaseAddressableGraphic();

        // This class is an IFocusable too, so the search must skip it: a reference to itself would
        // turn a forwarded SetFocus into endless recursion.
        Engine::Transient<Engine::ObjectRef<IFocusable>> m_Focus;
        // Owned here, one at most: resetting or replacing it destroys the one held.
        Engine::Transient<std::unique_ptr<Screens::AddressableSpriteRenderer>> m_AddressableGraphic;
    };
} // namespace Scripts::Runtime::Interaction
