/*
 * Checks the fog of war from its bit packing and file layout up to the service that uncovers
 * cells, redraws a texture and saves. A Scene bundles a painted tilemap, a temporary folder, the
 * file storage and a manual clock, and making a second service over the same Scene plays the part
 * of a restart. The working order is SetupMap, then OnUpdate, which reads the stored fog, then
 * Save; a save before that first update writes nothing. An uncovered cell shows in the visible
 * tiles and the tilemap at once, but on the texture only at the next redraw.
 */
#include "game/Map/FogOfWar/BitArrayFileStorage.h"
#include "game/Map/FogOfWar/BitArrayPacker.h"
#include "game/Map/FogOfWar/FogOfWarMapService.h"
#include "game/Map/FogOfWar/ITilemapRevealTarget.h"
#include "game/Map/Interactables/IMapInteractables.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Tilemap.h"
#include "framework/Testing/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Map::FogOfWar;
using Engine::Vector3Int;
using Engine::World2D::Tile;
using Engine::World2D::Tilemap;

namespace
{
    // Each instance has a folder of its own and removes it with all its contents at the end, so a
    // test can count files or check that none was written.
    class TempFolder final : public Scripts::Runtime::Map::IDataPathProvider
    {
    public:
        TempFolder()
        {
            std::random_device random;
            // The random number keeps test processes that run side by side out of each other's
            // folder.
            Path = std::filesystem::temp_directory_path() / ("zelvan_fow_" + std::to_string(random()));
            std::filesystem::create_directories(Path);
        }
        ~TempFolder() override { std::filesystem::remove_all(Path); }
        std::string PersistentDataPath() const override { return Path.string(); }
        std::string File(int32_t mapId) const { return FogOfWarMapService::FormatFilePath(Path.string(), mapId); }
        std::filesystem::path Path;
    };

    // Four bytes, lowest first, whatever the machine's own byte order. The unsigned cast makes the
    // shift bring in zeros: -20 becomes EC FF FF FF.
    std::string Int(int32_t value)
    {
        std::string out;
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFFu));
        return out;
    }

    // Eight integers make 32 bytes. The fields are written as given, with no check that they
    // agree, so tests can build headers that contradict themselves.
    std::string Header(int32_t magic, int32_t version, int32_t ox, int32_t oy, int32_t sx, int32_t sy, int32_t bits,
                       int32_t bytes)
    {
        return Int(magic) + Int(version) + Int(ox) + Int(oy) + Int(sx) + Int(sy) + Int(bits) + Int(bytes);
    }

    // The reverse of Int. Going through uint8_t keeps a char with its top bit set from being
    // sign-extended over the other bytes. There is no range check, so callers assert the file's
    // size first.
    int32_t IntAt(const std::string& file, size_t offset)
    {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value |= static_cast<uint32_t>(static_cast<uint8_t>(file[offset + i])) << (8 * i);
        return static_cast<int32_t>(value);
    }

    // One tile shared by all cells and tests, since only the presence of a tile matters here.
    std::shared_ptr<Tile> Fog()
    {
        static auto tile = std::make_shared<Tile>();
        return tile;
    }

    // A fog tilemap painted over width x height cells from (ox, oy), except the given cells.
    Tilemap* PaintFog(int32_t ox, int32_t oy, int32_t width, int32_t height, std::vector<Vector3Int> holes = {})
    {
        auto* tilemap = Engine::SceneObject::Create("Fog")->AddComponent<Tilemap>();
        for (int32_t x = ox; x < ox + width; ++x)
            for (int32_t y = oy; y < oy + height; ++y)
                if (std::find(holes.begin(), holes.end(), Vector3Int(x, y, 0)) == holes.end())
                    tilemap->SetTile({x, y, 0}, Fog());
        return tilemap;
    }

    // Alpha 0 means uncovered. The arguments are texture pixels; the scenes that use this helper
    // start at (0, 0), so cell and pixel numbers agree. The texture must already exist.
    bool Clear(const FogOfWarMapService& fog, int x, int y)
    {
        return fog.FogOfWarTexture()->GetPixel(x, y).a == 0;
    }

    // The scene objects of one test, with the hero far from the painted cells.
    struct Scene
    {
        Scene(int32_t ox, int32_t oy, int32_t width, int32_t height, std::vector<Vector3Int> holes = {})
        {
            Tilemap* fog = PaintFog(ox, oy, width, height, std::move(holes));
            Fog = fog;
            Hero = Engine::SceneObject::Create("Hero");
            Hero->GetTransform()->SetPosition({1000, 1000, 0});
            // The grid is given apart from the painted tiles, so it keeps its full size when cells
            // along an edge have no tile.
            Bounds = Engine::BoundsInt(ox, oy, 0, width, height, 1);
        }
        // The service gets pointers to this Scene's members, so the Scene has to outlive it; the
        // tests declare the Scene first.
        FogOfWarMapService Make(Scripts::Runtime::Map::Interactables::IMapInteractables* objects = nullptr)
        {
            return FogOfWarMapService(&Folder, &Storage, &Clock, Hero->GetTransform(), Fog, objects, Bounds);
        }
        Engine::Testing::HeadlessRuntime Runtime;
        TempFolder Folder;
        BitArrayFileStorage Storage;
        // Time moves only when a test writes Clock.Frame, which makes the redraw interval exact.
        Korvel::Framework::Testing::ManualClock Clock{Engine::DateTime{}};
        Tilemap* Fog = nullptr;
        Engine::SceneObject* Hero = nullptr;
        Engine::BoundsInt Bounds;
    };
} // namespace

