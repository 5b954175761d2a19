#include "AppTestSupport.h"

#include "engine/ui/LayoutRect.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/TimedEvents/Visuals/EventVisualPrefab.h"
#include "game/TimedEvents/Visuals/TimedEventEventButton.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"

#include <algorithm>
#include <string>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::TimedEvents::TimedEventEventButton;
    using Scripts::Runtime::TimedEvents::TimedEventPopup;

    // The hub's button of the running event of that name; null while there is none.
    TimedEventEventButton* EventButton(Scripts::Runtime::Screens::ZelvanScreenHolder* holder, const std::string& name)
    {
        auto* hub = holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true);
        if (hub == nullptr)
            return nullptr;
        for (auto* button : hub->Owner()->GetComponentsInChildren<TimedEventEventButton>(true))
            if (button->Visuals.Get() != nullptr && button->Visuals.Get()->ActiveSelf() &&
                button->EventName.Get()->GetText() == name)
                return button;
        return nullptr;
    }

    TimedEventPopup* Enter(InProcessGame& game, Engine::Input::InputInjector& input,
                           Scripts::Runtime::Screens::ZelvanScreenHolder*& holder, const std::string& name)
    {
        TimedEventEventButton* button = nullptr;
        game.runtime.RunUntil([&] { return (button = EventButton(holder, name)) != nullptr; },
                              std::chrono::seconds(30));
        if (button == nullptr)
            return nullptr;
        Click(game.runtime, input, button->Visuals.Get());
        TimedEventPopup* popup = WaitForTop<TimedEventPopup>(game.runtime, holder, std::chrono::seconds(10));
        game.runtime.RunFrames(20);
        return popup;
    }

    // The panel's part of that path, shown.
    Engine::SceneObject* Part(TimedEventPopup& popup, const char* path)
    {
        Engine::SceneObject* part = popup.Panel() != nullptr ? popup.Panel()->Owner()->Find(path) : nullptr;
        return part != nullptr && part->ActiveInHierarchy() ? part : nullptr;
    }
} // namespace

// The two shipped events run from the first start: the hub's event buttons open the interval
// battles with their days and the calendar, whose open battle goes to the pre-fight popup, and the
// festival, whose tower tile opens the tower's floors.
TEST(Game, TheHubsEventButtonsOpenTheIntervalBattlesAndTheFestivalsTower)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    InProcessGame game;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    Engine::Input::InputInjector input;

    TimedEventPopup* popup = Enter(game, input, holder, "Seven Days of Battle");
    ASSERT_NE(popup, nullptr) << "the interval event's button opens its popup";
    ASSERT_NE(popup->Panel(), nullptr);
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
