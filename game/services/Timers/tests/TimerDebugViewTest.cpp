/*
 * Checks the on-screen label that shows the ISO week and time of a clock, and when it appears. The
 * label tests open the view on a manual clock and run frames before reading it, since its text
 * follows the clock frame by frame. The last test opens it indirectly, through a service that
 * finds a positive warp in the prefs.
 */
#include "game/Timers/TimerDebugView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/testing/TestPrefs.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "framework/Testing/ManualClock.h"
#include "game/Timers/ServerTimeService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::DateTime;
using Engine::TimeSpan;
using Scripts::Runtime::Timers::ServerTimeService;
using Scripts::Runtime::Timers::TimerDebugView;

namespace
{
    size_t Views()
    {
        return Engine::World::Current()->FindObjectsOfType<TimerDebugView>(true).size();
    }

    // Writes the record that the service's constructor reads, so it must be called before the
    // service is made.
    void StoreWarp(TimeSpan warp)
    {
        Engine::Storage::Prefs::SetString(ServerTimeService::PREFS_KEY,
                                          "{\"_ticks\":" + std::to_string(warp.Ticks()) + "}");
    }

    class TimerDebugViewTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
    };
} // namespace

TEST_F(TimerDebugViewTest, TheWeekIsTheIsoWeekOfTheDay)
{
    struct Case
    {
        DateTime Day;
        int32_t Week;
    };
    // A week belongs to the year of its Thursday. For 2025-12-29 that is 1 January 2026, giving
    // week 1; for Sunday 2025-12-28 it is 25 December, giving week 52. Sunday 2026-01-04 still
    // closes week 1, and the Monday after it opens week 2.
    const std::vector<Case> cases = {
        // A Monday whose Thursday lies in the new year starts its first week.
        {DateTime(2025, 12, 29), 1},
        {DateTime(2025, 12, 28), 52},
        {DateTime(2026, 1, 4), 1},
        {DateTime(2026, 1, 5), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimerDebugView::GetIso8601WeekOfYear(c.Day), c.Week) << c.Day.ToString("yyyy-MM-dd");
}

TEST_F(TimerDebugViewTest, TheLabelShowsTheWeekAndTheFullTimeOfItsClock)
{
    Korvel::Framework::Testing::ManualClock clock(DateTime(2025, 12, 29, 9, 30, 0));
    TimerDebugView* view = TimerDebugView::Show(&clock);
    m_Runtime.RunFrames(1);
    const auto* label = view->Owner()->GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "W 1 Time: " + clock.Now().ToString("F"));
    EXPECT_EQ(label->GetText().rfind("W 1 Time: ", 0), 0u);

    // Without a clock it draws nothing.
    view->SetTimer(nullptr);
    m_Runtime.RunFrames(1);
    // The text object itself is gone while the view stays, so a later clock could be shown again.
    EXPECT_EQ(view->Owner()->GetComponentInChildren<Engine::UI::Text>(), nullptr);
    EXPECT_TRUE(view->LabelText().empty());
}

TEST_F(TimerDebugViewTest, TheLabelKeepsToTheScreenAndItsTextFits)
{
    // A long day name, month and time.
    Korvel::Framework::Testing::ManualClock clock(DateTime(2027, 9, 29, 23, 58, 59));
    TimerDebugView* view = TimerDebugView::Show(&clock);
    // One view goes through all three widths, so it has to follow a change of size and not just
    // fit the size it was opened at.
    for (int width : {540, 360, 1080})
    {
        Engine::Screen::SetSize(width, 960);
        m_Runtime.RunFrames(2);
        const auto faults =
            Engine::Testing::CheckLayout(*view->Owner(), Engine::Rect(0, 0, static_cast<float>(width), 960));
        EXPECT_TRUE(faults.empty()) << width << ":\n" << Engine::Testing::Describe(faults);
        const auto* label = view->Owner()->GetComponentInChildren<Engine::UI::Text>();
        ASSERT_NE(label, nullptr);
        for (const Engine::Vector3& corner :
             dynamic_cast<const Engine::UI::LayoutRect*>(label->Owner()->GetTransform())->GetWorldCorners())
        {
            EXPECT_GE(corner.x, 0) << width;
            EXPECT_LE(corner.x, static_cast<float>(width)) << width;
        }
    }
    // The screen size is static and would carry over into later tests.
    Engine::Screen::Reset();
}

TEST_F(TimerDebugViewTest, AStoredPositiveShiftOpensTheViewOnce)
{
    StoreWarp(TimeSpan::Zero());
    {
        // A stored record alone is not enough: a shift of zero opens no view.
        ServerTimeService unshifted(false);
        EXPECT_EQ(Views(), 0u);
    }
    StoreWarp(TimeSpan::FromHours(2));
    ServerTimeService shifted(false);
    ASSERT_EQ(Views(), 1u);
    EXPECT_EQ(TimerDebugView::Find()->Timer(), &shifted);
    {
        // Made again while the view is up: still the one view.
        ServerTimeService again(false);
        EXPECT_EQ(Views(), 1u);
    }
}
