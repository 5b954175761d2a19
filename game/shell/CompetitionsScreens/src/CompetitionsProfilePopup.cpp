/*
 * Runs the profile popup of the competitions screen together with its avatar slots and its report
 * dialog. SetProfile stores and writes a player's data, Show then wires the buttons for the local
 * or a remote player and makes the popup visible, and Hide undoes both. For the local player the
 * name field starts a rename that is applied at once and settled by OnNameRequestConfirmed, and
 * the avatar editor pages through the slots until AvatarConfirm or a close. SetProfile has to come
 * before Show, which reads the stored player kind and arena level.
 */
#include "game/CompetitionsScreens/CompetitionsProfilePopup.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/CatalogSprite.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Backend/IGameBackendConnectionService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Player/PlayerSettingsService.h"
#include "game/Player/ProfileAvatarInventoryService.h"
#include "game/Rewards/ProfileAvatarSettings.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/SettingsManager.h"

#include <algorithm>

namespace Scripts::Runtime::Competitions
{
    namespace
    {
        // Falls back to the term itself, so a missing translation shows up as its key instead of
        // as an empty label.
        std::string Translated(const std::string& term)
        {
            return Engine::Localization::Current().GetTranslation(term).value_or(term);
        }

        void Write(const Engine::ObjectRef<Engine::UI::Text>& text, const std::string& value)
        {
            if (Engine::UI::Text* shown = text.Get())
                shown->SetText(value);
        }

        void SetShown(Engine::SceneObject* object, bool shown)
        {
            if (object != nullptr)
                object->SetActive(shown);
        }

        // An image without a picture is not drawn, rather than drawn as a white box.
        void SetImage(const Engine::ObjectRef<Engine::UI::Image>& image, std::shared_ptr<Engine::Render::Sprite> sprite)
        {
            if (Engine::UI::Image* shown = image.Get())
            {
                // This test has to come before the next call, which moves the sprite away and
                // leaves the pointer empty.
                shown->SetEnabled(sprite != nullptr);
                shown->SetSprite(std::move(sprite));
            }
        }
    } // namespace

    // Slots are reused from page to page, so every visible part is written again here, and a lock
    // message still showing for the previous avatar is hidden.
    void ProfileAvatarSlot::Setup(Settings::ProfileAvatarSettings* settings,
                                  std::shared_ptr<Engine::Render::Sprite> loadedSprite, bool isUnlocked,
                                  bool isSelected, const std::string& lockMessage)
    {
        *m_Settings = settings;
        *m_IsUnlocked = isUnlocked;
        *m_IsSelected = isSelected;
        if (Engine::UI::Text* lock = m_LockInfoText.Get())
        {
            lock->SetText(lockMessage);
            lock->Owner()->SetActive(false);
        }
        if (Engine::UI::Image* image = m_Image.Get())
            image->SetSprite(std::move(loadedSprite));
        SetShown(m_LockedOverlay.Get(), !isUnlocked);
        SetShown(m_SelectedOverlay.Get(), isSelected);
    }

