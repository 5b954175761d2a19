#pragma once

#include "framework/Animation/IResetTimers.h"
#include "framework/Animation/TimeControler.h"
#include "framework/Animation/TransformAction.h"
#include "framework/Animation/TransformAnimatorSettings.h"

#include "framework/Utilities/UpdateInEditorCore.h"

#include "engine/core/Delegate.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Animation::TransformAnimator
{
    // Moves, turns and scales a transform from designer settings: each channel that is on
    // follows a time controller (its own, or the shared global one) and maps the value to a
    // shape, an angle or a size. Designer actions react to the animator's events.
    class TransformAnimatorUltimate
        : public Engine::Behaviour<TransformAnimatorUltimate, Core::Utilities::UpdateInEditorCore>,
          public TimeControler::IResetTimers
    {
    public:
        using ActionCallback = Engine::Delegate<void()>;
        using LoopCallback = Engine::Delegate<void(TimeControler::BasicT::ActionTypes)>;

        // Clipboard of Settings::Copy and Paste.
        static std::unique_ptr<TimeControler::TimeControler> TempTimeSettings;
        // Marks "no position recorded yet".
        static const Engine::Vector3 m_NoSetVector;

        Engine::ObjectRef<Engine::Transform> Target;
        TimeControler::TimeControler GlobalTimeSettings;
        bool Position = false;
        TransformAnimator::PositionSettings PositionSettings;
        bool Rotation = false;
        TransformAnimator::RotationSettings RotationSettings;
        bool Scale = false;
        TransformAnimator::ScaleSettings ScaleSettings;
        std::vector<TransformAction> Actions;

        void Play();
        void Stop();
        void ResetTimers() override { EnableLogic(); }
        void ResetScaleTime() { ScaleSettings.TimeSettings.Reset(false, false); }
        void SetToDefault();
        void AddActionEnabled(const ActionCallback& callback);
        void AddActionOnPlay(const ActionCallback& callback);
        void AddActionAnimation(TransformAction::Targets target, const LoopCallback& callback);
        void RegisterActions();
        void ResetAllActions();
        // Registers for frames (when enabled), starts every controller, runs the Enable
        // actions and shows the first pose (or stops the channels for a later Play).
        void EnableLogic();
        bool isActiveAndEnabled() const override { return IsActiveAndEnabled(); }

        void OnUpdate() override;

        Engine::Transform* GetTarget() const { return Target.Get(); }

    protected:
        void Awake() override;
        void OnEnable() override { EnableLogic(); }

    private:
        TimeControler::TimeControler& ControllerOf(Settings& settings);
        // The channel's value, or false when an own controller is between loops.
        bool ChannelValue(Settings& settings, float delta, float globalValue, float& value);
        void UpdatePosition(Engine::Transform* target, float delta, float globalValue);
        void RotateByDirection(Engine::Transform& target);

        Engine::Event<> m_ActionEnable;
        Engine::Event<> m_ActionOnPlay;
        Engine::Vector3 m_LastPositionHelper = m_NoSetVector;
    };
} // namespace Korvel::Framework::Animation::TransformAnimator
