/*
 * Declares the map object that reacts to being walked into rather than tapped. The trigger base
 * brings the interaction and its steps, and this class adds what the map needs to track it: an id,
 * a destroyed event and set-up with the game context. The id has to be set before Exhaust, which
 * reports the object by that number.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IExhaustable.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Interaction/InteractableTrigger.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    // A map trigger: an area the hero walks into, numbered and tracked by the map like an object.
    class MapInteractableTrigger : public Engine::Behaviour<MapInteractableTrigger, InteractableTrigger>,
                                   public virtual IMapInteractable,
                                   public IExhaustable,
                                   public Boothstrap::IInitializableContext
    {
    public:
        Engine::Event<IMapInteractable*>& OnDestroyed() override { return *m_OnDestroyed; }
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        // A trigger can be the active id while progress remains in its after-steps, yet it adds
        // nothing to the map's progress.
        bool CountsAsMapProgress() const override { return false; }
        bool UseAsActiveId() const override { return HasProgressAfterStep(false); }
        // The base is named in the call because a plain Initialize() would come back to this
        // override without end.
        void Initialize() override { InteractableTrigger::Initialize(); }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void SetName(std::string name) override { Engine::Component::SetName(std::move(name)); }
        void SetInteractionPoint(Engine::Vector3 position) override;
        Engine::Component* MonoObject() const override { return const_cast<MapInteractableTrigger*>(this); }
        void Exhaust() override;

        int32_t m_Id = 0;

    protected:
        void OnDestroy() override;

    private:
        Engine::Transient<Engine::Event<IMapInteractable*>> m_OnDestroyed;
    };
} // namespace Scripts::Runtime::Interaction
