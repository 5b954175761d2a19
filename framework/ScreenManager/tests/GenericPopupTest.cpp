/*
 * Tests the generic popup from the outside: which buttons a layout shows, which actions close it,
 * how a wait for its close ends, and what is drawn behind it. A base fixture registers the popup
 * with a small template and puts a manager on a canvas. Tests open the popup, press its buttons or
 * call it directly, and run frames so that animations and waits can move on. A derived fixture
 * adds a second popup class and resets the shared screenshot state, for the tests of the
 * background with and without a camera blur.
 */
#include "framework/ScreenManager/GenericPopup.h"
#include "framework/ScreenManager/ScreenManager.h"
#include "framework/ScreenManager/ScreenManagerHelper.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/async/Awaiters.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/SceneObject.h"
#include "engine/input/InputInjector.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/MakeRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Geometry/ScreenshotHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
    using namespace Korvel::Framework::ScreenManager;
    using GenericPopup::GenericPopupType;
    using Popup = GenericPopup::GenericPopup;
    using Engine::SceneObject;

    // A button named after its role, with a caption text as its child.
    Engine::UI::Button* AddButton(SceneObject* parent, const std::string& name, Engine::UI::Text** caption)
    {
        auto* object = SceneObject::Create(name, parent);
        auto* button = object->AddComponent<Engine::UI::Button>();
        *caption = SceneObject::Create(name + "Caption", object)->AddComponent<Engine::UI::Text>();
        return button;
    }

    class OlderGenericPopupTest : public ::testing::Test
    {
    protected:
        // Declared first and so destroyed last: the manager and the popups live in its scene, and
        // the fixture holds only a plain pointer to them.
        Engine::Testing::HeadlessRuntime runtime;
        ScreenManager* manager = nullptr;

        OlderGenericPopupTest()
        {
            // The registries are static, so they are emptied here as well as in the destructor; a
            // class or template from another fixture would otherwise still be found.
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
            ScreenManagerHelper::Register<Popup>("GenericPopup", ViewAttribute("ui/Generic", true));
            // With buttons and captions, but no caption, description or icon objects.
            Engine::TemplateRegistry::Register("resources/ui/Generic",
                                               []
                                               {
                                                   auto* root = SceneObject::CreateTemplate("Generic");
                                                   // No background image is assigned to the popup, so
                                                   // its background falls back to this image on the
                                                   // root.
                                                   root->AddComponent<Engine::UI::Image>();
                                                   auto* popup = root->AddComponent<Popup>();
                                                   // One variable serves the three calls. Each call
                                                   // overwrites it, so the caption is stored in the
                                                   // popup before the next button is made.
                                                   Engine::UI::Text* text = nullptr;
                                                   popup->YesButton = AddButton(root, "Yes", &text);
                                                   popup->YesButtonButtonCaption = text;
                                                   popup->NoButton = AddButton(root, "No", &text);
                                                   popup->NoButtonButtonCaption = text;
                                                   popup->ConfirmButton = AddButton(root, "Confirm", &text);
                                                   popup->ConfirmButtonCaption = text;
                                                   return root;
                                               });
            auto* canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<Engine::UI::Canvas>();
            manager = canvas->AddComponent<ScreenManager>();
            runtime.RunFrames(1);
        }

        ~OlderGenericPopupTest() override
        {
            Engine::Reflect::TypeRegistry::Reset();
            Engine::TemplateRegistry::Reset();
        }

        // Runs enough frames for the popup to be fully open, so a test that needs the moment right
        // after the show calls the manager itself.
        Popup* Open()
        {
            auto* popup = manager->ShowScreen<Popup>();
            runtime.RunFrames(60); // past the scale-in
            return popup;
        }
    };

    TEST_F(OlderGenericPopupTest, TheLayoutDecidesTheButtonsAndWhereTheConfirmCaptionGoes)
    {
        auto* popup = Open();
        // One row of expectations: which buttons are active for a layout, and the text both
        // captions hold after "Sure" has been set as the confirm caption. A "-" means the caption
        // was left alone.
        struct Case
        {
            GenericPopupType Type;
            bool Yes, No, Confirm;
            std::string YesCaption, ConfirmCaption;
        };
        // Only the Confirm layout sends the text to the yes button, since that is its confirming
        // button. The other three send it to the confirm button, and Toast does so although that
        // button is hidden.
        for (const Case& c : {Case{GenericPopupType::Confirm, true, true, false, "Sure", "-"},
                              Case{GenericPopupType::Toast, false, false, false, "-", "Sure"},
                              Case{GenericPopupType::Ok, false, false, true, "-", "Sure"},
                              Case{GenericPopupType::TwoActions, false, false, true, "-", "Sure"}})
        {
            // The same popup goes through all the cases, so both captions are reset first.
            // Otherwise "Sure" from the Confirm row would still be on the yes button in the Toast
            // row, where "-" is expected.
            popup->YesButtonButtonCaption.Get()->SetText("-");
            popup->ConfirmButtonCaption.Get()->SetText("-");
            // The texts and icon this popup lacks are skipped, not dereferenced.
            popup->SetType(c.Type).SetCaption("Title").SetDescription("Body").SetIcon(nullptr);
            // Set after the type, because the type decides which button receives the text.
            popup->SetConfirmButtonCaption("Sure");
            EXPECT_EQ(popup->YesButton.Get()->Owner()->ActiveSelf(), c.Yes);
            EXPECT_EQ(popup->NoButton.Get()->Owner()->ActiveSelf(), c.No);
            EXPECT_EQ(popup->ConfirmButton.Get()->Owner()->ActiveSelf(), c.Confirm);
            EXPECT_EQ(popup->YesButtonButtonCaption.Get()->GetText(), c.YesCaption);
            EXPECT_EQ(popup->ConfirmButtonCaption.Get()->GetText(), c.ConfirmCaption);
        }
    }

    TEST_F(OlderGenericPopupTest, ConfirmClosesOnlyWhenAskedAndDeclineAlwaysCloses)
    {
        auto* popup = Open();
        std::vector<std::string> ran;
        // With closing on confirm switched off, the yes button runs its action and leaves the
        // popup open. Declining has no such switch in this test and closes it.
        popup->SetType(GenericPopupType::Confirm)
            .SetConfirmClose(false)
            .SetConfirmAction([&ran] { ran.push_back("confirm"); })
            .SetDeclineAction([&ran] { ran.push_back("decline"); });
        int closed = 0;
        popup->WhenClosed([&closed](BasePopupScreen*) { ++closed; });
        auto waiting = popup->WaitForClose();

        popup->YesButton.Get()->Press();
        runtime.RunFrames(60);
        // Sixty frames are enough for a close to finish, so a popup still listed here was really
        // left open and is not just fading out.
        EXPECT_EQ(manager->OpenPopups().size(), 1u);
        EXPECT_TRUE(popup->Opened());

        popup->NoButton.Get()->Press();
        runtime.RunFrames(60);
        // The list shows order as well as count: one confirm from the yes button, then one decline
        // from the no button.
        EXPECT_EQ(ran, (std::vector<std::string>{"confirm", "decline"}));
        EXPECT_TRUE(manager->OpenPopups().empty());
        EXPECT_FALSE(popup->Owner()->ActiveSelf());
        EXPECT_FALSE(popup->Opened());
        EXPECT_EQ(closed, 1);

        // Open again: the close callback was one-shot.
        EXPECT_EQ(Open(), popup);
        // Reopening gave the same object, so the actions set above are still attached.
        manager->NavigationBackClicked(); // Back runs the decline and closes
        runtime.RunFrames(60);
        EXPECT_EQ(ran.back(), "decline");
        // The runs are confirm, decline, decline. A count of 3 shows that going back ran the
        // decline action once and the confirm action not at all.
        EXPECT_EQ(ran.size(), 3u);
        EXPECT_EQ(closed, 1);
        EXPECT_TRUE(manager->OpenPopups().empty());
    }
} // namespace

