#include "AppTestSupport.h"

#include "game/BattleHub/BattleScreen.h"
#include "game/EventModes/Visuals/IntervalBattlePanels.h"
#include "game/EventModes/Visuals/MultipleEventPanels.h"
#include "game/EventModes/Visuals/TowerPanels.h"
#include "game/PreFightPopup/PreFightPopup.h"
#include "game/TimedEvents/Visuals/TimedEventEventButton.h"
#include "game/TimedEvents/Visuals/TimedEventPopup.h"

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
} // namespace

// The two shipped events run from the first start: the hub's event button opens the interval
// battles with their days, the open battle goes to the pre-fight popup, and the festival's tower
// tile opens the tower's floors.
TEST(Game, TheHubsEventButtonsOpenTheIntervalBattlesAndTheFestivalsTower)
{
    using namespace Scripts::Runtime::TimedEvents::GameModes;
    InProcessOutside outside;
    SeedReturningPlayer();
    InProcessGame game;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    Engine::Input::InputInjector input;

    TimedEventPopup* popup = Enter(game, input, holder, "Seven Days of Battle");
    ASSERT_NE(popup, nullptr) << "the interval event's button opens its popup";
    auto* intervals = dynamic_cast<IntervalBattleGameModePrefab*>(popup->Panel());
    ASSERT_NE(intervals, nullptr);
    EXPECT_FALSE(intervals->IntervalPanel.Get()->Instances().empty()) << "its days are shown";
    const auto& rows = intervals->IntervalDetailPanel.Get()->Instances();
    ASSERT_FALSE(rows.empty()) << "with the opponents of the current day";
    Picture(game, "event-interval.png");

    Click(game.runtime, input, rows[0].Get()->Owner());
    using Scripts::Screens::Popups::PreFightPopup;
    ASSERT_NE(WaitForTop<PreFightPopup>(game.runtime, holder, std::chrono::seconds(20)), nullptr)
        << "the open battle goes to the pre-fight popup";
    PressBack(game.runtime, input);
    ASSERT_NE(WaitForTop<TimedEventPopup>(game.runtime, holder, std::chrono::seconds(20)), nullptr);
    PressBack(game.runtime, input);
    ASSERT_TRUE(game.runtime.RunUntil(
        [&] { return holder->GetOnStack<Scripts::Runtime::Screens::BattleScreen>(true) != nullptr; },
        std::chrono::seconds(20)));

    popup = Enter(game, input, holder, "The Ember Festival");
    ASSERT_NE(popup, nullptr) << "the festival's button opens its popup";
    auto* festival = dynamic_cast<MultipleTimedEventsPrefab*>(popup->Panel());
    ASSERT_NE(festival, nullptr);
    auto* tower = dynamic_cast<TowerEventView*>(festival->EventGamePrefabs.at(0).Get());
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(tower->Mode(), nullptr) << "the tower runs inside the festival";
    Click(game.runtime, input, tower->Owner());
    game.runtime.RunFrames(60);
    TowerBattleGameModeVisualPrefab* floors = tower->TowerDetail.Get();
    ASSERT_TRUE(floors->Owner()->ActiveInHierarchy()) << "the tile opens the floors";
    EXPECT_EQ(floors->CurrentRank.Get()->GetText(), std::to_string(tower->Mode()->CurrentRank()));
    Picture(game, "event-tower.png");
}
