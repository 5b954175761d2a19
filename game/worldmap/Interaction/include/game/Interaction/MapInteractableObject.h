#pragma once

#include "game/Interaction/IExhaustable.h"
#include "game/Interaction/InteractableClickObject.h"
#include "game/Interaction/MapInteractableOf.h"

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    enum class GridType : int32_t
    {
        Basic = 0,
        TwoByTwo = 1,
        ThreeByThree = 2,
    };

    // A tappable map object (battles, pick-ups, chests, buildings, gates): the hero walks up to
    // it and uses it. The map numbers, sets up and tracks it.
    class MapInteractableObject : public MapInteractableOf<MapInteractableObject, InteractableClickObject>,
                                  public IExhaustable
    {
    public:
        bool CountsAsMapProgress() const override { return HasProgressAfterStep(true); }
        bool UseAsActiveId() const override { return HasProgressAfterStep(false); }
        // Moves where the hero stands to use it.
        void SetInteractionPoint(Engine::Vector3 position) override
        {
            if (Engine::Transform* point = m_InteractionPoint.Get())
                point->SetPosition(position);
        }
        void Exhaust() override { PublishExhausted(); }

        GridType m_GridType = GridType::Basic;
    };
} // namespace Scripts::Runtime::Interaction
