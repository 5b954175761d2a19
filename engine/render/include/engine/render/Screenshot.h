#pragma once

#include "engine/render/IRenderer.h"

#include <string>

namespace Engine::Render
{
    namespace Screenshot
    {
        // Writes the image as PNG, through a temporary file renamed into place so a
        // failed write never leaves a truncated file. False (with an error line) on failure.
        bool SavePng(const PixelImage& image, const std::string& path);

        // The whole screen target of the renderer as PNG.
        bool Capture(IRenderer& renderer, const std::string& path);

        // Reads a PNG back (for tests and comparisons); empty on failure.
        PixelImage LoadPng(const std::string& path);
    } // namespace Screenshot
} // namespace Engine::Render
