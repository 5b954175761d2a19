#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace Scripts::Runtime::Screens
{
    // Fires the designer's event for true or the one for false, at every value given.
    class VeyraEventToggle : public Engine::Behaviour<VeyraEventToggle>
    {
    public:
        Engine::UI::UiEvent<> OnTrue;
        Engine::UI::UiEvent<> OnFalse;

        void SetValue(bool value)
        {
            m_Value = value;
            (value ? OnTrue : OnFalse).Invoke();
        }
        bool Value() const { return m_Value; }

    private:
        bool m_Value = false;
    };
} // namespace Scripts::Runtime::Screens
