/*
 * Passes one colour on to every entry of the list.
 */
#include "game/CardWidgets/ColorizeComponent.h"

namespace Scripts::Runtime::Screens
{
    void ColorizeComponent::Show(Engine::Color color)
    {
        for (auto& entry : ColorObjects)
            entry.SetColor(color);
    }
} // namespace Scripts::Runtime::Screens
