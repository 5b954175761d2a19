/*
 * Runs one configured action when an animator reports an event. RegisterAnimator subscribes the
 * action to the list that fits its Event; the callbacks then check that the channel named by
 * Target is switched on, and ProcessAction carries out the ActionType. Actions may change the
 * animator's own object or restart, play and stop other animators, whose own actions can fire in
 * turn.
 */
#include "framework/Animation/TransformAction.h"

#include "framework/Animation/TransformAnimatorUltimate.h"
#include "framework/Logging/LoggingConfiguration.h"

#include "engine/core/Component.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Animation::TransformAnimator
{
    namespace
    {
        const char* ActionName(TransformAction::ActionTypes type)
        {
            switch (type)
            {
            case TransformAction::ActionTypes::Position:
                return "Position";
            case TransformAction::ActionTypes::Rotation:
                return "Rotation";
            case TransformAction::ActionTypes::Scale:
                return "Scale";
            case TransformAction::ActionTypes::Renderer:
                return "Renderer";
            case TransformAction::ActionTypes::RendererWithChildrens:
                return "RendererWithChildrens";
            case TransformAction::ActionTypes::ResetTimer:
                return "ResetTimer";
            case TransformAction::ActionTypes::ResetAllTimersChildren:
                return "ResetAllTimersChildren";
            case TransformAction::ActionTypes::Play:
                return "Play";
            case TransformAction::ActionTypes::Stop:
                return "Stop";
            }
            return "Unknown";
        }

        // The cast is needed because T may be an interface such as IWorldRenderer that offers no
        // SetEnabled itself; objects that are not components are skipped.
        template <typename T> void SetEnabled(const std::vector<T*>& components, bool enable)
        {
            for (T* component : components)
                if (auto* asComponent = dynamic_cast<Engine::Component*>(component))
                    asComponent->SetEnabled(enable);
        }
    } // namespace

    // The delegates are bound to this very object, so an action that is moved in memory has to be
    // registered again. The casts pick one of the two ProcessActionIfPossible overloads.
    void TransformAction::RegisterAnimator(TransformAnimatorUltimate* animator)
    {
        _animator = animator;
        switch (Event)
        {
        case Events::OnPlay:
            animator->AddActionOnPlay(Engine::Delegate<void()>(
                this, static_cast<void (TransformAction::*)()>(&TransformAction::ProcessActionIfPossible)));
            break;
        case Events::Enable:
            animator->AddActionEnabled(Engine::Delegate<void()>(
                this, static_cast<void (TransformAction::*)()>(&TransformAction::ProcessActionIfPossible)));
            break;
        case Events::StartDelayFirstTime:
        case Events::Start:
        case Events::End:
            // These three events share one subscription, and CanProcessCall later sorts out which
            // of them was meant.
            animator->AddActionAnimation(
                Target, Engine::Delegate<void(TimeControler::BasicT::ActionTypes)>(
                            this, static_cast<void (TransformAction::*)(TimeControler::BasicT::ActionTypes)>(
                                      &TransformAction::ProcessActionIfPossible)));
            break;
        }
    }

    void TransformAction::ProcessActionIfPossible()
    {
        if (IsSettingActivated())
            ProcessAction();
    }

    void TransformAction::ProcessActionIfPossible(TimeControler::BasicT::ActionTypes type)
    {
        if (CanProcessCall(type))
            ProcessAction();
    }

    // Translates the loop's event type into this action's Events and accepts only an exact match.
    // An action set to End, for example, ignores ProgressStart, which maps to Start.
    bool TransformAction::CanProcessCall(TimeControler::BasicT::ActionTypes type) const
    {
        using Loop = TimeControler::BasicT::ActionTypes;
        Events mapped;
        switch (type)
        {
        case Loop::FirstTimeDelayStart:
            mapped = Events::StartDelayFirstTime;
            break;
        case Loop::ProgressStart:
            mapped = Events::Start;
            break;
        case Loop::ProgressCompleted:
            mapped = Events::End;
            break;
        default:
            // The end of a single loop runs no action.
            return false;
        }
        return mapped == Event && IsSettingActivated();
    }

    // Target only selects which channel has to be on and is independent of ActionType. A Renderer
    // action with Target Scale runs only while the animator's Scale flag is set. Before
    // RegisterAnimator has run there is no animator, and the answer is false.
    bool TransformAction::IsSettingActivated() const
    {
        if (_animator == nullptr)
            return false;
        switch (Target)
        {
        case Targets::Position:
            return _animator->Position;
        case Targets::Rotation:
            return _animator->Rotation;
        case Targets::Scale:
            return _animator->Scale;
        }
        return false;
    }

    void TransformAction::ProcessAction()
    {
        if (_animator == nullptr || _animator->Owner() == nullptr)
            return;
        // Works on the transform of the animator's owner, which can differ from the Target
        // transform that the animator moves.
        Engine::Transform* own = _animator->Owner()->GetTransform();
        switch (ActionType)
        {
        case ActionTypes::Position:
            own->SetLocalPosition({Position.x, Position.y, 0.0f});
            break;
        case ActionTypes::Rotation:
            // Sets world rotation in degrees about Z, while position and scale are set in local
            // space.
            own->SetRotation(Engine::Quaternion::Euler(0.0f, 0.0f, Rotation));
            break;
        case ActionTypes::Scale:
            own->SetLocalScale({Scale.x, Scale.y, 0.0f});
            break;
        case ActionTypes::Renderer:
            EnableRenderer(Active);
            break;
        case ActionTypes::RendererWithChildrens:
            EnableAllRenderers(Active);
            break;
        case ActionTypes::ResetTimer:
            // EnableLogic restarts timing by each controler's play mode and fires the other
            // animator's Enable actions, so one reset can set off more actions there. Empty
            // references are skipped.
            for (const auto& animator : AnimatorToReset)
                if (TransformAnimatorUltimate* other = animator.Get())
                    other->EnableLogic();
            break;
        case ActionTypes::ResetAllTimersChildren:
            // Takes the animators from the hierarchy under one root instead of a list; without a
            // root nothing is restarted.
            if (Engine::SceneObject* root = AnimatorsToReset.Get())
                for (TransformAnimatorUltimate* other : root->GetComponentsInChildren<TransformAnimatorUltimate>())
                    other->EnableLogic();
            break;
        case ActionTypes::Play:
            // Play starts only the channels switched on in the other animator, and its OnPlay
            // actions fire if there is at least one.
            for (const auto& animator : AnimatorsPlay)
                if (TransformAnimatorUltimate* other = animator.Get())
                    other->Play();
            break;
        case ActionTypes::Stop:
            for (const auto& animator : AnimatorsStop)
                if (TransformAnimatorUltimate* other = animator.Get())
                    other->Stop();
            break;
        }
        LoggingConfiguration::GetLogger<TransformAction>().Debug("ProcessAction: {}", ActionName(ActionType));
    }

    // Touches only components on the owner itself, and just images, raw images, sprites and texts.
    void TransformAction::EnableRenderer(bool enable)
    {
        Engine::SceneObject* object = _animator != nullptr ? _animator->Owner() : nullptr;
        if (object == nullptr)
            return;
        SetEnabled(object->GetComponents<Engine::UI::Image>(), enable);
        SetEnabled(object->GetComponents<Engine::UI::RawImage>(), enable);
        SetEnabled(object->GetComponents<Engine::Render::SpriteRenderer>(), enable);
        SetEnabled(object->GetComponents<Engine::UI::Text>(), enable);
    }

    // Reaches down the hierarchy and asks for IWorldRenderer where EnableRenderer asks for
    // SpriteRenderer, so the world renderers it switches are not limited to sprites.
    void TransformAction::EnableAllRenderers(bool enable)
    {
        Engine::SceneObject* object = _animator != nullptr ? _animator->Owner() : nullptr;
        if (object == nullptr)
            return;
        SetEnabled(object->GetComponentsInChildren<Engine::UI::Image>(), enable);
        SetEnabled(object->GetComponentsInChildren<Engine::UI::RawImage>(), enable);
        SetEnabled(object->GetComponentsInChildren<Engine::Render::IWorldRenderer>(), enable);
        SetEnabled(object->GetComponentsInChildren<Engine::UI::Text>(), enable);
    }
} // namespace Korvel::Framework::Animation::TransformAnimator
