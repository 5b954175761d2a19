/*
 * Tests how failed backend calls become prompts, retries or default results. Most tests send the
 * profile request of a real BackendService to a local server and watch a recording prompter in
 * place of a dialog. A blocked call shows a prompt and waits; pressing Retry sends it again, and
 * cancelling its token ends it with no record. The fixture's m_Status, m_Body and m_Stall set what
 * the server answers, and Backend() must run before Profile().
 */
#include "game/Backend/BackendHttpErrorResolver.h"
#include "game/Backend/BackendHttpException.h"
#include "game/Backend/BackendService.h"
#include "game/BoothstrapCore/PromptingGameContext.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"

#include "game/ServicesTesting/RecordingPrompter.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

using Engine::Testing::LocalHttpServer;
using Korvel::Framework::Core::Localization::TextReference;
using Scripts::Runtime::Backend::BackendHttpErrorPolicy;
using Scripts::Runtime::Backend::BackendHttpErrorResolution;
using Scripts::Runtime::Backend::BackendHttpErrorResolver;
using Scripts::Runtime::Backend::BackendHttpException;
using Scripts::Runtime::Backend::BackendService;
using Scripts::Runtime::Backend::PlayerIdentity;
using Scripts::Testing::RecordingPrompter;

namespace
{
    using namespace std::chrono_literals;

    // Five different texts in the order title, no connection, time-out, server error, request
    // error, so a wrong choice shows in the prompt's message.
    BackendHttpErrorResolver::BackendTexts Texts()
    {
        return {TextReference::Create("Trouble"), TextReference::Create("no connection"),
                TextReference::Create("timeout"), TextReference::Create("server error"),
                TextReference::Create("request error")};
    }

    // The profile route (blocked on failure) answers as the test sets it.
    class ResolverTest : public ::testing::Test
    {
    protected:
        // Replaces the previous service, so each call starts with a fresh one and ends the life of
        // the reference returned before.
        BackendService& Backend(const std::string& baseUrl, double timeoutSeconds = 30)
        {
            m_Backend.emplace(Scripts::Runtime::Backend::BackendAddress{baseUrl, "project"}, Texts());
            m_Backend->SetTimeoutSecondsForTests(timeoutSeconds);
            m_Backend->Initialize(m_Context);
            return *m_Backend;
        }

        // The result is absent after a cancel or a default, so tests can tell those from a record
        // with has_value.
        Engine::Task<std::optional<Scripts::Runtime::Backend::PlayerProfile>> Profile(Engine::CancellationToken token)
        {
            return m_Backend->GetPlayerProfileAsync(PlayerIdentity{"d", "p", "t"}, "other", std::move(token));
        }