TEST(BitArrayPackerTest, BitsGoLeastSignificantFirstAndShortBytesLeaveBitsClear)
{
    std::vector<bool> bits(11, false);
    bits[0] = bits[3] = bits[8] = bits[10] = true;
    const std::vector<uint8_t> bytes = BitArrayPacker::ToBytes(bits);
    ASSERT_EQ(bytes.size(), 2u);
    // Bits 0 and 3 give 1 + 8 = 9. Bits 8 and 10 are bits 0 and 2 of the second byte and give 1 +
    // 4 = 5.
    EXPECT_EQ(bytes[0], 0x09);
    EXPECT_EQ(bytes[1], 0x05);
    EXPECT_EQ(BitArrayPacker::FromBytes(bytes, 11), bits);
    // One byte cannot cover 12 bits: bits 8 to 11 must come out false and must not be read past
    // the end.
    const std::vector<bool> longer = BitArrayPacker::FromBytes(std::span<const uint8_t>(bytes).first(1), 12);
    EXPECT_EQ(longer.size(), 12u);
    EXPECT_TRUE(longer[0] && longer[3]);
    EXPECT_FALSE(longer[8] || longer[10]);
    // With more bytes than needed, the bit count asked for decides the length.
    EXPECT_EQ(BitArrayPacker::FromBytes(bytes, 4).size(), 4u);
}

TEST(BitArrayFileStorageTest, AFortyByThirtyMapIsAHeaderAndOneHundredFiftyBytes)
{
    TempFolder folder;
    BitArrayFileStorage storage;
    BitaArrayGrid grid;
    grid.size = {40, 30};
    grid.origin = {-20, 5};
    grid.values = std::vector<bool>(1200, true);
    storage.SaveData(folder.File(3), grid);

    const std::string file = *Engine::Storage::AtomicFile::Read(folder.File(3));
    // The 32 header bytes plus 1200 / 8 = 150 bytes of bits.
    ASSERT_EQ(file.size(), 182u);
    EXPECT_EQ(file.substr(0, 4), std::string("\x01\x0F\xF0\xF0", 4));
    EXPECT_EQ(IntAt(file, 4), 1);
    EXPECT_EQ(IntAt(file, 8), -20);
    EXPECT_EQ(IntAt(file, 12), 5);
    EXPECT_EQ(IntAt(file, 16), 40);
    EXPECT_EQ(IntAt(file, 20), 30);
    EXPECT_EQ(IntAt(file, 24), 1200);
    EXPECT_EQ(IntAt(file, 28), 150);
    EXPECT_TRUE(folder.File(3).ends_with("FOW_3"));

    const std::optional<BitaArrayGrid> back = storage.LoadData(folder.File(3));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->version, 1);
    EXPECT_EQ(back->size, Engine::Vector2Int(40, 30));
    EXPECT_EQ(back->origin, Engine::Vector2Int(-20, 5));
    EXPECT_EQ(*back->values, *grid.values);

    storage.DeleteData(folder.File(3));
    EXPECT_FALSE(std::filesystem::exists(folder.File(3)));
    // Deleting a file that is already gone must not raise an error.
    storage.DeleteData(folder.File(3));
}

