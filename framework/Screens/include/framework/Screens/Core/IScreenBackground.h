#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"

namespace Korvel::Framework::Screens::Core
{
    // A background renderer that a screen or the loading overlay may carry on its own object;
    // the descriptor is the class of the screen the background is drawn for.
    class IScreenBackground
    {
    public:
        virtual ~IScreenBackground() = default;
        virtual void Init() = 0;
        virtual void CleanUp(const Engine::TypeInfo& descriptor) = 0;
        virtual Engine::Task<> RenderBackground(const Engine::TypeInfo& descriptor) = 0;
        virtual void RenderBackgroundInstant(const Engine::TypeInfo& descriptor) = 0;
    };
} // namespace Korvel::Framework::Screens::Core
