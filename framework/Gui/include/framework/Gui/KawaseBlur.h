#pragma once

#include "framework/Gui/CustomRenderPass.h"
#include "framework/Gui/KawaseBlurSettings.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Color.h"
#include "engine/render/RenderFeature.h"

#include <memory>

namespace Korvel::Core::Gui
{
    // The blur feature of the render pipeline: off except during the one frame after
    // RenderBlur, when it blurs the finished frame into the current screen type's capture.
    class KawaseBlur : public Engine::Render::RenderFeature
    {
    public:
        // The feature created last; null when none lives.
        static KawaseBlur* Instance;

        KawaseBlur(Engine::Render::RenderPipeline& pipeline, KawaseBlurSettings settings);
        ~KawaseBlur() override;

        // Called when the feature is created; again after the settings change.
        void Create();
        // On for the next frame, then off again.
        Engine::Task<> RenderBlur(Engine::Color color);
        // A copy of the capture of `from` for `to`; false when `from` has none.
        bool CopyTarget(const Engine::TypeInfo* from, const Engine::TypeInfo* to);
        const std::shared_ptr<Engine::Render::Material>& GetUIMaterial() const { return m_UIMaterial; }
        void Deinit();

        KawaseBlurSettings settings;
        CustomRenderPass& Pass() { return *m_ScriptablePass; }
        // Frames the feature has worked in.
        uint64_t Executions() const { return m_Executions; }

    protected:
        void Execute(Engine::Render::RenderPipeline& pipeline) override;

    private:
        std::unique_ptr<CustomRenderPass> m_ScriptablePass;
        std::shared_ptr<Engine::Render::Material> m_UIMaterial;
        uint64_t m_Executions = 0;
        // Completed by the next drawing (or when the feature goes first).
        Engine::TaskCompletionSource<> m_NextDrawing;
        // Cancelled when the feature goes, so that a pending switch-off leaves it alone.
        Engine::CancellationTokenSource m_Lifetime;
    };
} // namespace Korvel::Core::Gui
