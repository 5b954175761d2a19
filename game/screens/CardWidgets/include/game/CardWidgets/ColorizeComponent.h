#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/Presentation/ColoredObject.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    // Several parts of a view that take one colour together (a unit's faction colour).
    class ColorizeComponent : public Engine::Behaviour<ColorizeComponent>
    {
    public:
        std::vector<Scripts::UI::ColoredObject> ColorObjects;

        void Show(Engine::Color color);
    };
} // namespace Scripts::Runtime::Screens
