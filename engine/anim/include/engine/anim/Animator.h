#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    // The animator of an object: the controller it plays, the values of the controller's
    // parameters, the state its state machine is in, and the events its clips raise. Events
    // sent through SendEvent, and those a state's clip crosses as it plays, reach every
    // component of the object with a function bound to the event's name (AnimationEvents.h).
    //
    // Parameters start at false and 0 whenever a controller is set, and a copy of the
    // animator starts at them too. Setting or reading a parameter that the controller does
    // not declare with that kind does nothing (a read gives false or 0) and warns once per
    // name.
    //
    // A parameter can also be named by its hashed id (StringToHash), resolved through the
    // controller's declared names. A trigger stays set until a transition it enables is
    // taken, or until ResetTrigger.
    //
    // Each evaluation runs the state machine: the first one enters the controller's default
    // state (unless Play chose one before); then at most one transition is taken (the
    // any-state ones first, then the current state's, each list in order; an any-state
    // transition never leads to the state the animator is in); then the current state plays
    // on by the evaluated time times `speed`, its own speed and its speed parameter, sending
    // the events its clip crosses in time order and setting the properties its clip's curves
    // drive. A property a curve stops driving (its state left) goes back to the value it had
    // when the curve took it. Entering a state plays it from its start, with no blending.
    //
    // What the figure shows is the parameters as of the animator's last evaluation: the
    // frame loop evaluates it in the late update, after every per-frame hook; Evaluate does
    // it at once for a caller that cannot wait for the frame's end.
    class Animator : public Behaviour<Animator>
    {
    public:
        // Returns how many components ran the event; none while the object is destroyed.
        size_t SendEvent(const AnimationEvent& event);
        size_t SendEvent(std::string functionName) { return SendEvent(AnimationEvent::Named(std::move(functionName))); }

        const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }
        void SetController(std::shared_ptr<const AnimatorController> controller);
        // Puts another controller in (an override of the same one, say) and keeps the values
        // of the parameters it declares with the same kind; the others go back to false and 0.
        void SwapController(std::shared_ptr<const AnimatorController> controller);
        // The controller's clips; none without a controller.
        const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const;

        void SetBool(std::string_view name, bool value);
        bool GetBool(std::string_view name) const;
        void SetFloat(std::string_view name, float value);
        float GetFloat(std::string_view name) const;
        void SetInteger(std::string_view name, int value);
        int GetInteger(std::string_view name) const;
        void SetTrigger(std::string_view name);
        void ResetTrigger(std::string_view name);
        bool IsTriggerSet(std::string_view name) const;

        // The id of a parameter name: the same for the same text on every run.
        static int StringToHash(std::string_view name);
        void SetBool(int id, bool value) { SetBool(NameOf(id), value); }
        bool GetBool(int id) const { return GetBool(NameOf(id)); }
        void SetFloat(int id, float value) { SetFloat(NameOf(id), value); }
        float GetFloat(int id) const { return GetFloat(NameOf(id)); }
        void SetInteger(int id, int value) { SetInteger(NameOf(id), value); }
        int GetInteger(int id) const { return GetInteger(NameOf(id)); }
        void SetTrigger(int id) { SetTrigger(NameOf(id)); }
        void ResetTrigger(int id) { ResetTrigger(NameOf(id)); }
        bool IsTriggerSet(int id) const { return IsTriggerSet(NameOf(id)); }

        float speed = 1.0f;

        // Evaluates the animator now, deltaTime seconds on (0 shows the parameters and takes
        // a transition without moving time on).
        void Evaluate(float deltaTime);
        // The values of the last evaluation; false and 0 before the first one.
        bool ShownBool(std::string_view name) const;
        float ShownFloat(std::string_view name) const;
        bool ShownBool(int id) const { return ShownBool(NameOf(id)); }
        float ShownFloat(int id) const { return ShownFloat(NameOf(id)); }
        // Seconds the animator has been evaluated over since its controller was set.
        float EvaluatedTime() const { return *m_EvaluatedTime; }

        // Behaviours of a state, told in the order they were attached; copies of the animator
        // share them, as they share the controller.
        void AddStateBehaviour(std::string state, std::shared_ptr<StateMachineBehaviour> behaviour);
        // Leaves the current state (its behaviours' exit, in order) and enters `state` at its
        // start (its behaviours' enter, in order). Entering the state it is in leaves and
        // enters it again. A name the controller has no state for is entered all the same: it
        // plays no clip and only the any-state transitions leave it.
        void Play(std::string_view state);
        // "" before the first state is entered.
        const std::string& CurrentStateName() const { return *m_CurrentState; }
        // The current state's name and normalised time (seconds played over its clip's
        // length; a state without a clip or with one of no length is at 1 once it has played).
        AnimatorStateInfo CurrentState() const;

    protected:
        void LateUpdate() override { Evaluate(DeltaTime()); }

    private:
        // A property a clip's curve drives: its value before the curve took it, and whether a
        // curve drives it now.
        struct DrivenProperty
        {
            std::string Path;
            AnimatedProperty Property = AnimatedProperty::PositionX;
            float Rest = 0.0f;
            bool Driven = false;
            bool DrivenThisEvaluation = false;
        };

        static float DeltaTime();
        bool Declared(std::string_view name, AnimatorParameterKind kind) const;
        // The declared name with that id; "" when none has it.
        std::string_view NameOf(int id) const;

        // The state machine (AnimatorStateMachine.cpp).
        void RunStateMachine(float step);
        void TakeTransition();
        bool Holds(const AnimatorTransition& transition) const;
        bool Holds(const AnimatorCondition& condition) const;
        bool ExitTimeReached(float exitTime) const;
        void PlayState(float step);
        // Sends the clip's events in (from, to] ([from, to] when `inclusive`); stops when a
        // receiver changes the state or destroys the animator.
        void SendClipEvents(const AnimationClip& clip, double from, double to, bool inclusive);
        std::shared_ptr<const AnimationClip> StateClip() const;
        float NormalizedTime(float time) const;
        // The properties the current state's clip drives (AnimatorCurves.cpp).
        void DriveProperties();
        void ReleaseProperties();

        std::shared_ptr<const AnimatorController> m_Controller;
        Transient<std::map<std::string, bool, std::less<>>> m_Bools;
        Transient<std::map<std::string, float, std::less<>>> m_Floats;
        Transient<std::map<std::string, int, std::less<>>> m_Ints;
        Transient<std::map<std::string, bool, std::less<>>> m_Triggers;
        std::map<std::string, std::vector<std::shared_ptr<StateMachineBehaviour>>, std::less<>> m_StateBehaviours;
        Transient<std::string> m_CurrentState;
        // Seconds the current state has played, and as of the evaluation before.
        Transient<float> m_StateTime;
        Transient<float> m_StateTimeBefore;
        // The state's first play sends the events at its start too.
        Transient<bool> m_StateJustEntered;
        // Counts the states entered, so that an event receiver that moves the animator on
        // stops the rest of the events.
        Transient<uint64_t> m_StatesEntered;
        Transient<bool> m_Started;
        Transient<std::vector<DrivenProperty>> m_DrivenProperties;
        Transient<std::map<std::string, bool, std::less<>>> m_ShownBools;
        Transient<std::map<std::string, float, std::less<>>> m_ShownFloats;
        Transient<float> m_EvaluatedTime;
    };
} // namespace Engine
