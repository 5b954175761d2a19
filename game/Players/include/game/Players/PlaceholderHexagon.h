#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/Combat/Grid/Hexagon.h"

#include <string>

namespace Engine
{
    class SceneObject;
}

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // A hex cell drawn as a flat hexagon, one world unit across, for battle scenes without cell
    // art yet; the input marks tint it.
    class PlaceholderHexagon final : public Engine::Behaviour<PlaceholderHexagon, Hexagon>
    {
    public:
        static constexpr Engine::Color Plain{0.3f, 0.54f, 0.25f, 1};
        static constexpr Engine::Color Reachable{0.45f, 0.72f, 0.38f, 1};
        static constexpr Engine::Color Path{0.85f, 0.8f, 0.35f, 1};
        static constexpr Engine::Color Highlighted{0.95f, 0.95f, 0.8f, 1};

        Engine::Vector3 GetCellDimensions() override { return {1.0f, 1.0f, 0.0f}; }
        void MarkAsReachable() override { Tint(Reachable); }
        void MarkAsPath() override { Tint(Path); }
        void MarkAsHighlighted() override { Tint(Highlighted); }
        void UnMark() override { Tint(Plain); }

        // A cell template with its hexagon sprite, for a grid generator.
        static Engine::SceneObject* CreateTemplate(const std::string& name = "Hexagon");

    private:
        void Tint(Engine::Color color);
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
