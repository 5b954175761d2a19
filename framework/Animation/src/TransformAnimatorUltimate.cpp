/*
 * Animates rotation, scale and position of a target transform. On each update the global timer
 * advances first; a channel then uses its value, or that of its own timer if AdvancedTiming is
 * set. Awake picks the target and registers the actions, and EnableLogic starts or restarts
 * everything: settings, timers, Enable actions and then a first update. Play and Stop work only on
 * channels that are switched on.
 */
#include "framework/Animation/TransformAnimatorUltimate.h"

#include "engine/core/Quaternion.h"

#include <cmath>

namespace Korvel::Framework::Animation::TransformAnimator
{
    namespace
    {
        constexpr float RAD_TO_DEG = 57.29578f;

        Engine::Quaternion AboutZ(float degrees)
        {
            return Engine::Quaternion::Euler(0.0f, 0.0f, degrees);
        }

        // Does not clamp: a range of 1 to 3 gives 2 at 0.5 and 3.2 at 1.1.
        float Lerp(Engine::Vector2 range, float value)
        {
            return range.x + value * (range.y - range.x);
        }
    } // namespace

    // Shared by all animators as the slot that Settings::Copy fills and Settings::Paste reads; it
    // is null until the first copy.
    std::unique_ptr<TimeControler::TimeControler> TransformAnimatorUltimate::TempTimeSettings;
    // Marks m_LastPositionHelper as not set yet. It is compared for exact equality, so it must
    // stay a position no target really takes.
    const Engine::Vector3 TransformAnimatorUltimate::m_NoSetVector{-9876541.0f, 123456792.0f, -987654336.0f};

    void TransformAnimatorUltimate::Awake()
    {
        // An assigned target is kept; otherwise the animator moves its own object.
        if (Target.Get() == nullptr)
            Target = Engine::ObjectRef<Engine::Transform>(Owner()->GetTransform());
        RegisterActions();
    }

    TimeControler::TimeControler& TransformAnimatorUltimate::ControllerOf(Settings& settings)
    {
        return settings.AdvancedTiming ? settings.TimeSettings : GlobalTimeSettings;
    }

    void TransformAnimatorUltimate::Play()
    {
        bool any = false;
        for (auto [on, settings] : {std::pair<bool, Settings*>{Rotation, &RotationSettings},
                                    std::pair<bool, Settings*>{Position, &PositionSettings},
                                    std::pair<bool, Settings*>{Scale, &ScaleSettings}})
            if (on)
            {
                // Channels without AdvancedTiming share the global controler, so it can be asked
                // to play several times in one call. In the "once" modes only the first request
                // restarts it.
                ControllerOf(*settings).ProcessPlay();
                any = true;
            }
        if (any)
            m_ActionOnPlay.Invoke();
    }

    void TransformAnimatorUltimate::Stop()
    {
        for (auto [on, settings] : {std::pair<bool, Settings*>{Rotation, &RotationSettings},
                                    std::pair<bool, Settings*>{Position, &PositionSettings},
                                    std::pair<bool, Settings*>{Scale, &ScaleSettings}})
            if (on)
                ControllerOf(*settings).Stop();
    }