TEST(BitArrayFileStorageTest, AGridWhoseBitsDoNotMatchItsSizeIsRefusedAndNothingIsWritten)
{
    TempFolder folder;
    BitArrayFileStorage storage;
    BitaArrayGrid grid;
    grid.size = {3, 2};
    grid.values = std::vector<bool>(5, false);
    // Caught by hand because the message matters as well as the type: it has to name both numbers,
    // the 5 bits present and the 3 * 2 = 6 expected.
    try
    {
        storage.SaveData(folder.File(1), grid);
        FAIL() << "no error";
    }
    catch (const InvalidDataError& error)
    {
        EXPECT_STREQ(error.what(), "BitArray length 5 != size product 6");
    }
    grid.values.reset();
    EXPECT_THROW(storage.SaveData(folder.File(1), grid), InvalidDataError);
    // Both checks have to come before anything is written, or a refused save would leave a file
    // behind for the next load to find.
    EXPECT_FALSE(std::filesystem::exists(folder.File(1)));
}

TEST(BitArrayFileStorageTest, DamagedForeignAndOlderFilesAreKeptAsideWithOneWarningAndReadAsNoStoredFog)
{
    constexpr int32_t MAGIC = BitArrayFileStorage::MAGIC;
    // Six set bits fill a 3 x 2 grid, so in the small cases the named field is what is wrong, not
    // the data.
    const std::string sixBytes(1, '\x3F');
    struct Case
    {
        const char* Name;
        std::string Bytes;
    };
    // Several headers agree with themselves on purpose. For size -1 the bit count is -1 * 2 = -2,
    // so comparing the two is not enough. For 4097 x 4096 it matches as well, so only a size limit
    // refuses it. The product 65536 * 65536 is 2^32, which wraps to 0 in 32 bits and would match
    // the stored 0, so it has to be formed in a wider type.
    const std::vector<Case> cases = {
        {"version 2", Header(MAGIC, 2, 0, 0, 3, 2, 6, 1) + sixBytes},
        {"size x -1", Header(MAGIC, 1, 0, 0, -1, 2, -2, 1) + sixBytes},
        {"bit count one short", Header(MAGIC, 1, 0, 0, 3, 2, 5, 1) + sixBytes},
        {"huge grid", Header(MAGIC, 1, 0, 0, 4097, 4096, 4097 * 4096, 1) + sixBytes},
        {"overflowing size product", Header(MAGIC, 1, 0, 0, 65536, 65536, 0, 1) + sixBytes},
        {"short header", Header(MAGIC, 1, 0, 0, 3, 2, 6, 1).substr(0, 20)},
        {"older layout", std::string("\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00", 16)},
        {"three bytes", std::string("\x01\x0F\xF0", 3)},
        {"empty", std::string()},
    };
    BitArrayFileStorage storage;
    for (const Case& c : cases)
    {
        // A fresh folder for each case, so the count of files kept aside starts from none.
        TempFolder folder;
        Engine::Storage::AtomicFile::Write(folder.File(9), c.Bytes);
        // Starts after the file is written, so only what loading logs is counted.
        Engine::Log::ScopedCapture capture;
        EXPECT_FALSE(storage.LoadData(folder.File(9)).has_value()) << c.Name;

        // Kept aside with its bytes, so the next save cannot overwrite it, and said once.
        EXPECT_FALSE(std::filesystem::exists(folder.File(9))) << c.Name;
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path))
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
                aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u) << c.Name;
        // The fallback is "?" and not an empty string, because the last case has no bytes and a
        // failed read would otherwise pass for it.
        EXPECT_EQ(Engine::Storage::AtomicFile::Read(aside[0]).value_or("?"), c.Bytes) << c.Name;
        EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u) << c.Name;
        // The warning has to carry the new path, which tells where the old bytes went.
        EXPECT_TRUE(capture.Contains(aside[0].string())) << c.Name;
    }
    TempFolder empty;
    Engine::Log::ScopedCapture capture;
    EXPECT_FALSE(storage.LoadData(empty.File(404)).has_value()) << "no file";
    EXPECT_EQ(capture.Entries().size(), 0u) << "a missing file is a map never visited";
}

