/*
 * Shows a count and animates the amount added to it. The addition label drifts while it fades in,
 * the final count appears when that fade ends, and the label then fades out and is moved back. The
 * tweens outlive the call that starts them, so their callbacks hold object references and look
 * each object up again before use.
 */
#include "framework/Components/TextAditionAnimationScript.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

#include <memory>

namespace Korvel::Framework::Components
{
    namespace
    {
        void MoveBy(Engine::UI::Text* label, float dy)
        {
            Engine::Transform* transform = label->Owner()->GetTransform();
            Engine::Vector3 at = transform->LocalPosition();
            at.y += dy;
            transform->SetLocalPosition(at);
        }
    } // namespace

    std::string TextAdditionAnimationCore::AdditionText(int32_t addition)
    {
        // A negative number brings its own sign from to_string: 5 gives "+ 5", -5 gives "-5" and 0
        // gives "0".
        return (addition > 0 ? "+ " : "") + std::to_string(addition);
    }

    void TextAdditionAnimationCore::SetCount(int32_t count)
    {
        SetCount(std::to_string(count));
    }

    void TextAdditionAnimationCore::SetCount(const std::string& count)
    {
        if (auto* label = CountLabel.Get())
            label->SetText(count);
        if (auto* addition = AdditionCountLabel.Get())
        {
            // Only alpha changes, so the label keeps its colour and stays invisible until an
            // animation fades it in.
            Engine::Color color = addition->GetColor();
            color.a = 0;
            addition->SetColor(color);
        }
    }

    void TextAdditionAnimationCore::AnimateAddCount(int32_t score, int32_t addition)
    {
        Animate(std::to_string(score + addition), addition);
    }

    void TextAdditionAnimationCore::AnimateAddCount(const std::string& scoreText, int32_t addition)
    {
        Animate(scoreText, addition);
    }

    void TextAdditionAnimationCore::Animate(const std::string& finalText, int32_t addition)
    {
        // Lets this run write the final count, unless the flag is set again before the fade-in
        // ends.
        m_Overriden = false;
        Engine::UI::Text* label = AdditionCountLabel.Get();
        if (label == nullptr)
        {
            // With no addition label there is nothing to animate, so the final count appears at
            // once.
            if (auto* count = CountLabel.Get())
                count->SetText(finalText);
            return;
        }
        label->SetText(AdditionText(addition));
        const float drift = addition > 0 ? Drift : -Drift;

        // A relative move: each step adds what the value gained since the last one, so
        // overlapping animations add up instead of fighting over the position.
        Engine::ObjectRef<Engine::UI::Text> labelRef(label);
        // Held by shared_ptr so that copies of the callback share one running total. Tween values
        // of 2 and then 5 move the label by 2 and then by 3.
        auto moved = std::make_shared<float>(0.0f);
        Engine::Tween move = Engine::Tweening::ValueTo(0.0f, drift, 1.0f,
                                                       [labelRef, moved](float value)
                                                       {
                                                           if (auto* at = labelRef.Get())
                                                               MoveBy(at, value - *moved);
                                                           *moved = value;
                                                       });
        move.Target(label);

        Engine::ObjectRef<TextAdditionAnimationCore> self(this);
        Engine::ObjectRef<Engine::UI::Text> countRef = CountLabel;
        Engine::Tween fadeIn = Engine::Tweening::FadeTo(label, 1.0f, 0.3f);
        fadeIn.OnComplete(
            [self, countRef, labelRef, finalText]
            {
                TextAdditionAnimationCore* owner = self.Get();
                if (owner != nullptr && !owner->m_Overriden)
                    if (auto* count = countRef.Get())
                        count->SetText(finalText);
                // Fading in for 0.3 s and out for 0.7 s fills the one second of the move, so the
                // label is about transparent when it is put back.
                if (auto* at = labelRef.Get())
                    Engine::Tweening::FadeTo(at, 0.0f, 0.7f);
            });

        Engine::Sequence::Create().Append(move).Join(fadeIn).AppendCallback(
            [labelRef, drift]
            {
                // Takes back only this run's drift instead of restoring a saved position, which
                // would undo the share of another animation still running.
                if (auto* at = labelRef.Get())
                    MoveBy(at, -drift);
            });
    }
} // namespace Korvel::Framework::Components
