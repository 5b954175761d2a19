// links: korvel_persistence engine_storage engine_reflect engine_testing SQLite::SQLite3 simdjson::simdjson

// A player profile of 50 saved records of a few KB each, saved and loaded whole through
// the persistence manager and the preferences backend, as the game does when the screen
// changes (save) and at start (load). Beside each: the same rows written to SQLite by hand,
// and read back with a plain SELECT and a parse of each text, the least any store could do.

#include "engine/reflect/Describe.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Persistence/DataStorage/BasicDataStorage.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"

#include "SideBySideTiming.h"

#include <benchmark/benchmark.h>
#include <simdjson.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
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

    // The profile's stored rows in a SQLite file of their own, in the store's table shape,
    // written and read with nothing between the program and SQLite; on SQLite's default page
    // size unless given one.
    class RawStore
    {
    public:
        explicit RawStore(std::vector<std::pair<std::string, std::string>> rows, int pageSize = 0)
            : m_Rows(std::move(rows))
        {
            m_File =
                std::filesystem::temp_directory_path() / ("zelvan-raw-store-" + std::to_string(::getpid()) + ".db");
            std::filesystem::remove(m_File);
            sqlite3_open(m_File.c_str(), &m_Db);
            if (pageSize > 0)
                sqlite3_exec(m_Db, ("PRAGMA page_size=" + std::to_string(pageSize)).c_str(), nullptr, nullptr, nullptr);
            sqlite3_exec(m_Db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
            sqlite3_exec(m_Db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
            sqlite3_exec(m_Db,
                         "CREATE TABLE prefs (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) "
                         "WITHOUT ROWID",
                         nullptr, nullptr, nullptr);
            sqlite3_prepare_v2(m_Db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                               &m_Upsert, nullptr);
            sqlite3_prepare_v2(m_Db, "SELECT key, kind, value FROM prefs", -1, &m_Select, nullptr);
            Save();
        }

        ~RawStore()
        {
            sqlite3_finalize(m_Upsert);
            sqlite3_finalize(m_Select);
            sqlite3_close(m_Db);
            std::error_code ignored;
            std::filesystem::remove(m_File, ignored);
            std::filesystem::remove(m_File.string() + "-wal", ignored);
            std::filesystem::remove(m_File.string() + "-shm", ignored);
        }

        void Save()
        {
            sqlite3_exec(m_Db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (const auto& [key, value] : m_Rows)
            {
                sqlite3_bind_blob(m_Upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                sqlite3_bind_int(m_Upsert, 2, 2);
                sqlite3_bind_text(m_Upsert, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
                sqlite3_step(m_Upsert);
                sqlite3_reset(m_Upsert);
            }
            sqlite3_exec(m_Db, "COMMIT", nullptr, nullptr, nullptr);
        }

        size_t SelectAndParse()
        {
            size_t elements = 0;
            while (sqlite3_step(m_Select) == SQLITE_ROW)
            {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(m_Select, 2));
                const auto size = static_cast<size_t>(sqlite3_column_bytes(m_Select, 2));
                simdjson::dom::element root;
                if (m_Parser.parse(text, size, true).get(root) == simdjson::SUCCESS)
                    ++elements;
            }
            sqlite3_reset(m_Select);
            return elements;
        }

    private:
        std::vector<std::pair<std::string, std::string>> m_Rows;
        std::filesystem::path m_File;
        sqlite3* m_Db = nullptr;
        sqlite3_stmt* m_Upsert = nullptr;
        sqlite3_stmt* m_Select = nullptr;
        simdjson::dom::parser m_Parser;
    };

    int StorePageSize(const Profile& profile)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(profile.Prefs.File().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &query, nullptr);
        const int size = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
        sqlite3_finalize(query);
        sqlite3_close(db);
        return size;
    }

    std::vector<std::pair<std::string, std::string>> StoredRows()
    {
        std::vector<std::pair<std::string, std::string>> rows;
        for (int i = 0; i < RecordCount; ++i)
        {
            const std::string key = "Record_" + std::to_string(i);
            rows.emplace_back(key, Engine::Storage::Prefs::GetString(key));
        }
        return rows;
    }

    // Saving the profile as the game does, against the same rows written by hand: on SQLite's
    // default page size, or on the store's own when onStorePages.
    void SaveAgainstRawSqlite(benchmark::State& state, bool onStorePages)
    {
        Profile profile;
        profile.Manager.SaveAll();
        Engine::Storage::Prefs::Commit();
        RawStore raw(StoredRows(), onStorePages ? StorePageSize(profile) : 0);
        Bench::CompareSideBySide(
            state,
            [&]
            {
                profile.Manager.SaveAll();
                benchmark::DoNotOptimize(Engine::Storage::Prefs::Commit());
            },
            [&] { raw.Save(); }, "sqlite_us");
        if (onStorePages)
            state.counters["page_size"] = StorePageSize(profile);
    }

    void BM_SaveAgainstRawSqlite(benchmark::State& state)
    {
        SaveAgainstRawSqlite(state, false);
    }

    // What the store costs over SQLite when both lay the rows out alike.
    void BM_SaveAgainstRawSqliteOnTheStoresPages(benchmark::State& state)
    {
        SaveAgainstRawSqlite(state, true);
    }

    // Loading the profile from the open store, against a SELECT of the same rows and a parse
    // of each text.
    void BM_LoadAgainstRawSelectAndParse(benchmark::State& state)
    {
        Profile profile;
        profile.Manager.SaveAll();
        Engine::Storage::Prefs::Save();
        RawStore raw(StoredRows());
        Bench::CompareSideBySide(
            state, [&] { profile.Manager.LoadAll(); }, [&] { benchmark::DoNotOptimize(raw.SelectAndParse()); },
            "select_parse_us");
    }

    BENCHMARK(BM_SaveProfileCommitted)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_SaveProfileDurable)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_LoadProfile)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_OpenAndLoadProfile)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_SaveAgainstRawSqlite)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_SaveAgainstRawSqliteOnTheStoresPages)->Unit(benchmark::kMillisecond);
    BENCHMARK(BM_LoadAgainstRawSelectAndParse)->Unit(benchmark::kMillisecond);
} // namespace
