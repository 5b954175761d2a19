/*
 * Moves a fill bar, a head marker and a percent text to a value, at once or by growing over time.
 * SetProgress runs the growth as a routine and AnimateProgress as an awaitable task; both use
 * BeginGrowth, one Step per frame and then EndGrowth. They share m_FillAction, whose target and
 * done flag let FinishAnim bring an unfinished routine to its end.
 */
#include "game/UI/ProgressBar.h"

#include "engine/async/Awaiters.h"
#include "engine/core/MathCs.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/text/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Scripts::UI
{
    bool ProgressBar::IsFull(float fill)
    {
        // The tolerance is one millionth for fills up to 1, so 0.9999999 counts as full and 0.999
        // does not. An exact comparison would miss a fill that rounding left just short.
        const float tolerance =
            std::max(0.000001f * std::max(std::fabs(fill), 1.0f), std::numeric_limits<float>::denorm_min() * 8.0f);
        return std::fabs(1.0f - fill) < tolerance;
    }

    std::string ProgressBar::PercentText(float fill)
    {
        // Rounds to whole percent: 0.426 reads "43%".
        return Engine::Text::Format("{0}%", {Engine::MathCs::RoundToInt(fill * 100.0f)});
    }

    void ProgressBar::SetHeadActive(bool active)
    {
        if (Engine::SceneObject* head = m_Head.Get())
            head->SetActive(active);
    }

    void ProgressBar::SetProgressInstant(float progress)
    {
        Engine::UI::Image* bar = m_Progress.Get();
        if (Engine::SceneObject* head = m_Head.Get(); head != nullptr && bar != nullptr)
        {
            const Engine::Vector3 origin = bar->Owner()->GetTransform()->LocalPosition();
            const float width = bar->GetRect().width;
            // The bar's position is taken as its centre, so its left edge lies half a width before
            // it. At x 0 and width 200, a progress of 0.25 puts the head at -100 + 50 = -50.
            head->GetTransform()->SetLocalPosition({origin.x - width / 2 + width * progress, origin.y, origin.z});
        }
        if (bar != nullptr)
            bar->SetFillAmount(progress);
        if (TextHelper* text = m_ProgressText.Get())
            text->SetText(PercentText(progress));
        if (Engine::SceneObject* mark = m_FinishedMark.Get())
            mark->SetActive(IsFull(bar != nullptr ? bar->FillAmount() : progress));
    }

    void ProgressBar::FinishAnim()
    {
        if (!m_FillAction.Done)
        {
            // The routine is stopped before the fill is set, so no later step can move the bar
            // past its target.
            if (m_FillAction.AnimateCoroutine)
                StopRoutine(*m_FillAction.AnimateCoroutine);
            m_FillAction.AnimateCoroutine.reset();
            if (Engine::UI::Image* bar = m_Progress.Get())
                bar->SetFillAmount(m_FillAction.Fill);
            m_FillAction.Done = true;
        }
        // This stands outside the check because a finished run may still be showing its head while
        // RemoveHead waits.
        SetHeadActive(false);
    }

    void ProgressBar::SetProgress(float fill, bool animate, float time)
    {
        // The earlier run is completed first, so the new one grows from that run's target and not
        // from a point on the way.
        FinishAnim();
        fill = std::clamp(fill, 0.0f, 1.0f);
        // No time to grow in: the bar takes the value at once, with no head run.
        if (!animate || !(time > 0))
        {
            SetHeadActive(false);
            SetProgressInstant(fill);
            return;
        }
        // Target and time go in before the routine starts, because Grow reads them from here.
        m_FillAction.SetNew(fill, time);
        m_FillAction.AnimateCoroutine = StartRoutine(Grow());
    }

    ProgressBar::HeadTrack ProgressBar::BeginGrowth()
    {
        SetHeadActive(true);
        HeadTrack track;
        if (Engine::UI::Image* bar = m_Progress.Get())
        {
            const Engine::Vector3 origin = bar->Owner()->GetTransform()->LocalPosition();
            track.Width = bar->GetRect().width;
            // The head starts at the current fill, not at the bar's left edge.
            track.X = origin.x - track.Width / 2 + track.Width * bar->FillAmount();
            track.Y = origin.y;
            track.Z = origin.z;
        }
        return track;
    }

    bool ProgressBar::Step(float fill, float time, HeadTrack& track)
    {
        Engine::UI::Image* bar = m_Progress.Get();
        // A bar already at or above the target ends the run, so going from 0.8 down to 0.5 is not
        // animated; EndGrowth sets it directly.
        if (bar == nullptr || !(bar->FillAmount() < fill))
            return false;
        const float delta = Engine::Time::DeltaTime();
        // The speed is that of a run from zero. A fill of 0.8 over 2 seconds with a delta of 0.1
        // gives 0.8 / 20 = 0.04 a frame, so a start at 0.4 arrives after about 1 second. A zero
        // delta gives no movement instead of a division by zero.
        const float step = delta > 0 ? fill / (time / delta) : 0.0f;
        bar->SetFillAmount(bar->FillAmount() + step);
        track.X += step * track.Width;
        if (TextHelper* text = m_ProgressText.Get())
            text->SetText(PercentText(bar->FillAmount()));
        if (Engine::SceneObject* head = m_Head.Get())
            head->GetTransform()->SetLocalPosition({track.X, track.Y, track.Z});
        return true;
    }

    void ProgressBar::EndGrowth(float fill)
    {
        m_FillAction.Done = true;
        StartRoutine(RemoveHead());
        // The last step can overshoot the target, so the exact value is set at the end.
        SetProgressInstant(fill);
    }

    Engine::Routine ProgressBar::Grow()
    {
        HeadTrack track = BeginGrowth();
        // Local copies keep this run's target and time steady even if m_FillAction changes between
        // frames.
        const float fill = m_FillAction.Fill;
        const float time = m_FillAction.Time;
        while (Step(fill, time, track))
            co_yield nullptr;
        m_FillAction.AnimateCoroutine.reset();
        EndGrowth(fill);
    }

    Engine::Routine ProgressBar::RemoveHead()
    {
        // The head stays visible for m_HeadKillDelay seconds after the bar has arrived.
        co_yield Engine::Routine::WaitSeconds{m_HeadKillDelay};
        SetHeadActive(false);
    }

    Engine::Task<> ProgressBar::AnimateProgress(float fill, float time)
    {
        Engine::ObjectRef<ProgressBar> self(this);
        fill = std::clamp(fill, 0.0f, 1.0f);
        m_FillAction.Fill = fill;
        m_FillAction.Done = false;
        m_FillAction.Time = time;
        // Written as a negation so that a NaN time also ends here.
        if (!(time > 0))
        {
            // Nothing to grow over: the end value at once.
            m_FillAction.Done = true;
            SetProgressInstant(fill);
            co_return;
        }
        HeadTrack track = BeginGrowth();
        // The bar may be destroyed while the task waits for a frame, so self is tested before Step
        // touches a member, and again before EndGrowth.
        while (self.Get() != nullptr && Step(fill, time, track))
            co_await Engine::NextFrame();
        if (self.Get() == nullptr)
            co_return;
        EndGrowth(fill);
    }
} // namespace Scripts::UI
