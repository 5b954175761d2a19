#include "tools/content/SpriteBaker.h"

#include "engine/render/Screenshot.h"
#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{
    void Write(const std::filesystem::path& file, const std::string& text)
    {
        std::ofstream(file, std::ios::binary) << text;
    }

    // An icon set of one icon: a square over the middle half of its 16 units.
    constexpr const char* IconSet =
        R"({"prefix": "test", "width": 16, "height": 16,
            "icons": {"block": {"body": "<path fill=\"currentColor\" d=\"M4 4h8v8H4z\"/>"}}})";
} // namespace

// A sprite of the art file is baked at its address: its badge's tint at the rim, the icon in its
// colour in the middle, or the badge alone without an icon; a sprite naming an icon the set lacks
// is a problem that names it, and the others are still baked.
TEST(SpriteBaker, BakesEachSpriteAtItsAddressInItsTintsAndNamesTheOnesItCannotDraw)
{
    Engine::Testing::TemporaryFolder folder;
    Write(folder.Path() / "icons.json", IconSet);
    Write(folder.Path() / "art.json", R"({"tints": {"rare": "#2040c0"},
        "icons": {"size": 64, "sprites": {
            "sprites/cards/knight": {"icon": "block", "badge": "rare", "color": "#ff0000"},
            "sprites/cards/ghost": {"icon": "nowhere", "color": "#ffffff"},
            "sprites/panels/plain": {"badge": "rare"}}}})");

    const ContentTools::BakeReport report =
        ContentTools::BakeSprites(folder.Path() / "art.json", folder.Path() / "icons.json", folder.Path() / "out");
    ASSERT_EQ(report.Problems.size(), 1u);
    EXPECT_NE(report.Problems[0].find("sprites/cards/ghost"), std::string::npos) << report.Problems[0];
    EXPECT_NE(report.Problems[0].find("nowhere"), std::string::npos) << report.Problems[0];

    const std::filesystem::path knight = folder.Path() / "out/sprites/cards/knight.png";
    ASSERT_TRUE(std::filesystem::is_regular_file(knight));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "out/sprites/cards/ghost.png"));
    const Engine::Render::PixelImage picture = Engine::Render::Screenshot::LoadPng(knight.string());
    ASSERT_EQ(picture.Width(), 64);
    const auto middle = picture.Pixel(32, 32);
    EXPECT_GT(middle.r, 200);
    EXPECT_LT(middle.g, 40);
    // Between the icon and the rim: the badge, lit a little from above.
    const auto badge = picture.Pixel(32, 10);
    EXPECT_GT(badge.b, 120);
    EXPECT_LT(badge.r, 80);
    EXPECT_EQ(picture.Pixel(0, 0).a, 0) << "the badge's corners are rounded off";

    const Engine::Render::PixelImage plain =
        Engine::Render::Screenshot::LoadPng((folder.Path() / "out/sprites/panels/plain.png").string());
    EXPECT_GT(plain.Pixel(32, 32).b, 120) << "no icon in the middle";
    EXPECT_LT(plain.Pixel(32, 32).r, 80);
}

// Without the icon set the command line says to fetch it.
TEST(SpriteBaker, WithoutTheIconSetTheCommandLineNamesMakeDeps)
{
    Engine::Testing::TemporaryFolder folder;
    testing::internal::CaptureStderr();
    const int status = ContentTools::RunSpriteBaker({"--art", (folder.Path() / "art.json").string(), "--icons",
                                                     (folder.Path() / "missing.json").string(), "--out",
                                                     (folder.Path() / "out").string()});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 1);
    EXPECT_NE(said.find("make deps"), std::string::npos) << said;
}
