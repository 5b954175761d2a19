// links: korvel_persistence engine_storage engine_reflect engine_testing

// A player profile of 50 saved records of a few KB each, saved and loaded whole through
// the persistence manager and the preferences backend, as the game does when the screen
// changes (save) and at start (load).

#include "engine/reflect/Describe.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
    struct OwnedCard
    {
        int32_t Id = 0;
        int32_t Level = 1;
        int32_t Copies = 0;
        float Health = 1.0f;
        std::string Name;
    };

    struct ProfileRecord
    {
        int32_t Version = 3;
        int64_t Experience = 0;
        std::string PlayerName;
        std::vector<OwnedCard> Cards;
        std::map<std::string, int32_t> Counters;
        std::vector<int64_t> Timers;
    };
} // namespace

template <> constexpr auto Engine::Reflect::Describe<OwnedCard>()
{
    return Record<OwnedCard>("OwnedCard")
        .Field("Id", &OwnedCard::Id)
        .Field("Level", &OwnedCard::Level)
        .Field("Copies", &OwnedCard::Copies)
        .Field("Health", &OwnedCard::Health)
        .Field("Name", &OwnedCard::Name);
}

template <> constexpr auto Engine::Reflect::Describe<ProfileRecord>()
{
    return Record<ProfileRecord>("ProfileRecord")
        .Field("Version", &ProfileRecord::Version)
        .Field("Experience", &ProfileRecord::Experience)
        .Field("PlayerName", &ProfileRecord::PlayerName)
        .Field("Cards", &ProfileRecord::Cards)
        .Field("Counters", &ProfileRecord::Counters)
        .Field("Timers", &ProfileRecord::Timers);
}

namespace
{
    using namespace Korvel::Framework::Persistence;
    using Storage = DataStorage::BasicDataStorage<std::shared_ptr<ProfileRecord>>;

    constexpr int RecordCount = 50;

    std::shared_ptr<ProfileRecord> MakeRecord(int index)
    {
        auto record = std::make_shared<ProfileRecord>();
        record->Experience = 1000L * index;
        record->PlayerName = "Player " + std::to_string(index);
        for (int card = 0; card < 40; ++card)
            record->Cards.push_back(
                OwnedCard{card, 1 + card % 12, card * 7, 0.75f + card * 0.01f, "Card name " + std::to_string(card)});
        for (int counter = 0; counter < 12; ++counter)
            record->Counters["counter_" + std::to_string(counter)] = counter * index;
        for (int timer = 0; timer < 10; ++timer)
            record->Timers.push_back(638000000000000000LL + timer);
        return record;
    }

    // Fifty storages registered with one manager over the preferences backend, in a
    // preferences store of their own.
    struct Profile
    {
        Engine::Storage::Testing::ScopedPrefs Prefs;
        PlayerPrefsPersistenceService Service;
        PersistenceManager Manager{Service};
        std::vector<std::unique_ptr<Storage>> Storages;

        Profile()
        {
            for (int i = 0; i < RecordCount; ++i)
            {
                Storages.push_back(std::make_unique<Storage>("Record_" + std::to_string(i)));
                Storages.back()->RegisterToManager(Manager);
                Storages.back()->OnLoadSuccessful(MakeRecord(i));
            }
        }

        size_t StoredBytes() const
        {
            size_t bytes = 0;
            for (int i = 0; i < RecordCount; ++i)
                bytes += Engine::Storage::Prefs::GetString("Record_" + std::to_string(i)).size();
            return bytes;
        }
    };

    void ReportSize(benchmark::State& state, const Profile& profile)
    {
        state.counters["record_bytes"] = static_cast<double>(profile.StoredBytes()) / RecordCount;
    }

    // Every record into the store and committed, as at the end of a frame.
    void BM_SaveProfileCommitted(benchmark::State& state)
    {
        Profile profile;
        for (auto _ : state)
        {
            profile.Manager.SaveAll();
            benchmark::DoNotOptimize(Engine::Storage::Prefs::Commit());
        }
        ReportSize(state, profile);
    }

    // The same, waiting until it is on disk, as on pause and quit.
    void BM_SaveProfileDurable(benchmark::State& state)
    {
        Profile profile;
        for (auto _ : state)
        {
            profile.Manager.SaveAll();
            benchmark::DoNotOptimize(Engine::Storage::Prefs::Save());
        }
        ReportSize(state, profile);
    }

    // Every record read back from the open store.
    void BM_LoadProfile(benchmark::State& state)
    {
        Profile profile;
        profile.Manager.SaveAll();
        Engine::Storage::Prefs::Save();
        for (auto _ : state)
            profile.Manager.LoadAll();
        ReportSize(state, profile);
    }

    // The store opened from its file, then every record read, as at start.
    void BM_OpenAndLoadProfile(benchmark::State& state)
    {
        Profile profile;
        profile.Manager.SaveAll();
        Engine::Storage::Prefs::Save();
        for (auto _ : state)
        {
            profile.Prefs.Reopen();
            profile.Manager.LoadAll();
        }
        ReportSize(state, profile);
    }

    BENCHMARK(BM_SaveProfileCommitted)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_SaveProfileDurable)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_OpenAndLoadProfile)->Unit(benchmark::kMillisecond);
} // namespace
