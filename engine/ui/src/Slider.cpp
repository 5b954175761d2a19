/*
 * Holds a value within a range and reports changes through onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace Engine::UI
{
    void Slider::SetRange(float minValue, float maxValue)
    {
        m_MinValue = minValue;
        // Keeps the maximum at or above the minimum, as std::clamp requires; SetRange(5, 2) gives
        // 5 to 5.
        m_MaxValue = std::max(minValue, maxValue);
        // Clamps the old value to the new bounds, notifying only if it moves.
        SetValue(m_Value);
    }

    void Slider::SetValue(float value)
    {
        const float clamped = Clamp(value);
        if (clamped == m_Value)
            return;
        m_Value = clamped;
        onValueChanged.Invoke(m_Value);
    }

    void Slider::SetValueWithoutNotify(float value)
    {
        m_Value = Clamp(value);
    }

    float Slider::NormalizedValue() const
    {
        const float range = m_MaxValue - m_MinValue;
        return range > 0 ? (m_Value - m_MinValue) / range : 0.0f;
    }

    float Slider::Clamp(float value) const
    {
        return std::clamp(value, m_MinValue, m_MaxValue);
    }
} // namespace Engine::UI
