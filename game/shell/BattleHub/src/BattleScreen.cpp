/*
 * Runs the hub screen: it shows the player, the arena and its trophy progress, chests, reward
 * buttons and asset downloads, and starts a fight or opens other screens on a click. Initialize
 * must come first, since it fetches the services that the rest reads and checks for null. Each
 * show then refreshes the contents, and service events refresh parts of them in between. A
 * detached search finds the delivery service, which feeds the download bar and enables the fight
 * button. One input flag, set while a fight runs, holds back the clicks that it guards.
 */
#include "game/BattleHub/BattleScreen.h"

#include "engine/async/Awaiters.h"
#include "engine/core/MathCs.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/FieldJson.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/Battle/IBattleService.h"
#include "game/BattleHub/ArenaInfoPopup.h"
#include "game/BattleHub/FillerChest.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BattleHub/PlayerPanel.h"
#include "game/BattleHub/Popups/QuestsPopup.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameState.h"
#include "game/Challenges/ChallengesScreen.h"
#include "game/Challenges/IChallengesService.h"
#include "game/ChestSlots/ChestSlotPrefabPanel.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/Configuration/ArenaObject.h"
#include "game/Configuration/ArenaObjectRepository.h"
#include "game/Events/ChannelId.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Player/IPlayerSettingsService.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Popups/LargeUpdatePopup.h"
#include "game/Quests/ZelvanGoalSystem.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/RewardScreens/TimedRewards/DailyRewardPopup.h"
#include "game/RewardScreens/TimedRewards/GameplayRewardPopup.h"
#include "game/Rewards/TimedRewards/IGameplayRewardService.h"
#include "game/Screens/ZelvanScreenHolder.h"
#include "game/SetupScreen/SetupScreen.h"
#include "game/Utils/NestedComponent.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Screens
{
    using Scripts::Runtime::Events::ChannelId;

    namespace
    {
        template <typename T> T* Service(Boothstrap::IZelvanGameContext& context)
        {
            return context.ServiceLocator().Get<T>();
        }
    } // namespace

    // A score of 120 with an upper bound of 300 gives "120/300".
    std::string BattleScreen::TrophyText(int32_t score, int32_t trophiesTo)
    {
        return Engine::Text::Format(Engine::Text::Culture::Current(), "{0}/{1}", {score, trophiesTo});
    }

    std::string BattleScreen::DownloadText(int32_t providerId, size_t providers, float fill)
    {
        const Engine::Text::Culture& culture = Engine::Text::Culture::Current();
        // Provider ids are taken as counting from 0, so the text adds one. Id 0 of 3 providers at
        // a fill of 0.456 reads "1 / 3: 45%"; the percentage is cut, not rounded, so 100% does not
        // appear early.
        const std::string counter =
            Engine::Text::Format(culture, "{0} / {1}", {providerId + 1, static_cast<int32_t>(providers)});
        return Engine::Text::Format(culture, "{0}: {1}%", {counter, Engine::MathCs::TruncToInt(fill * 100.0f)});
    }

    // --- life cycle ---

    void BattleScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_Context = &context;
        *m_PlayerDetails = Service<Player::IPlayerDetails>(context);
        *m_BattleProgressService = Service<Arena::IBattleProgressService>(context);
        *m_Configuration = Service<Configuration::IZelvanConfiguration>(context);
        *m_PlayerSettingsService = Service<Player::IPlayerSettingsService>(context);
        *m_BattleService = Service<Battle::IBattleService>(context);
        *m_GameplayRewardService = Service<Runtime::Rewards::TimedRewards::IGameplayRewardService>(context);
        *m_ChallengesService = Service<Challenges::IChallengesService>(context);
        *m_RemoteConfigService = Service<RemoteConfig::IZelvanRemoteConfigService>(context);

        // The bar is the object two levels above the progress text. Moving that text in the
        // hierarchy changes what gets switched on and off; with fewer than two parents the bar
        // stays null and UpdateDownloadBar does nothing.
        Engine::SceneObject* bar = nullptr;
        if (Engine::UI::Text* text = m_AssetBundlesMainDownloadProgressText.Get())
            if (Engine::Transform* parent = text->Owner()->GetTransform()->Parent())
                if (Engine::Transform* grandParent = parent->Parent())
                    bar = grandParent->Owner();
        *m_AssetBundlesMainProgressBar = Engine::ObjectRef<Engine::SceneObject>(bar);
        m_AssetBundleDownloadsProgress->clear();

        // The chest panels only receive their context here; their OnStart waits for the first
        // show.
        if (auto* slots = ChestSlots.Get())
            slots->Initialize(context);
        if (auto* chest = KillerChest.Get())
            chest->Initialize(context);
        if (auto* chest = SlayerChest.Get())
            chest->Initialize(context);

        // The delivery service may be registered later than this screen is initialised, so the
        // search runs on its own and Initialize does not wait for it.
        FindDeliveryService(Engine::ObjectRef<BattleScreen>(this), &context).Forget();

        if (auto* cancel = m_AssetBundlesProgressBarCancelButton.Get())
            cancel->onClick.AddListener(Engine::Delegate<void()>(this, &BattleScreen::CancelDownloads));

        // Stopping first clears earlier channel subscriptions, so a repeated Initialize does not
        // handle each message twice.
        m_ArenaMessages->Stop();
        // These two channels stay subscribed while the hub is hidden, so an arena change during a
        // battle still updates it.
        m_ArenaMessages->Add(ChannelId::ARENA_MOVED, {this, &BattleScreen::OnArenaMoved});
        m_ArenaMessages->Add(ChannelId::ARENA_UNLOCKED, {this, &BattleScreen::OnArenaUnlocked});
        if (Player::IPlayerDetails* details = *m_PlayerDetails)
            details->OnScoreChange().Add({this, &BattleScreen::OnScoreChange});

        if (auto* debug = m_DebugButton.Get())
            debug->Owner()->SetActive(false);
        *m_InitInShow = true;
    }

    // Takes back the subscriptions made in Initialize and also those added later, by showing the
    // screen or by finding the delivery service. A new subscription elsewhere needs its
    // counterpart here or in OnHide.
    void BattleScreen::DeInitialize()
    {
        if (auto* cancel = m_AssetBundlesProgressBarCancelButton.Get())
            cancel->onClick.RemoveListener(Engine::Delegate<void()>(this, &BattleScreen::CancelDownloads));
        m_ArenaMessages->Stop();
        m_ResultMessages->Stop();
        if (Player::IPlayerDetails* details = *m_PlayerDetails)
            details->OnScoreChange().Remove({this, &BattleScreen::OnScoreChange});
        // The flag tells whether the language listener was added at all, since that happens in
        // OnSetupBeforeShow and not in Initialize.
        if (Player::IPlayerSettingsService* settings = *m_PlayerSettingsService;
            settings != nullptr && *m_ListensToLanguage)
            settings->OnLanguageChanged().Remove({this, &BattleScreen::OnLanguageChanged});
        *m_ListensToLanguage = false;
        // Still null when the search has not succeeded yet; then there are no delivery listeners
        // to remove.
        if (AssetDelivery::ZelvanAssetDeliveryService* delivery = *m_DeliveryService)
        {
            delivery->LoadingStarted().Remove({this, &BattleScreen::OnLoadingStarted});
            delivery->LoadingProgressChanged().Remove({this, &BattleScreen::OnLoadingProgressChanged});
            delivery->LoadingFinished().Remove({this, &BattleScreen::OnLoadingFinished});
        }
        *m_DeliveryService = nullptr;
        if (auto* slots = ChestSlots.Get())
            slots->DeInitialize();
        if (auto* chest = KillerChest.Get())
            chest->DeInitialize();
        if (auto* chest = SlayerChest.Get())
            chest->DeInitialize();
    }

    // Looks once per frame until the delivery service is registered. It holds a reference to the
    // screen and not a plain pointer, because the screen can be destroyed between two frames.
    Engine::Task<> BattleScreen::FindDeliveryService(Engine::ObjectRef<BattleScreen> self,
                                                     Boothstrap::IZelvanGameContext* context)
    {
        while (true)
        {
            BattleScreen* screen = self.Get();
            // A different context means the screen was initialised again and that call started its
            // own search, so this one ends before it can subscribe a second time.
            if (screen == nullptr || *screen->m_Context != context)
                co_return;
            auto* registered = context->ServiceLocator().Get<AssetDelivery::IZelvanAssetDeliveryService>();
            // The screen needs the concrete class. With nothing registered, or another
            // implementation, the cast gives null and the search goes on in the next frame.
            if (auto* service = dynamic_cast<AssetDelivery::ZelvanAssetDeliveryService*>(registered))
            {
                screen->OnDeliveryServiceFound(service);
                co_return;
            }
            co_await Engine::NextFrame();
        }
    }

    // From here on FightClick reacts, as it ignores clicks while the service pointer is null.
    void BattleScreen::OnDeliveryServiceFound(AssetDelivery::ZelvanAssetDeliveryService* service)
    {
        *m_DeliveryService = service;
        service->LoadingStarted().Add({this, &BattleScreen::OnLoadingStarted});
        service->LoadingProgressChanged().Add({this, &BattleScreen::OnLoadingProgressChanged});
        service->LoadingFinished().Add({this, &BattleScreen::OnLoadingFinished});
    }

    // Fills the texts before the screen becomes visible and lifts the input lock. All of it
    // happens at once, so the returned task is already complete.
    Engine::Task<> BattleScreen::OnSetupBeforeShow()
    {
        *m_DisableInput = false;
        // The statistics are written only if the template has a debug panel.
        if (Engine::UI::Text* panel = DebugPanel.Get())
            if (Arena::IBattleProgressService* progress = *m_BattleProgressService)
            {
                const Engine::Text::Culture& culture = Engine::Text::Culture::Current();
                const auto& state = progress->Progress();
                // The chest progress is a structure, so it is printed as JSON and not as a single
                // number.
                panel->SetText(Engine::Text::Format(culture, "Battles fought :{0}\n", {state.BattlesFought}) +
                               Engine::Text::Format(culture, "Battles won :{0}\n", {state.BattlesWon}) +
                               Engine::Text::Format(culture, "Chest Progress :{0}\n",
                                                    {Engine::Reflect::FieldJson::ToJson(state.ChestProgress)}));
            }
        if (Player::IPlayerDetails* details = *m_PlayerDetails)
            if (Screens::PlayerPanel* panel = PlayerPanel.Get())
            {
                if (Engine::UI::Text* name = panel->PlayerNameText.Get())
                    name->SetText(details->Username());
                if (Engine::UI::Text* level = panel->PlayerLevelText.Get())
                    level->SetText(
                        Engine::Text::Format(Engine::Text::Culture::Current(), "lvl. {0}", {details->Level()}));
            }
        // The language listener outlives a hide, so this runs on each show but adds it once; the
        // flag is cleared in DeInitialize.
        if (Player::IPlayerSettingsService* settings = *m_PlayerSettingsService;
            settings != nullptr && !*m_ListensToLanguage)
        {
            settings->OnLanguageChanged().Add({this, &BattleScreen::OnLanguageChanged});
            *m_ListensToLanguage = true;
        }
        // The progress bar is set before the show, while the arena's number, icon and name follow
        // in OnShow.
        RefreshArenaProgress();
        return Engine::Task<>::CompletedTask();
    }

    void BattleScreen::OnShow(bool isOnTop)
    {
        ScreenView::OnShow(isOnTop);
        // Stopped first: a show without a hide in between must not listen twice.
        m_ResultMessages->Stop();
        // Battle results are heard only between show and hide. A result that arrives while the hub
        // is hidden is picked up by the refresh in the next OnSetupBeforeShow.
        m_ResultMessages->Add(ChannelId::Combat::BATTLE_RESULTED, {this, &BattleScreen::OnBattleResulted});
        // Runs on the first show after each Initialize. Later shows skip it, so coming back from a
        // popup or a battle does not start the chests again.
        if (*m_InitInShow)
        {
            if (auto* slots = ChestSlots.Get())
                slots->OnStart();
            SetupKillChests();
            *m_InitInShow = false;
        }
        RefreshArena();
        ShowButtonsWhoseScreensExist();
        if (UI::Navigation::NavigationPanel* bar = NavigationPanel.Get())
        {
            bar->RefreshNavigators(true);
            bar->ShowBar(true);
        }
        // A missing remote configuration counts as everything switched off, so both reward buttons
        // are hidden.
        const RemoteConfig::RemoteConfiguration* config =
            *m_RemoteConfigService != nullptr ? (*m_RemoteConfigService)->Config() : nullptr;
        if (Engine::SceneObject* time = TimeRewards.Get())
        {
            // Without the reward service there is nothing to claim.
            Runtime::Rewards::TimedRewards::IGameplayRewardService* rewards = *m_GameplayRewardService;
            // The button needs four things at once: the feature enabled, a reward service, at
            // least one reward still unclaimed and a popup that can be shown. The null check must
            // stand before the call on the service.
            time->SetActive(config != nullptr && config->GameplayTimeRewardsEnabled && rewards != nullptr &&
                            !rewards->AllGameplayRewardsClaimed() &&
                            CanShow(Engine::TypeInfo::Of<Runtime::Rewards::TimedRewards::GameplayRewardPopup>()));
        }
        if (Engine::SceneObject* daily = DailyRewards.Get())
            daily->SetActive(config != nullptr && config->LoginRewardsEnabled &&
                             CanShow(Engine::TypeInfo::Of<Runtime::Rewards::TimedRewards::DailyRewardPopup>()));
        // The entry is a nested object: its root is shown or hidden as a whole, while the click
        // belongs to the button inside it.
        if (Utils::NestedButton* challenges = Challenges.Get())
        {
            challenges->Root()->SetActive(*m_ChallengesService != nullptr && (*m_ChallengesService)->Active() &&
                                          CanShow(Engine::TypeInfo::Of<Challenges::ChallengesScreen>()));
            if (Engine::UI::Button* inner = challenges->Component.Get())
            {
                // Removed before it is added, so two shows in a row leave one listener and a click
                // opens the screen once.
                inner->onClick.RemoveListener(Engine::Delegate<void()>(this, &BattleScreen::ChallengesClick));
                inner->onClick.AddListener(Engine::Delegate<void()>(this, &BattleScreen::ChallengesClick));
            }
        }
        if (Engine::UI::Button* update = LargeUpdateInfoPopupButton.Get())
        {
            update->Owner()->SetActive(CanShow(Engine::TypeInfo::Of<Popups::LargeUpdatePopup>()));
            update->onClick.RemoveListener(Engine::Delegate<void()>(this, &BattleScreen::OpenLargeUpdateInfoPopup));
            update->onClick.AddListener(Engine::Delegate<void()>(this, &BattleScreen::OpenLargeUpdateInfoPopup));
        }
    }

    bool BattleScreen::CanShow(const Engine::TypeInfo& screenType) const
    {
        // Only the game's holder knows the templates; on another stack every button stays.
        const auto* holder = dynamic_cast<const ZelvanScreenHolder*>(GetScreenHolder());
        // The cast also gives null when there is no holder at all, and then the answer is true as
        // well.
        return holder == nullptr || holder->HasTemplate(screenType);
    }

    void BattleScreen::ShowButtonsWhoseScreensExist()
    {
        // A null button is skipped, so a template may leave out any of these controls.
        const auto showIfItsScreenExists = [this](Engine::UI::Button* button, const Engine::TypeInfo& screenType)
        {
            if (button != nullptr)
                button->Owner()->SetActive(CanShow(screenType));
        };
        showIfItsScreenExists(SettingsButton.Get(), Engine::TypeInfo::Of<SettingsPopup>());
        showIfItsScreenExists(QuestButton.Get(), Engine::TypeInfo::Of<Popups::QuestsPopup>());
        showIfItsScreenExists(VersusButton.Get(), Engine::TypeInfo::Of<Scripts::UI::SetupScreen::SetupScreen>());
        // The arena panel also shows the arena, so only its click waits for the screen.
        if (Engine::UI::Button* arena = ArenaInfoButton.Get())
            arena->SetEnabled(CanShow(Engine::TypeInfo::Of<ArenaInfoPopup>()));
    }

    // Takes off what OnShow bound. The language, score and arena listeners stay until
    // DeInitialize.
    void BattleScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        if (Utils::NestedButton* challenges = Challenges.Get())
            if (Engine::UI::Button* inner = challenges->Component.Get())
                inner->onClick.RemoveListener(Engine::Delegate<void()>(this, &BattleScreen::ChallengesClick));
        if (Engine::UI::Button* update = LargeUpdateInfoPopupButton.Get())
            update->onClick.RemoveListener(Engine::Delegate<void()>(this, &BattleScreen::OpenLargeUpdateInfoPopup));
        m_ResultMessages->Stop();
        ScreenView::OnHide(stayOnStack, isOnTop);
    }

    void BattleScreen::OnUpdate(float time, bool isTopScreen)
    {
        ScreenView::OnUpdate(time, isTopScreen);
        // The slots are updated whenever the hub is active, even under a popup, because the
        // top-screen flag is not asked here.
        if (Owner()->ActiveInHierarchy())
            if (auto* slots = ChestSlots.Get())
                slots->OnUpdate();
        // Called outside the check above, so the bar follows the download state on every update.
        UpdateDownloadBar();
        // Only while on top: the same key closes a popup over the hub first.
        if (isTopScreen && Engine::Input::GetKeyDown(Engine::Input::Key::Escape))
            ShowLeaveGamePopup();
    }

    // --- refreshing ---

    void BattleScreen::RefreshArena()
    {
        Arena::IBattleProgressService* progress = *m_BattleProgressService;
        Configuration::IZelvanConfiguration* configuration = *m_Configuration;
        // The refresh goes as far as the data allows: without arena objects the number is still
        // written, and the icon and name keep their former contents.
        if (progress == nullptr)
            return;
        const int32_t rank = progress->ArenaRank();
        if (Engine::UI::Text* number = ArenaNumber.Get())
            number->SetText(Engine::Text::Format(Engine::Text::Culture::Current(), "{0}", {rank}));
        Configuration::ArenaObjectRepository* arenas =
            configuration != nullptr ? configuration->BattleArenas() : nullptr;
        if (arenas == nullptr)
            return;
        // Kept in a local because the raw arena pointer below comes from the smart pointer inside
        // it.
        const auto environment = arenas->GetObject(rank);
        const Configuration::ArenaObject* arena = environment.Arena.get();
        if (arena == nullptr)
            return;
        if (Engine::UI::Image* icon = ArenaIcon.Get())
        {
            const Engine::SpriteAsset* sprite = arena->Icon.Get();
            // An arena without a sprite clears the image, so the icon of the previous arena does
            // not remain.
            icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
        }
        if (Engine::UI::Text* name = ArenaName.Get())
            name->SetText(arena->Name.Value());
    }

    // Redraws the trophy bar and its text from the services' current values. Event handlers can
    // call it at any time, since it returns quietly when something it needs is absent.
    void BattleScreen::RefreshArenaProgress()
    {
        Arena::IBattleProgressService* progress = *m_BattleProgressService;
        Configuration::IZelvanConfiguration* configuration = *m_Configuration;
        Player::IPlayerDetails* details = *m_PlayerDetails;
        if (progress == nullptr || configuration == nullptr || details == nullptr)
            return;
        Configuration::ArenaConfiguration* arenaConfig = configuration->ArenaConfig();
        Arena::ArenaRankConfiguration* ranks = arenaConfig != nullptr ? arenaConfig->RankConfiguration() : nullptr;
        // The list must hold at least one rank before a range is asked for.
        if (ranks == nullptr || ranks->RanksDefinition.empty())
            return;
        const auto& band = ranks->GetRange(progress->ArenaRank());
        // Keeps the fill between 0 and 1: a progress of 1.2 gives a full bar and -0.1 an empty
        // one.
        const float target = Engine::MathCs::Clamp01(details->CurrentArenaProgress());
        if (Engine::UI::Image* fill = NextArenaFill.Get())
        {
            // A running animation must end first, or it would go on writing its old target over
            // the new fill.
            Engine::Tweens::Kill(fill);
            // A bar that is still nearly empty jumps to its value; one that already shows progress
            // glides there from its current fill.
            if (fill->FillAmount() <= InstantFillAtMost)
                fill->SetFillAmount(target);
            else
                Engine::Tweening::FillAmountTo(fill, target, FillSeconds);
        }
        // Shows the total score against the upper trophy bound of the current rank, not the
        // clamped fraction used for the bar.
        if (Engine::UI::Text* text = ArenaRemainingScore.Get())
            text->SetText(TrophyText(details->Score(), band.TrophiesTo));
    }

    // Starts the enabled chests and hides the others; without a game state both count as disabled.
    // It runs on the first show and again after each arena change, so a chest's OnStart can be
    // called repeatedly and has to cope with that.
    void BattleScreen::SetupKillChests()
    {
        Boothstrap::IZelvanGameState* state = *m_Context != nullptr ? (*m_Context)->GameState() : nullptr;
        const auto setUp = [](ChestSlots::FillerChest* chest, bool enabled)
        {
            if (chest == nullptr)
                return;
            if (enabled)
                chest->OnStart();
            else
                chest->Owner()->SetActive(false);
        };
        setUp(KillerChest.Get(), state != nullptr && state->KillerChestEnabled());
        setUp(SlayerChest.Get(), state != nullptr && state->SlayerChestEnabled());
    }

    void BattleScreen::OnScoreChange(Scripts::Events::IntChangeArgs change)
    {
        (void)change;
        // The event's numbers are ignored, because the refresh reads the score and the progress
        // from the player details.
        RefreshArenaProgress();
    }

    void BattleScreen::OnArenaMoved(Scripts::Events::PlayerMovedArenaArgs* args)
    {
        (void)args;
        // Moving to an arena needs the same refresh as unlocking one, so both messages share one
        // handler.
        OnArenaUnlocked();
    }

    void BattleScreen::OnArenaUnlocked()
    {
        RefreshArena();
        RefreshArenaProgress();
        // The game state may enable other chests in the new arena, so they are set up again.
        SetupKillChests();
    }

    void BattleScreen::OnBattleResulted(External_Assets::HexCombat::Scripts::Core::BattleResult* result)
    {
        (void)result;
        // The result itself is not read; the services supply the values, so they must be up to
        // date when this message is sent.
        RefreshArenaProgress();
    }

    void BattleScreen::OnLanguageChanged()
    {
        // The arena name is read anew in the changed language. The trophy text holds no words and
        // is left alone.
        RefreshArena();
        if (auto* slots = ChestSlots.Get())
            slots->Refresh();
    }

    // --- the download bar ---

    void BattleScreen::UpdateDownloadBar()
    {
        // The service is null until the search finds it, and the bar is null when the text has too
        // few parents; either way there is nothing to switch.
        AssetDelivery::ZelvanAssetDeliveryService* delivery = *m_DeliveryService;
        Engine::SceneObject* bar = m_AssetBundlesMainProgressBar->Get();
        if (delivery == nullptr || *m_GiveUpOnLoadingBar || bar == nullptr)
            return;
        // The wait counts only while the bar is visible. If the last progress came at second 100,
        // the bar is given up once the clock passes 100 plus the limit. The download itself is not
        // cancelled.
        if (delivery->IsLoading() && bar->ActiveSelf() &&
            Engine::Time::RealtimeSinceStartup() - *m_LastProgressUpdateTime > MAX_LOADING_BAR_VISIBILITY_AFTER_STUCK)
        {
            *m_GiveUpOnLoadingBar = true;
            // With the flag set, the early return above keeps later updates from showing the bar
            // again.
            bar->SetActive(false);
            LoggingConfiguration::GetLogger<BattleScreen>().Info("The download bar is given up: no progress for {} s",
                                                                 MAX_LOADING_BAR_VISIBILITY_AFTER_STUCK);
            return;
        }
        // Asked on each update, so the bar appears and disappears with the loading state and the
        // start and finish handlers need not touch it.
        bar->SetActive(delivery->IsLoading());
    }

    void BattleScreen::OnLoadingStarted(const std::vector<int32_t>& providers)
    {
        // From now: a download that starts long after the launch still gets its full wait.
        *m_LastProgressUpdateTime = Engine::Time::RealtimeSinceStartup();
        m_AssetBundleDownloadsProgress->clear();
        // Every announced provider is entered at zero, so those that have not begun count in the
        // average: with four providers and one at 0.5 the bar stands at 0.125, not at half.
        for (int32_t provider : providers)
            (*m_AssetBundleDownloadsProgress)[provider] = 0.0f;
    }

    void BattleScreen::OnLoadingProgressChanged(int32_t providerId, float progress)
    {
        // A report of zero does not restart the wait. Any report above zero does, even one that
        // repeats the previous value.
        if (progress > 0.0f)
            *m_LastProgressUpdateTime = Engine::Time::RealtimeSinceStartup();
        auto& downloads = *m_AssetBundleDownloadsProgress;
        // The assignment adds a provider that was not announced, so the map holds at least one
        // entry and the division below cannot be by zero.
        downloads[providerId] = progress;
        float sum = 0.0f;
        for (const auto& [id, each] : downloads)
            sum += each;
        // A plain average in which each provider weighs the same whatever its size: 1.0, 0.5 and 0
        // give 0.5.
        const float fill = sum / static_cast<float>(downloads.size());
        if (Engine::UI::Image* image = m_AssetBundlesMainDownloadProgressBar.Get())
            image->SetFillAmount(fill);
        // The counter names the provider that has just reported, while the percentage covers all
        // of them. In the example above, a report from id 1 reads "2 / 3: 50%".
        if (Engine::UI::Text* text = m_AssetBundlesMainDownloadProgressText.Get())
            text->SetText(DownloadText(providerId, downloads.size(), fill));
    }

    void BattleScreen::OnLoadingFinished()
    {
        // Clears the shares so that the next download does not average in old ones. The bar is
        // hidden by UpdateDownloadBar once the service no longer reports loading.
        m_AssetBundleDownloadsProgress->clear();
    }

    void BattleScreen::CancelDownloads()
    {
        if (AssetDelivery::ZelvanAssetDeliveryService* delivery = *m_DeliveryService)
            delivery->CancelDownloads();
        // The shares are dropped even when no service was found, so cancelling leaves an empty
        // record in either case.
        m_AssetBundleDownloadsProgress->clear();
    }

    // --- the controls ---

    void BattleScreen::FightClick()
    {
        // Besides the lock, a fight needs the delivery service to have been found; until then the
        // click is ignored.
        if (*m_DisableInput || *m_DeliveryService == nullptr)
            return;
        StartFight();
    }

    void BattleScreen::StartFight()
    {
        *m_DisableInput = true;
        // The lock is set before this call because the battle task may finish or fail at once; set
        // afterwards, it would undo the release and leave the buttons dead. The task is not
        // awaited.
        RunFight(Engine::ObjectRef<BattleScreen>(this), *m_BattleService).Forget();
    }

    // Takes the screen as a reference and the service as an argument, so it touches no member
    // directly: the hub may be destroyed while the battle runs.
    Engine::Task<> BattleScreen::RunFight(Engine::ObjectRef<BattleScreen> self, Battle::IBattleService* battleService)
    {
        try
        {
            // Thrown inside the try block, so a missing service releases the input lock in the
            // same way as a failed battle.
            if (battleService == nullptr)
                throw std::logic_error("The hub's fight needs the battle service, and there is none.");
            co_await battleService->ArenaCombat();
        }
        catch (...)
        {
            // A failed battle must not leave every entry button dead; the error still goes on
            // to the unobserved-error report.
            if (BattleScreen* screen = self.Get())
                *screen->m_DisableInput = false;
            throw;
        }
        // The reference is resolved again after the await; a screen destroyed in the meantime
        // gives null and is left alone.
        if (BattleScreen* screen = self.Get())
            *screen->m_DisableInput = false;
    }

    void BattleScreen::VersusClick()
    {
        // The lock is checked first, here and in the handlers down to ArenaInfoClick, so a second
        // screen does not open over a starting fight. Without a holder the click has no effect.
        if (*m_DisableInput)
            return;
        if (auto* holder = GetScreenHolder())
            holder->Show(Scripts::UI::SetupScreen::SetupScreen::ID, true);
    }

    void BattleScreen::QuestClick()
    {
        if (*m_DisableInput)
            return;
        if (auto* holder = GetScreenHolder())
            holder->Show(Popups::QuestsPopup::ID, true);
    }

    void BattleScreen::DailyRewardClick()
    {
        if (*m_DisableInput)
            return;
        if (auto* holder = GetScreenHolder())
            holder->Show(Runtime::Rewards::TimedRewards::DailyRewardPopup::ID, true);
    }

    void BattleScreen::TimeRewardClick()
    {
        if (*m_DisableInput)
            return;
        if (auto* holder = GetScreenHolder())
            holder->Show(Runtime::Rewards::TimedRewards::GameplayRewardPopup::ID, true);
    }

    void BattleScreen::ChallengesClick()
    {
        if (*m_DisableInput)
            return;
        if (auto* holder = GetScreenHolder())
            holder->Show(Challenges::ChallengesScreen::ID, true);
    }

    void BattleScreen::SettingsClick()
    {
        if (*m_DisableInput)
            return;
        if (auto* holder = GetScreenHolder())
            holder->Show(Screens::SettingsPopup::ID, true);
    }

    void BattleScreen::ArenaInfoClick()
    {
        if (*m_DisableInput)
            return;
        if (auto* holder = GetScreenHolder())
            holder->Show(ArenaInfoPopup::ID, true);
    }

    void BattleScreen::OpenLargeUpdateInfoPopup()
    {
        if (auto* holder = GetScreenHolder())
            holder->Show(Popups::LargeUpdatePopup::ID, true);
    }

    // The goal chain starts over: its saved record goes, and its goals are fresh again.
    void BattleScreen::ClearClick()
    {
        auto* chain = Quests::ZelvanGoalSystem::Chain::Instance();
        // The chain may not exist yet, and then there is neither a key to ask for nor goals to
        // reset.
        if (chain == nullptr)
            return;
        // The key comes from the chain itself, so the deleted record belongs to the same chain
        // that is reset next.
        Engine::Storage::Prefs::DeleteKey(chain->Key());
        chain->Reset();
    }

    // Asks before leaving the game; opened by the Escape key while the hub is the top screen.
    void BattleScreen::ShowLeaveGamePopup()
    {
        Korvel::Framework::Screens::IScreenHolder* holder = GetScreenHolder();
        if (holder == nullptr)
            return;
        GenericZelvanScreenData data;
        data.Type = Korvel::Framework::Screens::GenericPopupType::Confirm;
        // Both texts are looked up at each opening, not stored with the screen.
        data.Caption = Korvel::Framework::Core::Localization::Terms::TextOrTerm(LeaveGameCaptionTerm);
        data.Description = Korvel::Framework::Core::Localization::Terms::TextOrTerm(LeaveGameDescriptionTerm);
        Player::IPlayerSettingsService* settings = *m_PlayerSettingsService;
        // Captures the service pointer and not the screen, so confirming does not depend on the
        // hub still existing. The service must live as long as the popup can be confirmed.
        data.ConfirmAction = [settings]
        {
            if (settings != nullptr)
                settings->QuitApplication();
        };
        // The data is moved into the call and must not be used after it.
        holder->Show(GenericZelvanPopup::ID, std::move(data));
    }
} // namespace Scripts::Runtime::Screens
