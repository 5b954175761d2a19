#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeInfo.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/IInteractionBehaviour.h"

namespace Scripts::Runtime::Interaction
{
    class IInteractionMap;
}

namespace Scripts::Runtime::Interaction::Behaviours
{
    // One end of a teleport pair: a second after the hero reaches it he stands at the partner's
    // spawn point.
    class MapTeleportBehaviour : public Engine::Behaviour<MapTeleportBehaviour>,
                                 public IInteractionBehaviour,
                                 public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(MapTeleportBehaviour, Boothstrap::IInitializableContext);

        static constexpr float TeleportDelay = 1.0f;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Setup(IInteractable*) override {}
        // Fails, naming the teleport, without a partner, a partner's spawn point or a map.
        Engine::Task<std::shared_ptr<IInteractionResult>> OnInteraction(IInteractable* interactable) override;

        Engine::ObjectRef<MapTeleportBehaviour> OtherTeleport;
        // Where a hero arriving here is put.
        Engine::ObjectRef<Engine::Transform> m_SpawnPoint;

    private:
        IInteractionMap* m_MapService = nullptr;
    };
} // namespace Scripts::Runtime::Interaction::Behaviours
