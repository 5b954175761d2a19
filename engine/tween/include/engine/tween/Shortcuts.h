#pragma once

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

// Shortcuts for the common tweens. Those on an engine object take it as their target, so
// they are killed silently when it is destroyed, and they read and write it only while it
// exists. They find what to move by its accessors, so any component with the named pair
// serves: an alpha group or a graphic (alpha, colour), an image (fill amount), a layout
// rectangle (anchored position), a scroll view (normalised position), a transform.
namespace Engine::Tweening
{
    // A float from `from` to `to`, handed to `onValue` on every update.
    Tween ValueTo(float from, float to, float duration, std::function<void(float)> onValue);

    // Calls `callback` once after `delay` seconds (scaled time unless unscaled).
    Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false);

    // The alpha of something held elsewhere, through its getter and setter.
    inline Tween FadeTo(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
                        float duration)
    {
        return Tween::To(std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
    }

    namespace detail
    {
        // A value of an engine object read and written through member functions.
        template <typename V, typename T, typename Get, typename Set>
        Tween OnObject(T* target, Get get, Set set, V end, float duration)
        {
            ObjectRef<T> ref(target);
            Tween tween = Tween::To(std::function<V()>(
                                        [ref, get]() -> V
                                        {
                                            T* at = ref.Get();
                                            return at != nullptr ? get(*at) : V{};
                                        }),
                                    std::function<void(V)>(
                                        [ref, set](V value)
                                        {
                                            if (T* at = ref.Get())
                                                set(*at, value);
                                        }),
                                    end, duration);
            tween.Target(target);
            return tween;
        }

        // A shake of a Vector3 of an engine object read and written through member functions.
        template <typename T, typename Get, typename Set>
        Tween ShakeOnObject(T* target, Get get, Set set, float duration, Vector3 strength, int vibrato,
                            float randomness, bool fadeOut)
        {
            ObjectRef<T> ref(target);
            Tween tween = Tween::Shake(
                [ref, get]() -> Vector3
                {
                    T* at = ref.Get();
                    return at != nullptr ? get(*at) : Vector3{};
                },
                [ref, set](Vector3 value)
                {
                    if (T* at = ref.Get())
                        set(*at, value);
                },
                duration, strength, vibrato, randomness, fadeOut);
            tween.Target(target);
            return tween;
        }
    } // namespace detail

    template <typename T>
    concept HasAlpha = requires(T& t)
    {
        {
            t.Alpha()
            } -> std::convertible_to<float>;
        t.SetAlpha(0.0f);
    };

    // An alpha group (Alpha / SetAlpha).
    template <typename T>
    requires HasAlpha<T> Tween FadeTo(T* target, float endAlpha, float duration)
    {
        return detail::OnObject<float>(
            target, [](T& t) { return static_cast<float>(t.Alpha()); }, [](T& t, float a) { t.SetAlpha(a); }, endAlpha,
            duration);
    }

    // A graphic's colour alpha (GetColor / SetColor); the other channels stay. Something
    // with an alpha of its own fades that instead.
    template <typename T>
    requires(!HasAlpha<T> && requires(T & t) {
        {
            t.GetColor()
            } -> std::convertible_to<Color>;
        t.SetColor(Color{});
    }) Tween FadeTo(T* target, float endAlpha, float duration)
    {
        return detail::OnObject<float>(
            target, [](T& t) { return t.GetColor().a; },
            [](T& t, float a)
            {
                Color color = t.GetColor();
                color.a = a;
                t.SetColor(color);
            },
            endAlpha, duration);
    }

    template <typename T>
    requires requires(T& t)
    {
        {
            t.GetColor()
            } -> std::convertible_to<Color>;
        t.SetColor(Color{});
    }
    Tween ColorTo(T* target, Color end, float duration)
    {
        return detail::OnObject<Color>(
            target, [](T& t) { return t.GetColor(); }, [](T& t, Color c) { t.SetColor(c); }, end, duration);
    }

    template <typename T>
    requires requires(T& t)
    {
        {
            t.FillAmount()
            } -> std::convertible_to<float>;
        t.SetFillAmount(0.0f);
    }
    Tween FillAmountTo(T* target, float end, float duration)
    {
        return detail::OnObject<float>(
            target, [](T& t) { return static_cast<float>(t.FillAmount()); }, [](T& t, float v) { t.SetFillAmount(v); },
            end, duration);
    }

    template <typename T>
    requires requires(T& t)
    {
        {
            t.AnchoredPosition()
            } -> std::convertible_to<Vector2>;
        t.SetAnchoredPosition(Vector2{});
    }
    Tween AnchorTo(T* target, Vector2 end, float duration)
    {
        return detail::OnObject<Vector2>(
            target, [](T& t) { return t.AnchoredPosition(); }, [](T& t, Vector2 v) { t.SetAnchoredPosition(v); }, end,
            duration);
    }

    template <typename T>
    requires requires(T& t)
    {
        {
            t.NormalizedPosition()
            } -> std::convertible_to<Vector2>;
        t.SetNormalizedPosition(Vector2{});
    }
    Tween NormalizedPositionTo(T* target, Vector2 end, float duration)
    {
        return detail::OnObject<Vector2>(
            target, [](T& t) { return t.NormalizedPosition(); }, [](T& t, Vector2 v) { t.SetNormalizedPosition(v); },
            end, duration);
    }

    // A transform's world position, local position and local scale.
    template <typename T>
    requires requires(T& t)
    {
        {
            t.Position()
            } -> std::convertible_to<Vector3>;
        t.SetPosition(Vector3{});
    }
    Tween MoveTo(T* target, Vector3 end, float duration)
    {
        return detail::OnObject<Vector3>(
            target, [](T& t) { return t.Position(); }, [](T& t, Vector3 v) { t.SetPosition(v); }, end, duration);
    }

    template <typename T>
    requires requires(T& t)
    {
        {
            t.LocalPosition()
            } -> std::convertible_to<Vector3>;
        t.SetLocalPosition(Vector3{});
    }
    Tween LocalMoveTo(T* target, Vector3 end, float duration)
    {
        return detail::OnObject<Vector3>(
            target, [](T& t) { return t.LocalPosition(); }, [](T& t, Vector3 v) { t.SetLocalPosition(v); }, end,
            duration);
    }

    // The local position along a curve through the waypoints; see Tween::Path.
    template <typename T>
    requires requires(T& t)
    {
        {
            t.LocalPosition()
            } -> std::convertible_to<Vector3>;
        t.SetLocalPosition(Vector3{});
    }
    Tween LocalPathTo(T* target, std::vector<Vector3> waypoints, float duration, int samplesPerSegment = 10)
    {
        ObjectRef<T> ref(target);
        Tween tween = Tween::Path(
            [ref]() -> Vector3
            {
                T* at = ref.Get();
                return at != nullptr ? at->LocalPosition() : Vector3{};
            },
            [ref](Vector3 value)
            {
                if (T* at = ref.Get())
                    at->SetLocalPosition(value);
            },
            std::move(waypoints), duration, samplesPerSegment);
        tween.Target(target);
        return tween;
    }

    template <typename T>
    requires requires(T& t)
    {
        {
            t.LocalScale()
            } -> std::convertible_to<Vector3>;
        t.SetLocalScale(Vector3{});
    }
    Tween ScaleTo(T* target, Vector3 end, float duration)
    {
        return detail::OnObject<Vector3>(
            target, [](T& t) { return t.LocalScale(); }, [](T& t, Vector3 v) { t.SetLocalScale(v); }, end, duration);
    }
    // Shakes of a transform's local rotation (Euler angles, degrees) and local position;
    // see Tween::Shake.
    template <typename T>
    requires requires(T& t)
    {
        {
            t.LocalEulerAngles()
            } -> std::convertible_to<Vector3>;
        t.SetLocalEulerAngles(Vector3{});
    }
    Tween ShakeRotation(T* target, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut = true)
    {
        return detail::ShakeOnObject(
            target, [](T& t) { return Vector3(t.LocalEulerAngles()); },
            [](T& t, Vector3 v) { t.SetLocalEulerAngles(v); }, duration, strength, vibrato, randomness, fadeOut);
    }

    // A punch of a transform's local rotation (Euler angles, degrees); see Tween::Punch.
    template <typename T>
    requires requires(T& t)
    {
        {
            t.LocalEulerAngles()
            } -> std::convertible_to<Vector3>;
        t.SetLocalEulerAngles(Vector3{});
    }
    Tween PunchRotation(T* target, Vector3 punch, float duration, int vibrato, float elasticity)
    {
        ObjectRef<T> ref(target);
        Tween tween = Tween::Punch(
            [ref]() -> Vector3
            {
                T* at = ref.Get();
                return at != nullptr ? Vector3(at->LocalEulerAngles()) : Vector3{};
            },
            [ref](Vector3 value)
            {
                if (T* at = ref.Get())
                    at->SetLocalEulerAngles(value);
            },
            punch, duration, vibrato, elasticity);
        tween.Target(target);
        return tween;
    }

    template <typename T>
    requires requires(T& t)
    {
        {
            t.LocalPosition()
            } -> std::convertible_to<Vector3>;
        t.SetLocalPosition(Vector3{});
    }
    Tween ShakePosition(T* target, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut = true)
    {
        return detail::ShakeOnObject(
            target, [](T& t) { return Vector3(t.LocalPosition()); }, [](T& t, Vector3 v) { t.SetLocalPosition(v); },
            duration, strength, vibrato, randomness, fadeOut);
    }
} // namespace Engine::Tweening
