/*
 * Exercises the tilemap first through its own calls (cells, colours, bounds, conversions) and then
 * through pictures drawn by its renderer. The picture tests share one path: a fixture builds a
 * camera, a grid and tilemaps under it, the test paints cells, runs one frame and reads pixels of
 * the kept frame. A change to the map, camera or material therefore shows in the pixels only after
 * another frame has run. The last tests draw the same scene with block caching on and off, and
 * count block builds to prove that only changed blocks in view are redrawn.
 */
#include "engine/world2d/Tilemap.h"
#include "engine/core/MathCs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/PictureDifference.h"
#include "engine/world2d/Grid.h"
#include "engine/world2d/TilemapRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>

using namespace Engine;
using namespace Engine::World2D;

namespace
{
    // With no sprite the renderer fills the cell with the tile's colour; with one, the colour
    // tints the sprite. The tile is shared, so the same pointer may be painted into many cells,
    // and a later change to the tile reaches those cells without painting them again.
    std::shared_ptr<Tile> MakeTile(Color color, std::shared_ptr<Render::Sprite> sprite = nullptr)
    {
        auto tile = std::make_shared<Tile>();
        tile->TileColor = color;
        tile->TileSprite = std::move(sprite);
        return tile;
    }

    // A camera over a black world, each frame kept as a picture of the size.
    struct CameraPicture
    {
        explicit CameraPicture(Render::SizeI size) : Pipeline(Runtime.Get(), Render::SdlRenderer::CreateHeadless(size))
        {
            // Without this there would be no kept frame for At to read after RunFrames returns.
            Pipeline.SetKeepLastFrame(true);
            SceneObject* cameraObject = SceneObject::Create("Camera");
            CameraTransform = cameraObject->GetTransform();
            View = cameraObject->AddComponent<Render::Camera>();
            View->SetBackgroundColor(Color::Black());
        }
        // Runs before the members are destroyed, so the screen state, which is static and would
        // outlive this picture, is reset while the runtime and the pipeline still exist.
        ~CameraPicture() { Screen::Reset(); }

        // Rows count upwards with world y, so pixel (0, 0) is the lower left corner of the view.
        Render::Rgba32 At(int x, int y) const { return Pipeline.LastFrame().Pixel(x, y); }

        // Must stay declared before Pipeline: members are built in declaration order, and the
        // pipeline's constructor takes what Runtime.Get() returns. Destruction runs the other way,
        // so the pipeline goes first.
        Testing::HeadlessRuntime Runtime;
        Render::RenderPipeline Pipeline;
        Transform* CameraTransform = nullptr;
        Render::Camera* View = nullptr;
    };

    // A world two units across, centred on the origin, in a 100 x 100 picture (50 pixels a
    // unit), over a tilemap and its renderer on a grid of square cells.
    struct TilemapPicture : CameraPicture
    {
        explicit TilemapPicture(float cellSize) : CameraPicture({100, 100})
        {
            CameraTransform->SetPosition({0, 0, -10});
            // The size is half the height of the view, so 1 shows two units over 100 pixels.
            View->SetOrthographicSize(1);
            SceneObject* gridObject = SceneObject::Create("Grid");
            Cells = gridObject->AddComponent<Grid>();
            Cells->SetCellSize({cellSize, cellSize, 0});
            // Parented to the grid object, because the tilemap takes its cell layout from the grid
            // above it.
            SceneObject* tilesObject = SceneObject::Create("Tiles", gridObject);
            TilesTransform = tilesObject->GetTransform();
            Tiles = tilesObject->AddComponent<Tilemap>();
            Renderer = tilesObject->AddComponent<TilemapRenderer>();
        }

        // A red square at cell (0, 0) and a green sprite at (-1, -1).
        void PaintASquareAndASprite()
        {
            auto texture = std::make_shared<Render::Texture2D>(4, 4, Render::Rgba32{0, 255, 0, 255});
            Tiles->SetTile({0, 0, 0}, MakeTile(Color::Red()));
            // White leaves the sprite's own green unchanged, so a green pixel proves that the
            // texture was drawn and not a plain fill.
            Tiles->SetTile({-1, -1, 0}, MakeTile(Color::White(), Render::Sprite::Create(texture)));
        }

