/*
 * Shows a change to a text label as a second, floating text that fades in, drifts up or down and
 * fades out, while the label itself switches to its new value partway through. Init finds the
 * label on the same object and builds the floating copy; the other methods call it lazily when the
 * label is not yet known. Both animation entry points end in Animate, differing only in prefix and
 * direction.
 */
#include "game/UI/AddSubstractAnimationTMP.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::UI
{
    void AddSubstractAnimationTMP::Init()
    {
        label = GetComponent<Engine::UI::Text>();
        Engine::UI::Text* own = label.Get();
        // Keeps a floating label that already exists, so repeated calls create no second one;
        // without a text on this object there is no style to copy.
        if (animationLabel.Get() != nullptr || own == nullptr)
            return;
        auto* object = Engine::SceneObject::Create(AnimationLabelName, Owner());
        auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
        auto* copy = object->AddComponent<Engine::UI::Text>();
        copy->SetFont(own->GetFont());
        copy->SetFontStyle(own->GetFontStyle());
        copy->SetFontSize(own->FontSize());
        copy->SetAlignment(own->Alignment());
        copy->SetMaterial(own->GetMaterial());
        copy->SetAllDirty();
        rect->SetLocalPosition({0, 0, 0});
        rect->SetLocalScale({1, 1, 1});
        // Anchors on the parent's opposite corners with a zero size delta stretch the copy over
        // the whole parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        Engine::Color color = own->GetColor();
        // Starts fully transparent, so the copy stays unseen until Animate fades it in.
        color.a = 0;
        copy->SetColor(color);
        animationLabel = copy;
    }

    std::string AddSubstractAnimationTMP::text()
    {
        if (label.Get() == nullptr)
            Init();
        return label.Get() != nullptr ? label.Get()->GetText() : std::string();
    }

    void AddSubstractAnimationTMP::SetText(const std::string& value)
    {
        if (label.Get() == nullptr)
            Init();
        if (auto* own = label.Get())
            own->SetText(value);
    }

    void AddSubstractAnimationTMP::AnimateAdd(const std::string& textToAnimate, const std::string& valueAfterAnimation,
                                              float moveby)
    {
        Animate("+ ", textToAnimate, valueAfterAnimation, moveby);
    }

    void AddSubstractAnimationTMP::AnimateSubstract(const std::string& textToAnimate,
                                                    const std::string& valueAfterAnimation, float moveby)
    {
        // The offset is negated: a moveby of 50 ends 50 below the start, where AnimateAdd ends 50
        // above it.
        Animate("- ", textToAnimate, valueAfterAnimation, -moveby);
    }

    void AddSubstractAnimationTMP::Animate(const std::string& prefix, const std::string& textToAnimate,
                                           const std::string& valueAfterAnimation, float moveby)
    {
        if (label.Get() == nullptr)
            Init();
        Engine::UI::Text* copy = animationLabel.Get();
        if (copy == nullptr)
            return;
        copy->SetText(prefix + textToAnimate);
        Engine::Transform* transform = copy->Owner()->GetTransform();
        const Engine::Vector3 start = transform->LocalPosition();
        // The callback runs later, so it captures references and tests them again instead of
        // keeping raw pointers to texts that may be gone by then.
        Engine::ObjectRef<Engine::UI::Text> own = label;
        Engine::ObjectRef<Engine::UI::Text> floating = animationLabel;
        Engine::Sequence sequence = Engine::Sequence::Create();
        sequence.Append(Engine::Tweening::LocalMoveTo(transform, {start.x, start.y + moveby, start.z}, 1.0f));
        // The fade in takes 0.3 s and the fade out it starts 0.7 s, together the 1 s of the move;
        // the label takes its new value at 0.3 s.
        sequence.Join(Engine::Tweening::FadeTo(copy, 1.0f, 0.3f)
                          .OnComplete(
                              [own, floating, valueAfterAnimation]
                              {
                                  if (auto* present = own.Get())
                                      present->SetText(valueAfterAnimation);
                                  if (auto* present = floating.Get())
                                      Engine::Tweening::FadeTo(present, 0.0f, 0.7f);
                              }));
        // A move of zero length puts the copy back where this run began, once the drift has ended.
        sequence.Append(Engine::Tweening::LocalMoveTo(transform, start, 0.0f));
        sequence.Play();
    }
} // namespace Scripts::UI
