#include "AppTestSupport.h"
#include "DebugMenu.h"

#include "engine/platform/DevConsole.h"
#include "game/DebugConsole/DebugScreen.h"
#include "game/Map/MapScreen.h"
#include "game/Popups/CinematicPopup.h"
#include "game/Timers/TimerDebugView.h"

#include <fstream>

using namespace AppTests;

namespace
{
    Outcome RunWithConsoleLines(const Engine::Testing::TemporaryFolder& data, const std::string& baseUrl,
                                const std::string& lines)
    {
        const auto file = data.Path() / "console.txt";
        std::ofstream(file) << lines;
        return RunToTheEnd({"--headless", "--frames", "600", "--content", ZELVAN_CONTENT_DIR, "--data-dir",
                            data.Path().string(), "--console-file", file.string()},
                           {"ZELVAN_PROBE_URLS=" + baseUrl + "/generate_204", "ZELVAN_BACKEND_URL=" + baseUrl,
                            "ZELVAN_CLOUD_URL=" + baseUrl});
    }
} // namespace

// A debug build reads the console file's lines once the game has started, one a frame, through
// the developers' commands of the start-up scene; a line that names no command, or whose
// arguments do not fit, is answered in the log and the run goes on.
TEST(DebugConsole, TheConsoleFileRunsItsLinesOnceTheGameHasStarted)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder data;
    const Outcome run =
        RunWithConsoleLines(data, server.BaseUrl(), "gold 50\nfly away\nunit_card 1\n# a note\ndebug\nresources 10\n");
    ASSERT_EQ(run.Status, 0) << run.Seen;
    const size_t gold = run.Seen.find("Console command 'gold 50' ran.");
    const size_t unknown = run.Seen.find("Unknown console command 'fly'.");
    ASSERT_NE(gold, std::string::npos) << run.Seen;
    ASSERT_NE(unknown, std::string::npos) << run.Seen;
    EXPECT_LT(gold, unknown) << "in the file's order";
    EXPECT_NE(run.Seen.find("Console command 'unit_card' takes 2 argument(s), got 1."), std::string::npos) << run.Seen;
    EXPECT_NE(run.Seen.find("Console command 'debug' ran."), std::string::npos) << run.Seen;
    EXPECT_NE(run.Seen.find("Console command 'resources 10' ran."), std::string::npos) << run.Seen;
}

TEST(DebugConsole, AConsoleFileThatCannotBeReadStopsTheStart)
{
    Engine::Testing::TemporaryFolder data;
    const Outcome run = RunToTheEnd({"--headless", "--frames", "5", "--content", ZELVAN_CONTENT_DIR, "--data-dir",
                                     data.Path().string(), "--console-file", (data.Path() / "none.txt").string()});
    EXPECT_EQ(run.Status, 2);
    EXPECT_NE(run.Seen.find("--console-file '" + (data.Path() / "none.txt").string() + "' cannot be read."),
              std::string::npos)
        << run.Seen;
}

// The developers' file options of a debug build: each takes a file name and is in the usage text.
TEST(Options, TheDevelopersFileOptionsNeedAName)
{
    const struct
    {
        const char* Option;
        std::string Zelvan::Options::*Field;
    } cases[] = {{"--console-file", &Zelvan::Options::ConsoleFile},
                 {"--account-override", &Zelvan::Options::AccountOverrideFile}};
    for (const auto& option : cases)
    {
        const auto parsed = Zelvan::ParseOptions({option.Option, "lines.txt"});
        ASSERT_TRUE(parsed.Parsed) << option.Option << ": " << parsed.Error;
        EXPECT_EQ((*parsed.Parsed).*option.Field, "lines.txt") << option.Option;
        for (const auto& bad : std::vector<std::vector<std::string>>{{option.Option}, {option.Option, "--headless"}})
            EXPECT_FALSE(Zelvan::ParseOptions(bad).Parsed) << option.Option << " " << bad.size();
        EXPECT_NE(Zelvan::UsageText().find(std::string(option.Option) + " FILE"), std::string::npos) << option.Option;
    }
}

