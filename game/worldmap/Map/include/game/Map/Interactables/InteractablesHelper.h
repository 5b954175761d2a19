#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector3Int.h"
#include "game/Interaction/IMapInteractable.h"
#include "game/Interaction/ISettingsTarget.h"
#include "game/Interaction/PickupSettings.h"
#include "game/Map/Interactables/InteractableSettings.h"

#include <optional>
#include <vector>

namespace Engine::World2D
{
    class Tilemap;
}

namespace Scripts::Runtime::Map::Interactables
{
    class InteractablesHelper
    {
    public:
        // Every ISettingsTarget<T> component of the object's scene object takes the record, in
        // component order.
        template <typename T> static void LoadSettings(Interaction::IMapInteractable& instance, const T& settings)
        {
            Engine::Component* component = instance.MonoObject();
            if (component != nullptr && component->Owner() != nullptr)
                for (Interaction::ISettingsTarget<T>* target :
                     component->Owner()->GetComponents<Interaction::ISettingsTarget<T>>())
                    target->LoadFrom(settings);
        }

        // LoadSettings, then the object is initialised.
        template <typename T>
        static void LoadSettingsForObject(Interaction::IMapInteractable& instance, const T& settings)
        {
            LoadSettings(instance, settings);
            instance.Initialize();
        }

        // The record's pick-up as the pick-up steps take it, its kind found by id among the
        // content's kinds; none (logged) when no kind has the id, so the steps keep the designer's.
        static std::optional<Interaction::PickupSettings> PickupOf(const ResourceInteractableSettings& record);

        // The cells under a box of boundsBox world units centred on the position, sampled once
        // per cell step, each once, in the order they were met.
        static std::vector<Engine::Vector3Int> GetCellsInBox(const Engine::World2D::Tilemap& grid,
                                                             Engine::Vector3 position, Engine::Vector2 boundsBox);
        // The cells whose offset (i, j) from the cell holding the position has i² + j² at most
        // radius², each once, row by row.
        static std::vector<Engine::Vector3Int> GetCellsInCircle(const Engine::World2D::Tilemap& grid,
                                                                Engine::Vector3 position, int radius);
    };
} // namespace Scripts::Runtime::Map::Interactables
