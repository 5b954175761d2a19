/*
 * Checks how a long text is cut into at most three pieces of 100 UTF-16 units and how those pieces
 * become numbered event parameters. ChunkText is tested at its length limits and with non-ASCII
 * text, AddChunkedParams on events that are built locally and read back as text.
 */
#include "game/AnalyticsEvents/ChunkedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Scripts::Runtime::Analytics::AnalyticsEvent;
using Scripts::Runtime::AnalyticsEvents::AddChunkedParams;
using Scripts::Runtime::AnalyticsEvents::ChunkText;

TEST(ChunkedTextTest, CutsIntoHundredUnitPiecesAndDropsWhatLiesBeyondThree)
{
    struct Case
    {
        size_t length;
        std::vector<size_t> pieces;
    };
    const std::vector<Case> cases{{0, {}},
                                  {1, {1}},
                                  {100, {100}},
                                  {101, {100, 1}},
                                  {250, {100, 100, 50}},
                                  {300, {100, 100, 100}},
                                  {301, {100, 100, 100}}};
    for (const Case& c : cases)
    {
        std::string text;
        // The letters repeat every 26 while pieces are 100 long, so the pieces start at different
        // letters (a, w, s) and a swapped or repeated piece would break the joined text.
        for (size_t i = 0; i < c.length; ++i)
            text += static_cast<char>('a' + i % 26);
        const std::vector<std::string> chunks = ChunkText(text);
        ASSERT_EQ(chunks.size(), c.pieces.size()) << c.length;
        std::string joined;
        for (size_t i = 0; i < chunks.size(); ++i)
        {
            EXPECT_EQ(chunks[i].size(), c.pieces[i]) << c.length << " piece " << i;
            joined += chunks[i];
        }
        // Up to 300 this is the whole text; at 301 the last character is lost.
        EXPECT_EQ(joined, text.substr(0, 300)) << c.length;
    }
}

TEST(ChunkedTextTest, CountsUtf16UnitsNotBytes)
{
    // 150 two-byte letters: 300 bytes but 150 units.
    std::string text;
    for (int i = 0; i < 150; ++i)
        text += "\xC3\xA9";
    const std::vector<std::string> chunks = ChunkText(text);
    ASSERT_EQ(chunks.size(), 2u);
    // 100 letters of two bytes each; the other 50 letters make the 100 bytes of the second piece.
    EXPECT_EQ(chunks[0].size(), 200u);
    EXPECT_EQ(chunks[1].size(), 100u);
}

TEST(ChunkedTextTest, NumbersTheLaterPiecesAndSendsTheEmptyTextForNone)
{
    AnalyticsEvent none(nullptr, "e");
    AddChunkedParams(none, "army_data", {});
    EXPECT_EQ(none.ToString(), "e: army_data=");

    AnalyticsEvent three(nullptr, "e");
    AddChunkedParams(three, "army_data", {"a", "b", "c"});
    EXPECT_EQ(three.ToString(), "e: army_data=a, army_data2=b, army_data3=c");
}
