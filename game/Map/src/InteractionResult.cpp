/*
 * Returns one shared static result, so each call also changes the cancel flag seen through earlier
 * pointers.
 */
#include "game/Map/Interaction/InteractionResult.h"

namespace Scripts::Runtime::Map::Interaction
{
    InteractionResult* InteractionResult::Empty(bool cancelInteraction)
    {
        static InteractionResult empty;
        empty.m_WasCancelled = cancelInteraction;
        return &empty;
    }
} // namespace Scripts::Runtime::Map::Interaction
