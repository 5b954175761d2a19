/*
 * Turns time into values for single tweens and for sequences. Advance adds a frame's delta to the
 * position and passes it to Goto, which works out the delay, the loop and the time inside that
 * loop, then calls the virtual Render. A plain tween's Render hands a value to its setter, while a
 * sequence's Render goes through Move, which calls Goto on the children, so nested tweens take the
 * same path. Callbacks may kill the tween, which is why Active is tested again after them.
 */
#include "TweenCore.h"

#include "engine/core/MathCs.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine::detail
{
    int TweenCore::EffectiveLoops() const
    {
        // Any negative count is endless. A nested one plays once, since an infinite child would
        // give its sequence an infinite length; a count of 0 plays once too.
        if (LoopCount < 0)
            return Nested ? 1 : -1;
        return std::max(LoopCount, 1);
    }

    double TweenCore::LoopedDuration() const
    {
        const int loops = EffectiveLoops();
        if (loops < 0)
            return std::numeric_limits<double>::infinity();
        return DurationTime * loops;
    }

    float TweenCore::EasedFraction(double fraction) const
    {
        const float t = static_cast<float>(std::clamp(fraction, 0.0, 1.0));
        if (EaseType == Ease::Custom && Curve)
        {
            // A caller's curve still starts and ends on the tween's own values.
            if (t <= 0.0f)
                return 0.0f;
            if (t >= 1.0f)
                return 1.0f;
            return Curve(t);
        }
        return Easing::Evaluate(EaseType, t, Overshoot);
    }

    void Int64TweenCore::Render(double local, bool reversed)
    {
        double fraction = DurationTime > 0.0 ? local / DurationTime : 1.0;
        if (reversed)
            fraction = 1.0 - fraction;
        const double eased = EasedFraction(fraction);
        if (!m_Setter)
            return;
        // The end is written directly because a double cannot hold every 64-bit number above 2^53,
        // so start plus change could miss it by a few units.
        if (eased >= 1.0)
        {
            m_Setter(m_End);
            return;
        }
        const double change = static_cast<double>(m_End) - static_cast<double>(m_Start);
        // From 10 to 20 at an eased 0.25 this is 12.5, which is set as 12.
        m_Setter(MathCs::RoundToLong(static_cast<double>(m_Start) + change * eased));
    }

    void TweenCore::Goto(double position)
    {
        if (!Active)
            return;
        position = std::clamp(position, 0.0, FullDuration());
        Position = position;

        if (position < DelayTime - TimeEpsilon)
        {
            // Only a sequence moving backwards gets here after the start.
            if (Started)
            {
                LoopIndex = 0;
                Render(0.0, false);
            }
            return;
        }

        if (!Started)
        {
            // Set before Startup and the callback, so a call to Goto from inside either one cannot
            // start the tween twice.
            Started = true;
            Startup();
            Fire(StartCallback);
            if (!Active)
                return;
        }

        const double played = std::max(0.0, position - DelayTime);
        const int loops = EffectiveLoops();
        const bool atEnd = loops >= 0 && played >= LoopedDuration() - TimeEpsilon;
        int index = 0;
        double local = 0.0;
        if (atEnd)
        {
            index = std::max(loops - 1, 0);
            local = DurationTime;
        }
        else if (DurationTime > 0.0 && played > TimeEpsilon)
        {
            // On a loop boundary the loop that just ended shows its end value.
            index = MathCs::FloorToInt((played - TimeEpsilon) / DurationTime);
            local = std::clamp(played - static_cast<double>(index) * DurationTime, 0.0, DurationTime);
        }

        // A sequence has to finish the old loop and rewind its children before Render places them
        // in the new one. Yoyo skips this, as its next loop runs back from where the children
        // stand.
        if (index > LoopIndex && Loop == LoopType::Restart)
        {
            OnLoopWrap();
            if (!Active)
                return;
        }
        LoopIndex = index;

        Render(local, Loop == LoopType::Yoyo && index % 2 == 1);
        if (!Active)
            return;
        Fire(UpdateCallback);
        if (atEnd && !Completed && Active)
        {
            Completed = true;
            Fire(CompleteCallback);
            ReleaseWaiters();
        }
    }

    void TweenCore::Advance(double delta)
    {
        if (!Active || !Playing || Completed)
            return;
        // A NaN, infinite or negative delta counts as zero; a NaN that reached Position would stay
        // in every later sum.
        if (!std::isfinite(delta) || delta < 0.0)
            delta = 0.0;
        Goto(Position + delta * Speed);
        if (Completed && Active)
        {
            Playing = false;
            if (KillsItself)
                KillNow(false);
        }
    }

    void TweenCore::Rewind()
    {
        // Started is kept, so the next pass reuses the start value that was read first and does
        // not fire StartCallback again.
        OnRewind();
        Position = 0.0;
        LoopIndex = 0;
        Completed = false;
    }

    void TweenCore::OnRewind()
    {
        if (Started)
            Render(0.0, false);
    }

    void TweenCore::CompleteNow()
    {
        if (!Active)
            return;
        if (!Completed)
        {
            if (EffectiveLoops() < 0)
            {
                // Endless: end the loop it is in and stop there.
                if (!Started)
                {
                    Started = true;
                    Startup();
                    Fire(StartCallback);
                }
                if (Active)
                    Render(DurationTime, Loop == LoopType::Yoyo && LoopIndex % 2 == 1);
                if (Active)
                    Fire(UpdateCallback);
                if (Active)
                {
                    Completed = true;
                    Fire(CompleteCallback);
                    ReleaseWaiters();
                }
            }
            else
            {
                Goto(FullDuration());
            }
        }
        if (!Active)
            return;
        Playing = false;
        if (Completed && KillsItself)
            KillNow(false);
    }

    void TweenCore::KillNow(bool silent)
    {
        if (!Active)
            return;
        // Cleared first, so a KillNow called from a callback or waiter returns at once and
        // KillCallback fires only once.
        Active = false;
        Playing = false;
        OnKilled();
        if (!silent)
            Fire(KillCallback);
        ReleaseWaiters();
        // Callbacks often hold handles to their own tween; dropping them breaks the cycle.
        StartCallback = nullptr;
        UpdateCallback = nullptr;
        CompleteCallback = nullptr;
        KillCallback = nullptr;
        Curve = nullptr;
    }

    void TweenCore::Fire(const std::function<void()>& callback)
    {
        if (!callback)
            return;
        // A copy: the callback may replace itself or kill its tween while it runs.
        const std::function<void()> call = callback;
        // A throwing callback is logged and goes no further, so the caller's walk over other
        // tweens carries on.
        try
        {
            call();
        }
        catch (const std::exception& error)
        {
            Log::Get("Engine.Tween.TweenCore").Error("Exception: {}", error.what());
        }
        catch (...)
        {
            Log::Get("Engine.Tween.TweenCore").Error("A tween callback failed with an unknown error.");
        }
    }

    void TweenCore::ReleaseWaiters()
    {
        // The list is taken out before any waiter runs: each is called once, and one that is added
        // meanwhile goes into the emptied list and not into this loop.
        auto waiters = std::move(EndWaiters);
        EndWaiters.clear();
        for (auto& waiter : waiters)
            if (waiter)
                waiter();
    }

    // --- sequences ---

    bool SequenceCore::CanEdit() const
    {
        if (Active && !Started && !Nested)
            return true;
        Log::Get("Engine.Tween.SequenceCore")
            .Warning("A sequence can only be built while it has not started and is not inside another sequence.");
        return false;
    }

    bool SequenceCore::Accept(const std::shared_ptr<TweenCore>& child)
    {
        if (!CanEdit())
            return false;
        // The sequence itself is refused because a shared pointer to itself among its items would
        // keep it alive until it is killed.
        if (!child || child.get() == this || !child->Active || child->Nested || child->Started)
        {
            Log::Get("Engine.Tween.SequenceCore")
                .Warning("Only a tween that has not started and is not in a sequence can be added to one.");
            return false;
        }
        return true;
    }

    void SequenceCore::Insert(Item item)
    {
        // upper_bound goes past equal starts, so items at the same time keep the order they were
        // added in.
        auto at = std::upper_bound(m_Items.begin(), m_Items.end(), item.Start,
                                   [](double start, const Item& existing) { return start < existing.Start; });
        m_Items.insert(at, std::move(item));
    }

    void SequenceCore::Add(double start, std::shared_ptr<TweenCore> child)
    {
        // Nested must be set before FullDuration is read: an endless child of 2 seconds then
        // counts as 2 and not as infinity.
        child->Nested = true;
        child->Playing = false;
        const double end = start + child->FullDuration();
        Item item;
        item.Start = start;
        item.Child = std::move(child);
        Insert(std::move(item));
        m_LastStart = start;
        ExtendTo(end);
    }

    void SequenceCore::AddCallback(double start, std::function<void()> callback)
    {
        Item item;
        item.Start = start;
        item.Callback = std::move(callback);
        Insert(std::move(item));
        ExtendTo(start);
    }

    void SequenceCore::ShiftAll(double seconds)
    {
        for (auto& item : m_Items)
            item.Start += seconds;
        m_LastStart += seconds;
        m_End += seconds;
        DurationTime = m_End;
    }

    void SequenceCore::ExtendTo(double end)
    {
        m_End = std::max(m_End, end);
        DurationTime = m_End;
    }

    void SequenceCore::Render(double local, bool reversed)
    {
        // In a sequence of 4 seconds, local 1 in a reversed loop means target 3. Linear skips the
        // easing, which would pass the time through a float.
        double target = reversed ? DurationTime - local : local;
        if (EaseType != Ease::Linear && DurationTime > 0.0)
            target = static_cast<double>(EasedFraction(target / DurationTime)) * DurationTime;
        Move(target);
    }

    void SequenceCore::Move(double target)
    {
        if (target >= m_Local)
        {
            for (size_t i = 0; i < m_Items.size() && Active; ++i)
            {
                Item& item = m_Items[i];
                if (!item.Child)
                {
                    // Fired is cleared only by OnRewind, so a yoyo does not fire the callback
                    // again as it passes back and forth.
                    if (!item.Fired && target >= item.Start - TimeEpsilon)
                    {
                        item.Fired = true;
                        Fire(item.Callback);
                    }
                    continue;
                }
                TweenCore& child = *item.Child;
                if (!child.Active || (!child.Started && target < item.Start - TimeEpsilon))
                    continue;
                const double position = std::clamp(target - item.Start, 0.0, child.FullDuration());
                if (child.Started && child.Position == position)
                    continue;
                child.Goto(position);
            }
        }
        else
        {
            // Going back, later items are undone first. If two children drive the same value, the
            // earlier one has the last word.
            for (size_t i = m_Items.size(); i-- > 0 && Active;)
            {
                Item& item = m_Items[i];
                if (!item.Child || !item.Child->Active || !item.Child->Started)
                    continue;
                const double position = std::clamp(target - item.Start, 0.0, item.Child->FullDuration());
                if (item.Child->Position != position)
                    item.Child->Goto(position);
            }
        }
        m_Local = target;
    }

    void SequenceCore::OnLoopWrap()
    {
        // A frame can jump from 1.9 to 2.1 in a loop of 2 seconds; this plays the last 0.1 before
        // the rewind, so callbacks and end values near the end are not lost.
        Move(DurationTime);
        if (Active)
            OnRewind();
    }

    void SequenceCore::OnRewind()
    {
        for (size_t i = m_Items.size(); i-- > 0;)
        {
            Item& item = m_Items[i];
            item.Fired = false;
            if (item.Child && item.Child->Active && item.Child->Started)
                item.Child->Rewind();
        }
        m_Local = 0.0;
    }

    void SequenceCore::OnKilled()
    {
        // Taken out first, so m_Items is empty while the children are killed. They die silently,
        // but their waiters are still released.
        auto items = std::move(m_Items);
        m_Items.clear();
        for (auto& item : items)
            if (item.Child)
                item.Child->KillNow(true);
    }

    void RegisterCore(const std::shared_ptr<TweenCore>& core)
    {
        Tweens::Current().Register(core);
    }
} // namespace Engine::detail
