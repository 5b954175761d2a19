/*
 * Tests the card catalogue from building to reading it back in the game's own types.
 * BuildCardCatalogue is checked directly for its text and problems, and RunCardCatalogueTool
 * through its exit codes: 0 for success, 1 for a broken card, 2 for an unknown option. Tests that
 * write files work in a ContentCopy; the others read the fixtures or the real content folder in
 * place.
 */
#include "tools/content/CardCatalogueBuilder.h"

#include "engine/assets/Catalog.h"
#include "engine/reflect/Json.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/Cards/GameCardReference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
    using Strings = std::vector<std::string>;
    namespace fs = std::filesystem;

    const fs::path Fixtures = fs::path(ZELVAN_TEST_DIR) / "fixtures" / "content";

    // A copy of the fixture content that a test may change.
    class ContentCopy
    {
    public:
        // Must be created inside a running test, since the folder is named after it, which keeps
        // tests apart. Leftovers of an interrupted run are removed first, because the copy fails
        // on files that already exist.
        ContentCopy()
            : m_Folder(fs::temp_directory_path() /
                       ("zelvan-card-catalogue-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
        {
            fs::remove_all(m_Folder);
            fs::copy(Fixtures, m_Folder, fs::copy_options::recursive);
        }
        ~ContentCopy() { fs::remove_all(m_Folder); }

        const fs::path& Path() const { return m_Folder; }
        void Write(const std::string& relative, const std::string& text) const
        {
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the test goes on. It creates no folders.
            std::ofstream(m_Folder / relative, std::ios::binary) << text;
        }

    private:
        fs::path m_Folder;
    };
} // namespace

TEST(CardCatalogueBuilder, FilesEveryCardUnderItsAddressSortedByKey)
{
    const ContentTools::CardCatalogue built = ContentTools::BuildCardCatalogue(Fixtures);
    // The message is evaluated only on failure, so front() is not reached when the list is empty.
    ASSERT_TRUE(built.Problems.empty()) << built.Problems.front();
    // Keys sort by character code, in which the capital K comes before the small h.
    EXPECT_EQ(built.Cards, (Strings{"cards/Knight", "cards/heroes/Aldric"}));

    const auto json = Engine::Reflect::Json::Any::parse(built.Text);
    EXPECT_EQ(json["$type"], "GameCardCatalogue");
    const auto& entries = json["m_Entries"];
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["Key"], "cards/Knight");
    EXPECT_EQ(entries[1]["Key"], "cards/heroes/Aldric");
    const auto& knight = entries[0]["Payload"];
    EXPECT_EQ(knight["Name"], "Knight");
    EXPECT_EQ(knight["Id"], 7);
    EXPECT_EQ(knight["TypeName"], "GameCard");
    EXPECT_EQ(knight["Label"], "Knight");
    EXPECT_EQ(knight["Icon"], "sprites/cards/knight");
    EXPECT_EQ(knight["RarityName"], "Common");
    EXPECT_EQ(knight["Rarity"], 1);
    EXPECT_EQ(entries[1]["Payload"]["Rarity"], 0) << "a card without a rarity has the default";
}

TEST(CardCatalogueBuilder, TheGameReadsTheCatalogueItWritesWithoutLoadingACard)
{
    // Declared before the runtime, so the folder is deleted only after the runtime is gone.
    const ContentCopy content;
    ASSERT_EQ(ContentTools::RunCardCatalogueTool({"--content", content.Path().string()}), 0);
    ASSERT_EQ(ContentTools::RunCardCatalogueTool({"--content", content.Path().string(), "--check"}), 0);

    Engine::Testing::HeadlessRuntime runtime;
    Engine::Catalog& catalog = Engine::Catalog::Current();
    catalog.SetContentRoot(content.Path());
    ASSERT_NE(catalog.LoadPinned(ContentTools::CardCatalogueAddress), nullptr);
    const Scripts::Cards::GameCardReference<> knight("cards/Knight");
    EXPECT_EQ(knight.Id(), 7);
    EXPECT_EQ(knight.Label(), "Knight");
    EXPECT_EQ(knight.RarityLabel(), "Common");
    // Shows that the id, label and rarity above came from the catalogue and not from the card's
    // own asset.
    EXPECT_FALSE(catalog.IsLoaded("cards/Knight"));
    Scripts::Cards::GameCardCatalogue::ResetInstance();
}

TEST(CardCatalogueBuilder, ABrokenCardStopsItAndTheOldCatalogueStays)
{
    const ContentCopy content;
    // Made by the test because an output stream cannot create the folder itself.
    fs::create_directories(content.Path() / "assets");
    content.Write("assets/GameCardCatalogue.asset.json", "old");
    // The id is text where a number belongs. One such card empties the whole result, although the
    // fixture's other cards are sound.
    content.Write("cards/Broken.asset.json", R"({ "$type": "GameCard", "m_Id": "seven" })");
    const ContentTools::CardCatalogue built = ContentTools::BuildCardCatalogue(content.Path());
    ASSERT_EQ(built.Problems.size(), 1u);
    EXPECT_NE(built.Problems[0].find("cards/Broken"), std::string::npos) << built.Problems[0];
    EXPECT_TRUE(built.Text.empty());
    EXPECT_EQ(ContentTools::RunCardCatalogueTool({"--content", content.Path().string()}), 1);
    std::ifstream file(content.Path() / "assets/GameCardCatalogue.asset.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "old");
    EXPECT_EQ(ContentTools::RunCardCatalogueTool({"--bogus"}), 2);
}

// Fails when the content folder's cards and its stored catalogue disagree; running the tool
// without --check rewrites the catalogue.
TEST(CardCatalogueBuilder, TheShippedCatalogueIsUpToDate)
{
    EXPECT_EQ(ContentTools::RunCardCatalogueTool({"--content", std::string(ZELVAN_SOURCE_DIR) + "/content", "--check"}),
              0);
}
