/*
 * Switches a focus object on and off and, on a ping, shakes a second object, flashes the focus and
 * plays a sound. The three parts of a ping are looked up separately, so one that is absent does
 * not stop the others.
 */
#include "game/Interaction/SpriteRendererFocus.h"

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Components/SoundEffect.h"

namespace Scripts::Runtime::Interaction
{
    void SpriteRendererFocus::SetFocus(bool focused)
    {
        if (Engine::Transform* focus = _focusObject.Get())
            focus->Owner()->SetActive(focused);
    }

    void SpriteRendererFocus::Ping()
    {
        if (Engine::Transform* shaken = _thingToPing.Get())
        {
            // Straighten first, so that a ping during an earlier shake does not start from a
            // tilted pose; the zero-length tween repeats this as the sequence begins, just before
            // the punch.
            shaken->SetLocalEulerAngles({});
            Engine::ObjectRef<Engine::Transform> ref(shaken);
            // The callbacks can run after the transform is gone, so they hold an ObjectRef and
            // test it.
            Engine::Tween settle = Engine::Tween::To(
                [ref]() { return ref.Get() != nullptr ? ref.Get()->LocalEulerAngles() : Engine::Vector3{}; },
                [ref](Engine::Vector3 angles)
                {
                    if (Engine::Transform* at = ref.Get())
                        at->SetLocalEulerAngles(angles);
                },
                Engine::Vector3{}, 0.0f);
            settle.Target(shaken);
            Engine::Sequence::Create()
                .Append(settle)
                .Append(Engine::Tweening::PunchRotation(shaken, {0, 0, PunchDegrees}, PunchSeconds, PunchVibrato, 1.0f))
                .Target(shaken);
        }
        ShowHighlightForAWhile().Forget();
        if (auto* sound = PingSound.Get())
            sound->Play();
    }

    Engine::Task<> SpriteRendererFocus::ShowHighlightForAWhile()
    {
        Engine::Transform* focus = _focusObject.Get();
        if (focus == nullptr)
            co_return;
        // The object may be destroyed during the delay, hence the second lookup before hiding it.
        Engine::ObjectRef<Engine::Transform> shown(focus);
        focus->Owner()->SetActive(true);
        co_await Engine::Delay(HighlightSeconds);
        if (Engine::Transform* still = shown.Get())
            still->Owner()->SetActive(false);
    }
} // namespace Scripts::Runtime::Interaction