        Grid* Cells = nullptr;
        Transform* TilesTransform = nullptr;
        Tilemap* Tiles = nullptr;
        TilemapRenderer* Renderer = nullptr;
    };
} // namespace

TEST(TilemapTest, CellsColoursAndTightBounds)
{
    Testing::HeadlessRuntime runtime;
    auto* tilemap = SceneObject::Create("Ground")->AddComponent<Tilemap>();
    const auto grass = MakeTile(Color::Green());
    const auto sand = MakeTile(Color::Yellow());

    // An unpainted cell is a normal answer, not an error: no tile, a null pointer and white.
    EXPECT_EQ(tilemap->CellBounds(), BoundsInt()) << "an empty map has empty bounds at the origin";
    EXPECT_FALSE(tilemap->HasTile({0, 0, 0}));
    EXPECT_EQ(tilemap->GetTile({0, 0, 0}), nullptr);
    EXPECT_EQ(tilemap->GetColor({0, 0, 0}), Color::White());

    const Vector3Int cells[] = {{-2, 3, 0}, {4, -1, 0}, {0, 0, 0}};
    const std::shared_ptr<Tile> tiles[] = {grass, sand, grass};
    // The two lists are paired by index, so cell (4, -1) gets sand.
    tilemap->SetTiles(cells, tiles);
    EXPECT_EQ(tilemap->TileCount(), 3);
    EXPECT_EQ(tilemap->GetTile({4, -1, 0}), sand.get());
    // Bounds are a lowest corner and a size, and the size counts both end cells: x runs from -2 to
    // 4, which is 7 cells, y from -1 to 3, which is 5, and the single z layer gives 1.
    EXPECT_EQ(tilemap->CellBounds(), BoundsInt({-2, -1, 0}, {7, 5, 1}));
    EXPECT_EQ(tilemap->Origin(), Vector3Int(-2, -1, 0));
    EXPECT_EQ(tilemap->Size(), Vector3Int(7, 5, 1));

    // A painted cell takes the tile's colour, keeps one set on it, and gets the tile's back
    // when painted again; unpainted cells take no colour.
    EXPECT_EQ(tilemap->GetColor({-2, 3, 0}), Color::Green());
    tilemap->SetColor({-2, 3, 0}, Color::Red());
    EXPECT_EQ(tilemap->GetColor({-2, 3, 0}), Color::Red());
    tilemap->SetTile({-2, 3, 0}, grass);
    EXPECT_EQ(tilemap->GetColor({-2, 3, 0}), Color::Green());
    // Colouring an empty cell must neither create it nor leave a colour behind, otherwise the
    // bounds and a later paint could be affected.
    tilemap->SetColor({9, 9, 0}, Color::Red());
    EXPECT_FALSE(tilemap->HasTile({9, 9, 0}));
    EXPECT_EQ(tilemap->GetColor({9, 9, 0}), Color::White());

    // Erasing the cells at the edges shrinks the bounds to the cells left.
    tilemap->SetTile({-2, 3, 0}, nullptr);
    tilemap->SetTile({4, -1, 0}, nullptr);
    // Only (0, 0) is left, so the bounds must be worked out from the remaining cells instead of
    // only ever growing.
    EXPECT_EQ(tilemap->CellBounds(), BoundsInt({0, 0, 0}, {1, 1, 1}));

    // A batch whose lists differ in length is refused whole.
    const Vector3Int two[] = {{5, 5, 0}, {6, 6, 0}};
    const std::shared_ptr<Tile> one[] = {sand};
    EXPECT_THROW(tilemap->SetTiles(two, one), std::invalid_argument);
    // The first pair was complete, so an unpainted (5, 5) shows that the lengths are compared
    // before anything is written.
    EXPECT_FALSE(tilemap->HasTile({5, 5, 0}));
}

