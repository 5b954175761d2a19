/*
 * Checks how tiles are copied from a source tilemap to a target around a point of interest, ring
 * by ring, once the point's step has fired and the map is shown. GrowingMap builds the scene; a
 * test then fills the tilemap lists, runs a frame so that the transfer starts, shows the map and
 * lets time pass. The step is either fired during the test or loaded as already used. Results are
 * read from the painted cells, the saved file and the log.
 */
#include "game/Map/TileMap/TilemapDataTransfer.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "engine/world2d/Grid.h"
#include "game/Interaction/InteractionResultsCollection.h"
#include "game/Interaction/MapInteractableObject.h"
#include "game/Map/Data/InteractableProgressData.h"
#include "game/Player/MapAlterations.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using namespace Scripts::Runtime::TileMap;
using Engine::Vector3Int;
using Engine::World2D::Tile;
using Engine::World2D::Tilemap;
using Scripts::Runtime::Interaction::Behaviours::ExhaustObjectAfterBehaviour;

namespace
{
    using Cells = std::set<std::tuple<int, int>>;

    // A hidden map scene root, a grid of one-unit cells with a source and a target tilemap, and
    // a point of interest "Camp" at the centre of cell (0, 0) whose step has not fired.
    struct GrowingMap
    {
        GrowingMap()
        {
            Engine::SceneObject* grid = Engine::SceneObject::Create("Grid");
            grid->AddComponent<Engine::World2D::Grid>();
            Source = AddTilemap(grid, "Source");
            Target = AddTilemap(grid, "Target");
            Map = Engine::SceneObject::Create("Map root")->AddComponent<Scripts::Runtime::Map::ZelvanWorldMap>();
            // Hidden from the start, so that a later Show is a real change and marks the moment
            // from which growth may begin.
            Map->Hide();
            Engine::SceneObject* camp = Engine::SceneObject::Create("Camp");
            // Cells are one unit wide, so (0.5, 0.5) lies in the middle of cell (0, 0) and the
            // rings are centred there.
            camp->GetTransform()->SetPosition({0.5f, 0.5f, 0});
            Camp = camp->AddComponent<ExhaustObjectAfterBehaviour>();
            Transfer = Engine::SceneObject::Create("Tile changes")->AddComponent<TilemapDataTransfer>();
            // The fields are filled in before any frame has run, so they are in place when the
            // transfer starts.
            Transfer->m_UseProgressive = true;
            Transfer->m_WorldMap = Map;
            ProgressiveTilemapInterest interest;
            interest.UseExhaustAfterBehaviour = true;
            interest.ExhaustAfterBehaviour = Camp;
            interest.Radius = 2;
            interest.LayerDelay = 0.1f;
            interest.GrowthDelay = 0.1f;
            Transfer->m_PointOfInterests.push_back(interest);
            // 7 by 7 tiles, one cell more than the radius of 2 on each side. The edge of the
            // growth therefore comes from the radius and not from where the source ends.
            for (int x = -3; x <= 3; ++x)
                for (int y = -3; y <= 3; ++y)
                    Source->SetTile({x, y, 0}, Grass);
        }

        static Tilemap* AddTilemap(Engine::SceneObject* grid, const std::string& name)
        {
            Engine::SceneObject* object = Engine::SceneObject::Create(name);
            object->GetTransform()->SetParent(grid->GetTransform());
            return object->AddComponent<Tilemap>();
        }

        // The two pairs of lists follow different rules. This pair also paints cells that are
        // empty in the target; the pair used by Conditional replaces tiles only where the target
        // already has one.
        void Unconditional() { Add(Transfer->m_CopyAllSourceTilemaps, Transfer->m_CopyAllTargetTilemaps); }
        void Conditional() { Add(Transfer->m_SourceTilemaps, Transfer->m_TargetTilemaps); }
        // A source belongs to the target at the same index, so both lists grow together here. The
        // test of mismatched lists breaks this on purpose.
        void Add(std::vector<Engine::ObjectRef<Tilemap>>& sources, std::vector<Engine::ObjectRef<Tilemap>>& targets)
        {
            sources.emplace_back(Source);
            targets.emplace_back(Target);
        }

        // The saved map says the object is used up.
        void FiredInAnEarlierRun()
        {
            // Puts the step into its fired state without OnInteractionFinished having run, so only
            // a Show can set off the growth. Fire is the other way in.
            Scripts::Runtime::Map::Data::InteractableProgressData used(false);
            Camp->LoadProgress(used,
                               *Camp->Owner()->AddComponent<Scripts::Runtime::Interaction::MapInteractableObject>());
        }
        void Fire() { Runtime.Await(Camp->OnInteractionFinished({}, nullptr)); }
        // Time is counted as 60 frames a second and a fraction of a frame is cut off: 0.55 seconds
        // are 33 frames.
        void RunSeconds(double seconds) { Runtime.RunFrames(static_cast<int>(seconds * 60)); }