TEST(BitArrayFileStorageTest, ShortByteRunsLoadWithTheMissingBitsClear)
{
    TempFolder folder;
    BitArrayFileStorage storage;
    // 80 bits said to be in 10 bytes (or in far more than the file has), of which 4 are there.
    for (const int32_t byteLength : {10, 0x7FFFFFFF})
    {
        // The 8 x 10 grid and the bit count of 80 agree; only the byte run is short. Four bytes of
        // FF set bits 0 to 31, and bits 32 to 79 stay fogged. A length of 0x7FFFFFFF used as it
        // stands would ask for about 2 GB, so what the file really holds has to limit the read.
        Engine::Storage::AtomicFile::Write(folder.File(2),
                                           Header(BitArrayFileStorage::MAGIC, 1, 1, 2, 8, 10, 80, byteLength) +
                                               std::string(4, '\xFF'));
        const std::optional<BitaArrayGrid> grid = storage.LoadData(folder.File(2));
        ASSERT_TRUE(grid.has_value()) << byteLength;
        ASSERT_EQ(grid->values->size(), 80u);
        EXPECT_EQ(std::count(grid->values->begin(), grid->values->end(), true), 32);
        EXPECT_TRUE((*grid->values)[31]);
        EXPECT_FALSE((*grid->values)[32]);
    }
}

// Along each axis the offsets run from -r up to, but not including, +r. For radius 9 that keeps -9
// and 8 and leaves out 9.
TEST(FogOfWarDisc, TheDiscLacksItsPositiveColumnAndRow)
{
    const std::vector<Vector3Int> disc = FogOfWarMapService::UncoverDisc({0, 0, 0}, 9);
    // Exactly one match is asked for, so a cell listed twice fails too.
    const auto holds = [&](int x, int y) { return std::count(disc.begin(), disc.end(), Vector3Int(x, y, 0)) == 1; };
    EXPECT_TRUE(holds(-9, 0));
    EXPECT_FALSE(holds(9, 0));
    EXPECT_TRUE(holds(0, -9));
    EXPECT_FALSE(holds(0, 9));
    EXPECT_TRUE(holds(8, 0));
    // The corner is cut because 49 + 49 = 98 is more than 9 * 9 = 81, while (-9, 0) lies exactly
    // on 81 and counts.
    EXPECT_FALSE(holds(-7, -7));
    // Other tests rely on this: they pass radius 0 to SetupMap to keep the hero from uncovering
    // anything.
    EXPECT_TRUE(FogOfWarMapService::UncoverDisc({0, 0, 0}, 0).empty());
    EXPECT_TRUE(FogOfWarMapService::UncoverDisc({0, 0, 0}, -3).empty());
}

TEST(FogOfWarMapServiceTest, SavingRecordsTheTilemapBitsAlongYFirst)
{
    // Only (origin.x + 1, origin.y) has no fog tile: bit 1 * 2 + 0.
    Scene scene(4, 7, 3, 2, {{5, 7, 0}});
    FogOfWarMapService fog = scene.Make();
    fog.SetupMap(12, 0);
    // Needed even though no file exists yet, because Save does nothing until an update has looked
    // for one.
    fog.OnUpdate();
    fog.Save();
    const std::string file = *Engine::Storage::AtomicFile::Read(scene.Folder.File(12));
    ASSERT_EQ(file.size(), 33u);
    EXPECT_EQ(IntAt(file, 8), 4);
    EXPECT_EQ(IntAt(file, 12), 7);
    // A set bit means uncovered, and the index is (x - origin.x) * height + (y - origin.y). The
    // hole gives 2, so the byte is 0x04; counting along x first would give index 1 and 0x02.
    EXPECT_EQ(static_cast<uint8_t>(file[32]), 0x04);
}

