#pragma once

#include "engine/platform/SdkEvent.h"

#include <functional>

namespace Engine::Platform::detail
{
    // Raises an SDK's events the way its options say, after `seconds` of real time (virtual
    // under a virtual clock; a worker thread sleeps them).
    void Deliver(SdkDelivery delivery, double seconds, std::function<void()> raise);
} // namespace Engine::Platform::detail

// Defines Owner::Name(), the owner's one event of that name.
#define ZELVAN_SDK_EVENT(Owner, Name, ...)                                                                             \
    SdkEvent<__VA_ARGS__>& Owner::Name()                                                                               \
    {                                                                                                                  \
        static SdkEvent<__VA_ARGS__> event;                                                                            \
        return event;                                                                                                  \
    }
