#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture2D.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Render
{
    // Encoded pictures (PNG, JPEG, anything SDL2_image reads) from memory.
    class ImageConversion
    {
    public:
        // The picture's RGBA pixels; nothing, with the decoder's reason in `error` when given,
        // for bytes it cannot read.
        static std::optional<PixelImage> Decode(std::string_view bytes, std::string* error = nullptr);

        // Replaces the texture's pixels with the decoded picture, which gives it the picture's
        // size (name and wrap mode stay). False, the texture unchanged, when decoding fails.
        static bool LoadImage(Texture2D& texture, std::string_view bytes);
    };
} // namespace Engine::Render