TEST(TilemapTest, WorldAndCellConversionsWithOtherCellSizes)
{
    Testing::HeadlessRuntime runtime;
    SceneObject* gridObject = SceneObject::Create("Grid");
    gridObject->GetTransform()->SetPosition({10, -4, 0});
    auto* grid = gridObject->AddComponent<Grid>();
    grid->SetCellSize({2.0f, 0.5f, 0.0f});
    auto* tilemap = SceneObject::Create("Tiles", gridObject)->AddComponent<Tilemap>();
    // Stops the test here if the parent's grid was not found, since the tilemap conversions below
    // rest on it.
    ASSERT_EQ(tilemap->LayoutGrid(), grid);

    struct Case
    {
        Vector3 world;
        Vector3Int cell;
    };
    // Each index is the floor of (world - grid position) / cell size. For world (5, 1) that is -5
    // / 2 = -2.5, which floors to -3, and 5 / 0.5 = 10. Truncating towards zero would give -2 and
    // fail.
    const Case cases[] = {
        {{10, -4, 0}, {0, 0, 0}},                                      // the grid's origin is the corner of cell 0
        {{11.99f, -3.51f, 0}, {0, 0, 0}}, {{12, -3.5f, 0}, {1, 1, 0}}, // a lower edge belongs to the next cell
        {{9.5f, -4.2f, 0}, {-1, -1, 0}},                               // below and left of the origin: negative cells
        {{5, 1, 7}, {-3, 10, 0}},                                      // z ignored on a flat grid
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(grid->WorldToCell(c.world), c.cell) << c.world.x << ", " << c.world.y;
        EXPECT_EQ(tilemap->WorldToCell(c.world), c.cell) << c.world.x << ", " << c.world.y;
    }
    // The lower left corner of the cell: 10 - 1 * 2 = 8 and -4 + 2 * 0.5 = -3. The centre below
    // adds half a cell, (1, 0.25).
    EXPECT_EQ(tilemap->CellToWorld({-1, 2, 0}), Vector3(8, -3, 0));
    EXPECT_EQ(tilemap->GetCellCenterWorld({-1, 2, 0}), Vector3(9, -2.75f, 0));
    EXPECT_EQ(grid->GetCellCenterWorld({3, 0, 0}), Vector3(17, -3.75f, 0));
    // A cell's centre must map back to the same cell, on both sides of zero.
    for (const Vector3Int cell : {Vector3Int(-4, 7, 0), Vector3Int(5, -9, 0)})
        EXPECT_EQ(tilemap->WorldToCell(tilemap->GetCellCenterWorld(cell)), cell);

    // A gap widens the pitch: corners step by size + gap.
    grid->SetCellGap({0.5f, 0.5f, 0.0f});
    // The pitch is now 2.5 by 1, so the corner of (2, 2) is 10 + 5 = 15 and -4 + 2 = -2. In the
    // next check 4.9 / 2.5 = 1.96 and 1.9 / 1 both floor to 1.
    EXPECT_EQ(grid->CellToWorld({2, 2, 0}), Vector3(15, -2, 0));
    EXPECT_EQ(grid->WorldToCell({14.9f, -2.1f, 0}), Vector3Int(1, 1, 0));
}

TEST(TilemapTest, RendererDrawsThePaintedCellsInView)
{
    TilemapPicture picture(0.5f);
    auto* tilemap = picture.Tiles;
    picture.PaintASquareAndASprite();
    tilemap->SetTile({1, 0, 0}, MakeTile(Color::White()));
    // Set after painting, because painting a cell puts the tile's own colour back.
    tilemap->SetColor({1, 0, 0}, Color::Blue());
    picture.Runtime.RunFrames(1);

    // Looks up the kept frame on each call, so the same call reads the new picture once another
    // frame has run.
    const auto at = [&](int x, int y) { return picture.At(x, y); };
    // Cells are 25 pixels: cell (0, 0) covers 50..75 on both axes.
    EXPECT_EQ(at(62, 62), (Render::Rgba32{255, 0, 0, 255})) << "a tile without a sprite is a square of its colour";
    EXPECT_EQ(at(37, 37), (Render::Rgba32{0, 255, 0, 255})) << "a sprite stretched over its cell";
    // The tile itself is white, so the blue can only come from the colour set on the cell.
    EXPECT_EQ(at(87, 62), (Render::Rgba32{0, 0, 255, 255})) << "the cell's own colour tints it";
    EXPECT_EQ(at(62, 37), (Render::Rgba32{0, 0, 0, 255})) << "unpainted";
    EXPECT_EQ(at(87, 87), (Render::Rgba32{0, 0, 0, 255}));

    tilemap->SetTile({0, 0, 0}, nullptr);
    picture.Runtime.RunFrames(1);
    EXPECT_EQ(at(62, 62), (Render::Rgba32{0, 0, 0, 255}));
}

