/*
 * Owns an off-screen render target that belongs to the current pipeline's renderer. The object
 * holds a handle plus a liveness token for the pipeline, and each operation goes through
 * Renderer(), which gives null once either is gone. Reading and clearing then do nothing, so a
 * texture may outlive its pipeline.
 */
#include "engine/render/RenderTexture.h"

#include "engine/log/Log.h"
#include "engine/render/RenderPipeline.h"

namespace Engine::Render
{
    RenderTexture::RenderTexture(int width, int height, std::string name)
        : m_Name(std::move(name)), m_Width(width), m_Height(height)
    {
        RenderPipeline* pipeline = RenderPipeline::Current();
        if (pipeline == nullptr || width <= 0 || height <= 0)
        {
            Log::Get("Engine.Render.RenderTexture")
                .Warning("The render texture '{}' of {} x {} cannot be made{}", m_Name, width, height,
                         pipeline == nullptr ? ": nothing draws" : "");
            return;
        }
        m_Handle = pipeline->Renderer().CreateRenderTarget(width, height);
        // m_Pipeline is set only after the target exists, so a failed creation leaves an object
        // that reports IsCreated() as false.
        if (m_Handle == NoTexture)
            return;
        m_Pipeline = pipeline;
        m_PipelineAlive = pipeline->Liveness();
    }

    RenderTexture::~RenderTexture()
    {
        Release();
    }

    bool RenderTexture::IsCreated() const
    {
        return m_Handle != NoTexture && m_Pipeline != nullptr && !m_PipelineAlive.expired();
    }

    IRenderer* RenderTexture::Renderer() const
    {
        return IsCreated() ? &m_Pipeline->Renderer() : nullptr;
    }

    PixelImage RenderTexture::ReadPixels(const RectI& rect) const
    {
        IRenderer* renderer = Renderer();
        if (renderer == nullptr)
            return {};
        // Batched drawing was meant for the target set now, so it is flushed before the switch.
        // The previous target is put back afterwards, which lets a pass call this in the middle of
        // its own drawing.
        m_Pipeline->GetPainter().Flush();
        const TextureHandle previous = renderer->Target();
        renderer->SetTarget(m_Handle);
        PixelImage pixels = renderer->ReadPixels(rect);
        renderer->SetTarget(previous);
        return pixels;
    }

    void RenderTexture::Clear(Rgba32 color)
    {
        IRenderer* renderer = Renderer();
        if (renderer == nullptr)
            return;
        m_Pipeline->GetPainter().Flush();
        const TextureHandle previous = renderer->Target();
        renderer->SetTarget(m_Handle);
        renderer->Clear(color);
        renderer->SetTarget(previous);
    }

    // Pending draws may still use this texture, hence the flush before it is destroyed. If the
    // pipeline is gone, the handle is just forgotten. A second call finds no renderer and changes
    // nothing.
    void RenderTexture::Release()
    {
        if (IRenderer* renderer = Renderer())
        {
            m_Pipeline->GetPainter().Flush();
            renderer->DestroyTexture(m_Handle);
        }
        m_Handle = NoTexture;
        m_Pipeline = nullptr;
        m_PipelineAlive.reset();
    }
} // namespace Engine::Render
