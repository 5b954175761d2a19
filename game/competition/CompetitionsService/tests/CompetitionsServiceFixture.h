/*
 * Gives competition tests a real service wired to fakes, with builders for the backend records it
 * reads. A test adjusts the fakes, calls Start, and then drives the service through the returned
 * reference; calling Start again imitates a restart that keeps the saved result. The fakes belong
 * to the fixture and keep their state across restarts, while the service and its persistence
 * context are rebuilt. The destructor stops the service and clears the static rewards and
 * messages, so nothing shared leaks into the next test.
 */
#pragma once

#include "game/CompetitionsService/CompetitionsService.h"

#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "framework/Testing/ManualClock.h"
#include "game/Backend/IGameBackendConnectionService.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameStateData.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/ServicesTesting/FakeCloudProfile.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/Settings/CompetitionsSettings.h"
#include "game/Settings/CurrencySettings.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CompetitionsTesting
{
    namespace Backend = Scripts::Runtime::Backend;
    using Scripts::Runtime::Competitions::CompetitionsService;

    // Counts the set-ups and polls the service asks for, and answers the status the test sets.
    class FakeConnection final : public Backend::IGameBackendConnectionService
    {
    public:
        ENGINE_DECLARE_BASES(FakeConnection, Backend::IGameBackendConnectionService);

        int Setups = 0;
        std::vector<bool> Checks;
        // Left empty, it takes GetScreenData down the path where the screen has no current
        // competition.
        std::optional<Backend::PostCompetitionsStatusResponseData> Status;

        // Only counts; it does not call back into the service. A test that needs a competition in
        // place has to call the service's SetupCompetition itself.
        Engine::Task<> SetupCompetition(bool) override
        {
            ++Setups;
            return Engine::Task<>::CompletedTask();
        }
        // The answer is an already finished task holding a copy of Status as it is at the time of
        // the call, so later changes affect only later requests.
        Engine::Task<std::optional<Backend::PostCompetitionsStatusResponseData>> GetCompetitionStatusAsync(
            Engine::CancellationToken) override
        {
            return Engine::Task<std::optional<Backend::PostCompetitionsStatusResponseData>>::FromResult(Status);
        }
        // Keeps the argument of each poll in order, so a test can check both how many polls were
        // made and which flag they carried.
        void CheckForNotifications(bool often) override { Checks.push_back(often); }
        void ReportPlayer(const std::string&, bool, bool) override {}
        Engine::Task<std::optional<Backend::PlayerProfile>> GetPlayerProfileAsync(const std::string&,
                                                                                  Engine::CancellationToken) override
        {
            return Engine::Task<std::optional<Backend::PlayerProfile>>::FromResult(std::nullopt);
        }
    };

    class NamedPlayer final : public Scripts::Testing::PlayerDetailsStub
    {
    public:
        ENGINE_DECLARE_BASES(NamedPlayer, Scripts::Testing::PlayerDetailsStub);
        // Standings meant for the local player must use this id, or the service cannot find the
        // player in the list and records no rank change.
        std::string Id = "me";
        std::string PlayerId() const override { return Id; }
    };

    inline std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Currency(int32_t id, const std::string& name)
    {
        auto currency = std::make_shared<Korvel::Framework::Currencies::GameCurrency>();
        currency->SetId(id);
        currency->SetName(name);
        return currency;
    }

    // Builds one leaderboard entry. Its place in the Players list, not its score, decides the
    // index that the service compares.
    inline Backend::PostCompetitionsStatusPlayer Standing(std::string id, std::string name, int32_t score,
                                                          std::vector<Backend::Metric> metrics = {})
    {
        Backend::PostCompetitionsStatusPlayer player;
        player.Id = std::move(id);
        player.Name = std::move(name);
        player.Score = score;
        player.PlayerMetrics = std::move(metrics);
        return player;
    }

    // A competition record from now + the offsets in seconds.
    inline Backend::PostCompetitionsStatusResponseData Competition(const Engine::DateTime& now, double fromSeconds,
                                                                   double toSeconds,
                                                                   std::string type = "arena_points_earned",
                                                                   std::string id = "c1")
    {
        // Offsets may be negative: from -60 to 60 describes a competition already running, for
        // which the service waits 61 seconds when the delay is 3600. The default id is the same on
        // each call, so two records count as one competition unless the test passes another id.
        Backend::PostCompetitionsStatusResponseData item;
        item.Id = std::move(id);
        item.Type = std::move(type);
        // The times pass through text, as in a backend record, and keep millisecond precision;
        // finer parts of the clock's time are dropped.
        item.DatetimeStart = now.AddSeconds(fromSeconds).ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
        item.DatetimeEnd = now.AddSeconds(toSeconds).ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
        return item;
    }

    class CompetitionsServiceFixture : public ::testing::Test
    {
    protected:
        CompetitionsServiceFixture()
        {
            // With a minimum of 4 and an arena rank of 5, competitions start out enabled. The
            // service holds a pointer to Settings, so a later change counts the next time the
            // value is read.
            Settings.MinArenaRank = 4;
            Settings.ScorePerChestOpen = 5;
            Currencies.Gold = Gold;
            Currencies.CompetitionsScorePoints = Points;
            Progress.State.ArenaProgres.ArenaRank = 5;
            // Must be changed before Start, because the service copies the delay during its
            // initialisation.
            Remote.Record.CompetitionsUpdateCheckTimerSeconds = 3600;
            Adventure.Unlocked = true;
        }
        ~CompetitionsServiceFixture() override
        {
            // Stop comes first, while the fakes the service points to still exist; the members are
            // destroyed only after this body ends.
            Stop();
            CompetitionsService::ResetStatics();
            Korvel::Framework::Core::Messages::Reset();
        }

        // A game start over what the earlier start saved.
        CompetitionsService& Start()
        {
            // The saved text is read before Stop destroys the old context and written back once
            // the new one exists, so it carries over whatever the contexts do to the stored
            // preferences. The first start has no context and nothing to carry.
            const std::string saved = m_Context != nullptr ? Engine::Storage::Prefs::GetString(Key()) : "";
            Stop();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(Key(), saved);
            m_Service = std::make_unique<CompetitionsService>(std::make_unique<CompetitionsService::Storage>(Key()),
                                                              &Settings, &Currencies);
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // The context receives plain pointers, so the listed objects must outlive its use of
            // them. The fakes do so as fixture members, and the service through the order kept in
            // Stop.
            m_Context->Start({Descriptor(&Progress), Descriptor(&Player), Descriptor(&Connection), Descriptor(&Cloud),
                              Descriptor(&Clock), Descriptor(&Wallet), Descriptor(&State), Descriptor(&Remote),
                              Descriptor(&Adventure), Descriptor(&Map), Descriptor(m_Service.get())});
            // The reference is valid only until the next Start or Stop, which destroys this
            // service.
            return *m_Service;
        }

        // Deinitialises while the service still exists, then destroys the service before the
        // context it was registered with. A second call finds both pointers empty and does
        // nothing.
        void Stop()
        {
            if (m_Context != nullptr)
                m_Context->Services().Deinitialize();
            m_Service.reset();
            m_Context.reset();
        }

        static std::string Key() { return Scripts::Runtime::Competitions::CompetitionFinishedData::PersistenceKey; }

        Scripts::Runtime::Settings::CompetitionsSettings Settings;
        Scripts::Runtime::Settings::CurrencySettings Currencies;
        // Created by member initialisers, so both currencies exist before the constructor body
        // puts them into the settings.
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Gold = Currency(1, "Gold");
        std::shared_ptr<Korvel::Framework::Currencies::GameCurrency> Points = Currency(9, "CompetitionsScorePoints");
        Scripts::Testing::InMemoryBattleProgress Progress;
        NamedPlayer Player;
        FakeConnection Connection;
        Scripts::Testing::FakeCloudProfile Cloud;
        Korvel::Framework::Testing::ManualClock Clock;
        Scripts::Testing::FakeWallet Wallet;
        Scripts::Testing::FakeGameStateData State;
        Scripts::Testing::FakeRemoteConfig Remote;
        Scripts::Testing::FakeAdventureService Adventure;
        Scripts::Testing::MapServiceStub Map;

    private:
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<CompetitionsService> m_Service;
    };
} // namespace CompetitionsTesting
