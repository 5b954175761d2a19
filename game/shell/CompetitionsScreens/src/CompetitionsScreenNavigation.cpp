/*
 * Runs the competitions tab in a navigation bar: it opens the competitions screen and shows earned
 * points, rank changes and a badge for a new competition. Game events arrive as messages, and the
 * handlers turn them into a point count from battle rewards, settings or the competitions service.
 * The points are written to a label at once, but the animation may wait behind a flag until
 * OnUpdate can play it. OnShow, OnHide and OnUpdate keep the shown and on-top flags that the
 * handlers read. Initialize must run first, since it fetches the services and subscribes the
 * handlers.
 */
#include "game/CompetitionsScreens/CompetitionsScreenNavigation.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "framework/Core/ITimeService.h"
#include "framework/Currencies/GameCurrencyRewards.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Battle/BattleResult.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/Competitions/CompetitionType.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"
#include "game/Events/ChannelId.h"
#include "game/Map/IMapService.h"
#include "game/Rewards/CurrencyRewardSetup.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <string>

namespace Scripts::Runtime::UI::Navigation
{
    using Korvel::Framework::Animation::TweenAnimator;
    using Scripts::Runtime::Competitions::CompetitionsScreen;
    using Scripts::Runtime::Competitions::CompetitionType;
    using Scripts::Runtime::Competitions::ICompetitionsService;
    using ChannelId = Scripts::Runtime::Events::ChannelId;

    namespace
    {
        // An empty reference is skipped, so a tab built without this label still works.
        void Write(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (Engine::UI::Text* target = text.Get())
                target->SetText(value);
        }

        void Play(const Engine::ObjectRef<TweenAnimator>& animator)
        {
            if (TweenAnimator* target = animator.Get())
                target->Play();
        }
    } // namespace

    void CompetitionsScreenNavigation::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        NavigationItem::Initialize(context);
        auto& locator = context.ServiceLocator();
        *m_CompetitionsService = locator.Get<ICompetitionsService>();
        *m_MapService = locator.Get<Map::IMapService>();
        *m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        // A currency already set on the tab wins; the settings fill in only when there is none.
        // The dynamic_cast gives null for missing settings or another type, and ScorePoints then
        // stays empty, which BattleScore answers with 0.
        if (!*ScorePoints)
            if (const auto* currencies =
                    dynamic_cast<const Settings::CurrencySettings*>(Settings::SettingsManager::CurrencySettings()))
                *ScorePoints = currencies->CompetitionsScorePoints;
        // Tested with has_value because a configured 0 is a real value and must not be replaced
        // from the settings.
        if (!ScorePerAdventureFinish->has_value())
            if (const auto* settings = dynamic_cast<const Settings::CompetitionsSettings*>(
                    Settings::SettingsManager::CompetitionsSettings()))
                *ScorePerAdventureFinish = settings->ScorePerAdventureFinish;

