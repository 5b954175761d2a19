/*
 * Declares a map area that turns physics contacts into two events that scenes can wire up. It
 * carries an id and a destroyed event like other map objects, but answers no to both progress
 * questions, so it is neither counted nor made the active id. The context overload of Initialize
 * and DeInitialize frame its use, and the contact callbacks arrive in between.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "engine/ui/UiEvent.h"
#include "engine/world2d/ITriggerContact2D.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Interaction/InteractableMonoBase.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    // An area that only relays the hero's entering and leaving to designer-wired reactions; it
    // never interacts by itself.
    class MapInteractableZone : public Engine::Behaviour<MapInteractableZone, InteractableMonoBase>,
                                public virtual IMapInteractable,
                                public Boothstrap::IInitializableContext,
                                public Engine::World2D::ITriggerContact2D
    {
    public:
        // With no radius of its own, the zone's extent comes from its collider.
        float InteractionRadius() const override { return 0; }
        Engine::Event<IMapInteractable*>& OnDestroyed() override { return *m_OnDestroyed; }
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        bool CountsAsMapProgress() const override { return false; }
        bool UseAsActiveId() const override { return false; }
        // Names the base on purpose: an unqualified call would recurse into this override.
        void Initialize() override { InteractableMonoBase::Initialize(); }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void SetName(std::string name) override { Engine::Component::SetName(std::move(name)); }
        void SetInteractionPoint(Engine::Vector3 position) override;
        Engine::Component* MonoObject() const override { return const_cast<MapInteractableZone*>(this); }
        void OnTriggerEnter2D(Engine::World2D::Collider2D& other) override;
        void OnTriggerExit2D(Engine::World2D::Collider2D& other) override;

        int32_t m_Id = 0;
        // Entered and Left carry no arguments, so a wired reaction learns that the border was
        // crossed but not by which collider.
        Engine::UI::UiEvent<> Entered;
        Engine::UI::UiEvent<> Left;

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<Engine::Event<IMapInteractable*>> m_OnDestroyed;
    };
} // namespace Scripts::Runtime::Interaction
