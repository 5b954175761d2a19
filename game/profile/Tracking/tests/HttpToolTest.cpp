/*
 * Runs HttpTool against a local HTTP server and a port that refuses connections, checking the
 * encoding, the callbacks, the log and parallel sending. Posts finish asynchronously, so the tests
 * turn the headless runtime until a condition on the collected answers, failures or log entries
 * holds, and then check the details. The callbacks append to local vectors, which makes both a
 * missing and an unexpected call visible.
 */
#include "game/Tracking/HttpTool.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using Korvel::Tracking::HttpRequestData;
using Korvel::Tracking::HttpTool;

// A space becomes %20 and not "+", the two UTF-8 bytes of "ü" are escaped one by one, and "~"
// stays as it is. An empty map gives an empty body.
TEST(HttpTool, FormFieldsAreUrlEncoded)
{
    EXPECT_EQ(HttpTool::EncodeForm({}), "");
    EXPECT_EQ(HttpTool::EncodeForm({{"code", "GIFT 2026"}, {"key", "a&b=c/ü~"}}),
              "code=GIFT%202026&key=a%26b%3Dc%2F%C3%BC~");
}

TEST(HttpTool, EveryResponseTextReachesItsCallbackAndAFailedPostIsLoggedWithoutItsBody)
{
    std::atomic<int> inFlight = 0;
    std::atomic<int> mostInFlight = 0;
    std::mutex slowMutex;
    std::condition_variable secondArrived;
    Engine::Testing::LocalHttpServer server(
        [&](httplib::Server& routes)
        {
            routes.Post("/gift",
                        [](const httplib::Request& request, httplib::Response& response)
                        {
                            // An error status still carries the text the caller wants.
                            response.status = 400;
                            // Echoes the form, so the answer received also proves which body was
                            // sent.
                            response.set_content("unknown code; form was " + request.body, "text/plain");
                        });
            routes.Post("/slow",
                        [&](const httplib::Request&, httplib::Response& response)
                        {
                            std::unique_lock lock(slowMutex);
                            // Counted under slowMutex, so two handlers cannot overwrite each
                            // other's maximum. The wait below releases the mutex, which lets the
                            // second handler in.
                            mostInFlight = std::max(mostInFlight.load(), ++inFlight);
                            secondArrived.notify_all();
                            // Hold the answer until a second post has arrived, or a while.
                            secondArrived.wait_for(lock, std::chrono::seconds(4),
                                                   [&] { return mostInFlight.load() >= 2; });
                            --inFlight;
                            response.set_content("ok", "text/plain");
                        });
        });
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Log::ScopedCapture log;
    HttpTool tool;
    std::vector<std::string> answers;
    const auto answer = [&](const std::string& text) { answers.push_back(text); };

    // A port nobody listens on: the post fails, is logged, and the queue goes on.
    tool.QueuePostRequest(HttpRequestData("http://127.0.0.1:1/gift?key=secret-query", {{"key", "secret-body"}},
                                          [&](const std::string&) { answers.push_back("refused"); }));
    tool.QueuePostRequest(HttpRequestData(server.BaseUrl() + "/gift", {{"code", "XYZ"}}, answer));
    tool.QueuePostRequest(HttpRequestData(server.BaseUrl() + "/gift", {{"code", "throws"}},
                                          [](const std::string&) { throw std::runtime_error("callback broke"); }));
    // Has no callback at all; it shows up just in the server's request count.
    tool.QueuePostRequest(HttpRequestData(server.BaseUrl() + "/gift", {{"code", "none"}}, nullptr));
    // The two errors are the refused post and the throwing callback; the three requests are the
    // posts to "/gift", as the refused one never reaches this server.
    ASSERT_TRUE(
        runtime.RunUntil([&] { return log.Count(Engine::LogLevel::Error) >= 2 && server.RequestCount() >= 3; }));
    // The condition above does not look at the answers, so a few more frames let a late one
    // arrive.
    runtime.RunFrames(5);

    // One entry proves that "refused" was never added: a failed post does not call its completion
    // callback.
    EXPECT_EQ(answers, std::vector<std::string>{"unknown code; form was code=XYZ"});
    EXPECT_EQ(tool.QueuedCount(), 0u);
    EXPECT_TRUE(log.Contains("The form post to http://127.0.0.1:1/gift failed"));
    EXPECT_TRUE(log.Contains("callback broke"));
    // The word stands in both the query and the form value, so one search covers both.
    EXPECT_FALSE(log.Contains("secret")) << "neither the body nor the query is logged";

    // Posts queued together go out side by side.
    answers.clear();
    tool.QueuePostRequest(HttpRequestData(server.BaseUrl() + "/slow", {}, answer));
    tool.QueuePostRequest(HttpRequestData(server.BaseUrl() + "/slow", {}, answer));
    ASSERT_TRUE(runtime.RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(mostInFlight.load(), 2);
}

// Covers two kinds of failure, a refused connection and a body over the limit, and then the same
// long body without a limit.
TEST(HttpTool, AFailedOrTooLongPostIsToldToItsFailureCallbackAndNotToItsCompletion)
{
    Engine::Testing::LocalHttpServer server(
        [](httplib::Server& routes)
        {
            routes.Post("/long", [](const httplib::Request&, httplib::Response& response)
                        { response.set_content(std::string(70000, 'x'), "text/plain"); });
        });
    Engine::Testing::HeadlessRuntime runtime;
    HttpTool tool;
    std::vector<std::string> answers;
    std::vector<std::string> failures;
    // Gives a request both callbacks, so each post must land in exactly one of the two vectors.
    const auto post = [&](std::string url, size_t limit)
    {
        HttpRequestData request(std::move(url), {}, [&](const std::string& text) { answers.push_back(text); });
        request.FailedAction = [&](const std::string& what) { failures.push_back(what); };
        request.MaxResponseBytes = limit;
        tool.QueuePostRequest(std::move(request));
    };
    post("http://127.0.0.1:1/refused", 0);
    // The body of 70000 bytes is over the limit of 65536, though the server answered normally.
    post(server.BaseUrl() + "/long", 65536);
    ASSERT_TRUE(runtime.RunUntil([&] { return failures.size() == 2; }));
    EXPECT_TRUE(answers.empty());
    // Each side is true when the phrase is missing, so they differ exactly when one of the two
    // failures is about length.
    EXPECT_NE(failures[0].find("longer than 65536") == std::string::npos,
              failures[1].find("longer than 65536") == std::string::npos)
        << "one refused, one too long, in whichever order they end";

    // Same route and same body as before, so the limit alone makes the difference.
    post(server.BaseUrl() + "/long", 0);
    ASSERT_TRUE(runtime.RunUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].size(), 70000u) << "no limit asked, none applied";
}
