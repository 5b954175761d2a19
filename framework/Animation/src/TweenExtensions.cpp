/*
 * Builds two-step scale tweens for showing and hiding a transform, both through one helper that
 * appends the steps and then an optional callback. Showing and hiding differ in the scales and
 * times they hand over, and the sequence goes back to the caller without being played here.
 */
#include "framework/Animation/TweenExtensions.h"

#include "engine/tween/Shortcuts.h"

namespace Korvel::Framework::Components::Extensions
{
    namespace
    {
        constexpr float OVERSHOOT = 1.1f;
        constexpr float SETTLE_TIME = 0.2f;

        Engine::Sequence Pop(Engine::Transform* transform, float firstEnd, float firstTime, float secondEnd,
                             float secondTime, std::function<void()> callback)
        {
            Engine::Sequence sequence = Engine::Sequence::Create();
            sequence.Target(transform);
            sequence.Append(
                Engine::Tweening::ScaleTo(transform, Engine::Vector3{firstEnd, firstEnd, firstEnd}, firstTime));
            sequence.Append(
                Engine::Tweening::ScaleTo(transform, Engine::Vector3{secondEnd, secondEnd, secondEnd}, secondTime));
            // Calling an empty std::function would throw, so it is left out. Appended last, the
            // callback follows both scale steps.
            if (callback)
                sequence.AppendCallback(std::move(callback));
            return sequence;
        }
    } // namespace

    Engine::Sequence TweenExtensions::DOAnimateShow(Engine::Transform* transform, float animationTime,
                                                    std::function<void()> callback)
    {
        return Pop(transform, OVERSHOOT, animationTime, 1.0f, SETTLE_TIME, std::move(callback));
    }

    Engine::Sequence TweenExtensions::DOAnimateHide(Engine::Transform* transform, float animationTime,
                                                    std::function<void()> callback)
    {
        // The times swap places against showing: animationTime goes to the shrink to 0, the fixed
        // 0.2 to the swell to 1.1.
        return Pop(transform, OVERSHOOT, SETTLE_TIME, 0.0f, animationTime, std::move(callback));
    }
} // namespace Korvel::Framework::Components::Extensions
