/*
 * Exercises the key-value store through its public calls and, where the file itself matters,
 * through SQLite directly. Most persistence tests write in an inner scope and reopen afterwards,
 * because a file admits one store at a time and destroying the store releases it. The later tests
 * cover the process-wide Prefs functions, where ScopedPrefs supplies a temporary data folder, and
 * the runtime extension that commits when a frame ends. Log captures verify what is reported for a
 * first start and for a file that cannot be used.
 */
#include "engine/storage/Prefs.h"
#include "engine/log/Log.h"
#include "engine/storage/PrefsFrameCommit.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

namespace
{
    using Engine::Storage::PrefsError;
    using Engine::Storage::PrefsStore;
    using Engine::Testing::TemporaryFolder;

    std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& folder, const std::string& prefix)
    {
        std::vector<std::filesystem::path> found;
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        return found;
    }

    // GoogleTest builds a new fixture object for each test, so each one starts with its own folder
    // and no store file.
    class PrefsStoreTest : public ::testing::Test
    {
    protected:
        TemporaryFolder m_Folder;
        std::filesystem::path File() const { return m_Folder.Path() / "prefs.sqlite3"; }
    };

    TEST_F(PrefsStoreTest, TypedValuesReadBackAndOtherTypesGiveTheDefault)
    {
        PrefsStore store(File());
        store.SetString("name", "Zoë");
        store.SetInt("gems", -42);
        store.SetFloat("volume", 0.1f);

        EXPECT_EQ(store.GetString("name"), "Zoë");
        EXPECT_EQ(store.GetInt("gems"), -42);
        EXPECT_EQ(store.GetFloat("volume"), 0.1f);

        // Values are not converted between types: the integer -42 read as a float gives the
        // default 2.5, not -42.0.
        EXPECT_EQ(store.GetInt("name", 7), 7);
        EXPECT_EQ(store.GetFloat("gems", 2.5f), 2.5f);
        EXPECT_EQ(store.GetString("volume", "none"), "none");
        EXPECT_EQ(store.GetString("missing", "none"), "none");
        EXPECT_TRUE(store.HasKey("volume"));
        EXPECT_FALSE(store.HasKey("missing"));

        // A key holds one value of one type, so storing an integer replaces the string instead of
        // sitting beside it.
        store.SetInt("name", 3);
        EXPECT_EQ(store.GetString("name", "gone"), "gone");
        EXPECT_EQ(store.GetInt("name"), 3);
    }

    TEST_F(PrefsStoreTest, SavedValuesSurviveAReopenExactly)
    {
        // Holds a zero byte and a byte that is not valid UTF-8; the explicit length of 4 keeps
        // both.
        const std::string binary("a\0b\xff", 4);
        {
            PrefsStore store(File());
            store.SetString("", "empty key");
            store.SetString("binary", binary);
            store.SetString("long", std::string(100000, 'x'));
            store.SetInt("min", std::numeric_limits<int32_t>::min());
            store.SetInt("max", std::numeric_limits<int32_t>::max());
            store.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
            store.SetFloat("inf", -std::numeric_limits<float>::infinity());
            store.SetFloat("nan", std::nanf(""));
            store.SetString("Key", "upper");
            store.SetString("key", "lower");
            EXPECT_TRUE(store.Save());
            EXPECT_EQ(store.PendingCount(), 0u);
        }
        // The first store went out of scope above; were it still alive, this open would be
        // refused.
        PrefsStore store(File());
        EXPECT_EQ(store.GetString(""), "empty key");
        EXPECT_EQ(store.GetString("binary"), binary);
        EXPECT_EQ(store.GetString("long").size(), 100000u);
        EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
        EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
        EXPECT_EQ(store.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
        EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
        // NaN is unequal to itself, hence isnan. SQLite turns a bound NaN into NULL, so the
        // default of 1.0 matters here: it would come back if the stored value were taken for a
        // missing one.
        EXPECT_TRUE(std::isnan(store.GetFloat("nan", 1.0f)));
        // Keys that differ only in case must stay two entries.
        EXPECT_EQ(store.GetString("Key"), "upper");
        EXPECT_EQ(store.GetString("key"), "lower");
    }

    TEST_F(PrefsStoreTest, DeletesReachTheFile)
    {
        {
            PrefsStore store(File());
            store.SetString("a", "1");
            store.SetString("b", "2");
            store.Commit();
            store.DeleteKey("a");
            // Deleting a key that was never set must not upset the commit that follows.
            store.DeleteKey("never");
            store.Commit();
        }
        {
            PrefsStore store(File());
            EXPECT_FALSE(store.HasKey("a"));
            EXPECT_EQ(store.GetString("b"), "2");
            // No Commit or Save follows in this scope, so the deletion and the new value reach the
            // file through the store's destruction. Their order counts too: "after" is set once
            // everything is deleted and has to survive.
            store.DeleteAll();
            store.SetInt("after", 1);
            EXPECT_FALSE(store.HasKey("b"));
        }
        PrefsStore store(File());
        EXPECT_FALSE(store.HasKey("b"));
        EXPECT_EQ(store.GetInt("after"), 1);
    }

    TEST_F(PrefsStoreTest, FileAndFolderAreOwnerOnly)
    {
        // The folder does not exist yet, so the store has to create it, and its permissions can be
        // checked along with the file's.
        const auto nested = m_Folder.Path() / "new";
        PrefsStore store(nested / "prefs.sqlite3");
        store.SetInt("x", 1);
        store.Save();
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(nested).permissions() & perms::all, perms::owner_all);
        EXPECT_EQ(std::filesystem::status(nested / "prefs.sqlite3").permissions() & perms::all,
                  perms::owner_read | perms::owner_write);
    }

    TEST_F(PrefsStoreTest, ASecondStoreOnTheSameFileIsRefused)
    {
        PrefsStore first(File());
        // Caught by hand rather than with EXPECT_THROW so that the message can be examined as well
        // as the type.
        try
        {
            PrefsStore second(File());
            FAIL() << "opened twice";
        }
        catch (const PrefsError& error)
        {
            EXPECT_NE(std::string(error.what()).find("in use"), std::string::npos) << error.what();
        }
        // The refused open must leave the first store able to write.
        first.SetInt("still", 1);
        EXPECT_TRUE(first.Save());
    }

    TEST_F(PrefsStoreTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty)
    {
        struct Case
        {
            const char* Name;
            // A plain function pointer is enough because the lambdas below capture nothing.
            void (*Make)(const std::filesystem::path& file);
        };
        const Case cases[] = {
            {"truncated to nothing", [](const std::filesystem::path& file) { std::ofstream{file}; }},
            {"not a database",
             [](const std::filesystem::path& file) { std::ofstream(file) << "this is not a database at all"; }},
            {"someone else's table",
             [](const std::filesystem::path& file)
             {
                 // Makes a valid database whose prefs table has the wrong columns, so the file
                 // opens in SQLite and fails on its layout instead.
                 sqlite3* db = nullptr;
                 sqlite3_open(file.c_str(), &db);
                 sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
                 sqlite3_close(db);
             }},
        };
        for (const auto& c : cases)
        {
            // A folder for each case keeps the count of files moved aside at one.
            TemporaryFolder folder;
            const auto file = folder.Path() / "prefs.sqlite3";
            c.Make(file);
            // Taken before the store touches the file, to compare with the copy moved aside; for
            // the truncated case it is 0.
            const auto original = std::filesystem::file_size(file);

            Engine::Log::ScopedCapture capture;
            {
                PrefsStore store(file);
                EXPECT_FALSE(store.HasKey("anything")) << c.Name;
                store.SetInt("fresh", 1);
                EXPECT_TRUE(store.Save()) << c.Name;
            }
            const auto aside = FilesStartingWith(folder.Path(), "prefs.sqlite3.corrupt-");
            // Has to be a fatal check, since the next line reads the first element.
            ASSERT_EQ(aside.size(), 1u) << c.Name;
            EXPECT_EQ(std::filesystem::file_size(aside[0]), original) << c.Name;
            EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 1u) << c.Name;
            EXPECT_TRUE(capture.Contains("could not be read")) << c.Name;

            // The replacement file must be an ordinary store: it opens again and still has the
            // value saved after the recovery.
            PrefsStore reopened(file);
            EXPECT_EQ(reopened.GetInt("fresh"), 1) << c.Name;
        }
    }

    // Asks through a separate read-only connection, so the size comes from the file and not from
    // the store's own settings. Gives 0 when the query yields no row. The callers close their
    // store first.
    int PageSizeOf(const std::filesystem::path& file)
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &query, nullptr);
        const int size = sqlite3_step(query) == SQLITE_ROW ? sqlite3_column_int(query, 0) : 0;
        sqlite3_finalize(query);
        sqlite3_close(db);
        return size;
    }

    // A saved record of a few KB fits a page of a new store; a store made before keeps its own
    // page size and its values.
    TEST_F(PrefsStoreTest, ANewStoreTakesPagesARecordFitsInAndAnOldOneKeepsItsOwn)
    {
        // Sized to tell the two page sizes apart. In a WITHOUT ROWID table like the one below,
        // SQLite keeps about a quarter of a page per row in place: 4086 bytes of a 16384-byte
        // page, which holds this record, but 1002 bytes of a 4096-byte page, where the rest spills
        // into overflow pages.
        const std::string record(3500, 'r');
        {
            PrefsStore store(File());
            store.SetString("record", record);
            EXPECT_TRUE(store.Save());
        }
        EXPECT_EQ(PageSizeOf(File()), 16384);

        TemporaryFolder older;
        const auto oldFile = older.Path() / "prefs.sqlite3";
        {
            sqlite3* db = nullptr;
            sqlite3_open(oldFile.c_str(), &db);
            // The page size has to be set first, because it can no longer change once the database
            // is in WAL mode. The key is cast to a blob to match its column, and the row's kind of
            // 2 is what lets GetInt read the 12 back below.
            sqlite3_exec(db,
                         "PRAGMA page_size=4096; PRAGMA journal_mode=WAL; CREATE TABLE prefs (key BLOB PRIMARY KEY "
                         "NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID; INSERT INTO prefs VALUES "
                         "(CAST('gems' AS BLOB), 2, 12)",
                         nullptr, nullptr, nullptr);
            sqlite3_close(db);
        }
        {
            PrefsStore store(oldFile);
            EXPECT_EQ(store.GetInt("gems"), 12);
            store.SetString("record", record);
            EXPECT_TRUE(store.Save());
        }
        // Still the old size after a write that would have fitted better in larger pages, so
        // opening and saving did not rebuild the file.
        EXPECT_EQ(PageSizeOf(oldFile), 4096);
        PrefsStore reopened(oldFile);
        EXPECT_EQ(reopened.GetString("record"), record);
        EXPECT_EQ(reopened.GetInt("gems"), 12);
    }

    TEST_F(PrefsStoreTest, AMissingStoreIsAFirstStartAndSaysSoAtInfo)
    {
        // Starts before the store is opened, since the messages of interest are logged while
        // opening.
        Engine::Log::ScopedCapture capture;
        {
            PrefsStore store(File());
            EXPECT_FALSE(store.HasKey("anything"));
        }
        EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 0u);
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 0u);
        EXPECT_TRUE(capture.Contains("a first start"));
        EXPECT_TRUE(FilesStartingWith(m_Folder.Path(), "prefs.sqlite3.corrupt-").empty());

        // Drops the first opening's messages, or the check below would find the old "a first
        // start". The store was closed without a single value written, and its file must still
        // count as existing.
        capture.Clear();
        PrefsStore reopened(File());
        EXPECT_FALSE(capture.Contains("a first start"));
        EXPECT_TRUE(FilesStartingWith(m_Folder.Path(), "prefs.sqlite3.corrupt-").empty());
    }

    TEST_F(PrefsStoreTest, IsSafeToUseFromSeveralThreads)
    {
        constexpr int Threads = 4;
        constexpr int PerThread = 200;
        {
            PrefsStore store(File());
            std::vector<std::thread> workers;
            for (int t = 0; t < Threads; ++t)
            {
                // Takes t by value because the loop goes on changing it while the thread runs; the
                // store is shared by reference and outlives the threads, which are joined inside
                // its scope.
                workers.emplace_back(
                    [&store, t]
                    {
                        for (int i = 0; i < PerThread; ++i)
                        {
                            // The thread number in the key keeps the threads from overwriting each
                            // other, as in "k2_150", so each read must return exactly what the
                            // same thread just wrote.
                            const std::string key = "k" + std::to_string(t) + "_" + std::to_string(i);
                            store.SetString(key, key);
                            store.SetInt("counter" + std::to_string(t), i);
                            if (store.GetString(key) != key)
                                ADD_FAILURE() << key;
                            // Each thread commits at 0, 50, 100 and 150, so commits overlap with
                            // writes from the others. What is still pending at the end is left to
                            // the store's destruction.
                            if (i % 50 == 0)
                                store.Commit();
                        }
                    });
            }
            for (auto& worker : workers)
                worker.join();
        }
        PrefsStore store(File());
        for (int t = 0; t < Threads; ++t)
        {
            // Each counter is written by one thread in rising order, so the last value must be
            // 199.
            EXPECT_EQ(store.GetInt("counter" + std::to_string(t)), PerThread - 1);
            for (int i = 0; i < PerThread; ++i)
            {
                const std::string key = "k" + std::to_string(t) + "_" + std::to_string(i);
                EXPECT_EQ(store.GetString(key), key);
            }
        }
    }

    TEST(PrefsTest, TheSharedStoreLivesInTheDataFolder)
    {
        Engine::Storage::Testing::ScopedPrefs prefs;
        Engine::Storage::Prefs::SetString("player", "p-1");
        Engine::Storage::Prefs::SetInt("gold", 150);
        EXPECT_TRUE(Engine::Storage::Prefs::HasKey("player"));
        // Reads after this come from a newly opened store, which shows that the values reached the
        // file.
        prefs.Reopen();
        EXPECT_EQ(Engine::Storage::Prefs::GetString("player"), "p-1");
        EXPECT_EQ(Engine::Storage::Prefs::GetInt("gold"), 150);
        EXPECT_TRUE(std::filesystem::exists(prefs.File()));

        Engine::Storage::Prefs::Close();
        // The next use opens the store of the persistent data folder again.
        EXPECT_EQ(Engine::Storage::Prefs::GetInt("gold"), 150);
        // Compares paths as well, since a value alone would not show which file was opened.
        EXPECT_EQ(Engine::Storage::Prefs::Store()->Path(), prefs.File());
    }

    // A test that starts its next run before the last one's store is gone keeps writing into
    // the newer temporary folder, never into the player's own.
    TEST(PrefsTest, AnOlderScopedStoreGoingLeavesTheNewerOneOpen)
    {
        // Held by pointer so that it can go first; two locals would be destroyed in reverse order,
        // the newer one before the older.
        auto older = std::make_unique<Engine::Storage::Testing::ScopedPrefs>();
        Engine::Storage::Testing::ScopedPrefs newer;
        older.reset();
        // The older object must not undo settings that the newer one has since made its own.
        EXPECT_EQ(Engine::Storage::DataPaths::Persistent(), newer.Folder());
        Engine::Storage::Prefs::SetString("player", "p-2");
        EXPECT_EQ(Engine::Storage::Prefs::Store()->Path(), newer.File());
    }

    TEST(PrefsFrameCommitTest, TheJournalIsCommittedAtTheEndOfEveryFrame)
    {
        // Declared before the runtime so that it is destroyed after it, and the store's folder is
        // still there while the runtime shuts down.
        Engine::Storage::Testing::ScopedPrefs prefs;
        Engine::Testing::HeadlessRuntime runtime;
        runtime->Extension<Engine::Storage::PrefsFrameCommit>();

        Engine::Storage::Prefs::SetInt("gold", 5);
        Engine::Storage::Prefs::SetString("name", "x");
        // Both writes are still waiting because no frame has run yet; without this check, the zero
        // below could also come from writes that were never held back.
        EXPECT_EQ(Engine::Storage::Prefs::Store()->PendingCount(), 2u);
        runtime.RunFrames(1);
        EXPECT_EQ(Engine::Storage::Prefs::Store()->PendingCount(), 0u);
    }
} // namespace
