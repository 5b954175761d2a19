#pragma once

#include "engine/render/RenderPipeline.h"

namespace Engine::Render
{
    // Work the pipeline runs after the frame has been drawn (every camera, then the overlay
    // canvases), while the feature is switched on; the screen target is then the camera's
    // finished colour image. Switched off, it costs nothing.
    class RenderFeature
    {
    public:
        explicit RenderFeature(RenderPipeline& pipeline);
        virtual ~RenderFeature();
        RenderFeature(const RenderFeature&) = delete;
        RenderFeature& operator=(const RenderFeature&) = delete;

        bool IsActive() const { return m_Active; }
        void SetActive(bool active) { m_Active = active; }
        RenderPipeline& Pipeline() const { return m_Pipeline; }

        // The screen image as it stands now.
        static PixelImage ReadCameraImage(RenderPipeline& pipeline);
        // Draws the image over the whole screen, replacing what was there.
        static void WriteCameraImage(RenderPipeline& pipeline, const PixelImage& image);

    protected:
        virtual void Execute(RenderPipeline& pipeline) = 0;

    private:
        RenderPipeline& m_Pipeline;
        RenderPipeline::PassId m_Pass = 0;
        std::weak_ptr<const void> m_PipelineAlive;
        bool m_Active = false;
    };
} // namespace Engine::Render
