/*
 * Runs timed movement and waiting as coroutines on the frame loop. MoveTo reads both end positions
 * through Placement before its first wait, then writes an interpolated position once per frame.
 * DelayScaled turns game time into a real-time wait, and AnimatorOf looks up the animator on a
 * unit's scene object.
 */
#include "Motion.h"

#include "Placement.h"

#include "game/Combat/Grid/Cell.h"
#include "game/Units/IUnitAnimator.h"

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Scripts::Runtime::Units::Motion
{
    Engine::Task<void> MoveTo(Engine::Component* component, const Cell* cell, float seconds,
                              std::function<float(float)> curve)
    {
        const Engine::Vector3 from = Placement::WorldPosition(component);
        const Engine::Vector3 to = Placement::WorldPosition(cell);
        // The object may go while the step is under way (the battle torn down mid-move).
        const Engine::ObjectRef<Engine::Component> body(component);
        // Remembers whether there was a component at the start. With null the loop still waits out
        // the full time but moves nothing; without this flag a null start would look like an
        // object destroyed on the way and end the wait early.
        const bool placed = component != nullptr;
        float elapsed = 0.0f;
        while (elapsed < seconds)
        {
            co_await Engine::NextFrame();
            if (placed && body.IsNullOrDestroyed())
                co_return;
            // With seconds 0.5 and 0.3 elapsed, t is 0.6; a long last frame is clamped to 1.
            elapsed += Engine::Time::DeltaTime();
            const float t = seconds > 0.0f ? std::min(elapsed / seconds, 1.0f) : 1.0f;
            const float eased = curve ? curve(t) : t;
            if (placed)
                Placement::SetWorldPosition(*body.Get(), from + (to - from) * eased);
        }
        // Lands exactly on the cell even if the curve does not end at 1, and does the whole move
        // when seconds is zero or less and the loop never runs.
        if (placed)
            Placement::SetWorldPosition(*body.Get(), to);
    }

    Engine::Task<void> DelayScaled(float seconds, Engine::CancellationToken token)
    {
        const float scale = Engine::Time::TimeScale();
        // 0.5 seconds at time scale 2 waits 250 ms. A scale of zero gives no wait instead of a
        // division by zero.
        const double milliseconds = scale > 0.0f ? static_cast<double>(seconds) / scale * 1000.0 : 0.0;
        try
        {
            co_await Engine::DelayRealtime(milliseconds, token);
        }
        catch (const Engine::OperationCanceled&)
        {
        }
    }

    IUnitAnimator* AnimatorOf(IUnit* unit)
    {
        Engine::Component* mono = unit != nullptr ? unit->MonoObject() : nullptr;
        // Both the component and its owner are tested, since either may be destroyed while the
        // unit still refers to it.
        if (mono == nullptr || mono->IsDestroyed() || mono->Owner() == nullptr || mono->Owner()->IsDestroyed())
            return nullptr;
        return mono->Owner()->GetComponent<IUnitAnimator>();
    }
} // namespace Scripts::Runtime::Units::Motion
