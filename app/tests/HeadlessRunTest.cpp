/*
 * Runs the game as a child process and judges it from outside, by its exit status, its log text,
 * the screenshot it writes and the preferences it leaves behind. Where a start needs a backend, a
 * local HTTP server inside the test plays that part, and environment variables point the child at
 * it. A temporary data folder carries state: one used for two runs makes the second a returning
 * start, and one seeded beforehand decides what the first finds. The order is to seed, run the
 * child to its end, then read what it left.
 */
#include "AppTestSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <regex>

using namespace AppTests;

TEST(Game, HeadlessRunForAFixedNumberOfFramesExitsZero)
{
    QuietGame game;
    Child child = Spawn(game.Arguments({"--headless", "--frames", "120"}));
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("Quit after 120 frames."), std::string::npos) << seen;
}

// A run of a few frames that ends while the start still waits for the backend (here one that
// never answers) says so at info level; the canceled sign-in is no error.
TEST(Game, AShortRunThatEndsBeforeTheStartHasFinishedSaysSoWithoutAnError)
{
    Engine::Testing::LocalHttpServer probes([](httplib::Server& server) { DevServer::RegisterAllRoutes(server); });
    // Takes connections into its queue and never answers them.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroed, so the port stays 0 and bind lets the system pick a free one; a fixed port could
    // collide with another process.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Listening without ever calling accept is enough: the system completes the handshake for
    // queued connections, so the child connects and sends its request, then waits for a reply that
    // does not come.
    ASSERT_EQ(::listen(silent, 16), 0);
    // Overwrites the address with the bound one, which is the only way to learn the port the
    // system chose. It comes back in network byte order, hence ntohs below.
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string backend = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    Engine::Testing::TemporaryFolder data;
    // Only the backend address leads to the silent socket. The probes and the cloud address get
    // the working server, so the sign-in is the step left waiting when the 300 frames run out.
    Child child =
        Spawn({"--headless", "--frames", "300", "--content", ZELVAN_CONTENT_DIR, "--data-dir", data.Path().string()},
              {"ZELVAN_PROBE_URLS=" + probes.BaseUrl() + "/generate_204", "ZELVAN_BACKEND_URL=" + backend,
               "ZELVAN_CLOUD_URL=" + probes.BaseUrl()});
    std::string seen;
    // The silent socket has to stay open until the child's output has been read. Closed earlier,
    // it would refuse or reset the child's connection, and the test would see a failed sign-in
    // instead of a pending one.
    ReadAll(child, seen);
    ::close(silent);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("POST /public/auth/token"), std::string::npos) << "the sign-in was on its way: " << seen;
    EXPECT_EQ(Occurrences(seen, "[error]"), 0u) << seen;
    EXPECT_NE(seen.find("[info] [Zelvan.Main] The run ended before the start had finished"), std::string::npos) << seen;
    EXPECT_NE(seen.find("Quit after 300 frames."), std::string::npos) << seen;
}

TEST(Game, TerminationSignalsEndTheRunCleanly)
{
    // A fresh game for either signal, since the first one ends its process.
    for (int signal : {SIGTERM, SIGINT})
    {
        QuietGame game;
        Child child = Spawn(game.Arguments({"--headless"}));
        std::string seen;
        // The signal waits for this line because one sent too early could meet the system's
        // default action, which kills the process and leaves no exit status of 0.
        ASSERT_TRUE(ReadUntil(child, "Ctrl+C stops it.", seen)) << seen;
        ASSERT_EQ(kill(child.Pid, signal), 0);
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << strsignal(signal) << "\n" << seen;
    }
}

TEST(Game, FallsBackToHeadlessWithOneLineWhenThereIsNoDisplay)
{
    QuietGame game;
    // No --headless here: the run has to choose it by itself. SDL's dummy video driver stands for
    // a machine without a display.
    Child child = Spawn(game.Arguments({"--frames", "3"}), {"SDL_VIDEODRIVER=dummy"});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    const auto first = seen.find("No display available");
    ASSERT_NE(first, std::string::npos) << seen;
    // Searching again from one past the first hit finds only a second occurrence, so npos means
    // the line was printed exactly once.
    EXPECT_EQ(seen.find("No display available", first + 1), std::string::npos) << seen;
    EXPECT_NE(seen.find("Frame loop running headless."), std::string::npos) << seen;
}

TEST(Game, UnknownOptionPrintsUsageAndExitsTwo)
{
    // Spawned without a content or data folder, so the refusal has to come from reading the
    // options alone.
    Child child = Spawn({"--no-such-option"});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 2);
    EXPECT_NE(seen.find("Usage: zelvan"), std::string::npos) << seen;
}

TEST(Game, HelpPrintsTheUsageToStandardOutputAndExitsZero)
{
    for (const char* flag : {"--help", "-h"})
    {
        // Reads standard output by name, where the other tests keep Spawn's default stream. There
        // is no --frames either, so it is the help flag that has to end the run.
        Child child = Spawn({"--headless", flag}, {}, STDOUT_FILENO);
        std::string seen;
        ReadAll(child, seen);
        EXPECT_EQ(ExitStatus(child), 0) << flag;
        EXPECT_NE(seen.find("Usage: zelvan"), std::string::npos) << flag << ": " << seen;
        EXPECT_NE(seen.find("--screenshot FILE"), std::string::npos) << seen;
    }
}

