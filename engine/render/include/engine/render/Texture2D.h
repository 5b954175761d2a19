#pragma once

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render
{
    // A texture's pixels on the CPU. Drawing uploads them to the renderer on first use
    // and again after Apply(); SetPixel() alone changes only the CPU copy.
    enum class TextureWrapMode
    {
        Clamp,
        Repeat,
    };

    class Texture2D
    {
    public:
        Texture2D(int width, int height, Rgba32 fill = {0, 0, 0, 0}, std::string name = {});
        explicit Texture2D(PixelImage pixels, std::string name = {});

        // A PNG (or any format SDL2_image reads); null with an error line when it fails.
        static std::shared_ptr<Texture2D> Load(const std::string& path);

        const std::string& Name() const { return m_Name; }
        void SetName(std::string name) { m_Name = std::move(name); }
        int Width() const { return m_Pixels.Width(); }
        int Height() const { return m_Pixels.Height(); }

        // Bottom-left based, like the rest of the engine.
        Rgba32 GetPixel(int x, int y) const { return m_Pixels.Pixel(x, y); }
        void SetPixel(int x, int y, Rgba32 color) { m_Pixels.SetPixel(x, y, color); }
        void Apply() { ++m_Version; }
        // Recorded for the materials that scroll a texture; drawing clamps either way.
        TextureWrapMode GetWrapMode() const { return m_WrapMode; }
        void SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }

        const PixelImage& Pixels() const { return m_Pixels; }
        // Changes with every Apply(); the renderer re-uploads when it differs.
        uint64_t Version() const { return m_Version; }

    private:
        PixelImage m_Pixels;
        std::string m_Name;
        uint64_t m_Version = 1;
        TextureWrapMode m_WrapMode = TextureWrapMode::Clamp;
    };
} // namespace Engine::Render
