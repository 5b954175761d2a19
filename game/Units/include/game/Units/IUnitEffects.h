#pragma once

#include "engine/core/Color.h"

namespace Scripts::Runtime::Units
{
    // The visual effects of a battle unit, as the buffs and visual states use them.
    class IUnitEffects
    {
    public:
        virtual ~IUnitEffects() = default;
        // Colours every colourable part of the unit's picture.
        virtual void ColorizeUnit(Engine::Color color) = 0;
        // Gives every part its own colour back.
        virtual void UnColorize() = 0;
        virtual void OnUnitDied() = 0;
    };
} // namespace Scripts::Runtime::Units
