/*
 * Stands in for a real renderer without drawing: it hands out texture handles, remembers sizes and
 * the current target, and counts the work it is given. Pixel data is ignored, so reading back
 * yields opaque black of the right size.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

namespace Engine::Render
{
    NullRenderer::NullRenderer(SizeI size, float dpi) : m_Size(size), m_Dpi(dpi) {}

    // An invalid size yields NoTexture and uses up no handle. Handles count upwards and are not
    // reused after DestroyTexture.
    TextureHandle NullRenderer::CreateTexture(int width, int height, PixelFormat, const void*)
    {
        if (width <= 0 || height <= 0)
            return NoTexture;
        const TextureHandle handle = m_Next++;
        m_Textures[handle] = {width, height};
        return handle;
    }

    void NullRenderer::UpdateTexture(TextureHandle, const void*) {}

    void NullRenderer::DestroyTexture(TextureHandle texture)
    {
        // Falls back to the main output, so the target never names an erased texture.
        if (m_Target == texture)
            m_Target = NoTexture;
        m_Textures.erase(texture);
    }

    SizeI NullRenderer::TextureSize(TextureHandle texture) const
    {
        auto found = m_Textures.find(texture);
        return found != m_Textures.end() ? found->second : SizeI{};
    }

    TextureHandle NullRenderer::CreateRenderTarget(int width, int height)
    {
        return CreateTexture(width, height, PixelFormat::Rgba32, nullptr);
    }

    void NullRenderer::SetTarget(TextureHandle target)
    {
        m_Target = m_Textures.count(target) != 0 ? target : NoTexture;
    }

    void NullRenderer::Clear(Rgba32) {}

    void NullRenderer::DrawTriangles(TextureHandle, std::span<const Vertex> vertices, std::span<const int> indices,
                                     BlendMode, const RectI*)
    {
        ++m_DrawCalls;
        // Without indices, three vertices in a row make a triangle.
        m_Triangles += static_cast<long long>((indices.empty() ? vertices.size() : indices.size()) / 3);
    }

    PixelImage NullRenderer::ReadPixels(const RectI& rect)
    {
        const SizeI size = m_Target == NoTexture ? m_Size : TextureSize(m_Target);
        // Both edges are clamped, so x = -5 with width 10 returns 5 columns.
        const int x0 = std::clamp(rect.x, 0, size.width);
        const int y0 = std::clamp(rect.y, 0, size.height);
        const int x1 = std::clamp(rect.x + rect.width, 0, size.width);
        const int y1 = std::clamp(rect.y + rect.height, 0, size.height);
        return PixelImage(x1 - x0, y1 - y0, {0, 0, 0, 255});
    }

    void NullRenderer::Present()
    {
        ++m_Presents;
        // Draw calls are per frame; the triangle count runs on.
        m_DrawCalls = 0;
    }
} // namespace Engine::Render
