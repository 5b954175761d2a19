#pragma once

#include "framework/Components/CountingTextAnimationBase.h"

#include "engine/ui/Text.h"

namespace Korvel::Framework::Components
{
    class CountingTextAnimation final : public CountingTextAnimationBase<Engine::UI::Text, CountingTextAnimation>
    {
    };

    // The distance-field text form; the engine draws both with its one text component.
    class CountingTexMeshProAnimation final
        : public CountingTextAnimationBase<Engine::UI::Text, CountingTexMeshProAnimation>
    {
    };
} // namespace Korvel::Framework::Components
