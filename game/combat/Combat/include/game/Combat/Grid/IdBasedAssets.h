#pragma once

#include "engine/core/Color.h"

#include <memory>
#include <vector>

namespace Engine::Render
{
    class Sprite;
}

namespace External_Assets::HexCombat::Scripts::Core::Grid
{
    // Designer asset: sprites by id, with a default.
    struct IdBasedGraphic
    {
        struct Entry
        {
            int Id = 0;
            std::shared_ptr<Engine::Render::Sprite> Graphic;
        };

        std::shared_ptr<Engine::Render::Sprite> m_Default;
        std::vector<Entry> m_IdGraphics;

        // The sprite of the first entry with that id, otherwise the default.
        const std::shared_ptr<Engine::Render::Sprite>& GetGraphic(int id) const
        {
            for (const auto& entry : m_IdGraphics)
                if (entry.Id == id)
                    return entry.Graphic;
            return m_Default;
        }
    };

    // Designer asset: colours by id, with a default.
    struct IdBasedColor
    {
        struct Entry
        {
            int Id = 0;
            Engine::Color Color;
        };

        Engine::Color m_Default;
        std::vector<Entry> m_IdColor;

        Engine::Color GetColor(int id) const
        {
            for (const auto& entry : m_IdColor)
                if (entry.Id == id)
                    return entry.Color;
            return m_Default;
        }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Grid
