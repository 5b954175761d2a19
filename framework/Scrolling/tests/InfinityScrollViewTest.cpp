/*
 * Tests an infinite list that shows many items through a small pool of reused rows. The fixture
 * supplies the scroll view, its content and a row template; each test makes a view with MakeView,
 * moves the content with ScrollTo and checks which row stands in which slot. In these tests a row
 * is 100 long and a full window has ten rows, so the content's position divided by 100 gives the
 * first item shown. Typed lists, skip rows, slides and the scroll lock are covered as well.
 */
#include "ScrollingFixture.h"

#include "framework/Scrolling/GenericInfinityScrollView.h"
#include "framework/Scrolling/Infinity/InfinityBaseItemGeneric.h"
#include "framework/Scrolling/Infinity/InfinityScrollView.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

#include <gmock/gmock.h>

using namespace ScrollingTesting;
using ::testing::ElementsAre;

namespace InfinityTesting
{
    // Adds nothing to the base item; it gives the template a concrete component through which a
    // row's Index can be read.
    class TracedRow : public Engine::Behaviour<TracedRow, InfinityBaseItem>
    {
    };

    struct Opponent
    {
        std::string Name;
    };

    // Stores the name it was last given, so a test can see which item a reused row was loaded
    // with.
    class OpponentRow : public Engine::Behaviour<OpponentRow, DynamicInfinityScrollItem<Opponent>>
    {
    public:
        std::string Shown;
        void ReloadData(const Opponent& instance) override { Shown = instance.Name; }
    };

    class OpponentList
        : public Engine::Behaviour<OpponentList,
                                   Korvel::Framework::Scrolling::GenericInfinityScrollView<Opponent, OpponentRow>>
    {
    public:
        // Counts the rows that were instantiated, not the items shown, so reusing a row must not
        // raise it.
        int Wired = 0;
        void OnPrefabInstantiated(OpponentRow*) override { ++Wired; }
    };

    class InfinityScrollViewTest : public ScrollingTest
    {
    protected:
        InfinityScrollView* view = nullptr;

        InfinityScrollViewTest()
        {
            rowTemplate->AddComponent<TracedRow>();
            Configure(InfinityType::Vertical);
        }

        // A view set up on activation with the designer's count, or left for Setup.
        template <typename View = InfinityScrollView> View* MakeView(int total, bool setupOnAwake)
        {
            // Inactive until the count and the setup flag are in place, since activation is what
            // triggers the first set-up. OnValidate is called by hand before that to let the view
            // find its components.
            viewObject->SetActive(false);
            auto* made = viewObject->AddComponent<View>();
            made->totalNumberItem = total;
            made->setupOnAwake = setupOnAwake;
            made->OnValidate();
            viewObject->SetActive(true);
            view = made;
            return made;
        }

        // Moves the content and then reports the change itself. The argument is left at zero
        // because the view works from the content's position.
        void ScrollTo(float y)
        {
            SetAxis(y);
            view->OnScrollChange({});
        }

        // The names of the rows in the slots of the window, in slot order, and "-" for an
        // empty slot within the given range.
        std::vector<std::string> Window(int from, int to) const
        {
            std::vector<std::string> names;
            for (int i = from; i <= to; ++i)
                names.push_back(view->GetItem(i) != nullptr ? view->GetItem(i)->Name() : "-");
            return names;
        }

        static float LocalY(Engine::SceneObject* row) { return row->GetTransform()->LocalPosition().y; }

        // The pool also keeps parked rows, which are inactive, so its size alone does not say how
        // many items are shown.
        int ActiveRows() const
        {
            int active = 0;
            for (const auto& row : view->Pool())
                active += row->ActiveSelf() ? 1 : 0;
            return active;
        }
    };
} // namespace InfinityTesting

using namespace InfinityTesting;

// Three items need only three rows, fewer than a full window. No row can leave the window, so
// scrolling moves none, and slots outside the list return null.
TEST_F(InfinityScrollViewTest, AShortListMakesOneRowPerItemAndNeverMovesThem)
{
    MakeView(3, true);
    ASSERT_EQ(view->Pool().size(), 3u);
    EXPECT_THAT(Window(0, 2), ElementsAre("item_0", "item_1", "item_2"));
    ScrollTo(100);
    ScrollTo(200);
    EXPECT_THAT(Window(0, 2), ElementsAre("item_0", "item_1", "item_2"));
    EXPECT_EQ(view->GetItem(3), nullptr);
    EXPECT_EQ(view->GetItem(-1), nullptr);
    EXPECT_EQ(view->GetItem<TracedRow>(2)->Index(), 2);
}

