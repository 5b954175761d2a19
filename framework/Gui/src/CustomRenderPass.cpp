/*
 * Keeps one capture texture per screen type and turns the blur settings into a sequence of blits.
 * SetTarget picks the key the next capture is made for, Setup then works out the reduced size and
 * creates the entry for that key, and Execute sends the steps to a command list. Execute changes
 * no texture of its own, so the caller has to store the result in the entry it gets from Find.
 * SetGlobalTexture publishes a stored capture under the target name, and ReleaseTarget withdraws
 * it and forgets the entry.
 */
#include "framework/Gui/CustomRenderPass.h"

#include <algorithm>

namespace Korvel::Core::Gui
{
    CustomRenderPass::CustomRenderPass(const KawaseBlurSettings& settings)
    {
        Update(settings);
    }

    void CustomRenderPass::Update(const KawaseBlurSettings& settings)
    {
        m_BlurMaterial = settings.blurMaterial;
        m_Passes = settings.blurPasses;
        // A factor of zero or less counts as 1, so the divisions in Setup never divide by zero.
        m_Downsample = std::max(settings.downsample, 1);
        m_CopyToFramebuffer = settings.copyToFramebuffer;
        m_TargetName = settings.targetName;
        m_ProfilerTag = settings.ProfilerTagName;
    }

    bool CustomRenderPass::SetTarget(const Engine::TypeInfo* key)
    {
        // The key is kept even when the answer is false, because the Setup that follows creates
        // the entry for it.
        m_CurrentDescriptor = key;
        return m_RenderTextures.contains(key);
    }

    TargetDescriptor* CustomRenderPass::Find(const Engine::TypeInfo* key)
    {
        auto found = m_RenderTextures.find(key);
        // The pointer leads into the map itself, so it must not be used after ReleaseTarget or
        // Deinit has removed the entry.
        return found != m_RenderTextures.end() ? &found->second : nullptr;
    }

    void CustomRenderPass::SetGlobalTexture(const Engine::TypeInfo* key)
    {
        TargetDescriptor* target = Find(key);
        Engine::Render::RenderPipeline* pipeline = Engine::Render::RenderPipeline::Current();
        // Without a capture for the key, the texture published before stays in place.
        if (target == nullptr || target->RenderTexture == nullptr || pipeline == nullptr)
            return;
        pipeline->SetGlobalTexture(m_TargetName, target->RenderTexture);
    }

    void CustomRenderPass::ReleaseTarget(const Engine::TypeInfo* key)
    {
        if (TargetDescriptor* target = Find(key))
        {
            // A released capture is no longer shown.
            Engine::Render::RenderPipeline* pipeline = Engine::Render::RenderPipeline::Current();
            // Only the capture being released is withdrawn; when another screen type's capture is
            // published, that one stays.
            if (pipeline != nullptr && target->RenderTexture != nullptr &&
                pipeline->GetGlobalTexture(m_TargetName) == target->RenderTexture)
                pipeline->SetGlobalTexture(m_TargetName, nullptr);
            target->RenderTexture.reset();
        }
        m_RenderTextures.erase(key);
    }

    void CustomRenderPass::Setup(int cameraWidth, int cameraHeight)
    {
        // Whole-number division: a camera width of 1080 with a factor of 2 gives 540, and 121
        // gives 60.
        m_Width = cameraWidth / m_Downsample;
        m_Height = cameraHeight / m_Downsample;
        TargetDescriptor& target = m_RenderTextures[m_CurrentDescriptor];
        // A texture already stored under the key is kept, whatever its size. A new entry starts
        // with a transparent one.
        if (target.RenderTexture == nullptr)
            target.RenderTexture = std::make_shared<Engine::Render::Texture2D>(
                std::max(m_Width, 1), std::max(m_Height, 1), Engine::Render::Rgba32{0, 0, 0, 0}, m_ProfilerTag);
    }

    // One offset for each step, so the count of steps is the size of the result. Four passes give
    // 1.5, 2.5, 3.5 and five give 1.5, 2.5, 4.5. For three passes the loop adds nothing and 2.5 is
    // left alone.
    std::vector<float> CustomRenderPass::Offsets(int passes)
    {
        // A single step blurs the camera image once into the capture.
        if (passes <= 1)
            return {0.5f};
        std::vector<float> offsets;
        if (passes % 2 == 0)
        {
            for (int i = 1; i <= passes - 1; ++i)
                offsets.push_back(static_cast<float>(i) + 0.5f);
        }
        else
        {
            // The odd counts skip the step before the last.
            for (int i = 1; i <= passes - 3; ++i)
                offsets.push_back(static_cast<float>(i) + 0.5f);
            offsets.push_back(static_cast<float>(passes) - 0.5f);
        }
        return offsets;
    }

    void CustomRenderPass::Execute(IBlitCommandList& commands) const
    {
        // The steps in between ping-pong on temporary images, so the camera image is written
        // only when the result is meant for it.
        const std::vector<float> offsets = Offsets(m_Passes);
        BlitImage source = BlitImage::Camera;
        for (size_t step = 0; step < offsets.size(); ++step)
        {
            const bool last = step + 1 == offsets.size();
            const BlitImage destination = last ? (m_CopyToFramebuffer ? BlitImage::Camera : BlitImage::Capture)
                                               : (step % 2 == 0 ? BlitImage::Temporary1 : BlitImage::Temporary2);
            // The offset goes first, because a blit uses the value set last.
            commands.SetGlobalFloat("_offsetKawaseBlur", offsets[step]);
            commands.Blit(source, destination, m_BlurMaterial.get());
            source = destination;
        }
    }

    void CustomRenderPass::Deinit()
    {
        for (auto& [key, target] : m_RenderTextures)
            target.RenderTexture.reset();
        m_RenderTextures.clear();
    }
} // namespace Korvel::Core::Gui
