/*
 * Drives the backend service over HTTP against a local server that records each request to the
 * token route and can be told to refuse the next few. A test sets the number of failures, awaits
 * the call on the headless runtime and then compares what the server saw, what the retry prompt
 * was told and what was logged. The handler and the test share the recorded requests under a
 * mutex.
 */
#include "game/Backend/BackendService.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

using Scripts::Runtime::Backend::BackendService;
using Scripts::Runtime::Backend::PostAuthInputData;

namespace
{
    class BackendServiceTest : public ::testing::Test
    {
    protected:
        std::vector<std::string> Seen()
        {
            std::lock_guard lock(m_Mutex);
            return m_Seen;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        std::mutex m_Mutex;
        std::vector<std::string> m_Seen;
        std::atomic<int> m_FailuresLeft = 0;
        Engine::Testing::LocalHttpServer m_Server{
            [this](httplib::Server& server)
            {
                server.Post("/public/auth/token",
                            [this](const httplib::Request& req, httplib::Response& res)
                            {
                                {
                                    // The request is recorded before the refusal is decided, so
                                    // refused attempts count too; a request without the header
                                    // leaves nothing before the bar.
                                    std::lock_guard lock(m_Mutex);
                                    m_Seen.push_back(req.get_header_value("Authorization") + "|" + req.body);
                                }
                                if (m_FailuresLeft > 0)
                                {
                                    --m_FailuresLeft;
                                    res.status = 503;
                                    return;
                                }
                                res.set_content(R"({"IdentityToken":"t2","ExpiresAt":"2026-03-01T13:00:00Z",)"
                                                R"("PlayerId":"p1"})",
                                                "application/json");
                            });
            }};
        std::vector<std::string> m_Prompts;
        // Declared after the server because its address is read here. The prompt records the
        // reason and completes at once, so a refused request is repeated without a player.
        BackendService m_Backend{m_Server.BaseUrl() + "/", [this](const std::string& reason, Engine::CancellationToken)
                                 {
                                     m_Prompts.push_back(reason);
                                     return Engine::Task<>::CompletedTask();
                                 }};
    };
} // namespace

TEST_F(BackendServiceTest, TheAuthenticationRoutePostsTheDeviceIdWithTheTokenAsBearer)
{
    const auto answer = m_Runtime.Await(m_Backend.PostAuthAsync("t1", PostAuthInputData{"device"}, {}));
    EXPECT_EQ(answer.IdentityToken, "t2");
    EXPECT_EQ(answer.PlayerId, "p1");
    EXPECT_EQ(answer.ExpiresAt, "2026-03-01T13:00:00Z");
    // An empty token sends no Authorization value at all, not a bare "Bearer".
    m_Runtime.Await(m_Backend.PostAuthAsync("", PostAuthInputData{"device"}, {}));
    EXPECT_EQ(Seen(), (std::vector<std::string>{"Bearer t1|{\"DeviceId\":\"device\"}", "|{\"DeviceId\":\"device\"}"}));
}

TEST_F(BackendServiceTest, AFailingRequestWaitsForTheRetryPromptAndRepeats)
{
    m_FailuresLeft = 2;
    Engine::Log::ScopedCapture log;
    EXPECT_EQ(m_Runtime.Await(m_Backend.PostAuthAsync("", PostAuthInputData{"device"}, {})).PlayerId, "p1");
    EXPECT_EQ(m_Prompts, (std::vector<std::string>{"the backend answered 503", "the backend answered 503"}));
    // Two refusals and the attempt that succeeds: m_FailuresLeft goes 2, 1, 0, and the third
    // request gets the token answer.
    EXPECT_EQ(Seen().size(), 3u);
    EXPECT_TRUE(log.Contains("POST /public/auth/token failed: the backend answered 503; waiting for a retry"));
}

TEST_F(BackendServiceTest, ATokenThatIsNoHeaderValueIsNeitherSentNorLogged)
{
    Engine::Log::ScopedCapture log;
    // The line break inside the token would end the header early. The request still goes out, but
    // without the bearer, as the empty part before the bar shows.
    m_Runtime.Await(m_Backend.PostAuthAsync("secret\r\nX-Injected: 1", PostAuthInputData{"device"}, {}));
    EXPECT_EQ(Seen(), std::vector<std::string>{"|{\"DeviceId\":\"device\"}"});
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_TRUE(log.Contains("the stored identity token cannot be sent as a header"));
}
