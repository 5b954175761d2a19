/*
 * Checks the preference store on two fixtures: one keeps its files in memory, where a test can
 * plant damaged text and count writes, the other uses real files in a temporary folder. A save
 * writes a temporary file, moves the main file to the backup and renames the temporary file to the
 * main one; loading falls back to the backup when the main file is gone or fails its checksum.
 * Tests reopen a store over the same files to act out a restart. The default store, the data
 * folder and the clock are shared by the whole process, so tests that change them put them back.
 */
#include "framework/Storage/LocalPrefsStore.h"
#include "framework/Storage/LocalPrefs.h"

#include "engine/log/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/DataPaths.h"
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>

using namespace Korvel::Framework::Core::Utils::Storage;

namespace
{
    // Sample record for the typed Get and Set; it reaches the store only through the Describe
    // specialization below, so a new field has to be listed there too.
    struct Identity
    {
        std::string PlayerId;
        int32_t Level = 0;
    };
} // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed around it. It also has to come before the first Get or Set of an Identity,
// which would otherwise use the general template.
template <> constexpr auto Engine::Reflect::Describe<Identity>()
{
    return Record<Identity>("Identity").Field("PlayerId", &Identity::PlayerId).Field("Level", &Identity::Level);
}

namespace
{
    // The three bytes of the UTF-8 byte order mark; the raw file tests cut exactly this many from
    // the front before comparing text.
    const std::string Bom = "\xEF\xBB\xBF";

    // Pins the clock that names the files set aside: 2026-12-27 20:30:00 UTC.
    struct PinnedClock
    {
        PinnedClock()
        {
            Engine::DateTime::SetClockForTests([] { return Engine::DateTime(2026, 12, 27, 20, 30, 0).Ticks(); });
        }
        // Runs on early returns as well, so the fixed time cannot leak into later tests.
        ~PinnedClock() { Engine::DateTime::ResetClock(); }
    };
    // The suffix that the pinned time produces, added to the full file path. It has to change
    // together with the date in PinnedClock.
    const std::string Stamp = ".corrupt-20261227T203000Z";

    class LocalPrefsInMemory : public ::testing::Test
    {
    protected:
        // Each test gets a fresh fixture and so empty files and a write count of zero. Stores
        // opened in one test share this backend, which is how a second Open() acts as a restart.
        InMemoryStorageBackend backend;
        const std::string main = "/data/prefs.dat";
        const std::string backup = "/data/prefs.dat.bak";
        const std::string temp = "/data/prefs.dat.tmp";

        // The store holds a plain pointer to the backend, so it must be gone before the fixture
        // is.
        std::unique_ptr<LocalPrefsStore> Open()
        {
            return std::make_unique<LocalPrefsStore>("prefs.dat", &backend, "/data");
        }

        // A file as the store would write it, with the right checksum.
        static std::string FileFor(LocalPrefsStore::Container container)
        {
            // The checksum covers the text with an empty "c", so the field is emptied first, the
            // sum taken, and the container serialized again with the sum filled in. The container
            // is passed by value, which leaves the caller's copy alone.
            container.c.clear();
            container.c = LocalPrefsStore::Checksum(LocalPrefsStore::Serialize(container));
            return LocalPrefsStore::Serialize(container);
        }
    };
} // namespace

