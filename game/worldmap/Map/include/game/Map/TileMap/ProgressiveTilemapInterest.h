/*
 * Describes one place where the ground grows and which of two map-object behaviours sets it off. A
 * single flag makes that choice, and the methods all branch on it, so the component, its state and
 * its event come from the same behaviour. The records at the end list the fields by name for
 * reflection.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/UiEvent.h"
#include "game/Interaction/Behaviours/DisableInteractionAfterBehaviour.h"
#include "game/Interaction/Behaviours/ExhaustObjectAfterBehaviour.h"

#include <vector>

namespace Scripts::Runtime::TileMap
{
    // A further centre grown together with its point of interest.
    struct SubGrowth
    {
        Engine::ObjectRef<Engine::Transform> PointOfInterest;
        // Starts at the same 6 as the main point's radius but is not tied to it: raising that one
        // to 10 leaves this at 6.
        float Radius = 6;
        float LayerDelay = 0.3f;
        float GrowthDelay = 0.15f;
    };

    // A place whose ground changes once its map object has been dealt with.
    struct ProgressiveTilemapInterest
    {
        // Only the reference this flag selects is read; there is no fallback to the other when the
        // selected one is missing.
        bool UseExhaustAfterBehaviour = false;
        Engine::ObjectRef<Interaction::Behaviours::DisableInteractionAfterBehaviour> PointOfInterest;
        Engine::ObjectRef<Interaction::Behaviours::ExhaustObjectAfterBehaviour> ExhaustAfterBehaviour;
        float Radius = 6;
        float LayerDelay = 0.3f;
        float GrowthDelay = 0.15f;
        std::vector<SubGrowth> SubPoints;

        // The exhaust step when chosen, else the disable step; null when that one is gone.
        Engine::Component* GetBehaviour() const
        {
            return UseExhaustAfterBehaviour ? static_cast<Engine::Component*>(ExhaustAfterBehaviour.Get())
                                            : static_cast<Engine::Component*>(PointOfInterest.Get());
        }
        // True while the chosen step has not fired.
        bool IsActive() const
        {
            // The reference is tested first, so a missing component gives false instead of being
            // dereferenced. False therefore means either fired or gone.
            if (UseExhaustAfterBehaviour)
                return ExhaustAfterBehaviour && !ExhaustAfterBehaviour->Exhausted();
            return PointOfInterest && !PointOfInterest->Disabled();
        }
        // Null when the chosen step is gone.
        Engine::UI::UiEvent<>* GetTriggerEvent() const
        {
            // The pointer leads into the component itself, so it must not be used after that
            // component is destroyed.
            if (UseExhaustAfterBehaviour)
                return ExhaustAfterBehaviour ? &ExhaustAfterBehaviour->OnTrigger : nullptr;
            return PointOfInterest ? &PointOfInterest->OnTriggerDisable : nullptr;
        }
    };
} // namespace Scripts::Runtime::TileMap

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TileMap::SubGrowth>()
{
    using T = Scripts::Runtime::TileMap::SubGrowth;
    return Record<T>("SubGrowth")
        .Field("PointOfInterest", &T::PointOfInterest)
        .Field("Radius", &T::Radius)
        .Field("LayerDelay", &T::LayerDelay)
        .Field("GrowthDelay", &T::GrowthDelay);
}

// SubPoints holds SubGrowth elements, whose specialization stands above because an explicit
// specialization must be declared before any use that would instantiate it.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::TileMap::ProgressiveTilemapInterest>()
{
    using T = Scripts::Runtime::TileMap::ProgressiveTilemapInterest;
    return Record<T>("ProgressiveTilemapInterest")
        .Field("UseExhaustAfterBehaviour", &T::UseExhaustAfterBehaviour)
        .Field("PointOfInterest", &T::PointOfInterest)
        .Field("ExhaustAfterBehaviour", &T::ExhaustAfterBehaviour)
        .Field("Radius", &T::Radius)
        .Field("LayerDelay", &T::LayerDelay)
        .Field("GrowthDelay", &T::GrowthDelay)
        .Field("SubPoints", &T::SubPoints);
}