namespace
{
    TEST_F(OlderGenericPopupTest, WaitingForClosePassesTheFrameAfterTheFadeOutOrACancellation)
    {
        auto* popup = Open();
        auto waiting = popup->WaitForClose();
        // Several frames go by to show that the wait does not simply end after its first one.
        runtime.RunFrames(10);
        EXPECT_FALSE(waiting.IsCompleted()) << "open popups are waited for";

        popup->NoButton.Get()->Press();
        int frames = 0;
        // The loop finds the frame in which the popup stops being open. The limit of 120 turns a
        // popup that never closes into a failed assertion instead of an endless test.
        while (popup->Opened() && frames < 120)
        {
            runtime.RunFrames(1);
            ++frames;
        }
        ASSERT_FALSE(popup->Opened()) << "the fade-out ends";
        // The wait looks at the popup once a frame, so it may need one more frame after the mark
        // is cleared before its task is done.
        runtime.RunFrames(1);
        EXPECT_TRUE(waiting.IsCompletedSuccessfully());

        // A cancelled wait lets go of an open popup and clears its mark.
        auto* second = Open();
        Engine::CancellationTokenSource cancel;
        auto cancelled = second->WaitForClose(cancel.Token());
        runtime.RunFrames(2);
        EXPECT_TRUE(second->Opened());
        // No button is pressed here, so the cancellation is the only thing that can end this wait.
        cancel.Cancel();
        runtime.RunFrames(1);
        // A cancelled wait completes normally; code awaiting it does not have to handle a
        // cancellation error.
        EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
        EXPECT_FALSE(second->Opened());
        EXPECT_EQ(manager->OpenPopups().size(), 1u) << "the popup itself stays";
    }

