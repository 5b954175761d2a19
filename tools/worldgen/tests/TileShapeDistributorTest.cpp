/*
 * Exercises the placing of shapes and single tiles on a real tilemap in a headless runtime,
 * together with the weight and variety rules behind the choice of tile. DistributeTiles takes a
 * setup, a tilemap and a list of free cells, and removes the cells it fills from that list, so the
 * tests check both the map and what remains of the list. The random draws are seeded through state
 * shared by the whole process, which the fixture sets up and takes down around each test. Expected
 * results hold for whatever tile is drawn, not for one particular sequence.
 */
#include "tools/worldgen/TilemapTools/TileShapeDistributorAlgorithm.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Engine::Vector2Int;
using Engine::Vector3Int;
using namespace Geodrift::TilemapTools;

namespace
{
    template <typename T> std::shared_ptr<T> Named(const std::string& name)
    {
        auto tile = std::make_shared<T>();
        tile->Name = name;
        return tile;
    }

    std::shared_ptr<ShapedTile> Shape(const std::string& name, std::vector<Vector2Int> offsets, Vector2Int pivot = {})
    {
        auto shape = Named<ShapedTile>(name);
        shape->shapeOffsets = std::move(offsets);
        shape->m_CustomPivotOffset = pivot;
        return shape;
    }

    // Cells come row by row from the bottom, left to right. The neighbour test depends on this
    // order. Calling it again gives a fresh list, needed for checking because DistributeTiles
    // empties the one it was given.
    Cells Row(int32_t width, int32_t height = 1)
    {
        Cells cells;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                cells.emplace_back(x, y);
        return cells;
    }

    class TileShapeDistributorTest : public ::testing::Test
    {
    protected:
        TileShapeDistributorTest()
            : m_Tilemap(Engine::SceneObject::Create("Tiles")->AddComponent<Engine::World2D::Tilemap>())
        {
            // The algorithm keeps this pointer in static state that outlives the fixture, so the
            // destructor has to take it back.
            TileShapeDistributorAlgorithm::SetSeedSource(&m_Seeds);
            Engine::Random::InitState(5);
        }
        // The body runs before the members are destroyed, so the source is unhooked while m_Seeds
        // still exists. Without this the next user of the algorithm would hold a dangling pointer.
        ~TileShapeDistributorTest() override { TileShapeDistributorAlgorithm::SetSeedSource(nullptr); }

        const Engine::World2D::Tile* At(int32_t x, int32_t y) const { return m_Tilemap->GetTile(Vector3Int(x, y, 0)); }

        // Members are built in declaration order and destroyed in reverse. The runtime must come
        // before m_Tilemap, whose initialiser already creates a scene object.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Korvel::Framework::Core::Randomization::SeedRandom m_Seeds{21};
        // Obtained from AddComponent; the fixture does not delete it.
        Engine::World2D::Tilemap* m_Tilemap;
    };
} // namespace

