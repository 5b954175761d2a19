// A screen built the way the game's screens are: an item panel, a fill bar and a close
// button in one template, shown through the screen stack and pressed through the event
// system.
#include "CommonFixture.h"

#include "game/Common/RecyclablePrefabPanel.h"

#include "framework/Components/FillBar.h"
#include "framework/Components/TextAditionAnimationScript.h"
#include "framework/Screens/CloseButtonWidget.h"
#include "framework/Screens/Core/IInputBlocker.h"
#include "framework/Screens/Core/IScreenExceptionsHandler.h"
#include "framework/Screens/Core/IScreenItem.h"
#include "framework/Screens/Core/IScreenSettingsAssetProvider.h"
#include "framework/Screens/ScreenHolder.h"
#include "framework/Screens/ScreenLoaderAsset.h"
#include "framework/Screens/ScreenView.h"

#include "engine/assets/AssetRef.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/FoundationTesting/NoInputBlocker.h"
#include "game/FoundationTesting/ReportingExceptionsHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace CommonTesting;
using namespace Korvel::Framework::Screens;
using Korvel::Framework::Components::FillBar;
using Korvel::Framework::Components::TextAditionAnimationScript;
using Scripts::Runtime::UI::Common::IPrefabClickHandler;
using Scripts::Runtime::UI::Common::RecyclablePrefabPanel;

// Named: screen classes go into coroutine frames, which must not use an unnamed namespace.
namespace RewardScreenTesting
{
    // Empty because the holder is a template over a context type and these screens read nothing
    // from it.
    struct Context
    {
    };

    class RowPanel final : public Engine::Behaviour<RowPanel, RecyclablePrefabPanel<Row>>
    {
    protected:
        void SetupPrefab(Row* row, int index) override { row->Index = index; }
    };

    using ProgressBar = FillBar<TextAditionAnimationScript>;

    // Three reward rows and a bar of two out of four; remembers the row clicked.
    class ScreenRewards final : public ScreenView<ScreenRewards>, public IPrefabClickHandler<Row>
    {
    public:
        Engine::ObjectRef<RowPanel> Rows;
        Engine::ObjectRef<ProgressBar> Progress;
        // Positions in click order. A row that is no longer among the panel's instances would be
        // reported as -1.
        std::vector<int> Clicked;

        void OnClicked(Row*, int index) override { Clicked.push_back(index); }

    protected:
        Engine::Task<> OnSetupBeforeShow() override
        {
            // The screen passes itself as the click handler, which is how a press on a row ends up
            // in OnClicked. The rows and the bar are filled here so that they are ready before the
            // screen is shown.
            Rows.Get()->Create(3, this);
            Progress.Get()->SetFill(2, 4, false, 0);
            // Nothing here has to be awaited, so the setup is complete when the call returns.
            return Engine::Task<>::CompletedTask();
        }
    };

    // The screen below: the last screen of a stack is not closed by its close button.
    class ScreenHome final : public ScreenView<ScreenHome>
    {
    };

    class Holder final : public Engine::Behaviour<Holder, ScreenHolder<Context>>
    {
    public:
        // Passes the arguments on to Initialize. The fixture owns the loader, blocker and handler
        // and calls this once they exist, before the first Show.
        void Start(Context& context, Core::IScreenLoader& loader, Core::IInputBlocker& blocker,
                   Core::IScreenExceptionsHandler& handler)
        {
            Initialize(context, loader, blocker, handler);
        }
        std::vector<std::string> Closed;

    protected:
        void OnCloseLastScreen() override {}
        void OnTopScreenChanged(const Engine::TypeInfo*, const Engine::TypeInfo*) override {}
        void OnScreenClosed(const Engine::TypeInfo* closedScreen, const Engine::TypeInfo*) override
        {
            // A missing type is recorded as "null" instead of being skipped, so the list's size
            // still equals the number of close notifications.
            Closed.push_back(closedScreen != nullptr ? closedScreen->Name() : "null");
        }
    };

