/*
 * Lets a derived effect run as a pass at the end of the overlay stage, and gives it helpers to
 * read the screen into an image and draw one back over it. The constructor registers the pass and
 * the destructor takes it out again.
 */
#include "engine/render/RenderFeature.h"

#include "engine/render/Texture2D.h"

#include <limits>
#include <memory>

namespace Engine::Render
{
    RenderFeature::RenderFeature(RenderPipeline& pipeline) : m_Pipeline(pipeline), m_PipelineAlive(pipeline.Liveness())
    {
        // The pass captures this, which is why the destructor must remove it. m_Active is read on
        // each run, so toggling it needs no new registration.
        m_Pass = pipeline.AddPass(
            RenderStage::Overlay,
            [this](RenderPipeline& at)
            {
                if (m_Active)
                    Execute(at);
            },
            std::numeric_limits<int>::max());
    }

    RenderFeature::~RenderFeature()
    {
        // The pipeline may be destroyed first; the reference is used only while its liveness token
        // exists.
        if (!m_PipelineAlive.expired())
            m_Pipeline.RemovePass(m_Pass);
    }

    PixelImage RenderFeature::ReadCameraImage(RenderPipeline& pipeline)
    {
        IRenderer& renderer = pipeline.Renderer();
        const TextureHandle previous = renderer.Target();
        renderer.SetTarget(NoTexture);
        const SizeI size = renderer.OutputSize();
        PixelImage image = renderer.ReadPixels({0, 0, size.width, size.height});
        renderer.SetTarget(previous);
        return image;
    }

    void RenderFeature::WriteCameraImage(RenderPipeline& pipeline, const PixelImage& image)
    {
        IRenderer& renderer = pipeline.Renderer();
        const TextureHandle previous = renderer.Target();
        renderer.SetTarget(NoTexture);
        const SizeI size = renderer.OutputSize();
        auto texture = std::make_shared<Texture2D>(image);
        // BlendMode::None replaces the screen's pixels instead of mixing with them.
        pipeline.GetPainter().DrawTexture(texture,
                                          {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)},
                                          {0, 0, 1, 1}, {255, 255, 255, 255}, {}, BlendMode::None);
        renderer.SetTarget(previous);
    }
} // namespace Engine::Render
