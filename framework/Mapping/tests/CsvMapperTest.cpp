#include "framework/Mapping/CSVMapper.h"
#include "framework/Mapping/CsvDataReader.h"

#include "engine/log/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/text/Culture.h"
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using Korvel::Framework::Core::Mapping::CSVMapper;
using Korvel::Framework::Core::Utilities::CsvDataReader;
using Korvel::Framework::Core::Utilities::FileNotFoundError;

namespace
{
    enum class Grade
    {
        Bronze,
        Silver,
        Gold
    };

    struct Reward
    {
        int32_t Id = 0;
        std::string Name;
        float Chance = 0.0f;
        Engine::TimeSpan Duration;
        Grade Tier = Grade::Bronze;
        bool Active = false;
    };
} // namespace

template <> constexpr auto Engine::Reflect::DescribeEnum<Grade>()
{
    return Enum<Grade>("Grade")
        .Value("Bronze", Grade::Bronze)
        .Value("Silver", Grade::Silver)
        .Value("Gold", Grade::Gold);
}

template <> constexpr auto Engine::Reflect::Describe<Reward>()
{
    return Record<Reward>("Reward")
        .Field("Id", &Reward::Id)
        .Field("Name", &Reward::Name)
        .Field("Chance", &Reward::Chance)
        .Field("Duration", &Reward::Duration)
        .Field("Tier", &Reward::Tier)
        .Field("Active", &Reward::Active);
}

