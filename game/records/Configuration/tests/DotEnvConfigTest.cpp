/*
 * Checks how key=value text files are parsed, where the default file is found, and how its values
 * are converted and written over the fields of a described struct. The loaded values are static
 * state shared by all callers, so the fixture resets them around each test and gives each test a
 * folder of its own. Log output is captured as well, since the messages are part of what is
 * promised, including that override values stay out of them.
 */
#include "game/Configuration/DotEnvConfig.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using Scripts::Runtime::Configuration::DotEnvConfig;

namespace
{
    // Target for the overrides. The starting values differ from those in the override test's file,
    // so a changed field shows that the override ran. Untouched has no key there and must stay 7.
    struct Tuning
    {
        std::string ApiKey = "none";
        int32_t Count = 3;
        float Speed = 1.0f;
        bool Enabled = false;
        double Ratio = 0.5;
        int32_t Untouched = 7;
    };
} // namespace

// The unnamed namespace is closed first because a template specialization has to be declared in a
// namespace that encloses the template. It must also come before the first use that would
// instantiate the description of Tuning.
template <> constexpr auto Engine::Reflect::Describe<Tuning>()
{
    return Record<Tuning>("Tuning")
        .Field("ApiKey", &Tuning::ApiKey)
        .Field("Count", &Tuning::Count)
        .Field("Speed", &Tuning::Speed)
        .Field("Enabled", &Tuning::Enabled)
        .Field("Ratio", &Tuning::Ratio)
        .Field("Untouched", &Tuning::Untouched);
}

namespace
{
    class DotEnvConfigTest : public ::testing::Test
    {
    protected:
        DotEnvConfigTest()
        {
            // Drops values left by an earlier test, and the folder is cleared too in case a
            // previous run ended before its cleanup.
            DotEnvConfig::Reset();
            std::filesystem::remove_all(m_Folder);
            std::filesystem::create_directories(m_Folder / "content");
            // The default .env is looked for one level above this content folder, which is
            // m_Folder itself, where Write puts its files.
            Engine::Storage::DataPaths::SetStreaming(m_Folder / "content");
        }
        ~DotEnvConfigTest() override
        {
            DotEnvConfig::Reset();
            Engine::Storage::DataPaths::Reset();
            std::filesystem::remove_all(m_Folder);
        }

        std::filesystem::path Write(const std::string& text, const std::string& name = ".env")
        {
            const auto path = m_Folder / name;
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the path is returned. Binary mode keeps \r and \n exactly as the test wrote
            // them.
            std::ofstream(path, std::ios::binary) << text;
            return path;
        }

