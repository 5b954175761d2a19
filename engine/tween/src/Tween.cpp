/*
 * Creates the tween cores and implements the Tween and Sequence handles that configure and control
 * them. Each factory builds a core, sets its duration and registers it before wrapping it in a
 * handle. The path, shake and punch cores lay out their points in Startup, from the value read at
 * that moment, and Render then only looks up a position in that layout. Handle methods act on the
 * shared core, so a change made through one copy is seen by the others, and on an empty handle
 * they do nothing or return a neutral value. Sequence methods first ask whether the sequence can
 * still be edited and otherwise leave it as it is.
 */
#include "engine/tween/Tween.h"

#include "TweenCore.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/tween/Sequence.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
    namespace
    {
        // Turns a caller's time into a usable one: negative, NaN and infinite input all become 0,
        // so the cores never receive such a duration or delay from here.
        double Seconds(float value)
        {
            return std::isfinite(value) && value > 0.0f ? static_cast<double>(value) : 0.0;
        }

        template <typename V>
        std::shared_ptr<detail::TweenCore> MakeValueTween(std::function<V()> getter, std::function<void(V)> setter,
                                                          V end, float duration)
        {
            auto core = std::make_shared<detail::ValueTweenCore<V>>(std::move(getter), std::move(setter), end);
            // Set before registration, so the manager is never handed a core that still lacks its
            // duration.
            core->DurationTime = Seconds(duration);
            detail::RegisterCore(core);
            return core;
        }
    } // namespace

    Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration)
    {
        return Tween(MakeValueTween<float>(std::move(getter), std::move(setter), end, duration));
    }

    Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration)
    {
        return Tween(MakeValueTween<Vector2>(std::move(getter), std::move(setter), end, duration));
    }

    Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration)
    {
        return Tween(MakeValueTween<Vector3>(std::move(getter), std::move(setter), end, duration));
    }

    Tween Tween::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration)
    {
        return Tween(MakeValueTween<Color>(std::move(getter), std::move(setter), end, duration));
    }

    Tween Tween::To(std::function<int64_t()> getter, std::function<void(int64_t)> setter, int64_t end, float duration)
    {
        auto core = std::make_shared<detail::Int64TweenCore>(std::move(getter), std::move(setter), end);
        core->DurationTime = Seconds(duration);
        detail::RegisterCore(core);
        return Tween(core);
    }

    Tween Tween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration)
    {
        // The alpha travels alone; the colour is read again at every write so the other
        // channels keep whatever they are set to meanwhile.
        std::function<float()> readAlpha = [getter] { return getter ? getter().a : 0.0f; };
        // Holds its own copies of getter and setter, since the read lambda needs the getter as
        // well. Without a getter the other channels come from a default Color.
        std::function<void(float)> writeAlpha = [getter, setter](float alpha)
        {
            if (!setter)
                return;
            Color color = getter ? getter() : Color{};
            color.a = alpha;
            setter(color);
        };
        return To(std::move(readAlpha), std::move(writeAlpha), endAlpha, duration);
    }

    namespace
    {
        // The curve is laid out when the tween starts, from the value it reads then.
        class PathTweenCore final : public detail::TweenCore
        {
        public:
            // At least one sample per segment is kept, because Startup divides by this count.
            PathTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                          std::vector<Vector3> waypoints, int samples)
                : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_Waypoints(std::move(waypoints)),
                  m_Samples(std::max(1, samples))
            {
            }

        protected:
            // Builds the polyline in three passes: drop repeated waypoints, sample the curve
            // between neighbours, then add up the distances. Render relies on m_Line and m_Lengths
            // having the same number of entries.
            void Startup() override
            {
                std::vector<Vector3> points{m_Getter ? m_Getter() : Vector3{}};
                // Each waypoint is compared with the last point kept, not with its predecessor in
                // the list. The limit is on the squared distance, so points up to 0.00001 apart
                // count as the same one.
                for (const Vector3& waypoint : m_Waypoints)
                    if ((waypoint - points.back()).SqrMagnitude() > 1e-10f)
                        points.push_back(waypoint);
                // Assigning instead of appending discards an earlier layout, so a repeated Startup
                // begins afresh.
                m_Line.assign(1, points.front());
                const size_t count = points.size();
                for (size_t i = 0; i + 1 < count; ++i)
                {
                    // The ends are mirrored, so the curve leaves and reaches them heading for their neighbour.
                    const Vector3 p1 = points[i];
                    const Vector3 p2 = points[i + 1];
                    // For a first segment from 0 to 4 on an axis, the mirrored point before it is
                    // 0 * 2 - 4 = -4. If that segment is also the last, the point after it is 4 *
                    // 2 - 0 = 8.
                    const Vector3 p0 = i > 0 ? points[i - 1] : p1 * 2.0f - p2;
                    const Vector3 p3 = i + 2 < count ? points[i + 2] : p2 * 2.0f - p1;
                    // Starts at 1 because the point for step 0 is already in the line, as the
                    // start or as the end of the previous segment.
                    for (int step = 1; step <= m_Samples; ++step)
                    {
                        const float t = static_cast<float>(step) / static_cast<float>(m_Samples);
                        const float t2 = t * t;
                        const float t3 = t2 * t;
                        // At t = 1 the terms add up to twice p2, and the half turns that into p2,
                        // so the curve passes through each waypoint it keeps, apart from rounding.
                        m_Line.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                                          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                                         0.5f);
                    }
                }
                // Entry i is the distance travelled from the start to point i. Pieces 3 and 4 long
                // give 0, 3, 7. The entries never decrease, which the binary search in Render
                // needs.
                m_Lengths.assign(1, 0.0f);
                for (size_t i = 1; i < m_Line.size(); ++i)
                    m_Lengths.push_back(m_Lengths.back() + (m_Line[i] - m_Line[i - 1]).Magnitude());
            }

            // Converts time within one pass into a distance along the line, then into a point. A
            // reversed pass flips the fraction before easing, so it retraces the forward pass
            // exactly.
            void Render(double local, bool reversed) override
            {
                if (!m_Setter || m_Line.empty())
                    return;
                // A tween without duration counts as finished, which also avoids dividing by zero.
                double fraction = DurationTime > 0.0 ? local / DurationTime : 1.0;
                if (reversed)
                    fraction = 1.0 - fraction;
                // With no waypoint left besides the start there is no piece to travel along, and
                // the search below needs at least two points.
                if (m_Line.size() < 2 || m_Lengths.back() <= 0.0f)
                {
                    m_Setter(m_Line.back());
                    return;
                }
                // The ease may return less than 0 or more than 1, so the distance can be negative
                // or exceed the total length.
                const float distance = EasedFraction(fraction) * m_Lengths.back();
                // The piece holding the distance; before the start or past the end, the first or last.
                const auto upper = std::upper_bound(m_Lengths.begin() + 1, m_Lengths.end() - 1, distance);
                // With lengths 0, 3, 7 a distance of 5 picks piece 2 and lies (5 - 3) / 4 = 0.5
                // along it. A distance of 8 still picks piece 2, at 1.25, and -1 picks piece 1, at
                // about -0.33. The search leaves out the first and last entries, so the piece
                // always has a point on both sides.
                const size_t piece = static_cast<size_t>(upper - m_Lengths.begin());
                const float begin = m_Lengths[piece - 1];
                const float length = m_Lengths[piece] - begin;
                // Two samples can coincide, and a piece without length must not be divided by.
                const float along = length > 0.0f ? (distance - begin) / length : 0.0f;
                m_Setter(m_Line[piece - 1] + (m_Line[piece] - m_Line[piece - 1]) * along);
            }

        private:
            std::function<Vector3()> m_Getter;
            std::function<void(Vector3)> m_Setter;
            std::vector<Vector3> m_Waypoints;
            int m_Samples;
            std::vector<Vector3> m_Line;
            // Running distance at each point of m_Line, in the same order; the last entry is the
            // total length.
            std::vector<float> m_Lengths;
        };
    } // namespace

    Tween Tween::Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                      std::vector<Vector3> waypoints, float duration, int samplesPerSegment)
    {
        auto core = std::make_shared<PathTweenCore>(std::move(getter), std::move(setter), std::move(waypoints),
                                                    samplesPerSegment);
        core->DurationTime = Seconds(duration);
        detail::RegisterCore(core);
        return Tween(core);
    }

    namespace
    {
        // The steps are drawn when the shake starts, so a seeded run shakes the same way.
        // A vector moved along offsets from the value it starts from, linear between them,
        // ending back on the start; the subclass lays the offsets out when the tween starts.
        class OffsetPathTweenCore : public detail::TweenCore
        {
        public:
            OffsetPathTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter)
                : m_Getter(std::move(getter)), m_Setter(std::move(setter))
            {
                // Render below moves evenly between offsets and applies no ease; the type is set
                // to match, and GetEase reports it.
                EaseType = Engine::Ease::Linear;
            }

        protected:
            // The offsets between the leading and the closing zero.
            virtual void LayOut(std::vector<Vector3>& points) = 0;

            // Reads the start before calling LayOut, then puts a zero offset on either side of
            // what the subclass adds. Three offsets thus become five points and four segments of
            // equal time. Without a getter the movement is around zero.
            void Startup() override
            {
                if (m_Getter)
                    m_Start = m_Getter();
                // Clearing first keeps offsets of an earlier run from piling up when the tween
                // starts again.
                m_Points.clear();
                m_Points.push_back(Vector3{});
                LayOut(m_Points);
                m_Points.push_back(Vector3{});
            }

            void Render(double local, bool reversed) override
            {
                if (!m_Setter)
                    return;
                double fraction = DurationTime > 0.0 ? local / DurationTime : 1.0;
                if (reversed)
                    fraction = 1.0 - fraction;
                // Needed before the index is computed, as a negative position must not be cast to
                // an unsigned type.
                fraction = std::clamp(fraction, 0.0, 1.0);
                // At the very end the stored start is written as it is, without any arithmetic, so
                // no rounding error is left behind on the value.
                if (m_Points.size() < 2 || fraction >= 1.0)
                {
                    m_Setter(m_Start);
                    return;
                }
                const double segments = static_cast<double>(m_Points.size() - 1);
                // With five points and a fraction of 0.4 the position is 0.4 * 4 = 1.6, which
                // means segment 1, 0.6 of the way from point 1 to point 2.
                const double at = fraction * segments;
                // The limit keeps index + 1 inside the list, should rounding bring the position up
                // to the last point.
                const size_t index = std::min(static_cast<size_t>(at), m_Points.size() - 2);
                const float along = static_cast<float>(at - static_cast<double>(index));
                const Vector3 from = m_Points[index];
                const Vector3 to = m_Points[index + 1];
                m_Setter(m_Start + from + (to - from) * along);
            }

        private:
            std::function<Vector3()> m_Getter;
            std::function<void(Vector3)> m_Setter;
            // Base for each offset, read again at every Startup.
            Vector3 m_Start{};
            std::vector<Vector3> m_Points;
        };

        class ShakeTweenCore final : public OffsetPathTweenCore
        {
        public:
            // A vibrato below 1 counts as one step, and a randomness that is not finite counts as
            // 0, where the cosine is 1 and each step has its full strength.
            ShakeTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 strength,
                           int vibrato, float randomness, bool fadeOut)
                : OffsetPathTweenCore(std::move(getter), std::move(setter)), m_Strength(strength),
                  m_Steps(std::max(1, vibrato)), m_Randomness(std::isfinite(randomness) ? randomness : 0.0f),
                  m_FadeOut(fadeOut)
            {
            }

        protected:
            void LayOut(std::vector<Vector3>& points) override
            {
                constexpr float DegToRad = 3.14159265358979323846f / 180.0f;
                for (int i = 0; i < m_Steps; ++i)
                {
                    // With fade-out, four steps get factors 1, 0.75, 0.5 and 0.25; the closing
                    // zero added by Startup completes the fade.
                    const float decay =
                        m_FadeOut ? static_cast<float>(m_Steps - i) / static_cast<float>(m_Steps) : 1.0f;
                    const float side = i % 2 == 0 ? 1.0f : -1.0f;
                    // Makes a fresh draw at each call, so the axes of one step differ in how far
                    // they reach. The draw happens even for an axis with no strength, so each step
                    // takes three numbers from the shared random source, x before y before z.
                    // Changing that count or order changes what a seeded run produces here and in
                    // later draws.
                    auto axis = [&](float strength)
                    {
                        const float turn = Random::Range(-m_Randomness, m_Randomness) * DegToRad;
                        return strength * decay * side * std::cos(turn);
                    };
                    const float x = axis(m_Strength.x);
                    const float y = axis(m_Strength.y);
                    const float z = axis(m_Strength.z);
                    points.push_back(Vector3{x, y, z});
                }
            }

        private:
            Vector3 m_Strength;
            int m_Steps;
            float m_Randomness;
            bool m_FadeOut;
        };

        class PunchTweenCore final : public OffsetPathTweenCore
        {
        public:
            // Elasticity is limited to 0 to 1, so a swing back never reaches further than the
            // decay allows for a forward one.
            PunchTweenCore(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                           int vibrato, float elasticity)
                : OffsetPathTweenCore(std::move(getter), std::move(setter)), m_Punch(punch),
                  m_Steps(std::max(1, vibrato)), m_Elasticity(std::clamp(elasticity, 0.0f, 1.0f))
            {
            }

        protected:
            // Even swings go along the punch, odd ones against it, scaled by the elasticity. A
            // punch of 10 with four swings and elasticity 0.5 gives 10, -3.75, 5 and -1.25, after
            // which the base class returns to the start. With elasticity 0 the odd swings just
            // touch the start.
            void LayOut(std::vector<Vector3>& points) override
            {
                for (int i = 0; i < m_Steps; ++i)
                {
                    const float decay = static_cast<float>(m_Steps - i) / static_cast<float>(m_Steps);
                    const float side = i % 2 == 0 ? 1.0f : -m_Elasticity;
                    points.push_back(m_Punch * (decay * side));
                }
            }

        private:
            Vector3 m_Punch;
            int m_Steps;
            float m_Elasticity;
        };
    } // namespace

    Tween Tween::Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float duration,
                       Vector3 strength, int vibrato, float randomness, bool fadeOut)
    {
        auto core = std::make_shared<ShakeTweenCore>(std::move(getter), std::move(setter), strength, vibrato,
                                                     randomness, fadeOut);
        core->DurationTime = Seconds(duration);
        detail::RegisterCore(core);
        return Tween(core);
    }

    Tween Tween::Punch(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
                       float duration, int vibrato, float elasticity)
    {
        auto core = std::make_shared<PunchTweenCore>(std::move(getter), std::move(setter), punch, vibrato, elasticity);
        core->DurationTime = Seconds(duration);
        detail::RegisterCore(core);
        return Tween(core);
    }

    // Leaves an overshoot set earlier in place; the overload below replaces both.
    Tween& Tween::Ease(Engine::Ease ease)
    {
        if (m_Core)
            m_Core->EaseType = ease;
        return *this;
    }

    Tween& Tween::Ease(Engine::Ease ease, float overshoot)
    {
        if (m_Core)
        {
            m_Core->EaseType = ease;
            m_Core->Overshoot = overshoot;
        }
        return *this;
    }

    Tween& Tween::EaseCurve(EaseFunction curve)
    {
        // An empty function is ignored and the previous ease stays, so Custom is never set here
        // without a curve to go with it.
        if (m_Core && curve)
        {
            m_Core->EaseType = Engine::Ease::Custom;
            m_Core->Curve = std::move(curve);
        }
        return *this;
    }

    Tween& Tween::Delay(float seconds)
    {
        // Ignored once the tween has started, because Position counts the delay too and a new
        // delay would shift the time already played.
        if (m_Core && !m_Core->Started)
            m_Core->DelayTime = Seconds(seconds);
        return *this;
    }

    Tween& Tween::Loops(int loops, LoopType type)
    {
        if (m_Core && !m_Core->Started)
        {
            // Any negative count is stored as -1, the single value for endless; 0 is stored as
            // given.
            m_Core->LoopCount = loops < 0 ? -1 : loops;
            m_Core->Loop = type;
        }
        return *this;
    }

    Tween& Tween::Unscaled(bool unscaled)
    {
        if (m_Core)
            m_Core->IsUnscaled = unscaled;
        return *this;
    }

    // Passing null removes the target. The raw pointer is what GetTarget returns, while the
    // ObjectRef is a reference to the same object, so all three fields must be changed together.
    Tween& Tween::Target(const Object* target)
    {
        if (m_Core)
        {
            m_Core->HasTarget = target != nullptr;
            m_Core->TargetPointer = target;
            // The cast only satisfies the reference's parameter type; nothing is written to the
            // object here.
            m_Core->TargetRef = ObjectRef<Object>(const_cast<Object*>(target));
        }
        return *this;
    }

    Tween& Tween::AutoKill(bool autoKill)
    {
        if (m_Core)
            m_Core->KillsItself = autoKill;
        return *this;
    }

    Tween& Tween::OnStart(std::function<void()> callback)
    {
        // A killed tween takes no new callback, so whatever the function has captured is not held
        // by a dead core. The other three callback setters follow the same rule.
        if (m_Core && m_Core->Active)
            m_Core->StartCallback = std::move(callback);
        return *this;
    }

    Tween& Tween::OnUpdate(std::function<void()> callback)
    {
        if (m_Core && m_Core->Active)
            m_Core->UpdateCallback = std::move(callback);
        return *this;
    }

    Tween& Tween::OnComplete(std::function<void()> callback)
    {
        if (m_Core && m_Core->Active)
            m_Core->CompleteCallback = std::move(callback);
        return *this;
    }

    Tween& Tween::OnKill(std::function<void()> callback)
    {
        if (m_Core && m_Core->Active)
            m_Core->KillCallback = std::move(callback);
        return *this;
    }

    void Tween::Play()
    {
        // A tween nested in a sequence is not played, paused or restarted by its own handle. A
        // completed one does not resume here either; Restart is the way to run it again.
        if (m_Core && m_Core->Active && !m_Core->Nested && !m_Core->Completed)
            m_Core->Playing = true;
    }

    void Tween::Pause()
    {
        if (m_Core && m_Core->Active && !m_Core->Nested)
            m_Core->Playing = false;
    }

    void Tween::Restart()
    {
        // Completed is not tested, so a finished tween that was kept with AutoKill(false) can run
        // again, but a killed one cannot.
        if (!m_Core || !m_Core->Active || m_Core->Nested)
            return;
        m_Core->Rewind();
        m_Core->Playing = true;
    }

    void Tween::Kill(bool complete)
    {
        if (!m_Core || !m_Core->Active)
            return;
        // Completion has to come first, while the tween is still active. With auto-kill on it may
        // already end in the kill, and KillNow is then called on a tween that is no longer active.
        if (complete)
            m_Core->CompleteNow();
        m_Core->KillNow(false);
    }

    void Tween::Complete()
    {
        if (m_Core)
            m_Core->CompleteNow();
    }

    bool Tween::IsActive() const
    {
        return m_Core && m_Core->Active;
    }

    bool Tween::IsPlaying() const
    {
        return m_Core && m_Core->Active && m_Core->Playing && !m_Core->Completed;
    }

    bool Tween::IsComplete() const
    {
        // Active is not required, unlike in IsPlaying, so a handle can still tell that a tween
        // completed after auto-kill has ended it.
        return m_Core && m_Core->Completed;
    }

    float Tween::Elapsed() const
    {
        // Position includes the delay. With a delay of 1, position 1.5 gives 0.5 seconds, and
        // position 0.4 gives 0 instead of a negative time.
        return m_Core ? static_cast<float>(std::max(0.0, m_Core->Position - m_Core->DelayTime)) : 0.0f;
    }

    float Tween::Duration() const
    {
        return m_Core ? static_cast<float>(m_Core->FullDuration()) : 0.0f;
    }

    float Tween::DelaySeconds() const
    {
        return m_Core ? static_cast<float>(m_Core->DelayTime) : 0.0f;
    }

    Tween& Tween::TimeScale(float scale)
    {
        // NaN and infinity become 0 as well, so the tween stands still until a usable scale is
        // set.
        if (m_Core)
            m_Core->Speed = std::isfinite(scale) && scale > 0.0f ? scale : 0.0;
        return *this;
    }

    float Tween::GetTimeScale() const
    {
        return m_Core ? static_cast<float>(m_Core->Speed) : 1.0f;
    }

    bool Tween::IsUnscaled() const
    {
        return m_Core && m_Core->IsUnscaled;
    }

    Engine::Ease Tween::GetEase() const
    {
        return m_Core ? m_Core->EaseType : DefaultEase;
    }

    const Object* Tween::GetTarget() const
    {
        return m_Core && m_Core->HasTarget ? m_Core->TargetPointer : nullptr;
    }

    Task<> Tween::Completion() const
    {
        // These cases must be answered at once: their end has already passed, or there is no core,
        // so a waiter added now might never be called.
        if (!m_Core || !m_Core->Active || m_Core->Completed)
            return Task<>::CompletedTask();
        TaskCompletionSource<> source;
        // The waiter keeps its own copy of the source, which must outlive this call. Each call
        // adds a separate waiter, so several tasks can wait for the same tween.
        m_Core->EndWaiters.push_back([source]() mutable { source.TrySetResult(); });
        return source.GetTask();
    }

    // --- sequences ---

    Sequence Sequence::Create()
    {
        // A sequence is registered like any other tween, so it plays by itself and the inherited
        // Tween methods work on it.
        auto core = std::make_shared<detail::SequenceCore>();
        detail::RegisterCore(core);
        return Sequence(std::move(core));
    }

    // The single gate for the building methods below: null means there is no core or it can no
    // longer be edited, and they then change nothing. The cast is unchecked, so a Sequence must
    // only ever hold a SequenceCore, as Create ensures.
    detail::SequenceCore* Sequence::Edit()
    {
        auto* core = static_cast<detail::SequenceCore*>(m_Core.get());
        return core != nullptr && core->CanEdit() ? core : nullptr;
    }

    Sequence& Sequence::Append(const Tween& tween)
    {
        // Accept decides whether the tween may be taken in and must be asked before Add. A refused
        // tween is skipped without an error and the call chain goes on.
        if (auto* core = Edit(); core != nullptr && core->Accept(tween.Core()))
            core->Add(core->End(), tween.Core());
        return *this;
    }

    Sequence& Sequence::Join(const Tween& tween)
    {
        if (auto* core = Edit(); core != nullptr && core->Accept(tween.Core()))
            core->Add(core->LastStart(), tween.Core());
        return *this;
    }

    Sequence& Sequence::Insert(float time, const Tween& tween)
    {
        if (auto* core = Edit(); core != nullptr && core->Accept(tween.Core()))
            core->Add(Seconds(time), tween.Core());
        return *this;
    }

    Sequence& Sequence::Prepend(const Tween& tween)
    {
        if (auto* core = Edit(); core != nullptr && core->Accept(tween.Core()))
        {
            // Shifting must come before adding, or the new tween would be moved along with the
            // rest. A tween with 0.5 s of delay and 1 s of play moves an item from 2 s to 3.5 s
            // and then takes the place at 0.
            core->ShiftAll(tween.Core()->FullDuration());
            core->Add(0.0, tween.Core());
        }
        return *this;
    }

    Sequence& Sequence::AppendInterval(float seconds)
    {
        if (auto* core = Edit())
            core->ExtendTo(core->End() + Seconds(seconds));
        return *this;
    }

    Sequence& Sequence::PrependInterval(float seconds)
    {
        if (auto* core = Edit())
            core->ShiftAll(Seconds(seconds));
        return *this;
    }

    Sequence& Sequence::AppendCallback(std::function<void()> callback)
    {
        if (auto* core = Edit())
            core->AddCallback(core->End(), std::move(callback));
        return *this;
    }

    Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
    {
        // A negative or non-finite time places the callback at the beginning, through Seconds.
        if (auto* core = Edit())
            core->AddCallback(Seconds(time), std::move(callback));
        return *this;
    }
} // namespace Engine
