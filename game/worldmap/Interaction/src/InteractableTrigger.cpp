/*
 * Starts the interaction when a collider enters the trigger and CollisionEnterApplicable accepts
 * it, which here it does for each collider; InteractAsync turns the call away while an earlier
 * interaction is still running.
 */
#include "game/Interaction/InteractableTrigger.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Scripts::Runtime::Interaction
{
    void InteractableTrigger::OnTriggerEnter2D(Engine::World2D::Collider2D& other)
    {
        Korvel::Framework::Logging::LoggingConfiguration::GetLogger<InteractableTrigger>().Info("{} trigger entered",
                                                                                                Name());
        if (CollisionEnterApplicable(other))
            Interact();
    }

    bool InteractableTrigger::CollisionEnterApplicable(const Engine::World2D::Collider2D&) const
    {
        return true;
    }
} // namespace Scripts::Runtime::Interaction
