/*
 * Runs the competitions screen: it loads the competition data, shows a leaderboard with three
 * podium rows, a scrolling list and the local player's own row, and opens player profiles from it.
 * SetupCompetitionData turns the loaded data and the clock into a CompetitionState,
 * ChangeCompetitionState makes the panels fit that state, and UpdateCompetition runs every update
 * to write countdowns, end the competition or load again. Board positions 0 to 2 belong to the
 * podium, so list indices are board positions minus 3. Work that waits for an answer checks
 * afterwards that the screen still exists, and profile loads also carry a generation number that
 * makes outdated answers drop out.
 */
#include "game/CompetitionsScreens/CompetitionsScreen.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/AlphaGroup.h"
#include "framework/Core/ITimeService.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Backend/IGameBackendConnectionService.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/HeroCards/HeroesSettingCollection.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Settings/SettingsManager.h"

namespace Scripts::Runtime::Competitions
{
    namespace
    {
        // A term without a translation comes back unchanged, so the label shows the key instead of
        // staying blank.
        std::string Translated(const std::string& term)
        {
            return Engine::Localization::Current().GetTranslation(term).value_or(term);
        }

        void SetShown(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown)
        {
            if (Engine::SceneObject* live = object.Get())
                live->SetActive(shown);
        }

        void SetRowShown(const Engine::ObjectRef<CompetitionsLeaderboardRowScript>& row, bool shown)
        {
            if (CompetitionsLeaderboardRowScript* live = row.Get())
                live->Owner()->SetActive(shown);
        }

        void WriteCountdown(const Engine::ObjectRef<Engine::UI::Text>& text, Engine::TimeSpan left)
        {
            if (Engine::UI::Text* live = text.Get())
                live->SetText(left.ToString(CompetitionsScreen::CountdownFormat));
        }

        Settings::ProfileAvatarSettingsCollection* AvatarCollection()
        {
            return dynamic_cast<Settings::ProfileAvatarSettingsCollection*>(
                Settings::SettingsManager::ProfileAvatarSettings());
        }

        // Gives null for a missing avatar, an empty key, a key the catalog doesn't hold or an
        // asset that isn't a sprite. The catalog is asked first, so LoadPinned is only called with
        // a key it contains.
        std::shared_ptr<Engine::Render::Sprite> LoadIcon(const Settings::ProfileAvatarSettings* avatar)
        {
            if (avatar == nullptr || avatar->Icon.Key().empty() ||
                !Engine::Catalog::Current().Contains(avatar->Icon.Key()))
                return nullptr;
            auto asset = std::dynamic_pointer_cast<Engine::SpriteAsset>(
                Engine::Catalog::Current().LoadPinned(avatar->Icon.Key()));
            return asset != nullptr ? asset->Sprite() : nullptr;
        }
    } // namespace

