#pragma once

#include "engine/render/Font.h"
#include "engine/render/IRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine::Render
{
    // Draws shapes, textures, sprites (with their placeholders) and text runs through a
    // renderer, batching consecutive triangles that share a texture, blend and clip.
    // Textures and text runs are uploaded on first use and cached per painter. Every
    // call takes a local rectangle or points and a local-to-screen map. What lies wholly
    // outside the clip or the target is not sent to the renderer.
    class Painter
    {
    public:
        struct TextRun
        {
            TextureHandle Texture = NoTexture;
            int Width = 0;
            int Height = 0;
        };

        explicit Painter(IRenderer& renderer, std::shared_ptr<Font> font = Font::Default());
        ~Painter();
        Painter(const Painter&) = delete;
        Painter& operator=(const Painter&) = delete;

        IRenderer& Renderer() { return m_Renderer; }
        const std::shared_ptr<Font>& DefaultFont() const { return m_Font; }

        // Draws what is batched. Call before reading pixels or changing the target.
        void Flush();
        // Ends a frame: flushes, then frees text runs unused for a while and the
        // uploads of textures that no longer exist.
        void EndFrame();

        // Screen pixels that later draws are clipped to; nullopt draws everywhere.
        void SetClip(std::optional<RectI> clip);
        const std::optional<RectI>& Clip() const { return m_Clip; }

        // A blend that replaces the one of every later draw (a material's); nullopt ends it.
        void SetBlendOverride(std::optional<BlendMode> blend) { m_BlendOverride = blend; }
        const std::optional<BlendMode>& BlendOverride() const { return m_BlendOverride; }

        void FillRect(const RectF& rect, Rgba32 color, const Affine2D& transform = {});
        void FillHexagon(const RectF& bounds, Rgba32 color, const Affine2D& transform = {});
        // A convex polygon in order.
        void FillPolygon(std::span<const PointF> points, Rgba32 color, const Affine2D& transform = {});
        void StrokeRect(const RectF& rect, float width, Rgba32 color, const Affine2D& transform = {});
        void StrokePolygon(std::span<const PointF> points, float width, Rgba32 color, bool closed,
                           const Affine2D& transform = {});
        void DrawLine(PointF from, PointF to, float width, Rgba32 color, const Affine2D& transform = {});
        void DrawLine(PointF from, PointF to, float fromWidth, float toWidth, Rgba32 fromColor, Rgba32 toColor,
                      const Affine2D& transform = {});

        void DrawTexture(const std::shared_ptr<Texture2D>& texture, const RectF& rect, const RectF& uv, Rgba32 tint,
                         const Affine2D& transform = {}, BlendMode blend = BlendMode::Alpha);
        void DrawTexture(TextureHandle texture, const RectF& rect, const RectF& uv, Rgba32 tint,
                         const Affine2D& transform = {}, BlendMode blend = BlendMode::Alpha);
        // 9-slice: border in local units (left, bottom, right, top), shrunk evenly when
        // the rectangle is smaller than the borders; uvBorder in texture coordinates.
        void DrawSliced(TextureHandle texture, const RectF& rect, const SpriteBorder& border, const RectF& uv,
                        const SpriteBorder& uvBorder, Rgba32 tint, bool fillCenter = true,
                        const Affine2D& transform = {}, BlendMode blend = BlendMode::Alpha);

        // The sprite stretched over rect; a placeholder sprite draws its shape and label.
        void DrawSprite(const Sprite& sprite, const RectF& rect, Rgba32 tint, const Affine2D& transform = {},
                        BlendMode blend = BlendMode::Alpha);
        // The sprite 9-sliced over rect, its border scaled by borderScale.
        void DrawSpriteSliced(const Sprite& sprite, const RectF& rect, Rgba32 tint, float borderScale = 1.0f,
                              bool fillCenter = true, const Affine2D& transform = {},
                              BlendMode blend = BlendMode::Alpha);
        // The placeholder look of a sprite (or of a bare name) over rect.
        void DrawPlaceholder(const RectF& rect, PlaceholderShape shape, Rgba32 fill, Rgba32 outline,
                             std::string_view label, const Affine2D& transform = {});

        // One line of text at size (in local units), the top-left corner of its run at
        // topLeft (the run is the font's height tall: ascent plus descent). It is
        // rasterised at the size it covers on the screen, in its colour, and drawn as one
        // untinted quad.
        void DrawText(std::string_view text, int size, FontStyle style, Rgba32 color, PointF topLeft,
                      const Affine2D& transform = {});
        // The cached run texture for text, its glyphs in color (tinted as a texture is by a
        // vertex colour); Texture is NoTexture for empty text. The glyphs are rasterised once
        // per text, size and style; each colour is a texture of its own, and a colour not
        // drawn this frame gives its texture to the next new colour of the same run.
        TextRun Run(std::string_view text, int size, FontStyle style, Rgba32 color = {255, 255, 255, 255});

        // Generic triangles (indices may be empty), batched like everything else.
        void Triangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices,
                       BlendMode blend = BlendMode::Alpha);

        // The renderer's handle for a texture, uploading it when new or changed.
        TextureHandle Upload(const std::shared_ptr<Texture2D>& texture);

        // Counters for tests and the benchmark.
        int CachedRunCount() const { return static_cast<int>(m_Runs.size()); }
        // Run textures (one per run and colour) alive.
        int RunTextureCount() const;
        // Times a run's glyphs were rasterised, and a run's texture filled in a colour.
        int RasterizedRunCount() const { return m_Rasterized; }
        int BakedRunCount() const { return m_Baked; }
        int UploadedTextureCount() const { return static_cast<int>(m_Uploads.size()); }

    private:
        struct RunKey
        {
            std::string Text;
            int Size;
            FontStyle Style;
            friend bool operator==(const RunKey&, const RunKey&) = default;
        };
        struct RunKeyHash
        {
            size_t operator()(const RunKey& key) const;
        };
        struct RunColor
        {
            Rgba32 Color;
            TextureHandle Texture = NoTexture;
            uint64_t LastUsed = 0;
        };
        struct RunEntry
        {
            // White glyphs with alpha coverage, kept to fill new colours from.
            PixelImage Glyphs;
            std::vector<RunColor> Colors;
            uint64_t LastUsed = 0;
        };
        struct UploadEntry
        {
            std::weak_ptr<Texture2D> Source;
            TextureHandle Handle = NoTexture;
            uint64_t Version = 0;
        };

        void Begin(TextureHandle texture, BlendMode blend);
        void Quad(TextureHandle texture, const PointF (&corners)[4], const RectF& uv, Rgba32 color, BlendMode blend);
        // False when points (screen) cannot touch a pixel of the clip or the target.
        bool MayShow(std::span<const PointF> points) const;
        // Glyphs tinted by color into a new texture (into is NoTexture) or into an existing one.
        TextureHandle Bake(const PixelImage& glyphs, Rgba32 color, TextureHandle into);
        void DestroyRun(RunEntry& entry);

        IRenderer& m_Renderer;
        std::shared_ptr<Font> m_Font;
        std::optional<RectI> m_Clip;
        std::optional<BlendMode> m_BlendOverride;
        TextureHandle m_BatchTexture = NoTexture;
        BlendMode m_BatchBlend = BlendMode::Alpha;
        std::vector<Vertex> m_Vertices;
        std::vector<int> m_Indices;
        std::unordered_map<RunKey, RunEntry, RunKeyHash> m_Runs;
        std::unordered_map<const Texture2D*, UploadEntry> m_Uploads;
        uint64_t m_Frame = 0;
        int m_Rasterized = 0;
        int m_Baked = 0;
        PixelImage m_Baking;
        std::vector<PointF> m_Points;
    };
} // namespace Engine::Render
