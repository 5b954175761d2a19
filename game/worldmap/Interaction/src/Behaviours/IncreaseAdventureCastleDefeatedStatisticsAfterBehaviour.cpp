/*
 * Reports a defeated adventure castle by publishing a message without a payload. Nothing is
 * counted here; the results and interactable are ignored, since the base step's condition decides
 * whether Trigger runs.
 */
#include "game/Interaction/Behaviours/IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<> IncreaseAdventureCastleDefeatedStatisticsAfterBehaviour::Trigger(const InteractionResultsCollection&,
                                                                                    IInteractable*)
    {
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::Map::ADVENTURE_CASTLE_DEFEATED);
        co_return;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