// What the map draws without fog the mini map's texture shows as seen from the first redraw on,
// not only after a save and a load.
TEST(FogOfWarMapServiceTest, CellsWithoutFogAreClearOnTheTextureAtTheFirstRedraw)
{
    Scene scene(0, 0, 3, 3, {{2, 2, 0}, {0, 1, 0}});
    FogOfWarMapService fog = scene.Make();
    fog.SetupMap(6, 0);
    fog.OnUpdate();
    EXPECT_TRUE(Clear(fog, 2, 2));
    // This cell is off the diagonal, so a texture with x and y swapped would fail here.
    EXPECT_TRUE(Clear(fog, 0, 1));
    EXPECT_FALSE(Clear(fog, 1, 1));
    EXPECT_FALSE(Clear(fog, 0, 0));
}

TEST(FogOfWarMapServiceTest, AfterSaveAndLoadNeverFoggedCellsAreRevealed)
{
    Scene scene(0, 0, 4, 3, {{1, 1, 0}, {3, 2, 0}});
    {
        // The braces end the first service, so the second can know about the holes only from the
        // file.
        FogOfWarMapService fog = scene.Make();
        fog.SetupMap(5, 0);
        fog.OnUpdate();
        fog.Save();
    }
    // The scene comes back with its authored fog.
    scene.Fog->SetTile({1, 1, 0}, Fog());
    scene.Fog->SetTile({3, 2, 0}, Fog());
    FogOfWarMapService fog = scene.Make();
    fog.SetupMap(5, 0);
    fog.OnUpdate();
    // Both cells carry tiles again, so only the saved bits can account for them.
    EXPECT_EQ(fog.VisibleTiles().size(), 2u);
    EXPECT_TRUE(fog.VisibleTiles().contains({1, 1, 0}));
    EXPECT_TRUE(fog.VisibleTiles().contains({3, 2, 0}));
    EXPECT_FALSE(scene.Fog->HasTile({1, 1, 0}));
    EXPECT_TRUE(scene.Fog->HasTile({2, 1, 0}));
    EXPECT_TRUE(Clear(fog, 1, 1));
    EXPECT_TRUE(Clear(fog, 3, 2));
    EXPECT_FALSE(Clear(fog, 0, 0));
}

TEST(FogOfWarMapServiceTest, TheFirstUpdateLoadsAndRedrawsThenUncoversAroundTheHero)
{
    Scene scene(0, 0, 20, 20, {{0, 0, 0}});
    {
        FogOfWarMapService fog = scene.Make();
        fog.SetupMap(6, 0);
        fog.OnUpdate();
        fog.Save();
    }
    // Puts the tile back, so a clear pixel at (0, 0) can come only from the stored fog and not
    // from a hole in the tilemap.
    scene.Fog->SetTile({0, 0, 0}, Fog());
    scene.Hero->GetTransform()->SetPosition({10.5f, 10.5f, 0});
    FogOfWarMapService fog = scene.Make();
    fog.SetupMap(6, 2);
    scene.Clock.Frame = 1.0f;
    fog.OnUpdate();
    // Loaded and drawn at once; the uncovered disc waits for the next redraw.
    EXPECT_TRUE(Clear(fog, 0, 0));
    EXPECT_TRUE(fog.VisibleTiles().contains({9, 10, 0}));
    EXPECT_FALSE(scene.Fog->HasTile({9, 10, 0}));
    EXPECT_FALSE(Clear(fog, 9, 10));

    // Redraws are at least 0.33 s apart, counted from the one at 1.0: the first update below comes
    // 0.2 s after it and must wait, the next 0.34 s after it and may draw.
    scene.Clock.Frame = 1.2f;
    fog.OnUpdate();
    EXPECT_FALSE(Clear(fog, 9, 10)) << "redrawn before 0.33 s passed";
    scene.Clock.Frame = 1.34f;
    fog.OnUpdate();
    EXPECT_TRUE(Clear(fog, 9, 10));
    EXPECT_TRUE(Clear(fog, 8, 10));
    // The hero stands in cell (10, 10) with radius 2, so the uncovered x runs from 8 to 11.
    EXPECT_FALSE(Clear(fog, 12, 10)) << "+r column";
}

