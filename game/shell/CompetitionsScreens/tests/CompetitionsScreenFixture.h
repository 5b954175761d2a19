/*
 * Builds a complete competitions screen in a headless runtime, with fakes for the services it
 * uses. A test puts standings into FakeCompetitions, and Load makes the screen fetch them and runs
 * the work to its end; what the screen sends out, such as reports and profile requests, is
 * recorded in the fakes for the test to read. Time comes from a manual clock and stands still
 * until a test advances it. The fakes are fixture members registered by address, so the screen is
 * deinitialized in the destructor while they still exist.
 */
#pragma once

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Testing/ManualClock.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/Backend/IGameBackendConnectionService.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/CompetitionsScreens/CompetitionsScreen.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"
#include "game/ServicesTesting/FakeGameStats.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace CompetitionsScreenTesting
{
    using namespace Scripts::Runtime::Competitions;
    namespace Backend = Scripts::Runtime::Backend;
    using Screen = CompetitionsScreen;
    using State = CompetitionsScreen::CompetitionState;

    // The standings the test sets, and the flags the screen reads.
    class FakeCompetitions final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(FakeCompetitions, Scripts::Testing::CompetitionsServiceStub);

        // Without a value the fake plays a failed load, which differs from a loaded result that
        // holds no current competition.
        std::optional<CompetitionsScreenData> Data;
        // The screen turns to this when a load brings no current competition, to see whether the
        // last one is over.
        CompetitionsScreenData Old;
        // Failed loads are retried only while this is true.
        bool ActiveTime = true;
        bool Allowed = true;
        bool SignedOut = false;
        int32_t RequiredLevel = 0;
        CompetitionType Type = CompetitionType::ArenaPointsEarned;
        // Counts requests, failed ones included, so that tests can tell when a retry happened.
        int Loads = 0;

        Engine::Task<std::optional<CompetitionsScreenData>> GetScreenData() override
        {
            ++Loads;
            // The task is already complete and carries Data as it is at this call. A later change
            // needs another load to reach the screen.
            return Engine::Task<std::optional<CompetitionsScreenData>>::FromResult(Data);
        }
        CompetitionsScreenData GetOldScreenData() const override { return Old; }
        bool IsCompetitionActiveTime() const override { return ActiveTime; }
        bool IsCompetitionAllowed() const override { return Allowed; }
        bool IsCompetitionScoringDisabledForLogout() const override { return SignedOut; }
        int32_t GetCompetitionRequiredLevel() const override { return RequiredLevel; }
        CompetitionType CurrentCompetitionType() const override { return Type; }
    };

    // The profiles the test sets; the reports the screen sends.
    class FakeConnection final : public Backend::IGameBackendConnectionService
    {
    public:
        ENGINE_DECLARE_BASES(FakeConnection, Backend::IGameBackendConnectionService);

        // Keyed by player id. An id that is not here is answered with no profile rather than an
        // error.
        std::map<std::string, Backend::PlayerProfile> Profiles;
        std::vector<std::tuple<std::string, bool, bool>> Reports;
        // Ids in the order they were requested, also those without a profile, since the id is
        // noted before the lookup.
        std::vector<std::string> Asked;

        Engine::Task<> SetupCompetition(bool) override { return Engine::Task<>::CompletedTask(); }
        Engine::Task<std::optional<Backend::PostCompetitionsStatusResponseData>> GetCompetitionStatusAsync(
            Engine::CancellationToken) override
        {
            return Engine::Task<std::optional<Backend::PostCompetitionsStatusResponseData>>::FromResult(std::nullopt);
        }
        void CheckForNotifications(bool) override {}
        void ReportPlayer(const std::string& playerId, bool name, bool cheater) override
        {
            Reports.emplace_back(playerId, name, cheater);
        }
        Engine::Task<std::optional<Backend::PlayerProfile>> GetPlayerProfileAsync(const std::string& playerId,
                                                                                  Engine::CancellationToken) override
        {
            Asked.push_back(playerId);
            const auto found = Profiles.find(playerId);
            std::optional<Backend::PlayerProfile> profile;
            if (found != Profiles.end())
            {
                profile = found->second;
                // Setup runs on the copy handed out. A test therefore stores only raw metrics and
                // resources, and the stored profile stays as it was written for a second request.
                profile->Setup();
            }
            return Engine::Task<std::optional<Backend::PlayerProfile>>::FromResult(std::move(profile));
        }
    };

    // The local player "me", whose renames and avatar are kept.
    class LocalPlayer final : public Scripts::Testing::PlayerDetailsStub
    {
    public:
        ENGINE_DECLARE_BASES(LocalPlayer, Scripts::Testing::PlayerDetailsStub);

        std::string Id = "me";
        // Not owned; it points at an avatar that the test keeps alive. Null means that none was
        // saved.
        Scripts::Runtime::Settings::ProfileAvatarSettings* Avatar = nullptr;
        std::vector<std::string> Renames;

        std::string PlayerId() const override { return Id; }
        void ChangeUsername(const std::string& name) override
        {
            // Name lives in the stub base class, so a rename is visible at once to everything that
            // asks for the player's name.
            Name = name;
            Renames.push_back(name);
        }
        Scripts::Runtime::Settings::ProfileAvatarSettings* ProfileAvatar() const override { return Avatar; }
        void SetProfileAvatar(Scripts::Runtime::Settings::ProfileAvatarSettings* avatar) override { Avatar = avatar; }
    };

    // The leaderboard of n players, "p1" first; the local player at the place given (1-based), or
    // absent at 0.
    inline CompetitionsScreenData Standings(const Engine::DateTime& now, int players, int localPlace)
    {
        CompetitionsScreenData data;
        CompetitionsScreenData::CompetitionData current;
        // Started a day ago and ending in two days, so the competition is running at the given
        // time. Tests that need a finished one move the end into the past.
        current.CompetitionStart = now.AddDays(-1);
        current.CompetitionEnd = now.AddDays(2);
        current.LocalPlayerID = "me";
        // Scores fall by ten per place, 990 for the first and 980 for the second, so the order has
        // no ties. The local player replaces the player of his place: five players with place 2
        // give p1, me, p3, p4, p5.
        for (int i = 1; i <= players; ++i)
            current.Leaderboard.push_back({i == localPlace ? "me" : "p" + std::to_string(i),
                                           i == localPlace ? "Me" : "Player " + std::to_string(i), 1000 - i * 10, 0});
        data.CurrentCompetition = current;
        // The largest start with the smallest end says that no next competition is known.
        data.NextCompetitionStart = Engine::DateTime::MaxValue();
        data.NextCompetitionEnd = Engine::DateTime::MinValue();
        return data;
    }

    // The screen from its template, on a phone-sized canvas, initialized with fakes the way the
    // screen stack does it: the screen first, then its widgets.
    class CompetitionsScreenTest : public ::testing::Test
    {
    protected:
        CompetitionsScreenTest()
        {
            using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
            // The services must be registered before anything below is initialized with the
            // context.
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&competitions}, {&connection}, {&player}, {&clock}, {&stats}, {&progress}});
            player.Name = "Me";
            Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
            // The rectangle gives the template a size to lay itself out in; the scrolling list
            // depends on its layout to know which rows it needs.
            canvas->AddComponent<Engine::UI::LayoutRect>()->SetSizeDelta({540, 960});
            Engine::SceneObject* root = Engine::Instantiate(Screen::BuildTemplate(), canvas);
            screen = root->GetComponent<Screen>();
            screen->Initialize(context);
            screen->m_RuleInfoWidget->Initialize(context);
            screen->m_ProfileEditPopup->Initialize(context);
            // The report popup sits inside the profile popup and is initialized separately, after
            // its parent.
            screen->m_ProfileEditPopup->m_ReportPopup->Initialize(context);
            // The pinned rows get the address of the still empty table, so a test can fill it
            // later, before its load.
            for (Row* row : PinnedRows())
                row->SetRewardsTable(&rewards);
        }
        ~CompetitionsScreenTest() override
        {
            screen->DeInitialize();
            // The click event is shared by all rows and outlives this fixture. Without the reset,
            // a listener from one test would be called in the next.
            Row::ResetRowClick();
        }

        using Row = CompetitionsLeaderboardRowScript;

        // The podium in order of place, then the local player's own row, which can show the same
        // player as one of the first three.
        std::vector<Row*> PinnedRows() const
        {
            return {screen->m_PinnedFirstPlayerRow.Get(), screen->m_PinnedSecondPlayerRow.Get(),
                    screen->m_PinnedThirdPlayerRow.Get(), screen->m_PinnedLocalPlayerRow.Get()};
        }

        // One data load with these standings, run to its end.
        void Load(std::optional<CompetitionsScreenData> data)
        {
            competitions.Data = std::move(data);
            // Waits for the load itself; the frames after it give work left to the frame loop,
            // such as filling the list, a chance to run.
            runtime.Await(screen->SetupCompetitionData());
            runtime.RunFrames(2);
        }

        // Looks at the whole chain of parents, so an active object under a hidden panel counts as
        // not shown. A missing object counts as not shown too, which means a false result alone
        // does not prove that it exists.
        static bool Shown(Engine::Component* component)
        {
            return component != nullptr && component->Owner()->ActiveInHierarchy();
        }
        static bool Shown(const Engine::ObjectRef<Engine::SceneObject>& object)
        {
            return object.Get() != nullptr && object->ActiveInHierarchy();
        }

        // Declared first, and so destroyed last, after the other members.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        FakeCompetitions competitions;
        FakeConnection connection;
        LocalPlayer player;
        Korvel::Framework::Testing::ManualClock clock;
        Scripts::Testing::FakeGameStats stats;
        Scripts::Testing::InMemoryBattleProgress progress;
        Row::RewardsTable rewards;
        // Belongs to the scene created in the constructor, not to the fixture.
        Screen* screen = nullptr;
    };
} // namespace CompetitionsScreenTesting
