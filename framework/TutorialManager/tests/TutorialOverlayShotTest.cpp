/*
 * Runs a two-step tutorial on a headless renderer and checks it from the player's side, by taps,
 * press counters and pixels. Each step frames a button; a tap in the hole reaches the step, which
 * presses the button and completes, and that lets the run move to the next step. The pipeline
 * draws while the fixture's runtime runs frames, so a change on screen can be read only after
 * RunFrames. Colours read before the tutorial starts are the reference for the dimmed and the
 * restored picture.
 */
#include "TutorialFixture.h"

#include "engine/log/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/ScreenshotPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cstring>

namespace TutorialTesting
{
    using Korvel::Framework::Screens::IScreenView;

    // Frames a button and, after the player tapped inside the hole, presses it and completes.
    class PressButtonStep final : public TutorialStep<IScreenView>
    {
    public:
        // The button is borrowed: it belongs to its scene object, which has to live until the step
        // has been completed.
        PressButtonStep(const TutorialStepDefinition* definition, Engine::UI::Button* button)
            : TutorialStep(definition), m_Button(button)
        {
        }

    protected:
        void OnStart() override
        {
            // The cast gives null when the object carries a transform that is not a LayoutRect;
            // Button() below builds its objects on one.
            auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(m_Button->Owner()->GetTransform());
            SetTarget(rect);
            SetHint(rect, "", true);
        }

        void OnTargetClick(Engine::Vector3) override
        {
            // The overlay takes the tap itself, so the button would stay unpressed without this
            // call. The press comes before Complete, so its effects are in place when the run
            // moves on.
            ClickOn(m_Button->Owner());
            Complete();
        }

    private:
        Engine::UI::Button* m_Button;
    };

    class TutorialOverlayShotTest : public TutorialFixture
    {
    protected:
        // Positions count from the canvas centre with y upwards. On the 540 by 960 frame the
        // centre is (270, 480), so {-120, 200} is pixel (150, 680) and {120, -200} is pixel (390,
        // 280).
        Engine::UI::Button* Button(const char* name, Engine::Vector2 position, Engine::Color color, int& presses)
        {
            Engine::UI::LayoutRect* rect = Target({160, 80}, position);
            rect->Owner()->SetName(name);
            rect->Owner()->AddComponent<Engine::UI::Image>()->SetColor(color);
            auto* button = rect->Owner()->AddComponent<Engine::UI::Button>();
            // The listener keeps a reference to the counter, so the counter has to outlive the
            // last press.
            button->onClick.AddListener([&presses] { ++presses; });
            return button;
        }

        static TutorialStepDefinition Step(const char* name, const char* hint)
        {
            TutorialStepDefinition step;
            step.StepName = name;
            StepDescription description;
            description.Text = Korvel::Framework::Core::Localization::TextReference::Create(hint);
            description.Ofset = true;
            description.TargetPosition = {-120, 150, 0};
            step.Description = description;
            return step;
        }

        Engine::Render::Rgba32 At(int x, int y) const { return m_Pipeline->LastFrame().Pixel(x, y); }

        // The sizes are compared first and && stops at a difference, so the byte count taken from
        // a is used only for images of equal size.
        static bool SameFrame(const Engine::Render::PixelImage& a, const Engine::Render::PixelImage& b)
        {
            return a.Width() == b.Width() && a.Height() == b.Height() &&
                   std::memcmp(a.Data(), b.Data(), static_cast<size_t>(a.Pitch() * a.Height())) == 0;
        }

        // The fixture's m_Runtime is a base class member, so it exists before this initializer
        // runs and outlives the pipeline.
        std::unique_ptr<Engine::Render::RenderPipeline> m_Pipeline = std::make_unique<Engine::Render::RenderPipeline>(
            m_Runtime.Get(), Engine::Render::SdlRenderer::CreateHeadless({540, 960}));
    };