        // Stop comes before the first Add so that a repeated Initialize does not leave the
        // handlers subscribed twice.
        m_Messages->Stop();
        m_Messages->Add(ChannelId::Combat::BATTLE_RESULTED, {this, &CompetitionsScreenNavigation::OnBattleResulted});
        m_Messages->Add(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED,
                        {this, &CompetitionsScreenNavigation::OnAdventureCompleted});
        m_Messages->Add(ChannelId::CHEST_OPENED, {this, &CompetitionsScreenNavigation::OnChestOpened});
        // A second handler on the battle channel, so one result can reach both. OnBattleResulted
        // reads the currency won, while this one asks the service for objective points.
        m_Messages->Add(ChannelId::Combat::BATTLE_RESULTED,
                        {this, &CompetitionsScreenNavigation::OnAdventureObjectiveBattle});
        m_Messages->Add(ChannelId::Map::PREMIUM_ZONE_OPENED,
                        {this, &CompetitionsScreenNavigation::OnPremiumZoneOpened});
        m_Messages->Add(ChannelId::Map::EXHAUST_INTERACTABLE,
                        {this, &CompetitionsScreenNavigation::OnInteractableExhausted});
    }

    void CompetitionsScreenNavigation::DeInitialize()
    {
        // Subscriptions end before the base class shuts down, so no message reaches a half-closed
        // tab.
        m_Messages->Stop();
        NavigationItem::DeInitialize();
    }

    const Engine::TypeInfo& CompetitionsScreenNavigation::GetScreenType() const
    {
        return Engine::TypeInfo::Of<CompetitionsScreen>();
    }

    void CompetitionsScreenNavigation::OnShowScreen()
    {
        if (auto* holder = ScreenHolder())
            holder->Show(CompetitionsScreen::ID, true);
    }

    // Finds how many competition points a battle paid. It walks the rewards to the first currency
    // setup and takes the first line whose currency equals points, so a line of 25 in that
    // currency returns 25. A null argument or no matching line gives 0, which the caller treats as
    // nothing to show.
    int32_t CompetitionsScreenNavigation::BattleScore(
        const External_Assets::HexCombat::Scripts::Core::BattleResult* result,
        const Korvel::Framework::Currencies::GameCurrency* points)
    {
        if (result == nullptr || points == nullptr)
            return 0;
        for (const auto& setup : result->RewardsObtained.GetRewards())
        {
            const auto* currencies = dynamic_cast<const Rewards::CurrencyRewardSetup*>(setup.get());
            if (currencies == nullptr)
                continue;
            for (const auto& line : currencies->Rewards)
                if (Korvel::Framework::Currencies::GameCurrency::Equals(line.Currency.Get(), points))
                    return line.Value;
            // The first currency setup settles the answer; later ones are not searched.
            return 0;
        }
        return 0;
    }

    void CompetitionsScreenNavigation::OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result)
    {
        // The stack switches a covered screen off, so the tab's own switch is what counts: the hub
        // is covered by the battle, then by its result, when the result comes, and the points wait
        // for the hub to be on top again.
        if (!Owner()->ActiveSelf() || !Enabled())
            return;
        // A null result needs no test of its own here, because BattleScore turns it into 0.
        const int32_t points = BattleScore(result, ScorePoints->Get());
        if (points <= 0)
            return;
        const std::string text = "+" + std::to_string(points);
        // A slid-in bar shows the points on the tab, where they can wait for the hub to return. A
        // slid-out bar has no visible tab, so the label outside the bar is used and played at
        // once.
        if (IsBarSlidIn())
        {
            Write(m_ScoreText, text);
            if (*m_IsShown && *m_IsOnTop)
                Play(m_ScoreAnimator);
            else
                *m_IsWaitingForScoreAnimation = true;
        }
        else
        {
            Write(m_OutsideOfScopeScoreText, text);
            Play(m_OutsideOfScopeScoreAnimator);
        }
    }

    // Shows a fixed amount per finished adventure, and only while the running competition is the
    // kind that counts adventures.
    void CompetitionsScreenNavigation::OnAdventureCompleted()
    {
        if (!m_IsMainScreen)
            return;
        const ICompetitionsService* service = *m_CompetitionsService;
        if (service == nullptr || !service->IsCompetitionActiveAndAllowed() ||
            service->CurrentCompetitionType() != CompetitionType::AdventuresCompleted)
            return;
        ShowMainScreenScore(ScorePerAdventureFinish->value_or(0));
    }

    void CompetitionsScreenNavigation::OnChestOpened(Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
                                                     ::Scripts::Events::ChestSource source)
    {
        if (!m_IsMainScreen)
            return;
        const ICompetitionsService* service = *m_CompetitionsService;
        if (service == nullptr || !service->IsCompetitionActiveAndAllowed())
            return;
        // The service gets both the chest and its source to work out the points; 0 means there is
        // nothing to show.
        const int32_t points = service->GetChestScore(chest, source);
        if (points != 0)
            ShowMainScreenScore(points);
    }

    void CompetitionsScreenNavigation::OnAdventureObjectiveBattle(
        External_Assets::HexCombat::Scripts::Core::BattleResult* result)
    {
        // The null test on result must come before its source and outcome are read below.
        if (!m_IsMainScreen || result == nullptr)
            return;
        const ICompetitionsService* service = *m_CompetitionsService;
        if (service == nullptr)
            return;
        const int32_t points = service->GetAdventureBattleObjectiveScore(result->Source.get(), result->Won());
        if (points > 0)
            ShowMainScreenScore(points);
    }

    void CompetitionsScreenNavigation::OnPremiumZoneOpened(Scripts::Runtime::Events::PremiumGateUnlockEventArgs* args)
    {
        (void)args;
        if (!m_IsMainScreen)
            return;
        const ICompetitionsService* service = *m_CompetitionsService;
        if (service == nullptr)
            return;
        const int32_t points = service->GetAdventurePremiumZoneScore();
        if (points > 0)
            ShowMainScreenScore(points);
    }

    void CompetitionsScreenNavigation::OnInteractableExhausted(int32_t objectId)
    {
        if (!m_IsMainScreen)
            return;
        const ICompetitionsService* service = *m_CompetitionsService;
        const Map::IMapService* map = *m_MapService;
        // The message carries just an object id, so the map service is asked whether it is a VIP
        // gate before any points are looked up.
        if (service == nullptr || map == nullptr || !map->IsVipGate(objectId))
            return;
        const int32_t points = service->GetAdventureVipGateScore();
        if (points > 0)
            ShowMainScreenScore(points);
    }

    // Common end of the main-screen handlers. The label holds one award: a later call replaces the
    // text, so 10 followed by 5 reads "+5".
    void CompetitionsScreenNavigation::ShowMainScreenScore(int32_t points)
    {
        Write(m_ScoreText, "+" + std::to_string(points));
        if (*m_IsShown)
            Play(m_ScoreAnimator);
        else
            *m_IsWaitingForScoreAnimation = true;
    }

    void CompetitionsScreenNavigation::OnShow(bool isOnTop)
    {
        // The base class runs first, because SetActive below must have the last word on whether
        // the tab is visible.
        NavigationItem::OnShow(isOnTop);
        *m_IsOnTop = isOnTop;
        const ICompetitionsService* service = *m_CompetitionsService;
        // Without the service the bar's choice stands.
        if (service != nullptr)
            Owner()->SetActive(service->AreCompetitionsEnabled());
        *m_IsShown = true;
        // The badge needs a usable button as well as a new competition, so a tab that cannot be
        // pressed does not call for attention.
        const bool announce =
            service != nullptr && service->ShouldShowNewCompetitionNotification() && IsButtonInteractable();
        if (Engine::SceneObject* badge = m_NotificationIcon.Get())
            badge->SetActive(announce);
        // Once shown the badge stays until the next show; hidden, it is asked again shortly.
        *m_NextUpdate = announce ? Engine::DateTime::MaxValue() : UtcNow().AddSeconds(BadgeRecheckSeconds);
    }

    // Both flags drop before the base class acts, and m_IsOnTop is cleared whatever isOnTop says.
    // Points written to the tab after this wait for OnUpdate.
    void CompetitionsScreenNavigation::OnHide(bool stayOnStack, bool isOnTop)
    {
        *m_IsShown = false;
        *m_IsOnTop = false;
        NavigationItem::OnHide(stayOnStack, isOnTop);
    }

    void CompetitionsScreenNavigation::OnUpdate(float time, bool isTopScreen)
    {
        NavigationItem::OnUpdate(time, isTopScreen);
        *m_IsOnTop = isTopScreen;
        // A covered screen stops here, which leaves waiting points and rank changes untouched
        // until it is on top again.
        if (!isTopScreen)
            return;
        if (*m_IsWaitingForScoreAnimation && m_IsMainScreen)
        {
            *m_IsWaitingForScoreAnimation = false;
            Play(m_ScoreAnimator);
        }
        if (ICompetitionsService* service = *m_CompetitionsService)
        {
            const int32_t change = service->GetCompetitionRankChangeSinceLastDisplay();
            // While the bar is slid out the change is not marked as displayed, so it stays
            // pending.
            if (change != 0 && IsBarSlidIn())
            {
                // Marked before playing, so the next update does not show the same change again.
                // With an unusable button the change is marked but not animated.
                service->SetCompetitionRankChangeDisplayed();
                if (IsButtonInteractable())
                {
                    // Negative is a climb.
                    if (change < 0)
                    {
                        // Widened to 64 bits before negating, since the lowest int32_t has no
                        // positive counterpart. A change of -3 reads "+3".
                        Write(m_LeaderboardRankUpText, "+" + std::to_string(-static_cast<int64_t>(change)));
                        Play(m_LeaderboardRankUpAnimator);
                    }
                    else
                    {
                        Write(m_LeaderboardRankDownText, "-" + std::to_string(change));
                        Play(m_LeaderboardRankDownAnimator);
                    }
                }
            }
        }
        if (UtcNow() >= *m_NextUpdate)
            RecheckBadge();
    }

    // The next time is set before asking and whatever the answer, so OnUpdate comes here once per
    // BadgeRecheckSeconds and not on each frame.
    void CompetitionsScreenNavigation::RecheckBadge()
    {
        *m_NextUpdate = UtcNow().AddSeconds(BadgeRecheckSeconds);
        const ICompetitionsService* service = *m_CompetitionsService;
        const bool announce =
            service != nullptr && service->ShouldShowNewCompetitionNotification() && IsButtonInteractable();
        if (Engine::SceneObject* badge = m_NotificationIcon.Get())
            badge->SetActive(announce);
    }

    // A bar counts as slid out when its x scale is exactly 0, the value NavigationBar starts with.
    // A tab outside any bar has nothing to slide, so it counts as slid in.
    bool CompetitionsScreenNavigation::IsBarSlidIn() const
    {
        const auto* bar = GetComponentInParent<NavigationPanel>(true);
        return bar == nullptr || bar->Owner()->GetTransform()->LocalScale().x != 0.0f;
    }

    bool CompetitionsScreenNavigation::IsButtonInteractable() const
    {
        const Engine::UI::Button* button = m_Button.Get();
        return button != nullptr && button->Interactable();
    }

    // Falls back to the engine's clock when there is no time service, so the badge timing still
    // has a current time to compare with.
    Engine::DateTime CompetitionsScreenNavigation::UtcNow() const
    {
        const Korvel::Framework::Core::ITimeService* time = *m_TimeService;
        return time != nullptr ? time->UtcNow() : Engine::DateTime::UtcNow();
    }
} // namespace Scripts::Runtime::UI::Navigation