    // A popup of its own, which no manager lists (the manager keeps plain pointers to its own).
    class LonePopup final : public Engine::Behaviour<LonePopup, BasePopupScreen>
    {
    };

    TEST_F(OlderGenericPopupTest, WaitingForCloseEndsWhenThePopupIsDestroyedAndNeverInItsFirstFrame)
    {
        // Cancelled from the start, the wait still lets a frame pass.
        auto* popup = Open();
        Engine::CancellationTokenSource cancel;
        // Cancelled before the wait begins, so the first check below shows that even then the task
        // is not complete on return.
        cancel.Cancel();
        auto cancelled = popup->WaitForClose(cancel.Token());
        EXPECT_FALSE(cancelled.IsCompleted());
        runtime.RunFrames(1);
        EXPECT_TRUE(cancelled.IsCompletedSuccessfully());
        EXPECT_FALSE(popup->Opened());

        auto* lone = SceneObject::Create("Lone")->AddComponent<LonePopup>();
        auto waiting = lone->WaitForClose();
        // Destroyed at once, while the wait is still pending. The wait must notice that its popup
        // is gone before it reads the popup again.
        Engine::DestroyNow(lone->Owner());
        // Nothing resumes the wait until a frame runs, so it is still open right after the
        // destruction.
        EXPECT_FALSE(waiting.IsCompleted());
        runtime.RunFrames(1);
        EXPECT_TRUE(waiting.IsCompletedSuccessfully()) << "a destroyed popup ends the wait";
    }

    TEST_F(OlderGenericPopupTest, ATapOutsideTheInterfaceClosesTheLastPopup)
    {
        auto* popup = Open();
        // An interface element in the bottom-left corner of the screen.
        SceneObject* panel = Engine::Testing::MakeRect(manager->Owner(), "Panel", 0, 0, 100, 100);
        auto* rect = panel->GetComponent<Engine::UI::LayoutRect>();
        panel->AddComponent<Engine::UI::Image>();
        runtime.RunFrames(1);

        Engine::Input::InputInjector input;
        const auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 lie opposite each other, so half their sum is the centre: (0, 0) and
        // (100, 100) give (50, 50). A point in the middle is clear of the panel's edges.
        const Engine::Vector2 onThePanel = Engine::UI::LayoutRect::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        input.MoveMouse(onThePanel);
        // A frame passes after each mouse move so that the new position is in effect before the
        // popup asks for it.
        runtime.RunFrames(1);
        // Called directly both times, so the pointer's position is the only difference between the
        // call that is ignored and the one that closes the popup.
        popup->ColiderHide();
        runtime.RunFrames(60);
        EXPECT_EQ(manager->OpenPopups().size(), 1u) << "the pointer is over an interface element";

        // The panel is 100 by 100, so going 600 across and 400 up from its centre leaves it well
        // behind.
        input.MoveMouse({onThePanel.x + 600, onThePanel.y + 400});
        runtime.RunFrames(1);
        popup->ColiderHide();
        runtime.RunFrames(60);
        EXPECT_TRUE(manager->OpenPopups().empty());
    }
} // namespace

namespace
{
    using Korvel::Framework::Core::Helpers::ScreenshotHelper;

    // A second class is needed to have two popups open together, because showing the same class
    // again gives back the same object.
    class OtherPopup : public Engine::Behaviour<OtherPopup, BasePopupScreen>
    {
    };

    // A camera blur that takes a frame to draw.
    class FrameBlur final : public Korvel::Framework::Core::ICameraBlurEffect
    {
    public:
        // Counts the draws, so a test can tell a reused blur from a new one.
        int Renders = 0;
        std::shared_ptr<Engine::Render::Material> Material = Engine::Render::Material::Create("UI/GlobalTexture");

