#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::detail
{
    // Times closer than this count as equal, so sums of frame deltas land on a boundary.
    inline constexpr double TimeEpsilon = 1e-6;

    // What a tween is and where it stands. Positions are seconds from the start of the
    // tween, delay included, kept in double so frame deltas add up exactly enough.
    class TweenCore
    {
    public:
        virtual ~TweenCore() = default;

        // --- configuration ---
        double DelayTime = 0.0;
        double DurationTime = 0.0;
        int LoopCount = 1;
        LoopType Loop = LoopType::Restart;
        Ease EaseType = DefaultEase;
        EaseFunction Curve;
        float Overshoot = DefaultOvershoot;
        bool IsUnscaled = false;
        // Seconds of the tween per second of its clock.
        double Speed = 1.0;
        bool KillsItself = true;
        bool HasTarget = false;
        ObjectRef<Object> TargetRef;
        const Object* TargetPointer = nullptr;

        std::function<void()> StartCallback;
        std::function<void()> UpdateCallback;
        std::function<void()> CompleteCallback;
        std::function<void()> KillCallback;

        // --- state ---
        bool Active = true;
        bool Playing = true;
        bool Started = false;
        bool Completed = false;
        // Owned by a sequence: it no longer plays by itself.
        bool Nested = false;
        double Position = 0.0;
        int LoopIndex = 0;
        uint64_t BornFrame = 0;

        // Internal waits, released once at completion or kill (whichever comes first).
        std::vector<std::function<void()>> EndWaiters;

        // Loops as played: endless loops play once inside a sequence.
        int EffectiveLoops() const;
        // Every loop after the delay; infinite for endless loops.
        double LoopedDuration() const;
        double FullDuration() const { return DelayTime + LoopedDuration(); }

        // Puts the tween at `position`: start-up on first reaching the end of the delay,
        // the value for that time, and the start, update and complete callbacks.
        void Goto(double position);
        // Advances a tween that plays by itself; kills it when it completes (auto-kill).
        void Advance(double delta);
        // Back to the start of loop 0, as before it ever ran its callbacks.
        void Rewind();

        void CompleteNow();
        // Stops the tween: OnKill unless silent, then the internal waits; drops the callbacks.
        void KillNow(bool silent);

        bool TargetGone() const { return HasTarget && TargetRef.Get() == nullptr; }

        float EasedFraction(double fraction) const;

    protected:
        // Reads the start value (first time the tween starts).
        virtual void Startup() = 0;
        // Applies the tween at `local` seconds into a loop (0 to the duration); reversed
        // for the backward half of a yoyo.
        virtual void Render(double local, bool reversed) = 0;
        // A restart loop begins again (sequences rewind their children).
        virtual void OnLoopWrap() {}
        // The tween was killed (sequences kill their children).
        virtual void OnKilled() {}
        virtual void OnRewind();

        void Fire(const std::function<void()>& callback);
        void ReleaseWaiters();
    };

    // Plain values: float, vectors, colours.
    template <typename V> class ValueTweenCore final : public TweenCore
    {
    public:
        ValueTweenCore(std::function<V()> getter, std::function<void(V)> setter, V end)
            : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end)
        {
        }

    protected:
        void Startup() override
        {
            if (m_Getter)
                m_Start = m_Getter();
        }

        void Render(double local, bool reversed) override
        {
            double fraction = DurationTime > 0.0 ? local / DurationTime : 1.0;
            if (reversed)
                fraction = 1.0 - fraction;
            const float eased = EasedFraction(fraction);
            if (m_Setter)
                m_Setter(m_Start + (m_End - m_Start) * eased);
        }

    private:
        std::function<V()> m_Getter;
        std::function<void(V)> m_Setter;
        V m_Start{};
        V m_End;
    };

    // A 64-bit whole number: the eased value is computed in double and rounded to the
    // nearest whole number (halves to even), so counts of large amounts stay exact.
    class Int64TweenCore final : public TweenCore
    {
    public:
        Int64TweenCore(std::function<int64_t()> getter, std::function<void(int64_t)> setter, int64_t end)
            : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end)
        {
        }

    protected:
        void Startup() override
        {
            if (m_Getter)
                m_Start = m_Getter();
        }

        void Render(double local, bool reversed) override;

    private:
        std::function<int64_t()> m_Getter;
        std::function<void(int64_t)> m_Setter;
        int64_t m_Start = 0;
        int64_t m_End;
    };

    class SequenceCore final : public TweenCore
    {
    public:
        SequenceCore() { EaseType = Ease::Linear; }

        // False (and a warning) when the sequence has started or the child cannot join.
        bool CanEdit() const;
        bool Accept(const std::shared_ptr<TweenCore>& child);

        void Add(double start, std::shared_ptr<TweenCore> child);
        void AddCallback(double start, std::function<void()> callback);
        void ShiftAll(double seconds);
        void ExtendTo(double end);

        double End() const { return m_End; }
        double LastStart() const { return m_LastStart; }

    protected:
        void Startup() override {}
        void Render(double local, bool reversed) override;
        void OnLoopWrap() override;
        void OnKilled() override;
        void OnRewind() override;

    private:
        struct Item
        {
            double Start = 0.0;
            std::shared_ptr<TweenCore> Child;
            std::function<void()> Callback;
            bool Fired = false;
        };

        void Insert(Item item);
        void Move(double target);

        std::vector<Item> m_Items;
        double m_End = 0.0;
        double m_LastStart = 0.0;
        double m_Local = 0.0;
    };

    // Registers a new core with the current runtime's manager.
    void RegisterCore(const std::shared_ptr<TweenCore>& core);
} // namespace Engine::detail
