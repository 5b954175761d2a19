#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::Runtime::Rewards::Details
{
    enum class FillMethod
    {
        Image = 0,
        Anchor = 1,
    };

    // A bar filled by an image's fill amount or by its filler's right anchor, animated along a
    // curve. A fill shown by anchor never looks smaller than AnchorBase.
    class FillBarEffect : public Engine::Behaviour<FillBarEffect>
    {
    public:
        float AnimationTime = 1.0f;
        Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        FillMethod Method = FillMethod::Image;
        Engine::ObjectRef<Engine::UI::Image> FillerImage;
        Engine::ObjectRef<Engine::UI::LayoutRect> FillerTransform;
        float AnchorBase = 0.0f;

        float CurrentFill() const { return m_CurrentFill; }
        void SetValue(float value, float maxValue);
        void UpdateFill();
        void AnimateChange(float newValue, float maxValue);
        Engine::Task<> AnimateChangeAsync(float newValue, float maxValue);
        Engine::Task<> FillBarCoroutine(float fill);

    private:
        float m_CurrentFill = 0.0f;
    };
} // namespace Scripts::Runtime::Rewards::Details
