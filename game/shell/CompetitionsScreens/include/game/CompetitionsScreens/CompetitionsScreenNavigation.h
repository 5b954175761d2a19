#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "framework/Animation/TweenAnimator.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/BattleHub/Navigation/NavigationItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Korvel::Framework::Core
{
    class ITimeService;
}
namespace Korvel::Framework::MetaRewards::RewardChest
{
    class RewardChest;
}
namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleResult;
}
namespace Scripts::Events
{
    enum class ChestSource : int32_t;
}
namespace Scripts::Runtime::Events
{
    class PremiumGateUnlockEventArgs;
}
namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}
namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::UI::Navigation
{
    // The competitions tab of the navigation bar. Besides opening the competitions screen it is
    // where competition points are seen arriving ("+12" after a battle, a chest or an adventure
    // objective), where the player's change of competition rank shows, and it carries a badge
    // while a new competition waits to be looked at. Chest and adventure points show only on the
    // hub's tab; points that come while the hub is covered animate once it is on top again.
    class CompetitionsScreenNavigation : public Engine::Behaviour<CompetitionsScreenNavigation, NavigationItem>
    {
    public:
        static constexpr double BadgeRecheckSeconds = 10.0;

        Engine::ObjectRef<Engine::UI::Text> m_ScoreText;
        Engine::ObjectRef<Engine::UI::Text> m_LeaderboardRankUpText;
        Engine::ObjectRef<Engine::UI::Text> m_LeaderboardRankDownText;
        Engine::ObjectRef<Engine::UI::Text> m_OutsideOfScopeScoreText;
        Engine::ObjectRef<Korvel::Framework::Animation::TweenAnimator> m_ScoreAnimator;
        Engine::ObjectRef<Korvel::Framework::Animation::TweenAnimator> m_LeaderboardRankUpAnimator;
        Engine::ObjectRef<Korvel::Framework::Animation::TweenAnimator> m_LeaderboardRankDownAnimator;
        Engine::ObjectRef<Korvel::Framework::Animation::TweenAnimator> m_OutsideOfScopeScoreAnimator;
        Engine::ObjectRef<Engine::SceneObject> m_NotificationIcon;

        // The currency of competition points and the points of a finished adventure; taken from
        // the currency and competitions settings at initialization unless set before.
        Engine::Transient<Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency>> ScorePoints;
        Engine::Transient<std::optional<int32_t>> ScorePerAdventureFinish;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        const Engine::TypeInfo& GetScreenType() const override;
        void OnRefreshedByBar(bool fromMainScreen) override { Refresh(fromMainScreen); }
        // Once a main screen's bar refreshed the tab it stays the main screen's.
        void Refresh(bool isCalledFromMainScreen) { m_IsMainScreen = m_IsMainScreen || isCalledFromMainScreen; }
        bool IsMainScreen() const { return m_IsMainScreen; }
        bool IsWaitingForScoreAnimation() const { return *m_IsWaitingForScoreAnimation; }
        const Engine::DateTime& NextUpdate() const { return *m_NextUpdate; }

        // The message handlers, in the order they are subscribed.
        void OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result);
        void OnAdventureCompleted();
        void OnChestOpened(Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
                           ::Scripts::Events::ChestSource source);
        void OnAdventureObjectiveBattle(External_Assets::HexCombat::Scripts::Core::BattleResult* result);
        void OnPremiumZoneOpened(Scripts::Runtime::Events::PremiumGateUnlockEventArgs* args);
        void OnInteractableExhausted(int32_t objectId);

        // The competition points a battle awarded: the first competition-points line of its
        // first currency set-up; 0 for none.
        static int32_t BattleScore(const External_Assets::HexCombat::Scripts::Core::BattleResult* result,
                                   const Korvel::Framework::Currencies::GameCurrency* points);

    protected:
        void OnShowScreen() override;
        void OnShow(bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnDestroy() override { m_Messages->Stop(); }

    private:
        // The bar holding the tab is slid in: its X scale is not 0. Without a bar, it is.
        bool IsBarSlidIn() const;
        bool IsButtonInteractable() const;
        // Chest and adventure points: only on the main screen's tab, animated now when its screen
        // is shown, else once it is on top again.
        void ShowMainScreenScore(int32_t points);
        void RecheckBadge();
        Engine::DateTime UtcNow() const;

        bool m_IsMainScreen = false;
        Engine::Transient<bool> m_IsShown{false};
        // Its screen was the top screen at the last show or update.
        Engine::Transient<bool> m_IsOnTop{false};
        Engine::Transient<bool> m_IsWaitingForScoreAnimation{false};
        Engine::Transient<Engine::DateTime> m_NextUpdate{Engine::DateTime::MaxValue()};
        Engine::Transient<Competitions::ICompetitionsService*> m_CompetitionsService{nullptr};
        Engine::Transient<Map::IMapService*> m_MapService{nullptr};
        Engine::Transient<Korvel::Framework::Core::ITimeService*> m_TimeService{nullptr};
        Engine::Transient<Korvel::Framework::Core::MessageSubscriptions> m_Messages;
    };
} // namespace Scripts::Runtime::UI::Navigation