TEST(Game, HeadlessRunStartsTheGameAndTheScreenshotShowsTheTutorialMapOverTheHub)
{
    // The connectivity probes answer from the development server's routes on 127.0.0.1.
    Engine::Testing::LocalHttpServer probes([](httplib::Server& server) { DevServer::RegisterAllRoutes(server); });
    Engine::Testing::TemporaryFolder data;
    const std::string path = Engine::Testing::ScreenshotPath("tutorial-map.png");
    // Frames enough for the start, the opening cinematic and the hero's arrival by boat.
    Child child =
        Spawn({"--headless", "--frames", "2400", "--screenshot", path, "--content", ZELVAN_CONTENT_DIR, "--data-dir",
               data.Path().string()},
              {"ZELVAN_PROBE_URLS=" + probes.BaseUrl() + "/generate_204", "ZELVAN_BACKEND_URL=" + probes.BaseUrl()});
    std::string seen;
    ReadAll(child, seen);
    // An assertion, not an expectation: after a failed run there may be no picture to examine.
    ASSERT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("Start game flow"), std::string::npos) << seen;
    // The stand-ins' own lines are at debug level; the start names them once.
    EXPECT_EQ(seen.find("analytics: game_start"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("(stand-in)"), std::string::npos) << seen;
    EXPECT_EQ(Occurrences(seen, "Local stand-ins in use: "), 1u) << seen;
    // The sample single-offer scheduler is due on a fresh game at the first full update; which of
    // its two gem offers is drawn.
    EXPECT_NE(seen.find("[SpecialOffers] Offer 'zelvan.gems."), std::string::npos) << seen;

    ExpectTheTutorialMap(path);
}

TEST(Game, EachStartSignsInOnceAndTheNextStartSendsTheStoredToken)
{
    // One sign-in as the server saw it: the Authorization header that came in, empty when there
    // was none, and the body sent back.
    struct Auth
    {
        std::string Authorization;
        std::string Answer;
    };
    // The logger runs on the server's threads while the test reads the list on its own, so both
    // take this lock. The mutex and the list are declared before the server so that they outlive
    // it, as its logger refers to them.
    std::mutex mutex;
    std::vector<Auth> auths;
    Engine::Testing::LocalHttpServer server(
        [&](httplib::Server& routes)
        {
            DevServer::RegisterAllRoutes(routes);
            // httplib calls the logger once a request has been handled, so the response body
            // already holds the token.
            routes.set_logger(
                [&](const httplib::Request& req, const httplib::Response& res)
                {
                    if (req.path != "/public/auth/token")
                        return;
                    std::lock_guard lock(mutex);
                    auths.push_back({req.get_header_value("Authorization"), res.body});
                });
        });
    Engine::Testing::TemporaryFolder data;
    const auto start = [&] { return RunShippedGame(data, server.BaseUrl()); };
    const std::string first = start();
    EXPECT_EQ(Occurrences(first, "POST /public/auth/token"), 1u) << first;
    EXPECT_NE(first.find("Local stand-ins in use: "), std::string::npos) << "the start went through: " << first;
    start();
    // Taken only after both starts have ended. Held during a start, it would block the logger.
    std::lock_guard lock(mutex);
    ASSERT_EQ(auths.size(), 2u);
    EXPECT_EQ(auths[0].Authorization, "") << "the first run has no token";
    const size_t at = auths[0].Answer.find("\"token\":\"");
    ASSERT_NE(at, std::string::npos) << auths[0].Answer;
    // Skips the 9 characters of "token":" to reach the value. With {"token":"abc"}, at is 1, begin
    // is 10, the closing quote is at 13, and the 3 characters between are abc.
    const size_t begin = at + 9;
    const std::string token = auths[0].Answer.substr(begin, auths[0].Answer.find('"', begin) - begin);
    EXPECT_EQ(auths[1].Authorization, "Bearer " + token) << "the token written back is sent by the next start";
    EXPECT_EQ(first.find(token), std::string::npos) << "the token is never logged";
}

