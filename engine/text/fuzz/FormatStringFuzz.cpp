// A designer format string ("{0:N0} gold in {1:hh\\:mm}"), filled as the game fills its
// texts: one argument of every kind, in one of the cultures (the first byte picks it). A
// placeholder that cannot be filled stays as written; nothing may throw. The same text is
// also read as a number and a truth value, as table cells are.
#include "engine/testing/Fuzz.h"
#include "engine/text/Culture.h"
#include "engine/text/DateTime.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const cultures[] = {"", "en-US", "cs-CZ"};
    const auto& culture = Engine::Text::Culture::Get(cultures[Engine::Testing::Fuzz::TakeMode(data, size, 3)]);
    const auto text = Engine::Testing::Fuzz::Text(data, size);

    const Engine::DateTime moment(2026, 12, 29, 8, 30, 15, 250, Engine::DateTimeKind::Utc);
    const Engine::TimeSpan span(1, 2, 3, 4, 567);
    (void)Engine::Text::Format(culture, text,
                               {int32_t{-1234}, int64_t{9007199254740993}, 1234.5678, 0.1f, true, std::string("Zoë"),
                                moment, span, uint32_t{4000000000u}, -0.0});

    // The whole text as one item's format, where the format is the designer's alone.
    try
    {
        (void)Engine::Text::NumberFormat::Format(int64_t{-42}, text, culture);
    }
    catch (const std::invalid_argument&)
    {
    }
    try
    {
        (void)Engine::Text::NumberFormat::Format(2.5, text, culture);
    }
    catch (const std::invalid_argument&)
    {
    }
    try
    {
        (void)moment.ToString(text, culture);
    }
    catch (const std::invalid_argument&)
    {
    }
    try
    {
        (void)span.ToString(text, culture);
    }
    catch (const std::invalid_argument&)
    {
    }

    int32_t whole = 0;
    int64_t wide = 0;
    float single = 0;
    double number = 0;
    bool truth = false;
    (void)culture.TryParseInt32(text, whole);
    (void)culture.TryParseInt64(text, wide);
    (void)culture.TryParseFloat(text, single);
    (void)culture.TryParseDouble(text, number);
    (void)culture.TryParseBool(text, truth);
    return 0;
}
