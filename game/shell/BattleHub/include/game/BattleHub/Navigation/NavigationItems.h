#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "game/BattleHub/Navigation/NavigationItem.h"

#include <string>

namespace Scripts::Runtime::Campaing
{
    class IDefaultMapService;
}
namespace Scripts::Runtime::PlayerSetup
{
    class IPlayerLeaderBoardService;
}
namespace Scripts::Runtime::Timers
{
    class ITimer;
}

namespace Scripts::Runtime::UI::Navigation
{
    // The battle tab: back to the hub by closing everything above it.
    class BattleScreenNavigation : public Engine::Behaviour<BattleScreenNavigation, NavigationItem>
    {
    public:
        const Engine::TypeInfo& GetScreenType() const override;

    protected:
        void OnShowScreen() override;
    };

    // Never shown by the bar; it keeps the league's countdown while its screen is up.
    class TrophyScreenNavigation : public Engine::Behaviour<TrophyScreenNavigation, NavigationItem>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> m_LeagueTimer;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        const Engine::TypeInfo& GetScreenType() const override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

        // At most two components ("1W 1d", "2h 5m", "45s"); a second one that would read 0 is left off.
        static std::string FormatTimeIntervalCountdownShort(const Engine::TimeSpan& interval, bool withSeconds,
                                                            bool hideSeconds);

    protected:
        void OnShowScreen() override;
        void OnDestroy() override { Unsubscribe(); }

    private:
        void OnRemainingTimeUpdate(Timers::ITimer& timer, Engine::TimeSpan remaining);
        void Unsubscribe();

        Engine::Transient<PlayerSetup::IPlayerLeaderBoardService*> m_PlayerLeaderboardService;
        Engine::Transient<Timers::ITimer*> m_SubscribedTimer;
    };

    // The map tab: opens the default map with the bar on.
    class MapScreenNavigationItem : public Engine::Behaviour<MapScreenNavigationItem, NavigationItem>
    {
    public:
        // Optional; shown while the map is being opened.
        Engine::ObjectRef<Engine::SceneObject> m_ClickFeedbackGO;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        const Engine::TypeInfo& GetScreenType() const override;
        void OnShow(bool isOnTop) override;

    protected:
        void OnShowScreen() override;

    private:
        static Engine::Task<> NavigateToMap(Engine::ObjectRef<MapScreenNavigationItem> self,
                                            Campaing::IDefaultMapService* mapSelectedService);

        Engine::Transient<Campaing::IDefaultMapService*> m_MapSelectedService;
        Engine::Transient<Scripts::Runtime::Boothstrap::IZelvanGameContext*> m_Context;
    };
} // namespace Scripts::Runtime::UI::Navigation
