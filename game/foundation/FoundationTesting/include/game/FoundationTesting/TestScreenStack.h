#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "framework/Screens/ScreenView.h"
#include "game/FoundationTesting/NoInputBlocker.h"
#include "game/FoundationTesting/ReportingExceptionsHandler.h"
#include "game/FoundationTesting/TestScreenHolder.h"
#include "game/FoundationTesting/TestScreenTemplates.h"

#include <memory>
#include <string>
#include <utility>

namespace Scripts::Testing
{
    // The screen a test stack starts with: the last screen of a stack does not close, so popups
    // go over it.
    class StackBottomScreen : public Korvel::Framework::Screens::ScreenView<StackBottomScreen>
    {
    };

    // A real screen stack under a canvas, over the templates a test lists. Start shows the
    // bottom screen; Draw makes the stack drawn off-screen, for tests that take a picture.
    class TestScreenStack
    {
    public:
        TestScreenStack()
        {
            RegisterPlain<StackBottomScreen>("StackBottom");
            canvas = Engine::SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            auto* screens = Engine::SceneObject::Create("Screens", canvas)->AddComponent<Engine::UI::LayoutRect>();
            screens->SetAnchorMin({0, 0});
            screens->SetAnchorMax({1, 1});
            screens->SetSizeDelta({0, 0});
            holder = Engine::SceneObject::Create("Holder")->AddComponent<TestScreenHolder>();
            holder->m_ScreenRootTransform = screens;
            holder->m_InputBlockerRootTransform = canvasRect;
            loader = std::make_unique<Korvel::Framework::Screens::ScreenLoaderAsset>(templates);
        }

        ~TestScreenStack() { Engine::TemplateRegistry::Reset(); }

        void Start(Scripts::Runtime::Boothstrap::IZelvanGameContext& context, Engine::Testing::HeadlessRuntime& runtime)
        {
            holder->Start(context, *loader, blocker, handler);
            runtime.Await(holder->Show(StackBottomScreen::ID, true)->WaitForShow());
        }

        void Stop() { holder->TearDown(); }

        // Runs frames until a popup of the class is on the stack (null after the runtime's limit).
        template <typename TPopup> TPopup* WaitForPopup(Engine::Testing::HeadlessRuntime& runtime)
        {
            TPopup* popup = nullptr;
            runtime.RunUntil(
                [&]
                {
                    popup = holder->template GetOnStack<TPopup>(true);
                    return popup != nullptr && popup->IsScreenOnStack();
                });
            return popup;
        }

        // The screen class's template is the one the builder makes, filed at the address.
        template <typename TScreen> void RegisterTemplate(const char* address, Engine::TemplateRegistry::Builder build)
        {
            Engine::TemplateRegistry::Register(address, std::move(build), true);
            templates.References[&Engine::TypeInfo::Of<TScreen>()] = Engine::AssetRef(address);
        }

        // A plain full-screen template for the screen class.
        template <typename TScreen> void RegisterPlain(const char* name)
        {
            const std::string address = std::string("test/") + name;
            Engine::TemplateRegistry::Register(
                address,
                [name]
                {
                    Engine::SceneObject* root = Engine::SceneObject::CreateTemplate(name);
                    auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
                    rect->SetAnchorMin({0, 0});
                    rect->SetAnchorMax({1, 1});
                    root->AddComponent<TScreen>()->m_IsTransparentScreen = true;
                    return root;
                },
                true);
            templates.References[&Engine::TypeInfo::Of<TScreen>()] = Engine::AssetRef(address);
        }

        // Draws the stack at 540 x 960 on the software renderer from now on.
        void Draw(Engine::Testing::HeadlessRuntime& runtime)
        {
            pipeline = std::make_unique<Engine::Render::RenderPipeline>(
                runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
            pipeline->SetKeepLastFrame(true);
            canvas->AddComponent<Engine::UI::Canvas>();
            auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
            camera->SetIsMain(true);
            camera->SetBackgroundColor(Engine::Color(0.1f, 0.1f, 0.12f, 1));
        }

        // Draws a frame into the picture of that name (see ScreenshotPath); its path, empty when
        // it could not be written.
        std::string Shoot(Engine::Testing::HeadlessRuntime& runtime, const std::string& name)
        {
            const std::string path = Engine::Testing::ScreenshotPath(name);
            pipeline->SetScreenshotPath(path);
            runtime.RunFrames(1);
            const bool written = pipeline->WriteScreenshot();
            pipeline->SetScreenshotPath("");
            return written ? path : std::string();
        }

        TestScreenTemplates templates;
        NoInputBlocker blocker;
        ReportingExceptionsHandler handler;
        std::unique_ptr<Korvel::Framework::Screens::ScreenLoaderAsset> loader;
        std::unique_ptr<Engine::Render::RenderPipeline> pipeline;
        Engine::SceneObject* canvas = nullptr;
        TestScreenHolder* holder = nullptr;
    };
} // namespace Scripts::Testing
