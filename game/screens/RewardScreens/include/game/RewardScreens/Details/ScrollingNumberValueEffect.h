#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace Scripts::Runtime::Rewards::Details
{
    // A number label that counts to a new value along a curve. A change of at most 2 counts in
    // half the time. The label keeps the text of the last frame before the end.
    class ScrollingNumberValueEffect : public Engine::Behaviour<ScrollingNumberValueEffect>
    {
    public:
        using Formatter = std::function<std::string(float)>;

        float AnimationTime = 1.0f;
        Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
        Engine::ObjectRef<Engine::UI::Text> Label;
        // The whole-number increase of one frame, when at least 1.
        Engine::Event<float> OnChanged;
        // Raised with 1 as a count starts.
        Engine::Event<int> OnChangedOnce;

        float Value() const { return m_Value; }
        void SetValue(float value, const Formatter& formatter = {});
        void AnimateScrollValue(float value, Formatter formatter = {});
        Engine::Task<> AnimateScrollValueAsync(float value, Formatter formatter = {});

        // The count's length for that change.
        float DurationFor(float delta) const { return delta <= 2.0f ? AnimationTime * 0.5f : AnimationTime; }

    private:
        void Show(float value, const Formatter& formatter);

        float m_Value = 0.0f;
    };
} // namespace Scripts::Runtime::Rewards::Details