    // Services are fetched first because the handlers hooked up below read them. The three texts
    // are translated once here and reused on each state change, so a language switch shows only
    // after the next Initialize.
    void CompetitionsScreen::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        *m_CompetitionsService = locator.Get<ICompetitionsService>();
        *m_PlayerDetails = locator.Get<Player::IPlayerDetails>();
        *m_PlayerHeroes = locator.Get<Player::IPlayerHeroes>();
        *m_BackendConnection = locator.Get<Backend::IGameBackendConnectionService>();
        *m_GameStats = locator.Get<Analytics::IGameStatsTrackingService>();
        *m_TimeService = locator.Get<Korvel::Framework::Core::ITimeService>();
        *m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        *m_CompetitionOverTextLoc = Translated("Competitions/competition_ended");
        *m_CompetitionNotAllowedTextLoc = Translated("Competitions/competition_locked_header");
        *m_CompetitionNotAllowedRankLoc = Translated("Competitions/competition_locked_description");
        if (CompetitionsProfilePopup* popup = m_ProfileEditPopup.Get())
            popup->UsernameChanged.Add({this, &CompetitionsScreen::OnLocalPlayerUsernameChanged});
        if (Engine::UI::Button* edit = m_ProfileEditButton.Get())
            edit->onClick.AddListener({this, &CompetitionsScreen::OnProfileEditClicked});
        if (Engine::UI::Button* close = m_ProfileEditCloseButton.Get())
            close->onClick.AddListener({this, &CompetitionsScreen::OnProfileEditCloseClicked});
        if (auto* list = m_InfinityScroller.Get())
            list->OnScrollItemInstantiated->Add({this, &CompetitionsScreen::OnScrollItemInstantiated});
        // The event belongs to the row class, not to one row, so a single subscription covers the
        // podium, the local player's row and the list rows, including those created later.
        Row::OnCompetitionsLeaderboardRowClick().Add(
            {this, &CompetitionsScreen::OnCompetitionsLeaderboardRowScriptClicked});
    }

    void CompetitionsScreen::DeInitialize()
    {
        // The list holds bare row pointers that this class doesn't own, so they are dropped
        // together with the subscription that collects them.
        m_AllRows->clear();
        if (Engine::UI::Button* edit = m_ProfileEditButton.Get())
            edit->onClick.RemoveListener({this, &CompetitionsScreen::OnProfileEditClicked});
        if (Engine::UI::Button* close = m_ProfileEditCloseButton.Get())
            close->onClick.RemoveListener({this, &CompetitionsScreen::OnProfileEditCloseClicked});
        if (auto* list = m_InfinityScroller.Get())
            list->OnScrollItemInstantiated->Remove({this, &CompetitionsScreen::OnScrollItemInstantiated});
        // The class-wide event isn't tied to this screen's lifetime; a handler left in it could be
        // called on a destroyed screen.
        Row::OnCompetitionsLeaderboardRowClick().Remove(
            {this, &CompetitionsScreen::OnCompetitionsLeaderboardRowScriptClicked});
    }

    // Time comparisons in this class go through here, so states and countdowns share one clock:
    // the time service when there is one, otherwise the device's.
    Engine::DateTime CompetitionsScreen::UtcNow() const
    {
        return *m_TimeService != nullptr ? (*m_TimeService)->UtcNow() : Engine::DateTime::UtcNow();
    }

    void CompetitionsScreen::WriteMedals()
    {
        if (*m_GameStats == nullptr)
            return;
        const auto& stats = (*m_GameStats)->GameStats();
        if (Engine::UI::Text* text = m_MedalsBronzeText.Get())
            text->SetText(std::to_string(stats.CompetitionsMedalsBronze));
        if (Engine::UI::Text* text = m_MedalsSilverText.Get())
            text->SetText(std::to_string(stats.CompetitionsMedalsSilver));
        if (Engine::UI::Text* text = m_MedalsGoldText.Get())
            text->SetText(std::to_string(stats.CompetitionsMedalsGold));
    }

    void CompetitionsScreen::ShowPlayerAvatar()
    {
        if (Engine::UI::Image* image = m_PlayerAvatar.Get())
            image->SetSprite(LoadIcon(*m_PlayerAvatarSettings));
    }

    Engine::Task<> CompetitionsScreen::OnSetupBeforeShow()
    {
        WriteMedals();
        if (*m_PlayerDetails != nullptr)
        {
            if (Engine::UI::Text* name = m_PlayerName.Get())
                name->SetText((*m_PlayerDetails)->Username());
            Settings::ProfileAvatarSettings* avatar = (*m_PlayerDetails)->ProfileAvatar();
            // A player without a chosen avatar gets the collection's None entry. If the collection
            // is missing too, the pointer stays null and LoadIcon turns it into an empty sprite.
            if (avatar == nullptr)
                if (Settings::ProfileAvatarSettingsCollection* avatars = AvatarCollection())
                    avatar = avatars->None.get();
            *m_PlayerAvatarSettings = avatar;
        }
        ShowPlayerAvatar();
        co_await SetupCompetitionData();
    }

    void CompetitionsScreen::OnShow(bool isOnTop)
    {
        ScreenView::OnShow(isOnTop);
        // Written again although the setup did so already, because the statistics can change
        // between the setup and a later showing.
        WriteMedals();
        SetShown(m_FacebookWarningGameObject, *m_CompetitionsService != nullptr &&
                                                  (*m_CompetitionsService)->IsCompetitionScoringDisabledForLogout());
    }

    // Loads the data and picks the state, testing in this order: not allowed, a current
    // competition, then what is known of the last and the next one. It runs before the screen
    // shows and again from UpdateCompetition, so it must work on a screen that already displays
    // older data.
    Engine::Task<> CompetitionsScreen::SetupCompetitionData()
    {
        ICompetitionsService* service = *m_CompetitionsService;
        if (service == nullptr)
            co_return;
        // The screen can be destroyed while the answer is awaited. The reference is taken before
        // the wait and tested after it, before any member is touched.
        Engine::ObjectRef<CompetitionsScreen> self(this);
        std::optional<CompetitionsScreenData> loaded = co_await service->GetScreenData();
        if (self.Get() == nullptr)
            co_return;
        if (!loaded)
        {
            // A failed load clears the data but leaves the state as it was. UpdateCompetition then
            // tries again while the service reports active time, except in the NotAllowed state.
            m_ScreenData->reset();
            co_return;
        }
        *m_ScreenData = std::make_shared<CompetitionsScreenData>(std::move(*loaded));
        *m_NextCompetitionStartTime = (*m_ScreenData)->NextCompetitionStart;
        service->DisableNewCompetitionNotification();
        // Tested before the competition itself, so a player who may not take part sees the locked
        // message and no leaderboard is filled. Outside the active time the check doesn't apply
        // and the normal states follow.
        if (!service->IsCompetitionAllowed() && service->IsCompetitionActiveTime())
        {
            ChangeCompetitionState(CompetitionState::NotAllowed);
            co_return;
        }
        const Engine::DateTime now = UtcNow();
        const auto& current = (*m_ScreenData)->CurrentCompetition;
        if (current)
        {
            // A competition from 10:00 to 12:00 gives WillStart at 9:00, Active at 11:00 and the
            // end at 13:00. Both limits count as active, since only a strictly later start or
            // earlier end leaves that branch.
            if (current->CompetitionStart > now)
                ChangeCompetitionState(CompetitionState::WillStart);
            else if (current->CompetitionEnd < now)
                EndCompetition();
            else
            {
                // Filling comes first: it sets m_DataSetupDone, and ShowLeaderboard, called by the
                // state change, keeps the rows hidden without it.
                FillLeaderboard();
                ChangeCompetitionState(CompetitionState::Active);
            }
            co_return;
        }
        const CompetitionsScreenData old = service->GetOldScreenData();
        // The answer names no current competition, so the data held from before decides. If its
        // competition is over by now, the screen waits for the next start; otherwise an end still
        // ahead means data should come, and with neither the failure overlay appears.
        if (old.CurrentCompetition && !(old.CurrentCompetition->CompetitionEnd > now))
            ChangeCompetitionState(CompetitionState::WillStart);
        else if ((*m_ScreenData)->NextCompetitionEnd > now)
            ChangeCompetitionState(CompetitionState::LoadingData);
        else
            ChangeCompetitionState(CompetitionState::None);
    }

    // Needs loaded data with a current competition; SetupCompetitionData checks both before
    // calling. The local shared pointer keeps the data alive throughout and is what each row
    // receives.
    void CompetitionsScreen::FillLeaderboard()
    {
        const std::shared_ptr<const CompetitionsScreenData> data = *m_ScreenData;
        // Rows made for an earlier load still hold the old data, so they are switched before the
        // list is set up again. Rows created later get theirs in OnScrollItemInstantiated.
        for (Row* row : *m_AllRows)
            row->SetLeaderboard(data);
        const int count = static_cast<int>(data->CurrentCompetition->Leaderboard.size());
        if (auto* list = m_InfinityScroller.Get())
        {
            // The list holds what the podium doesn't: 10 entries give 7 list rows, and 2 entries
            // give 0 instead of -1.
            list->Setup(std::max(count - 3, 0));
            list->SetCurrentIndex(0);
        }
        const std::array<Row*, 3> podium{m_PinnedFirstPlayerRow.Get(), m_PinnedSecondPlayerRow.Get(),
                                         m_PinnedThirdPlayerRow.Get()};
        for (int i = 0; i < 3; ++i)
        {
            Row* row = podium[static_cast<size_t>(i)];
            if (row == nullptr)
                continue;
            row->SetLeaderboard(data);
            // GetItem counts as the list does, so the podium asks for -3, -2 and -1, which mean
            // board positions 0, 1 and 2. With 2 entries the third row gets the data but no
            // profile, and ShowLeaderboard hides it.
            if (count >= i + 1)
                if (std::optional<Profile> profile = row->GetItem(i - 3))
                    row->SetUpItem(*profile);
        }
        if (Row* local = m_PinnedLocalPlayerRow.Get())
        {
            local->SetLeaderboard(data);
            const int index = LocalPlayerIndex();
            // An index of -1 means the player isn't on the board; the row then keeps its earlier
            // content. A player at position 5 is fetched with index 2.
            if (index >= 0)
                if (std::optional<Profile> profile = local->GetItem(index - 3))
                    local->SetUpItem(*profile);
        }
        *m_DataSetupDone = true;
    }

    // Gives the zero-based board position, or -1 without data, without a competition or when the
    // player isn't listed. Callers subtract 3 before using it on the list.
    int CompetitionsScreen::LocalPlayerIndex() const
    {
        const std::shared_ptr<CompetitionsScreenData>& data = *m_ScreenData;
        if (data == nullptr || !data->CurrentCompetition)
            return -1;
        const auto& board = data->CurrentCompetition->Leaderboard;
        for (size_t i = 0; i < board.size(); ++i)
            if (board[i].Id == data->CurrentCompetition->LocalPlayerID)
                return static_cast<int>(i);
        return -1;
    }

    // Shows or hides the parent of the text, so whatever else sits in that group goes with the
    // countdown. A text without a parent is left alone.
    void CompetitionsScreen::SetStartsInShown(bool shown)
    {
        if (Engine::UI::Text* text = m_StartsInText.Get())
            if (Engine::Transform* group = text->Owner()->GetTransform()->Parent())
                group->Owner()->SetActive(shown);
    }

    bool CompetitionsScreen::StartsInShown() const
    {
        Engine::UI::Text* text = m_StartsInText.Get();
        Engine::Transform* group = text != nullptr ? text->Owner()->GetTransform()->Parent() : nullptr;
        return group != nullptr && group->Owner()->ActiveSelf();
    }

    // Sets each panel anew from the state, whatever the previous one was, so it can be called
    // repeatedly with the same state. m_NextCompetitionStartTime must be up to date before the
    // call, and the leaderboard is refreshed last because it reads the state stored here.
    void CompetitionsScreen::ChangeCompetitionState(CompetitionState state)
    {
        *m_CompetitionState = state;
        const Engine::DateTime now = UtcNow();
        const Engine::DateTime nextStart = *m_NextCompetitionStartTime;
        // Only a start within the next 60 days counts: 5 days ahead shows the countdown, 90 days
        // ahead or a time already past hides it. The limit matters just for WillStart and
        // NotAllowed; the other states show the group regardless.
        const bool startSoon = nextStart > now && nextStart < now + Engine::TimeSpan::FromDays(60);
        SetShown(m_LoadingFailedOverlay, state == CompetitionState::None);
        SetShown(m_CompetitionInfoGameObject, state != CompetitionState::None);
        const bool ending = state == CompetitionState::WillStart || state == CompetitionState::NotAllowed;
        SetStartsInShown(ending ? startSoon : true);
        // WillStart and NotAllowed share this panel; the branches below give it its title and
        // decide whether the required level appears.
        SetShown(m_CompetitionOverGameObject, ending);
        SetShown(m_EndsInGameObject, state == CompetitionState::Active);
        SetShown(m_LoadingDataGameObject, state == CompetitionState::LoadingData);
        if (state == CompetitionState::WillStart)
        {
            if (Engine::UI::Text* title = m_CompetitionOverOrNotAllowedTitleText.Get())
                title->SetText(*m_CompetitionOverTextLoc);
            if (Engine::UI::Text* rank = m_CompetitionNotAllowedRankText.Get())
                rank->Owner()->SetActive(false);
        }
        else if (state == CompetitionState::NotAllowed)
        {
            if (Engine::UI::Text* title = m_CompetitionOverOrNotAllowedTitleText.Get())
                title->SetText(*m_CompetitionNotAllowedTextLoc);
            if (Engine::UI::Text* rank = m_CompetitionNotAllowedRankText.Get())
            {
                const int32_t level =
                    *m_CompetitionsService != nullptr ? (*m_CompetitionsService)->GetCompetitionRequiredLevel() : 0;
                // The level fills the placeholder in the translated sentence. The object is
                // switched on again here because WillStart turns it off.
                rank->SetText(Engine::Text::Format(*m_CompetitionNotAllowedRankLoc, {level}));
                rank->Owner()->SetActive(true);
            }
        }
        ShowLeaderboard();
    }

    // The board appears while a competition is active and also in WillStart, so the final standing
    // stays readable after the end. It needs a completed FillLeaderboard, or rows without content
    // would show.
    void CompetitionsScreen::ShowLeaderboard()
    {
        const std::shared_ptr<CompetitionsScreenData>& data = *m_ScreenData;
        const CompetitionState state = *m_CompetitionState;
        const bool shown = data != nullptr && data->CurrentCompetition && *m_DataSetupDone &&
                           (state == CompetitionState::WillStart || state == CompetitionState::Active);
        // Counted only when the board is shown, since the data may be null otherwise. With 2
        // entries the first and second podium rows show and the third stays hidden.
        const size_t count = shown ? data->CurrentCompetition->Leaderboard.size() : 0;
        SetRowShown(m_PinnedLocalPlayerRow, shown);
        if (auto* list = m_InfinityScroller.Get())
            list->Owner()->SetActive(shown);
        SetRowShown(m_PinnedFirstPlayerRow, shown);
        SetRowShown(m_PinnedSecondPlayerRow, shown && count >= 2);
        SetRowShown(m_PinnedThirdPlayerRow, shown && count >= 3);
    }

    void CompetitionsScreen::OnUpdate(float time, bool isTopScreen)
    {
        ScreenView::OnUpdate(time, isTopScreen);
        UpdateCompetition();
    }

    // Three cases, each ending in a return: waiting for a start, a running competition, and all
    // that is left, such as no data or LoadingData. It runs on every update, so loads are limited
    // by m_NextCompetitionRefreshAttempt, which the first and last case share.
    void CompetitionsScreen::UpdateCompetition()
    {
        const Engine::DateTime now = UtcNow();
        const std::shared_ptr<CompetitionsScreenData> data = *m_ScreenData;
        const CompetitionState state = *m_CompetitionState;
        ICompetitionsService* service = *m_CompetitionsService;
        const Engine::DateTime nextStart = *m_NextCompetitionStartTime;
        // WillStart without data is left out on purpose of the condition: it falls through to the
        // last case, where the load is tried again during active time.
        if ((data != nullptr && (state == CompetitionState::WillStart || state == CompetitionState::NotAllowed)) ||
            (data == nullptr && state == CompetitionState::NotAllowed))
        {
            // Once the start has passed, only WillStart loads again; NotAllowed just stops
            // counting. A start equal to MinValue means none is known, so it must not set off a
            // load.
            if (nextStart > now)
                WriteCountdown(m_StartsInText, nextStart - now);
            else if (state == CompetitionState::WillStart && nextStart != Engine::DateTime::MinValue() &&
                     *m_NextCompetitionRefreshAttempt <= now)
            {
                // The next competition has begun while the screen is up: load it.
                *m_NextCompetitionRefreshAttempt = now + Engine::TimeSpan::FromSeconds(10);
                SetupCompetitionData().Forget();
            }
            return;
        }
        if (data != nullptr && state == CompetitionState::Active)
        {
            if (!data->CurrentCompetition)
                return;
            const auto& current = *data->CurrentCompetition;
            if (current.CompetitionStart > now)
                WriteCountdown(m_StartsInText, current.CompetitionStart - now);
            else if (current.CompetitionEnd > now)
            {
                WriteCountdown(m_EndsInText, current.CompetitionEnd - now);
                SetShown(m_EndsInGameObject, true);
            }
            else if (current.CompetitionEnd < now)
                EndCompetition();
            return;
        }
        if (service == nullptr)
            return;
        if (service->IsCompetitionActiveTime())
        {
            // The next attempt is set before the load starts, so the following updates don't start
            // more: a try at 12:00:00 allows the next one at 12:00:10, whether or not the first
            // has answered.
            if (!(*m_NextCompetitionRefreshAttempt > now))
            {
                *m_NextCompetitionRefreshAttempt = now + Engine::TimeSpan::FromSeconds(10);
                SetupCompetitionData().Forget();
            }
        }
        else if (nextStart > now && nextStart < Engine::DateTime::MaxValue())
            WriteCountdown(m_StartsInText, nextStart - now);
    }

    // Reached from the update when the time runs out and from the setup when the loaded
    // competition is already over. The board is moved only if it was filled before.
    void CompetitionsScreen::EndCompetition()
    {
        if (*m_DataSetupDone)
        {
            const int index = LocalPlayerIndex();
            // Podium places aren't in the list and -1 means not listed, so only positions from 3
            // on scroll. Position 7 moves the list to index 4, with no sliding time.
            if (index > 2)
                if (auto* list = m_InfinityScroller.Get())
                    list->SlideTo(index - 3, 0);
        }
        ChangeCompetitionState(CompetitionState::WillStart);
    }

    // Loads aren't cancelled but made outdated: LoadProfile compares the number it was given with
    // this counter after its wait and leaves if they differ.
    void CompetitionsScreen::StopProfileLoad()
    {
        ++*m_ProfileLoadGeneration;
        *m_ProfileLoading = false;
    }

    // Handles clicks from all rows. The local player's own pinned row points to their place on the
    // board, another player's row loads that profile, and the local player's entry elsewhere opens
    // their profile from local data.
    void CompetitionsScreen::OnCompetitionsLeaderboardRowScriptClicked(Row* sender, const Profile& profile)
    {
        // m_LastClickedRow stays set only while a profile loads, so repeated clicks on the loading
        // row are ignored instead of asking again.
        if (sender == *m_LastClickedRow)
            return;
        StopProfileLoad();
        // The outdated load leaves without touching its row, so the loading mark has to be removed
        // here.
        if (Row* last = *m_LastClickedRow)
            last->StopLoading();
        *m_LastClickedRow = sender;
        if (sender == m_PinnedLocalPlayerRow.Get())
        {
            if (*m_CompetitionState != CompetitionState::WillStart)
            {
                // Ranks start at 1, so rank 4 is the first one in the scrolling list. Ranks 1 to 3
                // are found on the podium by player id and shaken there.
                if (profile.Rank >= 4)
                    HighlightLocalPlayerRow(LocalPlayerIndex()).Forget();
                else
                {
                    const std::string localId = *m_ScreenData != nullptr && (*m_ScreenData)->CurrentCompetition
                                                    ? (*m_ScreenData)->CurrentCompetition->LocalPlayerID
                                                    : std::string();
                    for (Row* podium :
                         {m_PinnedFirstPlayerRow.Get(), m_PinnedSecondPlayerRow.Get(), m_PinnedThirdPlayerRow.Get()})
                        if (podium != nullptr && podium->GetPlayerID() == localId)
                        {
                            podium->Shake();
                            break;
                        }
                }
            }
        }
        else if (*m_PlayerDetails == nullptr || profile.Id != (*m_PlayerDetails)->PlayerId())
        {
            *m_ProfileLoading = true;
            // m_LastClickedRow must be set by now, because LoadProfile reads the row from it. The
            // return skips the reset at the end; the load clears the field when it finishes.
            LoadProfile(profile.Id, *m_ProfileLoadGeneration).Forget();
            return;
        }
        else
            ShowProfile(GetLocalPlayerProfileData());
        *m_LastClickedRow = nullptr;
    }

    // Slides to the player's row within half a second and shakes it. An index below 3 is refused,
    // which covers both the podium and the -1 of a player not found.
    Engine::Task<> CompetitionsScreen::HighlightLocalPlayerRow(int index)
    {
        auto* list = m_InfinityScroller.Get();
        if (list == nullptr || index < 3)
            co_return;
        Engine::ObjectRef<Korvel::Framework::Scrolling::Infinity::InfinityScrollView> listRef(list);
        list->SlideTo(index - 3, 0.5f);
        Row* row = list->GetItem<Row>(index - 3);
        // The list may have no row for this index before it has scrolled there. The wait equals
        // the sliding time, then the row is asked for once more; if it is still missing, nothing
        // shakes.
        if (row == nullptr)
        {
            co_await Engine::Delay(0.5);
            if (listRef.Get() == nullptr)
                co_return;
            row = listRef->GetItem<Row>(index - 3);
        }
        if (row != nullptr)
            row->Shake();
    }

    // The id is taken by value because the coroutine outlives the click that passed it by
    // reference. The generation is the counter's value at the start of this load.
    Engine::Task<> CompetitionsScreen::LoadProfile(std::string playerId, int generation)
    {
        Engine::ObjectRef<CompetitionsScreen> self(this);
        Engine::ObjectRef<Row> row(*m_LastClickedRow);
        if (Row* live = row.Get())
            live->StartLoading();
        Backend::IGameBackendConnectionService* backend = *m_BackendConnection;
        std::optional<Backend::PlayerProfile> profile;
        try
        {
            if (backend != nullptr)
                profile = co_await backend->GetPlayerProfileAsync(playerId, {});
        }
        catch (const std::exception& error)
        {
            // A broken answer counts as no profile: the row must not keep its loading mark.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CompetitionsScreen>().Error(
                "The profile of {} could not be read: {}", playerId, error.what());
            profile.reset();
        }
        CompetitionsScreen* screen = self.Get();
        // A different number means another click or a hide came in between. That code has already
        // cleaned up the row and the fields, which may now belong to a newer load, so they must
        // not be touched.
        if (screen == nullptr || *screen->m_ProfileLoadGeneration != generation)
            co_return;
        // The common clean-up of a load that is still current; each exit below must call it, or
        // the row keeps its mark and further clicks on it are ignored.
        auto forget = [screen, &row]
        {
            if (Row* live = row.Get())
                live->StopLoading();
            *screen->m_LastClickedRow = nullptr;
            *screen->m_ProfileLoading = false;
        };
        if (!profile || profile->Id.empty() || !profile->Hero)
        {
            forget();
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CompetitionsScreen>().Error(
                "No valid profile found for player id {}", playerId);
            co_return;
        }
        // The hero the profile names, else the first hero; without either there is nothing to show.
        const auto* heroes = dynamic_cast<const Scripts::Cards::HeroesSettingCollection*>(
            Settings::SettingsManager::HeroesSettingsCollection());
        const auto* reference = heroes != nullptr ? heroes->GetHero(profile->Hero->Id) : nullptr;
        // Both the setting and the hero inside it can be missing, and either leads to the
        // fallback, hero 1. The log line tells whether the fallback was found; only without it
        // does the load give up.
        if (reference == nullptr || reference->GetHero() == nullptr)
        {
            reference = heroes != nullptr ? heroes->GetHero(1) : nullptr;
            const bool fallback = reference != nullptr && reference->GetHero() != nullptr;
            const auto logger = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CompetitionsScreen>();
            if (fallback)
                logger.Error("No valid hero setting found for player id {} and hero {}, fallback to ZuzAvuvera",
                             playerId, profile->Hero->Id);
            else
            {
                logger.Error("No valid hero setting found for player id {} and hero {}", playerId, profile->Hero->Id);
                forget();
                co_return;
            }
        }
        CompetitionsProfilePopup::ProfileData data = screen->GetRemotePlayerProfileData(*profile);
        *screen->m_RemoteHero = Scripts::Cards::CardsPlayerHero::Create(reference->GetHero()->CloneHero(),
                                                                        profile->Hero->Rank, profile->Hero->Level);
        data.HeroCard = screen->m_RemoteHero->get();
        screen->ShowProfile(data);
        forget();
    }

    // Collects the profile from local services without a request. Each service is optional, and a
    // missing one leaves its fields at their defaults.
    CompetitionsProfilePopup::ProfileData CompetitionsScreen::GetLocalPlayerProfileData() const
    {
        CompetitionsProfilePopup::ProfileData data;
        data.IsLocalPlayer = true;
        if (Player::IPlayerDetails* player = *m_PlayerDetails)
        {
            data.ProfileName = player->Username();
            data.ArenaTrophies = player->Score();
        }
        if (Arena::IBattleProgressService* progress = *m_BattleProgress)
            data.ArenaLevel = progress->ArenaRank();
        if (Analytics::IGameStatsTrackingService* tracking = *m_GameStats)
        {
            const auto& stats = tracking->GameStats();
            data.BronzeMedals = stats.CompetitionsMedalsBronze;
            data.SilverMedals = stats.CompetitionsMedalsSilver;
            data.GoldMedals = stats.CompetitionsMedalsGold;
            // Battles are wins plus losses: 12 won and 8 lost give 20. A sum of 0 triggers the
            // replacement below, which sets battles and wins together so that they come from one
            // source.
            data.TotalBattles = stats.BattlesWon + stats.BattlesLost;
            data.TotalWins = stats.BattlesWon;
            data.UnitsKilled = stats.UnitsKilled;
            data.WinStreak = stats.CompetitionsWinStreak;
        }
        // The stand-in statistics count no battles: the battle progress of the profile does.
        if (Arena::IBattleProgressService* progress = *m_BattleProgress; progress != nullptr && data.TotalBattles == 0)
        {
            data.TotalBattles = progress->Progress().BattlesFought;
            data.TotalWins = progress->Progress().BattlesWon;
        }
        if (Player::IPlayerHeroes* heroes = *m_PlayerHeroes)
            data.HeroCard = heroes->PlayerHero();
        return data;
    }

    // Numbers come from the profile's metrics by name, so the strings must match the backend's
    // keys. HeroCard stays unset here; LoadProfile adds it afterwards because it has to own the
    // hero.
    CompetitionsProfilePopup::ProfileData CompetitionsScreen::GetRemotePlayerProfileData(
        const Backend::PlayerProfile& profile) const
    {
        CompetitionsProfilePopup::ProfileData data;
        data.IsLocalPlayer = false;
        data.PlayerId = profile.Id;
        data.ProfileName = profile.Name;
        data.ArenaLevel = profile.GetMetricValue("arena_rank");
        data.ArenaTrophies = profile.GetMetricValue("arena_trophies");
        data.BronzeMedals = profile.GetMetricValue("competition_medals_bronze");
        data.SilverMedals = profile.GetMetricValue("competition_medals_silver");
        data.GoldMedals = profile.GetMetricValue("competition_medals_gold");
        data.TotalBattles = profile.GetMetricValue("battles_played");
        data.TotalWins = profile.GetMetricValue("battles_won");
        data.UnitsKilled = profile.GetMetricValue("units_killed");
        data.WinStreak = profile.GetMetricValue("competition_win_streak");
        if (Settings::ProfileAvatarSettingsCollection* avatars = AvatarCollection())
        {
            const Settings::ProfileAvatarSettings* avatar = nullptr;
            // A profile without an icon id uses the name of the None avatar. The search stops at
            // the first entry of that name, and with no match the icon stays null.
            const std::string name =
                profile.IconId.empty() && avatars->None != nullptr ? avatars->None->Name() : profile.IconId;
            for (int i = 0; i < avatars->GetChildCount() && avatar == nullptr; ++i)
                if (const Settings::ProfileAvatarSettings* each = (*avatars)[i];
                    each != nullptr && each->Name() == name)
                    avatar = each;
            data.Icon = LoadIcon(avatar);
        }
        return data;
    }

    void CompetitionsScreen::ShowProfile(const CompetitionsProfilePopup::ProfileData& data)
    {
        if (CompetitionsProfilePopup* popup = m_ProfileEditPopup.Get())
        {
            popup->SetProfile(data);
            popup->Show();
        }
    }

    void CompetitionsScreen::OnProfileEditClicked()
    {
        ShowProfile(GetLocalPlayerProfileData());
    }

    void CompetitionsScreen::OnProfileEditCloseClicked()
    {
        if (CompetitionsProfilePopup* popup = m_ProfileEditPopup.Get())
            popup->Hide();
        // The player may have changed avatar or name in the popup, so both are read again here.
        // The avatar is redrawn only when it is set and differs from the one shown.
        if (Player::IPlayerDetails* player = *m_PlayerDetails)
        {
            if (Settings::ProfileAvatarSettings* avatar = player->ProfileAvatar();
                avatar != nullptr && avatar != *m_PlayerAvatarSettings)
            {
                *m_PlayerAvatarSettings = avatar;
                ShowPlayerAvatar();
            }
            if (Engine::UI::Text* name = m_PlayerName.Get())
                name->SetText(player->Username());
        }
    }

    // Updates the name in three places: the heading, the loaded data and the visible rows.
    // Changing only the rows would bring the old name back when one is filled again from the data.
    void CompetitionsScreen::OnLocalPlayerUsernameChanged()
    {
        Player::IPlayerDetails* player = *m_PlayerDetails;
        if (player == nullptr)
            return;
        const std::string username = player->Username();
        const std::string playerId = player->PlayerId();
        if (Engine::UI::Text* name = m_PlayerName.Get())
            name->SetText(username);
        // The entries are changed in place, in the object that was shared with the rows, so no new
        // SetLeaderboard call is needed.
        if (*m_ScreenData != nullptr && (*m_ScreenData)->CurrentCompetition)
            for (auto& entry : (*m_ScreenData)->CurrentCompetition->Leaderboard)
                if (entry.Id == playerId)
                    entry.Name = username;
        for (Row* pinned : {m_PinnedFirstPlayerRow.Get(), m_PinnedSecondPlayerRow.Get(), m_PinnedThirdPlayerRow.Get(),
                            m_PinnedLocalPlayerRow.Get()})
            if (pinned != nullptr)
                pinned->RefreshUsernameIfMatches(playerId, username);
        for (Row* row : *m_AllRows)
            row->RefreshUsernameIfMatches(playerId, username);
    }

    void CompetitionsScreen::OnScrollItemInstantiated(
        Korvel::Framework::Scrolling::Infinity::InfinityScrollView* sender, Engine::SceneObject* row)
    {
        (void)sender;
        Row* script = row != nullptr ? row->GetComponent<Row>() : nullptr;
        if (script == nullptr)
            return;
        // A new row takes the data held at that moment; FillLeaderboard replaces it in all
        // collected rows after the next load. Objects without a row script aren't collected.
        script->SetLeaderboard(*m_ScreenData);
        m_AllRows->push_back(script);
    }

    bool CompetitionsScreen::OnCanHideScreen(bool isTopScreen)
    {
        CompetitionsProfilePopup* popup = m_ProfileEditPopup.Get();
        if (!isTopScreen || popup == nullptr || !popup->IsShown())
            return ScreenView::OnCanHideScreen(isTopScreen);
        // Each request to hide closes one layer: first an overlay inside the popup, then the popup
        // itself. Returning false keeps the screen open both times; only a request with no popup
        // shown reaches the base class.
        if (!popup->CloseInnerOverlay())
            OnProfileEditCloseClicked();
        return false;
    }

    void CompetitionsScreen::OnBeforeHide(bool stayOnStack, bool isOnTop)
    {
        // Goes through the close handler rather than a plain Hide, so a changed name or avatar is
        // still taken over when the screen closes with the popup open.
        if (CompetitionsProfilePopup* popup = m_ProfileEditPopup.Get(); popup != nullptr && popup->IsShown())
            OnProfileEditCloseClicked();
        ScreenView::OnBeforeHide(stayOnStack, isOnTop);
    }

    void CompetitionsScreen::OnHide(bool stayOnStack, bool isOnTop)
    {
        // Makes a pending profile load outdated, so its late answer can't open the popup on a
        // hidden screen. The row's mark and the field are then cleared here, leaving the same row
        // clickable at the next showing.
        StopProfileLoad();
        if (Row* last = *m_LastClickedRow)
            last->StopLoading();
        *m_LastClickedRow = nullptr;
        ScreenView::OnHide(stayOnStack, isOnTop);
    }
} // namespace Scripts::Runtime::Competitions