        // Tells which cells are filled, not with which tile. Where the tile matters, a test has to
        // ask GetTile as well.
        Cells Painted(const Tilemap& tilemap) const
        {
            Cells cells;
            tilemap.ForEachCell([&](Vector3Int cell, const Tilemap::Cell&) { cells.emplace(cell.x, cell.y); });
            return cells;
        }
        std::string SavedText() const
        {
            // A missing file reads as "(none)", so it cannot be mistaken for an empty one.
            return Engine::Storage::AtomicFile::Read(Transfer->GetFilePath()).value_or("(none)");
        }

        // Declared before Runtime and so destroyed after it: the runtime is gone before the test's
        // data folder is given back.
        Engine::Storage::Testing::ScopedPrefs DataFolder;
        Engine::Testing::HeadlessRuntime Runtime;
        std::shared_ptr<Tile> Grass = std::make_shared<Tile>();
        Tilemap* Source = nullptr;
        Tilemap* Target = nullptr;
        Scripts::Runtime::Map::ZelvanWorldMap* Map = nullptr;
        ExhaustObjectAfterBehaviour* Camp = nullptr;
        TilemapDataTransfer* Transfer = nullptr;
    };

    // Radius 2 around (0, 0): the centre, the four neighbours, the four diagonals and the four
    // cells two away; never (±2, ±1) or (±2, ±2).
    const Cells RadiusTwo{{0, 0},  {1, 0},   {-1, 0}, {0, 1},  {0, -1}, {1, 1}, {1, -1},
                          {-1, 1}, {-1, -1}, {2, 0},  {-2, 0}, {0, 2},  {0, -2}};
} // namespace

TEST(TilemapDataTransfer, AFiredPointGrowsInRingsAndIsRecordedInTheScenesFile)
{
    GrowingMap map;
    map.Unconditional();
    map.Runtime.RunFrames(1);
    map.Map->Show();
    map.Fire();

    // A narrow window: the half second of waiting is over, but the ring after the centre is not
    // due yet. Another second is enough for the rest.
    map.RunSeconds(0.55);
    EXPECT_EQ(map.Painted(*map.Target), (Cells{{0, 0}})) << "the first ring half a second after the step fired";
    map.RunSeconds(1);
    EXPECT_EQ(map.Painted(*map.Target), RadiusTwo);
    // Compared character by character, without spaces. The point is recorded under the name of its
    // object.
    EXPECT_EQ(map.SavedText(), R"({"SceneName":"Main","InterestsList":["Camp"]})");
    EXPECT_EQ(map.Transfer->GetFilePath(), Scripts::Runtime::Map::MapAlterations::SavesPath() / "Main_MapData.json");
}

TEST(TilemapDataTransfer, ConditionalCopiesKeepEmptyCellsEmptyAndUnconditionalOnesFollowTheSource)
{
    struct Case
    {
        bool conditional;
        bool deleteTarget;
        Cells expected;
    };
    // The target holds (0, 0) and (5, 5); the source lacks (1, 0).
    for (const Case& c : {Case{true, false, {{0, 0}, {5, 5}}}, Case{true, true, {{0, 0}, {5, 5}}},
                          Case{false, false,
                               []
                               {
                                   // 13 cells, less (1, 0), which is empty in the source, plus (5,
                                   // 5), which lies outside the radius and is left alone.
                                   Cells all = RadiusTwo;
                                   all.erase({1, 0});
                                   all.emplace(5, 5);
                                   return all;
                               }()}})
    {
        GrowingMap map;
        c.conditional ? map.Conditional() : map.Unconditional();
        // Index 0 is the one target in the list. The expected cells are the same as in the first
        // case, so naming the target here must not clear it.
        if (c.deleteTarget)
            map.Transfer->m_DeleteTargetIndex = {0};
        map.Source->SetTile({1, 0, 0}, nullptr);
        // A tile object of its own, not Grass, so that the pointer comparison at the end shows
        // whether it was replaced.
        map.Target->SetTile({0, 0, 0}, std::make_shared<Tile>());
        map.Target->SetTile({5, 5, 0}, std::make_shared<Tile>());
        map.Runtime.RunFrames(1);
        map.Map->Show();
        map.Fire();
        map.RunSeconds(1.5);

        EXPECT_EQ(map.Painted(*map.Target), c.expected) << c.conditional << c.deleteTarget;
        EXPECT_EQ(map.Target->GetTile({0, 0, 0}), map.Grass.get()) << "the source's tile replaces the target's";
    }
}

TEST(TilemapDataTransfer, TwoShowsWithinHalfASecondGrowOnce)
{
    GrowingMap map;
    map.Unconditional();
    map.FiredInAnEarlierRun();
    map.Runtime.RunFrames(1);

    map.Map->Show();
    map.RunSeconds(0.2);
    map.Map->Show();
    // Now 0.65 seconds after the first show and 0.45 after the second. The centre must be there
    // already, so the half second runs from the first show; counted from the second it would end
    // at 0.7.
    map.RunSeconds(0.45);
    ASSERT_TRUE(map.Painted(*map.Target).contains({0, 0}));
    // The centre is wiped as a trap: a second growth would start with it and paint it again.
    map.Target->SetTile({0, 0, 0}, nullptr);
    map.RunSeconds(1.5);
    EXPECT_FALSE(map.Painted(*map.Target).contains({0, 0})) << "no second growth painted the centre again";
}

