#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI
{
    // A value between a minimum and a maximum, with an event on every change.
    class Slider : public Behaviour<Slider>
    {
    public:
        float MinValue() const { return m_MinValue; }
        float MaxValue() const { return m_MaxValue; }
        // Keeps the value inside the new range.
        void SetRange(float minValue, float maxValue);
        float Value() const { return m_Value; }
        // Clamped to the range; raises onValueChanged when the value changes.
        void SetValue(float value);
        // Sets the value without raising onValueChanged.
        void SetValueWithoutNotify(float value);
        // 0 at the minimum, 1 at the maximum; 0 for an empty range.
        float NormalizedValue() const;

        UiEvent<float> onValueChanged;

    private:
        float Clamp(float value) const;

        float m_MinValue = 0;
        float m_MaxValue = 1;
        float m_Value = 0;
    };
} // namespace Engine::UI
