#pragma once

#include "engine/world2d/ITriggerContact2D.h"
#include "game/Interaction/InteractableMonoBase.h"

namespace Scripts::Runtime::Interaction
{
    // An invisible area that interacts when a collider walks into it. A contact while its
    // interaction runs is dropped by the pipeline.
    class InteractableTrigger : public Engine::Behaviour<InteractableTrigger, InteractableMonoBase>,
                                public Engine::World2D::ITriggerContact2D
    {
    public:
        float InteractionRadius() const override { return 0; }
        void OnTriggerEnter2D(Engine::World2D::Collider2D& other) override;
        void OnTriggerExit2D(Engine::World2D::Collider2D&) override {}

    protected:
        // Which colliders start an interaction: all of them here.
        virtual bool CollisionEnterApplicable(const Engine::World2D::Collider2D& other) const;
    };
} // namespace Scripts::Runtime::Interaction
