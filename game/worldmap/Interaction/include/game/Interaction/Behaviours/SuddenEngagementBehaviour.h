#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Vector2.h"
#include "framework/Core/IUpdateable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/Behaviours/SuddenEngagementCheckpoint.h"
#include "game/Interaction/IInteractionBehaviour.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}

namespace Scripts::Runtime::Interaction
{
    class IInteractionMap;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A danger zone: while the hero stays inside, the battle of the object it sits on starts by
    // itself after a random delay, and again after every battle. A lost battle puts the hero back
    // at the last checkpoint he touched. Time with the map hidden does not count.
    class SuddenEngagementBehaviour : public Engine::Behaviour<SuddenEngagementBehaviour>,
                                      public IInteractionBehaviour,
                                      public Boothstrap::IInitializableContext,
                                      public Korvel::Framework::Core::IUpdateable
    {
    public:
        ENGINE_DECLARE_BASES(SuddenEngagementBehaviour, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IUpdateable);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void Setup(IInteractable* interactable) override { m_Interactable = interactable; }
        // Lets the object's battle run.
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;
        void OnUpdate() override;
        // Bound to the zone area's entered and left events.
        void OnEntered();
        void OnExited();

        bool IsEntered() const { return m_IsEntered; }
        bool IsScheduled() const { return m_IsScheduled; }

        // The shortest and the longest delay before an ambush, in seconds.
        Engine::Vector2 m_AttackTimeWindow;

    private:
        void ScheduleBattle();
        Engine::Task<> StartBattle();
        void OnMapVisibleChanged(bool visible);
        void OnCheckpointEntered(SuddenEngagementCheckpoint* checkpoint);
        float Now() const;

        Korvel::Framework::Core::ITimeService* m_TimeService = nullptr;
        IInteractionMap* m_MapService = nullptr;
        IInteractable* m_Interactable = nullptr;
        Engine::ObjectRef<SuddenEngagementCheckpoint> m_LastCheckpoint;
        std::vector<Engine::ObjectRef<SuddenEngagementCheckpoint>> m_Checkpoints;
        bool m_IsEntered = false;
        bool m_IsScheduled = false;
        float m_EnterTime = 0.0f;
        float m_ScheduledTime = 0.0f;
        bool m_Paused = false;
        float m_PauseStart = 0.0f;
        // Last, so that it ends first when the object goes.
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
