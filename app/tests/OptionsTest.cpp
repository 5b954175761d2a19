/*
 * Checks the command line parser from both sides: argument lists it accepts, with the values and
 * defaults they give, and lists it refuses, with the error text. A result carries either parsed
 * options or a message, so the tests look at Parsed before reading through it.
 */
#include "AppTestSupport.h"

using namespace AppTests;

TEST(Options, ParsesTheKnownOptions)
{
    auto result = Zelvan::ParseOptions({"--headless", "--frames", "120", "--screenshot", "out.png", "--data-dir",
                                        "/tmp/d", "--content", "c", "--seed", "42", "--size", "800x600"});
    // Stops the test on a refusal, since the next line dereferences Parsed.
    ASSERT_TRUE(result.Parsed) << result.Error;
    const auto& o = *result.Parsed;
    EXPECT_TRUE(o.Headless);
    EXPECT_EQ(o.Frames, 120);
    EXPECT_EQ(o.Screenshot, "out.png");
    EXPECT_EQ(o.DataDir, "/tmp/d");
    EXPECT_EQ(o.ContentDir, "c");
    EXPECT_EQ(o.Seed, 42u);
    EXPECT_EQ(o.Width, 800);
    EXPECT_EQ(o.Height, 600);

    auto defaults = Zelvan::ParseOptions({});
    ASSERT_TRUE(defaults.Parsed);
    EXPECT_FALSE(defaults.Parsed->Headless);
    EXPECT_FALSE(defaults.Parsed->Frames);
    EXPECT_EQ(defaults.Parsed->Width, 540);
    EXPECT_EQ(defaults.Parsed->Height, 960);
}

TEST(Options, RefusesWhatItCannotUse)
{
    // Each row is a whole command line with one thing wrong: an unknown option, a missing or empty
    // value, a number out of range or with trailing letters as in 12x, a size without two positive
    // numbers, or a bare word.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frames", "12x"},
        {"--size", "540"},
        {"--size", "0x5"},
        {"--size", "axb"},
        {"--seed", "-3"},
        {"--screenshot"},
        {"--data-dir", ""},
        {"--content"},
        {"headless"},
        // An option where a value belongs is not taken as the value.
        {"--screenshot", "--headless"},
        {"--content", "-h"},
        {"--data-dir", "--frames", "3"},
        {"--data-dir", "-x"},
        {"--screenshot", "-o"},
    };
    for (const auto& arguments : bad)
    {
        auto result = Zelvan::ParseOptions(arguments);
        EXPECT_FALSE(result.Parsed) << arguments[0];
        EXPECT_FALSE(result.Error.empty());
    }
}

// A value that looks like an option is refused with the option named, and is never taken as a folder.
TEST(Options, AValueThatLooksLikeAnOptionIsNamedInTheRefusal)
{
    // Messages are compared whole. A value such as -x gets a second sentence quoting it, a missing
    // one ends after the first, and -1 for the frames gets the number message instead.
    const struct
    {
        std::vector<std::string> Arguments;
        std::string Error;
    } cases[] = {
        {{"--data-dir", "-x"}, "--data-dir needs a folder. '-x' looks like an option, not a value."},
        {{"--content", "--headless"}, "--content needs a folder. '--headless' looks like an option, not a value."},
        {{"--frames", "-1"}, "--frames needs a number of frames (0 or more)."},
        {{"--data-dir"}, "--data-dir needs a folder."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Zelvan::ParseOptions(c.Arguments).Error, c.Error) << c.Arguments[0];
}
