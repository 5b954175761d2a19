/*
 * Checks, inside a scoped data folder, that deleting the map alterations removes the saves folder
 * with its contents and leaves a file beside it.
 */
#include "game/Player/MapAlterations.h"

#include "engine/testing/TestPrefs.h"

#include <gtest/gtest.h>

#include <fstream>

using Scripts::Runtime::Map::MapAlterations;

TEST(MapAlterations, DeletingTheMapAlterationsTakesTheWholeFolderAndOnlyIt)
{
    Engine::Storage::Testing::ScopedPrefs data;
    MapAlterations::DeleteMapAlterations(); // nothing saved yet: nothing to do

    const auto saves = MapAlterations::SavesPath();
    EXPECT_EQ(saves, Engine::Storage::DataPaths::Persistent() / "SavesMaps");
    std::filesystem::create_directories(saves / "Map_1");
    std::ofstream(saves / "Map_1" / "_MapData.json") << "{}";
    // This name begins with the folder's own, so a delete that matched by prefix would take the
    // file too.
    const auto neighbour = Engine::Storage::DataPaths::Persistent() / "SavesMapsNotes.txt";
    std::ofstream(neighbour) << "kept";

    MapAlterations::DeleteMapAlterations();
    EXPECT_FALSE(std::filesystem::exists(saves));
    EXPECT_TRUE(std::filesystem::exists(neighbour));
}
