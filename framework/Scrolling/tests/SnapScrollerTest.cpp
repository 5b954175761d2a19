/*
 * Drives the page-snapping scroller through releases, drags, page buttons and a linked infinite
 * list, checking the chosen page at once and the content position after the glide. Helpers lay out
 * 100-long pages, add the scroller, release it at a given velocity and run frames until it rests.
 * Tests with plain pages create them before the scroller and run a frame before using it. Page
 * changes are collected through the scroller's event, so tests clear the record before the step
 * they check.
 */
#include "ScrollingFixture.h"

#include "framework/Scrolling/Infinity/InfinityScrollView.h"
#include "framework/Scrolling/SnapScroller.h"
#include "framework/Scrolling/SnapScrollerNavigation.h"

#include "engine/core/Transform.h"
#include "engine/ui/EventTrigger.h"

#include <gmock/gmock.h>

using namespace ScrollingTesting;
using ::testing::ElementsAre;

namespace SnapTesting
{
    class SnapScrollerTest : public ScrollingTest
    {
    protected:
        SnapScroller* snap = nullptr;
        std::vector<int> changes;

        // A horizontal list of the given number of 100-long pages (children of the content).
        void MakePages(int pages)
        {
            for (int i = 0; i < pages; ++i)
                Engine::SceneObject::Create("Page" + std::to_string(i), content->Owner())
                    ->AddComponent<Engine::UI::LayoutRect>();
            Configure(InfinityType::Horizontal);
            ShowOnePage(pages);
        }

        // A viewport one page wide over a content of all pages, so the list can scroll.
        void ShowOnePage(int pages)
        {
            // With 5 pages the content is 500 long behind a viewport of 100, which leaves 400 to
            // scroll: page 4 sits at -400.
            viewRect->SetSizeDelta({100, 100});
            content->SetSizeDelta({100.0f * static_cast<float>(pages), 100});
        }

        void MakeSnap()
        {
            snap = viewObject->AddComponent<SnapScroller>();
            snap->OnValidate();
            snap->OnGroupChanged.AddListener([this](int page) { changes.push_back(page); });
        }

        // Runs frames until the glide has ended.
        void Glide()
        {
            // The limit of 120 frames turns a glide that never ends into a failed assertion
            // instead of a hang.
            for (int i = 0; i < 120 && snap->IsLerping(); ++i)
                runtime.RunFrames(1);
            // A fatal assertion leaves only this helper. The calling test goes on, so its later
            // checks may fail as well.
            ASSERT_FALSE(snap->IsLerping());
        }

        void Release(float axisVelocity)
        {
            // LeftToRight: the list moves forward while the content moves left.
            scrollView->SetVelocity({-axisVelocity, 0});
            snap->OnDragEnd();
        }
    };
} // namespace SnapTesting

using namespace SnapTesting;

TEST_F(SnapScrollerTest, AFlickMovesOnePageAndASlowReleaseGoesToTheNearestPage)
{
    MakePages(5);
    MakeSnap();
    runtime.RunFrames(1);
    ASSERT_TRUE(snap->IsRunning());
    EXPECT_EQ(snap->ScrollObjectsCount(), 5);
    Glide();
    EXPECT_EQ(content->AnchoredPosition().x, 0);

    struct Case
    {
        float from;
        float velocity;
        int page;
        float x;
    };
    // Each case starts on page 2, released at the content position `from`.
    for (const Case& c : {Case{-200, 1500, 3, -300}, Case{-200, -1500, 1, -100}, Case{-420, 300, 4, -400},
                          Case{-250, 0, 2, -200}, Case{-350, 0, 4, -400}, Case{-160, -900, 2, -200}})
    {
        snap->GoToGroup(2);
        Glide();
        SetAxis(c.from);
        Release(c.velocity);
        EXPECT_EQ(snap->CurrentGroup(), c.page) << "from " << c.from << " at " << c.velocity;
        EXPECT_EQ(scrollView->Velocity(), Engine::Vector2()) << "the scroll view's own movement stops";
        Glide();
        EXPECT_EQ(content->AnchoredPosition().x, c.x) << "from " << c.from << " at " << c.velocity;
    }
}

