#pragma once

#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

#include <utility>

namespace Scripts::Runtime::Rewards::Details
{
    // Lets a tween be awaited: done once the tween is no longer active (completed or killed).
    struct TweenAwaiter
    {
        Engine::Tween Tween;

        explicit TweenAwaiter(Engine::Tween tween) : Tween(std::move(tween)) {}
        bool IsCompleted() const { return !Tween.IsActive(); }
        auto operator co_await() const { return Tween.Completion().operator co_await(); }
    };
} // namespace Scripts::Runtime::Rewards::Details