        Engine::Task<void> RenderBlur(Engine::Color) override
        {
            ++Renders;
            // The wait makes the draw span a frame, which gives the test a moment when the popup
            // has been asked for but is not yet shown.
            co_await Engine::NextFrame();
        }
        std::shared_ptr<Engine::Render::Material> GetUIMaterial() override { return Material; }
    };

    // The base constructor has already built the manager and run a frame before this one starts,
    // so the second popup is registered late. The tests rely on screens being looked up after that
    // point.
    class OlderPopupBackgroundTest : public OlderGenericPopupTest
    {
    protected:
        OlderPopupBackgroundTest()
        {
            // The screenshot helper's state is static. Clearing it on both sides keeps a camera
            // blur set by one test from changing which background the next one gets.
            ScreenshotHelper::Reset();
            ScreenManagerHelper::Register<OtherPopup>("OtherPopup", ViewAttribute("ui/Other", true));
            Engine::TemplateRegistry::Register("resources/ui/Other",
                                               []
                                               {
                                                   auto* root = SceneObject::CreateTemplate("Other");
                                                   root->AddComponent<Engine::UI::Image>();
                                                   root->AddComponent<OtherPopup>();
                                                   return root;
                                               });
        }
        ~OlderPopupBackgroundTest() override { ScreenshotHelper::Reset(); }

        static Engine::UI::Image* ImageOf(ScreenView* view) { return view->GetComponent<Engine::UI::Image>(); }
    };

    TEST_F(OlderPopupBackgroundTest, WithoutACameraBlurThePopupShowsTheBlurredScreenshotTakenForTheFirstPopup)
    {
        auto* first = Open();
        auto* image = ImageOf(first);
        const auto screenshot = ScreenshotHelper::GetBackgroundSprite();
        // Asserted, not just expected: with no screenshot, the comparison below could pass by
        // matching null with null.
        ASSERT_NE(screenshot, nullptr) << "no popup was open: a screenshot is taken";
        EXPECT_EQ(image->GetSprite(), screenshot);
        ASSERT_NE(image->GetMaterial(), nullptr);
        // This is the branch without a blur, where the view sets the screenshot as sprite and its
        // own shader material.
        EXPECT_EQ(image->GetMaterial()->ShaderName(), "kv/fast/PopUpBg");
        EXPECT_EQ(manager->PopupBackground(), image);

        // Over an open popup the stored screenshot is shown again, not retaken.
        auto* second = manager->ShowScreen<OtherPopup>();
        runtime.RunFrames(1);
        EXPECT_EQ(ScreenshotHelper::GetBackgroundSprite(), screenshot);
        EXPECT_EQ(ImageOf(second)->GetSprite(), screenshot);
        // The manager's popup background follows the topmost popup, although both show the same
        // sprite.
        EXPECT_EQ(manager->PopupBackground(), ImageOf(second));
    }

    TEST_F(OlderPopupBackgroundTest, ACameraBlurIsRenderedOnlyForTheFirstPopupAndShownBehindBoth)
    {
        auto blur = std::make_shared<FrameBlur>();
        // Set before the first popup is shown, since the choice between blur and screenshot is
        // made while showing it.
        ScreenshotHelper::CameraBlur = blur;

        auto* first = manager->ShowScreen<Popup>();
        EXPECT_FALSE(first->Owner()->ActiveSelf()) << "shown once the blur is drawn";
        runtime.RunFrames(60);
        EXPECT_TRUE(first->Owner()->ActiveSelf());
        EXPECT_EQ(blur->Renders, 1);
        EXPECT_EQ(ImageOf(first)->GetMaterial(), blur->Material);
        // The blur is shown through the material only, so the sprite is cleared.
        EXPECT_EQ(ImageOf(first)->GetSprite(), nullptr);

        // The blur from the first popup still counts, so nothing is drawn and the background
        // coroutine has nothing to wait for. That is why the popup is already active without a
        // frame being run.
        auto* second = manager->ShowScreen<OtherPopup>();
        EXPECT_TRUE(second->Owner()->ActiveSelf()) << "nothing to draw: shown at once";
        EXPECT_EQ(blur->Renders, 1);
        EXPECT_EQ(ImageOf(second)->GetMaterial(), blur->Material);
    }
} // namespace
