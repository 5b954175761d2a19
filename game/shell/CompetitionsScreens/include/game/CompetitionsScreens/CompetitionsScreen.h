/*
 * Declares the screen behind the competitions tab: links to its scene objects, the services it
 * works with and the state it keeps between frames. SetupCompetitionData loads the standings and
 * settles on a state, ChangeCompetitionState takes the screen into that state, and
 * UpdateCompetition runs the countdowns frame by frame. Row taps arrive at
 * OnCompetitionsLeaderboardRowScriptClicked; a remote player's profile is then loaded by a
 * coroutine whose result counts only while its generation is current. The scene links are public
 * fields, while services and running state are private and partly readable through small
 * accessors.
 */
#pragma once

#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Screens/ScreenView.h"
#include "framework/Scrolling/Infinity/InfinityScrollView.h"
#include "game/BattleHub/Navigation/INavigationScreenView.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Competitions/CompetitionsScreenData.h"
#include "game/CompetitionsScreens/CompetitionsLeaderboardRowScript.h"
#include "game/CompetitionsScreens/CompetitionsProfilePopup.h"
#include "game/CompetitionsScreens/CompetitionsRuleInfoWidget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Framework::Core
{
    class ITimeService;
}
namespace Scripts::Cards
{
    // A declaration is enough here because std::shared_ptr may name an incomplete type; the full
    // definition is needed where the pointer is first created from an object.
    class CardsPlayerHero;
}
namespace Scripts::Runtime::Analytics
{
    class IGameStatsTrackingService;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Backend
{
    class IGameBackendConnectionService;
    // Used here only as a reference parameter, so the header does without the backend's
    // definition.
    struct PlayerProfile;
} // namespace Scripts::Runtime::Backend
namespace Scripts::Runtime::Player
{
    class IPlayerDetails;
    class IPlayerHeroes;
} // namespace Scripts::Runtime::Player
namespace Scripts::Runtime::UI::Navigation
{
    class NavigationPanel;
}

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;