TEST_F(LocalPrefsInMemory, WritesTheExactTextAndChecksum)
{
    // Written out as a literal because FileFor uses the same Checksum and Serialize as the store
    // and would follow any change in them. If this fails, files already saved by users would no
    // longer pass their check.
    EXPECT_EQ(LocalPrefsStore::Checksum(R"({"k":[],"v":[],"c":""})"), "7vECw2wrxL8PEFEs4RBxbbhX+aX6nwiR/WpqZgHmS4M=");

    auto store = Open();
    store->Set("deviceId", "abc");
    const std::string first = R"({"k":["deviceId"],"v":["abc"],"c":"cHUnmPXp9L2OwSGMjRvi9xwZR3+xIUn2xb+GlAlvgco="})";
    EXPECT_EQ(backend.Files().at(main), first);
    // The very first write also makes the backup.
    EXPECT_EQ(backend.Files().at(backup), first);
    // The temporary file was renamed to the main file, so nothing is left under its own name.
    EXPECT_EQ(backend.Files().count(temp), 0u);
    // One write for the temporary file and one for the first backup; moves are not counted.
    EXPECT_EQ(backend.WriteCount(), 2);

    // A quote, a backslash and a line break, the characters that JSON text must escape.
    store->Set("token", "t\"1\\\n");
    EXPECT_EQ(
        backend.Files().at(main),
        R"({"k":["deviceId","token"],"v":["abc","t\"1\\\n"],"c":"f2U1Eaa9mGxk27PU8WppYLP288z/i3z/CA7ErdkMLYA="})");
    // The backup trails by one write: the old main file was moved there, which is why the count
    // rises only from 2 to 3.
    EXPECT_EQ(backend.Files().at(backup), first);
    EXPECT_EQ(backend.WriteCount(), 3);

    // Reading its own file back gives the same entries.
    auto reopened = Open();
    EXPECT_EQ(reopened->Get("token", "fallback"), "t\"1\\\n");
    EXPECT_EQ(reopened->Get("deviceId", "fallback"), "abc");
}

TEST_F(LocalPrefsInMemory, FreshInstallAnswersFallbacksAndWritesNothing)
{
    auto store = Open();
    EXPECT_EQ(store->Get("missing", "fallback"), "fallback");
    // The type of the fallback selects the type that is read, here int instead of text.
    EXPECT_EQ(store->Get("missing", 7), 7);
    EXPECT_FALSE(store->Has("missing"));
    EXPECT_EQ(backend.WriteCount(), 0);
    EXPECT_TRUE(backend.Files().empty());
}

TEST_F(LocalPrefsInMemory, RecoversFromTheBackupAndKeepsTheUnreadableFileAside)
{
    PinnedClock clock;
    // The backup says p-1 and the main file p-2, so the value read later tells which file
    // answered.
    const std::string good = FileFor({{"playerId"}, {"p-1"}, ""});
    struct Case
    {
        const char* Name;
        std::function<void(std::map<std::string, std::string>&)> Damage;
    };
    // Each case spoils the main file differently. The hand-edited one is valid JSON with a wrong
    // checksum, so parsing alone would accept p-2.
    const Case cases[] = {
        {"main deleted", [&](auto& files) { files.erase(main); }},
        {"main edited by hand", [&](auto& files) { files[main] = R"({"k":["playerId"],"v":["p-2"],"c":"x"})"; }},
        {"main not JSON", [&](auto& files) { files[main] = "{\"k\":"; }},
        {"main without checksum", [&](auto& files) { files[main] = R"({"k":["playerId"],"v":["p-2"]})"; }},
        {"main without keys",
         [&](auto& files) {
             // Cuts the seven characters "k":[], after the opening brace, leaving an object with
             // only "v" and "c".
             files[main] = FileFor({{}, {}, ""}).replace(1, 7, "");
         }},
    };
    for (const auto& c : cases)
    {
        // Has to reset the write count along with the files, since every pass expects a count of
        // exactly 1.
        backend.Clear();
        backend.Files()[main] = FileFor({{"playerId"}, {"p-2"}, ""});
        backend.Files()[backup] = good;
        c.Damage(backend.Files());
        // Noted before the store opens, because loading creates the main file again.
        const bool mainGone = backend.Files().count(main) == 0;
        const std::string damaged = mainGone ? "" : backend.Files().at(main);

        Engine::Log::ScopedCapture capture;
        auto store = Open();
        EXPECT_EQ(store->Get("playerId", "none"), "p-1") << c.Name;
        // The main file is made again at once from the backup.
        EXPECT_EQ(backend.Files().at(main), good) << c.Name;
        EXPECT_EQ(backend.WriteCount(), 1) << c.Name;
        if (mainGone)
        {
            // A missing main file is restored without a warning; only one that exists but cannot
            // be read is reported.
            EXPECT_EQ(capture.Lines(), std::vector<std::string>{}) << c.Name;
        }
        else
        {
            EXPECT_EQ(backend.Files().at(main + Stamp), damaged) << c.Name;
            EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"warning: [LocalPrefs] " + main +
                                                                 " could not be read; kept as " + main + Stamp}))
                << c.Name;
        }

        // The next write keeps the good entries, and the backup stays a readable copy.
        store->Set("deviceId", "d");
        // This write moves the restored main file to the backup. Had the damaged file stayed in
        // place, it would have replaced the only good copy here.
        EXPECT_EQ(backend.Files().at(backup), good) << c.Name;
        EXPECT_EQ(Open()->Get("playerId", "none"), "p-1") << c.Name;
        EXPECT_EQ(backend.Files().count(main + Stamp), mainGone ? 0u : 1u) << c.Name;
    }
}