        // Counts the prompts shown since the prompter was last reset, not those still up. A test
        // waiting for a further prompt must therefore pass the running total.
        bool RunUntilPrompted(size_t count)
        {
            return m_Runtime.RunUntil([&] { return m_Prompter.Shown.size() >= count; }, 10s);
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        RecordingPrompter m_Prompter;
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext m_Plain;
        // Holds the plain context and the prompter, which must be declared above it.
        Scripts::Runtime::Boothstrap::PromptingGameContext m_Context{m_Plain, m_Prompter};
        std::optional<BackendService> m_Backend;
        // Atomic because the server's handler reads it on another thread. The default of 503 makes
        // profile requests fail until a test changes it.
        std::atomic<int> m_Status{503};
        std::string m_Body;
        std::atomic<bool> m_Stall{false};
        // Declared last so that it is destroyed first: its handler uses the members above.
        LocalHttpServer m_Server{[this](httplib::Server& server)
                                 {
                                     server.Get(R"(/public/players/.*)",
                                                [this](const httplib::Request&, httplib::Response& res)
                                                {
                                                    // Holds the answer back so that the client's
                                                    // time-out or the caller's cancel comes first.
                                                    if (m_Stall)
                                                        m_Server.WaitForStop(10s);
                                                    res.status = m_Status;
                                                    res.set_content(m_Body, "application/json");
                                                });
                                 }};
    };
} // namespace

TEST_F(ResolverTest, ABlockedFailureShowsItsTextAndCodeUntilItsCallIsCancelled)
{
    struct Case
    {
        std::string Name;
        int Status;
        std::string Body;
        // Empty: the test server; "stall" and "closed" as named.
        std::string Where;
        std::string Message;
        std::string Code;
        std::string ErrorMessage;
    };
    // The code shown is the status with its name, as in "503:ServiceUnavailable", if an error
    // status arrived, and a fixed word otherwise. A 5xx gives the server text and a 4xx the
    // request text. Broken JSON under status 200 counts as a request error with "FormatError".
    const Case cases[] = {
        {"server error", 503, "", "", "server error", "503:ServiceUnavailable", "503 Service Unavailable"},
        {"not found", 404, "", "", "request error", "404:NotFound", "404 Not Found"},
        {"bad json", 200, "{\"id\":", "", "request error", "FormatError", ""},
        {"time-out", 200, "", "stall", "timeout", "TIMEOUT", ""},
        {"closed port", 200, "", "closed", "no connection", "NO_CONNECTION", ""},
    };
    for (const Case& c : cases)
    {
        // Clears the prompts of the case before, so that waiting for one prompt means this case's
        // own.
        m_Prompter = {};
        m_Status = c.Status;
        m_Body = c.Body;
        std::string baseUrl = m_Server.BaseUrl();
        m_Stall = c.Where == "stall";
        // Nothing listens on this port, so the connection itself fails.
        if (c.Where == "closed")
            baseUrl = "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort());
        // A short limit makes the stalled case time out quickly; the others get 30 seconds so that
        // a slow machine does not turn them into time-outs.
        Backend(baseUrl, c.Where == "stall" ? 0.3 : 30);
        Engine::CancellationTokenSource source;
        auto call = Profile(source.Token());
        ASSERT_TRUE(RunUntilPrompted(1)) << c.Name;
        const auto& prompt = m_Prompter.Shown.back();
        EXPECT_EQ(prompt.Priority, 100) << c.Name;
        EXPECT_EQ(prompt.Caption.Value(), "Trouble") << c.Name;
        EXPECT_EQ(prompt.Message.Value(), c.Message) << c.Name;
        EXPECT_EQ(prompt.ErrorCode, c.Code) << c.Name;
        EXPECT_TRUE(prompt.Track) << c.Name;
        EXPECT_TRUE(prompt.RetryCallback) << c.Name;
        // Only the status errors have a fixed text to compare; the other rows leave it empty and
        // skip the check.
        if (!c.ErrorMessage.empty())
        {
            EXPECT_EQ(prompt.ErrorMessage, c.ErrorMessage) << c.Name;
        }
        // The call would wait behind its prompt for ever; the cancel ends it without a record and
        // takes the prompt down.
        source.Cancel();
        EXPECT_FALSE(m_Runtime.Await(call).has_value()) << c.Name;
        EXPECT_FALSE(m_Prompter.IsUp()) << c.Name;
    }
}

TEST_F(ResolverTest, ACallItsCallerCancelledShowsNothing)
{
    m_Stall = true;
    Backend(m_Server.BaseUrl());
    Engine::CancellationTokenSource source;
    auto call = Profile(source.Token());
    // Lets the request start, so the cancel meets a stalled call and not one that never began.
    m_Runtime.RunFrames(3);
    source.Cancel();
    EXPECT_FALSE(m_Runtime.Await(call).has_value());
    EXPECT_TRUE(m_Prompter.Shown.empty());
}

TEST_F(ResolverTest, SilentAndThrowNeverPrompt)
{
    // This resolver does have a prompter, so the lack of prompts comes from the policy alone.
    BackendHttpErrorResolver resolver(&m_Prompter, Texts());
    const auto error = std::make_exception_ptr(BackendHttpException(503, "Service Unavailable"));
    EXPECT_EQ(m_Runtime.Await(resolver.ResolveAsync(error, BackendHttpErrorPolicy::Silent, {})),
              BackendHttpErrorResolution::ReturnDefault);
    EXPECT_EQ(m_Runtime.Await(resolver.ResolveAsync(error, BackendHttpErrorPolicy::Throw, {})),
              BackendHttpErrorResolution::Rethrow);
    // A silent route against a failing server.
    Backend(m_Server.BaseUrl());
    // The server has no POST route, so this request fails, yet the task ends without a prompt or
    // an exception.
    m_Runtime.Await(m_Backend->PostEventsAsync(PlayerIdentity{"d", "p", "t"}, {}, {}));
    EXPECT_TRUE(m_Prompter.Shown.empty());
}

TEST_F(ResolverTest, TwoRetriesSendThreeRequests)
{
    Backend(m_Server.BaseUrl());
    Engine::CancellationTokenSource source;
    auto call = Profile(source.Token());
    // The server still answers 503, so each Retry leads to another prompt: request 1, prompt 1,
    // Retry, request 2, prompt 2, Retry, request 3, prompt 3.
    for (size_t shown = 1; shown <= 2; ++shown)
    {
        ASSERT_TRUE(RunUntilPrompted(shown));
        m_Prompter.PressRetry();
    }
    ASSERT_TRUE(RunUntilPrompted(3));
    EXPECT_EQ(m_Server.RequestCount(), 3u);
    // Then the server recovers and the next Retry gets the record.
    m_Status = 200;
    // Changed while the call waits behind the third prompt, so the fourth request is the first to
    // see it.
    m_Body = R"({"id":"other","metrics":[],"resources":[]})";
    m_Prompter.PressRetry();
    const auto profile = m_Runtime.Await(call);
    ASSERT_TRUE(profile.has_value());
    EXPECT_EQ(profile->Id, "other");
    EXPECT_EQ(m_Server.RequestCount(), 4u);
    EXPECT_FALSE(m_Prompter.IsUp());
}

TEST_F(ResolverTest, OneRetryReleasesTwoBlockedCallsAndEachEndsOnItsOwnCancellation)
{
    Backend(m_Server.BaseUrl());
    Engine::CancellationTokenSource first;
    Engine::CancellationTokenSource second;
    auto one = Profile(first.Token());
    auto two = Profile(second.Token());
    // Each blocked call shows its own prompt, hence two for two calls.
    ASSERT_TRUE(RunUntilPrompted(2));
    m_Prompter.PressRetry();
    // One press sends both calls again, 2 + 2 = 4 requests, and as both fail again the prompts
    // also reach 4.
    ASSERT_TRUE(m_Runtime.RunUntil([&] { return m_Server.RequestCount() == 4u; }, 10s));
    ASSERT_TRUE(RunUntilPrompted(4));

    // Ends the first call alone; the prompt must stay up as long as another call depends on it.
    first.Cancel();
    EXPECT_FALSE(m_Runtime.Await(one).has_value());
    // The other call still waits behind the prompt.
    EXPECT_TRUE(m_Prompter.IsUp());
    EXPECT_FALSE(two.IsCompleted());
    second.Cancel();
    EXPECT_FALSE(m_Runtime.Await(two).has_value());
    EXPECT_FALSE(m_Prompter.IsUp());
}

TEST_F(ResolverTest, WithoutAPrompterABlockedRouteGivesTheDefault)
{
    Scripts::Runtime::Backend::BackendService backend({m_Server.BaseUrl(), "project"}, Texts());
    // The plain context offers no prompter, so nobody could press Retry; the call gives up after
    // its single request instead of waiting for ever.
    backend.Initialize(m_Plain);
    EXPECT_FALSE(
        m_Runtime.Await(backend.GetPlayerProfileAsync(PlayerIdentity{"d", "p", "t"}, "other", {})).has_value());
    EXPECT_EQ(m_Server.RequestCount(), 1u);
}

TEST_F(ResolverTest, AWaitBehindThePromptEndsWithRetryOrUnretriedWhenItsResolverGoes)
{
    // Held by pointer so that the test can destroy it in the middle of a wait.
    auto resolver = std::make_unique<BackendHttpErrorResolver>(&m_Prompter, Texts());
    const auto error = std::make_exception_ptr(BackendHttpException(503, "Service Unavailable"));
    auto retried = resolver->ShowAndWaitForRetryAsync(error, {});
    m_Runtime.RunFrames(3);
    EXPECT_FALSE(retried.IsCompleted());
    m_Prompter.PressRetry();
    // True tells the caller to send again; false, as at the end of this test, that the wait ended
    // without a Retry.
    EXPECT_TRUE(m_Runtime.Await(retried));

    auto orphan = resolver->ShowAndWaitForRetryAsync(error, {});
    m_Runtime.RunFrames(3);
    EXPECT_TRUE(m_Prompter.IsUp());
    resolver.reset();
    // Checked without running a frame: the destructor itself takes the prompt down.
    EXPECT_FALSE(m_Prompter.IsUp());
    EXPECT_FALSE(m_Runtime.Await(orphan)) << "the wait ends without its resolver";
}
