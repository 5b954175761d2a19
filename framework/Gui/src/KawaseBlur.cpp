/*
 * Captures and blurs the camera image on request, running the steps of the render pass on the CPU.
 * RenderBlur switches the feature on, the next Execute stores the blurred image under the pass's
 * current key and completes the waiting request, and the update after that switches the feature
 * off. The key must therefore be selected on the pass before the frame is drawn. Create can run
 * again after a settings change without losing the captures, and CopyTarget gives a second key its
 * own copy of one.
 */
#include "framework/Gui/KawaseBlur.h"

#include "engine/async/Awaiters.h"
#include "engine/render/KawaseStep.h"

#include <map>
#include <utility>

namespace Korvel::Core::Gui
{
    KawaseBlur* KawaseBlur::Instance = nullptr;

    namespace
    {
        // Runs the pass's commands on the CPU: every image is a pixel copy, the camera image
        // is read once and written back only when a step wrote it.
        class CpuBlitCommandList final : public IBlitCommandList
        {
        public:
            CpuBlitCommandList(Engine::Render::PixelImage camera, int width, int height)
                : m_Width(width), m_Height(height)
            {
                m_Images[BlitImage::Camera] = std::move(camera);
            }

            void SetGlobalFloat(const std::string& name, float value) override
            {
                if (name == "_offsetKawaseBlur")
                    m_Offset = value;
            }

            void Blit(BlitImage source, BlitImage destination, const Engine::Render::Material*) override
            {
                // A map keeps references to its elements valid when others are added, so this one
                // survives the lookups below. The step is computed before its result is assigned,
                // which lets a single step read and write the camera image.
                const Engine::Render::PixelImage& from = m_Images[source];
                const bool toCamera = destination == BlitImage::Camera;
                // Steps into the camera image run at its full size, all others at the reduced one.
                // With a 120x80 camera and a factor of 2, the temporaries and the capture are
                // 60x40.
                const int width = toCamera ? m_Images[BlitImage::Camera].Width() : m_Width;
                const int height = toCamera ? m_Images[BlitImage::Camera].Height() : m_Height;
                m_Images[destination] = Engine::Render::KawaseStep(from, width, height, m_Offset);
                m_CameraWritten = m_CameraWritten || toCamera;
            }

            Engine::Render::PixelImage& Image(BlitImage image) { return m_Images[image]; }
            bool CameraWritten() const { return m_CameraWritten; }

        private:
            int m_Width;
            int m_Height;
            float m_Offset = 0;
            bool m_CameraWritten = false;
            std::map<BlitImage, Engine::Render::PixelImage> m_Images;
        };

        // Waits for the frame drawn with the feature on (a request made outside a frame, or
        // early in one, is served by the next drawing), then switches it off at the next update.
        Engine::Task<> SwitchOffAfterDrawing(KawaseBlur& blur, Engine::Task<> drawn, Engine::CancellationToken gone)
        {
            co_await drawn;
            co_await Engine::NextFrame();
            // The feature may have been destroyed during the waits, so the token is checked before
            // the reference is used.
            if (!gone.IsCancellationRequested())
                blur.SetActive(false);
        }
    } // namespace

    KawaseBlur::KawaseBlur(Engine::Render::RenderPipeline& pipeline, KawaseBlurSettings blurSettings)
        : RenderFeature(pipeline), settings(std::move(blurSettings))
    {
        Create();
    }

    KawaseBlur::~KawaseBlur()
    {
        // A feature created later has already taken this place and must keep it.
        if (Instance == this)
            Instance = nullptr;
        // A pending request still ends at the next update, with nothing left to switch off.
        m_Lifetime.Cancel();
        // Without this, a request still waiting for a drawing would never get past its first wait.
        m_NextDrawing.TrySetResult();
    }

