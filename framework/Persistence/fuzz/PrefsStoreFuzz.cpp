// The preferences store's SQLite file under the saved records, opened as the game opens it at
// start. The first byte picks what the input is:
//  0: the file's bytes as they stand;
//  1: SQL run on a new file beforehand, so that a well-formed database holds what the store
//     never writes (other kinds, other value types, other tables, an altered "prefs").
// A file that is not a readable store is set aside and the store starts empty; PrefsError is
// the one error left, for a file that cannot be opened at all. The values are then read as
// each kind, and one change is saved.
#include "engine/storage/Prefs.h"
#include "engine/testing/Fuzz.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace
{
    // The script is only the setting: it may not run long or grow the file without bound.
    void RunScript(const std::string& file, const std::string& script)
    {
        sqlite3* db = nullptr;
        if (sqlite3_open(file.c_str(), &db) == SQLITE_OK)
        {
            sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
            int steps = 0;
            sqlite3_progress_handler(
                db, 1000, [](void* count) { return ++*static_cast<int*>(count) > 1000 ? 1 : 0; }, &steps);
            sqlite3_exec(db, script.c_str(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    const size_t mode = Engine::Testing::Fuzz::TakeMode(data, size, 2);
    const auto folder = Engine::Testing::Fuzz::Scratch::Fresh();
    const auto file = folder / Engine::Storage::Prefs::FileName;
    if (mode == 0)
        Engine::Testing::Fuzz::Scratch::Put(file, Engine::Testing::Fuzz::Text(data, size));
    else
        RunScript(file.string(), std::string(Engine::Testing::Fuzz::Text(data, size)));
    try
    {
        Engine::Storage::PrefsStore store(file);
        for (const char* key : {"PlayerId", "Level", "Volume", ""})
        {
            (void)store.HasKey(key);
            (void)store.GetString(key);
            (void)store.GetInt(key);
            (void)store.GetFloat(key);
        }
        store.SetInt("Visits", 1);
        (void)store.Save();
    }
    catch (const Engine::Storage::PrefsError&)
    {
    }
    return 0;
}
