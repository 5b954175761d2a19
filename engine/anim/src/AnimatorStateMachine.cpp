/*
 * Runs an Animator's state machine: each step enters the default state if needed, takes at most
 * one transition, moves the state's time on and sends the clip events that were crossed.
 * Behaviours and event receivers run in the middle of this and may call back into the animator, so
 * state is written before they are told and shared data is held or copied first. Play is the one
 * place here that changes the current state, and it counts each entry in m_StatesEntered, which
 * lets event sending notice that it has been overtaken.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
    namespace
    {
        // A step far longer than a looping clip sends the events of its last passes only.
        constexpr double MostPassesAStep = 64.0;

        // A parameter that was never set reads as false or zero. The transparent comparator finds
        // a string_view without building a string.
        template <typename V> V ValueOf(const std::map<std::string, V, std::less<>>& values, std::string_view name)
        {
            const auto found = values.find(name);
            return found != values.end() ? found->second : V{};
        }
    } // namespace

    void Animator::AddStateBehaviour(std::string state, std::shared_ptr<StateMachineBehaviour> behaviour)
    {
        if (behaviour != nullptr)
            m_StateBehaviours[std::move(state)].push_back(std::move(behaviour));
    }

    void Animator::Play(std::string_view state)
    {
        // Snapshots: a behaviour may attach others while it is told.
        auto told = [this](std::string_view name) -> std::vector<std::shared_ptr<StateMachineBehaviour>>
        {
            const auto found = m_StateBehaviours.find(name);
            return found != m_StateBehaviours.end() ? found->second
                                                    : std::vector<std::shared_ptr<StateMachineBehaviour>>{};
        };
        if (!m_CurrentState->empty())
        {
            // Taken while the old state and its time are still in place. The info is a copy, so it
            // stays right for every behaviour told, whatever an earlier one does.
            const AnimatorStateInfo leaving = CurrentState();
            for (const auto& behaviour : told(leaving.Name))
                behaviour->OnStateExit(*this, leaving);
        }
        *m_CurrentState = std::string(state);
        *m_StateTime = 0.0f;
        *m_StateTimeBefore = 0.0f;
        *m_StateJustEntered = true;
        *m_Started = true;
        // Counts entries rather than names, so entering the same state again is seen as a change
        // too.
        ++*m_StatesEntered;
        const AnimatorStateInfo entering = CurrentState();
        for (const auto& behaviour : told(entering.Name))
            behaviour->OnStateEnter(*this, entering);
    }

    AnimatorStateInfo Animator::CurrentState() const
    {
        AnimatorStateInfo info;
        info.Name = *m_CurrentState;
        info.NormalizedTime = NormalizedTime(*m_StateTime);
        return info;
    }

    std::shared_ptr<const AnimationClip> Animator::StateClip() const
    {
        if (m_Controller == nullptr)
            return nullptr;
        const AnimatorState* state = m_Controller->FindState(*m_CurrentState);
        return state != nullptr && !state->Clip.empty() ? m_Controller->FindClip(state->Clip) : nullptr;
    }

    // Turns seconds into passes of the clip: 3 seconds of a 2 second clip give 1.5. A looping
    // state keeps counting up, so the whole part is the number of finished passes. Without a clip,
    // or with one of no length, any time above zero counts as one full pass, which also avoids a
    // division by zero.
    float Animator::NormalizedTime(float time) const
    {
        const auto clip = StateClip();
        if (clip != nullptr && clip->Length > 0.0f)
            return time / clip->Length;
        return time > 0.0f ? 1.0f : 0.0f;
    }

    void Animator::RunStateMachine(float step)
    {
        if (m_Controller == nullptr || IsDestroyed())
            return;
        // Kept for the evaluation: a behaviour or an event receiver may set another controller.
        const auto controller = m_Controller;
        // The default state is a fallback for the first step. Play sets m_Started, so a state
        // picked before that is not replaced.
        if (!*m_Started)
        {
            *m_Started = true;
            if (m_CurrentState->empty() && !controller->DefaultState().empty())
                Play(controller->DefaultState());
        }
        // Transitions are judged on the time the previous step reached. The state that results,
        // perhaps a new one at time zero, then moves on by this whole step.
        TakeTransition();
        PlayState(step);
        DriveProperties();
    }

    // Any-state transitions come first and, within each list, the first that holds wins, so list
    // order is priority. The local controller pointer keeps chosen and its Destination alive while
    // Play runs behaviours that may set another controller.
    void Animator::TakeTransition()
    {
        const auto controller = m_Controller;
        const AnimatorTransition* chosen = nullptr;
        // Skipping the current state keeps a lasting condition, such as a bool that stays true,
        // from restarting its destination on every step. A state's own transitions have no such
        // check and may lead back to itself.
        for (const AnimatorTransition& transition : controller->AnyStateTransitions())
            if (transition.Destination != *m_CurrentState && Holds(transition))
            {
                chosen = &transition;
                break;
            }
        if (chosen == nullptr)
            if (const AnimatorState* state = controller->FindState(*m_CurrentState))
                for (const AnimatorTransition& transition : state->Transitions)
                    if (Holds(transition))
                    {
                        chosen = &transition;
                        break;
                    }
        if (chosen == nullptr)
            return;
        // Consumed before the states are told, so a behaviour may set a trigger again.
        for (const AnimatorCondition& condition : chosen->Conditions)
            if (controller->HasParameter(condition.Parameter, AnimatorParameterKind::Trigger))
                if (auto found = m_Triggers->find(condition.Parameter); found != m_Triggers->end())
                    found->second = false;
        Play(chosen->Destination);
    }

    // The exit time and all the conditions must hold together. all_of is true for an empty list,
    // so a transition without conditions waits for its exit time alone, or is taken at once if it
    // has none.
    bool Animator::Holds(const AnimatorTransition& transition) const
    {
        if (transition.ExitTime && !ExitTimeReached(*transition.ExitTime))
            return false;
        return std::all_of(transition.Conditions.begin(), transition.Conditions.end(),
                           [this](const AnimatorCondition& condition) { return Holds(condition); });
    }

    bool Animator::Holds(const AnimatorCondition& condition) const
    {
        AnimatorParameterKind kind{};
        // A condition on a parameter the controller does not have never holds, which blocks its
        // transition.
        if (!m_Controller->KindOf(condition.Parameter, kind))
            return false;
        const std::string_view name = condition.Parameter;
        switch (kind)
        {
        case AnimatorParameterKind::Trigger:
            // The condition's mode plays no part for a trigger: it holds while the trigger is set.
            return ValueOf(*m_Triggers, name);
        case AnimatorParameterKind::Bool:
        {
            const bool value = ValueOf(*m_Bools, name);
            return condition.Mode == AnimatorConditionMode::IfNot ? !value : value;
        }
        case AnimatorParameterKind::Float:
        case AnimatorParameterKind::Int:
        {
            // Floats and ints are both compared as double, so one set of modes serves the two
            // kinds.
            const double value = kind == AnimatorParameterKind::Float ? ValueOf(*m_Floats, name)
                                                                      : static_cast<double>(ValueOf(*m_Ints, name));
            switch (condition.Mode)
            {
            case AnimatorConditionMode::Greater:
                return value > condition.Threshold;
            case AnimatorConditionMode::Less:
                return value < condition.Threshold;
            case AnimatorConditionMode::Equals:
                return value == condition.Threshold;
            case AnimatorConditionMode::NotEqual:
                return value != condition.Threshold;
            default:
                return false;
            }
        }
        }
        return false;
    }

    // Tells whether the state has played far enough to leave. A state without a looping clip stays
    // ready once the time has passed; so does an exit time of 1 or more, which counts whole passes
    // from entry.
    bool Animator::ExitTimeReached(float exitTime) const
    {
        const double now = NormalizedTime(*m_StateTime);
        if (now < exitTime)
            return false;
        const auto clip = StateClip();
        if (clip == nullptr || !clip->Loop || exitTime >= 1.0f)
            return true;
        // A looping state reaches an exit time below 1 late in each of its passes, and in the
        // step that wrapped past it.
        const double before = NormalizedTime(*m_StateTimeBefore);
        // With an exit time of 0.75, a step from 1.7 to 2.1 passes has a fraction of 0.1, which
        // fails the first test. The second sees floor(1.35) = 1 above floor(0.95) = 0 and so
        // catches the crossing at 1.75.
        return now - std::floor(now) >= exitTime || std::floor(now - exitTime) > std::floor(before - exitTime);
    }

    void Animator::PlayState(float step)
    {
        if (step <= 0.0f || m_CurrentState->empty())
            return;
        float rate = 1.0f;
        if (const AnimatorState* state = m_Controller->FindState(*m_CurrentState))
        {
            rate = state->Speed;
            // The parameter scales the state's speed: a step of 0.1 at Speed 2 with a parameter of
            // 0.5 moves the time by 0.1. A parameter never set reads as zero and holds the state
            // still.
            if (!state->SpeedParameter.empty())
                rate *= ValueOf(*m_Floats, state->SpeedParameter);
        }
        const float delta = step * rate;
        // A stopped (or reversed) state holds its time.
        if (!std::isfinite(delta) || delta <= 0.0f)
            return;
        // The old time and the entry flag are read first, since the lines below overwrite them.
        // The new values are stored before any event goes out, so a receiver that calls Play does
        // not have its fresh state overwritten afterwards.
        const float from = *m_StateTime;
        const bool inclusive = *m_StateJustEntered;
        *m_StateTimeBefore = from;
        *m_StateTime = from + delta;
        *m_StateJustEntered = false;
        if (const auto clip = StateClip(); clip != nullptr && !clip->Events.empty())
            SendClipEvents(*clip, from, static_cast<double>(from) + delta, inclusive);
    }

    // Sends the events in the span (from, to], so one that lies exactly on the border of two steps
    // is sent once. The first step of a state includes from as well, or an event at time zero
    // would be lost. Sending stops as soon as a receiver enters a state or has the animator
    // destroyed.
    void Animator::SendClipEvents(const AnimationClip& clip, double from, double to, bool inclusive)
    {
        const uint64_t state = *m_StatesEntered;
        // Holds a reference to the animator, since a receiver may drop the last other one while
        // this loop still reads its members.
        auto keep = weak_from_this().lock();
        auto crossed = [&](double at) { return (inclusive ? at >= from : at > from) && at <= to; };
        // False once the rest must not be sent.
        auto send = [&](const AnimationEvent& event)
        {
            SendEvent(event);
            return state == *m_StatesEntered && !IsDestroyPending();
        };
        const double length = clip.Length;
        // A clip that does not loop has a single pass. The state's time runs on past its end, and
        // events placed after the length are not sent.
        if (!clip.Loop || length <= 0.0)
        {
            for (const AnimationEvent& event : clip.Events)
                if (event.Time <= std::max(length, 0.0) && crossed(event.Time) && !send(event))
                    return;
            return;
        }
        // Each pass shifts the events by one length. With length 1 and a step from 0.9 to 1.2,
        // pass 0 sends an event at 0.95 and pass 1 sends one at 0.1, which falls at 1.1.
        double pass = std::floor(from / length);
        const double last = std::floor(to / length);
        // Bounds the work of a huge step: from 0 to 1000 with length 1 starts at pass 936 instead
        // of pass 0.
        pass = std::max(pass, last - MostPassesAStep);
        for (; pass <= last; pass += 1.0)
            for (const AnimationEvent& event : clip.Events)
                if (event.Time <= length && crossed(pass * length + event.Time) && !send(event))
                    return;
    }
} // namespace Engine