    void ProfileAvatarSlot::Select()
    {
        // A locked avatar is refused and logged, because a tap on one is meant to end in
        // DisplayLockMessage and not here.
        if (!*m_IsUnlocked)
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<ProfileAvatarSlot>().Error(
                "attempt to select Locked Avatar");
            return;
        }
        *m_IsSelected = true;
        SetShown(m_SelectedOverlay.Get(), true);
    }

    void ProfileAvatarSlot::Deselect()
    {
        *m_IsSelected = false;
        SetShown(m_SelectedOverlay.Get(), false);
    }

    // Shows the lock message for two seconds, counted from the latest tap.
    void ProfileAvatarSlot::DisplayLockMessage()
    {
        Engine::UI::Text* lock = m_LockInfoText.Get();
        if (lock == nullptr)
            return;
        lock->Owner()->SetActive(true);
        // Each showing takes the next number. Tapped at 0 and at 1.5 seconds, the first timer
        // wakes at 2, finds number 2 where it holds 1 and leaves the text alone; the second hides
        // it at 3.5.
        const int shown = ++*m_LockMessageShown;
        // The lambda captures nothing and gets all it needs as parameters: those are kept in the
        // coroutine's frame, while captures would vanish with the temporary lambda at the first
        // wait.
        [](Engine::ObjectRef<ProfileAvatarSlot> self, int shown) -> Engine::Task<>
        {
            co_await Engine::Delay(2.0);
            // The slot may have been destroyed during the wait, so it is looked up again and not
            // used from before.
            ProfileAvatarSlot* slot = self.Get();
            if (slot == nullptr || *slot->m_LockMessageShown != shown)
                co_return;
            if (Engine::UI::Text* text = slot->m_LockInfoText.Get())
                text->Owner()->SetActive(false);
        }(this, shown)
                                                                        .Forget();
    }

    void CompetitionsProfileReportPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_BackendService = context.ServiceLocator().Get<Backend::IGameBackendConnectionService>();
        if (Engine::UI::Button* close = m_CloseButton.Get())
            close->onClick.AddListener(
                Engine::Delegate<void()>(this, &CompetitionsProfileReportPopup::OnCloseButtonClicked));
        if (Engine::UI::Button* report = m_ReportButton.Get())
            report->onClick.AddListener(
                Engine::Delegate<void()>(this, &CompetitionsProfileReportPopup::OnReportButtonClicked));
    }

    // Removal builds the same pair of object and method as Initialize did; any change to one list
    // has to be made in the other.
    void CompetitionsProfileReportPopup::DeInitialize()
    {
        if (Engine::UI::Button* close = m_CloseButton.Get())
            close->onClick.RemoveListener(
                Engine::Delegate<void()>(this, &CompetitionsProfileReportPopup::OnCloseButtonClicked));
        if (Engine::UI::Button* report = m_ReportButton.Get())
            report->onClick.RemoveListener(
                Engine::Delegate<void()>(this, &CompetitionsProfileReportPopup::OnReportButtonClicked));
    }

    void CompetitionsProfileReportPopup::OnReportButtonClicked()
    {
        if (*m_BackendService == nullptr)
            return;
        // A toggle that is not linked counts as switched off. The dialog stays open after the
        // report until it is closed.
        const bool name = m_InappropriateNameToggle.Get() != nullptr && m_InappropriateNameToggle->IsOn();
        const bool cheater = m_CheaterToggle.Get() != nullptr && m_CheaterToggle->IsOn();
        (*m_BackendService)->ReportPlayer(*m_ReportedPlayerId, name, cheater);
    }

    void CompetitionsProfileReportPopup::OnCloseButtonClicked()
    {
        Owner()->SetActive(false);
    }

    // The inventory is needed as its concrete class. If the registered one is of another kind the
    // cast gives null, and LoadAvatarIconsPage then shows every avatar as locked.
    void CompetitionsProfilePopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        *m_AvatarInventory = dynamic_cast<Player::ProfileAvatarInventoryService*>(
            context.ServiceLocator().Get<Player::IProfileAvatarInventory>());
        *m_PlayerDetails = context.ServiceLocator().Get<Player::IPlayerDetails>();
    }

    void CompetitionsProfilePopup::DeInitialize()
    {
        // Removes all listeners at once, whoever added them.
        UsernameChanged.Clear();
    }

    // A collection set on the popup goes before the one from the settings. The result can be null,
    // which the callers check.
    Settings::ProfileAvatarSettingsCollection* CompetitionsProfilePopup::Avatars() const
    {
        if (*m_Avatars != nullptr)
            return *m_Avatars;
        return dynamic_cast<Settings::ProfileAvatarSettingsCollection*>(
            Settings::SettingsManager::ProfileAvatarSettings());
    }

    // A player without an avatar of his own gets the collection's None entry; null remains only
    // when there is no such entry or no collection.
    Settings::ProfileAvatarSettings* CompetitionsProfilePopup::CurrentAvatar() const
    {
        Settings::ProfileAvatarSettings* avatar =
            *m_PlayerDetails != nullptr ? (*m_PlayerDetails)->ProfileAvatar() : nullptr;
        if (avatar == nullptr)
            if (Settings::ProfileAvatarSettingsCollection* avatars = Avatars())
                avatar = avatars->None.get();
        return avatar;
    }

    // Gives a dash when there are no battles, which also avoids dividing by zero. The division is
    // done in floating point and the result cut, not rounded: 2 wins in 3 battles make 66.67 and
    // are shown as 66%.
    std::string CompetitionsProfilePopup::WinRatio(int32_t wins, int32_t battles)
    {
        if (battles < 1)
            return "-";
        const float ratio = static_cast<float>(wins) / static_cast<float>(battles) * 100.0f;
        return std::to_string(static_cast<int32_t>(ratio)) + "%";
    }

    // Writes the texts and pictures but leaves the popup's visibility and button handlers to Show.
    void CompetitionsProfilePopup::SetProfile(const ProfileData& data)
    {
        *m_PlayerId = data.PlayerId;
        *m_IsLocalPlayer = data.IsLocalPlayer;
        *m_CurrentArenaLevel = data.ArenaLevel;
        // Set without notifying, so filling in a name is not taken for the player editing it.
        if (Engine::UI::TextInput* name = m_ProfileName.Get())
            name->SetTextWithoutNotify(data.ProfileName);
        Write(m_ArenaLevel, Translated(m_ArenaTerm) + " " + std::to_string(data.ArenaLevel));
        Write(m_ArenaTrophies, std::to_string(data.ArenaTrophies));
        SetImage(m_ProfileIcon, data.Icon);
        // Only provisional: Show puts the configured banner for the arena level over it whenever
        // the settings have any.
        SetImage(m_ArenaBanner, data.ArenaBanner);
        Write(m_BronzeMedalsText, std::to_string(data.BronzeMedals));
        Write(m_SilverMedalsText, std::to_string(data.SilverMedals));
        Write(m_GoldMedalsText, std::to_string(data.GoldMedals));
        Write(m_StatisticsArenaBattles, std::to_string(data.TotalBattles));
        Write(m_StatisticsArenaWins, std::to_string(data.TotalWins));
        Write(m_StatisticsUnitsKilled, std::to_string(data.UnitsKilled));
        Write(m_StatisticsArenaWinRatio, WinRatio(data.TotalWins, data.TotalBattles));
        if (Engine::UI::Text* streak = m_WinStreakText.Get())
        {
            streak->SetText(std::to_string(data.WinStreak));
            // Unlike in the leaderboard row, the badge here is the direct parent of the number.
            if (Engine::Transform* badge = streak->Owner()->GetTransform()->Parent())
                badge->Owner()->SetActive(data.WinStreak > 0);
        }
        if (Screens::HeroCardPrefab* hero = m_ArmyHero.Get())
        {
            hero->Owner()->SetActive(data.HeroCard != nullptr);
            if (data.HeroCard != nullptr)
                hero->SetHeroCard(data.HeroCard);
        }
        if (Screens::ArmyPanel* army = m_ArmyCardsPanel.Get())
            army->Create(data.UnitCards);
        // The avatar editor starts closed for each new profile, even if it was open for the last
        // one.
        SetShown(m_EditOverlay.Get(), false);
    }

    bool CompetitionsProfilePopup::IsShown() const
    {
        return Owner()->ActiveSelf();
    }

    void CompetitionsProfilePopup::SetNameEditable(bool editable)
    {
        if (Engine::UI::TextInput* name = m_ProfileName.Get())
            name->SetInteractable(editable);
    }

    void CompetitionsProfilePopup::ShowEditControls(bool shown)
    {
        if (Engine::UI::Button* edit = m_EditIconButton.Get())
            edit->Owner()->SetActive(shown);
        SetShown(m_ProfileNameEditIcon.Get(), shown);
        SetNameEditable(shown);
    }

    // The flag makes a repeated call with the same value do nothing, so handlers are not added
    // twice, and Show may unsubscribe without knowing whether anything was subscribed.
    void CompetitionsProfilePopup::SubscribeLocal(bool subscribe)
    {
        if (*m_Subscribed == subscribe)
            return;
        *m_Subscribed = subscribe;
        using Self = CompetitionsProfilePopup;
        // Adding and removing go through the same list of buttons and handlers, so a button added
        // to it is also released again.
        auto bind = [subscribe](Engine::UI::Button* button, Engine::Delegate<void()> handler)
        {
            if (button == nullptr)
                return;
            if (subscribe)
                button->onClick.AddListener(handler);
            else
                button->onClick.RemoveListener(handler);
        };
        bind(m_EditIconButton.Get(), {this, &Self::OnEditIconClicked});
        bind(m_AvatarsLeftButton.Get(), {this, &Self::OnAvatarsLeftClicked});
        bind(m_AvatarsRightButton.Get(), {this, &Self::OnAvatarsRightClicked});
        bind(m_AvatarConfirmButton.Get(), {this, &Self::AvatarConfirm});
        bind(m_EditIconCloseButton.Get(), {this, &Self::CloseAvatarEditOverlay});
        if (Engine::UI::TextInput* name = m_ProfileName.Get())
        {
            const Engine::Delegate<void(const std::string&)> handler(this, &Self::OnEditNameChanged);
            if (subscribe)
                name->onEndEdit.AddListener(handler);
            else
                name->onEndEdit.RemoveListener(handler);
        }
        for (const auto& each : m_AvatarSlots)
            if (ProfileAvatarSlot* slot = each.Get())
            {
                const Engine::Delegate<void(ProfileAvatarSlot*)> handler(this, &Self::OnAvatarIconClicked);
                if (subscribe)
                    slot->OnClicked.Add(handler);
                else
                    slot->OnClicked.Remove(handler);
            }
    }

    // Clears what the previous showing left behind, sets up the controls for the kind of player,
    // and only then activates the popup. A page number of -1 means that the avatar editor has no
    // page loaded.
    void CompetitionsProfilePopup::Show()
    {
        // Shown again without a close (another row tapped): the last showing's handlers go first.
        SubscribeLocal(false);
        if (Engine::UI::Button* report = m_ReportButton.Get())
            report->onClick.RemoveListener(Engine::Delegate<void()>(this, &CompetitionsProfilePopup::OnReportClicked));
        *m_CurrentAvatarIconPage = -1;
        SetShown(m_LoadingRenameObject.Get(), false);
        if (CompetitionsProfileReportPopup* report = m_ReportPopup.Get())
            report->Owner()->SetActive(false);
        const Settings::ProfileAvatarSettingsCollection* avatars = Avatars();
        const int slots = static_cast<int>(m_AvatarSlots.size());
        // The page count is rounded up: 13 avatars in 6 slots give (13 + 5) / 6 = 3 pages, the
        // last holding one avatar. No avatars give 0 pages, and a popup without slots skips the
        // division.
        const int count = avatars != nullptr ? avatars->GetChildCount() : 0;
        *m_MaxPages = slots > 0 ? (count + slots - 1) / slots : 0;
        if (*m_IsLocalPlayer)
        {
            // For the local player the icon comes from his current avatar setting and replaces the
            // one SetProfile wrote.
            if (Settings::ProfileAvatarSettings* avatar = CurrentAvatar())
                SetImage(m_ProfileIcon, Engine::CatalogSprite(avatar->Icon.Key()));
            if (Engine::UI::Button* report = m_ReportButton.Get())
                report->Owner()->SetActive(false);
            ShowEditControls(true);
            SubscribeLocal(true);
        }
        else
        {
            // A remote profile is read-only: the name field is locked and the report button takes
            // the place of the edit controls.
            ShowEditControls(false);
            if (Engine::UI::Button* report = m_ReportButton.Get())
            {
                report->Owner()->SetActive(true);
                report->onClick.AddListener(Engine::Delegate<void()>(this, &CompetitionsProfilePopup::OnReportClicked));
            }
        }
        Owner()->SetActive(true);
        ShowArenaBanner(*m_CurrentArenaLevel);
    }

    // Picks the last banner whose starting arena is not above the level, so the list has to be in
    // rising order. With banners from arenas 1, 5 and 10, level 7 gets the one from 5. A level
    // below all of them gets the first, and without banners the picture from SetProfile stays.
    void CompetitionsProfilePopup::ShowArenaBanner(int32_t arenaLevel)
    {
        const auto* settings =
            dynamic_cast<const Settings::CompetitionsSettings*>(Settings::SettingsManager::CompetitionsSettings());
        if (settings == nullptr || settings->ArenaBanners.empty())
            return;
        const Settings::ArenaBanner* chosen = &settings->ArenaBanners.front();
        for (const auto& banner : settings->ArenaBanners)
            if (banner.FromArena <= arenaLevel)
                chosen = &banner;
        SetImage(m_ArenaBanner, Engine::CatalogSprite(chosen->Banner.Key()));
    }

    // Which handlers are removed depends on the stored player kind, so it has to be called before
    // SetProfile brings in another player. Show copes with the other order by removing both sets
    // itself.
    void CompetitionsProfilePopup::Hide()
    {
        if (*m_IsLocalPlayer)
        {
            SubscribeLocal(false);
            *m_SelectedAvatarSlot = nullptr;
        }
        else if (Engine::UI::Button* report = m_ReportButton.Get())
            report->onClick.RemoveListener(Engine::Delegate<void()>(this, &CompetitionsProfilePopup::OnReportClicked));
        // Emptying the pictures and the army panel keeps this player's content from appearing when
        // the popup is next opened.
        SetImage(m_ProfileIcon, nullptr);
        SetImage(m_ArenaBanner, nullptr);
        if (Screens::ArmyPanel* army = m_ArmyCardsPanel.Get())
            army->Clear();
        Owner()->SetActive(false);
    }

    // The rename is shown before it is confirmed: the new name is applied locally, the request is
    // published, and OnNameRequestConfirmed keeps it or puts the old one back.
    void CompetitionsProfilePopup::OnEditNameChanged(const std::string& newName)
    {
        Player::IPlayerDetails* player = *m_PlayerDetails;
        // Leaving the field without a change also ends an edit, so the same name must not start a
        // request.
        if (player == nullptr || newName == player->Username())
            return;
        if (!Player::PlayerSettingsService::LocalPlayerNameValidityCheck(newName))
        {
            // An invalid name is not sent; the field goes back to the current one.
            if (Engine::UI::TextInput* name = m_ProfileName.Get())
                name->SetTextWithoutNotify(player->Username());
            return;
        }
        *m_OriginalUsername = player->Username();
        // The old name is stored just before this call because the player details hold the new one
        // afterwards.
        player->ChangeUsername(newName);
        // The field stays locked until the answer comes, so a second rename cannot overwrite the
        // stored old name.
        SetNameEditable(false);
        SetShown(m_LoadingRenameObject.Get(), true);
        // Lock and loading sign are already set at this point, so an answer given within this very
        // call still finds them and clears them.
        Korvel::Framework::Core::Messages::Publish(
            Events::ChannelId::User::RENAME_REQUEST, newName,
            Engine::Delegate<void(bool)>(this, &CompetitionsProfilePopup::OnNameRequestConfirmed));
        // Listeners hear of the new name while it is still unconfirmed and are called again with
        // the answer, so they should read the name afresh each time.
        UsernameChanged.Invoke();
    }

    void CompetitionsProfilePopup::OnNameRequestConfirmed(bool result)
    {
        SetShown(m_LoadingRenameObject.Get(), false);
        // Editing is possible again after either answer, so a refused name can be corrected at
        // once.
        SetNameEditable(true);
        if (!result)
        {
            ++*m_RenameFails;
            // Without a designed animation the name field itself shakes, as a leaderboard row
            // does.
            if (Korvel::Framework::Animation::TweenAnimator* fail = m_RenameFailAnimator.Get();
                fail != nullptr && fail->SequenceBuilder)
                fail->Play();
            else if (Engine::UI::TextInput* name = m_ProfileName.Get())
                Engine::Tweening::ShakePosition(name->Owner()->GetTransform(), 0.4f, {10, 0, 0}, 10, 90).Play();
            // Undoes the early local change both in the player details and in the field, before
            // listeners are told below.
            if (*m_PlayerDetails != nullptr)
                (*m_PlayerDetails)->ChangeUsername(*m_OriginalUsername);
            if (Engine::UI::TextInput* name = m_ProfileName.Get())
                name->SetTextWithoutNotify(*m_OriginalUsername);
        }
        UsernameChanged.Invoke();
    }

    // Name editing is switched off while the avatar editor is open, and CloseAvatarEditOverlay
    // switches it on again. The first page is loaded before the overlay appears.
    void CompetitionsProfilePopup::OnEditIconClicked()
    {
        if (Engine::UI::Button* edit = m_EditIconButton.Get())
            edit->Owner()->SetActive(false);
        SetShown(m_ProfileNameEditIcon.Get(), false);
        SetNameEditable(false);
        LoadAvatarIconsPage(0);
        SetShown(m_EditOverlay.Get(), true);
    }

    // Pages count from 0 but are shown from 1, so page 0 of 3 reads 1/3. The slots are refilled in
    // place, which is why the selected slot is forgotten here while the selected avatar is kept
    // and found again when its page comes back.
    void CompetitionsProfilePopup::LoadAvatarIconsPage(int page)
    {
        *m_CurrentAvatarIconPage = page;
        if (Engine::UI::Button* left = m_AvatarsLeftButton.Get())
            left->SetInteractable(page > 0);
        if (Engine::UI::Button* right = m_AvatarsRightButton.Get())
            right->SetInteractable(page < *m_MaxPages - 1);
        *m_SelectedAvatarSlot = nullptr;
        Write(m_AvatarPagesText, std::to_string(page + 1) + "/" + std::to_string(*m_MaxPages));
        Settings::ProfileAvatarSettingsCollection* avatars = Avatars();
        const int count = avatars != nullptr ? avatars->GetChildCount() : 0;
        const int slots = static_cast<int>(m_AvatarSlots.size());
        for (int i = 0; i < slots; ++i)
        {
            ProfileAvatarSlot* slot = m_AvatarSlots[static_cast<size_t>(i)].Get();
            if (slot == nullptr)
                continue;
            // With 6 slots, slot 1 on page 2 shows avatar 13. Slots past the end of the collection
            // on the last page are hidden.
            const int position = slots * page + i;
            Settings::ProfileAvatarSettings* avatar = position < count ? (*avatars)[position] : nullptr;
            slot->Owner()->SetActive(avatar != nullptr);
            if (avatar == nullptr)
                continue;
            const bool unlocked = *m_AvatarInventory != nullptr && (*m_AvatarInventory)->IsAvatarUnlocked(*avatar);
            // Free avatars need no explanation; for the others the text depends on whether the
            // avatar belongs to a hero.
            const std::string lock = avatar->IsFree
                                         ? std::string()
                                         : Translated(avatar->HasHero ? m_HeroLockedNotOwned : m_HeroLockedMarket);
            slot->Setup(avatar, Engine::CatalogSprite(avatar->Icon.Key()), unlocked, false, lock);
            // A choice made in the editor comes first. Before one is made, the player's own avatar
            // is marked, but only if he really has one: the None entry that CurrentAvatar falls
            // back to is not marked.
            const bool picked = *m_SelectedAvatarSettings != nullptr
                                    ? avatar == *m_SelectedAvatarSettings
                                    : avatar == CurrentAvatar() && *m_PlayerDetails != nullptr &&
                                          (*m_PlayerDetails)->ProfileAvatar() != nullptr;
            if (picked)
            {
                // The marked avatar also becomes the current choice, so confirming without another
                // tap applies it again.
                slot->Select();
                *m_SelectedAvatarSlot = slot;
                *m_SelectedAvatarSettings = avatar;
            }
        }
    }

    void CompetitionsProfilePopup::OnAvatarsLeftClicked()
    {
        // Repeats the limit set on the button, so a call from elsewhere cannot lead to a page
        // below 0; the right button guards the upper end in the same way.
        if (*m_CurrentAvatarIconPage > 0)
            LoadAvatarIconsPage(*m_CurrentAvatarIconPage - 1);
    }

    void CompetitionsProfilePopup::OnAvatarsRightClicked()
    {
        if (*m_CurrentAvatarIconPage < *m_MaxPages - 1)
            LoadAvatarIconsPage(*m_CurrentAvatarIconPage + 1);
    }

    // The first tap on an unlocked avatar selects it and a second tap on it confirms. A tap on a
    // locked one only explains why and leaves the selection as it was.
    void CompetitionsProfilePopup::OnAvatarIconClicked(ProfileAvatarSlot* slot)
    {
        if (slot == nullptr)
            return;
        if (slot->IsSelected())
        {
            AvatarConfirm();
            return;
        }
        if (!slot->IsUnlocked())
        {
            slot->DisplayLockMessage();
            return;
        }
        // Empty when the chosen avatar is on another page, where there is no visible mark to
        // remove.
        if (ProfileAvatarSlot* previous = *m_SelectedAvatarSlot)
            previous->Deselect();
        slot->Select();
        *m_SelectedAvatarSlot = slot;
        *m_SelectedAvatarSettings = slot->Settings();
    }

    void CompetitionsProfilePopup::AvatarConfirm()
    {
        // Kept in a local because CloseAvatarEditOverlay clears the field, while the icon is still
        // needed after it.
        Settings::ProfileAvatarSettings* picked = *m_SelectedAvatarSettings;
        if (picked == nullptr || *m_PlayerDetails == nullptr)
        {
            CloseAvatarEditOverlay();
            return;
        }
        SetImage(m_ProfileIcon, nullptr);
        (*m_PlayerDetails)->SetProfileAvatar(picked);
        CloseAvatarEditOverlay();
        SetImage(m_ProfileIcon, Engine::CatalogSprite(picked->Icon.Key()));
    }

    // Also the way out without confirming: the choice is dropped, so the next opening starts from
    // the player's own avatar again.
    void CompetitionsProfilePopup::CloseAvatarEditOverlay()
    {
        SetShown(m_EditOverlay.Get(), false);
        *m_CurrentAvatarIconPage = -1;
        *m_SelectedAvatarSettings = nullptr;
        *m_SelectedAvatarSlot = nullptr;
        if (Engine::UI::Button* edit = m_EditIconButton.Get())
            edit->Owner()->SetActive(true);
        SetShown(m_ProfileNameEditIcon.Get(), true);
        SetNameEditable(true);
    }

    // Closes at most one inner part per call and says whether it did. With both open, the report
    // dialog goes first and the avatar editor on the next call; false tells the caller that only
    // the popup itself is left to close.
    bool CompetitionsProfilePopup::CloseInnerOverlay()
    {
        if (CompetitionsProfileReportPopup* report = m_ReportPopup.Get();
            report != nullptr && report->Owner()->ActiveSelf())
        {
            report->Owner()->SetActive(false);
            return true;
        }
        if (Engine::SceneObject* editor = m_EditOverlay.Get(); editor != nullptr && editor->ActiveSelf())
        {
            CloseAvatarEditOverlay();
            return true;
        }
        return false;
    }

    void CompetitionsProfilePopup::OnReportClicked()
    {
        if (CompetitionsProfileReportPopup* report = m_ReportPopup.Get())
        {
            // The dialog gets the player's id before it appears, since its report button sends
            // whichever id was stored last.
            report->Setup(*m_PlayerId);
            report->Owner()->SetActive(true);
        }
    }
} // namespace Scripts::Runtime::Competitions
