#include "AppTestSupport.h"

#include "engine/log/Log.h"

#include <optional>

using namespace AppTests;

// Quitting while a battle runs ends every wait the battle started, as far as the game's last
// frame: the quit logs no error and leaves no task exception unobserved.
TEST(Game, AQuitInTheMiddleOfABattleLogsNoErrorAndLeavesNoTaskUnobserved)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    Engine::Log::ScopedCapture log;
    size_t atQuit = 0;
    {
        InProcessOutside outside;
        SeedTutorialsDone();
        SeedReturningPlayer();
        InProcessGame game;
        ZelvanScreenHolder* holder = nullptr;
        auto* hub = SettledHubScreen(game, holder, 0);
        ASSERT_NE(hub, nullptr);
        Engine::Input::InputInjector input;
        ASSERT_NE(FightFromTheHub(game.runtime, input, holder, *hub), nullptr);
        game.runtime.RunFrames(120);

        atQuit = log.Entries().size();
        game.runtime->RequestQuit();
        game.runtime.RunFrames(2);
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }
    std::vector<std::string> faults;
    const auto entries = log.Entries();
    for (size_t i = atQuit; i < entries.size(); ++i)
        if (entries[i].Level >= Engine::LogLevel::Warning)
            faults.push_back(entries[i].Message);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}
