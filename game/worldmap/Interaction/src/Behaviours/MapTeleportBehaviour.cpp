/*
 * Waits for the teleport delay, then moves the player to the partner teleport's spawn point
 * through the map service that Initialize stored. The partner, its spawn point and the service are
 * checked only after the wait, so a broken setup shows up as an exception at the end of the delay.
 */
#include "game/Interaction/Behaviours/MapTeleportBehaviour.h"

#include "engine/async/CancellationToken.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Interaction/IInteractionMap.h"
#include "game/Interaction/InteractionResult.h"
#include "game/Utils/TaskHelper.h"

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Interaction::Behaviours
{
    void MapTeleportBehaviour::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_MapService = context.ServiceLocator().Get<IInteractionMap>();
    }

    Engine::Task<std::shared_ptr<IInteractionResult>> MapTeleportBehaviour::OnInteraction(IInteractable*)
    {
        Engine::Task<> waiting = Utils::TaskHelper::DelayScaled(TeleportDelay, Engine::CancellationToken{});
        co_await waiting;
        MapTeleportBehaviour* other = OtherTeleport.Get();
        if (other == nullptr)
            throw std::logic_error("The teleport '" + Name() + "' has no partner teleport.");
        // The spawn point is the partner's, not this teleport's own: with a pair A and B, using A
        // puts the player on B's point.
        Engine::Transform* spawn = other->m_SpawnPoint.Get();
        if (spawn == nullptr)
            throw std::logic_error("The teleport '" + other->Name() + "' has no spawn point.");
        if (m_MapService == nullptr)
            throw std::logic_error("The teleport '" + Name() + "' is not initialized with a map.");
        m_MapService->MovePlayerToPosition(spawn->Position());
        co_return InteractionResult::Empty(false);
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
