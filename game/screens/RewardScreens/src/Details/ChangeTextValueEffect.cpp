/*
 * Swaps a label's text for a new value while a second text, laid over it, shows the change as it
 * fades in, drifts and fades out. Start builds that second text, AnimateChangeAsync drives it with
 * tweens timed by two awaited delays, and Cancel stops the tweens and resets it. Without Start the
 * label still changes on the same timing, but no floating text appears.
 */
#include "game/RewardScreens/Details/ChangeTextValueEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRect.h"
#include "game/Utils/TaskHelper.h"

#include <utility>

namespace Scripts::Runtime::Rewards::Details
{
    std::string ChangeTextValueEffect::text() const
    {
        const Engine::UI::Text* label = Label.Get();
        return label != nullptr ? label->GetText() : std::string();
    }

    void ChangeTextValueEffect::SetText(const std::string& value)
    {
        if (Engine::UI::Text* label = Label.Get())
            label->SetText(value);
    }

    void ChangeTextValueEffect::Start()
    {
        Engine::UI::Text* label = Label.Get();
        // An overlay that already exists is kept, so calling this twice does not stack a second
        // child on the label.
        if (label == nullptr || m_AdditionLabel.Get() != nullptr)
            return;
        Engine::SceneObject* object = Engine::SceneObject::Create("label", label->Owner());
        auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
        // Anchors from 0 to 1 with a zero size delta stretch the overlay across the label's whole
        // area.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        auto* addition = object->AddComponent<Engine::UI::Text>();
        addition->SetFont(label->GetFont());
        addition->SetFontSize(label->FontSize());
        addition->SetAlignment(label->Alignment());
        addition->SetRaycastTarget(false);
        Engine::Color color = label->GetColor();
        color.a = 0;
        addition->SetColor(color);
        m_AdditionLabel = addition;
    }

    void ChangeTextValueEffect::Cancel()
    {
        Engine::UI::Text* addition = m_AdditionLabel.Get();
        if (addition == nullptr)
            return;
        // The fade runs on the text and the move on its transform, so both are killed before the
        // reset; a live tween would write over it.
        Engine::Tweens::Kill(addition);
        Engine::Tweens::Kill(addition->Owner()->GetTransform());
        addition->Owner()->GetTransform()->SetLocalPosition({0, 0, 0});
        Engine::Color color = addition->GetColor();
        color.a = 0;
        addition->SetColor(color);
    }

    Engine::Task<> ChangeTextValueEffect::AnimateChangeAsync(std::string change, std::function<std::string()> value,
                                                             Engine::CancellationToken cancel, bool positive,
                                                             float animationTime)
    {
        Engine::UI::Text* addition = m_AdditionLabel.Get();
        // A negative time selects the default, while zero is taken as given.
        const float length = animationTime >= 0 ? animationTime : DefaultAnimationTime;
        const float drift = positive ? Drift : -Drift;
        if (addition != nullptr)
        {
            addition->SetText(std::move(change));
            Engine::Transform* transform = addition->Owner()->GetTransform();
            Engine::Tweening::LocalMoveTo(transform, transform->LocalPosition() + Engine::Vector3{0, drift, 0}, length);
            Engine::Tweening::FadeTo(addition, 1.0f, length * 0.3f);
        }
        // The first delay takes 30% of the length and the second 70%: with a length of 2, the
        // label changes at 0.6 and the overlay is gone at 2.
        Engine::Task<> fadeIn = Utils::TaskHelper::DelayScaled(length * 0.3f, cancel);
        co_await fadeIn;
        if (cancel.IsCancellationRequested())
        {
            Cancel();
            co_return;
        }
        SetText(value ? value() : std::string());
        OnChanged.Invoke();
        // The overlay is fetched again after each wait, as it may have been destroyed while this
        // was suspended.
        if (addition = m_AdditionLabel.Get(); addition != nullptr)
            Engine::Tweening::FadeTo(addition, 0.0f, length * 0.7f);
        Engine::Task<> fadeOut = Utils::TaskHelper::DelayScaled(length * 0.7f, cancel);
        co_await fadeOut;
        if (cancel.IsCancellationRequested())
        {
            Cancel();
            co_return;
        }
        if (addition = m_AdditionLabel.Get(); addition != nullptr)
        {
            Engine::Transform* transform = addition->Owner()->GetTransform();
            // Takes the drift back off, so that the next change starts from the resting position.
            transform->SetLocalPosition(transform->LocalPosition() - Engine::Vector3{0, drift, 0});
        }
    }
} // namespace Scripts::Runtime::Rewards::Details