TEST(TilemapTest, TheRenderersMaterialChangesTheColoursOrHidesTheCells)
{
    TilemapPicture picture(1);
    auto& runtime = picture.Runtime;
    auto* renderer = picture.Renderer;
    picture.PaintASquareAndASprite();
    const auto at = [&](int x, int y) { return picture.At(x, y); };

    auto grey = Render::Material::Create("kv/dynamic/DynamicShader");
    grey->SetFloat("_Grey", 1.0f);
    grey->EnableKeyword("GREY");
    renderer->SetSharedMaterial(grey);
    runtime.RunFrames(1);
    // Cells are 50 pixels: (0, 0) covers 50..100, (-1, -1) 0..50.
    for (const auto pixel : {at(75, 75), at(25, 25)})
    {
        // Black would also pass the two equality checks, so this makes sure the cells were drawn
        // at all.
        EXPECT_GT(pixel.r, 0);
        EXPECT_EQ(pixel.r, pixel.g) << "the square and the sprite both turn grey";
        EXPECT_EQ(pixel.g, pixel.b);
    }

    renderer->SetSharedMaterial(Render::Material::Create("kv/fast/NonRender"));
    runtime.RunFrames(1);
    EXPECT_EQ(at(75, 75), (Render::Rgba32{0, 0, 0, 255}));
    EXPECT_EQ(at(25, 25), (Render::Rgba32{0, 0, 0, 255}));

    // Null brings back the plain drawing. The red square returns without being repainted, so
    // hiding the cells did not touch the map.
    renderer->SetSharedMaterial(nullptr);
    runtime.RunFrames(1);
    EXPECT_EQ(at(75, 75), (Render::Rgba32{255, 0, 0, 255}));
}

TEST(TilemapTest, ABlockOfCellsShowsNoSeamAtAFractionalCameraPlaceOrZoom)
{
    TilemapPicture picture(1);
    auto* tilemap = picture.Tiles;
    const auto ground = MakeTile(Color::Green());
    // The block reaches 8 units from the origin, while the widest view below ends within 4, so the
    // whole picture lies inside it and a pixel of another colour can only be a seam.
    for (int y = -8; y < 8; ++y)
        for (int x = -8; x < 8; ++x)
            tilemap->SetTile({x, y, 0}, ground);

    struct View
    {
        float X, Y, Size;
    };
    // 100 / 7 and 100 / 7.3 pixels a unit; places a fraction of a pixel off.
    for (const View view : {View{0, 0, 3.5f}, View{0.013f, -0.377f, 3.5f}, View{0.31f, 0.29f, 3.65f}})
    {
        picture.CameraTransform->SetPosition({view.X, view.Y, -10});
        picture.View->SetOrthographicSize(view.Size);
        picture.Runtime.RunFrames(1);
        int unpainted = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (picture.At(x, y) != Render::Rgba32{0, 255, 0, 255})
                    ++unpainted;
        EXPECT_EQ(unpainted, 0) << "at " << view.X << ", " << view.Y << ", size " << view.Size;
    }
}

