/*
 * Raises Entered when a collider comes into the zone and Left when one goes out; the events do not
 * say which collider it was, only the log does. DeInitialize drops the listeners of both, so they
 * have to be added again if the zone is used afterwards.
 */
#include "game/Interaction/MapInteractableZone.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/world2d/Collider2D.h"
#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Interaction
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    void MapInteractableZone::DeInitialize()
    {
        MapInteractableOf::DeInitialize();
        Entered.ClearBound();
        Entered.RemoveAllListeners();
        Left.ClearBound();
        Left.RemoveAllListeners();
    }

    void MapInteractableZone::SetInteractionPoint(Engine::Vector3 position)
    {
        // Moves the owner itself and not a separate point, so its children move along.
        if (Owner() != nullptr)
            Owner()->GetTransform()->SetPosition(position);
    }

    void MapInteractableZone::OnTriggerEnter2D(Engine::World2D::Collider2D& other)
    {
        LoggingConfiguration::GetLogger<MapInteractableZone>().Info("{} entered trigger {}", other.Name(), Name());
        Entered.Invoke();
    }

    void MapInteractableZone::OnTriggerExit2D(Engine::World2D::Collider2D& other)
    {
        LoggingConfiguration::GetLogger<MapInteractableZone>().Info("{} exited trigger {}", other.Name(), Name());
        Left.Invoke();
    }
} // namespace Scripts::Runtime::Interaction