    TEST_F(TutorialOverlayShotTest, TwoStepsDimAroundTheirButtonShowTheHintAndPressTheButtonOnce)
    {
        Engine::Log::ScopedCapture quiet;
        // Has to be on before the first frame is run, because the checks below read pixels from
        // LastFrame.
        m_Pipeline->SetKeepLastFrame(true);
        Engine::SceneObject* background = Engine::SceneObject::Create("Background", m_Screens);
        auto* backgroundRect = background->AddComponent<Engine::UI::LayoutRect>();
        // Anchors at opposite corners with no extra size stretch the rectangle over its whole
        // parent, so pixel (40, 40) shows plain background.
        backgroundRect->SetAnchorMin({0, 0});
        backgroundRect->SetAnchorMax({1, 1});
        backgroundRect->SetSizeDelta({0, 0});
        background->AddComponent<Engine::UI::Image>()->SetColor({0.4f, 0.6f, 0.9f, 1});
        int redPresses = 0;
        int greenPresses = 0;
        Engine::UI::Button* red = Button("Red", {-120, 200}, {0.9f, 0.2f, 0.2f, 1}, redPresses);
        Engine::UI::Button* green = Button("Green", {120, -200}, {0.2f, 0.8f, 0.3f, 1}, greenPresses);

        auto definition = Definition("Buttons", 11);
        definition->TutorialSteps = {Step("press_red", "Tap the red button"), Step("press_green", "Now the green one")};
        // The steps are given pointers looked up in TutorialSteps, so that list has to be filled
        // first. The first lookup uses capitals on purpose: names match regardless of case.
        Tutorial tutorial(definition,
                          {std::make_shared<PressButtonStep>(definition->GetStepDefinition("PRESS_RED"), red),
                           std::make_shared<PressButtonStep>(definition->GetStepDefinition("press_green"), green)});
        tutorial.Initialize(*m_Context);
        m_Runtime.RunFrames(1);
        const Engine::Render::Rgba32 plainBackground = At(40, 40);

        Engine::Task<> run = tutorial.StartTutorialAsync();
        m_Runtime.RunFrames(2);
        // Held by value, so that it can be compared with a later frame.
        const Engine::Render::PixelImage before = m_Pipeline->LastFrame();
        // The red button covers x 70 to 230 and y 640 to 720, so this point is well outside the
        // hole.
        Tap({40, 900});
        m_Runtime.RunFrames(1);
        EXPECT_EQ(redPresses, 0);
        EXPECT_FALSE(tutorial.Steps()[0]->Completed()) << "a tap outside changes nothing";
        EXPECT_TRUE(SameFrame(before, m_Pipeline->LastFrame()));

        Tap({150, 680});
        EXPECT_EQ(redPresses, 1) << "pressed by the step, not also through the hole";
        EXPECT_TRUE(tutorial.Steps()[0]->Completed());
        // Gives the second step time to start and the overlay time to be drawn around the green
        // button.
        m_Runtime.RunFrames(2);

        const Engine::Render::Rgba32 dimmed = At(40, 40);
        EXPECT_LT(dimmed.b, plainBackground.b) << "dimmed around the hole";
        // An exact match with the button's own colour shows that nothing is blended over the hole.
        EXPECT_EQ(At(390, 280), Engine::Render::ToRgba32(0.2f, 0.8f, 0.3f, 1)) << "clear inside the hole";
        EXPECT_LT(At(150, 680).r, Engine::Render::ToRgba32(0.9f, 0.2f, 0.2f, 1).r) << "the first button is dimmed now";
        OnBoarding::TutorialHint* hint = tutorial.TutorialOverlayInstance()->WithHint();
        ASSERT_TRUE(hint->Owner()->ActiveInHierarchy());
        EXPECT_EQ(hint->HintText->GetText(), "Now the green one");
        // This pixel is 190 above the green button's centre, beyond its half height of 40, so a
        // colour other than the dimmed one has to come from the hint.
        EXPECT_NE(At(390, 470), dimmed) << "the hint shows above the button";
        m_Pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath("tutorial-overlay.png"));
        ASSERT_TRUE(m_Pipeline->WriteScreenshot());
        m_Pipeline->SetScreenshotPath("");

        Tap({390, 280});
        ASSERT_TRUE(run.IsCompleted());
        // Rethrows an error kept by the task; IsCompleted is true for a failed run as well.
        run.Result();
        EXPECT_EQ(greenPresses, 1);
        EXPECT_EQ(redPresses, 1);
        // The overlay object goes at the end of a frame, so a further frame has to be drawn before
        // the background is clear again.
        m_Runtime.RunFrames(2);
        EXPECT_EQ(At(40, 40), plainBackground) << "the overlay is gone";
        EXPECT_TRUE(m_Storage->GetTutorialData(11)->Completed);
    }
} // namespace TutorialTesting
