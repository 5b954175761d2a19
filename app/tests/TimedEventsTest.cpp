#include "AppTestSupport.h"

#include "engine/text/NumberFormat.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Helpers/DateTimeHelper.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/TimedEvents/ITimedEventsSystem.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"
#include "game/TimedEvents/Visuals/TimedEventCalendarView.h"
#include "game/TimedEvents/Visuals/TimedEventEventButton.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"

#include <algorithm>
#include <string>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::TimedEvents::ITimedEventsSystem;
    using Scripts::Runtime::TimedEvents::TimedEventCalendarView;
    using Scripts::Runtime::TimedEvents::TimedEventEventButton;
    using Scripts::Runtime::TimedEvents::TimedEventPopup;

    ITimedEventsSystem* Events()
    {
        return Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator().Get<ITimedEventsSystem>();
    }

    // The hub's event button, once shown (a running event); null otherwise.
    TimedEventEventButton* EventButton(Scripts::Runtime::Screens::ZelvanScreenHolder* holder)
    {
        auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
        if (hub == nullptr)
            return nullptr;
        auto* button = hub->Owner()->GetComponentInChildren<TimedEventEventButton>(true);
        return button != nullptr && button->Owner()->ActiveInHierarchy() ? button : nullptr;
    }

    // The popup of the event of that name: the hub's button opens the first running event, the
    // others are entered through the events system.
    TimedEventPopup* Enter(InProcessGame& game, Engine::Input::InputInjector& input,
                           Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, const std::string& name)
    {
        TimedEventEventButton* button = nullptr;
        game.runtime.RunUntil([&] { return (button = EventButton(holder)) != nullptr && button->Event() != nullptr; },
                              std::chrono::seconds(30));
        if (button == nullptr)
            return nullptr;
        if (button->Event()->EventName() == name)
            Click(game.runtime, input, button->Owner());
        else
            for (auto* running : Events()->ActiveEvents())
                if (running->EventName() == name)
                    Events()->EnterEvent(running->Id());
        TimedEventPopup* popup = WaitForTop<TimedEventPopup>(game.runtime, holder, std::chrono::seconds(10));
        game.runtime.RunFrames(20);
        return popup != nullptr && popup->Data() != nullptr && popup->Data()->EventName() == name ? popup : nullptr;
    }

    // The panel's part of that path, shown.
    Engine::SceneObject* Part(TimedEventPopup& popup, const char* path)
    {
        Engine::SceneObject* part =
            popup.VisualPrefab() != nullptr ? popup.VisualPrefab()->Owner()->Find(path) : nullptr;
        return part != nullptr && part->ActiveInHierarchy() ? part : nullptr;
    }
} // namespace

