/*
 * Runs PlayerIdentityService against a real BackendService and a local HTTP server, with a clock
 * set by hand and preferences reset around each test. The server numbers its tokens by the
 * requests received so far, so a token's name tells which request produced it. It can be told to
 * fail first, and a prompter that retries at once then carries the backend past the failures.
 */
#include "game/SignIn/PlayerIdentityService.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "framework/Storage/LocalPrefs.h"
#include "framework/Testing/ManualClock.h"
#include "game/Backend/BackendService.h"
#include "game/BoothstrapCore/INoInternetPrompter.h"
#include "game/BoothstrapCore/PromptingGameContext.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "tools/devserver/Routes.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>

using namespace Scripts::Runtime::SignIn;
using Engine::DateTime;
using Korvel::Framework::Core::IService;
using Korvel::Framework::Core::Utils::Storage::LocalPrefs;
using Scripts::Runtime::Backend::BackendService;

namespace
{
    using FakeContext = Scripts::Runtime::Boothstrap::ServiceContainerGameContext;

    // Retries at once, as a player pressing Retry would.
    struct RetryingPrompter final : Scripts::Runtime::Boothstrap::INoInternetPrompter
    {
        // Calling back from inside Push lets the retry start without any help from the test.
        void Push(const void*, const Scripts::Runtime::Boothstrap::NoInternetPrompt& prompt) override
        {
            ++Prompts;
            prompt.RetryCallback();
        }
        void Pop(const void*) override {}

        int Prompts = 0;
    };

    // What the authentication route was sent.
    struct Seen
    {
        // Guards Authorizations, since the server's handler need not run on the test's thread.
        std::mutex Mutex;
        std::vector<std::string> Authorizations;
        // How many of the coming requests are answered with 503.
        std::atomic<int> FailuresLeft = 0;
        // Read at each successful answer, so a test can change it between requests. This default
        // is one hour after the time m_Clock starts with.
        std::string ExpiresAt = "2026-03-01T13:00:00Z";
    };

    class PlayerIdentityTest : public ::testing::Test
    {
    protected:
        PlayerIdentityTest()
        {
            // Stored ids outlive a service instance, and a token left by another test would change
            // what the first sign-in sends.
            LocalPrefs::ResetDefault();
            m_Context.DependencyManager().Register(Korvel::Framework::Core::DependencyDescriptor<IService>(&m_Clock));
            m_Context.DependencyManager().Register(Korvel::Framework::Core::DependencyDescriptor<IService>(&m_Backend));
            // The backend gets the prompting context, so its failures reach m_Prompter; the
            // identity services in the tests get the plain m_Context.
            m_Backend.Initialize(m_Prompting);
        }
        ~PlayerIdentityTest() override
        {
            m_Backend.DeInitialize();
            LocalPrefs::ResetDefault();
        }

        PlayerIdentity Await(PlayerIdentityService& service)
        {
            return m_Runtime.Await(service.GetPlayerIdentityAsync({}));
        }

        // Failed requests count too, because the route records each one before it chooses the
        // answer.
        size_t Requests()
        {
            std::lock_guard lock(m_Seen.Mutex);
            return m_Seen.Authorizations.size();
        }

        // The order of these members matters: the route uses m_Seen, the backend takes the
        // server's address, and m_Prompting refers to m_Context and m_Prompter. Destruction runs
        // in reverse, so the server is gone before m_Seen.
        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Seen m_Seen;
        Engine::Testing::LocalHttpServer m_Server{
            [this](httplib::Server& server)
            {
                server.Post("/public/auth/token",
                            [this](const httplib::Request& req, httplib::Response& res)
                            {
                                {
                                    // The inner scope releases the lock before Requests() takes it
                                    // again below; a std::mutex must not be locked twice by one
                                    // thread.
                                    std::lock_guard lock(m_Seen.Mutex);
                                    m_Seen.Authorizations.push_back(req.get_header_value("Authorization"));
                                }
                                if (m_Seen.FailuresLeft > 0)
                                {
                                    --m_Seen.FailuresLeft;
                                    res.status = 503;
                                    return;
                                }
                                // This request is already counted, so the first answer is token-1,
                                // and the first success after two failures is token-3.
                                const size_t n = Requests();
                                res.set_content("{\"token\":\"token-" + std::to_string(n) + "\",\"expiresAt\":\"" +
                                                    m_Seen.ExpiresAt + "\",\"playerId\":\"player-1\"}",
                                                "application/json");
                            });
            }};
        RetryingPrompter m_Prompter;
        BackendService m_Backend{{m_Server.BaseUrl(), "5b0c2a8e-3f1d-4c6b-9a7e-2d4f6b8c0e1a"}, {}};
        Korvel::Framework::Testing::ManualClock m_Clock{DateTime(2026, 3, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc)};
        FakeContext m_Context;
        Scripts::Runtime::Boothstrap::PromptingGameContext m_Prompting{m_Context, m_Prompter};
    };
} // namespace