TEST(FogOfWarMapServiceTest, HeroMovesBelowTheStepDoNotUncoverAgain)
{
    Scene scene(0, 0, 30, 10);
    scene.Hero->GetTransform()->SetPosition({5.5f, 5.5f, 0});
    FogOfWarMapService fog = scene.Make();
    fog.SetupMap(1, 1);
    fog.OnUpdate();
    const size_t first = fog.VisibleTiles().size();
    EXPECT_GT(first, 0u);
    // This is 0.6 units away and already inside the next cell, so crossing a cell border is not
    // enough to uncover again.
    scene.Hero->GetTransform()->SetPosition({6.1f, 5.5f, 0});
    fog.OnUpdate();
    EXPECT_EQ(fog.VisibleTiles().size(), first);
    // Only 0.1 from the previous place but 0.7 from (5.5, 5.5), where the fog was last uncovered.
    // The distance counts from there, so a hero who creeps along in small steps still uncovers
    // land.
    scene.Hero->GetTransform()->SetPosition({6.2f, 5.5f, 0});
    fog.OnUpdate();
    EXPECT_GT(fog.VisibleTiles().size(), first);
}

TEST(FogOfWarMapServiceTest, NothingIsSavedBeforeTheStoredFogWasRead)
{
    Scene scene(0, 0, 3, 3, {{2, 2, 0}});
    // A stored fog with every cell revealed.
    BitaArrayGrid stored;
    stored.size = {3, 3};
    stored.values = std::vector<bool>(9, true);
    scene.Storage.SaveData(scene.Folder.File(8), stored);
    const std::string before = *Engine::Storage::AtomicFile::Read(scene.Folder.File(8));

    FogOfWarMapService fog = scene.Make();
    fog.Save();
    // No map has been chosen yet, so the save must not leave a file under the id -1.
    EXPECT_FALSE(std::filesystem::exists(scene.Folder.File(-1)));
    fog.SetupMap(8, 0);
    // The map is chosen but its file has not been read. A save now would put the single hole at
    // (2, 2) over nine stored revealed cells.
    fog.Save();
    EXPECT_EQ(*Engine::Storage::AtomicFile::Read(scene.Folder.File(8)), before);

    fog.OnUpdate();
    EXPECT_EQ(fog.VisibleTiles().size(), 9u);
    fog.Save();
    // All nine cells are visible after loading, so saving gives back the same file byte for byte.
    EXPECT_EQ(*Engine::Storage::AtomicFile::Read(scene.Folder.File(8)), before);
}

TEST(FogOfWarMapServiceTest, RevealsOutsideTheGridAreKeptButHaveNoPixel)
{
    Scene scene(0, 0, 4, 4);
    FogOfWarMapService fog = scene.Make();
    fog.SetupMap(2, 0);
    // Two cells lie just outside opposite corners of the grid, one lies far away, and (2, 3) comes
    // twice. Turned into a pixel index without a range check, the outer ones could hit a wrong
    // pixel or memory beyond the texture.
    const std::vector<Vector3Int> cells = {{-1, 0, 0}, {4, 4, 0}, {1000000, -5, 0}, {2, 3, 0}, {2, 3, 0}};
    fog.Reveal(cells);
    EXPECT_EQ(fog.VisibleTiles().size(), 4u);
    fog.OnUpdate();
    EXPECT_TRUE(Clear(fog, 2, 3));
    EXPECT_FALSE(Clear(fog, 0, 0));
    EXPECT_FALSE(Clear(fog, 3, 3));
    // From index 3 on there is only (2, 3), which is already visible, so the count must stay the
    // same.
    fog.Reveal(std::span<const Vector3Int>(cells).subspan(3));
    EXPECT_EQ(fog.VisibleTiles().size(), 4u);
}

TEST(FogOfWarMapServiceTest, ABoxRevealUncoversTheCellsUnderIt)
{
    Scene scene(0, 0, 10, 10);
    FogOfWarMapService fog = scene.Make();
    // The box is centred: 5 - 1 = 4 to 5 + 1 = 6 on both axes with the upper edge left out, which
    // makes cells 4 and 5. No SetupMap or update is needed for a reveal.
    fog.Reveal(Engine::Vector3(5, 5, 0), Engine::Vector2(2, 2));
    EXPECT_EQ(fog.VisibleTiles().size(), 4u);
    for (const Vector3Int cell : {Vector3Int(4, 4, 0), Vector3Int(5, 5, 0), Vector3Int(4, 5, 0), Vector3Int(5, 4, 0)})
    {
        EXPECT_TRUE(fog.VisibleTiles().contains(cell));
        EXPECT_FALSE(scene.Fog->HasTile(cell));
    }
}

