#pragma once

#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Value tweens and sequences, driven by the current runtime's tween manager (Tweens.h).
//
// Timing rules:
// - A new tween plays by itself from the next tween update, which runs in the update
//   phase after the routines. Its first update applies that frame's delta, so a 0.3 s
//   tween lands on its end value on the frame where 0.3 s have passed.
// - A tween runs on scaled time unless it is marked Unscaled().
// - The start value is read when the tween starts (after its delay), so a tween that
//   follows another in a sequence starts where the first one left off.
// - The default ease is out-quad (Ease.h); a sequence maps its own time linearly.
//
// Callbacks: one of each kind per tween (OnStart, OnUpdate, OnComplete, OnKill); setting
// one replaces the previous. Complete() jumps to the end and calls OnComplete, then (with
// auto-kill, the default) OnKill; Kill() stops where it is and calls OnKill only. A tween
// whose Target() is destroyed is killed silently (no callbacks).
namespace Engine
{
    enum class LoopType
    {
        Restart,
        Yoyo,
    };

    namespace detail
    {
        class TweenCore;
        class SequenceCore;
    } // namespace detail

    // A handle to a tween; copies refer to the same tween. A default-constructed handle
    // refers to none: its setters do nothing and it is never active.
    class Tween
    {
    public:
        Tween() = default;

        // Tweens a value read through `getter` and written through `setter` to `end` over
        // `duration` seconds.
        static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
        static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                        float duration);
        static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                        float duration);
        static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
        // A 64-bit whole number; each value is the eased position rounded to the nearest
        // whole number (halves to even).
        static Tween To(std::function<int64_t()> getter, std::function<void(int64_t)> setter, int64_t end,
                        float duration);
        // Only the alpha of a colour moves; the other channels are left as they are.
        static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                             float duration);
        // A shake of a vector around the value it starts from, ending back on it: `vibrato`
        // steps (at least one) over `duration`, each to the other side of the start on every
        // axis, as far as `strength` on that axis times the cosine of an angle drawn from the
        // engine's seeded random within +-`randomness` degrees (so never further than
        // `strength`); with `fadeOut` the steps shrink evenly to nothing. Linear between steps.
        static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                           Vector3 strength, int vibrato, float randomness, bool fadeOut);
        // A blow that moves a vector by `punch` from where it starts and springs back: `vibrato`
        // swings (at least one) over `duration`, shrinking evenly, each swing back reaching
        // `elasticity` (0 to 1) of the way past the start; it ends on the start. Linear between swings.
        static Tween Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                           float duration, int vibrato, float elasticity);

        // Moves a vector along a Catmull-Rom curve from the value it starts from through every
        // waypoint (a waypoint on the previous point adds nothing), each segment drawn as
        // `samplesPerSegment` straight pieces (at least one) and travelled at an even speed
        // along them; an ease that swings past an end carries on along the first or last piece.
        static Tween Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          std::vector<Vector3> waypoints, float duration, int samplesPerSegment = 10);

        bool IsValid() const { return m_Core != nullptr; }

        // --- configuration (before the tween starts) ---
        Tween& Ease(Engine::Ease ease);
        // The back curves swing by `overshoot` instead of the default.
        Tween& Ease(Engine::Ease ease, float overshoot);
        Tween& EaseCurve(EaseFunction curve);
        Tween& Delay(float seconds);
        // `loops` passes in all; -1 repeats forever (inside a sequence, once).
        Tween& Loops(int loops, LoopType type = LoopType::Restart);
        Tween& Unscaled(bool unscaled = true);
        // Plays `scale` times as fast (negative counts as 0); may change while it plays.
        Tween& TimeScale(float scale);
        // Killed silently when the target is destroyed; Tweens::Kill(target) finds it.
        Tween& Target(const Object* target);
        Tween& AutoKill(bool autoKill);

        // --- callbacks (one each; setting one replaces the previous) ---
        Tween& OnStart(std::function<void()> callback);
        Tween& OnUpdate(std::function<void()> callback);
        Tween& OnComplete(std::function<void()> callback);
        Tween& OnKill(std::function<void()> callback);

        // --- control ---
        void Play();
        void Pause();
        // Back to the beginning (the delay included), playing.
        void Restart();
        // Stops the tween where it is (at its end first when `complete`).
        void Kill(bool complete = false);
        // Jumps to the end: OnComplete, then the kill when auto-kill is on.
        void Complete();

        // --- state ---
        // Not killed (a completed tween without auto-kill stays active).
        bool IsActive() const;
        bool IsPlaying() const;
        bool IsComplete() const;
        // Seconds played since the delay ended, all loops included.
        float Elapsed() const;
        // The delay plus every loop; infinite for endless loops.
        float Duration() const;
        float DelaySeconds() const;
        bool IsUnscaled() const;
        float GetTimeScale() const;
        Engine::Ease GetEase() const;
        const Object* GetTarget() const;

        // Ends when the tween completes or is killed, at that moment; at once when it is
        // null, already completed or no longer active.
        Task<> Completion() const;

        friend bool operator==(const Tween& a, const Tween& b) { return a.m_Core == b.m_Core; }

        const std::shared_ptr<detail::TweenCore>& Core() const { return m_Core; }

    protected:
        explicit Tween(std::shared_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}

        std::shared_ptr<detail::TweenCore> m_Core;
    };
} // namespace Engine
