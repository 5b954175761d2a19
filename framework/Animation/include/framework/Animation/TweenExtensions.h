#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"

#include <functional>

namespace Korvel::Framework::Components::Extensions
{
    // Pop-in and pop-out scale sequences for interface objects. They start by themselves;
    // keep the returned sequence to kill it.
    class TweenExtensions
    {
    public:
        // To 1.1 over animationTime, back to 1 over 0.2 s, then the callback (when given).
        static Engine::Sequence DOAnimateShow(Engine::Transform* transform, float animationTime,
                                              std::function<void()> callback = nullptr);
        // To 1.1 over 0.2 s, down to 0 over animationTime, then the callback (when given).
        static Engine::Sequence DOAnimateHide(Engine::Transform* transform, float animationTime,
                                              std::function<void()> callback = nullptr);
    };
} // namespace Korvel::Framework::Components::Extensions
