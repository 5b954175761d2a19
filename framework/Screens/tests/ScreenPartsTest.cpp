/*
 * Checks the parts around the screen holder: the input blocker's layout and draw order, the
 * locator's updates and lookups, the loading overlay during a load, and the placement of a loaded
 * copy. The blocker and locator tests build their objects by hand, while the others use the
 * screens fixture with its holder and trace. The overlay tests depend on timing: a background that
 * needs a frame to draw, or a simulated load latency, keeps the overlay busy while the screen
 * arrives.
 */
#include "ScreensFixture.h"

#include "engine/assets/Catalog.h"
#include "framework/Screens/Core/ScreenLocator.h"
#include "framework/Screens/InputBlocker.h"
#include "framework/Screens/ScreenLoadingOverlay.h"

#include <gmock/gmock.h>

using namespace ScreenTesting;
using ::testing::ElementsAre;

namespace PartsTesting
{
    // Draws over a frame; every call traced.
    class SlowBackground : public Engine::Behaviour<SlowBackground>, public Core::IScreenBackground
    {
    public:
        void Init() override { Note("background.Init"); }
        void CleanUp(const Engine::TypeInfo& descriptor) override
        {
            Note("background.CleanUp(" + ShortName(&descriptor) + ")");
        }
        Engine::Task<> RenderBackground(const Engine::TypeInfo& descriptor) override
        {
            Note("background.Render(" + ShortName(&descriptor) + ")");
            // The task completes in the next frame, which leaves a gap in which the overlay can be
            // told to hide before its background is finished.
            return Engine::NextFrame();
        }
        void RenderBackgroundInstant(const Engine::TypeInfo&) override {}
    };

    // Counts its frame updates.
    class CountingItem final : public Core::ScreenItemBase
    {
    public:
        ENGINE_DECLARE_BASES(CountingItem, Core::IScreenItem);
        // The item describes ScreenA but is looked up as CountingItem, so the test can tell the
        // described screen from the item's own class.
        CountingItem() : Core::ScreenItemBase(Engine::TypeInfo::Of<ScreenA>()) {}
        void OnUpdate(float) override { ++Updates; }
        int Updates = 0;

    protected:
        // Nothing in the test loads the item, so a task that ends with null is enough.
        Engine::Task<Screen*> LoadInstance(Engine::UI::LayoutRect*) override { co_return nullptr; }
    };
} // namespace PartsTesting

using namespace PartsTesting;

TEST(InputBlockerTest, ItStretchesOverItsParentAndIsDrawnLastWhileUp)
{
    Engine::Testing::HeadlessRuntime runtime;
    SceneObject* canvas = SceneObject::Create("Canvas");
    auto* canvasRect = canvas->AddComponent<Engine::UI::LayoutRect>();
    // Gives the blocker a sibling, without which being drawn last would prove nothing.
    SceneObject::Create("Screens", canvas);
    SceneObject* object = SceneObject::Create("Blocker");
    auto* rect = object->AddComponent<Engine::UI::LayoutRect>();
    // With stretched anchors a leftover size of 10 by 20 would show up in the offsets, so the
    // zeros below prove that SetParent resets it.
    rect->SetSizeDelta({10, 20});
    auto* blocker = object->AddComponent<InputBlocker>();

    blocker->SetParent(canvasRect);
    EXPECT_EQ(object->Parent(), canvas);
    EXPECT_EQ(rect->AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), Engine::Vector2(1, 1));
    EXPECT_EQ(rect->OffsetMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMax(), Engine::Vector2(0, 0));

    // Puts the blocker first, so that the index 1 checked below can come only from SetBlocker
    // moving it behind Screens.
    object->SetSiblingIndex(0);
    blocker->SetBlocker(true);
    // The repeated call must change nothing: the index stays 1 and the canvas still has two
    // children.
    blocker->SetBlocker(true);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->SiblingIndex(), 1);
    EXPECT_EQ(canvas->ChildCount(), 2u);
    blocker->SetBlocker(false);
    blocker->SetBlocker(false);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST(ScreenLocatorTest, AfterOnDestroyNothingIsUpdatedButTheLookupsStillFindTheItems)
{
    auto item = std::make_shared<CountingItem>();
    Core::ScreenLocator locator(true);
    // The descriptor is given a bare pointer. The shared pointer is declared before the locator
    // and so outlives it.
    locator.Register(Core::ScreenLocator::Descriptor(item.get()));

    locator.OnUpdate(0.1f);
    EXPECT_EQ(item->Updates, 1);
    EXPECT_EQ(locator.FindItem(Engine::TypeInfo::Of<CountingItem>()), item.get()) << "filed under its own class";
    EXPECT_EQ(locator.Get<Core::IScreenItem>(), item.get());

    // Stops the updates without emptying the registrations: the count stays at 1 after the second
    // OnUpdate, while lookups by class and by interface still succeed.
    locator.OnDestroy();
    locator.OnUpdate(0.1f);
    EXPECT_EQ(item->Updates, 1);
    EXPECT_EQ(locator.Get<CountingItem>(), item.get());
    EXPECT_EQ(locator.GetAll<Core::IScreenItem>(false)->size(), 1u);
}