TEST(TileShapeDistributorWeightTest, FrequenciesBecomeWeightsAroundTheNeutralHalf)
{
    struct Case
    {
        float Frequency;
        float Weight;
    };
    // Away from 0.5 the weight lies on a line from 0.1 to 2.0: 0.25 gives 0.1 + 0.25 * 1.9 =
    // 0.575. Frequencies outside 0 to 1 are clamped, so 7 acts as 1 and -3 as 0. At exactly 0.5
    // the entry's own weight of 3 comes back.
    const Case cases[] = {{0.5f, 3.0f}, {0.0f, 0.1f}, {0.25f, 0.575f}, {1.0f, 2.0f}, {7.0f, 2.0f}, {-3.0f, 0.1f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(TileShapeDistributorAlgorithm::ConvertFrequencyToWeight(c.Frequency, 3.0f), c.Weight)
            << c.Frequency;
    // Neutral keeps the entry's own weight, not the 1.05 of the line.
    EXPECT_EQ(TileShapeDistributorAlgorithm::ConvertFrequencyToWeight(0.5f, 1.0f), 1.0f);
}

TEST(TileShapeDistributorWeightTest, NaturalVarietyIsReadFromTheKindsName)
{
    class NamedKind final : public TileKind
    {
    public:
        explicit NamedKind(std::string_view name) : m_Name(name) {}
        std::string_view KindName() const override { return m_Name; }
        std::vector<SpriteMember> SpriteMembers() const override { return {}; }

    private:
        std::string_view m_Name;
    };
    struct Case
    {
        const char* Kind;
        bool Variety;
    };
    // The comparison is case-sensitive: "RandomTile" counts and "randomtile" does not. A shape's
    // kind has no natural variety either.
    const Case cases[] = {{"Tile", false},        {"RandomTile", true},  {"RuleTile", true},    {"AnimatedTile", true},
                          {"PipelineTile", true}, {"VarietyTile", true}, {"randomtile", false}, {"ShapedTile", false}};
    for (const auto& c : cases)
    {
        const NamedKind tile(c.Kind);
        EXPECT_EQ(TileShapeDistributorAlgorithm::TileHasNaturalVariety(&tile), c.Variety) << c.Kind;
    }
    EXPECT_FALSE(TileShapeDistributorAlgorithm::TileHasNaturalVariety(nullptr));
}

TEST_F(TileShapeDistributorTest, AShapeIsPlacedAtItsOriginMinusItsPivot)
{
    // A cell is origin + offset - pivot. With the pivot (1, 0), the origin (5, 5) covers (4, 5)
    // and (5, 5). The origin (4, 5) would need (3, 5), which is not available, so the shape is
    // refused there.
    const auto shape = Shape("log", {{0, 0}, {1, 0}}, {1, 0});
    Cells available{{4, 5}, {5, 5}};
    OccupiedCells occupied;
    ASSERT_TRUE(TileShapeDistributorAlgorithm::CanPlaceShape(*shape, {5, 5}, occupied, available, *m_Tilemap, false));
    EXPECT_FALSE(TileShapeDistributorAlgorithm::CanPlaceShape(*shape, {4, 5}, occupied, available, *m_Tilemap, false));

    TileShapeDistributorAlgorithm::PlaceShapeOnTilemap(shape, {5, 5}, available, *m_Tilemap, occupied);
    // The tile is written only at the origin. The other cell stays empty on the map, so a reader
    // cannot tell from the map alone that it is taken; the occupied set records it, and both cells
    // leave the available list.
    EXPECT_EQ(At(5, 5), shape.get());
    EXPECT_EQ(At(4, 5), nullptr);
    EXPECT_TRUE(available.empty());
    EXPECT_EQ(occupied, (OccupiedCells{{4, 5}, {5, 5}}));
}

TEST_F(TileShapeDistributorTest, TheShareOfShapesFollowsTheRatio)
{
    const auto boulder = Shape("boulder", {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    const auto grass = Named<PlainTile>("grass");
    TileShapeDistributorSetup setup;
    setup.HasMigratedToUnified = true;
    // Grass has to lie beside grass in the first half of this test, so equal neighbours must be
    // permitted.
    setup.SameNeighborsAllowed = true;
    setup.UnifiedTiles = {{boulder}, {grass}};

    setup.ComplexSingleTileRatio = 0;
    Cells none = Row(2, 2);
    TileShapeDistributorAlgorithm::DistributeTiles(&setup, m_Tilemap, &none);
    for (const auto& cell : Row(2, 2))
        EXPECT_EQ(At(cell.x, cell.y), grass.get());

    // All of it for shapes: the one place the boulder fits takes every cell, no single tile is left.
    m_Tilemap->ClearAllTiles();
    setup.ComplexSingleTileRatio = 100;
    Cells all = Row(2, 2);
    TileShapeDistributorAlgorithm::DistributeTiles(&setup, m_Tilemap, &all);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(At(0, 0), boulder.get());
    // The boulder covers four cells but is stored as one tile at its origin.
    EXPECT_EQ(m_Tilemap->TileCount(), 1);
}

TEST_F(TileShapeDistributorTest, WithEqualNeighboursForbiddenOnlyVarietyTilesAreLaidWhenThereAreSome)
{
    TileShapeDistributorSetup setup;
    setup.HasMigratedToUnified = true;
    const auto plain = Named<PlainTile>("plain");
    const auto random = Named<RandomTile>("random");
    // Plain is passed over despite its high frequency: while equal neighbours are forbidden, the
    // variety kinds are picked out before frequencies matter. Equal random tiles side by side are
    // accepted, since the whole 6 x 3 area ends up with the same tile object.
    setup.UnifiedTiles = {{plain, 0.9f}, {random}};
    Cells cells = Row(6, 3);
    TileShapeDistributorAlgorithm::DistributeTiles(&setup, m_Tilemap, &cells);
    EXPECT_TRUE(cells.empty());
    for (const auto& cell : Row(6, 3))
        EXPECT_EQ(At(cell.x, cell.y), random.get());
}

TEST_F(TileShapeDistributorTest, PlainSinglesAvoidEqualNeighboursWhenTheyCan)
{
    TileShapeDistributorSetup setup;
    setup.HasMigratedToUnified = true;
    // None of these is a variety kind, so the rule of the previous test does not apply and the
    // choice must really compare neighbours. Two tiles would not be enough, as the left and lower
    // cells can hold both of them.
    setup.UnifiedTiles = {{Named<PlainTile>("a")}, {Named<PlainTile>("b")}, {Named<PlainTile>("c")}};
    Cells cells = Row(8, 8);
    TileShapeDistributorAlgorithm::DistributeTiles(&setup, m_Tilemap, &cells);
    // In row order only the left and lower neighbours are laid: of three tiles one always fits.
    for (const auto& cell : Row(8, 8))
    {
        ASSERT_NE(At(cell.x, cell.y), nullptr);
        if (cell.x > 0)
        {
            EXPECT_NE(At(cell.x, cell.y), At(cell.x - 1, cell.y));
        }
        if (cell.y > 0)
        {
            EXPECT_NE(At(cell.x, cell.y), At(cell.x, cell.y - 1));
        }
    }
}

TEST_F(TileShapeDistributorTest, AMigratedSetupWithAnEmptyUnifiedListUsesTheLegacyLists)
{
    TileShapeDistributorSetup setup;
    // The flag alone does not select the unified path: with UnifiedTiles empty, the distributor
    // falls back to the lists below.
    setup.HasMigratedToUnified = true;
    const auto grass = Named<PlainTile>("grass");
    const auto placeholder = Named<PlainTile>("placeholder");
    const auto log = Shape("log", {{0, 0}, {1, 0}});
    setup.SingleTiles = {grass};
    setup.WeightedTileShapes = {{log, 1.0f}};
    setup.PlaceholderTile = placeholder;
    // Half of two cells makes one shape. The log covers both cells, so none is left for grass.
    setup.ComplexSingleTileRatio = 50;
    Cells cells = Row(2);
    TileShapeDistributorAlgorithm::DistributeTiles(&setup, m_Tilemap, &cells);
    // The legacy step counts shapes, writes the placeholder beyond the first cell and fills
    // whatever is left of the list.
    EXPECT_EQ(At(0, 0), log.get());
    // On this path the placeholder marks the covered cell on the map, whereas the pivot test above
    // leaves such a cell empty.
    EXPECT_EQ(At(1, 0), placeholder.get());
    EXPECT_TRUE(cells.empty());
}

TEST_F(TileShapeDistributorTest, MissingInputsAndUnusableSinglesAreReportedAndSkipped)
{
    // The capture must exist before the first call, as it has to see the warnings as they are
    // logged.
    Engine::Log::ScopedCapture capture;
    Cells cells = Row(2);
    TileShapeDistributorAlgorithm::DistributeTiles(nullptr, m_Tilemap, &cells);
    EXPECT_TRUE(capture.Contains("[TileShapeDistributor] Skipped: TileShapeDistributorSetup is null. Check that the "
                                 "distributor port is connected and the asset picker has a setup selected."));
    // Each call from here on lacks just one input, so each message can be tied to its own check.
    TileShapeDistributorSetup setup;
    setup.Name = "Empty";
    TileShapeDistributorAlgorithm::DistributeTiles(&setup, nullptr, &cells);
    EXPECT_TRUE(capture.Contains("[TileShapeDistributor] Skipped: Tilemap is null. Check that the tilemap port is "
                                 "connected."));
    TileShapeDistributorAlgorithm::DistributeTiles(&setup, m_Tilemap, nullptr);
    EXPECT_TRUE(capture.Contains("[TileShapeDistributor] Skipped: availablePositions list is null."));

    setup.HasMigratedToUnified = true;
    // A frequency does not make an entry usable; without a tile it is ignored. With no usable
    // entry left, the map stays empty and both cells remain in the list, so the caller can still
    // fill them another way.
    setup.UnifiedTiles = {{nullptr}, {nullptr, 0.8f}};
    TileShapeDistributorAlgorithm::DistributeTiles(&setup, m_Tilemap, &cells);
    EXPECT_TRUE(capture.Contains("[TileShapeDistributor] No valid single tiles found for placement. Setup: \"Empty\". "
                                 "All single-tile entries have null Tile references. Fix or re-assign tiles in the "
                                 "setup."));
    EXPECT_EQ(m_Tilemap->TileCount(), 0);
    EXPECT_EQ(cells.size(), 2u);
}
