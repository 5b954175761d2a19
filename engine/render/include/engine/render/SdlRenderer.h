#pragma once

#include "engine/render/IRenderer.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine::Render
{
    namespace Raster
    {
        struct Box;
    }

    // SDL2 drawing through SDL_RenderGeometry, into a window or into an off-screen
    // surface (the headless mode: a software renderer that needs no video device).
    //
    // An upright quad of one colour (two triangles cut along the top-left to bottom-right
    // diagonal, as Painter cuts them) is drawn as a rectangle: into a window as a copy or a
    // fill; on the off-screen surface by writing its rows directly, with the pixels SDL's
    // software renderer would give, when it is a fill or an unscaled alpha-blended copy.
    class SdlRenderer final : public IRenderer
    {
    public:
        // An off-screen surface of the given size. Output is deterministic.
        static std::unique_ptr<SdlRenderer> CreateHeadless(SizeI size, float dpi = 160.0f);

        // Draws into an existing window (not owned). Tries an accelerated renderer and
        // falls back to software. Null when neither can be made.
        static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window);

        ~SdlRenderer() override;
        SdlRenderer(const SdlRenderer&) = delete;
        SdlRenderer& operator=(const SdlRenderer&) = delete;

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
        SizeI OutputSize() const override;
        float Dpi() const override { return m_Dpi; }
        int DrawCallCount() const override { return m_DrawCalls; }

        bool IsHeadless() const { return m_Window == nullptr; }
        SDL_Renderer* Native() const { return m_Renderer; }

        // Headless: whether rectangles are written into the surface directly (the default).
        // Off, SDL draws everything; tests compare the two.
        void SetDirectWrites(bool enabled);
        bool DirectWrites() const { return m_DirectWrites; }
        // Rectangles written directly since the last Present (tests and the benchmark).
        int DirectWriteCount() const { return m_DirectWriteCount; }

    private:
        SdlRenderer() = default;

        struct TextureEntry
        {
            SDL_Texture* Texture = nullptr;
            SizeI Size;
            bool IsTarget = false;
            // Headless: the pixels in the surface's order, which direct copies read.
            std::vector<uint32_t> Pixels;
            // Headless: every pixel has full alpha, so a copy hides what is under it.
            bool Opaque = false;
            // Window: the modulation last set for a copy.
            Rgba32 Mod{255, 255, 255, 255};
        };
        struct NativeVertex
        {
            float x, y;
            Rgba32 color;
            float u, v;
        };
        // An upright rectangle of one colour in the renderer's coordinates (top-left origin).
        struct NativeRect
        {
            const NativeVertex* TopLeft = nullptr;
            const NativeVertex* BottomRight = nullptr;
            // The texels it shows: SDL truncates each edge to a whole texel.
            int SourceX = 0;
            int SourceY = 0;
            int SourceWidth = 0;
            int SourceHeight = 0;
        };

        SizeI TargetSize() const;
        void Upload(TextureEntry& entry, const void* pixels);
        bool CanWriteDirectly() const;
        void SubmitGeometry(SDL_Texture* texture, const int* indices, int count);
        // Whether the rectangle is drawn as one (by DrawRect) rather than as its triangles.
        bool TakesRect(const TextureEntry* texture, NativeRect& rect, BlendMode blend) const;
        void DrawRect(TextureEntry* texture, const NativeRect& rect, const RectI* clip);
        void FlushSdl();
        // Writes the screen's clear when it is still owed.
        void LandClear();

        SDL_Window* m_Window = nullptr;
        SDL_Surface* m_Surface = nullptr;
        SDL_Renderer* m_Renderer = nullptr;
        float m_Dpi = 160.0f;
        std::map<TextureHandle, TextureEntry> m_Textures;
        TextureHandle m_Next = 1;
        TextureHandle m_Target = NoTexture;
        int m_DrawCalls = 0;
        bool m_DirectWrites = true;
        int m_DirectWriteCount = 0;
        // SDL has drawing queued that must land before the surface is written directly.
        bool m_SdlPending = false;
        // A clear of the screen not written yet, and the opaque rectangles written since, which
        // it then leaves alone: a screen covered by opaque fills and copies is never cleared.
        std::optional<uint32_t> m_PendingClear;
        std::vector<Raster::Box> m_Covered;
        std::vector<NativeVertex> m_Vertices;
        std::vector<int> m_Indices;
        std::vector<uint8_t> m_Scratch;
    };
} // namespace Engine::Render
