#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "game/Map/DungeonState.h"

#include <vector>

namespace Scripts::Runtime::Dungeons
{
    // The objects a dungeon screen or tile switches on and off for one dungeon state.
    struct DungeonVisualState
    {
        Map::DungeonState State = Map::DungeonState::Inaccessible;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> ActiveGameObjects;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> InactiveGameObjects;

        void Apply() const
        {
            for (const auto& object : ActiveGameObjects)
                if (Engine::SceneObject* alive = object.Get())
                    alive->SetActive(true);
            for (const auto& object : InactiveGameObjects)
                if (Engine::SceneObject* alive = object.Get())
                    alive->SetActive(false);
        }

        // Applies the first record of the state; with none nothing is switched.
        static void ApplyFirst(const std::vector<DungeonVisualState>& states, Map::DungeonState state)
        {
            for (const DungeonVisualState& each : states)
                if (each.State == state)
                {
                    each.Apply();
                    return;
                }
        }
    };
} // namespace Scripts::Runtime::Dungeons
