/*
 * Runs a popup with a blurred background over a two-coloured screen through a real screen holder
 * and a headless renderer, and checks the pixels. The lower screen is red on the left and blue on
 * the right, so the sharp edge in the middle shows whether a frame is blurred. The test first
 * confirms the sharp picture, then steps through the opening of the popup frame by frame to catch
 * the capture, and finally checks the popup's picture and the untouched screen below.
 */
#include "framework/Gui/KawaseBackgroundBlur.h"
#include "framework/Gui/KawaseBlur.h"

#include "framework/Screens/Core/IInputBlocker.h"
#include "framework/Screens/Core/IScreenExceptionsHandler.h"
#include "framework/Screens/ScreenHolder.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Testing/RecordingScreenExceptionsHandler.h"
#include "framework/Testing/ScreenAssetTable.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Korvel::Framework::Screens;
using Engine::SceneObject;

namespace BlurredPopupTesting
{
    using Korvel::Framework::Testing::RecordingScreenExceptionsHandler;
    using Korvel::Framework::Testing::ScreenAssetTable;

    // The holder needs a context type, but nothing in this test reads from it.
    struct NoContext
    {
    };

    class ColouredScreen : public ScreenView<ColouredScreen>
    {
    };
    class BlurredPopup : public ScreenView<BlurredPopup>
    {
    };

    // Opens the holder's start and end to the test and ignores its notifications, since only the
    // drawn frames matter here.
    class Holder : public Engine::Behaviour<Holder, ScreenHolder<NoContext>>
    {
    public:
        void Begin(NoContext& context, Core::IScreenLoader& loader, Core::IInputBlocker& blocker,
                   Core::IScreenExceptionsHandler& handler)
        {
            Initialize(context, loader, blocker, handler);
        }
        void End() { DeInitialize(); }

    protected:
        void OnCloseLastScreen() override {}
        void OnTopScreenChanged(const Engine::TypeInfo*, const Engine::TypeInfo*) override {}
        void OnScreenClosed(const Engine::TypeInfo*, const Engine::TypeInfo*) override {}
    };

    class NoBlocker final : public Core::IInputBlocker
    {
    public:
        void SetBlocker(bool) override {}
        void SetParent(Engine::UI::LayoutRect*) override {}
    };

    // Anchors at the corners of the parent with zero offsets make the object fill it, so the
    // screens cover the whole output.
    Engine::UI::LayoutRect* Stretched(SceneObject* object)
    {
        auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        return rect;
    }

    // A screen template at "test/<name>": a stretched root with an alpha group and the screen.
    template <typename TScreen>
    void Register(ScreenAssetTable& provider, const std::string& name, std::function<void(SceneObject&)> extra)
    {
        Engine::TemplateRegistry::Register(
            "test/" + name,
            [name, extra]
            {
                SceneObject* root = SceneObject::CreateTemplate(name);
                root->SetActive(false);
                Stretched(root);
                auto* group = root->AddComponent<Engine::UI::AlphaGroup>();
                auto* screen = root->AddComponent<TScreen>();
                screen->m_CanvasGroup = group;
                extra(*root);
                return root;
            },
            true);
        // The reference must name the same path as the registration above, or the screen type
        // would lead to no template.
        provider.References[&Engine::TypeInfo::Of<TScreen>()] = Engine::AssetRef("test/" + name);
    }

    // The edge between the colours lies between x = 59 and x = 60.
    constexpr int Width = 120;
    constexpr int Height = 80;
    const Engine::Color Red{1, 0, 0, 1};
    const Engine::Color Blue{0, 0, 1, 1};
} // namespace BlurredPopupTesting

using namespace BlurredPopupTesting;

