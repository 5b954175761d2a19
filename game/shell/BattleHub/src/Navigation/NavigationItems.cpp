/*
 * Implements the tabs of the navigation bar for the battle, trophy and map screens. Each item
 * names its screen's type, which NavigationPanel uses to look an item up, and answers OnShowScreen
 * by asking the screen holder to move there. The trophy item also holds a subscription to the
 * leaderboard timer between OnShow and OnHide and writes the remaining time into its label. The
 * map item first awaits the default map, so its screen opens only once that map has arrived.
 */
#include "game/BattleHub/Navigation/NavigationItems.h"

#include "engine/log/Log.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BattleHub/BattleScreen.h"
#include "game/BattleHub/TrophyScreen.h"
#include "game/Campaing/IDefaultMapService.h"
#include "game/Map/MapScreen.h"
#include "game/PlayerSetup/IPlayerLeaderBoardService.h"
#include "game/Timers/ITimer.h"

#include <vector>

namespace Scripts::Runtime::UI::Navigation
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Screens::MapScreenData;
    using Scripts::Runtime::Screens::TrophyScreen;

    // The identity of the returned object matters, because NavigationPanel::GetNavigator compares
    // TypeInfo by address.
    const Engine::TypeInfo& BattleScreenNavigation::GetScreenType() const
    {
        return Engine::TypeInfo::Of<BattleScreen>();
    }

    void BattleScreenNavigation::OnShowScreen()
    {
        if (auto* holder = ScreenHolder())
            holder->CloseUntil(BattleScreen::ID, true);
    }

    void TrophyScreenNavigation::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        NavigationItem::Initialize(context);
        *m_PlayerLeaderboardService = context.ServiceLocator().Get<PlayerSetup::IPlayerLeaderBoardService>();
    }

    void TrophyScreenNavigation::DeInitialize()
    {
        // Unsubscribing comes first, so that the timer keeps no handler for an item that is shut
        // down.
        Unsubscribe();
        NavigationItem::DeInitialize();
    }

    const Engine::TypeInfo& TrophyScreenNavigation::GetScreenType() const
    {
        return Engine::TypeInfo::Of<TrophyScreen>();
    }

    void TrophyScreenNavigation::OnShowScreen()
    {
        if (auto* holder = ScreenHolder())
            holder->Show(TrophyScreen::ID, true);
    }

    void TrophyScreenNavigation::OnShow(bool isOnTop)
    {
        NavigationItem::OnShow(isOnTop);
        // Dropping an earlier subscription first keeps a second OnShow, with no OnHide between,
        // from adding the handler twice.
        Unsubscribe();
        PlayerSetup::IPlayerLeaderBoardService* leaderboard = *m_PlayerLeaderboardService;
        Timers::ITimer* timer = leaderboard != nullptr ? leaderboard->LeaderBoardTimer().get() : nullptr;
        if (timer == nullptr)
            return;
        timer->OnRemainingTimeUpdate().Add(Engine::Delegate<void(Timers::ITimer&, Engine::TimeSpan)>(
            this, &TrophyScreenNavigation::OnRemainingTimeUpdate));
        *m_SubscribedTimer = timer;
    }

    void TrophyScreenNavigation::OnHide(bool stayOnStack, bool isOnTop)
    {
        Unsubscribe();
        NavigationItem::OnHide(stayOnStack, isOnTop);
    }

    void TrophyScreenNavigation::Unsubscribe()
    {
        // Removal goes to the remembered timer and does not ask the service again, which could by
        // then return another one. The delegate names the same object and method as in OnShow;
        // clearing the pointer makes a second call do nothing.
        if (Timers::ITimer* timer = *m_SubscribedTimer)
            timer->OnRemainingTimeUpdate().Remove(Engine::Delegate<void(Timers::ITimer&, Engine::TimeSpan)>(
                this, &TrophyScreenNavigation::OnRemainingTimeUpdate));
        *m_SubscribedTimer = nullptr;
    }

    void TrophyScreenNavigation::OnRemainingTimeUpdate(Timers::ITimer& timer, Engine::TimeSpan remaining)
    {
        (void)timer;
        if (Engine::UI::Text* text = m_LeagueTimer.Get())
            text->SetText(FormatTimeIntervalCountdownShort(remaining, true, false));
    }

    // Joins at most two units, taking the non-zero ones from weeks down to seconds. Days() of 9
    // with Hours() of 3 gives "1W 2d", the hours being dropped because two parts are already
    // there. Empty units are passed over, so 7 days and 5 minutes give "1W 5m".
    std::string TrophyScreenNavigation::FormatTimeIntervalCountdownShort(const Engine::TimeSpan& interval,
                                                                         bool withSeconds, bool hideSeconds)
    {
        std::vector<std::string> parts;
        const int32_t days = interval.Days();
        if (days > 6)
            parts.push_back(std::to_string(days / 7) + "W");
        if (days % 7 > 0 && parts.size() < 2)
            parts.push_back(std::to_string(days % 7) + "d");
        if (interval.Hours() > 0 && parts.size() < 2)
            parts.push_back(std::to_string(interval.Hours()) + "h");
        if (interval.Minutes() > 0 && parts.size() < 2)
            parts.push_back(std::to_string(interval.Minutes()) + "m");
        // withSeconds lets a zero through, so an interval with nothing left reads "0s" and not an
        // empty string.
        if (!hideSeconds && (interval.Seconds() > 0 || withSeconds) && parts.size() < 2)
            parts.push_back(std::to_string(interval.Seconds()) + "s");
        if (parts.empty())
            return {};
        // Only the seconds can be a zero part, so 5 minutes and 0 seconds come out as "5m" and not
        // "5m 0s".
        if (parts.size() < 2 || parts[1].starts_with("0"))
            return parts[0];
        return parts[0] + " " + parts[1];
    }

    void MapScreenNavigationItem::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        NavigationItem::Initialize(context);
        *m_Context = &context;
        *m_MapSelectedService = context.ServiceLocator().Get<Campaing::IDefaultMapService>();
    }

    const Engine::TypeInfo& MapScreenNavigationItem::GetScreenType() const
    {
        return Engine::TypeInfo::Of<MapScreen>();
    }

    void MapScreenNavigationItem::OnShow(bool isOnTop)
    {
        NavigationItem::OnShow(isOnTop);
        // Turns off the feedback that NavigateToMap switched on when the map was requested.
        if (Engine::SceneObject* feedback = m_ClickFeedbackGO.Get())
            feedback->SetActive(false);
    }

    void MapScreenNavigationItem::OnShowScreen()
    {
        // The coroutine gets an ObjectRef and not a plain this, because the item can be destroyed
        // while the map is awaited.
        NavigateToMap(Engine::ObjectRef<MapScreenNavigationItem>(this), *m_MapSelectedService).Forget();
    }

    Engine::Task<> MapScreenNavigationItem::NavigateToMap(Engine::ObjectRef<MapScreenNavigationItem> self,
                                                          Campaing::IDefaultMapService* mapSelectedService)
    {
        if (MapScreenNavigationItem* item = self.Get())
            if (Engine::SceneObject* feedback = item->m_ClickFeedbackGO.Get())
                feedback->SetActive(true);
        if (mapSelectedService == nullptr)
            throw std::logic_error("The map tab needs the default map service, and there is none.");
        MapScreenData data;
        data.MapSetup = co_await mapSelectedService->GetDefaultMap();
        data.Navigation = true;
        // The reference is read again after the await, as the pointer from before it may be stale.
        // If the item is gone, the map is dropped and no screen opens.
        MapScreenNavigationItem* item = self.Get();
        if (item == nullptr)
            co_return;
        if (auto* holder = item->ScreenHolder())
            holder->Show(MapScreen::ID, std::move(data), true);
    }
} // namespace Scripts::Runtime::UI::Navigation