    class Provider final : public Core::IScreenSettingsAssetProvider
    {
    public:
        Engine::AssetRef Rewards{"test/Rewards"};
        Engine::AssetRef Home{"test/Home"};
        // Hands out pointers to the provider's own members, so the provider has to outlive whoever
        // uses them. A type other than the two screens gets null.
        const Engine::AssetRef* GetScreenAsset(const Engine::TypeInfo& type) override
        {
            // Types are told apart by address, which relies on TypeInfo::Of returning the same
            // object for a type on each call.
            if (&type == &Engine::TypeInfo::Of<ScreenRewards>())
                return &Rewards;
            return &type == &Engine::TypeInfo::Of<ScreenHome>() ? &Home : nullptr;
        }
    };

    // Places an element by its lower left corner, measured from the parent's lower left corner:
    // anchors and pivot are all zero, so the anchored position is that corner and the size delta
    // is the full size. A null parent leaves the object where it already hangs.
    Engine::UI::LayoutRect* Rect(Engine::SceneObject* object, Engine::SceneObject* parent, Engine::Vector2 at,
                                 Engine::Vector2 size)
    {
        if (parent != nullptr)
            object->GetTransform()->SetParent(parent->GetTransform(), false);
        // A LayoutRect serves as the object's transform, so an existing one is reused and a new
        // one is added just when the object still has a plain transform.
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform());
        if (rect == nullptr)
            rect = object->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return rect;
    }

    // The smallest screen the stack can show: a stretched rectangle, the screen component and its
    // alpha group. Anchors from 0 to 1 with a zero size delta make it as large as its parent.
    Engine::SceneObject* HomeTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Home");
        root->SetActive(false);
        auto* rect = root->AddComponent<Engine::UI::LayoutRect>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        root->AddComponent<ScreenHome>()->m_CanvasGroup = root->AddComponent<Engine::UI::AlphaGroup>();
        return root;
    }

    // The template: a list at (20, 500) of 200 × 300 that stacks its rows from the top
    // with 10 between them, a bar at (20, 400) and a close button at (440, 860).
    Engine::SceneObject* RewardsTemplate()
    {
        Engine::SceneObject* root = Engine::SceneObject::CreateTemplate("Rewards");
        root->SetActive(false);
        auto* rootRect = root->AddComponent<Engine::UI::LayoutRect>();
        rootRect->SetAnchorMin({0, 0});
        rootRect->SetAnchorMax({1, 1});
        rootRect->SetSizeDelta({0, 0});
        auto* screen = root->AddComponent<ScreenRewards>();
        screen->m_CanvasGroup = root->AddComponent<Engine::UI::AlphaGroup>();

        Engine::SceneObject* list = Engine::SceneObject::Create("List", root);
        // The list's top edge lies at 500 + 300 = 800, and the row centres expected in the test
        // are counted down from there.
        Rect(list, nullptr, {20, 500}, {200, 300});
        auto* layout = list->AddComponent<Engine::UI::VerticalLayout>();
        layout->SetSpacing(10);
        // With control and expansion off, the rows keep their own 200 × 50 and sit 50 + 10 = 60
        // apart. Forced expansion would spread them over the list's 300 and move their centres.
        layout->SetChildControlWidth(false);
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandWidth(false);
        layout->SetChildForceExpandHeight(false);
        auto* panel = list->AddComponent<RowPanel>();
        // The list is its own content, so the rows become its direct children and are stacked by
        // its layout. The row template goes under the root instead, or it would count as a fourth
        // child of the list.
        panel->PanelContent = list;
        panel->Prefab = MakeRowTemplate(root);
        screen->Rows = panel;

        Engine::SceneObject* bar = Engine::SceneObject::Create("Progress", root);
        Rect(bar, nullptr, {20, 400}, {200, 20});
        auto* progress = bar->AddComponent<ProgressBar>();
        Engine::SceneObject* fill = Engine::SceneObject::Create("Fill", bar);
        Rect(fill, nullptr, {0, 0}, {200, 20});
        auto* fillImage = fill->AddComponent<Engine::UI::Image>();
        // The fill amount has an effect on an image of the Filled type, so the type is set before
        // the bar gets the image.
        fillImage->SetType(Engine::UI::Image::Type::Filled);
        progress->FillerImage = fillImage;
        Engine::SceneObject* label = Engine::SceneObject::Create("Label", bar);
        Rect(label, nullptr, {0, 0}, {200, 20});
        auto* addition = label->AddComponent<TextAditionAnimationScript>();
        addition->CountLabel = label->AddComponent<Engine::UI::Text>();
        // The bar writes its count through this component into the Text set above, which is where
        // the test reads "2/4".
        progress->BarLabel = addition;
        screen->Progress = progress;

        Engine::SceneObject* close = Engine::SceneObject::Create("Close", root);
        // Covers 440 to 520 across and 860 to 940 up, so its centre is (480, 900), the point the
        // test presses.
        Rect(close, nullptr, {440, 860}, {80, 80});
        close->AddComponent<Engine::UI::Image>();
        auto* closeButton = close->AddComponent<CloseButtonWidget>();
        closeButton->m_Button = close->AddComponent<Engine::UI::Button>();
        return root;
    }

    // Sets up what a screen needs to be shown and pressed without a window: a render pipeline, a
    // canvas with a stretched root for screens, the two registered templates and a started holder.
    // Tests then call Show, Settle and Press in turn.
    class RewardScreenTest : public ::testing::Test
    {
    protected:
        // The target is 540 × 960 and the canvas is not scaled, so layout units can be used
        // directly as screen points for presses and expected centres.
        RewardScreenTest()
            : pipeline(runtime.Get(), std::make_unique<Engine::Render::NullRenderer>(Engine::Render::SizeI{540, 960}))
        {
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
            canvas->AddComponent<Engine::UI::Canvas>();
            Engine::SceneObject* screens = Engine::SceneObject::Create("Screens", canvas);
            auto* screensRect = screens->AddComponent<Engine::UI::LayoutRect>();
            screensRect->SetAnchorMin({0, 0});
            screensRect->SetAnchorMax({1, 1});
            screensRect->SetSizeDelta({0, 0});
            holder = Engine::SceneObject::Create("Holder")->AddComponent<Holder>();
            // Screens go under the stretched child, while the input blocker's root is the canvas
            // itself.
            holder->m_ScreenRootTransform = screensRect;
            holder->m_InputBlockerRootTransform = canvasRect;
            // The names have to equal those in Provider, because a screen type leads to an asset
            // name and that name to the function registered here. Registering comes before the
            // holder starts, so the templates can be found at the first Show.
            Engine::TemplateRegistry::Register("test/Rewards", RewardsTemplate, true);
            Engine::TemplateRegistry::Register("test/Home", HomeTemplate, true);
            loader = std::make_unique<ScreenLoaderAsset>(provider);
            holder->Start(context, *loader, blocker, failures);
        }
        // The registry and the screen settings are static state that outlives the fixture, so they
        // are reset to keep them from reaching the next test. This body runs before the members
        // are destroyed, so the runtime still exists during the resets.
        ~RewardScreenTest() override
        {
            Engine::TemplateRegistry::Reset();
            Engine::Screen::Reset();
        }

        // Waits for the holder to finish its screen changes. The first frame lets requested work
        // begin, up to 30 more pass while the holder is busy, and the last lets the result be laid
        // out: 2 to 32 frames in total. Reaching the limit reports nothing here, so the checks
        // that follow have to notice it.
        void Settle()
        {
            runtime.RunFrames(1);
            for (int frames = 0; frames < 30 && holder->IsProcessing(); ++frames)
                runtime.RunFrames(1);
            runtime.RunFrames(1);
        }

        // Press and release fall in separate frames, so the event system sees the button go down
        // and then up at the same point, which makes a click.
        void Press(Engine::Vector2 point)
        {
            Engine::Input::InputInjector input;
            input.PressAt(point);
            runtime.RunFrames(1);
            input.ReleaseMouse();
            runtime.RunFrames(1);
        }

        // The centre of an element in screen points (the canvas is a screen overlay).
        static Engine::Vector2 CentreOf(Engine::SceneObject* object)
        {
            // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre. The
            // object's transform has to be a LayoutRect.
            const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(object->GetTransform())->GetWorldCorners();
            return Engine::UI::LayoutRect::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        }

        // The order of these members matters: the pipeline is constructed from the runtime and the
        // loader from the provider. Destruction runs in reverse, so the pipeline goes before the
        // runtime and the loader before the provider.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Render::RenderPipeline pipeline;
        Context context;
        Provider provider;
        Scripts::Testing::NoInputBlocker blocker;
        Scripts::Testing::ReportingExceptionsHandler failures;
        std::unique_ptr<ScreenLoaderAsset> loader;
        // Not owned: the component belongs to its scene object, and the constructor sets this
        // pointer.
        Holder* holder = nullptr;
    };
} // namespace RewardScreenTesting