TEST(BlurredPopup, APopupShowsABlurredCopyOfTheScreenBelowAndLeavesThatScreenAsItWas)
{
    // Declared first so that it is destroyed last, after the pipeline and the feature that use it.
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Render::RenderPipeline pipeline(runtime.Get(),
                                            Engine::Render::SdlRenderer::CreateHeadless({Width, Height}));
    // The pixel checks below read the last frame, so the pipeline has to keep it.
    pipeline.SetKeepLastFrame(true);
    Korvel::Core::Gui::KawaseBlurSettings settings;
    // Four passes make three steps, with offsets 1.5, 2.5 and 3.5, which are enough to mix the
    // colours at the edge.
    settings.blurPasses = 4;
    settings.downsample = 2;
    Korvel::Core::Gui::KawaseBlur blur(pipeline, settings);

    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::LayoutRect>();
    canvas->AddComponent<Engine::UI::Canvas>();
    SceneObject* screens = SceneObject::Create("Screens", canvas);
    auto* screensRect = Stretched(screens);
    auto* holder = SceneObject::Create("Holder")->AddComponent<Holder>();
    holder->m_ScreenRootTransform = screensRect;
    holder->m_InputBlockerRootTransform = screensRect;

    ScreenAssetTable provider;
    // Red on the left half, blue on the right.
    Register<ColouredScreen>(provider, "Coloured",
                             [](SceneObject& root)
                             {
                                 for (const bool left : {true, false})
                                 {
                                     SceneObject* half = SceneObject::Create(left ? "Left" : "Right", &root);
                                     auto* rect = half->AddComponent<Engine::UI::LayoutRect>();
                                     // The left half spans anchors 0 to 0.5 and the right half 0.5
                                     // to 1, so they meet without gap or overlap.
                                     rect->SetAnchorMin({left ? 0.0f : 0.5f, 0});
                                     rect->SetAnchorMax({left ? 0.5f : 1.0f, 1});
                                     rect->SetOffsetMin({0, 0});
                                     rect->SetOffsetMax({0, 0});
                                     half->AddComponent<Engine::UI::Image>()->SetColor(left ? Red : Blue);
                                 }
                             });
    // The popup brings no image of its own, so what it draws is the blurred background.
    Register<BlurredPopup>(provider, "Popup",
                           [](SceneObject& root) { root.AddComponent<Korvel::Core::Gui::KawaseBackgroundBlur>(); });
    ScreenLoaderAsset loader(provider);
    NoContext context;
    NoBlocker blocker;
    RecordingScreenExceptionsHandler handler;
    handler.Rethrow = true;
    holder->Begin(context, loader, blocker, handler);

    // Runs at least two frames, so that a request not yet being processed does not end the wait
    // too early, and at most 40, so that a stuck holder fails the test instead of hanging it. The
    // extra frame draws the settled state.
    const auto settle = [&]
    {
        for (int frames = 0; frames < 40 && (frames < 2 || holder->IsProcessing()); ++frames)
            runtime.RunFrames(1);
        runtime.RunFrames(1);
    };
    const auto pixel = [&](int x) { return pipeline.LastFrame().Pixel(x, Height / 2); };

    holder->Show(ColouredScreen::ID);
    settle();
    // The starting point: x = 59 and x = 60 are neighbours with full red and full blue, and the
    // blur has not run for a screen without a blurred background.
    ASSERT_EQ(pixel(Width / 2 - 1).r, 255);
    ASSERT_EQ(pixel(Width / 2).b, 255);
    ASSERT_EQ(blur.Executions(), 0u);

    holder->Show(BlurredPopup::ID);
    bool sawCapture = false;
    // The same limits as in settle, but one frame at a time, because the frame of the capture has
    // to be examined before the next one replaces it.
    for (int frames = 0; frames < 40 && (frames < 2 || holder->IsProcessing()); ++frames)
    {
        // A change in this count marks the frame in which the feature did its work.
        const uint64_t before = blur.Executions();
        runtime.RunFrames(1);
        if (blur.Executions() != before)
        {
            // The frame the capture was taken from reached the screen sharp.
            sawCapture = true;
            // The steps write to temporaries and the capture, so this frame must still show the
            // sharp edge. A result written back to the camera image would mix the colours here.
            EXPECT_EQ(pixel(Width / 2 - 1).r, 255);
            EXPECT_EQ(pixel(Width / 2 - 1).b, 0);
            EXPECT_EQ(pixel(Width / 2).b, 255);
        }
    }
    runtime.RunFrames(1);
    // Without this check, the expectations inside the loop could be skipped and the test would
    // still pass.
    ASSERT_TRUE(sawCapture);
    // One showing costs one capture; a higher count would mean that the feature stayed on after
    // its frame.
    EXPECT_EQ(blur.Executions(), 1u);
    ASSERT_NE(holder->GetOnStack<BlurredPopup>(false), nullptr);

    const auto capture = pipeline.GetGlobalTexture("_blurTexture");
    ASSERT_NE(capture, nullptr);
    // The 120x80 output divided by the factor of 2 gives 60x40.
    EXPECT_EQ(capture->Width(), Width / 2);
    EXPECT_EQ(capture->Height(), Height / 2);

    // The popup's background: the halves far from the seam keep their colours, the seam is
    // a mix of both.
    EXPECT_GT(pixel(4).r, 200);
    EXPECT_LT(pixel(4).b, 30);
    // x = 115 mirrors x = 4 on the other side. The limits leave some room because the picture is
    // blurred and scaled up again.
    EXPECT_GT(pixel(Width - 5).b, 200);
    EXPECT_LT(pixel(Width - 5).r, 30);
    // These two pixels were pure red and pure blue before. Now each must hold some of both, which
    // a sharp copy could not show.
    for (const int x : {Width / 2 - 1, Width / 2})
    {
        EXPECT_GT(pixel(x).r, 30) << x;
        EXPECT_GT(pixel(x).b, 30) << x;
    }

    // The screen below is as it was.
    auto* coloured = holder->GetOnStack<ColouredScreen>(false);
    ASSERT_NE(coloured, nullptr);
    const auto images = coloured->Owner()->GetComponentsInChildren<Engine::UI::Image>(true);
    ASSERT_EQ(images.size(), 2u);
    // The left half was created first, so it comes first in the list. Equal colours show that the
    // blur worked on the drawn picture and not on the screen's own images.
    EXPECT_EQ(images[0]->GetColor(), Red);
    EXPECT_EQ(images[1]->GetColor(), Blue);

    // The holder is ended while the loader, blocker, context and handler it was given still exist;
    // they are locals and go before the runtime does.
    holder->End();
    // Registered templates and the screen state are global, so they are reset to keep them out of
    // other tests.
    Engine::TemplateRegistry::Reset();
    Engine::Screen::Reset();
}
