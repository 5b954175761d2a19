/*
 * Declares a player's profile popup together with the avatar slots and the report popup it opens
 * over itself. A caller fills a ProfileData and passes it to SetProfile; its local-player flag
 * decides whether the popup offers editing or a report. A slot reports a click by passing itself
 * through its event, and the popup keeps the pick apart from the avatar in use until it is
 * confirmed. A rename takes two calls, since the backend's answer comes back later. Services and
 * settings are held as plain pointers that start out null and are not owned here.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "framework/Animation/TweenAnimator.h"
#include "framework/Screens/ScreenWidget.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/ArmyPanel.h"
#include "game/CardWidgets/HeroCardPrefab.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Backend
{
    // Pointers are all this header needs of these types, so declaring them is enough; code that
    // calls into them has to include their headers.
    class IGameBackendConnectionService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
    class ProfileAvatarInventoryService;
} // namespace Scripts::Runtime::Player
namespace Scripts::Runtime::Settings
{
    class ProfileAvatarSettings;
    class ProfileAvatarSettingsCollection;
} // namespace Scripts::Runtime::Settings

namespace Scripts::Runtime::Competitions
{
    // One avatar of the editor's page: its picture, and whether it is locked or picked.
    class ProfileAvatarSlot final : public Engine::Behaviour<ProfileAvatarSlot>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> m_Image;
        Engine::ObjectRef<Engine::SceneObject> m_LockedOverlay;
        Engine::ObjectRef<Engine::SceneObject> m_SelectedOverlay;
        Engine::ObjectRef<Engine::UI::Text> m_LockInfoText;
        // Carries the slot itself, so one handler can serve all the slots and still know which was
        // clicked.
        Engine::Event<ProfileAvatarSlot*> OnClicked;

        // The caller decides whether the avatar is unlocked and selected; the slot has no access
        // to the inventory. The settings are kept by pointer and have to outlive the slot's use of
        // them.
        void Setup(Settings::ProfileAvatarSettings* settings, std::shared_ptr<Engine::Render::Sprite> loadedSprite,
                   bool isUnlocked, bool isSelected, const std::string& lockMessage);
        // A slot knows nothing of its neighbours, so moving the pick takes a Deselect on the old
        // slot as well as a Select on the new one.
        void Select();
        void Deselect();
        // Bound to the slot's button.
        void OnClick() { OnClicked.Invoke(this); }
        // Shows the lock message for 2 seconds.
        void DisplayLockMessage();

        // Null until Setup has been called with settings.
        Settings::ProfileAvatarSettings* Settings() const { return *m_Settings; }
        bool IsSelected() const { return *m_IsSelected; }
        bool IsUnlocked() const { return *m_IsUnlocked; }

    private:
        Engine::Transient<Settings::ProfileAvatarSettings*> m_Settings{nullptr};
        Engine::Transient<bool> m_IsSelected{false};
        Engine::Transient<bool> m_IsUnlocked{false};
        // Counts the lock messages shown, so that only the last one hides the text.
        Engine::Transient<int> m_LockMessageShown{0};
    };

    // Sends a report of another player (an inappropriate name, cheating) to the backend.
    class CompetitionsProfileReportPopup final
        : public Engine::Behaviour<CompetitionsProfileReportPopup, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        // The bases named here repeat the class's own base list, so a change to one belongs in the
        // other too.
        ENGINE_DECLARE_BASES(CompetitionsProfileReportPopup, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        Engine::ObjectRef<Engine::UI::Button> m_CloseButton;
        Engine::ObjectRef<Engine::UI::Button> m_ReportButton;
        Engine::ObjectRef<Engine::UI::Toggle> m_InappropriateNameToggle;
        Engine::ObjectRef<Engine::UI::Toggle> m_CheaterToggle;

        // The backend pointer is null before this, and no other method takes a source for it, so
        // initialization has to come before a report is sent.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Copies the id and does nothing else. Call it for each newly shown player before the
        // report button can be used, or the report would concern the player stored earlier, or an
        // empty id if there was none.
        void Setup(const std::string& reportedPlayerId) { *m_ReportedPlayerId = reportedPlayerId; }
        void OnReportButtonClicked();
        void OnCloseButtonClicked();

    private:
        Engine::Transient<Backend::IGameBackendConnectionService*> m_BackendService{nullptr};
        Engine::Transient<std::string> m_ReportedPlayerId;
    };

    // A competition player's profile. For the local player it edits the name (the backend
    // confirms it) and the avatar; for any other player it offers a report.
    class CompetitionsProfilePopup final
        : public Engine::Behaviour<CompetitionsProfilePopup, Korvel::Framework::Screens::ScreenWidget>,
          public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsProfilePopup, Korvel::Framework::Screens::ScreenWidget,
                             Boothstrap::IInitializableContext);

        struct ProfileData
        {
            std::string PlayerId;
            // Defaults to false, so a caller that leaves it unset gets the view of another player,
            // without the editing controls.
            bool IsLocalPlayer = false;
            std::string ProfileName;
            int32_t ArenaLevel = 0;
            int32_t ArenaTrophies = 0;
            int32_t BronzeMedals = 0;
            int32_t SilverMedals = 0;
            int32_t GoldMedals = 0;
            // Battles come before wins here, while WinRatio takes wins first. Both are int32_t, so
            // the compiler accepts a swap: 3 wins in 4 battles are 75 percent, the other way round
            // they would be 133.
            int32_t TotalBattles = 0;
            int32_t TotalWins = 0;
            int32_t UnitsKilled = 0;
            int32_t WinStreak = 0;
            std::shared_ptr<Engine::Render::Sprite> Icon;
            std::shared_ptr<Engine::Render::Sprite> ArenaBanner;
            // A borrowed pointer, unlike the shared sprites above: the hero has to stay alive for
            // as long as its card is shown. Null means that no hero was given.
            External_Assets::HexCombat::Scripts::Core::IPlayerHero* HeroCard = nullptr;
            std::vector<Screens::UnitStackPointer> UnitCards;
        };

        Engine::ObjectRef<Engine::UI::Image> m_ProfileIcon;
        Engine::ObjectRef<Engine::UI::Image> m_ArenaBanner;
        Engine::ObjectRef<Engine::UI::TextInput> m_ProfileName;
        Engine::ObjectRef<Engine::SceneObject> m_ProfileNameEditIcon;
        Engine::ObjectRef<Engine::UI::Text> m_ArenaLevel;
        Engine::ObjectRef<Engine::UI::Text> m_ArenaTrophies;
        Engine::ObjectRef<Engine::UI::Text> m_BronzeMedalsText;
        Engine::ObjectRef<Engine::UI::Text> m_SilverMedalsText;
        Engine::ObjectRef<Engine::UI::Text> m_GoldMedalsText;
        // Its parent is the streak badge.
        Engine::ObjectRef<Engine::UI::Text> m_WinStreakText;
        Engine::ObjectRef<Engine::UI::Text> m_StatisticsArenaBattles;
        Engine::ObjectRef<Engine::UI::Text> m_StatisticsArenaWins;
        Engine::ObjectRef<Engine::UI::Text> m_StatisticsArenaWinRatio;
        Engine::ObjectRef<Engine::UI::Text> m_StatisticsUnitsKilled;
        Engine::ObjectRef<Screens::HeroCardPrefab> m_ArmyHero;
        Engine::ObjectRef<Screens::ArmyPanel> m_ArmyCardsPanel;
        Engine::ObjectRef<Engine::UI::Button> m_EditIconButton;
        Engine::ObjectRef<Engine::UI::Button> m_ReportButton;
        Engine::ObjectRef<Engine::SceneObject> m_EditOverlay;
        // A vector rather than a fixed array, so code that fills a page has to go by its size and
        // cope with an empty one.
        std::vector<Engine::ObjectRef<ProfileAvatarSlot>> m_AvatarSlots;
        Engine::ObjectRef<Engine::UI::Text> m_AvatarPagesText;
        Engine::ObjectRef<Engine::UI::Button> m_AvatarsLeftButton;
        Engine::ObjectRef<Engine::UI::Button> m_AvatarsRightButton;
        Engine::ObjectRef<Engine::UI::Button> m_AvatarConfirmButton;
        Engine::ObjectRef<Engine::UI::Button> m_EditIconCloseButton;
        Engine::ObjectRef<Engine::SceneObject> m_LoadingRenameObject;
        // Optional: without one the name field shakes.
        Engine::ObjectRef<Korvel::Framework::Animation::TweenAnimator> m_RenameFailAnimator;
        Engine::ObjectRef<CompetitionsProfileReportPopup> m_ReportPopup;
        // These three are lookup terms, not text to display. They are ordinary members, so an
        // instance can replace the defaults.
        std::string m_ArenaTerm = "Competitions/profile_arena";
        std::string m_HeroLockedNotOwned = "Competitions/avatar_locked_hero";
        std::string m_HeroLockedMarket = "Competitions/avatar_locked_market";

        // Raised for the local player after a rename is sent and again after the backend's answer.
        Engine::Event<> UsernameChanged;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        // The counterpart of Initialize: pointers taken from the context and subscriptions made on
        // its services must not be used past this call.
        void DeInitialize() override;
        // The avatars the editor pages through; the settings' when none is given.
        void SetAvatars(Settings::ProfileAvatarSettingsCollection* avatars) { *m_Avatars = avatars; }

        // PlayerId and IsLocalPlayer answer from members that are empty and false until a profile
        // is set, so set one before relying on either.
        void SetProfile(const ProfileData& data);
        void Show();
        void Hide();
        bool IsShown() const;
        bool IsLocalPlayer() const { return *m_IsLocalPlayer; }
        const std::string& PlayerId() const { return *m_PlayerId; }

        // "-" below one battle, else the whole percentage of wins.
        static std::string WinRatio(int32_t wins, int32_t battles);

        // Begins the rename; the answer arrives separately in OnNameRequestConfirmed. In between,
        // the new name is sent but not yet accepted.
        void OnEditNameChanged(const std::string& newName);
        // A false result is a refusal, the case that RenameFails counts.
        void OnNameRequestConfirmed(bool result);
        void OnEditIconClicked();
        void LoadAvatarIconsPage(int page);
        void OnAvatarsLeftClicked();
        void OnAvatarsRightClicked();
        // Picking and confirming are separate steps: a click concerns the pick in the editor, and
        // AvatarConfirm is what settles it.
        void OnAvatarIconClicked(ProfileAvatarSlot* slot);
        void AvatarConfirm();
        void CloseAvatarEditOverlay();
        void OnReportClicked();
        // Closes the report or the avatar editor when one is open over the profile; false when none is.
        bool CloseInnerOverlay();

        // Is -1 before a page has been loaded, so check it before using it as an index.
        int CurrentAvatarIconPage() const { return *m_CurrentAvatarIconPage; }
        int MaxPages() const { return *m_MaxPages; }
        // The pick in the editor, which may differ from the player's current avatar; null when
        // nothing is picked.
        Settings::ProfileAvatarSettings* SelectedAvatar() const { return *m_SelectedAvatarSettings; }
        // How often a refused rename played the fail animation.
        int RenameFails() const { return *m_RenameFails; }

    private:
        // Read the collection through this rather than through m_Avatars, which stays null when no
        // collection was set and the settings' own is meant.
        Settings::ProfileAvatarSettingsCollection* Avatars() const;
        Settings::ProfileAvatarSettings* CurrentAvatar() const;
        void SetNameEditable(bool editable);
        void ShowEditControls(bool shown);
        void ShowArenaBanner(int32_t arenaLevel);
        // One method serves both directions, so subscribing and unsubscribing cover the same set
        // of events and cannot drift apart.
        void SubscribeLocal(bool subscribe);

        Engine::Transient<Player::IPlayerDetails*> m_PlayerDetails{nullptr};
        Engine::Transient<Player::ProfileAvatarInventoryService*> m_AvatarInventory{nullptr};
        Engine::Transient<Settings::ProfileAvatarSettingsCollection*> m_Avatars{nullptr};
        Engine::Transient<std::string> m_PlayerId;
        Engine::Transient<bool> m_IsLocalPlayer{false};
        Engine::Transient<int32_t> m_CurrentArenaLevel{0};
        // Starts at -1, which equals no page index, so the first page is not mistaken for one
        // already loaded.
        Engine::Transient<int> m_CurrentAvatarIconPage{-1};
        Engine::Transient<int> m_MaxPages{0};
        // Points at one of the slots in m_AvatarSlots. Slots are reused from page to page, so
        // after a page turn the same slot may show another avatar; the settings pointer below is
        // what identifies the pick.
        Engine::Transient<ProfileAvatarSlot*> m_SelectedAvatarSlot{nullptr};
        Engine::Transient<Settings::ProfileAvatarSettings*> m_SelectedAvatarSettings{nullptr};
        // The name from before an edit, needed to put the field back when the backend refuses the
        // new one.
        Engine::Transient<std::string> m_OriginalUsername;
        // Tells whether the local player's events are currently subscribed. A second subscription
        // would run the handlers twice, and one left behind could call into a popup that is gone.
        Engine::Transient<bool> m_Subscribed{false};
        Engine::Transient<int> m_RenameFails{0};
    };
} // namespace Scripts::Runtime::Competitions