using namespace RewardScreenTesting;

// Follows one screen through its life: shown above another, laid out, clicked on a row and closed
// by its button. Row and button are pressed at screen points, so layout, hit testing and the click
// handlers are tested together.
TEST_F(RewardScreenTest, ShowsLaysOutAndAnswersPressesThroughTheStack)
{
    // Home goes first so that it lies below the rewards screen; without it the rewards screen
    // would be the last one and its close button would not close it.
    holder->Show(ScreenHome::ID);
    holder->Show(ScreenRewards::ID);
    Settle();
    // Checked before the screen is looked up, so an error during loading or setup shows as a
    // reported failure and not just as a missing screen.
    ASSERT_EQ(failures.Failures.size(), 0u);
    auto* screen = dynamic_cast<ScreenRewards*>(holder->GetOnStack(Engine::TypeInfo::Of<ScreenRewards>(), true));
    ASSERT_NE(screen, nullptr);

    // The laid-out tree: three rows stacked down from the list's top, the bar half full.
    Engine::SceneObject* list = screen->Rows.Get()->Owner();
    ASSERT_EQ(list->ChildCount(), 3u);
    std::vector<Engine::Vector2> centres;
    for (size_t i = 0; i < 3; ++i)
    {
        Engine::SceneObject* row = list->GetChild(i);
        EXPECT_TRUE(row->ActiveInHierarchy());
        EXPECT_EQ(row->GetComponent<Row>()->Index, static_cast<int>(i));
        centres.push_back(CentreOf(row));
    }
    // Across, 20 + 200 / 2 = 120. Down from the top at 800, half a row of 50 gives 775, and each
    // further row is 60 lower: 715, then 655.
    EXPECT_EQ(centres[0], (Engine::Vector2{120, 775}));
    EXPECT_EQ(centres[1], (Engine::Vector2{120, 715}));
    EXPECT_EQ(centres[2], (Engine::Vector2{120, 655}));
    EXPECT_FLOAT_EQ(screen->Progress.Get()->FillerImage.Get()->FillAmount(), 0.5f);
    EXPECT_EQ(screen->Progress.Get()->BarLabel.Get()->CountLabel.Get()->GetText(), "2/4");

    // Presses the middle row at (120, 715), so exactly one click with position 1 is expected.
    Press(centres[1]);
    EXPECT_EQ(screen->Clicked, (std::vector<int>{1}));

    // The centre of the close button. The press starts the closing, and Settle waits until the
    // stack has finished it.
    Press({480, 900});
    Settle();
    // A single entry means that the rewards screen closed and Home did not close along with it.
    EXPECT_EQ(holder->Closed.size(), 1u) << "the close button closed the screen";
    EXPECT_EQ(holder->GetOnStack(Engine::TypeInfo::Of<ScreenRewards>(), false), nullptr);
    EXPECT_NE(holder->GetOnStack(Engine::TypeInfo::Of<ScreenHome>(), true), nullptr);
}
