#pragma once

#include "game/Interaction/InteractionResult.h"

namespace Scripts::Runtime::Interaction
{
    // The player was given something or let through; after-steps waiting for a pick-up look for it.
    class PickupResult final : public InteractionResult
    {
    };
} // namespace Scripts::Runtime::Interaction
