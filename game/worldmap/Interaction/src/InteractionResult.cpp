/*
 * Hands out one of two shared results without content, both built on the first call, so callers
 * must not change what they get.
 */
#include "game/Interaction/InteractionResult.h"

namespace Scripts::Runtime::Interaction
{
    std::shared_ptr<IInteractionResult> InteractionResult::Empty(bool cancelInteraction)
    {
        static const std::shared_ptr<IInteractionResult> cancelled = std::make_shared<InteractionResult>(true);
        static const std::shared_ptr<IInteractionResult> goesOn = std::make_shared<InteractionResult>(false);
        return cancelInteraction ? cancelled : goesOn;
    }
} // namespace Scripts::Runtime::Interaction