TEST_F(InfinityScrollViewTest, OneStepMovesTheRowThatLeftTheWindowToItsOtherEnd)
{
    MakeView(100, true);
    ASSERT_EQ(view->Pool().size(), 10u);
    // 100 items of 100 each; row i hangs at -100 x i below the top.
    EXPECT_EQ(content->GetRect().height, 10000);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(LocalY(view->GetItem(i)), -100.0f * static_cast<float>(i));
    Engine::SceneObject* first = view->GetItem(0);

    ScrollTo(100);
    EXPECT_EQ(view->GetItem(0), nullptr);
    // Compared by pointer, which proves that the row was moved and not replaced. Its name,
    // position and Index must all follow to item 10.
    EXPECT_EQ(view->GetItem(10), first);
    EXPECT_EQ(first->Name(), "item_10");
    EXPECT_EQ(LocalY(first), -1000);
    EXPECT_EQ(first->GetComponent<TracedRow>()->Index(), 10);

    ScrollTo(0);
    EXPECT_EQ(view->GetItem(0), first);
    EXPECT_EQ(view->GetItem(10), nullptr);
    EXPECT_EQ(first->Name(), "item_0");
    EXPECT_EQ(LocalY(first), 0);
}

TEST_F(InfinityScrollViewTest, AJumpRebuildsTheWindowAndAForcedReloadStaysInsideTheList)
{
    MakeView(100, true);
    ScrollTo(500);
    // 500 / 100 = 5, so the window runs from item 5 to item 14. Skipping several items at once
    // leaves no row with a valid neighbour to step from, and the window is filled anew.
    EXPECT_THAT(Window(5, 14), ElementsAre("item_5", "item_6", "item_7", "item_8", "item_9", "item_10", "item_11",
                                           "item_12", "item_13", "item_14"));
    EXPECT_EQ(view->GetItem(4), nullptr);

    // Ten rows starting at 95 would run past the end, so the start is held at 100 - 10 = 90.
    view->ForceReload(95);
    EXPECT_EQ(view->GetItem(89), nullptr);
    EXPECT_EQ(view->GetItem(90)->Name(), "item_90");
    EXPECT_EQ(view->GetItem(99)->Name(), "item_99");

    // A negative index is ignored.
    view->ForceReload(-3);
    EXPECT_EQ(view->GetItem(90)->Name(), "item_90");
}

// With four items in four rows the only start that shows them all is 0, so asking for item 2 must
// not shift the window or give a negative start.
TEST_F(InfinityScrollViewTest, AForcedReloadOfAListShorterThanThePoolStartsAtItsFirstItem)
{
    MakeView(4, true);
    view->ForceReload(2);
    EXPECT_THAT(Window(0, 3), ElementsAre("item_0", "item_1", "item_2", "item_3"));
}

TEST_F(InfinityScrollViewTest, ASmallerSetupParksSurplusRowsAndALargerOneReusesThenAddsRows)
{
    MakeView(100, true);
    // The six surplus rows stay in the pool but are switched off, and the content shrinks to 4 x
    // 100.
    view->Setup(4);
    EXPECT_EQ(view->Pool().size(), 10u);
    EXPECT_EQ(ActiveRows(), 4);
    EXPECT_THAT(Window(0, 3), ElementsAre("item_0", "item_1", "item_2", "item_3"));
    EXPECT_EQ(content->GetRect().height, 400);
    view->Setup(12);
    EXPECT_EQ(ActiveRows(), 10);
    EXPECT_EQ(view->GetItem(9)->Name(), "item_9");

    // A negative count is taken as zero. The scroll change after it has no check of its own: it
    // must simply get through an empty list.
    view->Setup(-5);
    EXPECT_EQ(view->totalNumberItem, 0);
    EXPECT_EQ(ActiveRows(), 0);
    view->OnScrollChange({});
}

// The counterpart of the test above: here the pool starts with four rows, so the larger set-up has
// to create six more.
TEST_F(InfinityScrollViewTest, AFirstSmallSetupMakesOnlyItsRowsAndALargerOneMakesTheRest)
{
    MakeView(4, true);
    EXPECT_EQ(view->Pool().size(), 4u);
    view->Setup(12);
    EXPECT_EQ(view->Pool().size(), 10u);
    EXPECT_EQ(ActiveRows(), 10);
    EXPECT_THAT(Window(8, 9), ElementsAre("item_8", "item_9"));
}

TEST_F(InfinityScrollViewTest, ScrollingPastTheLockStopsTheListAndBringsItBack)
{
    MakeView(100, true);
    // Item 6 is the first one beyond the lock, and the list is expected to return to a place
    // worked out from it. The screen height is read at run time, so the result does not depend on
    // the size of the headless screen.
    view->lockIndex = 5;
    const Engine::Vector2 back =
        view->GetAnchoredPosition(6, 0) - Engine::Vector2(0, 150.0f - static_cast<float>(Engine::Screen::Height()));
    scrollView->SetVelocity({0, 800});
    // 600 / 100 makes item 6 the first shown, which is past the lock.
    ScrollTo(600);
    EXPECT_EQ(scrollView->Velocity(), Engine::Vector2());
    // The window is left as it was.
    EXPECT_EQ(view->GetItem(0)->Name(), "item_0");
    // Each start item passed on the way re-starts the one-second tween to the same place.
    runtime.RunFrames(300);
    EXPECT_NEAR(content->AnchoredPosition().y, back.y, 1e-3f);
}