TEST(TilemapDataTransfer, HidingMidGrowthStopsItUnrecordedAndTheNextShowGrowsItAgain)
{
    GrowingMap map;
    map.Unconditional();
    map.Runtime.RunFrames(1);
    map.Map->Show();
    map.Fire();
    // Past the half second of waiting but before the last ring, so Hide lands in the middle of the
    // growth.
    map.RunSeconds(0.6);
    map.Map->Hide();
    map.RunSeconds(1);
    EXPECT_LT(map.Painted(*map.Target).size(), RadiusTwo.size());
    // The file exists but does not name the point: a point is recorded only once its growth is
    // complete. That is why the next Show starts it again.
    EXPECT_EQ(map.SavedText(), R"({"SceneName":"Main","InterestsList":[]})");

    map.Map->Show();
    map.RunSeconds(1.5);
    EXPECT_EQ(map.Painted(*map.Target), RadiusTwo);
    EXPECT_EQ(map.Transfer->Data().InterestsList, std::vector<std::string>{"Camp"});
}

TEST(TilemapDataTransfer, ARecordedPointIsRedrawnAtOnceWithoutWritingTheFile)
{
    GrowingMap map;
    map.Unconditional();
    // Written with spaces that the transfer itself does not write. If the file were saved again,
    // the text would differ even though the data is the same.
    const std::string stored = R"({ "SceneName": "Main", "InterestsList": [ "Camp" ] })";
    std::filesystem::create_directories(Scripts::Runtime::Map::MapAlterations::SavesPath());
    Engine::Storage::AtomicFile::Write(Scripts::Runtime::Map::MapAlterations::SavesPath() / "Main_MapData.json",
                                       stored);
    map.FiredInAnEarlierRun();
    map.Runtime.RunFrames(1);

    map.Map->Show();
    // No frame has run since Show, so a recorded point is painted within that call, without
    // waiting and without rings.
    EXPECT_EQ(map.Painted(*map.Target), RadiusTwo);
    EXPECT_EQ(map.SavedText(), stored);
}

TEST(TilemapDataTransfer, MismatchedListsLogTheirMessageAndChangeNothing)
{
    struct Case
    {
        bool conditionalShort;
        std::string message;
    };
    for (const Case& c : {Case{true, TilemapDataTransfer::ConditionalMismatch},
                          Case{false, TilemapDataTransfer::UnconditionalMismatch}})
    {
        GrowingMap map;
        // Both pairs start out matched, then one of the target lists gets a second entry: one
        // source against two targets.
        map.Unconditional();
        map.Conditional();
        (c.conditionalShort ? map.Transfer->m_TargetTilemaps : map.Transfer->m_CopyAllTargetTilemaps)
            .emplace_back(map.Target);
        // Capturing starts before the first frame, so a message logged while the transfer starts
        // is caught too.
        Engine::Log::ScopedCapture log;
        map.Runtime.RunFrames(1);
        map.Map->Show();
        map.Fire();
        map.RunSeconds(1.5);

        EXPECT_TRUE(map.Transfer->Stopped());
        // The whole log is compared, so the message may appear only once, and not again on Show or
        // Fire.
        EXPECT_EQ(log.Messages(), std::vector<std::string>{c.message});
        // The other pair of lists still matches, yet nothing is painted: one mismatch stops the
        // whole transfer.
        EXPECT_TRUE(map.Painted(*map.Target).empty());
    }
}

TEST(TilemapDataTransfer, AnUnreadableFileStartsAFreshRecord)
{
    GrowingMap map;
    std::filesystem::create_directories(Scripts::Runtime::Map::MapAlterations::SavesPath());
    // Not valid JSON, and in place before the first frame, when the transfer reads it.
    Engine::Storage::AtomicFile::Write(Scripts::Runtime::Map::MapAlterations::SavesPath() / "Main_MapData.json",
                                       "{ broken");
    Engine::Log::ScopedCapture log;
    map.Runtime.RunFrames(1);

    // A broken file costs the old record but not the feature: one error is logged, and the
    // transfer goes on with an empty list under the current scene's name.
    EXPECT_FALSE(map.Transfer->Stopped());
    EXPECT_EQ(map.Transfer->Data().SceneName, "Main");
    EXPECT_TRUE(map.Transfer->Data().InterestsList.empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST(TilemapDataTransfer, ASceneNameWithAPathSeparatorStaysInsideTheSavesFolder)
{
    GrowingMap map;
    // No frame is needed, since GetFilePath goes by the scene that is active when it is called.
    map.Runtime->Scenes().SetActiveScene(map.Runtime->Scenes().CreateScene("../maps/Forest"));
    const std::filesystem::path path = map.Transfer->GetFilePath();
    EXPECT_EQ(path.parent_path(), Scripts::Runtime::Map::MapAlterations::SavesPath());
    // Both slashes become underscores and one more stands in front. The dots stay, but with no
    // separator left they are plain characters in a single file name and cannot lead out of the
    // folder.
    EXPECT_EQ(path.filename(), "_.._maps_Forest_MapData.json");
}
