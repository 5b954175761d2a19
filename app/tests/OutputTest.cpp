#include "AppTestSupport.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <poll.h>

using namespace AppTests;

namespace
{
    // ReadUntil with a time limit, for a game that may sit on one screen for ever: false when
    // the pipe closes or the time is up.
    bool ReadUntilWithin(const Child& child, const std::string& marker, std::string& seen, std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        char buffer[512];
        while (seen.find(marker) == std::string::npos)
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd readable{child.Stderr, POLLIN, 0};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
                return false;
            const ssize_t n = read(child.Stderr, buffer, sizeof(buffer));
            if (n <= 0)
                return false;
            seen.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }
} // namespace

// Headless the "No connection" popup is seen by nobody: the log says when it goes up and when the
// connection is back, once each however many probes fail in between.
TEST(Output, TheLogSaysWhenTheStartWaitsForTheConnectionAndWhenItIsBack)
{
    std::atomic<bool> online = false;
    std::atomic<int> failedProbes = 0;
    std::mutex probeMutex;
    std::condition_variable probeFailed;
    Engine::Testing::LocalHttpServer server(
        [&](httplib::Server& routes)
        {
            DevServer::RegisterAllRoutes(routes);
            routes.Get("/probe",
                       [&](const httplib::Request&, httplib::Response& res)
                       {
                           if (online)
                               res.status = 204;
                           else
                           {
                               res.status = 503;
                               {
                                   std::lock_guard lock(probeMutex);
                                   ++failedProbes;
                               }
                               probeFailed.notify_all();
                           }
                       });
        });
    Engine::Testing::TemporaryFolder data;
    Child child = Spawn({"--headless", "--content", ZELVAN_CONTENT_DIR, "--data-dir", data.Path().string()},
                        {"ZELVAN_PROBE_URLS=" + server.Url("/probe"), "ZELVAN_BACKEND_URL=" + server.BaseUrl()});
    std::string seen;
    const bool waiting = ReadUntilWithin(child, "No connection: ", seen, std::chrono::seconds(60));
    // A few retries while the popup is up, then the probe gets through.
    if (waiting)
    {
        std::unique_lock lock(probeMutex);
        probeFailed.wait_for(lock, std::chrono::seconds(60), [&] { return failedProbes >= 3; });
    }
    EXPECT_GE(failedProbes, 3);
    online = true;
    const bool started = waiting && ReadUntilWithin(child, "Local stand-ins in use: ", seen, std::chrono::seconds(60));
    kill(child.Pid, SIGTERM);
    ReadAll(child, seen);
    EXPECT_EQ(ExitStatus(child), 0) << seen;
    ASSERT_TRUE(started) << seen;

    EXPECT_EQ(Occurrences(seen, "No connection: waiting for the network (retrying)."), 1u) << seen;
    EXPECT_EQ(Occurrences(seen, "Connection back."), 1u) << seen;
    EXPECT_LT(seen.find("No connection: "), seen.find("Connection back.")) << seen;
}

TEST(Output, AStartThatFindsTheConnectionSaysNothingOfIt)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder data;
    const std::string seen = RunShippedGame(data, server.BaseUrl());
    EXPECT_EQ(seen.find("No connection"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("Connection back"), std::string::npos) << seen;
}

// Refused at once, with the whole output one line: a run that plays to its end and then cannot
// write its picture wastes the run.
TEST(Output, AScreenshotThatCannotBeWrittenIsRefusedBeforeTheFirstFrame)
{
    QuietGame game;
    Engine::Testing::TemporaryFolder scratch;
    const std::filesystem::path plainFile = scratch.Path() / "plain";
    std::ofstream(plainFile) << "not a folder";
    const std::filesystem::path readOnly = scratch.Path() / "read-only";
    std::filesystem::create_directory(readOnly);
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::replace);

    struct Case
    {
        std::string Path;
        std::string Reason;
    };
    std::vector<Case> cases = {
        {"/nonexistent-folder/shot.png", "the folder '/nonexistent-folder' does not exist"},
        {scratch.Path().string(), "it is a folder"},
        {(plainFile / "shot.png").string(), "'" + plainFile.string() + "' is not a folder"},
        // Root writes into a read-only folder; the kernel's folder says no to anyone.
        geteuid() == 0 ? Case{"/proc/zelvan-shot.png", "No such file or directory"}
                       : Case{(readOnly / "shot.png").string(), "Permission denied"},
    };
    for (const Case& c : cases)
    {
        const Outcome outcome = RunToTheEnd(game.Arguments({"--headless", "--frames", "2", "--screenshot", c.Path}));
        EXPECT_EQ(outcome.Status, 2) << c.Path;
        EXPECT_EQ(outcome.Seen, "--screenshot '" + c.Path + "' cannot be written: " + c.Reason + ".\n") << c.Path;
    }
    std::filesystem::permissions(readOnly, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    EXPECT_TRUE(std::filesystem::is_empty(readOnly));
}
