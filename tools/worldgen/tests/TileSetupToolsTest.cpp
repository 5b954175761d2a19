/*
 * Checks the distributor setup without laying any tiles: its weights, the move from the legacy
 * lists to the unified list, thumbnails, and the warnings given before and after a distribution.
 * The setups are filled by hand through small tile factories, then a tool method is called and the
 * fields, returned messages or captured log are compared. Messages are matched as whole strings,
 * so a change of wording or number format in the tools has to be made here too. Migration reads
 * the legacy lists and sets a flag that decides whether a later call does anything.
 */
#include "tools/worldgen/TilemapTools/TileShapeDistributorSetup.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Vector2Int;
using namespace Geodrift::TilemapTools;

namespace
{
    SpriteRef Picture(const std::string& name)
    {
        return Engine::Render::Sprite::CreatePlaceholder(name, 1.0f, 1.0f);
    }

    std::shared_ptr<PlainTile> Plain(const std::string& name, SpriteRef sprite)
    {
        auto tile = std::make_shared<PlainTile>();
        tile->Name = name;
        tile->TileSprite = std::move(sprite);
        return tile;
    }

    // The default offsets are cleared first, so the shape has exactly the requested number of
    // cells. They lie in one row: three cells give (0, 0), (1, 0) and (2, 0).
    std::shared_ptr<ShapedTile> Shape(size_t cells)
    {
        auto shape = std::make_shared<ShapedTile>();
        shape->shapeOffsets.clear();
        for (size_t i = 0; i < cells; ++i)
            shape->shapeOffsets.emplace_back(static_cast<int32_t>(i), 0);
        return shape;
    }

    // A kind the tools know only by its name and its declared members.
    class CustomKind final : public TileKind
    {
    public:
        CustomKind(std::string_view name, std::vector<SpriteMember> members)
            : m_Name(name), m_Members(std::move(members))
        {
        }
        std::string_view KindName() const override { return m_Name; }
        std::vector<SpriteMember> SpriteMembers() const override { return m_Members; }

    private:
        // Only a view is held, so the text behind the name must outlive the tile. The tests pass
        // string literals, which do.
        std::string_view m_Name;
        // The members carry addresses of sprites owned by the test, so those variables must live
        // as long as the tile is asked for its members.
        std::vector<SpriteMember> m_Members;
    };
} // namespace

TEST(TileSetupToolsTest, WeightsBySizeGiveTheLargestShapeOne)
{
    TileShapeDistributorSetup setup;
    setup.WeightedTileShapes = {{Shape(1), 3.0f}, {Shape(2), 3.0f}, {Shape(4), 3.0f}};
    setup.DistributeWeightsBaseOnSize();
    // Each weight becomes the shape's cell count divided by the largest count: 1/4, 2/4 and 4/4.
    // The earlier weight of 3 has no influence.
    EXPECT_FLOAT_EQ(setup.WeightedTileShapes[0].Weight, 0.25f);
    EXPECT_FLOAT_EQ(setup.WeightedTileShapes[1].Weight, 0.5f);
    EXPECT_FLOAT_EQ(setup.WeightedTileShapes[2].Weight, 1.0f);
    setup.ResetWeights();
    for (const auto& entry : setup.WeightedTileShapes)
        EXPECT_EQ(entry.Weight, 1.0f);
}

TEST(TileSetupToolsTest, MigrationHappensOnceUnlessForced)
{
    TileShapeDistributorSetup setup;
    setup.Name = "Meadow";
    const auto grass = Plain("grass", Picture("grass"));
    const auto log = Shape(2);
    const auto thumbnail = Picture("grass-thumb");
    // Both legacy lists hold a null tile. Nulls are dropped on the way, which is why four entries
    // give two unified ones, shapes first and single tiles after them.
    setup.WeightedTileShapes = {{log, 0.75f}, {nullptr, 1.0f}};
    setup.SingleTiles = {grass, nullptr};
    // The override finds its target by tile, so grass gets 0.8 and the thumbnail. The log has no
    // override and gets the neutral 0.5, while its 0.75 survives as LegacyWeight.
    setup.FrequencyOverrides = {{grass, 0.8f, thumbnail}};

    Engine::Log::ScopedCapture capture;
    setup.MigrateToUnifiedSystem();
    EXPECT_TRUE(capture.Contains("[Meadow] Successfully migrated 2 tiles to unified system!"));
    ASSERT_EQ(setup.UnifiedTiles.size(), 2u);
    EXPECT_EQ(setup.UnifiedTiles[0].Tile, log);
    EXPECT_EQ(setup.UnifiedTiles[0].LegacyWeight, 0.75f);
    EXPECT_EQ(setup.UnifiedTiles[0].Frequency, 0.5f);
    EXPECT_EQ(setup.UnifiedTiles[1].Tile, grass);
    EXPECT_EQ(setup.UnifiedTiles[1].Frequency, 0.8f);
    EXPECT_EQ(setup.UnifiedTiles[1].ThumbnailOverride, thumbnail);

    // This edit is a marker: had the second call rebuilt the list, the frequency would be back at
    // 0.8.
    setup.UnifiedTiles[1].Frequency = 0.1f;
    setup.MigrateToUnifiedSystem();
    EXPECT_TRUE(capture.Contains("[Meadow] Already migrated! Use 'Force Re-migrate' if needed."));
    EXPECT_EQ(setup.UnifiedTiles.size(), 2u);
    EXPECT_EQ(setup.UnifiedTiles[1].Frequency, 0.1f);

    // Forcing rebuilds the list from the legacy data, so edits made to unified entries are lost.
    // The size stays at 2 because the old entries are replaced, not added to.
    setup.ForceRemigrate();
    EXPECT_EQ(setup.UnifiedTiles.size(), 2u);
    EXPECT_EQ(setup.UnifiedTiles[1].Frequency, 0.8f);
    EXPECT_TRUE(setup.HasMigratedToUnified);
}

