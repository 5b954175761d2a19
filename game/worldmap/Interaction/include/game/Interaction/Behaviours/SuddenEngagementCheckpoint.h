#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiEvent.h"
#include "engine/world2d/ITriggerContact2D.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A place in a danger zone where a hero beaten by an ambush is put back. It tells of every
    // contact with its area.
    class SuddenEngagementCheckpoint : public Engine::Behaviour<SuddenEngagementCheckpoint>,
                                       public Engine::World2D::ITriggerContact2D
    {
    public:
        void OnTriggerEnter2D(Engine::World2D::Collider2D&) override { CheckpointEntered.Invoke(this); }
        void OnTriggerExit2D(Engine::World2D::Collider2D&) override {}
        Engine::Transform* RespawnPoint() const { return m_RespawnPoint.Get(); }

        Engine::ObjectRef<Engine::Transform> m_RespawnPoint;
        Engine::UI::UiEvent<SuddenEngagementCheckpoint*> CheckpointEntered;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
