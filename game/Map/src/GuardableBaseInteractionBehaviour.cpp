/*
 * Counts the guards that still exist; a reference that yields null is left out of the number.
 */
#include "game/Map/Interaction/GuardableBaseInteractionBehaviour.h"

namespace Scripts::Runtime::Map::Interaction
{
    int32_t GuardableBaseInteractionBehaviour::Guardsleft() const
    {
        int32_t left = 0;
        for (const auto& guard : m_Guards)
            if (guard.Get() != nullptr)
                ++left;
        return left;
    }
} // namespace Scripts::Runtime::Map::Interaction