// The two shipped events run from the first start: the hub's event button counts both down and
// opens the first, the interval battles with their days and the calendar with the days left, whose
// open battle goes to the pre-fight popup; the festival's tower tile opens the tower's floors.
TEST_F(ReturningPlayer, TheHubsEventButtonOpensTheIntervalBattlesAndTheFestivalsTower)
{
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    Engine::Input::InputInjector input;

    ASSERT_TRUE(game.runtime.RunUntil([] { return Events()->ActiveEvents().size() == 2; }, std::chrono::seconds(30)));
    TimedEventEventButton* button = nullptr;
    ASSERT_TRUE(
        game.runtime.RunUntil([&] { return (button = EventButton(holder)) != nullptr; }, std::chrono::seconds(10)));
    ASSERT_EQ(button->Timers.size(), 2u);
    const auto countingDown = [&]
    {
        using Korvel::Framework::Core::Helpers::DateTimeHelper;
        const auto running = Events()->ActiveEvents();
        for (size_t i = 0; i < running.size(); ++i)
            if (button->Timers[i].Get()->GetText() !=
                DateTimeHelper::FormatTimeIntervalCountdown(running[i]->TimeRemaining(), true, false))
                return false;
        return true;
    };
    EXPECT_TRUE(game.runtime.RunUntil(countingDown, std::chrono::seconds(5))) << "a countdown for each event";
    for (const auto& timer : button->Timers)
        EXPECT_FALSE(timer.Get()->GetText().empty());

    TimedEventPopup* popup = Enter(game, input, holder, "Seven Days of Battle");
    ASSERT_NE(popup, nullptr) << "the interval event's button opens its popup";
    ASSERT_NE(popup->VisualPrefab(), nullptr);
    Engine::SceneObject* days = Part(*popup, "Running/Days/Tiles");
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->GetTransform()->ChildCount(), 3u) << "its days are shown";
    Engine::SceneObject* opponents = Part(*popup, "Running/Opponents");
    ASSERT_NE(opponents, nullptr);
    ASSERT_EQ(opponents->GetTransform()->ChildCount(), 2u) << "with the opponents of the current day";
    for (size_t r = 0; r < opponents->ChildCount(); ++r)
    {
        // Each row's parts are drawn inside the row, not where the row template stood.
        Engine::SceneObject* row = opponents->GetChild(r);
        const auto bounds = dynamic_cast<Engine::UI::LayoutRect*>(row->GetTransform())->GetWorldCorners();
        for (size_t i = 0; i < row->ChildCount(); ++i)
        {
            auto* part = dynamic_cast<Engine::UI::LayoutRect*>(row->GetChild(i)->GetTransform());
            if (part == nullptr || !part->Owner()->ActiveInHierarchy())
                continue;
            const auto corners = part->GetWorldCorners();
            const float middle = (corners[0].y + corners[2].y) / 2;
            EXPECT_GE(middle, std::min(bounds[0].y, bounds[2].y)) << row->GetChild(i)->Name() << " of row " << r;
            EXPECT_LE(middle, std::max(bounds[0].y, bounds[2].y)) << row->GetChild(i)->Name() << " of row " << r;
        }
    }
    EXPECT_NE(Part(*popup, "Calendar"), nullptr) << "the calendar is shown beside the days";
    Picture(game, "event-interval.png");
    auto* calendar = popup->VisualPrefab()->Owner()->GetComponentInChildren<TimedEventCalendarView>(false);
    ASSERT_NE(calendar, nullptr);
    const std::string daysLeft =
        Engine::Text::Format("{0:f0}", {Events()->ActiveEvents().front()->TimeRemaining().TotalDays()});
    EXPECT_EQ(calendar->ActiveTimer.Get()->GetText(), daysLeft + " days left") << "the running event's days left";
    EXPECT_EQ(calendar->Active.Get()->Name.Get()->GetText(), "Seven Days of Battle");
    Picture(game, "event-calendar.png");

    Click(game.runtime, input, opponents->GetTransform()->GetChild(0)->Owner());
    using Scripts::Screens::Popups::PreFightPopup;
    ASSERT_NE(WaitForTop<PreFightPopup>(game.runtime, holder, std::chrono::seconds(20)), nullptr)
        << "the open battle goes to the pre-fight popup";
    PressBack(game.runtime, input);
    ASSERT_NE(WaitForTop<TimedEventPopup>(game.runtime, holder, std::chrono::seconds(20)), nullptr);
    PressBack(game.runtime, input);
    ASSERT_TRUE(
        game.runtime.RunUntil([&] { return SettledTop<Scripts::Runtime::Screens::BattleScreen>(holder) != nullptr; },
                              std::chrono::seconds(20)));

    popup = Enter(game, input, holder, "The Ember Festival");
    ASSERT_NE(popup, nullptr) << "the festival's button opens its popup";
    Engine::SceneObject* tower = Part(*popup, "Running/TowerTile");
    ASSERT_NE(tower, nullptr);
    EXPECT_NE(Part(*popup, "Running/TowerTile/Running"), nullptr) << "the tower runs inside the festival";
    EXPECT_EQ(Part(*popup, "TowerDetail"), nullptr);
    Click(game.runtime, input, tower);
    game.runtime.RunFrames(60);
    ASSERT_NE(Part(*popup, "TowerDetail"), nullptr) << "the tile opens the floors";
    Engine::SceneObject* floors = Part(*popup, "TowerDetail/Running/Floors/Content");
    ASSERT_NE(floors, nullptr);
    EXPECT_GT(floors->GetTransform()->ChildCount(), 0u);
    Picture(game, "event-tower.png");
}
