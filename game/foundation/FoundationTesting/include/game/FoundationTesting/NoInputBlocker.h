#pragma once

#include "engine/ui/LayoutRect.h"
#include "framework/Screens/Core/IInputBlocker.h"

namespace Scripts::Testing
{
    // Tests drive the screens without input, so nothing needs blocking.
    class NoInputBlocker final : public Korvel::Framework::Screens::Core::IInputBlocker
    {
    public:
        void SetBlocker(bool) override {}
        void SetParent(Engine::UI::LayoutRect*) override {}
    };
} // namespace Scripts::Testing