TEST_F(LocalPrefsInMemory, BothFilesUnreadableAreKeptAsideAndTheStoreStartsEmpty)
{
    PinnedClock clock;
    backend.Files()[main] = "garbage";
    backend.Files()[backup] = "garbage too";
    // Set aside earlier in the same second: never replaced.
    backend.Files()[main + Stamp] = "older garbage";

    Engine::Log::ScopedCapture capture;
    auto store = Open();
    EXPECT_FALSE(store->Has("anything"));
    // Setting a file aside is a move, so the count stays at zero, and no empty main file is
    // written in place of the lost one.
    EXPECT_EQ(backend.WriteCount(), 0);
    // The plain name for that second is taken, so the main file gets "-2" at the end. The backup
    // has its own path and needs no number.
    const std::map<std::string, std::string> aside{
        {main + Stamp, "older garbage"}, {main + Stamp + "-2", "garbage"}, {backup + Stamp, "garbage too"}};
    EXPECT_EQ(backend.Files(), aside);
    EXPECT_EQ(capture.Lines(),
              (std::vector<std::string>{
                  "warning: [LocalPrefs] " + main + " could not be read; kept as " + main + Stamp + "-2",
                  "warning: [LocalPrefs] " + backup + " could not be read; kept as " + backup + Stamp}));

    store->Set("a", "1");
    EXPECT_EQ(Open()->Get("a", ""), "1");
    for (const auto& [path, content] : aside)
        EXPECT_EQ(backend.Files().at(path), content) << path;
}

TEST_F(LocalPrefsInMemory, ADamagedBackupBehindAGoodMainFileIsKeptAsideBeforeTheNextWrite)
{
    PinnedClock clock;
    backend.Files()[main] = FileFor({{"a"}, {"1"}, ""});
    backend.Files()[backup] = "garbage";

    Engine::Log::ScopedCapture capture;
    auto store = Open();
    EXPECT_EQ(store->Get("a", ""), "1");
    // The warning comes from loading, before any Set, although the main file was good and its
    // value was used.
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"warning: [LocalPrefs] " + backup +
                                                         " could not be read; kept as " + backup + Stamp}));

    store->Set("a", "2");
    EXPECT_EQ(backend.Files().at(backup + Stamp), "garbage");
    // The backup now holds the former main file with the value 1, while the main file holds 2.
    EXPECT_EQ(backend.Files().at(backup), FileFor({{"a"}, {"1"}, ""}));
    EXPECT_EQ(Open()->Get("a", ""), "2");
}

TEST_F(LocalPrefsInMemory, MoreKeysThanValuesLoadsThePairsOnly)
{
    // The checksum fits this uneven text, so the file counts as readable: a and b get their
    // values, and c, which has none, is dropped.
    backend.Files()[main] = R"({"k":["a","b","c"],"v":["1","2"],"c":"pDwhZo/XQotk4IKNqkj79SpHAq2P/cvwsIvazjLW5ro="})";
    auto store = Open();
    EXPECT_EQ(store->Get("a", ""), "1");
    EXPECT_EQ(store->Get("b", ""), "2");
    EXPECT_FALSE(store->Has("c"));

    // A key listed twice keeps its later value.
    backend.Files()[main] = FileFor({{"a", "a"}, {"1", "2"}, ""});
    store->ForceReload();
    EXPECT_EQ(store->Get("a", ""), "2");
}