TEST_F(InfinityScrollViewTest, ASlideAskedForBeforeTheFirstSetupRunsWhenItCompletes)
{
    MakeView(100, false);
    // Before any set-up a scroll change is ignored.
    ScrollTo(300);
    // Put back to zero, so that the check after the first 40 frames can tell whether the slide has
    // moved the content.
    SetAxis(0);

    std::vector<int> initialised;
    view->OnInitialised->Add([&initialised](InfinityScrollView*, int value) { initialised.push_back(value); });
    bool done = false;
    // Requested before any set-up, so it has to be kept: neither the movement nor the callback may
    // happen until Setup below.
    view->SlideTo(5, 0.5f, 0, [&done] { done = true; });
    runtime.RunFrames(40);
    EXPECT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_FALSE(done);

    view->Setup(100);
    runtime.RunFrames(40);
    EXPECT_TRUE(done);
    // Item 5 lies at 5 x 100. The window has followed the slide to items 5 to 14.
    EXPECT_NEAR(content->AnchoredPosition().y, 500, 1e-3f);
    EXPECT_EQ(view->GetItem(5)->Name(), "item_5");
    EXPECT_EQ(view->GetItem(14)->Name(), "item_14");
    view->Setup(100);
    // Every set-up raises the event, the repeated one included, each time with index 0.
    EXPECT_THAT(initialised, ElementsAre(0, 0));

    // Once set up, a slide starts at once.
    done = false;
    view->SlideTo(2, 0.25f, 0, [&done] { done = true; });
    runtime.RunFrames(20);
    EXPECT_TRUE(done);
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 1e-3f);
}

TEST_F(InfinityScrollViewTest, ASkipRowStandsBetweenItsNeighbours)
{
    Engine::SceneObject* separator = Engine::SceneObject::Create("Reward range");
    separator->AddComponent<Engine::UI::LayoutRect>();
    separator->SetActive(false);
    // The separator is placed before item 2 and takes a full row of its own.
    itemDetails->CustomSkipItems = {{2, separator}};
    MakeView(20, true);

    // 20 items and one skip row make 21 x 100. Item 1 keeps its place, the skip row takes -200 and
    // item 2 moves down to -300.
    EXPECT_EQ(content->GetRect().height, 2100);
    EXPECT_EQ(LocalY(view->GetItem(1)), -100);
    EXPECT_EQ(LocalY(view->GetItem(2)), -300);
    Engine::SceneObject* shown = itemDetails->CustomSkipItems[0].Object.Get();
    // The entry now refers to another object than the one passed in, which serves as a template
    // and stays inactive.
    ASSERT_NE(shown, separator);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_EQ(shown->GetTransform()->Parent(), content);
    EXPECT_EQ(LocalY(shown), -200);
    // Item index and row place differ by the skip rows before them: item 2 is in place 3, place 3
    // maps back to item 2, and place 0 is not affected. Item 3 is thus at (3 + 1) x 100 = 400.
    EXPECT_EQ(view->GetLocaltionWithSkip(2), 3);
    EXPECT_EQ(view->GetIndexRejectSkip(3), 2);
    EXPECT_EQ(view->GetIndexRejectSkip(0), 0);
    EXPECT_EQ(view->GetAnchoredPosition(3, 0).y, 400);
}

TEST_F(InfinityScrollViewTest, ATypedListHandsEachRowItsItem)
{
    Engine::SceneObject* opponentTemplate = Engine::SceneObject::Create("Opponent");
    opponentTemplate->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({100, 100});
    opponentTemplate->AddComponent<OpponentRow>();
    itemDetails->ItemReference = opponentTemplate;
    // Starts with no items, so no rows exist until the typed Setup passes the data.
    auto* list = MakeView<OpponentList>(0, true);
    EXPECT_EQ(list->Pool().size(), 0u);

    std::vector<Opponent> opponents;
    for (int i = 0; i < 30; ++i)
        opponents.push_back({"Opponent " + std::to_string(i)});
    list->Setup(opponents);
    EXPECT_EQ(list->m_Instances->size(), 10u);
    EXPECT_EQ(list->Wired, 10);
    EXPECT_EQ(list->GetItem<OpponentRow>(3)->Shown, "Opponent 3");
    ScrollTo(100);
    // The row that left slot 0 is reused for item 10 and must have been loaded with that item's
    // data.
    EXPECT_EQ(list->GetItem<OpponentRow>(10)->Shown, "Opponent 10");

    // This template carries TracedRow, not OpponentRow, so validation has to reject it.
    itemDetails->ItemReference = rowTemplate;
    try
    {
        list->OnValidate();
        FAIL() << "a template without the row component was accepted";
    }
    catch (const std::invalid_argument& error)
    {
        // Only the start of the message is checked, so its ending is free to vary.
        EXPECT_THAT(error.what(),
                    ::testing::StartsWith("Infinity scroller setup List is wrong, please setup correct prefab as "
                                          "reference with script "));
    }
}
