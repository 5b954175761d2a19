#pragma once

#include "engine/render/Texture2D.h"

#include <memory>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
{
    enum class ShinyType
    {
        CLASSIC = 0,
        LEFT = 1,
        TOP = 2,
        CENTER = 3,
        CUSTOM = 4,
    };

    // The four built-in highlight textures, loaded from the resource folder on first use and
    // set to repeat. A texture that is not found stays empty.
    class ShinyShared
    {
    public:
        using TexturePtr = std::shared_ptr<Engine::Render::Texture2D>;

        static ShinyShared& Instance();
        // Forgets the textures (test fixtures); the next Instance() loads them again.
        static void Reset();

        // TOP, LEFT and CLASSIC give their own; every other type gives CENTER.
        TexturePtr GetTexture(ShinyType type) const;
        // One of the four (and not missing or destroyed).
        bool IsInDatabase(const TexturePtr& texture) const;

        TexturePtr CLASSIC;
        TexturePtr LEFT;
        TexturePtr TOP;
        TexturePtr CENTER;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator::Shiny