// With a debug menu that records, the console's "debug" opens the debug screen over the hub: one
// panel per group, a group's label with the buttons after it on one row, the button with a value
// showing it; its buttons run their actions, and "Close" hides it. The picture is debug-screen.png.
TEST(DebugConsole, DebugOpensTheDebugScreenOverTheGame)
{
    using Scripts::Runtime::DebugService::DebugScreen;
    using Scripts::Runtime::DebugService::ParametrisedKeyActionButton;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    RecordingDebugMenu menu;
    InProcessGame game;
    auto& runtime = game.runtime;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    ASSERT_NE(menu.Service, nullptr) << "the installer registered the menu that records";

    ASSERT_TRUE(Engine::Platform::DevConsole::Current().Execute("debug"));
    DebugScreen* screen = menu.Service->Screen();
    ASSERT_NE(screen, nullptr);
    runtime.RunFrames(10);
    ASSERT_TRUE(screen->Owner()->ActiveInHierarchy());
    ASSERT_EQ(screen->Groups().Count(), 2u);
    const auto& currencies = *screen->Groups().At("Currencies").Get();
    ASSERT_EQ(currencies.Buttons().size(), 3u);
    const auto* valued = dynamic_cast<const ParametrisedKeyActionButton*>(currencies.Buttons()[1].Get());
    ASSERT_NE(valued, nullptr);
    EXPECT_EQ(valued->m_Input->GetText(), "50");
    EXPECT_EQ(valued->Owner()->Parent(), currencies.Buttons()[0]->Owner()->Parent()) << "one row";
    Picture(game, "debug-screen.png");

    Engine::Input::InputInjector input;
    Click(runtime, input, valued->m_Button->Owner());
    EXPECT_EQ(menu.Gold, 50);
    Click(runtime, input, screen->m_CloseButton->Owner());
    EXPECT_FALSE(screen->Owner()->ActiveInHierarchy());
}

// The console lines "add_time 1 0 0" and "set_debug", run as the console file runs them (one a
// frame once the game runs): the shifted clock comes up at the top of the screen as
// "W <week> Time: <date and time>" (timer-view.png), and the map, opened from the hub's map tab,
// shows its developers' panel (map-debug-panel.png).
TEST(DebugConsole, TheShiftedClockIsShownAndTheDebugFlagOpensTheMapsDevelopersPanel)
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::MapScreen;
    using Scripts::Runtime::Timers::TimerDebugView;
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    InProcessGame game;
    auto& runtime = game.runtime;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    EXPECT_EQ(TimerDebugView::Find(), nullptr) << "no shift, no clock on screen";

    for (const char* line : {"add_time 1 0 0", "set_debug"})
    {
        EXPECT_TRUE(Engine::Platform::DevConsole::Current().Execute(line)) << line;
        runtime.RunFrames(1);
    }
    TimerDebugView* view = TimerDebugView::Find();
    ASSERT_NE(view, nullptr);
    runtime.RunFrames(2);
    const auto* label = view->Owner()->GetComponentInChildren<Engine::UI::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText().rfind("W ", 0), 0u) << label->GetText();
    EXPECT_NE(label->GetText().find(" Time: "), std::string::npos) << label->GetText();
    EXPECT_TRUE(label->Owner()->ActiveInHierarchy());
    Picture(game, "timer-view.png");

    auto* hub = holder->GetOnStack<BattleScreen>(true);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    ASSERT_NE(TapHubTab(runtime, input, *hub, "Map"), nullptr);
    // The map's first-entry film, when it comes, is passed by.
    MapScreen* screen = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            using Scripts::Runtime::Screens::Popups::CinematicPopup;
            if (auto* film = SettledTop<CinematicPopup>(holder); film != nullptr &&
                                                                 film->m_SkipButton.Get() != nullptr &&
                                                                 film->m_SkipButton->Owner()->ActiveInHierarchy())
                film->m_SkipButton->Press();
            return (screen = SettledTop<MapScreen>(holder)) != nullptr;
        },
        std::chrono::seconds(60)))
        << "the map tab opens the map";
    ASSERT_NE(screen->DebugPanel.Get(), nullptr);
    EXPECT_TRUE(
        runtime.RunUntil([&] { return screen->DebugPanel->Owner()->ActiveInHierarchy(); }, std::chrono::seconds(20)))
        << "the debug flag shows the map's developers' panel";
    runtime.RunFrames(10);
    Picture(game, "map-debug-panel.png");
}