TEST_F(SnapScrollerTest, AFlickPastTheEndsLeavesTheListWhereItWasReleased)
{
    MakePages(5);
    MakeSnap();
    runtime.RunFrames(1);
    snap->GoToGroup(4);
    Glide();
    changes.clear();

    // A forward flick on page 4 would need a page 5. With no such page the content is not even
    // pulled back to -400: it stays at -380 and no change is reported.
    SetAxis(-380);
    Release(1500);
    EXPECT_FALSE(snap->IsLerping());
    runtime.RunFrames(5);
    EXPECT_EQ(content->AnchoredPosition().x, -380);
    EXPECT_TRUE(changes.empty());

    snap->GoToGroup(0);
    Glide();
    changes.clear();
    SetAxis(20);
    Release(-1500);
    EXPECT_FALSE(snap->IsLerping());
    EXPECT_EQ(content->AnchoredPosition().x, 20);
    EXPECT_TRUE(changes.empty());

    // Pages outside the list are ignored.
    snap->GoToGroup(7);
    snap->GoToGroup(-1);
    EXPECT_EQ(snap->CurrentGroup(), 0);
}

TEST_F(SnapScrollerTest, BeginningADragEndsTheGlideWithThePageItWasHeadingFor)
{
    MakePages(5);
    viewObject->AddComponent<Engine::UI::EventTrigger>();
    MakeSnap();
    runtime.RunFrames(1);
    Glide();
    changes.clear();

    snap->GoToGroup(3);
    // One frame gets the glide under way without finishing it, so the drag has something to
    // interrupt.
    runtime.RunFrames(1);
    ASSERT_TRUE(snap->IsLerping());
    // Drag begin reaches the scroller through the event trigger.
    Engine::Input::PointerEvent drag;
    viewObject->GetComponent<Engine::UI::EventTrigger>()->OnBeginDrag(drag);
    EXPECT_FALSE(snap->IsLerping());
    EXPECT_THAT(changes, ElementsAre(3));
    // A release during a glide is ignored, a release after it decides.
    SetAxis(-110);
    viewObject->GetComponent<Engine::UI::EventTrigger>()->OnEndDrag(drag);
    EXPECT_EQ(snap->CurrentGroup(), 1);
}

