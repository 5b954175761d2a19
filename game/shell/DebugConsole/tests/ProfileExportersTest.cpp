/*
 * Checks the export of player profiles to tables, the reading of profiles from an account override
 * list, and the dump of stored preferences. Hand-written profile parts go through SaveToCsv into a
 * temporary folder, and the files are read back line by line and compared whole. Three profiles,
 * one full, one with gaps and one empty, show what a table holds when data is missing.
 */
#include "game/DebugConsole/ProfileExporters.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TemporaryFolder.h"
#include "engine/testing/TestPrefs.h"
#include "game/DebugConsole/AccountOverrideData.h"
#include "game/Firebase/CloudRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Scripts::Runtime::DebugConsole;

namespace
{
    // A file that cannot be opened gives an empty list, so a table that was not written fails the
    // comparison and does not stop the test.
    std::vector<std::string> Lines(const std::filesystem::path& file)
    {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::string Dungeons(int count)
    {
        // Every dungeon finished at half progress, listed backwards so the order comes from the ids.
        std::string list;
        for (int id = count; id >= 1; --id)
            list += (list.empty() ? "" : ",") + std::string(R"({"ID":)") + std::to_string(id) +
                    R"(,"State":3,"Progress":0.5,"RawardWasClaimed":false})";
        return R"({"Data":[)" + list + "]}";
    }

    // The profile with every part present. Its numbers are picked so that each computed column has
    // a result that can be worked out by hand.
    ProfileParts Full()
    {
        ProfileParts parts;
        for (const char* key : {"Gold", "Gems", "Wood", "Ore", "Iron", "Sulphur", "Acid", "Diamond", "Ruby", "Amber"})
            parts.Add(key, std::string(key) == "Gold" ? "120" : "1");
        // Hero 7 is selected at level 4, while hero 3 has the highest level, 12, and is the only
        // one above ten. The army row therefore starts "7 4 12 1", followed by the selected hero's
        // four cards.
        parts.Add("Player_Hero_Cards", R"({"SelectedHero":7,"Heroes":[
            {"Id":3,"Level":12,"Units":[]},
            {"Id":7,"Level":4,"Units":[{"CardId":11,"Index":0},{"CardId":12,"Index":1},{"CardId":13,"Index":2},
                                       {"CardId":14,"Index":3}]}]})");
        // Listed with id 5 before id 2, so the column order "2 5" has to come from sorting; the
        // levels then read "1 3".
        parts.Add("Player_Unit_Cards", R"({"CardStats":[{"id":5,"count":1,"level":3},{"id":2,"count":4,"level":1}]})");
        // The keys differ in case from those in the sparse profile ("cardstats" and "ID" against
        // "CardStats" and "id"). Both profiles' spells reach the table, so the reader must accept
        // either spelling.
        parts.Add("Player_Spell_Cards", R"({"cardstats":[{"ID":9,"Count":1,"Level":2}]})");
        // Map 1 counts as 1 and map 2, with 5 of 10 active, as 0.5, so the total is (1 + 0.5) / 2
        // = 0.75. Map 99 enters neither the average nor the count of opened maps, which stays 2.
        parts.Add("Map_Data_v2", R"({"CurrentMapId":2,"Maps":[
            {"MapId":1,"ProgresInteractablesCount":10,"ProgressIgnore":4,"ActiveInteractables":[1,2]},
            {"MapId":2,"ProgresInteractablesCount":10,"ProgressIgnore":0,"ActiveInteractables":[1,2,3,4,5]},
            {"MapId":99,"ProgresInteractablesCount":1,"ProgressIgnore":0,"ActiveInteractables":[]}]})");
        parts.Add("Battle_Progress", R"({"BattlesFought":4,"BattlesWon":3,"ArenaProgres":{"ArenaRank":2}})");
        parts.Add("Dungeon_Data", Dungeons(25));
        return parts;
    }

    // Leaves out the hero and unit cards and nine of the ten currencies, and has zero battles and
    // no maps, to reach the empty cells and the divisions by zero.
    ProfileParts Sparse()
    {
        ProfileParts parts;
        parts.Add("Gold", "5");
        parts.Add("Player_Spell_Cards", R"({"CardStats":[{"id":4,"count":1,"level":1}]})");
        parts.Add("Map_Data_v2", R"({"CurrentMapId":1,"Maps":[]})");
        parts.Add("Battle_Progress", R"({"BattlesFought":0,"BattlesWon":0,"ArenaProgres":{"ArenaRank":1}})");
        parts.Add("Dungeon_Data", Dungeons(10));
        return parts;
    }

    class ProfileExportersTest : public ::testing::Test
    {
    protected:
        std::vector<std::string> Table(const std::string& name) { return Lines(m_Folder.Path() / "exports" / name); }

        Engine::Testing::TemporaryFolder m_Folder;
    };

    TEST_F(ProfileExportersTest, SixTablesOfTheFixtureProfiles)
    {
        Profiles profiles;
        // Rows come out in the order the profiles are added here, not sorted by name: "bare" stays
        // last.
        profiles.Add("full", Full());
        profiles.Add("sparse", Sparse());
        profiles.Add("bare", ProfileParts{});
        UserProfilesStatisticExport::SaveToCsv(profiles, UserProfilesStatisticExport::ExportCsvPath(m_Folder.Path()));

        // The sparse profile does hold Gold, yet its row carries the index alone, because the
        // other nine currencies are missing.
        EXPECT_EQ(Table("user_resources.csv"),
                  (std::vector<std::string>{"user_index Gold Gem Wood Ore Iron Sulphur Acid Diamond Ruby Amber",
                                            "full 120 1 1 1 1 1 1 1 1 1", "sparse", "bare"}));
        // Card columns sorted by id; four units padded with -1; no army keys: empty columns, -1 levels.
        EXPECT_EQ(Table("army_details.csv"),
                  (std::vector<std::string>{"user_index main_hero_name main_hero_level max_hero_level heroes_over_ten "
                                            "unit_1 unit_2 unit_3 unit_4 unit_5 unit_6 2 5",
                                            "full 7 4 12 1 11 12 13 14 -1 -1 1 3", "sparse           -1 -1",
                                            "bare           -1 -1"}));
        // Map 1: fewer active than ignored counts as done; map 2 half done; map 99 is no campaign map.
        // No campaign map at all divides 0 by 0.
        EXPECT_EQ(Table("map_detail.csv"), (std::vector<std::string>{"user_index current_map_id maps_opened "
                                                                     "total_progress",
                                                                     "full 2 2 0.75", "sparse 1 0 NaN", "bare"}));
        // The win rate is won over fought: 3 / 4 = 0.75 for full, and 0 / 0 for sparse, written as
        // NaN. The bare profile has no battle record, so its row ends after the index.
        EXPECT_EQ(Table("arena_detail.csv"), (std::vector<std::string>{"user_index arena_rank total_winrate",
                                                                       "full 2 0.75", "sparse 1 NaN", "bare"}));
        // The columns are the ids found across all the profiles, 4 from sparse and 9 from full. A
        // profile without a spell gets -1 there, even one with no spell data at all.
        EXPECT_EQ(Table("spell_detail.csv"),
                  (std::vector<std::string>{"user_index 4 9", "full -1 2", "sparse 1 -1", "bare -1 -1"}));
        // 25 dungeons: 11, 11 and three; 10: the silver and gold tiers are empty.
        EXPECT_EQ(
            Table("dungeon_detail.csv"),
            (std::vector<std::string>{"user_index bronze_opened bronze_finished bronze_progressed "
                                      "silver_opened silver_finished silver_progressed gold_opened "
                                      "gold_finished gold_progressed",
                                      "full 11 11 0.5 11 11 0.5 3 3 0.5", "sparse 10 10 0.5 0 0 0 0 0 0", "bare"}));
    }

    TEST_F(ProfileExportersTest, AProfileThatDoesNotReadWritesNoTable)
    {
        ProfileParts broken;
        // The selected hero 8 is not in the list, which holds hero 3 alone. That differs from a
        // missing part, which merely leaves cells empty as it does for the bare profile.
        broken.Add("Player_Hero_Cards", R"({"SelectedHero":8,"Heroes":[{"Id":3,"Level":1,"Units":[]}]})");
        broken.Add("Player_Unit_Cards", R"({"CardStats":[]})");
        Profiles profiles;
        // The readable profile comes first, so an export that wrote while it was still reading
        // would leave files behind. The missing folder shows that all profiles are read before
        // anything is created.
        profiles.Add("full", Full());
        profiles.Add("broken", broken);
        const auto folder = UserProfilesStatisticExport::ExportCsvPath(m_Folder.Path());
        EXPECT_THROW(UserProfilesStatisticExport::SaveToCsv(profiles, folder), std::runtime_error);
        EXPECT_FALSE(std::filesystem::exists(folder));
    }

    TEST_F(ProfileExportersTest, ProfilesAreReadFromTheOverrideListByTheirId)
    {
        namespace CloudRecord = Scripts::Runtime::Firebase::CloudRecord;
        // Makes one line of the override list: a JSON object with the id and, under "d", the
        // profile's parts packed by WriteBlob.
        auto record = [](const std::string& id, const std::string& gold) {
            return R"({"id":")" + id + R"(","d":")" + CloudRecord::WriteBlob({{"Gold", gold}}) + R"("})";
        };
        AccountOverrideData data;
        // Four lines give two profiles. The line "broken" is skipped without an error, and of the
        // two records for "a" the first wins, so its Gold is "1" and not "3".
        data.LoadAccountsInput(record("a", "1") + "\n" + "broken\n" + record("b", "2") + "\n" + record("a", "3"));
        const Profiles profiles = UserProfilesStatisticExport::ParseProfiles(data);
        ASSERT_EQ(profiles.Count(), 2u);
        EXPECT_EQ(profiles.EntryAt(0).first, "a");
        EXPECT_EQ(profiles.EntryAt(0).second.At("Gold"), "1");
        EXPECT_EQ(profiles.EntryAt(1).first, "b");
        EXPECT_EQ(AccountOverrideData::SelectedOverride, "");
    }

    TEST_F(ProfileExportersTest, ThePreferenceDumpHoldsTheStoredTextsOnly)
    {
        Engine::Storage::Testing::ScopedPrefs prefs;
        // Stored in the opposite order to the expected dump, so the order of the lines cannot come
        // from the order of writing. "Unlisted" is stored as well but must not appear, since the
        // dump goes through a fixed list of keys.
        Engine::Storage::Prefs::SetString("Settings", R"({"Music":true})");
        Engine::Storage::Prefs::SetString("Cards", "[1,2]");
        Engine::Storage::Prefs::SetString("Unlisted", "kept out");
        DumpPersistenMonos::DumpPlayerPrefs(m_Folder.Path());
        // In the list's order: "Cards" comes before "Settings".
        EXPECT_EQ(Lines(m_Folder.Path() / "playerPrefsDump.json"),
                  (std::vector<std::string>{"[1,2]", R"({"Music":true})"}));
    }
} // namespace
