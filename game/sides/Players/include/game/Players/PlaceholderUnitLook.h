#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <string>

namespace Engine
{
    class SceneObject;
}

namespace Engine::Render
{
    class SpriteRenderer;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    // Marks the figure the placeholder look made, so that the look can be told from a unit's own art.
    class PlaceholderFigure final : public Engine::Behaviour<PlaceholderFigure>
    {
    };

    // The look of a battle unit without art yet: a rectangle in its side's colour, labelled
    // with the start of its name, cells wide enough for a unit of that size.
    struct PlaceholderUnitLook
    {
        static constexpr Engine::Render::Rgba32 SideFills[2] = {{200, 60, 50, 255}, {50, 90, 210, 255}};
        // How far a one-cell figure reaches across and up, in pixels of a 100-pixel cell.
        static constexpr float FigureAcross = 80.0f;

        // Side 0 is the first fill, every other side the second.
        static Engine::Render::Rgba32 FillOf(int playerNumber) { return SideFills[playerNumber == 0 ? 0 : 1]; }
        // Up to three letters of the name; "?" for none.
        static std::string LabelOf(const std::string& name);
        // True when the object or one of its children already draws something.
        static bool HasLook(const Engine::SceneObject& unit);
        // The child that carries the look, and that the unit's animation drives.
        static constexpr const char* FigureName = "Figure";
        // The card's picture on the figure.
        static constexpr const char* IconName = "Icon";
        // The figure a placeholder look made on the unit; none for a unit with art of its own.
        static Engine::SceneObject* FigureOf(const Engine::SceneObject& unit);

        // Adds the sprite, drawn over the cells, and a collider of its size that takes the taps, on
        // the unit's figure child; a unit of more than one cell has its figure cover its cells behind
        // the front one. The card's icon, when it has one, is drawn over the rectangle. On a unit
        // that already has a placeholder figure, that figure is redrawn for the side and card.
        static Engine::Render::SpriteRenderer* Give(Engine::SceneObject& unit, const std::string& name,
                                                    int playerNumber, int size = 1,
                                                    std::shared_ptr<Engine::Render::Sprite> icon = nullptr);
    };
} // namespace External_Assets::HexCombat::Scripts::Core
