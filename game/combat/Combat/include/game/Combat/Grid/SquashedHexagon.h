#pragma once

#include "engine/core/ObjectRef.h"
#include "game/Combat/Grid/Hexagon.h"
#include "game/Combat/Grid/IdBasedAssets.h"

#include <memory>
#include <string>

namespace Engine
{
    class SceneObject;
}

namespace Engine::UI
{
    class Button;
    class Image;
    class LayoutRect;
    class Text;
} // namespace Engine::UI

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // The battle's hex cell: a user-interface image cell with its fill, its outline and
    // the marks the input states put on it while the player chooses a move or a target.
    class SquashedHexagon : public Engine::Behaviour<SquashedHexagon, Hexagon>
    {
    public:
        SquashedHexagon() = default;
        // The copy has no marker and finds its own layout and button when it first runs.
        SquashedHexagon(const SquashedHexagon& other);

        Engine::ObjectRef<Engine::UI::Image> Filler;
        Engine::ObjectRef<Engine::UI::Image> Outline;
        // Template of the marker image placed on the cell.
        Engine::ObjectRef<Engine::SceneObject> AttackPositionMarkerPrefab;
        std::shared_ptr<IdBasedGraphic> GridGraphics;
        std::shared_ptr<IdBasedColor> GridColors;
        Engine::ObjectRef<Engine::UI::Text> DebugLabel;

        // (width x scale x 0.99, height x scale y x 0.99, 0) of the cell's layout rectangle.
        Engine::Vector3 GetCellDimensions() override;

        void MarkAsReachable() override;
        void MarkAsPath() override;
        void MarkAsHighlighted() override;
        void MarkAsDestination() override;
        void MarkAsTarget() override;
        void MarkAsTargetArea() override;
        void UnMark() override;
        // Highlighted, with a marker turned toward the target cell.
        void MarkAsAttackingPosition(Cell* target);

        void CreateCellGraphic();
        void CellGraphicClear();

        // The marker currently on the cell, or none.
        Engine::UI::Image* AttackPosition() const { return attackPosition.Get(); }

        // "Off [column,row]\n Cub [x,y,z]".
        std::string ToString() const override;
        void Debug() override;

    protected:
        void Awake() override;

    private:
        Engine::UI::LayoutRect* RectTransform();
        std::shared_ptr<Engine::Render::Sprite> Graphic(int id) const;
        Engine::Color ColorOf(int id) const;
        void NewMarker(int spriteId);

        Engine::UI::LayoutRect* rectTransform = nullptr;
        Engine::ObjectRef<Engine::UI::Image> attackPosition;
        std::shared_ptr<Engine::Render::Sprite> deafultFill;
        Engine::UI::Button* cellButton = nullptr;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