    // The navigation bar's screen of the backend competitions: the running competition's kind
    // and rules, the time to its end or to the next start, its leaderboard with the podium and
    // the local player pinned, and the local player's name, avatar and medals. Tapping a row
    // opens that player's profile; the local player's pinned row finds his own row instead.
    class CompetitionsScreen final : public Korvel::Framework::Screens::ScreenView<CompetitionsScreen>,
                                     public Boothstrap::IInitializableContext,
                                     public Scripts::Runtime::UI::Navigation::INavigationScreenView
    {
    public:
        ENGINE_DECLARE_BASES(CompetitionsScreen, Korvel::Framework::Screens::Screen, Boothstrap::IInitializableContext);

        static constexpr const char* TemplateAddress = "ui/screens/CompetitionsScreen";
        // The doubled backslashes are C++ escapes: the format text itself has one backslash before
        // each colon, which marks the colon as a literal separator between the day, hour, minute
        // and second fields.
        static constexpr const char* CountdownFormat = "dd\\:hh\\:mm\\:ss";

        // The states exclude each other, and a new screen starts in None. NotAllowed shares its
        // title text with the finished competition, so both have to write that text when they are
        // shown.
        enum class CompetitionState : int32_t
        {
            None = 0,
            LoadingData = 1,
            WillStart = 2,
            Active = 3,
            NotAllowed = 4,
        };

        using Row = CompetitionsLeaderboardRowScript;
        using Profile = CompetitionsLeaderboardProfile;

        // The scroller cannot show the podium: its rows count from board position 3, so index 0 is
        // already fourth place. These three rows therefore stand for board positions 0, 1 and 2.
        Engine::ObjectRef<Row> m_PinnedFirstPlayerRow;
        Engine::ObjectRef<Row> m_PinnedSecondPlayerRow;
        Engine::ObjectRef<Row> m_PinnedThirdPlayerRow;
        Engine::ObjectRef<Row> m_PinnedLocalPlayerRow;
        // Creates its rows itself, so they are not linked here; OnScrollItemInstantiated is where
        // the screen gets hold of a new one.
        Engine::ObjectRef<Korvel::Framework::Scrolling::Infinity::InfinityScrollView> m_InfinityScroller;
        Engine::ObjectRef<CompetitionsProfilePopup> m_ProfileEditPopup;
        Engine::ObjectRef<CompetitionsRuleInfoWidget> m_RuleInfoWidget;
        Engine::ObjectRef<Engine::UI::Text> m_PlayerName;
        Engine::ObjectRef<Engine::UI::Image> m_PlayerAvatar;
        Engine::ObjectRef<Engine::UI::Text> m_MedalsBronzeText;
        Engine::ObjectRef<Engine::UI::Text> m_MedalsSilverText;
        Engine::ObjectRef<Engine::UI::Text> m_MedalsGoldText;
        Engine::ObjectRef<Engine::SceneObject> m_EndsInGameObject;
        Engine::ObjectRef<Engine::UI::Text> m_EndsInText;
        // Its parent is the starts-in group.
        Engine::ObjectRef<Engine::UI::Text> m_StartsInText;
        Engine::ObjectRef<Engine::SceneObject> m_CompetitionOverGameObject;
        // One label for two messages, the competition being over and the player not being allowed
        // in; the two private text fields at the end of the class hold the wordings.
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionOverOrNotAllowedTitleText;
        Engine::ObjectRef<Engine::UI::Text> m_CompetitionNotAllowedRankText;
        Engine::ObjectRef<Engine::SceneObject> m_LoadingDataGameObject;
        Engine::ObjectRef<Engine::SceneObject> m_LoadingFailedOverlay;
        Engine::ObjectRef<Engine::SceneObject> m_CompetitionInfoGameObject;
        Engine::ObjectRef<Engine::SceneObject> m_FacebookWarningGameObject;
        Engine::ObjectRef<Engine::UI::Button> m_ProfileEditButton;
        Engine::ObjectRef<Engine::UI::Button> m_ProfileEditCloseButton;
        Engine::ObjectRef<Scripts::Runtime::UI::Navigation::NavigationPanel> m_NavigationPanel;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        Scripts::Runtime::UI::Navigation::NavigationPanel* Navigation() const override
        {
            return m_NavigationPanel.Get();
        }

        // One data load: the backend's standings, then the state they call for.
        Engine::Task<> SetupCompetitionData();
        void ChangeCompetitionState(CompetitionState state);
        // The countdowns and what their ends start; run every frame while shown.
        void UpdateCompetition();
        void EndCompetition();
        // Matches the rows' click event, which is static and shared by all rows. A handler left on
        // it would outlive this screen, so it has to be taken off again when the screen is torn
        // down.
        void OnCompetitionsLeaderboardRowScriptClicked(Row* sender, const Profile& profile);
        void OnProfileEditClicked();
        void OnProfileEditCloseClicked();
        void OnLocalPlayerUsernameChanged();
        void OnScrollItemInstantiated(Korvel::Framework::Scrolling::Infinity::InfinityScrollView* sender,
                                      Engine::SceneObject* row);

        CompetitionsProfilePopup::ProfileData GetLocalPlayerProfileData() const;
        CompetitionsProfilePopup::ProfileData GetRemotePlayerProfileData(const Backend::PlayerProfile& profile) const;

        CompetitionState State() const { return *m_CompetitionState; }
        // Returns a reference to the field, null until data is set. A caller that needs the data
        // beyond the next load must copy the shared pointer, since the field may by then hold
        // other data.
        const std::shared_ptr<CompetitionsScreenData>& ScreenData() const { return *m_ScreenData; }
        // The rows are plain pointers owned by the scene, and the list can change as rows are
        // created, so do not keep the reference or iterators across frames.
        const std::vector<Row*>& AllRows() const { return *m_AllRows; }
        Row* LastClickedRow() const { return *m_LastClickedRow; }
        // Whether the starts-in group is shown.
        bool StartsInShown() const;

        static Engine::SceneObject* BuildTemplate();

        // On top with the profile popup open, a close (the back key's) closes the popup's topmost
        // part instead of the screen.
        bool OnCanHideScreen(bool isTopScreen) override;

    protected:
        Engine::Task<> OnSetupBeforeShow() override;
        void OnShow(bool isOnTop) override;
        void OnUpdate(float time, bool isTopScreen) override;
        void OnBeforeHide(bool stayOnStack, bool isOnTop) override;
        void OnHide(bool stayOnStack, bool isOnTop) override;

    private:
        Engine::DateTime UtcNow() const;
        void WriteMedals();
        void ShowPlayerAvatar();
        void FillLeaderboard();
        void ShowLeaderboard();
        int LocalPlayerIndex() const;
        void StopProfileLoad();
        Engine::Task<> HighlightLocalPlayerRow(int index);
        // The id is taken by value because a coroutine keeps its parameters in its own frame; a
        // reference could dangle after the first suspension. The generation is the number current
        // at the start: a load begun with 4 is out of date once the field reads 5.
        Engine::Task<> LoadProfile(std::string playerId, int generation);
        void ShowProfile(const CompetitionsProfilePopup::ProfileData& data);
        void SetStartsInShown(bool shown);

        // The service pointers are borrowed and null until they are set, so code that can run
        // before initialization must check them.
        Engine::Transient<ICompetitionsService*> m_CompetitionsService{nullptr};
        Engine::Transient<Player::IPlayerDetails*> m_PlayerDetails{nullptr};
        Engine::Transient<Player::IPlayerHeroes*> m_PlayerHeroes{nullptr};
        Engine::Transient<Backend::IGameBackendConnectionService*> m_BackendConnection{nullptr};
        Engine::Transient<Analytics::IGameStatsTrackingService*> m_GameStats{nullptr};
        Engine::Transient<Korvel::Framework::Core::ITimeService*> m_TimeService{nullptr};
        Engine::Transient<Arena::IBattleProgressService*> m_BattleProgress{nullptr};

        Engine::Transient<CompetitionState> m_CompetitionState{CompetitionState::None};
        Engine::Transient<std::shared_ptr<CompetitionsScreenData>> m_ScreenData;
        // MaxValue lies after every clock reading, so the start time counts as not reached until a
        // real one is stored.
        Engine::Transient<Engine::DateTime> m_NextCompetitionStartTime{Engine::DateTime::MaxValue()};
        // MinValue lies before every clock reading, so the first refresh is not held back by this
        // time.
        Engine::Transient<Engine::DateTime> m_NextCompetitionRefreshAttempt{Engine::DateTime::MinValue()};
        Engine::Transient<bool> m_DataSetupDone{false};
        Engine::Transient<Row*> m_LastClickedRow{nullptr};
        // Raised to drop the result of a running profile load.
        Engine::Transient<int> m_ProfileLoadGeneration{0};
        Engine::Transient<bool> m_ProfileLoading{false};
        // Pointers without ownership: an entry is valid only as long as its row exists in the
        // scene.
        Engine::Transient<std::vector<Row*>> m_AllRows;
        Engine::Transient<Settings::ProfileAvatarSettings*> m_PlayerAvatarSettings{nullptr};
        // The card of the shown remote player's hero, kept while the popup may show it.
        Engine::Transient<std::shared_ptr<Scripts::Cards::CardsPlayerHero>> m_RemoteHero;
        Engine::Transient<std::string> m_CompetitionOverTextLoc;
        Engine::Transient<std::string> m_CompetitionNotAllowedTextLoc;
        Engine::Transient<std::string> m_CompetitionNotAllowedRankLoc;
    };
} // namespace Scripts::Runtime::Competitions
