/*
 * Checks atomic file writes and the data folder paths against a real temporary folder. The
 * AtomicFile tests write, read back and then count the folder's entries, so that a leftover
 * temporary file shows up as a wrong count. The DataPaths tests change state shared by the whole
 * process, namely the configured folders and XDG_DATA_HOME, and put it back at the end.
 */
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataPaths.h"
#include "engine/testing/TestPrefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace
{
    using Engine::Storage::AtomicFile;
    using Engine::Storage::DataPaths;
    using Engine::Testing::TemporaryFolder;

    size_t EntriesIn(const std::filesystem::path& folder)
    {
        size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
            ++count;
        return count;
    }

    TEST(AtomicFileTest, WritesReplacesAndLeavesNoTemporaryFile)
    {
        TemporaryFolder folder;
        const auto file = folder.Path() / "prefs.dat";
        // A missing file reads as nullopt, which is distinct from the empty string that an
        // existing empty file gives further down.
        EXPECT_EQ(AtomicFile::Read(file), std::nullopt);

        AtomicFile::Write(file, "first");
        EXPECT_EQ(AtomicFile::Read(file), std::optional<std::string>("first"));
        // The explicit length keeps the zero byte and the y; built from the literal alone, the
        // string would end after the x.
        const std::string binary("x\0y", 3);
        AtomicFile::Write(file, binary);
        EXPECT_EQ(AtomicFile::Read(file), std::optional<std::string>(binary));
        AtomicFile::Write(file, "");
        EXPECT_EQ(AtomicFile::Read(file), std::optional<std::string>(""));
        EXPECT_EQ(EntriesIn(folder.Path()), 1u);
        EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

    TEST(AtomicFileTest, AFailedWriteKeepsTheOldFile)
    {
        TemporaryFolder folder;
        EXPECT_THROW(AtomicFile::Write(folder.Path() / "missing" / "file", "x"), std::system_error);

        // A folder in the target's place cannot be replaced by a file.
        const auto blocked = folder.Path() / "blocked";
        std::filesystem::create_directory(blocked);
        // Gives the blocked folder some content, so the test can tell that the failed write left
        // it untouched.
        std::filesystem::create_directory(blocked / "inside");
        EXPECT_THROW(AtomicFile::Write(blocked, "x"), std::system_error);
        EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
        // The count is not recursive, so the one entry is "blocked": neither a temporary file nor
        // the "missing" folder was left behind.
        EXPECT_EQ(EntriesIn(folder.Path()), 1u);
    }

    TEST(DataPathsTest, SafeNamesStayInsideTheirFolder)
    {
        // Separators, colons, zero bytes and non-ASCII bytes each become an underscore, and a name
        // that is empty or starts with a dot gets one in front. "../../etc/passwd" first turns
        // into ".._.._etc_passwd" and then gains the leading underscore. The two UTF-8 bytes of
        // one letter give two underscores, and 300 characters are cut to 200.
        const std::pair<std::string, std::string> cases[] = {
            {"World Map 1", "World Map 1"},
            {"../../etc/passwd", "_.._.._etc_passwd"},
            {"a/b\\c:d", "a_b_c_d"},
            {"", "_"},
            {".", "_."},
            {"..", "_.."},
            {".hidden", "_.hidden"},
            {std::string("nul\0byte", 8), "nul_byte"},
            {"Mapa \xc4\x8c", "Mapa __"},
            {std::string(300, 'a'), std::string(200, 'a')},
        };
        for (const auto& [name, safe] : cases)
            EXPECT_EQ(DataPaths::SafeName(name), safe) << name;
    }

    TEST(DataPathsTest, ThePersistentFolderIsCreatedOwnerOnly)
    {
        TemporaryFolder folder;
        DataPaths::Reset();
        const char* previous = std::getenv("XDG_DATA_HOME");
        // Copied because the pointer from getenv may no longer be valid once setenv changes the
        // variable.
        const std::string saved = previous != nullptr ? previous : "";
        ::setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);

        const auto persistent = DataPaths::Persistent();
        EXPECT_EQ(persistent, folder.Path() / "zelvan");
        EXPECT_EQ(std::filesystem::status(persistent).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_all);

        DataPaths::SetPersistent(folder.Path() / "chosen");
        EXPECT_EQ(DataPaths::Persistent(), folder.Path() / "chosen");
        EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "chosen"));

        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the next line names it as the folder.
        std::ofstream(folder.Path() / "plain") << "not a folder";
        DataPaths::SetPersistent(folder.Path() / "plain");
        EXPECT_THROW(DataPaths::Persistent(), std::filesystem::filesystem_error);

        DataPaths::SetStreaming("/some/content");
        EXPECT_EQ(DataPaths::Streaming(), std::filesystem::path("/some/content"));
        DataPaths::Reset();
        EXPECT_EQ(DataPaths::Streaming(), std::filesystem::path("content"));

        // An unset variable and an empty one both leave saved empty, so the pointer decides
        // whether to restore or unset.
        if (previous != nullptr)
            ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }
} // namespace