    void TransformAnimatorUltimate::SetToDefault()
    {
        if (Engine::Transform* target = Target.Get())
        {
            target->SetLocalPosition({0.0f, 0.0f, 0.0f});
            target->SetLocalRotation(Engine::Quaternion::Identity());
            target->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        // The position channel would otherwise keep placing circles and rectangles around the old
        // start point. EnableLogic then restarts timing and, unless the global mode is OnPlay,
        // applies a first frame over the defaults.
        PositionSettings.StartPosition = {0.0f, 0.0f};
        EnableLogic();
    }

    void TransformAnimatorUltimate::AddActionEnabled(const ActionCallback& callback)
    {
        // Without this check, registering the same callback twice would run the action twice for
        // each event.
        if (!TransformAction::IsActionRegistred(m_ActionEnable, callback))
            m_ActionEnable.Add(callback);
    }

    void TransformAnimatorUltimate::AddActionOnPlay(const ActionCallback& callback)
    {
        if (!TransformAction::IsActionRegistred(m_ActionOnPlay, callback))
            m_ActionOnPlay.Add(callback);
    }

    void TransformAnimatorUltimate::AddActionAnimation(TransformAction::Targets target, const LoopCallback& callback)
    {
        auto addTo = [&callback](TimeControler::TimeControler& controller)
        {
            if (!TransformAction::IsActionRegistred(controller.Action(), callback))
                controller.Action().Add(callback);
        };
        // The callback goes to the global controler and to the channel's own one, so it is in
        // place whichever of them AdvancedTiming selects.
        addTo(GlobalTimeSettings);
        switch (target)
        {
        case TransformAction::Targets::Position:
            addTo(PositionSettings.TimeSettings);
            break;
        case TransformAction::Targets::Rotation:
            addTo(RotationSettings.TimeSettings);
            break;
        case TransformAction::Targets::Scale:
            addTo(ScaleSettings.TimeSettings);
            break;
        }
    }

    void TransformAnimatorUltimate::ResetAllActions()
    {
        m_ActionEnable.Clear();
        m_ActionOnPlay.Clear();
        GlobalTimeSettings.Action().Clear();
        PositionSettings.TimeSettings.Action().Clear();
        RotationSettings.TimeSettings.Action().Clear();
        ScaleSettings.TimeSettings.Action().Clear();
    }

    void TransformAnimatorUltimate::RegisterActions()
    {
        // Clearing first drops callbacks of actions that are no longer in the list. It empties the
        // controlers' lists completely, including listeners added by others.
        ResetAllActions();
        // From the last to the first, so that actions sharing an event run in reverse order.
        for (auto action = Actions.rbegin(); action != Actions.rend(); ++action)
            action->RegisterAnimator(this);
    }

    void TransformAnimatorUltimate::EnableLogic()
    {
        // A disabled animator restarted by another one must not start taking frames.
        if (IsActiveAndEnabled())
            UpdateInEditorCore::OnEnable();
        // Init comes before the timers start, so that the settings know their animator by the time
        // Enable actions and the first update run.
        RotationSettings.Init(this);
        ScaleSettings.Init(this);
        PositionSettings.Init(this);
        GlobalTimeSettings.ProcessPlay();
        PositionSettings.TimeSettings.ProcessPlay();
        ScaleSettings.TimeSettings.ProcessPlay();
        RotationSettings.TimeSettings.ProcessPlay();
        m_ActionEnable.Invoke();
        // In OnPlay mode the restart above is cancelled at once and the animator waits for Play.
        // In the other modes an immediate update applies the first pose without waiting for the
        // next frame. Only the global play mode is looked at here.
        if (GlobalTimeSettings.m_PlayMode == TimeControler::PlayMode::OnPlay)
            Stop();
        else
            OnUpdate();
    }

    // Returns whether the value should be applied. The global value always is; a channel's own
    // timer is advanced in any case, but its value counts only while a loop is progressing, so the
    // target keeps its pose during delays.
    bool TransformAnimatorUltimate::ChannelValue(Settings& settings, float delta, float globalValue, float& value)
    {
        if (!settings.AdvancedTiming)
        {
            value = globalValue;
            return true;
        }
        value = settings.TimeSettings.Update(delta);
        return settings.TimeSettings.IsLoopingProgressing();
    }

    void TransformAnimatorUltimate::OnUpdate()
    {
        const float delta = GetDeltaTime();
        const float global = GlobalTimeSettings.Update(delta);
        Engine::Transform* target = Target.Get();

        float value = 0.0f;
        // ChannelValue stands before the target check so that the channel's timer keeps running
        // even when there is no target.
        if (Rotation && ChannelValue(RotationSettings, delta, global, value) && target != nullptr)
        {
            const auto& settings = RotationSettings;
            float angle = 0.0f;
            // A range of -30 to 30 with shift 10 gives -30 + 10 + 0.5 * 60 = 10 degrees at value
            // 0.5. Without AngleSettings the value covers a full turn, so 0.25 is 90 degrees, or
            // -90 reversed.
            if (settings.AngleSettings)
                angle = settings.AngleRange.x + settings.AngleShift +
                        value * (settings.AngleRange.y - settings.AngleRange.x);
            else
                angle = value * (settings.ReverseRotation ? -360.0f : 360.0f);
            if (settings.UseLocalSpace)
                target->SetLocalRotation(AboutZ(angle));
            else
                target->SetRotation(AboutZ(angle));
        }

        if (Scale && ChannelValue(ScaleSettings, delta, global, value) && target != nullptr)
        {
            const auto& settings = ScaleSettings;
            const Engine::Vector3 current = target->LocalScale();
            const float sx = Lerp(settings.ScaleRangeX, value);
            const float sy = Lerp(settings.ScaleRangeY, value);
            // Z has no range of its own: it follows x in mode x, and y in modes y and Separately.
            switch (settings.m_ScaleMode)
            {
            case ScaleSettings::ScaleMode::Together:
            {
                const float s = Lerp(settings.ScaleRange, value);
                target->SetLocalScale({s, s, s});
                break;
            }
            case ScaleSettings::ScaleMode::x:
                target->SetLocalScale({sx, current.y, sx});
                break;
            case ScaleSettings::ScaleMode::y:
                target->SetLocalScale({current.x, sy, sy});
                break;
            case ScaleSettings::ScaleMode::Separately:
                target->SetLocalScale({sx, sy, sy});
                break;
            }
        }

        if (Position)
            UpdatePosition(target, delta, global);
    }

    void TransformAnimatorUltimate::UpdatePosition(Engine::Transform* target, float delta, float globalValue)
    {
        float value = globalValue;
        bool inLoop = true;
        if (PositionSettings.AdvancedTiming)
        {
            value = PositionSettings.TimeSettings.Update(delta);
            inLoop = PositionSettings.TimeSettings.IsLoopingProgressing();
        }
        // The first time, the position before the move is stored, so the first direction is
        // measured from where the target really stood.
        if (m_LastPositionHelper == m_NoSetVector && target != nullptr)
            m_LastPositionHelper = target->LocalPosition();
        const Engine::Vector2 point = PositionSettings.GetPosition(value);
        // Leaves only after the timer has been advanced, so delays run out even though nothing is
        // moved.
        if (!inLoop || target == nullptr)
            return;
        const Engine::Vector3 current = target->LocalPosition();
        switch (PositionSettings.MoveMode)
        {
        case PositionSettings::MoveModes::Both:
            target->SetLocalPosition({point.x, point.y, 0.0f});
            break;
        case PositionSettings::MoveModes::X:
            target->SetLocalPosition({point.x, current.y, 0.0f});
            break;
        case PositionSettings::MoveModes::Y:
            target->SetLocalPosition({current.x, point.y, 0.0f});
            break;
        // The position stays untouched, but the direction step below still runs, so a target moved
        // by something else can turn towards its motion.
        case PositionSettings::MoveModes::Off:
            break;
        }
        if (PositionSettings.m_RotationByDirection)
            RotateByDirection(*target);
    }

    void TransformAnimatorUltimate::RotateByDirection(Engine::Transform& target)
    {
        const auto& settings = PositionSettings.RotationSetting;
        const Engine::Vector3 now = target.LocalPosition();
        const float dx = now.x - m_LastPositionHelper.x;
        const float dy = now.y - m_LastPositionHelper.y;
        // Returns without storing the position, so small steps add up. With MinimalDistance 1 and
        // steps of 0.4 in one direction, the third step reaches 1.2 and turns the target.
        if (std::sqrt(dx * dx + dy * dy) < settings.MinimalDistance)
            return;
        // Zero degrees points along +X: a move straight up gives 90, a move to the left 180.
        target.SetRotation(AboutZ(std::atan2(dy, dx) * RAD_TO_DEG));
        if (settings.FlipScaleY)
        {
            Engine::Vector3 scale = target.LocalScale();
            // The quaternion's z is the sine of half the angle, so it is positive for headings
            // above 0 and up to 180 degrees, that is, for upward moves.
            const bool positive = target.Rotation().z > 0.0f;
            // Taking the absolute value first makes the sign depend only on the heading and
            // InverseFlip, so repeated calls do not toggle it.
            scale.y = std::fabs(scale.y) * (positive != settings.InverseFlip ? -1.0f : 1.0f);
            target.SetLocalScale(scale);
        }
        m_LastPositionHelper = now;
    }
} // namespace Korvel::Framework::Animation::TransformAnimator