TEST(TilemapTest, OnlyTheCellsInViewAreDrawnWhereverTheMapAndTheCameraAre)
{
    struct Case
    {
        const char* Name;
        Vector3 MapPlace, MapScale, CellGap;
        float CameraX, CameraY;
    };
    // The map is far larger than the view, so the view's cells are looked up rather than all
    // of them walked; the camera near the map's edge sees past its last cells.
    const Case cases[] = {
        {"upright at the origin", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 0, 0},
        {"moved and scaled", {0.3f, -0.2f, 0}, {0.5f, 2, 1}, {0, 0, 0}, 3.7f, -2.2f},
        {"with gaps", {-0.1f, 0.45f, 0}, {1, 1, 1}, {0.1f, 0.05f, 0}, -1.3f, 2.6f},
        {"past the map's edge", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, 12.5f, -12.3f},
    };
    // The map runs from -50 to 49 on both axes. With cells of 0.25 units and no gap or scale it
    // spans 25 units, against a view of two.
    constexpr int kHalf = 50;
    constexpr float kCellSize = 0.25f;
    const Render::Rgba32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    for (const Case& test : cases)
    {
        // A new world for each case, so no tiles, gaps or transforms carry over from the one
        // before.
        TilemapPicture picture(kCellSize);
        picture.CameraTransform->SetPosition({test.CameraX, test.CameraY, -10});
        picture.Cells->SetCellGap(test.CellGap);
        picture.TilesTransform->SetLocalPosition(test.MapPlace);
        picture.TilesTransform->SetLocalScale(test.MapScale);
        auto* tilemap = picture.Tiles;
        // Two tiles shared by 10,000 cells. The chessboard makes a shift by one cell swap the
        // colours, which a single colour would hide.
        const auto redTile = MakeTile(Color::Red()), blueTile = MakeTile(Color::Blue());
        for (int y = -kHalf; y < kHalf; ++y)
            for (int x = -kHalf; x < kHalf; ++x)
                tilemap->SetTile({x, y, 0}, (x + y) % 2 == 0 ? redTile : blueTile);
        picture.Runtime.RunFrames(1);

        // The colour a pixel should have, or none when its centre is too near a cell's edge
        // for whole-pixel rounding to be certain.
        const auto expected = [&](int px, int py) -> std::optional<Render::Rgba32>
        {
            const float worldX = test.CameraX + (static_cast<float>(px) + 0.5f - 50) / 50;
            const float worldY = test.CameraY + (static_cast<float>(py) + 0.5f - 50) / 50;
            // The gap is scaled along with the cell, because both are measured in the map's own
            // space before its scale applies.
            const float pitchX = (kCellSize + test.CellGap.x) * test.MapScale.x;
            const float pitchY = (kCellSize + test.CellGap.y) * test.MapScale.y;
            const float cellX = (worldX - test.MapPlace.x) / pitchX, cellY = (worldY - test.MapPlace.y) / pitchY;
            const float inX = (cellX - std::floor(cellX)) * pitchX, inY = (cellY - std::floor(cellY)) * pitchY;
            const float sizeX = kCellSize * test.MapScale.x, sizeY = kCellSize * test.MapScale.y;
            // In world units; at 50 pixels a unit this is 1.5 pixels on either side of an edge.
            const float margin = 0.03f;
            // Checks the three edges a cell can show: its start, the end of its painted part and
            // the start of the next cell. The last two coincide when there is no gap.
            if (inX < margin || inY < margin || std::abs(inX - sizeX) < margin || std::abs(inY - sizeY) < margin ||
                std::abs(inX - pitchX) < margin || std::abs(inY - pitchY) < margin)
                return std::nullopt;
            const int x = Engine::MathCs::FloorToInt(cellX), y = Engine::MathCs::FloorToInt(cellY);
            // Beyond the painted size but inside the pitch is the gap, which shows the background,
            // as does a cell outside the map.
            if (inX > sizeX || inY > sizeY || x < -kHalf || x >= kHalf || y < -kHalf || y >= kHalf)
                return black;
            return (x + y) % 2 == 0 ? red : blue;
        };
        int wrong = 0, checked = 0;
        for (int py = 0; py < 100; ++py)
            for (int px = 0; px < 100; ++px)
                if (const auto colour = expected(px, py))
                {
                    ++checked;
                    if (picture.At(px, py) != *colour)
                        ++wrong;
                }
        // Guards against a margin that skips so many pixels that zero wrong ones would mean
        // little.
        EXPECT_GT(checked, 3000) << test.Name;
        EXPECT_EQ(wrong, 0) << test.Name;

        // A change after a first draw shows in the next one.
        const Vector3Int centre = tilemap->WorldToCell({test.CameraX, test.CameraY, 0});
        // In the edge case the middle of the view is cell 12.5 / 0.25 = 50, one past the last
        // column, so painting it below also tests a map that grows after its first draw.
        ASSERT_TRUE(tilemap->HasTile(centre) || std::string(test.Name) == "past the map's edge") << test.Name;
        tilemap->SetTile(centre, MakeTile(Color::Green()));
        picture.Runtime.RunFrames(1);
        EXPECT_EQ(picture.At(50, 50), (Render::Rgba32{0, 255, 0, 255})) << test.Name;
    }
}

