#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/UiEvent.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // A harbor: the hero on land boards a ship at the water spawn point, a ship lands him at the
    // ground spawn point. A tap during a crossing does nothing.
    class HarborBehaviour : public Engine::Behaviour<HarborBehaviour>,
                            public IInteractionBehaviour,
                            public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(HarborBehaviour, Boothstrap::IInitializableContext);

        // Each half of the crossing, around the move, in scaled game time.
        static constexpr float HalfCrossing = 0.5f;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        bool IsProcessing() const { return m_IsProcessing; }

        Engine::ObjectRef<Engine::Transform> m_WaterSpawnPoint;
        Engine::ObjectRef<Engine::Transform> m_GroundSpawnPoint;
        // Raised when a crossing starts.
        Engine::UI::UiEvent<> m_ActionBeforeDelay;

    private:
        Map::IMapService* m_MapService = nullptr;
        bool m_IsProcessing = false;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