namespace
{
    // Uncovers one fixed cell by calling back into the service it is handed, which happens while
    // that service is still being constructed.
    class Revealer final : public Engine::Behaviour<Revealer>, public ITilemapRevealTarget
    {
    public:
        Engine::Vector3 Position() const override { return {}; }
        void Reveal(IFogOfWarMapService& fow, const Tilemap&) override
        {
            const std::vector<Vector3Int> cells = {{1, 1, 0}};
            fow.Reveal(cells);
        }
    };

    // An interactable made of constants that reveals nothing by itself; the Revealer on the same
    // scene object does that.
    class Pickup final : public Engine::Behaviour<Pickup>, public Scripts::Runtime::Interaction::IMapInteractable
    {
    public:
        // The qualified call is needed: a plain Name() would call this override again without end.
        // The same holds for SetName below.
        const std::string& Name() const override { return Engine::Component::Name(); }
        Engine::Vector3 InteractionPoint() const override { return {}; }
        Engine::Vector3 WorldPosition() const override { return {}; }
        float InteractionRadius() const override { return 1; }
        void Interact() override {}
        Engine::Task<std::shared_ptr<Scripts::Runtime::Interaction::InteractionResultsCollection>> InteractAsync()
            override
        {
            return {};
        }
        void SetName(std::string name) override { Engine::Component::SetName(std::move(name)); }
        void SetInteractionPoint(Engine::Vector3) override {}
        int32_t Id() const override { return 1; }
        void SetId(int32_t) override {}
        Engine::Event<IMapInteractable*>& OnDestroyed() override { return m_Destroyed; }
        bool CountsAsMapProgress() const override { return true; }
        bool UseAsActiveId() const override { return true; }
        void Initialize() override {}
        // The interface asks a const method for a mutable component, hence the cast.
        Engine::Component* MonoObject() const override { return const_cast<Pickup*>(this); }

    private:
        Engine::Event<IMapInteractable*> m_Destroyed;
    };

    // A plain list that the test fills by hand. The pointers are borrowed from components in the
    // scene.
    class Objects final : public Scripts::Runtime::Map::Interactables::IMapInteractables
    {
    public:
        Engine::Event<Scripts::Runtime::Interaction::IMapInteractable*>& OnDestroyed() override { return m_Destroyed; }
        const std::vector<Scripts::Runtime::Interaction::IMapInteractable*>& Interactables() const override
        {
            return List;
        }
        void SetupInteractableSettings(const Scripts::Runtime::Map::Interactables::MapInteractablesSettings*) override
        {
        }
        Scripts::Runtime::Map::Interactables::MapInetractableType GetObjectType(int32_t) const override { return {}; }
        std::optional<Scripts::Runtime::Map::Interactables::InteractableBuildingType> GetBuildingType(
            int32_t) const override
        {
            return std::nullopt;
        }
        std::vector<Scripts::Runtime::Interaction::IMapInteractable*> List;

    private:
        Engine::Event<Scripts::Runtime::Interaction::IMapInteractable*> m_Destroyed;
    };
} // namespace

TEST(FogOfWarMapServiceTest, ObjectsThatRevealUncoverWhenTheFogIsMade)
{
    Scene scene(0, 0, 4, 4);
    Engine::SceneObject* object = Engine::SceneObject::Create("Pickup");
    Objects objects;
    objects.List.push_back(object->AddComponent<Pickup>());
    object->AddComponent<Revealer>();
    // Both components have to be in place before this call, since the objects are asked to reveal
    // during construction and not at a later update.
    FogOfWarMapService fog = scene.Make(&objects);
    EXPECT_TRUE(fog.VisibleTiles().contains({1, 1, 0}));
    EXPECT_FALSE(scene.Fog->HasTile({1, 1, 0}));
    ASSERT_NE(fog.FogOfWarTexture(), nullptr);
    EXPECT_EQ(fog.FogOfWarTexture()->Width(), 4);
    EXPECT_FALSE(Clear(fog, 1, 1)) << "shown at the first redraw";
    fog.SetupMap(3, 0);
    fog.OnUpdate();
    EXPECT_TRUE(Clear(fog, 1, 1));
}

