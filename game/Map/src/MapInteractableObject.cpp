/*
 * Gives an object's position in the world and runs the interaction steps found among its owner's
 * components, in turn, until one cancels.
 */
#include "game/Map/Interaction/MapInteractableObject.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/Map/Interaction/IInteractionBehaviour.h"
#include "game/Map/Interaction/InteractionResult.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Map::Interaction
{
    namespace
    {
        // The step list is taken by value, so it lives in the coroutine's own frame after Interact
        // has returned.
        Engine::Task<> RunSteps(std::vector<IInteractionBehaviour*> steps, IInteractable* target)
        {
            for (IInteractionBehaviour* step : steps)
            {
                IInteractionResult* result = co_await step->OnInteraction(target);
                // A null result counts as going on. The flag is read before the next step starts,
                // as steps may share one result object.
                if (result != nullptr && result->WasCancelled())
                    co_return;
            }
        }
    } // namespace

    Engine::Vector3 MapInteractableObject::WorldPosition() const
    {
        return Owner() != nullptr ? Owner()->GetTransform()->Position() : Engine::Vector3();
    }

    Engine::Vector3 MapInteractableObject::InteractionPoint() const
    {
        return WorldPosition() + m_InteractionOffset;
    }

    void MapInteractableObject::Interact()
    {
        if (Owner() == nullptr)
            return;
        RunSteps(Owner()->GetComponents<IInteractionBehaviour>(), this).Forget();
    }
} // namespace Scripts::Runtime::Map::Interaction
