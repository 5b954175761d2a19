#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

#include <optional>

namespace Scripts::Runtime::Utils
{
    // Fires the designer's event of a two-state value when it changes; the first value always fires.
    class VeyraActionToggle : public Engine::Behaviour<VeyraActionToggle>
    {
    public:
        Engine::UI::UiEvent<> OnToggleTrue;
        Engine::UI::UiEvent<> OnToggleFalse;

        void SetValue(bool value);
        std::optional<bool> Value() const { return m_Value; }

    private:
        std::optional<bool> m_Value;
    };
} // namespace Scripts::Runtime::Utils
