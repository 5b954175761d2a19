/*
 * Builds two convenience tweens on Tween::To: one that reports a moving number to a callback, and
 * one that serves purely as a timer.
 */
#include "engine/tween/Shortcuts.h"

#include <memory>

namespace Engine::Tweening
{
    Tween ValueTo(float from, float to, float duration, std::function<void(float)> onValue)
    {
        // Shared by both lambdas, so the getter returns what the setter last wrote and the number
        // lives as long as they do.
        auto value = std::make_shared<float>(from);
        return Tween::To([value] { return *value; },
                         [value, onValue = std::move(onValue)](float next)
                         {
                             *value = next;
                             if (onValue)
                                 onValue(next);
                         },
                         to, duration);
    }

    Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled)
    {
        Tween call = Tween::To([] { return 0.0f; }, [](float) {}, 1.0f, 0.0f);
        call.Delay(delay).Unscaled(unscaled).OnComplete(std::move(callback));
        return call;
    }
} // namespace Engine::Tweening
