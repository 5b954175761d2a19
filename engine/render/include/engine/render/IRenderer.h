#pragma once

#include "engine/render/RenderTypes.h"

#include <span>

namespace Engine::Render
{
    // The drawing backend. Everything is drawn as triangles: sprites, 9-slices, fills,
    // text runs and line strips. Positions are screen points (bottom-left origin) of
    // the current target.
    class IRenderer
    {
    public:
        virtual ~IRenderer() = default;

        // Pixels are rows top first, four bytes each; null leaves the texture transparent.
        virtual TextureHandle CreateTexture(int width, int height, PixelFormat format, const void* pixels) = 0;
        virtual void UpdateTexture(TextureHandle texture, const void* pixels) = 0;
        virtual void DestroyTexture(TextureHandle texture) = 0;
        // {0, 0} for an unknown handle.
        virtual SizeI TextureSize(TextureHandle texture) const = 0;

        // A texture that can also be drawn into (a render texture).
        virtual TextureHandle CreateRenderTarget(int width, int height) = 0;
        // NoTexture draws to the screen (the window or the off-screen surface).
        virtual void SetTarget(TextureHandle target) = 0;
        virtual TextureHandle Target() const = 0;
        virtual void Clear(Rgba32 color) = 0;

        // indices may be empty, then every three vertices make a triangle. A null clip
        // draws everywhere on the target. Texture coordinates must lie in [0, 1].
        //
        // An upright textured quad is drawn texel-exact by SDL's software renderer only
        // when its two triangles share the top-left to bottom-right diagonal and its four
        // colours are equal (it then blits); other triangles are sampled about a texel
        // short over their span. Painter cuts its quads that way.
        virtual void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices, BlendMode blend, const RectI* clip) = 0;

        // The pixels of the current target inside rect (clamped to the target).
        virtual PixelImage ReadPixels(const RectI& rect) = 0;
        virtual void Present() = 0;

        // The size of the screen target in pixels.
        virtual SizeI OutputSize() const = 0;
        // Dots per inch of the display, when the backend knows them.
        virtual float Dpi() const = 0;

        // Draw calls since the last Present (for tests and the benchmark).
        virtual int DrawCallCount() const = 0;
    };
} // namespace Engine::Render
