#pragma once

#include "engine/render/RenderTypes.h"

#include <string>
#include <vector>

namespace Engine::Testing
{
    struct ContactSheetEntry
    {
        std::string Caption;
        Render::PixelImage Picture;
    };

    // The pictures side by side, each shrunk by `shrink` (an average of shrink x shrink pixels)
    // under its caption drawn in the engine's default font, on a dark background. Pictures of
    // different sizes share the tallest one's row; an empty list gives an empty image.
    Render::PixelImage ContactSheet(const std::vector<ContactSheetEntry>& entries, int shrink = 2);
} // namespace Engine::Testing