TEST(TileSetupToolsTest, ThumbnailsComeFromTheOverrideTheShapeOrTheKindsMembers)
{
    const auto sprite = Picture("s");
    const auto other = Picture("o");
    const std::vector<SpriteRef> sprites{sprite, other};
    // The first sprite is missing and the second is set. Expecting null for this list shows that
    // the search stops at the first element and does not go on to the next usable one.
    const std::vector<SpriteRef> unset{nullptr, other};
    const SpriteRef none;
    struct Case
    {
        const char* Name;
        std::shared_ptr<TileKind> Tile;
        SpriteRef Expected;
    };
    // The kind's name decides which declared members are looked at. A rule tile moves on to a
    // later member when an earlier one holds no sprite, and a kind whose name is not recognised
    // gives null even though it declares a usable sprite.
    const Case cases[] = {
        {"plain tile", Plain("p", sprite), sprite},
        {"plain tile without a sprite", Plain("p", nullptr), nullptr},
        {"tile with only a public sprite",
         std::make_shared<CustomKind>("Tile", std::vector<SpriteMember>{{"sprite", true, &sprite, nullptr}}), sprite},
        {"rule tile's later member",
         std::make_shared<CustomKind>("MyRuleTile", std::vector<SpriteMember>{{"m_DefaultSprite", true, &none, nullptr},
                                                                              {"sprite", false, &other, nullptr}}),
         other},
        {"random tile's first sprite",
         std::make_shared<CustomKind>("RandomTile", std::vector<SpriteMember>{{"m_Sprites", false, nullptr, &sprites}}),
         sprite},
        {"random tile whose first sprite is unset",
         std::make_shared<CustomKind>("RandomTile", std::vector<SpriteMember>{{"m_Sprites", false, nullptr, &unset}}),
         nullptr},
        // A name with both words counts as a rule tile.
        {"rule before random",
         std::make_shared<CustomKind>(
             "RuleRandomTile",
             std::vector<SpriteMember>{{"m_Sprites", false, nullptr, &sprites}, {"m_Sprite", false, &other, nullptr}}),
         other},
        {"unknown kind",
         std::make_shared<CustomKind>("Mystery", std::vector<SpriteMember>{{"m_Sprite", false, &sprite, nullptr}}),
         nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnifiedTileEntry{c.Tile}.GetThumbnail(), c.Expected) << c.Name;

    auto shape = Shape(2);
    shape->m_Sprite = other;
    EXPECT_EQ(UnifiedTileEntry{shape}.GetThumbnail(), other);
    // The override wins although the tile has a sprite of its own.
    EXPECT_EQ((UnifiedTileEntry{Plain("p", sprite), 0.5f, other}.GetThumbnail()), other);
    // An entry without a tile must not be dereferenced: it has no thumbnail and shows as "None".
    EXPECT_EQ(UnifiedTileEntry{}.GetThumbnail(), nullptr);
    EXPECT_EQ(UnifiedTileEntry{}.DisplayName(), "None");
}

TEST(TileSetupToolsTest, IssuesAreListedOnceAndTheRiskOnlyWithoutThem)
{
    TileShapeDistributorSetup setup;
    setup.HasMigratedToUnified = true;
    EXPECT_EQ(setup.GetDistributionIssues(),
              std::vector<std::string>{"No tiles configured - add some tiles to distribute"});

    // The two bare tiles are separate objects that produce the same text, and the list still holds
    // that text once. The order follows the first appearance of each issue. No risk message is
    // added while such issues exist.
    setup.UnifiedTiles = {{nullptr}, {Plain("bare", nullptr)}, {nullptr}, {Plain("bare", nullptr)}};
    EXPECT_EQ(setup.GetDistributionIssues(), (std::vector<std::string>{"Found null tile entry - remove empty entries",
                                                                       "bare (Tile) has no sprite assigned"}));

    setup.UnifiedTiles = {{Plain("a", Picture("a"))}, {Plain("b", Picture("b"))}};
    // The ratio is the percentage meant for shapes, so 40 leaves the 60% of single tiles named in
    // the message.
    setup.ComplexSingleTileRatio = 40;
    const std::string high = "High same-neighbor risk: Only 2 visually distinct single tile(s) but 60% of grid will be "
                             "single tiles - consider adding more tile variety";
    EXPECT_EQ(setup.PredictSameNeighborIssues(), high);
    EXPECT_EQ(setup.GetDistributionIssues(), std::vector<std::string>{high});
}

TEST(TileSetupToolsTest, RiskCountsVarietyKindsAsThreeAndRepeatedPicturesOnce)
{
    TileShapeDistributorSetup setup;
    setup.HasMigratedToUnified = true;
    setup.ComplexSingleTileRatio = 0;
    // One rule tile counts as three distinct looks because its kind can vary its picture. With a
    // ratio of 0, single tiles cover 100% of the grid, and three looks are still reported as a
    // moderate risk.
    auto rule = std::make_shared<RuleTile>();
    rule->m_DefaultSprite = Picture("rule");
    setup.UnifiedTiles = {{rule}};
    EXPECT_EQ(setup.PredictSameNeighborIssues(),
              "Moderate same-neighbor risk: 3 visually distinct single tile(s) with 100% single tile coverage - "
              "consider adding more variety");

    const auto shared = Picture("same");
    // Two tile objects share one sprite, so they count as one look: variety is judged by the
    // picture, not by the tile.
    setup.UnifiedTiles = {{Plain("a", shared)}, {Plain("b", shared)}};
    setup.ComplexSingleTileRatio = 50;
    EXPECT_EQ(setup.PredictSameNeighborIssues(),
              "Very high same-neighbor risk: Only 1 visually distinct single tile(s) but 50% of grid will be single "
              "tiles - add more tile variety");

    // Only 20% of the grid is left for single tiles now, so even one look raises no warning.
    setup.ComplexSingleTileRatio = 80;
    EXPECT_EQ(setup.PredictSameNeighborIssues(), std::nullopt);
}

TEST(TileSetupToolsTest, TheSameNeighbourRateCountsEveryEdgePairOfTheGrid)
{
    TileShapeDistributorSetup setup;
    const auto tile = Plain("t", nullptr);
    const auto other = Plain("o", nullptr);
    // A single cell has no neighbour pair. The rate is then absent, not zero, and no division by a
    // pair count of zero takes place.
    const TileGrid single{{tile.get()}};
    EXPECT_TRUE(setup.AnalyzeDistributionResults(&single).empty());
    EXPECT_EQ(TileShapeDistributorSetup::SameNeighborRate(single), std::nullopt);

    const TileGrid pair{{tile.get()}, {tile.get()}};
    EXPECT_EQ(setup.AnalyzeDistributionResults(&pair),
              std::vector<std::string>{"High same-neighbor rate: 100.0% (target: <10%, ideal: <5%) - add more single "
                                       "tile variety for better distribution"});
    EXPECT_TRUE(setup.AnalyzeDistributionResults(nullptr).empty());

    // 3 x 2: seven pairs, one of them equal: 14.3 %.
    const TileGrid grid{{tile.get(), other.get()}, {tile.get(), nullptr}, {other.get(), tile.get()}};
    // The equal pair is the first cell of the first two columns. Pairs with an empty cell are not
    // equal but still count among the seven, so the rate is 1/7.
    EXPECT_EQ(setup.AnalyzeDistributionResults(&grid),
              std::vector<std::string>{"High same-neighbor rate: 14.3% (target: <10%, ideal: <5%) - add more single "
                                       "tile variety for better distribution"});
    // Allowing equal neighbours silences the warning even for the pair that reached 100%.
    setup.SameNeighborsAllowed = true;
    EXPECT_TRUE(setup.AnalyzeDistributionResults(&pair).empty());
    // Two empty cells are not the same tile; otherwise the gaps in a grid would raise the rate.
    EXPECT_FALSE(TileShapeDistributorSetup::AreSameVisualTile(nullptr, nullptr));
}
