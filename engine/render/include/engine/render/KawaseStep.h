#pragma once

#include "engine/render/RenderTypes.h"

namespace Engine::Render
{
    // One step of a Kawase blur done on the CPU: each pixel of a width x height result is the
    // average of the four source pixels diagonally `offset` source pixels away from the point
    // it covers (clamped at the edges), so the source may be larger (a downsampled capture).
    PixelImage KawaseStep(const PixelImage& source, int width, int height, float offset);
} // namespace Engine::Render
