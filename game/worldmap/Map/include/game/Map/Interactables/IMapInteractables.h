#pragma once

#include "engine/core/Event.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Map/Interactables/MapInetractableType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Map::Interactables
{
    class MapInteractablesSettings;

    // The objects of a loaded map scene.
    class IMapInteractables
    {
    public:
        virtual ~IMapInteractables() = default;
        virtual Engine::Event<Interaction::IMapInteractable*>& OnDestroyed() = 0;
        virtual const std::vector<Interaction::IMapInteractable*>& Interactables() const = 0;
        // Hands every battle, resource and chest record to the object with its id. The
        // settings must outlive this use.
        virtual void SetupInteractableSettings(const MapInteractablesSettings* newSettings) = 0;
        virtual MapInetractableType GetObjectType(int32_t objectId) const = 0;
        virtual std::optional<InteractableBuildingType> GetBuildingType(int32_t id) const = 0;
    };
} // namespace Scripts::Runtime::Map::Interactables
