/*
 * Raises one of two events when a boolean changes; while m_Value is empty, either value counts as
 * a change.
 */
#include "game/Utils/VeyraActionToggle.h"

namespace Scripts::Runtime::Utils
{
    void VeyraActionToggle::SetValue(bool value)
    {
        if (m_Value.has_value() && *m_Value == value)
            return;
        // Stored before the event, so a handler that sets the same value again returns early.
        m_Value = value;
        (value ? OnToggleTrue : OnToggleFalse).Invoke();
    }
} // namespace Scripts::Runtime::Utils