TEST_F(PlayerIdentityTest, TheFirstRunMakesTheDeviceIdAndSignsInOnTheFirstRequest)
{
    PlayerIdentityService service;
    service.Initialize(m_Context);
    ASSERT_TRUE(LocalPrefs::Has(PlayerIdentityService::DeviceIdKey));
    const std::string deviceId = LocalPrefs::Get(PlayerIdentityService::DeviceIdKey, "");
    EXPECT_FALSE(deviceId.empty());
    EXPECT_EQ(service.Identity().DeviceId, deviceId);
    // Initialize alone does not sign in: the token stays empty and no player id is stored until
    // the identity is asked for.
    EXPECT_EQ(service.Identity().Token, "");
    EXPECT_FALSE(PlayerIdentityService::GetPlayerId().has_value());

    const PlayerIdentity identity = Await(service);
    EXPECT_EQ(identity.DeviceId, deviceId);
    EXPECT_EQ(identity.PlayerId, "player-1");
    EXPECT_EQ(identity.Token, "token-1");
    EXPECT_EQ(m_Seen.Authorizations, std::vector<std::string>{""}) << "no token yet, no authorization";
    EXPECT_EQ(service.TokenExpiration(), DateTime(2026, 3, 1, 13, 0, 0));

    // Kept for the next run, which sends the stored token.
    EXPECT_EQ(LocalPrefs::Get(PlayerIdentityService::PlayerIdKey, ""), "player-1");
    EXPECT_EQ(LocalPrefs::Get(PlayerIdentityService::IdentityTokenKey, ""), "token-1");
    // Plays the part of the next run. The expiry is not among the stored values, so this instance
    // signs in again although token-1 is still valid, and sends that token along.
    PlayerIdentityService next;
    next.Initialize(m_Context);
    EXPECT_EQ(next.Identity().DeviceId, deviceId);
    Await(next);
    EXPECT_EQ(m_Seen.Authorizations.back(), "Bearer token-1");
}

TEST_F(PlayerIdentityTest, CallersWhileExpiredShareOneRequestAndAValidTokenSendsNone)
{
    PlayerIdentityService service;
    service.Initialize(m_Context);
    // Both calls are made before the first is awaited, so the second finds the sign-in already
    // running and joins it.
    const Engine::Task<PlayerIdentity> first = service.GetPlayerIdentityAsync({});
    const Engine::Task<PlayerIdentity> second = service.GetPlayerIdentityAsync({});
    EXPECT_EQ(m_Runtime.Await(first).Token, "token-1");
    EXPECT_EQ(m_Runtime.Await(second).Token, "token-1");
    EXPECT_EQ(Requests(), 1u);

    // One second before the expiry the held identity is returned, and the request count stays at
    // 1.
    m_Clock.Utc = DateTime(2026, 3, 1, 12, 59, 59, 0, Engine::DateTimeKind::Utc);
    EXPECT_EQ(Await(service).Token, "token-1");
    EXPECT_EQ(Requests(), 1u);
    m_Clock.Utc = DateTime(2026, 3, 1, 13, 0, 0, 0, Engine::DateTimeKind::Utc);
    EXPECT_EQ(Await(service).Token, "token-2") << "at the expiry it signs in again";
}

TEST_F(PlayerIdentityTest, AnExpiryWithAnOffsetIsTakenInUtcAndAnEmptyOneSignsInAgain)
{
    // 15:30 at two hours ahead of UTC is 13:30 UTC.
    m_Seen.ExpiresAt = "2026-03-01T15:30:00+02:00";
    PlayerIdentityService service;
    service.Initialize(m_Context);
    Await(service);
    EXPECT_EQ(service.TokenExpiration(), DateTime(2026, 3, 1, 13, 30, 0));

    m_Seen.ExpiresAt = "";
    // 14:00 is past 13:30, so the next call signs in. The empty expiry leaves 13:30 standing, so
    // the call after it signs in as well, which makes three requests in all.
    m_Clock.Utc = DateTime(2026, 3, 1, 14, 0, 0, 0, Engine::DateTimeKind::Utc);
    Await(service);
    EXPECT_EQ(service.TokenExpiration(), DateTime(2026, 3, 1, 13, 30, 0)) << "an empty expiry keeps the old one";
    Await(service);
    EXPECT_EQ(Requests(), 3u);
}