// A finishes loading before the background does, so the hide overtakes the overlay's coming up.
// CleanUp is then called twice for a single Render, and a background has to bear that.
TEST_F(ScreensTest, TheLoadingOverlayHiddenWhileItsBackgroundIsDrawnEndsHiddenAndCleansUpTwice)
{
    SceneObject* object = SceneObject::Create("Overlay");
    object->AddComponent<Engine::UI::LayoutRect>();
    auto* group = object->AddComponent<Engine::UI::AlphaGroup>();
    object->AddComponent<SlowBackground>();
    auto* overlay = object->AddComponent<ScreenLoadingOverlay>();
    // Set before the holder gets the overlay, because that call already leaves the overlay hidden.
    overlay->m_CanvasGroup = group;
    holder->Overlay(overlay);
    EXPECT_FALSE(object->ActiveSelf());

    // The screen loads in the frame the background is still being drawn in.
    holder->Show(ScreenA::ID);
    EXPECT_TRUE(overlay->IsVisible());
    Settle();

    EXPECT_THAT(TraceOf("background"), ElementsAre("background.Init", "background.Render(A)", "background.CleanUp(A)",
                                                   "background.CleanUp(A)"));
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST_F(ScreensTest, TheLoadingOverlayFadesInWhileAScreenLoadsSlowlyAndGoesWhenItIsShown)
{
    SceneObject* object = SceneObject::Create("Overlay");
    object->AddComponent<Engine::UI::LayoutRect>();
    auto* group = object->AddComponent<Engine::UI::AlphaGroup>();
    auto* overlay = object->AddComponent<ScreenLoadingOverlay>();
    overlay->m_CanvasGroup = group;
    overlay->m_FadeIn = false;
    holder->Overlay(overlay);
    // Spreads the load over several frames, so that the overlay can be examined while the screen
    // is still on its way.
    Engine::Catalog::Current().SetSimulatedLatencyFrames(3);

    holder->Show(ScreenA::ID);
    EXPECT_TRUE(object->ActiveSelf()) << "without a background it comes up at once";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "at full alpha without a fade";
    Settle();

    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_NE(holder->GetOnStack<ScreenA>(true), nullptr);
}

TEST_F(ScreensTest, TheLoadedCopyKeepsItsTemplatesAnchoredPlacementUnderTheScreenRoot)
{
    Register<ScreenC>("C", {false,
                            {},
                            [](SceneObject& root)
                            {
                                auto* stretched = root.GetComponent<Engine::UI::LayoutRect>();
                                stretched->SetAnchorMin({0, 0});
                                stretched->SetAnchorMax({1, 1});
                                stretched->SetSizeDelta({0, 0});
                                SceneObject* band = SceneObject::Create("Band", &root);
                                auto* rect = band->AddComponent<Engine::UI::LayoutRect>();
                                rect->SetAnchorMin({0, 0.5f});
                                rect->SetAnchorMax({1, 0.75f});
                                rect->SetSizeDelta({0, 0});
                                rect->SetAnchoredPosition({0, 0});
                            }});
    // The root of C is stretched with no size of its own, so its copy takes 400 by 800 from the
    // holder.
    holder->GetTransform()->SetSizeDelta({400, 800});

    holder->Show(ScreenC::ID);
    Settle();

    auto* band = dynamic_cast<Engine::UI::LayoutRect*>(Loaded<ScreenC>()->Owner()->Find("Band")->GetTransform());
    const auto corners = band->GetWorldCorners();
    // World y is 0 at the middle of the root, whose bottom edge is at -400. The lower anchor gives
    // 0.5 * 800 - 400 = 0 and the upper one 0.75 * 800 - 400 = 200; the anchors span the full
    // width of 400.
    EXPECT_FLOAT_EQ(corners[0].y, 0.0f) << "the lower edge at the middle of an 800 high root";
    EXPECT_FLOAT_EQ(corners[2].y, 200.0f);
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 400.0f);
}