namespace
{
    class CsvFileTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            m_Dir = std::filesystem::temp_directory_path() /
                    ("zelvan_csv_" + std::to_string(::getpid()) + "_" + info->name());
            std::filesystem::create_directories(m_Dir);
        }

        void TearDown() override { std::filesystem::remove_all(m_Dir); }

        std::string Write(const std::string& text)
        {
            const auto path = m_Dir / "sheet.csv";
            std::ofstream(path, std::ios::binary) << text;
            return path.string();
        }

        std::vector<std::vector<std::string>> ReadAll(CsvDataReader& reader)
        {
            std::vector<std::vector<std::string>> lines;
            while (reader.Read())
            {
                std::vector<std::string> cells;
                for (int i = 0;; ++i)
                {
                    try
                    {
                        cells.push_back(reader.GetValue(i).Get<std::string>());
                    }
                    catch (const std::out_of_range&)
                    {
                        break;
                    }
                }
                lines.push_back(cells);
            }
            return lines;
        }

        std::filesystem::path m_Dir;
    };

    TEST_F(CsvFileTest, SplitsCellsAtCommasOutsideQuotes)
    {
        struct Case
        {
            const char* Line;
            std::vector<std::string> Cells;
        };
        const std::vector<Case> cases = {
            {"a,b,c", {"a", "b", "c"}},
            {"\"a,b\",c", {"a,b", "c"}},
            {"\"say \"\"hi\"\" now\",x", {"say \"\"hi\"\" now", "x"}},
            // Quotes at a cell's ends go, doubled or not.
            {"\"end \"\"\"\"\",x", {"end ", "x"}},
            {" spaced , kept", {" spaced ", " kept"}},
            {"a,,", {"a", "", ""}},
            {"a,\"b,c,d\"e,f", {"a", "b,c,d\"e", "f"}},
            // An unpaired quote: only the commas after it split.
            {"x,\"open,y", {"x,\"open", "y"}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(CsvDataReader::SplitLine(c.Line), c.Cells) << c.Line;
    }

    TEST_F(CsvFileTest, ReadsLinesAfterTheHeaderWhateverTheirLineBreaks)
    {
        CsvDataReader reader(Write("\"Id\",Name\r\n1,a\r2,b\n3,c"));
        EXPECT_EQ(reader.FieldCount(), 2);
        EXPECT_EQ(reader.GetName(0), "\"Id\"");
        EXPECT_EQ(ReadAll(reader), (std::vector<std::vector<std::string>>{{"1", "a"}, {"2", "b"}, {"3", "c"}}));
        EXPECT_FALSE(reader.Read());
    }

    TEST_F(CsvFileTest, ReportsAnUnclosedQuoteWithItsLineAndColumn)
    {
        CsvDataReader reader(Write("A,B,C\n1,2,3\nx,\"open,y\n"));
        Engine::Log::ScopedCapture capture;
        ReadAll(reader);
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("Line 3 of ")) << capture.Lines()[0];
        EXPECT_TRUE(capture.Contains(" has an unclosed quote in column 0")) << capture.Lines()[0];
    }

    TEST_F(CsvFileTest, FindsColumnsByNameInAnyLetterCaseStaticOnesIncluded)
    {
        CsvDataReader reader(Write("Id,Name\n1,a\n"), {{"Region", "EU"}, {"Build", "7"}});
        EXPECT_EQ(reader.FieldCount(), 4);
        EXPECT_EQ(reader.GetOrdinal("NAME"), 1);
        EXPECT_EQ(reader.GetOrdinal("build"), 3);
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader.GetValue(2).Get<std::string>(), "EU");
        try
        {
            reader.GetOrdinal("Missing");
            FAIL() << "no error";
        }
        catch (const std::out_of_range& e)
        {
            EXPECT_STREQ(e.what(), "The column Missing could not be found in the results");
        }
    }

    TEST_F(CsvFileTest, RefusesAMissingOrEmptyFile)
    {
        const std::string missing = (m_Dir / "none.csv").string();
        EXPECT_THROW({ CsvDataReader reader(missing); }, FileNotFoundError);
        const std::string empty = Write("");
        EXPECT_THROW({ CsvDataReader reader(empty); }, std::runtime_error);
        CsvDataReader reader(Write("Id\n"));
        EXPECT_THROW(reader.GetValue(0), std::out_of_range);
        EXPECT_FALSE(reader.Read());
    }

    TEST_F(CsvFileTest, FillsMembersByPositionWithCzechNumbers)
    {
        CsvDataReader reader(Write("Id,Name,Chance,Duration,Tier,Active\n"
                                   "7,  Gold chest ,\"1,5\",2.05,gOLD, true \n"
                                   "8,x,\"1 234,5\",3:07,1,False\n"
                                   "9,y,0,2.5,Silver,true,extra\n"));
        std::vector<Reward> rewards;
        Engine::Log::ScopedCapture capture;
        while (reader.Read())
            rewards.push_back(CSVMapper::CsvMap<Reward>(reader));
        EXPECT_TRUE(capture.Lines().empty()) << capture.Lines()[0];
        ASSERT_EQ(rewards.size(), 3u);
        EXPECT_EQ(rewards[0].Id, 7);
        EXPECT_EQ(rewards[0].Name, "Gold chest");
        EXPECT_FLOAT_EQ(rewards[0].Chance, 1.5f);
        EXPECT_EQ(rewards[0].Duration, Engine::TimeSpan(0, 0, 0, 2, 50));
        EXPECT_EQ(rewards[0].Tier, Grade::Gold);
        EXPECT_TRUE(rewards[0].Active);
        EXPECT_FLOAT_EQ(rewards[1].Chance, 1234.5f);
        EXPECT_EQ(rewards[1].Duration, Engine::TimeSpan(0, 0, 0, 3, 70));
        EXPECT_EQ(rewards[1].Tier, Grade::Silver);
        // "2.5" is read as 2 s and "50" ms, like "2.05".
        EXPECT_EQ(rewards[2].Duration, Engine::TimeSpan(0, 0, 0, 2, 50));
    }

    TEST_F(CsvFileTest, LogsAFailingMemberAndGoesOnWithTheNext)
    {
        CsvDataReader reader(Write("Id,Name,Chance,Duration,Tier\n"
                                   "x1,,1.5,1:2:3,Platinum\n"
                                   "4,short\n"));
        Engine::Log::ScopedCapture capture;
        ASSERT_TRUE(reader.Read());
        const Reward first = CSVMapper::CsvMap<Reward>(reader);
        EXPECT_EQ(first.Id, 0);
        EXPECT_EQ(first.Duration, Engine::TimeSpan());

        const auto lines = capture.Lines();
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(
            lines[0].rfind("error: prop : Id x1\n std::invalid_argument: Input string was not in a correct format. "
                           "(line 2, column 0)",
                           0),
            0u)
            << lines[0];
        EXPECT_EQ(lines[1], "warning: Column Name is empty");
        EXPECT_EQ(lines[2].rfind("error: prop : Chance 1.5\n ", 0), 0u) << lines[2];
        // "1:2:3" has three parts and leaves the member unset without a message.
        EXPECT_EQ(lines[3].rfind("error: prop : Tier Platinum\n ", 0), 0u) << lines[3];
        EXPECT_EQ(lines[4], "warning: Column Active was not included in results");

        capture.Clear();
        ASSERT_TRUE(reader.Read());
        const Reward second = CSVMapper::CsvMap<Reward>(reader);
        EXPECT_EQ(second.Id, 4);
        EXPECT_EQ(second.Name, "short");
        ASSERT_GE(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0],
                  "error: prop : Chance \n std::out_of_range: Column 2 is beyond the 2 cells of line "
                  "3. (line 3, column 2)");
    }

    TEST_F(CsvFileTest, HandsTheRecordToTheAdditionalMap)
    {
        CsvDataReader reader(Write("Id\n5\n"));
        ASSERT_TRUE(reader.Read());
        const Reward reward = CSVMapper::CsvMap<Reward>(reader,
                                                        [](Reward r)
                                                        {
                                                            r.Id *= 2;
                                                            return r;
                                                        });
        EXPECT_EQ(reward.Id, 10);
    }

    TEST(CsvWriteTest, AppendsRecordsAsLinesWithQuotedTextCells)
    {
        Reward first;
        first.Id = 1;
        first.Name = "Gold, big";
        first.Chance = 0.25f;
        first.Duration = Engine::TimeSpan(0, 0, 1, 30);
        first.Tier = Grade::Gold;
        first.Active = true;
        Reward second;
        second.Id = 2;
        second.Name = "plain";

        std::string text;
        CSVMapper::CsvMapAndAppend(text, first, true);
        CSVMapper::CsvMapAndAppend(text, second, false);
        EXPECT_EQ(text, "Id,Name,Chance,Duration,Tier,Active\n"
                        "1,\"Gold, big\",0.25,00:01:30,Gold,True\n"
                        "2,plain,0,00:00:00,Bronze,False");
    }

    TEST(CsvWriteTest, NumbersWithADecimalCommaStayOneCell)
    {
        Engine::Text::Culture::SetCurrent("cs-CZ");
        Reward reward;
        reward.Id = 3;
        reward.Chance = 1.5f;
        std::string text;
        CSVMapper::CsvMapAndAppend(text, reward, false);
        Engine::Text::Culture::ResetCurrent();
        EXPECT_EQ(text, "\n3,,\"1,5\",00:00:00,Bronze,False");
    }
} // namespace
