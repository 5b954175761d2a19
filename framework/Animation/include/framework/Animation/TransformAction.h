/*
 * Describes one designer action that the animator keeps by value in its Actions list: the event to
 * react to, the channel it belongs to and the data of what to do. Checking whether the action
 * applies and running it are separate methods, and the static helpers tell whether an event
 * already has a subscriber.
 */
#pragma once

#include "framework/Animation/BasicT.h"

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace Korvel::Framework::Animation::TransformAnimator
{
    // Declared rather than included: the animator's header includes this one to hold
    // TransformAction by value, so an include here would be circular.
    class TransformAnimatorUltimate;

    // A designer action run on an event of the transform animator, while the channel it
    // belongs to is on.
    class TransformAction
    {
    public:
        enum class Events
        {
            Enable = 0,
            StartDelayFirstTime = 1,
            Start = 2,
            End = 3,
            OnPlay = 4,
        };

        enum class Targets
        {
            Position = 0,
            Rotation = 1,
            Scale = 2,
        };

        // Distinct from BasicT::ActionTypes, which the loop events carry; inside this class the
        // unqualified name means this enum.
        enum class ActionTypes
        {
            Position = 0,
            Rotation = 1,
            Scale = 2,
            Renderer = 3,
            RendererWithChildrens = 4,
            ResetTimer = 5,
            ResetAllTimersChildren = 6,
            Play = 7,
            Stop = 8,
        };

        Events Event = Events::Enable;
        Targets Target = Targets::Position;
        ActionTypes ActionType = ActionTypes::ResetTimer;
        Engine::Vector2 Position{0.0f, 0.0f};
        float Rotation = 0.0f;
        Engine::Vector2 Scale{0.0f, 0.0f};
        std::vector<Engine::ObjectRef<TransformAnimatorUltimate>> AnimatorToReset;
        std::vector<Engine::ObjectRef<TransformAnimatorUltimate>> AnimatorsPlay;
        std::vector<Engine::ObjectRef<TransformAnimatorUltimate>> AnimatorsStop;
        Engine::ObjectRef<Engine::SceneObject> AnimatorsToReset;
        // Enables (true) or disables the renderers.
        bool Active = true;

        void RegisterAnimator(TransformAnimatorUltimate* animator);
        void ProcessActionIfPossible();
        // Fits the animator's LoopCallback signature, while the overload without arguments fits
        // ActionCallback.
        void ProcessActionIfPossible(TimeControler::BasicT::ActionTypes type);
        bool CanProcessCall(TimeControler::BasicT::ActionTypes type) const;
        // The action's channel is on in its animator.
        bool IsSettingActivated() const;
        void ProcessAction();
        void EnableRenderer(bool enable);
        void EnableAllRenderers(bool enable);

        // Args is deduced from both parameters, so event and delegate must have the same
        // signature: an Event<> goes with a Delegate<void()>. An empty event gives false without
        // being searched.
        template <typename... Args>
        static bool IsActionRegistred(const Engine::Event<Args...>& source,
                                      const Engine::Delegate<void(Args...)>& candidate)
        {
            return !source.Empty() && source.Contains(candidate);
        }
        template <typename... Args> static bool IsActionRegistred(const Engine::Event<Args...>& source)
        {
            return !source.Empty();
        }

    private:
        // Null at first. Copying an action copies this pointer too, so the copy still refers to
        // the animator of its source until it is registered again.
        TransformAnimatorUltimate* _animator = nullptr;
    };
} // namespace Korvel::Framework::Animation::TransformAnimator