TEST_F(LocalPrefsInMemory, TypedValuesReadBackAsWritten)
{
    auto store = Open();
    store->Set("int", -45);
    // Compared for exact equality below, so the stored text must carry enough digits to give back
    // the same float.
    store->Set("float", 0.1f);
    store->Set("big float", 1e15f);
    store->Set("true", true);
    store->Set("false", false);
    // The cast selects the text overload. A null is stored as an empty text, so the key exists and
    // Get answers "" instead of the fallback.
    store->Set("null", static_cast<const char*>(nullptr));
    store->Set("record", Identity{"p-9", 3});

    EXPECT_EQ(store->Get("int", ""), "-45");
    EXPECT_EQ(store->Get("int", 0), -45);
    EXPECT_EQ(store->Get("float", 0.0f), 0.1f);
    EXPECT_EQ(store->Get("big float", 0.0f), 1e15f);
    EXPECT_EQ(store->Get("true", ""), "1");
    EXPECT_EQ(store->Get("false", ""), "0");
    EXPECT_EQ(store->Get("null", "fallback"), "");
    const Identity read = store->Get("record", Identity{});
    EXPECT_EQ(read.PlayerId, "p-9");
    EXPECT_EQ(read.Level, 3);

    // Unreadable texts answer the fallback.
    store->Set("text", "abc");
    // Above 2147483647, the largest 32-bit int, so Get answers the fallback instead of a wrapped
    // number.
    store->Set("huge", "99999999999");
    EXPECT_EQ(store->Get("text", 5), 5);
    EXPECT_EQ(store->Get("huge", 5), 5);
    EXPECT_EQ(store->Get("text", 2.5f), 2.5f);
    EXPECT_EQ(store->Get("null", Identity{"fallback", 1}).PlayerId, "fallback");
    EXPECT_EQ(store->Get("text", Identity{"fallback", 1}).PlayerId, "fallback");

    struct BoolCase
    {
        const char* Stored;
        bool Fallback;
        bool Expected;
    };
    // Only "1" and "0" are understood, and both are tried with the opposite fallback to show that
    // the text decided. For the other texts the fallback comes back, even for "true" and "false".
    for (const auto& c : {BoolCase{"1", false, true}, BoolCase{"0", true, false}, BoolCase{"true", false, false},
                          BoolCase{"false", true, true}, BoolCase{"yes", true, true}, BoolCase{"", false, false}})
    {
        store->Set("bool", c.Stored);
        EXPECT_EQ(store->Get("bool", c.Fallback), c.Expected) << c.Stored;
    }
}

TEST_F(LocalPrefsInMemory, WritesOnlyForRealChangesAndOncePerBatch)
{
    auto store = Open();
    {
        // The guard must be held in a named variable: the batch ends when it is destroyed, and a
        // discarded temporary would end it at once.
        auto outer = store->Batch();
        EXPECT_TRUE(store->IsBatching());
        for (int i = 0; i < 5; ++i)
            store->Set("outer" + std::to_string(i), i);
        {
            auto inner = store->Batch();
            for (int i = 0; i < 5; ++i)
                store->Set("inner" + std::to_string(i), i);
        }
        // The inner batch has ended but the outer is still open, so the ten changes are only in
        // memory.
        EXPECT_EQ(backend.WriteCount(), 0);
    }
    EXPECT_FALSE(store->IsBatching());
    EXPECT_EQ(backend.WriteCount(), 2); // the temporary file, and the backup of the first write

    {
        auto outer = store->Batch();
        auto inner = store->Batch();
        for (int i = 0; i < 10; ++i)
            store->Set("again" + std::to_string(i), i);
    }
    // Two nested batches closing together add one write, from 2 to 3; the backup is now made by a
    // move.
    EXPECT_EQ(backend.WriteCount(), 3);

    // Deleting an absent key changes nothing and does not write, unlike an idle batch or a
    // repeated Clear below.
    store->Delete("not there");
    EXPECT_EQ(backend.WriteCount(), 3);
    store->Delete("again0");
    EXPECT_EQ(backend.WriteCount(), 4);

    {
        auto idle = store->Batch(); // a batch that changes nothing still writes once
    }
    EXPECT_EQ(backend.WriteCount(), 5);

    store->Clear();
    store->Clear(); // clearing an empty store still writes
    EXPECT_EQ(backend.WriteCount(), 7);
    EXPECT_EQ(backend.Files().at(main), FileFor({{}, {}, ""}));
}

