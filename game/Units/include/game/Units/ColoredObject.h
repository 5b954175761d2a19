#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <vector>

namespace Scripts::Runtime::Units
{
    // A part of a unit's picture that buffs tint: the images and texts on its object take
    // the tint and get their own colour back afterwards.
    class ColoredObject : public Engine::Behaviour<ColoredObject>
    {
    public:
        // Remembers the parts' current colours as their own.
        void SetDefaultColor();
        // Colours every part, remembering the own colours first if that was not done yet.
        void SetColor(Engine::Color color);
        // Gives every part its remembered colour back.
        void RestoreColor();

    private:
        std::vector<Engine::Color> m_Defaults;
        bool m_DefaultSet = false;
    };
} // namespace Scripts::Runtime::Units
