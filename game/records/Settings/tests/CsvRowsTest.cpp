/*
 * Checks that CSV row records survive being written and read back, and that their columns come in
 * the expected order. RoundTrip writes one record with a header to a temporary file, reads it
 * through CsvDataReader and maps it to a new record; ColumnNames lists the reflected fields
 * directly. The fixture sets a culture with a decimal comma for each test and restores it
 * afterwards.
 */
#include "game/Settings/CsvCardRows.h"
#include "game/Settings/CsvChestRows.h"
#include "game/Settings/CsvRewardRows.h"

#include "engine/log/Log.h"
#include "engine/text/Culture.h"
#include "framework/Mapping/CSVMapper.h"
#include "framework/Mapping/CsvDataReader.h"
#include "framework/Mapping/ReflectionHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace Scripts::Runtime::Settings;
using Korvel::Framework::Core::Helpers::ReflectionHelper;
using Korvel::Framework::Core::Mapping::CSVMapper;
using Korvel::Framework::Core::Utilities::CsvDataReader;

namespace
{
    // Sheets are written and read in the designers' culture (decimal comma).
    class CsvRowsTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            // With a decimal comma 27.5 becomes 27,5, which contains the column separator, so
            // number fields test the separation of columns as well.
            Engine::Text::Culture::SetCurrent("cs-CZ");
            // Process id and test name keep tests that run at the same time from sharing a file.
            m_File = std::filesystem::temp_directory_path() /
                     ("zelvan_rows_" + std::to_string(::getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".csv");
        }
        void TearDown() override
        {
            Engine::Text::Culture::ResetCurrent();
            std::filesystem::remove(m_File);
        }

        // Writes one record and returns what is read back from the file. The header line is handed
        // out only if the caller passes a string for it.
        template <typename T> T RoundTrip(const T& record, std::string* header = nullptr)
        {
            std::string text;
            CSVMapper::CsvMapAndAppend(text, record, true);
            if (header != nullptr)
                *header = text.substr(0, text.find('\n'));
            // The temporary stream is closed at the end of this statement, so the text is on disk
            // before the reader opens the file. Binary mode keeps line endings as the mapper wrote
            // them.
            std::ofstream(m_File, std::ios::binary) << text;
            CsvDataReader reader(m_File.string());
            Engine::Log::ScopedCapture capture; // empty text columns are reported
            // Read moves to the data row and has to come before CsvMap takes values from the
            // reader.
            EXPECT_TRUE(reader.Read());
            T read = CSVMapper::CsvMap<T>(reader);
            // Other log lines are allowed; only those containing "error" fail the test.
            for (const auto& line : capture.Lines())
                EXPECT_EQ(line.find("error"), std::string::npos) << line;
            return read;
        }

        std::filesystem::path m_File;
    };

    template <typename T> std::string ColumnNames()
    {
        std::string names;
        // Follows the order of reflection, with a comma before every name but the first.
        for (const auto& field : ReflectionHelper::GetReflectionFields<T>())
            names += (names.empty() ? "" : ",") + field->Name();
        return names;
    }
} // namespace

TEST_F(CsvRowsTest, AUnitCardRowIsWrittenAndReadBackByItsColumnNames)
{
    CsvUnitCardRepresentation unit;
    unit.SetId(12);
    unit.SOIdentificator = "Archer_T1";
    // The comma inside the name must not split it into two columns.
    unit.Name = "Archer, elven";
    unit.Fraction = "Forest";
    unit.Level = 3;
    unit.Health = 27.5f;
    unit.MinDamage = 1.25f;
    unit.PowerModificator = 0.75f;
    // The last ability group is filled while the first five stay at their defaults, so a shift in
    // the columns between would show.
    unit.Ability6 = "Volley";
    unit.AbilityValue6 = 0.5f;

    std::string header;
    const CsvUnitCardRepresentation read = RoundTrip(unit, &header);
    // rfind with position 0 can only match at the start, which makes this a prefix check.
    EXPECT_EQ(header.rfind("Id,SOIdentificator,Name,Rarity,Icon,Type,Decsription,Fraction,Level,Health,", 0), 0u)
        << header;
    // Together with the prefix above this pins both ends of the header; the columns between Health
    // and PowerModificator are not compared.
    EXPECT_TRUE(header.ends_with(",PowerModificator,Ability1,AbilityChance1,AbilityValue1,Ability2,AbilityChance2,"
                                 "AbilityValue2,Ability3,AbilityChance3,AbilityValue3,Ability4,AbilityChance4,"
                                 "AbilityValue4,Ability5,AbilityChance5,AbilityValue5,Ability6,AbilityChance6,"
                                 "AbilityValue6"))
        << header;
    EXPECT_EQ(read.Id(), 12);
    EXPECT_EQ(read.Name, "Archer, elven");
    EXPECT_EQ(read.Fraction, "Forest");
    EXPECT_EQ(read.Level, 3);
    EXPECT_FLOAT_EQ(read.Health, 27.5f);
    EXPECT_FLOAT_EQ(read.MinDamage, 1.25f);
    EXPECT_FLOAT_EQ(read.PowerModificator, 0.75f);
    EXPECT_EQ(read.Ability6, "Volley");
    EXPECT_FLOAT_EQ(read.AbilityValue6, 0.5f);
}

TEST_F(CsvRowsTest, ExtendedRowsPutTheirOwnColumnsAfterTheBaseOnes)
{
    // Sets the row's own ChestId and Rank along with base columns, so both parts have to come
    // back.
    CsvChestCardRarityReward chest;
    chest.Rarity8Chance = 0.125f;
    chest.CardType = "Unit";
    chest.ChestId = 4;
    chest.Rank = 9;
    const CsvChestCardRarityReward read = RoundTrip(chest);
    EXPECT_FLOAT_EQ(read.Rarity8Chance, 0.125f);
    EXPECT_EQ(read.CardType, "Unit");
    EXPECT_EQ(read.ChestId, 4);
    EXPECT_EQ(read.Rank, 9);

    // Interval belongs to the extending row and follows the columns of the base row.
    EXPECT_EQ(ColumnNames<CsvIntervalRankReachedRewards>(), "Rank,ChestId,Chest,Interval");
    EXPECT_EQ(ColumnNames<CsvIntervalOpponentGenerationSetup>(),
              "ArmyPower,ArmySlots,OpponentLevelFrom,OpponentLevelTo,Archetype,Interval");
    // Guards the number of currency columns: adding or removing one has to be a deliberate change
    // here too.
    EXPECT_EQ(ReflectionHelper::GetReflectionFields<CsvCurrencyReward>().size(), 54u);
    const std::string currency = ColumnNames<CsvChestCurrencyReward>();
    // The base row's last currency pair comes first, then the two columns that the chest row adds.
    EXPECT_TRUE(currency.ends_with(",Skillbook_T5Min,Skillbook_T5Max,ChestId,Rank")) << currency;
}
