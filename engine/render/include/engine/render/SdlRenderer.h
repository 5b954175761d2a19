#pragma once

#include "engine/render/IRenderer.h"

#include <map>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine::Render
{
    // SDL2 drawing through SDL_RenderGeometry, into a window or into an off-screen
    // surface (the headless mode: a software renderer that needs no video device).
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

    private:
        SdlRenderer() = default;

        struct TextureEntry
        {
            SDL_Texture* Texture = nullptr;
            SizeI Size;
            bool IsTarget = false;
        };

        SizeI TargetSize() const;

        SDL_Window* m_Window = nullptr;
        SDL_Surface* m_Surface = nullptr;
        SDL_Renderer* m_Renderer = nullptr;
        float m_Dpi = 160.0f;
        std::map<TextureHandle, TextureEntry> m_Textures;
        TextureHandle m_Next = 1;
        TextureHandle m_Target = NoTexture;
        int m_DrawCalls = 0;
        struct NativeVertex
        {
            float x, y;
            Rgba32 color;
            float u, v;
        };
        std::vector<NativeVertex> m_Vertices;
        std::vector<uint8_t> m_Scratch;
    };
} // namespace Engine::Render
