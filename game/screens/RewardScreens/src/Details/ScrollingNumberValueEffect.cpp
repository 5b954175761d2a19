/*
 * Counts a label from its stored value to a new one along a curve, one step per frame, and reports
 * whole-number gains on the way. SetValue fixes the starting point without an animation, and each
 * value becomes text through the given formatter or, without one, as a number with no decimals.
 */
#include "game/RewardScreens/Details/ScrollingNumberValueEffect.h"

#include "engine/async/Awaiters.h"
#include "engine/core/MathCs.h"
#include "engine/runtime/Time.h"
#include "engine/text/NumberFormat.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace Scripts::Runtime::Rewards::Details
{
    namespace
    {
        // The whole part of a shown value, saturating for values out of range.
        int32_t WholePart(float value)
        {
            return Engine::MathCs::TruncToInt(value);
        }
    } // namespace

    void ScrollingNumberValueEffect::Show(float value, const Formatter& formatter)
    {
        Engine::UI::Text* label = Label.Get();
        if (label == nullptr)
            return;
        label->SetText(formatter ? formatter(value) : Engine::Text::Format("{0:F0}", {value}));
    }

    void ScrollingNumberValueEffect::SetValue(float value, const Formatter& formatter)
    {
        m_Value = value;
        Show(value, formatter);
    }

    void ScrollingNumberValueEffect::AnimateScrollValue(float value, Formatter formatter)
    {
        AnimateScrollValueAsync(value, std::move(formatter)).Forget();
    }

    Engine::Task<> ScrollingNumberValueEffect::AnimateScrollValueAsync(float value, Formatter formatter)
    {
        const float start = m_Value;
        const float delta = value - start;
        const float duration = DurationFor(delta);
        // A stored value of NaN means there is no number to count from, and OnChangedOnce is not
        // raised.
        if (!std::isnan(m_Value))
            OnChangedOnce.Invoke(1);
        float elapsed = 0.0f;
        while (elapsed < duration)
        {
            const float previous = m_Value;
            m_Value = start + Curve.Evaluate(elapsed / duration) * delta;
            Show(m_Value, formatter);
            // Whole parts are compared, so a step from 4.7 to 6.2 reports 2 and one from 4.2 to
            // 4.9 reports nothing. Subtracting in 64 bits keeps two extreme 32-bit values from
            // overflowing.
            const int64_t increase = static_cast<int64_t>(WholePart(m_Value)) - WholePart(previous);
            if (increase >= 1)
                OnChanged.Invoke(static_cast<float>(increase));
            Engine::Task<> frame = Engine::NextFrame();
            co_await frame;
            elapsed += Engine::Time::DeltaTime();
        }
        m_Value = value;
    }
} // namespace Scripts::Runtime::Rewards::Details