TEST(FogOfWarMapServiceTest, DeleteDataRemovesOnlyThatMapsFile)
{
    TempFolder folder;
    Engine::Storage::AtomicFile::Write(folder.File(4), "x");
    // The id 44 starts with a 4, so a delete that matched by prefix would take this file too.
    Engine::Storage::AtomicFile::Write(folder.File(44), "x");
    FogOfWarMapService::DeleteData(folder.PersistentDataPath(), 4);
    FogOfWarMapService::DeleteData(folder.PersistentDataPath(), 4);
    EXPECT_FALSE(std::filesystem::exists(folder.File(4)));
    EXPECT_TRUE(std::filesystem::exists(folder.File(44)));
}

TEST(FogOfWarMapServiceTest, LandClearedAtTheEdgesStaysClearedAfterARestart)
{
    Scene scene(0, 0, 6, 6);
    {
        FogOfWarMapService fog = scene.Make();
        fog.SetupMap(7, 0);
        fog.OnUpdate();
        // Clear the whole left column and bottom row: the remaining fog is a smaller box.
        std::vector<Vector3Int> edge;
        for (int32_t i = 0; i < 6; ++i)
        {
            edge.emplace_back(0, i, 0);
            edge.emplace_back(i, 0, 0);
        }
        // The saved grid has to keep the scene's bounds. Taken from the tiles still painted, it
        // would shrink to the 5 x 5 box from (1, 1), and the cleared edge would be lost from the
        // file.
        fog.Reveal(edge);
        fog.Save();
    }
    for (int32_t i = 0; i < 6; ++i)
    {
        scene.Fog->SetTile({0, i, 0}, Fog());
        scene.Fog->SetTile({i, 0, 0}, Fog());
    }
    FogOfWarMapService fog = scene.Make();
    fog.SetupMap(7, 0);
    fog.OnUpdate();
    // The column and the row have 6 cells each and share the corner (0, 0): 6 + 6 - 1 = 11.
    EXPECT_EQ(fog.VisibleTiles().size(), 11u);
    EXPECT_FALSE(scene.Fog->HasTile({0, 5, 0}));
    EXPECT_FALSE(scene.Fog->HasTile({5, 0, 0}));
    EXPECT_TRUE(scene.Fog->HasTile({1, 1, 0}));
}

TEST(FogOfWarMapServiceTest, AFailedWriteIsLoggedAndKeepsTheGameGoing)
{
    Scene scene(0, 0, 2, 2);
    // The data folder's place is taken by a file: no fog file can be made under it.
    const std::filesystem::path blocked = scene.Folder.Path / "blocked";
    Engine::Storage::AtomicFile::Write(blocked, "x");
    struct Blocked final : Scripts::Runtime::Map::IDataPathProvider
    {
        std::string PersistentDataPath() const override { return Path; }
        std::string Path;
    } provider;
    provider.Path = blocked.string();
    // Built directly, because Make would hand over the scene's own folder, where the write
    // succeeds.
    FogOfWarMapService fog(&provider, &scene.Storage, &scene.Clock, scene.Hero->GetTransform(), scene.Fog, nullptr,
                           scene.Bounds);
    fog.SetupMap(3, 0);
    // Has to run before Save, which otherwise returns without trying to write and would log
    // nothing.
    fog.OnUpdate();
    Engine::Log::ScopedCapture log;
    EXPECT_NO_THROW(fog.Save());
    EXPECT_TRUE(log.Contains("could not be saved"));
}

// A last uncovered place that started out as the zero vector would make this hero look as if he
// had not moved. The first update therefore has to uncover whatever the distance.
TEST(FogOfWarUncover, AHeroStandingAtTheOriginUncoversAroundHimAtTheFirstUpdate)
{
    Scene scene(-4, -4, 8, 8);
    scene.Hero->GetTransform()->SetPosition({0, 0, 0});
    FogOfWarMapService fog = scene.Make();
    fog.SetupMap(1, 2);
    fog.OnUpdate();
    EXPECT_FALSE(scene.Fog->HasTile({0, 0, 0}));
    // With radius 2 the cell at -2 is still inside the disc, while (3, 3) is outside and keeps its
    // fog.
    EXPECT_FALSE(scene.Fog->HasTile({-2, 0, 0}));
    EXPECT_TRUE(scene.Fog->HasTile({3, 3, 0}));
}
