#pragma once

#include "engine/render/RenderTypes.h"

#include <SDL.h>

#include <optional>
#include <string>

namespace Engine::Render::detail
{
    // The surface's pixels as RGBA; frees the surface. Nothing, with SDL's reason in `error`,
    // when it cannot be converted.
    std::optional<PixelImage> TakeSurfacePixels(SDL_Surface* loaded, std::string& error);
} // namespace Engine::Render::detail
