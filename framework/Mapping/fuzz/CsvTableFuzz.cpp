// A designer table exported as CSV, read line by line by the CSV reader and mapped row by row
// onto a flat record, as the settings sheets are. A file without a header is a
// std::runtime_error; a cell that does not fit its member is logged and the row goes on.
#include "framework/Mapping/CSVMapper.h"
#include "framework/Mapping/CsvDataReader.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Enum.h"
#include "engine/testing/Fuzz.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace
{
    enum class Grade
    {
        Bronze,
        Silver,
        Gold
    };

    struct Row
    {
        int32_t Id = 0;
        std::string Name;
        float Chance = 0.0f;
        Engine::TimeSpan Duration;
        Grade Tier = Grade::Bronze;
        bool Active = false;
        int64_t Price = 0;
        double Scale = 0.0;
    };
} // namespace

template <> constexpr auto Engine::Reflect::DescribeEnum<Grade>()
{
    return Enum<Grade>("Grade")
        .Value("Bronze", Grade::Bronze)
        .Value("Silver", Grade::Silver)
        .Value("Gold", Grade::Gold);
}

template <> constexpr auto Engine::Reflect::Describe<Row>()
{
    return Record<Row>("Row")
        .Field("Id", &Row::Id)
        .Field("Name", &Row::Name)
        .Field("Chance", &Row::Chance)
        .Field("Duration", &Row::Duration)
        .Field("Tier", &Row::Tier)
        .Field("Active", &Row::Active)
        .Field("Price", &Row::Price)
        .Field("Scale", &Row::Scale);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Korvel::Framework::Core::Mapping::CSVMapper;
    using Korvel::Framework::Core::Utilities::CsvDataReader;
    Engine::Testing::Fuzz::QuietLogs();
    const std::string file = Engine::Testing::Fuzz::Scratch::Write("table.csv", data, size).string();
    try
    {
        CsvDataReader reader(file);
        while (reader.Read())
            (void)CSVMapper::CsvMap<Row>(reader);
    }
    catch (const std::runtime_error&)
    {
    }
    return 0;
}
