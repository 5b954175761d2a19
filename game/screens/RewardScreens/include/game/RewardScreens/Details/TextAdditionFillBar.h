#pragma once

#include "framework/Components/FillBar.h"
#include "framework/Components/TextAditionAnimationScript.h"

namespace Scripts::Runtime::Rewards::Details
{
    // The fill bar with a "value/max" addition label that detail effects name.
    class TextAdditionFillBar final
        : public Engine::Behaviour<
              TextAdditionFillBar,
              Korvel::Framework::Components::FillBar<Korvel::Framework::Components::TexMeshAdditionAnimationScript>>
    {
    };
} // namespace Scripts::Runtime::Rewards::Details
