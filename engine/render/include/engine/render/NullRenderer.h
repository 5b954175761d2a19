/*
 * Implements the renderer interface with bookkeeping alone, so drawing code can run without a real
 * backend and a test can ask afterwards what it did. The state is a map from texture handle to
 * size, the current target and three counters, which the inline getters report without changing.
 */
#pragma once

#include "engine/render/IRenderer.h"

#include <map>

namespace Engine::Render
{
    // Draws nothing: keeps texture sizes and counts draw calls, for logic tests.
    class NullRenderer final : public IRenderer
    {
    public:
        explicit NullRenderer(SizeI size = {540, 960}, float dpi = 160.0f);

        TextureHandle CreateTexture(int width, int height, PixelFormat format, const void* pixels) override;
        void UpdateTexture(TextureHandle texture, const void* pixels) override;
        void DestroyTexture(TextureHandle texture) override;
        SizeI TextureSize(TextureHandle texture) const override;
        TextureHandle CreateRenderTarget(int width, int height) override;
        void SetTarget(TextureHandle target) override;
        TextureHandle Target() const override { return m_Target; }
        void Clear(Rgba32 color) override;
        void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           BlendMode blend, const RectI* clip) override;
        PixelImage ReadPixels(const RectI& rect) override;
        void Present() override;
        SizeI OutputSize() const override { return m_Size; }
        float Dpi() const override { return m_Dpi; }
        int DrawCallCount() const override { return m_DrawCalls; }

        // Totals since construction.
        int TextureCount() const { return static_cast<int>(m_Textures.size()); }
        long long TriangleCount() const { return m_Triangles; }
        int PresentCount() const { return m_Presents; }

    private:
        SizeI m_Size;
        float m_Dpi;
        // Holds sizes only, so no pixels given to a texture can be read back from here.
        std::map<TextureHandle, SizeI> m_Textures;
        // Starts at 1 because 0 is NoTexture, which means no texture, or the screen when used as a
        // target.
        TextureHandle m_Next = 1;
        TextureHandle m_Target = NoTexture;
        int m_DrawCalls = 0;
        // Wider than the other counters, as one draw call can add many triangles.
        long long m_Triangles = 0;
        int m_Presents = 0;
    };
} // namespace Engine::Render
