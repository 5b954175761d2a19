#pragma once

#include "framework/GameEvents/EventAggregator.h"

namespace Scripts::Runtime::Events
{
    // The base of payloads sent so often that one instance serves every message: the record's
    // Create writes its arguments into the shared instance and returns it. A listener that
    // needs the values after it returns copies them, since the next Create overwrites them.
    template <typename T> class StaticArgs : public Korvel::Framework::GameEvents::EventAggregator::IEvent
    {
    public:
        // Made on first use by T's parameterless constructor; lives for the whole run.
        static T& Shared()
        {
            static T instance;
            return instance;
        }

        // Back to the values of a new instance (the object stays the same); for test fixtures.
        static void ResetShared() { Shared() = T(); }

    protected:
        StaticArgs() = default;
    };
} // namespace Scripts::Runtime::Events