TEST_F(PlayerIdentityTest, ASignInAnsweredAfterTheServiceWentStoresNothingAndResumesNoOne)
{
    auto service = std::make_unique<PlayerIdentityService>();
    service->Initialize(m_Context);
    // Ends when its frame ends, resumed or dropped.
    bool waitEnded = false;
    // The lambda takes the flag as a parameter and captures nothing, because the closure is a
    // temporary that is gone while the coroutine is still suspended. Parameters live in the
    // coroutine's frame.
    const Engine::Task<> wait = [](Engine::Task<PlayerIdentity> identity, bool& ended) -> Engine::Task<>
    {
        // Its destructor is the sign that the frame was destroyed, which a wait that is never
        // resumed could not report otherwise.
        struct Mark
        {
            bool& Ended;
            ~Mark() { Ended = true; }
        } mark{ended};
        co_await identity;
    }(service->GetPlayerIdentityAsync({}), waitEnded);
    // The sign-in has started but its answer has not been handled, so the run has to notice the
    // cancelled lifetime when it continues.
    service.reset();

    // The runtime has to keep going until the answer is in: the run then returns early, and the
    // frames waiting on it are released.
    ASSERT_TRUE(m_Runtime.RunUntil([&waitEnded] { return waitEnded; }));
    EXPECT_EQ(Requests(), 1u);
    EXPECT_FALSE(wait.IsCompleted()) << "the wait is dropped, not resumed";
    // The answer named player-1, but the run left before storing it.
    EXPECT_FALSE(PlayerIdentityService::GetPlayerId().has_value());
}

TEST_F(PlayerIdentityTest, AFailedRequestIsRetriedWhenThePlayerRetries)
{
    // Two failures lead to two prompts, and the third request succeeds.
    m_Seen.FailuresLeft = 2;
    PlayerIdentityService service;
    service.Initialize(m_Context);
    Engine::Log::ScopedCapture log;
    EXPECT_EQ(Await(service).Token, "token-3");
    EXPECT_EQ(m_Prompter.Prompts, 2);
    EXPECT_EQ(Requests(), 3u);
    EXPECT_TRUE(log.Contains("BackendHttpClient.PostAsync<PostAuthResponseData> failed, route=/public/auth/token, "
                             "message=503 Service Unavailable"));
}

TEST_F(PlayerIdentityTest, ATokenThatIsNoHeaderValueIsNotSentNorLogged)
{
    // Has to be stored before Initialize, which copies it into the identity. Sent as it is, the
    // line break would begin a second header.
    PlayerIdentityService::SetToken("secret\r\nX-Injected: 1");
    PlayerIdentityService service;
    service.Initialize(m_Context);
    Engine::Log::ScopedCapture log;
    Await(service);
    // The request still goes out, only without the header, just as on a first run with no token.
    EXPECT_EQ(m_Seen.Authorizations, std::vector<std::string>{""});
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_TRUE(log.Contains("the header \"Authorization\" holds a line break or NUL and is not sent"));
}

TEST(PlayerIdentityParse, DateTimeTexts)
{
    // A fraction of .5 is 500 milliseconds, and an offset of -01:30 adds 90 minutes, so 12:00
    // becomes 13:30. A month of 13 or text after the Z makes the whole text invalid instead of
    // giving a partial result.
    const std::pair<const char*, std::optional<DateTime>> cases[] = {
        {"2026-03-01T12:00:00Z", DateTime(2026, 3, 1, 12, 0, 0)},
        {"2026-03-01T12:00:00.5Z", DateTime(2026, 3, 1, 12, 0, 0, 500)},
        {"2026-03-01T12:00:00-01:30", DateTime(2026, 3, 1, 13, 30, 0)},
        {"", std::nullopt},
        {"tomorrow", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-03-01T12:00:00Zjunk", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(PlayerIdentityService::ParseUtc(text), expected) << text;
}