// A returning player's battle progress ("Battle_Progress" with an arena reached) lands on the hub;
// a fresh profile takes the tutorial-map path. The card services start from the shipped content
// without an error line either way.
TEST(Game, TheFirstScreenFollowsTheSavedBattleProgressAndTheCardServicesStartCleanly)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    const auto run = [&](const Engine::Testing::TemporaryFolder& data)
    { return RunShippedGame(data, server.BaseUrl()); };
    const auto standIns = [](const std::string& seen)
    {
        const size_t at = seen.find("Local stand-ins in use: ");
        return at == std::string::npos ? std::string() : seen.substr(at, seen.find('\n', at) - at);
    };

    Engine::Testing::TemporaryFolder seeded;
    Engine::Storage::Prefs::Open(seeded.Path());
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":2,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":1}})");
    Engine::Storage::Prefs::Save();
    // Saved and closed before the child starts, so that it finds the record on disk.
    Engine::Storage::Prefs::Close();
    const std::string returning = run(seeded);
    ASSERT_NE(standIns(returning), "") << "the start went through: " << returning;
    EXPECT_EQ(standIns(returning).find("screens"), std::string::npos) << "the hub stays on top: " << returning;
    EXPECT_EQ(standIns(returning).find("battle progress"), std::string::npos) << returning;
    EXPECT_EQ(Occurrences(returning, "[error]"), 0u) << returning;

    Engine::Testing::TemporaryFolder fresh;
    const std::string first = run(fresh);
    EXPECT_EQ(Occurrences(first, "[error]"), 0u) << first;
    // The tutorial map went on top: entering it saved its first record.
    Engine::Storage::Prefs::Open(fresh.Path());
    const std::string maps = Engine::Storage::Prefs::GetString("Map_Data_v2");
    Engine::Storage::Prefs::Close();
    EXPECT_NE(maps.find("\"MapId\":1"), std::string::npos) << maps;
    EXPECT_NE(maps.find("\"IsValid\":true"), std::string::npos) << maps;
}

// A generator of opponents that cannot be read leaves the game without opponents and power
// scores, with a warning naming the file and the field, but the start still reaches the hub.
TEST(Game, AnOpponentGeneratorThatCannotBeReadDoesNotStopTheStart)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder scratch;
    const std::string content = (scratch.Path() / "content").string();
    // The damage is done to a copy, which leaves the shipped content intact for the other tests.
    std::filesystem::copy(ZELVAN_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
    const std::string file = content + "/assets/services/OpponentsChooserFactory.asset.json";
    std::string text = ReadText(file);
    const std::string curve = R"("m_HeroLevelCurve": { "keys": [ { "time": 0,)";
    // The text must match the file to the character, spaces included. Without this check a changed
    // asset would make replace throw on npos.
    ASSERT_NE(text.find(curve), std::string::npos);
    // A word takes the place of the number 0. The file is still valid JSON, so the reading fails
    // at this one field, and the warning can name keys[0].time.
    text.replace(text.find(curve), curve.size(), R"("m_HeroLevelCurve": { "keys": [ { "time": "soon",)");
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the child reads it.
    std::ofstream(file, std::ios::trunc) << text;

    Engine::Testing::TemporaryFolder data;
    Engine::Storage::Prefs::Open(data.Path());
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":2,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":1}})");
    Engine::Storage::Prefs::Save();
    Engine::Storage::Prefs::Close();
    Child child =
        Spawn({"--headless", "--frames", "300", "--content", content, "--data-dir", data.Path().string()},
              {"ZELVAN_PROBE_URLS=" + server.BaseUrl() + "/generate_204", "ZELVAN_BACKEND_URL=" + server.BaseUrl()});
    std::string seen;
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("OpponentsChooserFactory.asset.json': m_HeroLevelCurve: keys[0].time"), std::string::npos)
        << seen;
    EXPECT_EQ(Occurrences(seen, "No opponent generator: 'assets/services/OpponentsChooserFactory'"), 1u) << seen;
    const size_t standIns = seen.find("Local stand-ins in use: ");
    ASSERT_NE(standIns, std::string::npos) << "the start went through: " << seen;
    EXPECT_EQ(seen.substr(standIns, seen.find('\n', standIns) - standIns).find("screens"), std::string::npos)
        << "the hub stays on top: " << seen;
}

// A new player's first start writes the account record with its defaults; the next start reads it
// back and leaves it as it was.
TEST(Game, ANewPlayersAccountRecordIsWrittenOnceAndReadBack)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder data;
    // Runs the game once on the shared data folder and returns the account record it left. The
    // preferences are opened only after the run has ended.
    const auto start = [&]
    {
        const std::string seen = RunShippedGame(data, server.BaseUrl());
        EXPECT_EQ(Occurrences(seen, "[error]"), 0u) << seen;
        Engine::Storage::Prefs::Open(data.Path());
        const std::string record = Engine::Storage::Prefs::GetString("Player_Account_Details");
        Engine::Storage::Prefs::Close();
        return record;
    };
    const std::string first = start();
    // The player id is the backend's, set when the session opened.
    const std::regex written(
        R"(\{"Level":1,"Experience":0,"Username":"Wanderer","Score":0,"ProfileAvatar":"None","PlayerId":"[0-9a-f-]{36}"\})");
    // regex_match has to cover the whole record, so an extra field, a missing one or another order
    // fails as well as a wrong default.
    EXPECT_TRUE(std::regex_match(first, written)) << first;
    // The second start uses the same folder, and its record must equal the first character for
    // character, player id included.
    EXPECT_EQ(start(), first);
}

TEST(Game, AScreenshotThatCannotBeWrittenFails)
{
    QuietGame game;
    Child child =
        Spawn(game.Arguments({"--headless", "--frames", "2", "--screenshot", "/nonexistent-folder/shot.png"}));
    std::string seen;
    ReadAll(child, seen);
    // Refused with the other bad options, before the first frame.
    EXPECT_EQ(ExitStatus(child), 2) << seen;
}