namespace
{
    // A map of many blocks with a colour per cell and some holes, a translucent layer over part
    // of it and a few sprite cells, seen by a camera over a 160 x 120 screen.
    struct PatchworkMap : CameraPicture
    {
        // The 4:3 screen makes the view wider than it is high: a size of 3 shows 8 by 6 units at
        // 20 pixels a unit.
        PatchworkMap() : CameraPicture({160, 120})
        {
            SceneObject* gridObject = SceneObject::Create("Grid");
            gridObject->AddComponent<Grid>()->SetCellSize({0.5f, 0.5f, 0.0f});
            SceneObject* groundObject = SceneObject::Create("Ground", gridObject);
            Ground = groundObject->AddComponent<Tilemap>();
            GroundRenderer = groundObject->AddComponent<TilemapRenderer>();
            SceneObject* hazeObject = SceneObject::Create("Haze", gridObject);
            Haze = hazeObject->AddComponent<Tilemap>();
            HazeRenderer = hazeObject->AddComponent<TilemapRenderer>();
            // Keeps the haze above the ground, so that its translucent colour blends over the
            // tiles.
            HazeRenderer->SetSortingOrder(1);

            // The fixed seed repeats the same map from run to run, so a failure can be reproduced.
            std::mt19937 random(7);
            auto noise = std::make_shared<Render::Texture2D>(5, 3);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 5; ++x)
                    noise->SetPixel(x, y,
                                    {static_cast<uint8_t>(random()), static_cast<uint8_t>(random()),
                                     static_cast<uint8_t>(random()), 255});
            const auto sprite = Render::Sprite::Create(noise);
            for (int y = -30; y < 30; ++y)
                for (int x = -40; x < 40; ++x)
                {
                    // Leaves about one cell in nine empty, so cached blocks must also keep their
                    // holes transparent to the background.
                    if (random() % 9 == 0)
                        continue;
                    const Color color(static_cast<float>(random() % 256) / 255,
                                      static_cast<float>(random() % 256) / 255,
                                      static_cast<float>(random() % 256) / 255, 1);
                    // Each ground cell has a tile of its own, unlike the haze, where one tile is
                    // shared by the whole layer.
                    Ground->SetTile({x, y, 0}, MakeTile(color, random() % 23 == 0 ? sprite : nullptr));
                }
            const auto haze = MakeTile(Color(0.9f, 0.9f, 1.0f, 0.4f));
            for (int y = -5; y < 12; ++y)
                for (int x = -20; x < 3; ++x)
                    Haze->SetTile({x, y, 0}, haze);
        }
        // Draws the current scene once, with both layers cached or both drawn cell by cell, and
        // returns the picture by value so that a caller can hold it while the next frame is drawn.
        Render::PixelImage Frame(bool cached)
        {
            GroundRenderer->SetChunkCaching(cached);
            HazeRenderer->SetChunkCaching(cached);
            Runtime.RunFrames(1);
            return Pipeline.LastFrame();
        }

        void Look(float x, float y, float size)
        {
            CameraTransform->SetPosition({x, y, -10});
            View->SetOrthographicSize(size);
        }

        // A running total for both layers; callers take the difference between two readings.
        int Builds() const { return GroundRenderer->ChunkBuildCount() + HazeRenderer->ChunkBuildCount(); }

        Tilemap* Ground = nullptr;
        Tilemap* Haze = nullptr;
        TilemapRenderer* GroundRenderer = nullptr;
        TilemapRenderer* HazeRenderer = nullptr;
    };

} // namespace

TEST(TilemapTest, CachedBlocksGiveTheSamePixelsAsDrawingEachCell)
{
    struct View
    {
        float X, Y, Size;
    };
    // Whole and fractional pixels a unit, camera places a fraction of a pixel off, block edges
    // in view, and the map's own edge.
    const View views[] = {
        {0, 0, 3}, {0.013f, -0.377f, 3}, {1.31f, 2.29f, 2.37f}, {-17.7f, 13.2f, 4.1f}, {-3.05f, 4.4f, 11.5f}};
    PatchworkMap map;
    // The translucent haze only: the cached copy blends by SDL's copy rounding (both terms
    // scaled by 256) where a direct fill divides by 255, a difference of at most 2 a channel.
    map.HazeRenderer->SetEnabled(false);
    for (const View view : views)
    {
        map.Look(view.X, view.Y, view.Size);
        // Both frames show the same scene and the comparison is symmetric, so it doesn't matter
        // which argument is evaluated first.
        const auto [largest, differing] = Testing::ComparePictures(map.Frame(true), map.Frame(false));
        EXPECT_EQ(differing, 0) << "at " << view.X << ", " << view.Y << ", size " << view.Size;
    }
    map.HazeRenderer->SetEnabled(true);
    for (const View view : views)
    {
        map.Look(view.X, view.Y, view.Size);
        const auto [largest, differing] = Testing::ComparePictures(map.Frame(true), map.Frame(false));
        EXPECT_LE(largest, 2) << "with the haze at " << view.X << ", " << view.Y << ", size " << view.Size;
    }
}

