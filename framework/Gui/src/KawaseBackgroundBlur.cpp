/*
 * Shows the captured picture through a stretched image that uses the feature's UI material. Init
 * prepares the image, RenderBackground publishes the capture of the screen type and first requests
 * one if there is none, and CleanUp releases it. The blur feature is looked up through
 * KawaseBlur::Instance on each call, and without one no capture is made or published.
 */
#include "framework/Gui/KawaseBackgroundBlur.h"

#include "framework/Gui/KawaseBlur.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

namespace Korvel::Core::Gui
{
    void KawaseBackgroundBlur::Init()
    {
        // An image that is already assigned, or left by an earlier Init, is used again instead of
        // adding a second one.
        if (m_ImageBg.Get() == nullptr)
        {
            Engine::SceneObject* background = Engine::SceneObject::Create("~DynamicBackground", Owner());
            auto* rect = background->AddComponent<Engine::UI::LayoutRect>();
            auto* image = background->AddComponent<Engine::UI::Image>();
            image->SetColor({1, 1, 1, 0});
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
            // First, so that it is drawn behind the screen's content.
            background->GetTransform()->SetAsFirstSibling();
            m_ImageBg = image;
        }
        if (KawaseBlur::Instance != nullptr)
            m_ImageBg->SetMaterial(KawaseBlur::Instance->GetUIMaterial());
        m_ImageBg->SetEnabled(true);
        m_ImageBg->SetColor(Color);
    }

    // The descriptor is held by reference across the wait, and its address is the key, so it must
    // outlive the task.
    Engine::Task<> KawaseBackgroundBlur::RenderBackground(const Engine::TypeInfo& descriptor)
    {
        KawaseBlur* blur = KawaseBlur::Instance;
        if (blur == nullptr)
            co_return;
        // This also selects the key under which the requested frame stores its capture, so it has
        // to come before RenderBlur.
        if (!blur->Pass().SetTarget(&descriptor))
        {
            co_await blur->RenderBlur({1, 1, 1, 1});
            // The feature may have gone during the frame.
            blur = KawaseBlur::Instance;
            if (blur == nullptr)
                co_return;
        }
        blur->Pass().SetGlobalTexture(&descriptor);
    }

    void KawaseBackgroundBlur::RenderBackgroundInstant(const Engine::TypeInfo& descriptor)
    {
        if (KawaseBlur* blur = KawaseBlur::Instance)
        {
            // Nothing is rendered here: with no capture for this type, the next call leaves the
            // published texture as it is.
            blur->Pass().SetTarget(&descriptor);
            blur->Pass().SetGlobalTexture(&descriptor);
        }
    }

    void KawaseBackgroundBlur::CleanUp(const Engine::TypeInfo& descriptor)
    {
        if (KawaseBlur* blur = KawaseBlur::Instance)
            blur->Pass().ReleaseTarget(&descriptor);
    }
} // namespace Korvel::Core::Gui
