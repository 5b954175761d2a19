#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"

namespace Scripts::Runtime::Screens
{
    // Where services subscribe to changes of the top screen.
    class IScreenChange
    {
    public:
        virtual ~IScreenChange() = default;
        // Raised after each reported change, with the previous and the new top screen's classes.
        virtual Engine::Event<const Engine::TypeInfo*, const Engine::TypeInfo*>& OnScreenChange() = 0;
    };
} // namespace Scripts::Runtime::Screens
