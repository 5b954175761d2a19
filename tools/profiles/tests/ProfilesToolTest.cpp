/*
 * Calls the tool's entry point in process, with string streams for its output and temporary
 * folders for its data, and checks the status, the messages and the files written. Input is
 * prepared on disk first, as an account list or a preference store, because the tool takes only
 * paths.
 */
#include "tools/profiles/ProfilesTool.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TemporaryFolder.h"
#include "game/Firebase/CloudRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    // Replaces out and err on each call, so text from an earlier run does not linger.
    int RunTool(const std::vector<std::string>& arguments, std::string& out, std::string& err)
    {
        std::ostringstream o;
        std::ostringstream e;
        const int status = Zelvan::Tools::RunProfilesTool(arguments, o, e);
        out = o.str();
        err = e.str();
        return status;
    }

    // A file that cannot be opened reads as an empty string, so the comparison fails instead of
    // the read throwing.
    std::string Read(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TEST(ProfilesToolTest, ExportWritesTheSixTablesUnderTheDataFolder)
    {
        Engine::Testing::TemporaryFolder folder;
        const auto accounts = folder.Path() / "accounts.txt";
        // The stream is a temporary that closes at the end of the statement, so the whole line is
        // on disk before the tool reads it. The progress record is packed into a blob and placed
        // in the account's "d" string.
        std::ofstream(accounts) << R"({"id":"p1","d":")"
                                << Scripts::Runtime::Firebase::CloudRecord::WriteBlob(
                                       {{"Battle_Progress",
                                         R"({"BattlesFought":2,"BattlesWon":1,"ArenaProgres":{"ArenaRank":3}})"}})
                                << "\"}\n";
        std::string out;
        std::string err;
        // Without --out, the tables land in "exports" under the data folder.
        ASSERT_EQ(RunTool({"export", accounts.string(), "--data-dir", folder.Path().string()}, out, err), 0) << err;
        EXPECT_NE(out.find("1 of 1 accounts"), std::string::npos) << out;
        for (const char* table : {"user_resources.csv", "army_details.csv", "map_detail.csv", "arena_detail.csv",
                                  "spell_detail.csv", "dungeon_detail.csv"})
            EXPECT_TRUE(std::filesystem::exists(folder.Path() / "exports" / table)) << table;
        // One battle won out of two gives the rate 0.5, and the 3 is the ArenaRank from the record
        // above.
        EXPECT_EQ(Read(folder.Path() / "exports" / "arena_detail.csv"),
                  "user_index arena_rank total_winrate\np1 3 0.5\n");
    }

    TEST(ProfilesToolTest, BadCallsSayWhy)
    {
        Engine::Testing::TemporaryFolder folder;
        struct Case
        {
            std::vector<std::string> Arguments;
            int Status;
            std::string Said;
        };
        // The first three are malformed calls: no command, no list, and an option without a value.
        // In the third, "x" is not opened, since options are checked first. The last two are well
        // formed but name paths missing from a fresh folder, hence status 1.
        const std::vector<Case> cases = {
            {{}, 2, "usage"},
            {{"export"}, 2, "usage"},
            {{"export", "x", "--colour"}, 2, "usage"},
            {{"export", (folder.Path() / "none.txt").string()}, 1, "does not exist"},
            {{"dump-prefs", (folder.Path() / "gone").string()}, 1, "does not exist"},
        };
        for (const Case& c : cases)
        {
            std::string out;
            std::string err;
            EXPECT_EQ(RunTool(c.Arguments, out, err), c.Status) << c.Said;
            // Looks in err, so a message sent to the normal output would fail the case.
            EXPECT_NE(err.find(c.Said), std::string::npos) << err;
        }
    }

    TEST(ProfilesToolTest, DumpPrefsReadsTheDataFoldersStore)
    {
        Engine::Testing::TemporaryFolder folder;
        // The store is closed again before the tool runs, because the tool opens the same folder
        // itself and must find the value saved there.
        Engine::Storage::Prefs::Open(folder.Path());
        Engine::Storage::Prefs::SetString("Spell_Cards", "spells");
        Engine::Storage::Prefs::Close();

        std::string out;
        std::string err;
        ASSERT_EQ(RunTool({"dump-prefs", folder.Path().string()}, out, err), 0) << err;
        // The dump holds the stored value and a line break, without the key.
        EXPECT_EQ(Read(folder.Path() / "playerPrefsDump.json"), "spells\n");
    }
} // namespace
