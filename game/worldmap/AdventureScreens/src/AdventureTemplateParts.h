#pragma once

#include "engine/core/Color.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/TemplateButton.h"
#include "game/Screens/TemplateLayout.h"

namespace Scripts::Runtime::AdventureScreens
{
    class AdventureMapDetails;
}

// What the adventure's templates share: their colours, their buttons and the map's details.
namespace Scripts::Runtime::AdventureScreens::TemplateParts
{
    inline constexpr Engine::Color PanelColor{0.2f, 0.24f, 0.32f, 1};
    inline constexpr Engine::Color DarkColor{0.15f, 0.18f, 0.25f, 1};
    inline constexpr Engine::Color Gold{1, 0.85f, 0.3f, 1};
    inline constexpr Engine::Color Yes{0.3f, 0.55f, 0.3f, 1};
    inline constexpr Engine::Color No{0.6f, 0.25f, 0.22f, 1};
    inline constexpr Engine::Color Accent{0.75f, 0.45f, 0.12f, 1};

    // A coloured button between the anchors with its caption, playing the tap.
    inline Engine::UI::Button* Button(Engine::SceneObject* parent, const char* name, const char* text,
                                      Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, Engine::Color color,
                                      int fontSize = 28)
    {
        return Screens::TemplateButton(parent, name, text, anchorMin, anchorMax, color, fontSize);
    }

    // The run's map between the anchors: its picture, name, description and barred factions.
    AdventureMapDetails* MapDetails(Engine::SceneObject* parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);
} // namespace Scripts::Runtime::AdventureScreens::TemplateParts