TEST_F(LocalPrefsInMemory, ForceReloadReadsTheFilesAgain)
{
    auto store = Open();
    store->Set("a", "1");
    backend.Files()[main] = FileFor({{"a"}, {"2"}, ""});
    EXPECT_EQ(store->Get("a", ""), "1"); // the store never notices changes by others
    store->ForceReload();
    // Still the two writes of the first Set: the planted file bypassed the counter, and reloading
    // a good file writes nothing.
    EXPECT_EQ(backend.WriteCount(), 2);
    EXPECT_EQ(store->Get("a", ""), "2");
}

TEST_F(LocalPrefsInMemory, TheDefaultStoreCanBeReplacedAndReset)
{
    // Hands over ownership; the default store then lives on beyond this scope while still using
    // the fixture's backend.
    LocalPrefs::SetDefault(Open());
    LocalPrefs::Set("a", 5);
    EXPECT_EQ(LocalPrefs::Get("a", 0), 5);
    EXPECT_TRUE(LocalPrefs::Has("a"));
    LocalPrefs::SetDefault(Open());
    EXPECT_EQ(LocalPrefs::Get("a", 0), 5); // a new store reads the same file
    // Needed before the fixture ends, or the default store would keep pointing at a destroyed
    // backend.
    LocalPrefs::ResetDefault();
}

namespace
{
    // Real files in a folder of their own.
    class LocalPrefsFiles : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // mkdtemp writes the chosen name over the X characters, so this must be a writable
            // array and not a pointer to a literal.
            char pattern[] = "/tmp/zelvan-prefs-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            folder = pattern;
        }
        void TearDown() override { std::filesystem::remove_all(folder); }

        std::string folder;
        std::string Main() const { return folder + "/prefs.dat"; }

        // Reads past the backend so that the byte order mark stays visible. A file that cannot be
        // opened gives an empty string.
        static std::string ReadRaw(const std::string& path)
        {
            std::ifstream file(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(file), {});
        }
    };

    // Stops a write at a chosen operation, the way a killed process would leave the files.
    class InterruptingBackend final : public IStorageBackend
    {
    public:
        // Gets the operation name and the path, which for a move is the source. While it is empty,
        // everything passes through; Exists and Read never ask it.
        std::function<bool(const std::string& op, const std::string& path)> StopAt;

        bool Exists(const std::string& path) override { return FileStorageBackend::Instance().Exists(path); }
        std::string Read(const std::string& path) override { return FileStorageBackend::Instance().Read(path); }
        void Write(const std::string& path, const std::string& content) override
        {
            // Asked before the real call, so a stopped operation leaves no trace on disk and the
            // earlier ones stay done.
            Check("write", path);
            FileStorageBackend::Instance().Write(path, content);
        }
        void Delete(const std::string& path) override
        {
            Check("delete", path);
            FileStorageBackend::Instance().Delete(path);
        }
        void Move(const std::string& source, const std::string& destination) override
        {
            Check("move", source);
            FileStorageBackend::Instance().Move(source, destination);
        }

    private:
        void Check(const std::string& op, const std::string& path)
        {
            // The first test matters because calling an empty std::function throws an exception of
            // its own.
            if (StopAt && StopAt(op, path))
                throw StorageIOError("interrupted");
        }
    };
} // namespace