    void KawaseBlur::Create()
    {
        Instance = this;
        SetActive(false);
        if (settings.blurMaterial == nullptr)
            settings.blurMaterial = Engine::Render::Material::Create("Hidden/KawaseBlur");
        if (settings.UIMaterial == nullptr)
        {
            settings.UIMaterial = Engine::Render::Material::Create("UI/GlobalTexture");
            settings.UIMaterial->SetTexture(settings.targetName, nullptr);
        }
        // The pass holds the captures, so a second Create updates it in place instead of replacing
        // it.
        if (m_ScriptablePass == nullptr)
            m_ScriptablePass = std::make_unique<CustomRenderPass>(settings);
        else
            m_ScriptablePass->Update(settings);
        // Made only once, so images that already hold this material still share it with the
        // feature after another Create.
        if (m_UIMaterial == nullptr)
            m_UIMaterial = Engine::Render::Material::Copy(*settings.UIMaterial);
    }

    Engine::Task<> KawaseBlur::RenderBlur(Engine::Color)
    {
        // The colour would only tint a material no step draws with.
        SetActive(true);
        // The task is taken from the current source now, so the request ends with the next drawing
        // and not a later one.
        return SwitchOffAfterDrawing(*this, m_NextDrawing.GetTask(), m_Lifetime.Token());
    }

    void KawaseBlur::Execute(Engine::Render::RenderPipeline& pipeline)
    {
        ++m_Executions;
        const Engine::Render::SizeI size = pipeline.OutputSize();
        // Comes before the command list, which needs the reduced size, and makes sure that the
        // current key has an entry with a texture, whose name is read below.
        m_ScriptablePass->Setup(size.width, size.height);
        CpuBlitCommandList commands(ReadCameraImage(pipeline), m_ScriptablePass->Width(), m_ScriptablePass->Height());
        m_ScriptablePass->Execute(commands);
        if (TargetDescriptor* target = m_ScriptablePass->Find(m_ScriptablePass->CurrentDescriptor()))
        {
            Engine::Render::PixelImage& capture = commands.Image(BlitImage::Capture);
            // The capture is empty when the last step went into the camera image; the entry then
            // keeps the texture it had.
            if (!capture.Empty())
            {
                // A new texture object takes the place of the old one, so whoever still holds the
                // old one keeps its pixels.
                target->RenderTexture =
                    std::make_shared<Engine::Render::Texture2D>(std::move(capture), target->RenderTexture->Name());
            }
        }
        if (commands.CameraWritten())
            WriteCameraImage(pipeline, commands.Image(BlitImage::Camera));
        // Requests made from now on wait for the next drawing.
        std::exchange(m_NextDrawing, {}).TrySetResult();
    }

    bool KawaseBlur::CopyTarget(const Engine::TypeInfo* from, const Engine::TypeInfo* to)
    {
        TargetDescriptor* source = m_ScriptablePass->Find(from);
        if (source == nullptr || source->RenderTexture == nullptr)
            return false;
        // The pixels are copied before the target is released, because source would point to a
        // removed entry if both keys were the same.
        auto copy =
            std::make_shared<Engine::Render::Texture2D>(source->RenderTexture->Pixels(), source->RenderTexture->Name());
        m_ScriptablePass->ReleaseTarget(to);
        // Setup works on the current key, so the selection is moved to the new key for a moment
        // and put back at the end.
        const Engine::TypeInfo* current = m_ScriptablePass->CurrentDescriptor();
        m_ScriptablePass->SetTarget(to);
        // Setup divides by the factor again, so the reduced size is multiplied first: 60 times 2
        // is 120, which gives 60 once more. The call is needed for the entry it creates, whose
        // texture is then replaced by the copy.
        m_ScriptablePass->Setup(m_ScriptablePass->Width() * std::max(settings.downsample, 1),
                                m_ScriptablePass->Height() * std::max(settings.downsample, 1));
        m_ScriptablePass->Find(to)->RenderTexture = std::move(copy);
        m_ScriptablePass->SetTarget(current);
        return true;
    }

    void KawaseBlur::Deinit()
    {
        m_ScriptablePass->Deinit();
    }
} // namespace Korvel::Core::Gui
