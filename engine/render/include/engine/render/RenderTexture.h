#pragma once

#include "engine/render/IRenderer.h"

#include <memory>
#include <string>

namespace Engine::Render
{
    class RenderPipeline;

    // An off-screen target of the current render pipeline's renderer: a camera draws into it
    // (Camera::RenderOnce) and its pixels can be read back. The target is freed with this
    // object, or with the pipeline when that goes first; it then answers as not created.
    class RenderTexture
    {
    public:
        // A transparent target of that size; not created (with a warning) when nothing
        // draws or the size is not positive.
        RenderTexture(int width, int height, std::string name = {});
        ~RenderTexture();
        RenderTexture(const RenderTexture&) = delete;
        RenderTexture& operator=(const RenderTexture&) = delete;

        const std::string& Name() const { return m_Name; }
        int Width() const { return m_Width; }
        int Height() const { return m_Height; }

        bool IsCreated() const;
        // NoTexture when not created.
        TextureHandle Handle() const { return IsCreated() ? m_Handle : NoTexture; }
        // The renderer that holds the target; null when not created.
        IRenderer* Renderer() const;

        // The pixels inside rect (clamped to the target); empty when not created. The
        // renderer's current target is left as it was.
        PixelImage ReadPixels(const RectI& rect) const;

        // Fills the whole target with the colour (nothing when not created); the renderer's
        // current target is left as it was.
        void Clear(Rgba32 color);

        // Frees the target now.
        void Release();

    private:
        std::string m_Name;
        int m_Width = 0;
        int m_Height = 0;
        RenderPipeline* m_Pipeline = nullptr;
        std::weak_ptr<const void> m_PipelineAlive;
        TextureHandle m_Handle = NoTexture;
    };
} // namespace Engine::Render