// A test that points the data folder elsewhere and back must not leave the default store
// writing into the folder it started in (which the first fixture has removed by then).
TEST_F(LocalPrefsFiles, TheDefaultStoreFollowsTheDataFolderUntilOneIsGiven)
{
    const std::string first = folder + "/first";
    const std::string second = folder + "/second";
    // Drops any store given earlier, since only the built-in default follows the data folder.
    LocalPrefs::ResetDefault();
    Engine::Storage::DataPaths::SetPersistent(first);
    LocalPrefs::Set("where", "first");
    Engine::Storage::DataPaths::SetPersistent(second);
    EXPECT_EQ(LocalPrefs::Get("where", "nowhere"), "nowhere") << "a fresh folder is a fresh store";
    LocalPrefs::Set("where", "second");
    EXPECT_TRUE(std::filesystem::exists(second + "/prefs.dat"));

    // Going back finds the value saved before the switch, so the write of "second" did not land in
    // this folder.
    Engine::Storage::DataPaths::SetPersistent(first);
    EXPECT_EQ(LocalPrefs::Get("where", "nowhere"), "first");

    // A null backend means real files. The folder is fixed here, so the SetPersistent call that
    // follows does not move this store.
    LocalPrefs::SetDefault(std::make_unique<LocalPrefsStore>("given.dat", nullptr, folder));
    Engine::Storage::DataPaths::SetPersistent(second);
    LocalPrefs::Set("where", "given");
    EXPECT_TRUE(std::filesystem::exists(folder + "/given.dat")) << "a given store stays where it was put";

    LocalPrefs::ResetDefault();
    Engine::Storage::DataPaths::Reset();
}

TEST_F(LocalPrefsFiles, FilesCarryTheByteOrderMarkAndAreOwnerOnly)
{
    LocalPrefsStore store("prefs.dat", nullptr, folder);
    store.Set("token", "secret");
    // The second write turns the first main file into the backup, so the loop checks a file that
    // was moved as well as one freshly renamed.
    store.Set("token", "secret 2");
    for (const std::string& path : {Main(), Main() + ".bak"})
    {
        // The word struct is required because stat is also the name of the function called next.
        struct stat info
        {
        };
        ASSERT_EQ(stat(path.c_str(), &info), 0) << path;
        // The mask drops the file type bits; 0600 is read and write for the owner alone.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << path;
        // In-memory files hold the same text without the mark, so it comes from the file backend
        // and is not part of the checksummed text.
        EXPECT_EQ(ReadRaw(path).substr(0, 3), Bom) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(Main() + ".tmp"));
    EXPECT_EQ(ReadRaw(Main()).substr(3),
              LocalPrefsStore::Serialize(
                  {{"token"}, {"secret 2"}, LocalPrefsStore::Checksum(R"({"k":["token"],"v":["secret 2"],"c":""})")}));

    // A file without the mark reads as well.
    std::ofstream(Main(), std::ios::binary | std::ios::trunc) << LocalPrefsStore::Serialize(
        {{"token"}, {"plain"}, LocalPrefsStore::Checksum(R"({"k":["token"],"v":["plain"],"c":""})")});
    store.ForceReload();
    EXPECT_EQ(store.Get("token", ""), "plain");
}

TEST_F(LocalPrefsFiles, AnInterruptedWriteLeavesAValidCopy)
{
    struct Case
    {
        const char* Name;
        const char* Op;
        // Added to the main path to select which move is stopped: empty for main to backup, ".tmp"
        // for the final rename.
        const char* PathSuffix;
    };
    // Killed after the temporary file was written: before the main file moved to the backup,
    // and between that move and the rename of the temporary file.
    const Case cases[] = {
        {"before the backup move", "move", ""},
        {"before the temporary rename", "move", ".tmp"},
    };
    for (const auto& c : cases)
    {
        // Starts each case from an empty folder at the same path, so nothing from the previous
        // interruption helps or hinders it.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        InterruptingBackend backend;
        LocalPrefsStore writer("prefs.dat", &backend, folder);
        writer.Set("token", "old");
        writer.Set("token", "older"); // now main = older, backup = old

        Engine::Log::ScopedCapture capture;
        // Set only after the two writes above, which therefore finish normally.
        backend.StopAt = [&](const std::string& op, const std::string& path)
        { return op == c.Op && path == Main() + c.PathSuffix; };
        writer.Set("token", "new");
        // The failure is logged once and does not reach the caller as an exception.
        EXPECT_EQ(capture.Lines().size(), 1u) << c.Name;
        EXPECT_TRUE(capture.Contains("[LocalPrefs] Write failed: interrupted")) << c.Name;
        EXPECT_FALSE(capture.Contains("new")) << c.Name; // values never reach the log
        EXPECT_TRUE(std::filesystem::exists(Main() + ".tmp")) << c.Name;
        EXPECT_EQ(writer.Get("token", ""), "new") << c.Name; // memory keeps the change

        // The next start finds the last complete write; the temporary file is never read.
        LocalPrefsStore reader("prefs.dat", nullptr, folder);
        // Stopped at the first move, the main file still says older. Stopped at the second, the
        // main file is already the backup, so older is read from there and the main file is made
        // again, as the next check shows.
        EXPECT_EQ(reader.Get("token", ""), "older") << c.Name;
        EXPECT_TRUE(std::filesystem::exists(Main())) << c.Name;

        // And the next write goes through again.
        reader.Set("token", "newest");
        // The leftover temporary file is simply written over and does not block saving.
        EXPECT_EQ(LocalPrefsStore("prefs.dat", nullptr, folder).Get("token", ""), "newest") << c.Name;
    }
}

