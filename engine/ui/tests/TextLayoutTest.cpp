/*
 * Checks the way from tagged text to placed lines: splitting rich text into runs, reading colours,
 * then wrapping, aligning and sizing the runs in a box. Layout tests use a face with fixed
 * advances, so each expected place can be worked out from character counts. Sizes in the tags and
 * the best-fit search change the font size, and with it widths and line heights.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace
{
    // The fixed-advance face: every character is 0.6 × size wide, lines 1.2 × size high
    // (rounded up), so positions are exact.
    TextSettings Fixed(int size = 10)
    {
        TextSettings settings;
        settings.font = std::make_shared<Render::Font>("", "");
        settings.fontSize = size;
        return settings;
    }

    // Reduces a layout to its run texts in order, so the split can be compared apart from the
    // places.
    std::vector<std::string> Texts(const TextLayoutResult& layout)
    {
        std::vector<std::string> texts;
        for (const auto& run : layout.runs)
            texts.push_back(run.text);
        return texts;
    }
} // namespace

TEST(RichText, TagsBecomeRuns)
{
    // A run carries the styles of the tags open around it: c is inside both b and color, so it is
    // bold and red, while d comes after both are closed and has only its size.
    const auto runs = ParseRichText("a<b>b<color=#FF0000>c</color></b><size=20>d</size><i>e</i>");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (RichRun{"a", std::nullopt, false, false, std::nullopt}));
    EXPECT_EQ(runs[1], (RichRun{"b", std::nullopt, true, false, std::nullopt}));
    EXPECT_EQ(runs[2], (RichRun{"c", Color(1, 0, 0, 1), true, false, std::nullopt}));
    EXPECT_EQ(runs[3], (RichRun{"d", std::nullopt, false, false, 20}));
    EXPECT_EQ(runs[4], (RichRun{"e", std::nullopt, false, true, std::nullopt}));
}

TEST(RichText, ColoursUppercaseAndTextThatIsNotATag)
{
    struct Case
    {
        const char* text;
        const char* plain;
    };
    // A tag that is unknown, has a bad value or closes nothing stays as plain text. A valid tag
    // left open still applies and vanishes from the text. Uppercase also has to work on a two-byte
    // UTF-8 letter, not just on ASCII.
    const Case cases[] = {
        {"<uppercase><color=#f00>fight \xC3\xA9</color></uppercase>", "FIGHT \xC3\x89"},
        {"<color=green>+5</color>", "+5"},
        {"a < b", "a < b"},
        {"<unknown>x</unknown>", "<unknown>x</unknown>"},
        {"</b>x", "</b>x"},
        {"<color=#GG0000>x</color>", "<color=#GG0000>x</color>"},
        {"<size=0>x</size>", "<size=0>x</size>"},
        {"<b>open", "open"},
        {"<b>", ""},
        {"x<", "x<"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripRichText(c.text), c.plain) << c.text;

    // Each short digit is doubled, so f00 means FF0000.
    EXPECT_EQ(*ParseTagColor("#f00"), Color(1, 0, 0, 1));
    // The last pair is alpha: hex 80 is 128.
    EXPECT_EQ(*ParseTagColor("#FF000080"), Color(1, 0, 0, 128 / 255.0f));
    // The name gives half-strength green, as in HTML, and not 00FF00.
    EXPECT_EQ(*ParseTagColor("green"), Color(0, 128 / 255.0f, 0, 1));
    EXPECT_EQ(*ParseTagColor("White"), Color(1, 1, 1, 1));
    // Five digits match no colour form, so the result is empty and not a partly read colour.
    EXPECT_FALSE(ParseTagColor("#12345"));
    EXPECT_FALSE(ParseTagColor("mauve"));

    // Colour tags nest: the inner one wins, closing it restores the outer one.
    const auto runs = ParseRichText(" <color=white>3</color><color=red>/<color=white>5</color>!</color>");
    // The runs are the leading space, 3, the slash, 5 and the exclamation mark. Run 3 is in the
    // inner white tag, run 4 comes after it closes.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[3].color, Color(1, 1, 1, 1));
    EXPECT_EQ(runs[4].color, Color(1, 0, 0, 1));
}

TEST(TextLayout, WrapsAtWordsAndAligns)
{
    TextSettings settings = Fixed(10); // 6 px a character, 12 px a line
    struct Case
    {
        const char* text;
        TextAnchor alignment;
        float width;
        std::vector<std::string> runs;
        std::vector<float> xs;
        std::vector<float> tops;
    };
    // Each word is a run of its own. In 36 px "aa bb" takes 30, so cc wraps; aligned right, the
    // first line starts at 36 - 30 = 6 and the second at 36 - 12 = 24. A word too long for the
    // line is cut between characters. An empty line gives no run but keeps its 12 px: three lines
    // are 36 high, start at 50 - 36 = 14, and b is at 14 + 24 = 38.
    const Case cases[] = {
        {"aa bb cc", TextAnchor::UpperLeft, 36, {"aa", "bb", "cc"}, {0, 18, 0}, {0, 0, 12}},
        {"aa bb cc", TextAnchor::UpperRight, 36, {"aa", "bb", "cc"}, {6, 24, 24}, {0, 0, 12}},
        {"aa bb cc", TextAnchor::MiddleCenter, 60, {"aa", "bb", "cc"}, {6, 24, 42}, {19, 19, 19}},
        {"aaaaaaaaaa", TextAnchor::UpperLeft, 30, {"aaaaa", "aaaaa"}, {0, 0}, {0, 12}},
        {"a\n\nb", TextAnchor::LowerLeft, 60, {"a", "b"}, {0, 0}, {14, 38}},
    };
    for (const auto& c : cases)
    {
        settings.alignment = c.alignment;
        const auto layout = LayoutText(c.text, settings, c.width, 50);
        EXPECT_EQ(Texts(layout), c.runs) << c.text;
        // Stops at the shorter of the two lists, so a wrong number of runs is reported above
        // without reading past the end.
        for (size_t i = 0; i < layout.runs.size() && i < c.xs.size(); ++i)
        {
            EXPECT_FLOAT_EQ(layout.runs[i].x, c.xs[i]) << c.text << " run " << i;
            EXPECT_FLOAT_EQ(layout.runs[i].top, c.tops[i]) << c.text << " run " << i;
        }
    }
}

TEST(TextLayout, PreferredSizesTruncationAndBestFit)
{
    TextSettings settings = Fixed(10);
    // 8 characters × 6, the space included.
    EXPECT_FLOAT_EQ(PreferredTextWidth("Play now", settings), 48);
    EXPECT_FLOAT_EQ(PreferredTextWidth("<b>Play</b> now", settings), 48) << "tags take no room";
    // The widest line counts: 4 × 6.
    EXPECT_FLOAT_EQ(PreferredTextWidth("ab\nabcd", settings), 24);
    EXPECT_FLOAT_EQ(PreferredTextHeight("aa bb cc", settings, 36), 24);
    EXPECT_FLOAT_EQ(PreferredTextHeight("", settings, 36), 0);

    // Three lines in a box two lines high: the third is dropped.
    EXPECT_EQ(LayoutText("aa bb cc dd ee", settings, 36, 24).lineCount, 2);
    // The settings build up from here: this overflow mode stays on for the checks that follow.
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("aa bb cc dd ee", settings, 36, 24).lineCount, 3);

    // Unwrapped text overflows sideways.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(LayoutText("aa bb cc dd ee", settings, 36, 24).lineCount, 1);

    // Best fit picks the largest size whose lines fit: 40 characters × 0.6 × s ≤ 100 → 4.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.bestFit = true;
    settings.minSize = 2;
    settings.maxSize = 30;
    // At 4 the line is 96 wide, at 5 it would be 120.
    EXPECT_EQ(LayoutText(std::string(40, 'x'), settings, 100, 50).fontSize, 4);
    // Short text stops at the maximum: 18 wide and 36 high still fits.
    EXPECT_EQ(LayoutText("x", settings, 100, 50).fontSize, 30);
    settings.minSize = 8;
    EXPECT_EQ(LayoutText(std::string(40, 'x'), settings, 100, 50).fontSize, 8) << "never below the minimum";

    // Wrapped, a size at which a word is cut between characters does not fit, even where the cut
    // pieces' lines would (at 13, three of them fill 48 of the 50): 20 characters × 0.6 × s ≤ 60 → 5.
    settings.horizontalOverflow = HorizontalWrapMode::Wrap;
    settings.minSize = 2;
    // At 5 the word is exactly 60 wide, so a line that just fills the box counts as fitting.
    EXPECT_EQ(LayoutText(std::string(20, 'x'), settings, 60, 50).fontSize, 5);
}

TEST(TextLayout, SizeTagsMakeTallerLines)
{
    TextSettings settings = Fixed(10);
    const auto layout = LayoutText("a<size=20>B</size>\nc", settings, 100, 100);
    ASSERT_EQ(layout.runs.size(), 3u);
    EXPECT_FLOAT_EQ(layout.runs[2].top, 24) << "the first line is as tall as its largest run";
    // 24 for the line with the size 20 run plus 12 for the plain one.
    EXPECT_FLOAT_EQ(layout.height, 36);
    EXPECT_EQ(layout.runs[1].size, 20);
}
