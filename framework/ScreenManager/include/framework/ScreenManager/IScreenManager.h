/*
 * Gives views the fade settings, the canvas and the closing of popups without depending on the
 * concrete manager.
 */
#pragma once

#include "engine/core/Color.h"
#include "framework/ScreenManager/ScreenModels.h"

#include <typeinfo>

namespace Engine::UI
{
    class Canvas;
}

namespace Korvel::Framework::ScreenManager
{
    class IScreenManager
    {
    public:
        virtual ~IScreenManager() = default;
        virtual FadeType GetFadeType() const = 0;
        virtual Engine::UI::Canvas* GetCanvas() const = 0;
        virtual Engine::Color GetFadeColor(float alpha) const = 0;
        virtual void CloseLastPopup() = 0;
        // Names the popup by its type, so callers need no pointer to it.
        virtual void ClosePopup(const std::type_info& screen) = 0;
    };
} // namespace Korvel::Framework::ScreenManager
