#pragma once

#include "engine/render/IRenderer.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Engine::Render
{
    // Keeps the screen's drawing of a frame until it is presented or read, and draws it only
    // when it differs from the frame before: a screen at rest costs its draw calls' recording,
    // not their pixels. Only for a backend whose screen keeps its pixels between frames (the
    // off-screen surface). Drawing into render targets goes straight through; a frame that
    // changes a texture it has already drawn, or draws on after its pixels were read, is drawn
    // as it comes and compared with no frame after it.
    class RetainedFrameRenderer final : public IRenderer
    {
    public:
        explicit RetainedFrameRenderer(std::unique_ptr<IRenderer> inner);

        IRenderer& Inner() { return *m_Inner; }

        TextureHandle CreateTexture(int width, int height, PixelFormat format, const void* pixels) override;
        void UpdateTexture(TextureHandle texture, const void* pixels) override;
        void DestroyTexture(TextureHandle texture) override;
        SizeI TextureSize(TextureHandle texture) const override { return m_Inner->TextureSize(texture); }
        TextureHandle CreateRenderTarget(int width, int height) override;
        void SetTarget(TextureHandle target) override;
        TextureHandle Target() const override { return m_Target; }
        void Clear(Rgba32 color) override;
        void DrawTriangles(TextureHandle texture, std::span<const Vertex> vertices, std::span<const int> indices,
                           BlendMode blend, const RectI* clip) override;
        PixelImage ReadPixels(const RectI& rect) override;
        void Present() override;
        SizeI OutputSize() const override { return m_Inner->OutputSize(); }
        float Dpi() const override { return m_Inner->Dpi(); }
        // The draw calls the frame asked for, drawn or not.
        int DrawCallCount() const override { return m_DrawCalls; }

        // Frames presented without drawing, as they equalled the one before (tests, benchmarks).
        int64_t SkippedFrames() const { return m_SkippedFrames; }

    private:
        struct Command
        {
            bool IsClear = false;
            Rgba32 Color;
            TextureHandle Texture = NoTexture;
            BlendMode Blend = BlendMode::Alpha;
            bool HasClip = false;
            RectI Clip;
            uint32_t FirstVertex = 0;
            uint32_t VertexCount = 0;
            uint32_t FirstIndex = 0;
            uint32_t IndexCount = 0;
        };
        struct Frame
        {
            std::vector<Command> Commands;
            std::vector<Vertex> Vertices;
            std::vector<int> Indices;
            SizeI Size;
            bool Valid = false;

            void Reset();
        };

        // A recorded screen draw of texture would see what is done to it next: draw what is
        // recorded now and the rest of the frame as it comes.
        void BeforeChanging(TextureHandle texture);
        // Draws the recorded frame, unless it equals the last one.
        void Resolve();
        void Replay(const Frame& frame);
        bool SameAsLast() const;

        std::unique_ptr<IRenderer> m_Inner;
        Frame m_Last;
        Frame m_Now;
        // Textures whose pixels changed since the last frame was presented.
        std::unordered_set<TextureHandle> m_Changed;
        // Textures the recorded screen draws of this frame use.
        std::unordered_set<TextureHandle> m_Used;
        TextureHandle m_Target = NoTexture;
        // The rest of this frame goes straight to the backend.
        bool m_Immediate = false;
        // The screen got more this frame than the recorded frame holds.
        bool m_Partial = false;
        // The recorded frame equalled the last one, so it was not drawn.
        bool m_Skipped = false;
        int m_DrawCalls = 0;
        int64_t m_SkippedFrames = 0;
    };
} // namespace Engine::Render
