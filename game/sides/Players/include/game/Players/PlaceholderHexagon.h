#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"
#include "game/Combat/Grid/Hexagon.h"

#include <string>

namespace Engine
{
    class SceneObject;
}

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // A hex cell drawn as a flat hexagon, one world unit across, for battle scenes without cell
    // art yet: a fill and an outline, each mark of the input states with a look of its own. A
    // collider of the cell's size takes the taps on it.
    class PlaceholderHexagon final : public Engine::Behaviour<PlaceholderHexagon, Hexagon>
    {
    public:
        // The fills, which are the renderer's tint.
        static constexpr Engine::Color Plain{0.3f, 0.54f, 0.25f, 1};
        static constexpr Engine::Color Reachable{0.45f, 0.72f, 0.38f, 1};
        static constexpr Engine::Color Path{0.85f, 0.8f, 0.35f, 1};
        static constexpr Engine::Color Highlighted{0.95f, 0.95f, 0.8f, 1};
        static constexpr Engine::Color Destination{0.94f, 0.59f, 0.2f, 1};
        static constexpr Engine::Color Target{0.84f, 0.22f, 0.18f, 1};
        static constexpr Engine::Color TargetArea{0.92f, 0.51f, 0.43f, 1};

        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override { Show(Reachable, {30, 80, 25, 255}); }
        void MarkAsPath() override { Show(Path, {120, 95, 20, 255}); }
        void MarkAsHighlighted() override { Show(Highlighted, {90, 90, 60, 255}); }
        void MarkAsDestination() override { Show(Destination, {130, 60, 10, 255}); }
        void MarkAsTarget() override { Show(Target, {90, 10, 10, 255}); }
        void MarkAsTargetArea() override { Show(TargetArea, {150, 50, 40, 255}); }
        void UnMark() override { Show(Plain, PlainOutline); }

        // The outline as drawn, whatever the fill.
        Engine::Render::Rgba32 OutlineColor() const;

        // A cell template with its hexagon sprite and collider, for a grid generator.
        static Engine::SceneObject* CreateTemplate(const std::string& name = "Hexagon");

    private:
        static constexpr Engine::Render::Rgba32 PlainOutline{20, 35, 18, 255};

        // The renderer tints the whole sprite, so the sprite's own outline is the drawn one
        // divided by the fill (outlines are never lighter than their fill).
        void Show(Engine::Color fill, Engine::Render::Rgba32 outline);
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
