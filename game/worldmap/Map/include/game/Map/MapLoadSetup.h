#pragma once

#include "engine/core/Vector2.h"

#include <memory>

namespace Scripts::Runtime::Map
{
    class MapDefinition;
    namespace Interactables
    {
        class MapInteractablesSettings;
    }

    // A request to load a map; whoever opens a map fills it.
    struct MapLoadSetup
    {
        // None makes the load only unload the current map.
        const MapDefinition* Map = nullptr;
        // Replaces the settings' interactable records for this load.
        std::shared_ptr<const Interactables::MapInteractablesSettings> InteractableSettingsOverride;
        bool OverridePlayerPos = false;
        // Where the hero starts when OverridePlayerPos is set (world coordinates).
        Engine::Vector2 PlayerPosOverride;
    };
} // namespace Scripts::Runtime::Map