TEST(TilemapTest, AChangedCellOrZoomRedrawsOnlyWhatItChanged)
{
    PatchworkMap map;
    // Keeps the haze out of the build counts, and lets the pictures below be compared exactly,
    // without the rounding difference of translucent blending.
    map.HazeRenderer->SetEnabled(false);
    map.Look(0.2f, 0.1f, 3);
    // Fills the cache for this view, so that the steps below count only the builds they cause
    // themselves.
    map.Frame(true);
    const int first = map.Builds();
    ASSERT_GT(first, 1) << "the view holds several blocks";

    struct Step
    {
        const char* Name;
        std::function<void()> Change;
        int Builds;
    };
    const auto red = MakeTile(Color::Red());
    auto stripesTexture = std::make_shared<Render::Texture2D>(2, 1);
    stripesTexture->SetPixel(0, 0, {0, 255, 0, 255});
    stripesTexture->SetPixel(1, 0, {255, 255, 0, 255});
    const auto stripes = Render::Sprite::Create(stripesTexture);
    // The order matters: each step works on the map the one before left. Painting the same tile
    // again costs nothing only because it is already there, and the sprite steps rely on the two
    // red cells painted just before them.
    const Step steps[] = {
        {"nothing changed", [] {}, 0},
        {"the camera moved by part of a pixel", [&] { map.Look(0.203f, 0.1f, 3); }, 0},
        {"a cell in view painted",
         [&] {
             map.Ground->SetTile({1, 1, 0}, red);
         },
         1},
        {"the same tile painted again",
         [&] {
             map.Ground->SetTile({1, 1, 0}, red);
         },
         0},
        {"a cell in view recoloured",
         [&] {
             map.Ground->SetColor({1, 1, 0}, Color::Blue());
         },
         1},
        {"a cell in view erased",
         [&] {
             map.Ground->SetTile({1, 1, 0}, nullptr);
         },
         1},
        {"an empty cell erased",
         [&] {
             map.Ground->SetTile({1, 1, 0}, nullptr);
         },
         0},
        {"a cell out of view painted",
         [&] {
             // At about (-19.5, -14.5) in the world, far outside the view, so its block need not
             // be drawn now.
             map.Ground->SetTile({-39, -29, 0}, red);
         },
         0},
        {"two cells of one block painted",
         [&]
         {
             map.Ground->SetTile({0, 0, 0}, red);
             map.Ground->SetTile({0, 1, 0}, red);
         },
         1},
        // Both cells are in one block; the tile's third cell is out of view.
        {"a tile in view given a sprite in place", [&] { red->TileSprite = stripes; }, 1},
        {"the same sprite given again", [&] { red->TileSprite = stripes; }, 0},
        {"its sprite taken away in place", [&] { red->TileSprite = nullptr; }, 1},
    };
    for (const Step& step : steps)
    {
        const int before = map.Builds();
        step.Change();
        const Render::PixelImage cached = map.Frame(true);
        // Read before the uncached frame below. That frame must leave the cached blocks in place,
        // or the next step would find them gone and count too many builds.
        EXPECT_EQ(map.Builds() - before, step.Builds) << step.Name;
        // A block wrongly left as it was would pass a count of zero, so the cached picture is also
        // checked against a fresh drawing.
        EXPECT_EQ(Testing::ComparePictures(cached, map.Frame(false)).Pixels, 0) << step.Name;
    }

    // A new zoom draws the blocks in view anew, and so does the old one on the way back.
    int before = map.Builds();
    map.Look(0.2f, 0.1f, 2.5f);
    map.Frame(true);
    EXPECT_GT(map.Builds() - before, 0) << "zoomed in";
    before = map.Builds();
    map.Look(0.2f, 0.1f, 3);
    map.Frame(true);
    // Exactly the first count: the same place and size need the same blocks, and none of them was
    // kept through the other zoom.
    EXPECT_EQ(map.Builds() - before, first) << "zoomed back";
}
