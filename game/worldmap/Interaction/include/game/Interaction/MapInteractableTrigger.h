#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Interaction/IExhaustable.h"
#include "game/Interaction/InteractableTrigger.h"
#include "game/Interaction/MapInteractableOf.h"

namespace Scripts::Runtime::Interaction
{
    // A map trigger: an area the hero walks into, numbered and tracked by the map like an object.
    class MapInteractableTrigger : public MapInteractableOf<MapInteractableTrigger, InteractableTrigger>,
                                   public IExhaustable
    {
    public:
        bool CountsAsMapProgress() const override { return false; }
        bool UseAsActiveId() const override { return HasProgressAfterStep(false); }
        void SetInteractionPoint(Engine::Vector3 position) override
        {
            if (Owner() != nullptr)
                Owner()->GetTransform()->SetPosition(position);
        }
        void Exhaust() override { PublishExhausted(); }
    };
} // namespace Scripts::Runtime::Interaction
