/*
 * Checks text measuring and rasterising, with a real face and without one. Widths are mostly
 * compared with each other, since exact values depend on the face; the fallback has fixed widths,
 * so there exact numbers are tested.
 */
#include "engine/render/Font.h"

#include <gtest/gtest.h>

using namespace Engine::Render;

class FontTest : public ::testing::Test
{
protected:
    // Keeps a default folder set in one test from reaching the next.
    void TearDown() override { Font::ResetDefault(); }
};

TEST_F(FontTest, TheDefaultFaceMeasuresAndRasterises)
{
    auto font = Font::Default();
    ASSERT_TRUE(font->HasFace()) << "fonts-dejavu-core is a build dependency";
    EXPECT_EQ(Font::Default(), font);

    const float narrow = font->MeasureWidth("ii", 20);
    const float wide = font->MeasureWidth("WW", 20);
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, narrow);
    // The factor leaves room for a bold run that comes out a hair narrower.
    EXPECT_GT(font->MeasureWidth("WW", 20, FontStyle::Bold), wide * 0.99f);
    EXPECT_NEAR(font->MeasureWidth("WW", 40), 2 * wide, 2.0f);
    EXPECT_GT(font->LineHeight(20), 20);
    EXPECT_EQ(font->MeasureWidth("", 20), 0);

    const PixelImage run = font->Rasterize("Hi", 20);
    EXPECT_NEAR(run.Width(), font->MeasureWidth("Hi", 20), 1.0f);
    int covered = 0;
    // Counts pixels more than half covered, so faint edges alone do not pass.
    for (int y = 0; y < run.Height(); ++y)
        for (int x = 0; x < run.Width(); ++x)
            covered += run.Pixel(x, y).a > 128 ? 1 : 0;
    EXPECT_GT(covered, 10);
    EXPECT_TRUE(font->Rasterize("", 20).Empty());
}

TEST_F(FontTest, AMissingFileFallsBackToAFixedAdvance)
{
    Font font("/nonexistent/font.ttf", "");
    EXPECT_FALSE(font.HasFace());
    struct Case
    {
        const char* text;
        int size;
        float width;
    };
    // Each character advances 0.6 of the size, counted in characters and not bytes: the third text
    // has five bytes but three characters, so 3 * 0.6 * 20 = 36.
    const Case cases[] = {{"abc", 10, 18}, {"", 10, 0}, {"\xC3\xA9t\xC3\xA9", 20, 36}, {"a b", 20, 36}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(font.MeasureWidth(c.text, c.size), c.width) << c.text;
    EXPECT_FLOAT_EQ(font.LineHeight(10), 12);
    const PixelImage bars = font.Rasterize("a b", 20);
    EXPECT_EQ(bars.Width(), 36);
    // With an advance of 12, x = 6 is the middle of the first cell and x = 18 that of the second.
    EXPECT_GT(bars.Pixel(6, 12).a, 0) << "a bar for 'a'";
    EXPECT_EQ(bars.Pixel(18, 12).a, 0) << "nothing for the space";
}

TEST_F(FontTest, ADefaultFolderWithoutTheFacesFallsBackToTheSystemOnes)
{
    Font::SetDefaultFolder("/nonexistent");
    EXPECT_TRUE(Font::Default()->HasFace());
}