TEST_F(LocalPrefsFiles, AnUnreadableMainFileThatCannotBeSetAsideNeverBecomesTheBackup)
{
    PinnedClock clock;
    InterruptingBackend backend;
    {
        LocalPrefsStore writer("prefs.dat", &backend, folder);
        writer.Set("token", "old");
        writer.Set("token", "older"); // now main = older, backup = old
    }
    std::ofstream(Main(), std::ios::binary | std::ios::trunc) << "garbage";

    Engine::Log::ScopedCapture capture;
    // Blocks every move of the main file, both setting it aside and turning it into the backup.
    backend.StopAt = [&](const std::string& op, const std::string& path) { return op == "move" && path == Main(); };
    LocalPrefsStore store("prefs.dat", &backend, folder);
    EXPECT_EQ(store.Get("token", ""), "old");
    // This save has to fail: going on would push the garbage over the backup, the last readable
    // copy.
    store.Set("token", "secret new");
    EXPECT_TRUE(capture.Contains("[LocalPrefs] " + Main() + " could not be read; could not be set aside: interrupted"));
    EXPECT_TRUE(capture.Contains("[LocalPrefs] Write failed: "));
    EXPECT_FALSE(capture.Contains("secret"));
    // The value was recovered from the backup, yet the main file is not rewritten while its
    // content has no second copy.
    EXPECT_EQ(ReadRaw(Main()), "garbage");
    EXPECT_EQ(LocalPrefsStore("prefs.dat", &backend, folder).Get("token", ""), "old") << "the backup is untouched";

    // Once the file can be moved, the next write sets it aside and goes through.
    backend.StopAt = nullptr;
    // No reload is needed: the store still knows that the main file is unreadable and tries again
    // to set it aside before writing.
    store.Set("token", "newest");
    EXPECT_EQ(ReadRaw(Main() + Stamp), "garbage");
    EXPECT_EQ(LocalPrefsStore("prefs.dat", nullptr, folder).Get("token", ""), "newest");
    // Removing the main file makes the next store read the backup. It still says old because the
    // garbage went to its own name instead of becoming the backup.
    std::filesystem::remove(Main());
    EXPECT_EQ(LocalPrefsStore("prefs.dat", nullptr, folder).Get("token", ""), "old") << "the backup is still old";
}

TEST_F(LocalPrefsFiles, TheFileBackendRefusesToMoveOverAFile)
{
    auto& files = FileStorageBackend::Instance();
    const std::string a = folder + "/a";
    const std::string b = folder + "/b";
    files.Write(a, "one");
    files.Write(b, "two");
    // A plain POSIX rename would silently replace b. Refusing means that a caller has to clear the
    // destination first and cannot lose a file by accident.
    EXPECT_THROW(files.Move(a, b), StorageIOError);
    EXPECT_EQ(files.Read(b), "two");
    files.Delete(b);
    files.Delete(b); // only when it exists
    files.Move(a, b);
    EXPECT_FALSE(files.Exists(a));
    EXPECT_EQ(files.Read(b), "one");
    // A missing file has its own exception type and is not answered with empty text.
    EXPECT_THROW(files.Read(a), FileNotFoundError);

    // A missing folder is made (owner-only) on the first write.
    const std::string nested = folder + "/deeper/prefs.dat";
    files.Write(nested, "x");
    EXPECT_EQ(files.Read(nested), "x");
    // The mask leaves only the permission bits for owner, group and others, which must equal 0700.
    EXPECT_EQ(std::filesystem::status(folder + "/deeper").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}
