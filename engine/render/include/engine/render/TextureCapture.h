#pragma once

#include "engine/render/Painter.h"
#include "engine/render/Texture2D.h"

#include <functional>
#include <memory>

namespace Engine::Render
{
    // What draw paints through the painter into a transparent target of the given size, kept
    // as a texture: a drawing made once and copied to the screen in later frames. Colours come
    // back unmultiplied by their alpha, so the copy blends as the drawing itself would have.
    // The painter's target and clip are left as they were. Null when the renderer cannot draw
    // into a texture or the size is not positive.
    std::shared_ptr<Texture2D> CaptureToTexture(Painter& painter, SizeI size,
                                                const std::function<void(Painter&)>& draw);
} // namespace Engine::Render