TEST_F(SnapScrollerTest, NavigationFollowsThePageAndPointersJumpToTheirs)
{
    MakePages(4);
    Engine::SceneObject* pointerTemplate = Engine::SceneObject::CreateTemplate("Dot");
    auto* pointer = pointerTemplate->AddComponent<Pointer>();
    pointer->Image = pointerTemplate->AddComponent<Engine::UI::Image>();
    pointer->Button = pointerTemplate->AddComponent<Engine::UI::Button>();
    pointer->Graphics = std::make_shared<Korvel::Framework::ScriptableAssets::BoolBasedGraphic>();
    pointer->Graphics->m_TrueGaphic = Engine::Render::Sprite::CreatePlaceholder("On", 8, 8);
    pointer->Graphics->m_FalseGaphic = Engine::Render::Sprite::CreatePlaceholder("Off", 8, 8);
    const auto on = pointer->Graphics->m_TrueGaphic;

    Engine::SceneObject* pointerParent = Engine::SceneObject::Create("Dots");
    Engine::SceneObject::Create("Stale", pointerParent);
    // The object stays inactive while the navigation gets its prefab, parent and buttons, and is
    // switched on once they are all in place.
    viewObject->SetActive(false);
    MakeSnap();
    auto* navigation = viewObject->AddComponent<SnapScrollerNavigation>();
    navigation->OnValidate();
    navigation->UsePointers = true;
    navigation->PointerPrefab = pointer;
    navigation->PointerParent = pointerParent;
    navigation->PreviousButton = Engine::SceneObject::Create("Previous")->AddComponent<Engine::UI::Button>();
    navigation->NextButton = Engine::SceneObject::Create("Next")->AddComponent<Engine::UI::Button>();
    viewObject->SetActive(true);
    runtime.RunFrames(1);

    ASSERT_EQ(navigation->Pointers().size(), 4u);
    // Four children means that Stale has been removed and one pointer per page is left.
    EXPECT_EQ(pointerParent->GetTransform()->ChildCount(), 4u);
    EXPECT_FALSE(navigation->PreviousButton->Interactable());
    EXPECT_TRUE(navigation->NextButton->Interactable());
    // Reads the pointers anew at each call, so the same lambda shows the state before and after a
    // click.
    const auto states = [&]
    {
        std::vector<bool> shown;
        for (const auto& made : navigation->Pointers())
            shown.push_back(made->Image->GetSprite() == on);
        return shown;
    };
    EXPECT_THAT(states(), ElementsAre(true, false, false, false));

    navigation->Pointers()[3]->Button->onClick.Invoke();
    EXPECT_EQ(snap->CurrentGroup(), 3);
    EXPECT_THAT(states(), ElementsAre(false, false, false, true));
    EXPECT_FALSE(navigation->NextButton->Interactable());
    EXPECT_TRUE(navigation->PreviousButton->Interactable());
    Glide();
    EXPECT_EQ(content->AnchoredPosition().x, -300);

    navigation->PreviousButton->onClick.Invoke();
    EXPECT_EQ(snap->CurrentGroup(), 2);
    EXPECT_TRUE(navigation->NextButton->Interactable());
    // From page 2 the first click reaches 3, the last of 4 pages, and the second leaves it there.
    // No frames run between these clicks, so a click counts even before the previous glide has
    // ended.
    navigation->NextButton->onClick.Invoke();
    navigation->NextButton->onClick.Invoke();
    EXPECT_EQ(snap->CurrentGroup(), 3);
}

TEST_F(SnapScrollerTest, ALinkedInfiniteListHasAPagePerItemAndExtraRowAndIsRebuiltAtEachPage)
{
    rowTemplate->AddComponent<Engine::UI::LayoutRect>();
    Configure(InfinityType::Horizontal);
    Engine::SceneObject* separator = Engine::SceneObject::Create("Separator");
    separator->AddComponent<Engine::UI::LayoutRect>();
    separator->SetActive(false);
    itemDetails->CustomSkipItems = {{3, separator}, {8, separator}};
    viewRect->SetSizeDelta({100, 100});

    viewObject->SetActive(false);
    auto* infinity = viewObject->AddComponent<InfinityScrollView>();
    // The list has to wait for the explicit Setup below; until then the scroller is not running,
    // even after a frame.
    infinity->setupOnAwake = false;
    infinity->OnValidate();
    MakeSnap();
    viewObject->SetActive(true);
    runtime.RunFrames(1);
    EXPECT_FALSE(snap->IsRunning());

    infinity->Setup(20);
    EXPECT_TRUE(snap->IsRunning());
    // 20 items plus 2 extra rows make 22 pages, so a page count is not an item count.
    EXPECT_EQ(snap->ScrollObjectsCount(), 22);
    snap->GoToGroup(6);
    // The rebuild happens within GoToGroup, before any frame of the glide: item 5 is gone, 6 and
    // 15 exist. One page further, 6 is gone and 16 exists.
    EXPECT_EQ(infinity->GetItem(6)->Name(), "item_6");
    EXPECT_EQ(infinity->GetItem(15)->Name(), "item_15");
    EXPECT_EQ(infinity->GetItem(5), nullptr);
    Glide();
    EXPECT_EQ(content->AnchoredPosition().x, -600);
    snap->NextGroup();
    EXPECT_EQ(infinity->GetItem(6), nullptr);
    EXPECT_EQ(infinity->GetItem(16)->Name(), "item_16");
    Glide();

    // A new set-up of the list starts the pages again at 0.
    infinity->Setup(20);
    // The page is 0 at once, while the content still has to glide back from -700.
    EXPECT_EQ(snap->CurrentGroup(), 0);
    Glide();
    EXPECT_EQ(content->AnchoredPosition().x, 0);
}