        // Initialized before the constructor body that uses it. The test's name is part of the
        // path, so two tests of this fixture do not share files.
        const std::filesystem::path m_Folder =
            std::filesystem::path(::testing::TempDir()) /
            ("dotenv-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    };
} // namespace

TEST_F(DotEnvConfigTest, ReadsKeyValueLines)
{
    // Mixes a byte order mark, all three line endings, padding and quotes in one file. The Url
    // line shows that only the first equals sign splits, and the "=nameless" line that an empty
    // key is accepted.
    const auto path = Write("\xEF\xBB\xBF# local overrides\r\n"
                            "   Speed =  \"12.5\"   \r\n"
                            "\n"
                            "no equals sign here\n"
                            "Lone=\"\n"
                            "Single='quoted value'\r"
                            "Url=https://example.test/?a=b\n"
                            "speed=13\n"
                            "Empty=\n"
                            "=nameless\n"
                            "Mixed=\"half'\n");
    Engine::Log::ScopedCapture log;
    DotEnvConfig::Load(path);

    const struct
    {
        const char* Key;
        const char* Expected;
    } cases[] = {
        {"Speed", "13"}, // the later line wins, whatever its letter case
        {"SPEED", "13"},
        {"Lone", "\""}, // one quote alone stays
        {"Single", "quoted value"},
        {"Url", "https://example.test/?a=b"},
        {"Empty", ""},
        {"", "nameless"},
        {"Mixed", "\"half'"},
    };
    for (const auto& c : cases)
    {
        std::string value;
        EXPECT_TRUE(DotEnvConfig::TryGet(c.Key, value)) << c.Key;
        EXPECT_EQ(value, c.Expected) << c.Key;
    }
    EXPECT_EQ(DotEnvConfig::Get("no equals sign here", "default"), "default");
    EXPECT_EQ(DotEnvConfig::Get("# local overrides", "default"), "default");
    // Eleven lines give seven values: the comment and the line without an equals sign are skipped,
    // the lone blank line too, and the two spellings of speed share one entry.
    EXPECT_TRUE(log.Contains("DotEnvConfig: Loaded 7 values from .env"));
}

TEST_F(DotEnvConfigTest, WithoutAFileEveryLookupGivesItsDefault)
{
    // Capturing starts before the first lookup, because that lookup triggers the load that writes
    // the message.
    Engine::Log::ScopedCapture log;
    EXPECT_EQ(DotEnvConfig::Get("Speed", "1"), "1");
    // A failed TryGet leaves the output argument alone, so a caller can put its default there
    // beforehand.
    std::string value = "kept";
    EXPECT_FALSE(DotEnvConfig::TryGet("Speed", value));
    EXPECT_EQ(value, "kept");
    EXPECT_TRUE(log.Contains("DotEnvConfig: No .env file found, using defaults."));
}

TEST_F(DotEnvConfigTest, TheDefaultFileIsTheOneAboveTheContentFolderAndIsReadOnFirstUse)
{
    Write("Speed=4\n");
    EXPECT_EQ(DotEnvConfig::Get("speed", "1"), "4");
    // A later load replaces what was read.
    DotEnvConfig::Load(m_Folder / "missing.env");
    // Loading a missing file still discards the earlier values, so the caller's default "1" comes
    // back instead of 4.
    EXPECT_EQ(DotEnvConfig::Get("speed", "1"), "1");
}

TEST_F(DotEnvConfigTest, OverridesConvertibleFieldsAndNeverLogsTheValues)
{
    // Covers each outcome in one file: text, a number that does not parse, a key in another letter
    // case, a bool in capitals and an unsupported field type. It is loaded before the capture
    // starts, so only lines from ApplyOverrides are checked.
    DotEnvConfig::Load(Write("ApiKey=s3cr3t-token\nCount=abc\nspeed=12.5\nEnabled=TRUE\nRatio=2\n"));
    Tuning tuning;
    Engine::Log::ScopedCapture log;
    DotEnvConfig::ApplyOverrides(tuning);

    EXPECT_EQ(tuning.ApiKey, "s3cr3t-token");
    EXPECT_EQ(tuning.Count, 3) << "a value that does not convert leaves the field";
    EXPECT_FLOAT_EQ(tuning.Speed, 12.5f);
    EXPECT_TRUE(tuning.Enabled);
    EXPECT_DOUBLE_EQ(tuning.Ratio, 0.5) << "double fields are not supported";
    EXPECT_EQ(tuning.Untouched, 7);

    EXPECT_TRUE(log.Contains("DotEnvConfig: Override ApiKey = ***"));
    EXPECT_TRUE(log.Contains("DotEnvConfig: Override Speed = ***"));
    EXPECT_TRUE(log.Contains("DotEnvConfig: Failed to set Count = ***: Input string was not in a correct format."));
    EXPECT_TRUE(log.Contains("DotEnvConfig: Unsupported type Double, skipping."));
    // Scans the failure messages too: "abc" is the value that did not convert, and an error text
    // quoting its input would give it away.
    for (const auto& line : log.Lines())
    {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("abc"), std::string::npos) << line;
    }
}

TEST_F(DotEnvConfigTest, ConversionsFollowTheStandardParse)
{
    // Numbers may have spaces around them, whereas the string case at the end keeps its spaces.
    EXPECT_EQ(DotEnvConfig::ConvertValue<int32_t>(" -42 "), -42);
    EXPECT_THROW(DotEnvConfig::ConvertValue<int32_t>("4.5"), std::invalid_argument);
    // 99999999999 is well formed but exceeds the int32_t maximum of 2147483647, so it raises a
    // different exception from text that is no integer.
    EXPECT_THROW(DotEnvConfig::ConvertValue<int32_t>("99999999999"), std::overflow_error);
    EXPECT_EQ(DotEnvConfig::ConvertValue<bool>("false"), false);
    EXPECT_THROW(DotEnvConfig::ConvertValue<bool>("yes"), std::invalid_argument);
    // The comma is taken as a thousands separator, not as a decimal point.
    EXPECT_EQ(DotEnvConfig::ConvertValue<float>("1,000.25"), 1000.25f);
    EXPECT_EQ(DotEnvConfig::ConvertValue<std::string>(" as is "), " as is ");
}

TEST_F(DotEnvConfigTest, NoValuesMeansNoOverrides)
{
    // The file exists but holds only a comment, so there are no values. ApplyOverrides then writes
    // no log line at all, not even for the unsupported Ratio field.
    DotEnvConfig::Load(Write("# nothing\n"));
    Tuning tuning;
    Engine::Log::ScopedCapture log;
    DotEnvConfig::ApplyOverrides(tuning);
    EXPECT_EQ(tuning.ApiKey, "none");
    EXPECT_TRUE(log.Lines().empty());
}
