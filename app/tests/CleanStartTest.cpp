#include "AppTestSupport.h"

#include "engine/log/Log.h"

using namespace AppTests;

namespace
{
    // "logger: message" of every warning and error, so a failure names them all.
    std::vector<std::string> Faults(const Engine::Log::ScopedCapture& log)
    {
        std::vector<std::string> faults;
        for (const auto& entry : log.Entries())
            if (entry.Level >= Engine::LogLevel::Warning)
                faults.push_back(entry.Logger + ": " + entry.Message);
        return faults;
    }
} // namespace

// A start that goes right says nothing alarming: a warning at the start is a fault of the game or
// of its content, one the player would meet on every start.
TEST(Game, AFreshStartOnTheTutorialMapLogsNoWarning)
{
    Engine::Log::ScopedCapture log;
    {
        InProcessOutside outside;
        InProcessGame game;
        Scripts::Runtime::Map::IMapService* maps = nullptr;
        Scripts::Runtime::Map::CameraControl* rig = nullptr;
        ASSERT_TRUE(game.ReachTheShownMap(maps, rig));
        // The map screen's widgets and the delayed commands of entering the map.
        game.runtime.RunFrames(120);
        EXPECT_TRUE(Faults(log).empty()) << ::testing::PrintToString(Faults(log));
    }
}

TEST(Game, AReturningPlayersStartOnTheHubLogsNoWarning)
{
    Engine::Log::ScopedCapture log;
    {
        InProcessOutside outside;
        SeedTutorialsDone();
        SeedReturningPlayer();
        InProcessGame game;
        Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        game.runtime.RunFrames(120);
        EXPECT_TRUE(Faults(log).empty()) << ::testing::PrintToString(Faults(log));
    }
}
