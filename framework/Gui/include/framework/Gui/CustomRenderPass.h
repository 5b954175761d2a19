#pragma once

#include "framework/Gui/IBlitCommandList.h"
#include "framework/Gui/KawaseBlurSettings.h"

#include "engine/core/TypeInfo.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <memory>
#include <vector>

namespace Korvel::Core::Gui
{
    // A capture kept for one screen type.
    struct TargetDescriptor
    {
        std::shared_ptr<Engine::Render::Texture2D> RenderTexture;
    };

    // The blur pass: the captures by screen type and the schedule of blur steps.
    class CustomRenderPass
    {
    public:
        explicit CustomRenderPass(const KawaseBlurSettings& settings);
        void Update(const KawaseBlurSettings& settings);

        // Selects the capture worked on; true when one exists for the key.
        bool SetTarget(const Engine::TypeInfo* key);
        // Publishes the key's capture as the global texture; nothing without one.
        void SetGlobalTexture(const Engine::TypeInfo* key);
        void ReleaseTarget(const Engine::TypeInfo* key);
        bool HasTarget(const Engine::TypeInfo* key) const { return m_RenderTextures.contains(key); }
        TargetDescriptor* Find(const Engine::TypeInfo* key);
        // Before the camera draws: the capture size (the camera's size by the downsample
        // factor) and, when missing, the current key's capture (8-bit RGBA, no depth).
        void Setup(int cameraWidth, int cameraHeight);
        // The steps of the frame.
        void Execute(IBlitCommandList& commands) const;
        // The blur offsets that the capture goes through, in order.
        static std::vector<float> Offsets(int passes);

        int Width() const { return m_Width; }
        int Height() const { return m_Height; }
        const Engine::TypeInfo* CurrentDescriptor() const { return m_CurrentDescriptor; }
        bool CopyToFramebuffer() const { return m_CopyToFramebuffer; }
        const std::string& TargetName() const { return m_TargetName; }
        void Deinit();

    private:
        std::shared_ptr<Engine::Render::Material> m_BlurMaterial;
        int m_Passes = 1;
        int m_Downsample = 1;
        bool m_CopyToFramebuffer = false;
        std::string m_TargetName;
        std::string m_ProfilerTag;
        int m_Width = 0;
        int m_Height = 0;
        const Engine::TypeInfo* m_CurrentDescriptor = nullptr;
        std::map<const Engine::TypeInfo*, TargetDescriptor> m_RenderTextures;
    };
} // namespace Korvel::Core::Gui
