/*
 * Tests the HTTP client against a raw local server, reading the exact bytes it sends and the lines
 * it logs. A test builds a client with a base URL and an error resolver, awaits a call on the
 * headless runtime and then inspects the server's requests. Failures pass from the client's log to
 * the resolver, whose answer decides between a retry, an absent result and a rethrow.
 * ScriptedResolver fixes those answers, while the shared m_Policies applies the real policy rules.
 */
#include "game/Backend/BackendHttpClient.h"
#include "game/Backend/BackendHttpErrorResolver.h"
#include "game/Backend/BackendHttpException.h"
#include "game/Backend/PlayerProfile.h"

#include "RawRequest.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/log/Log.h"
#include "engine/platform/Device.h"
#include "engine/reflect/Required.h"
#include "engine/runtime/Application.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/RawHttpServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <deque>
#include <string>

using BackendTesting::RawRequest;
using Engine::Testing::RawHttpServer;
using Scripts::Runtime::Backend::BackendHttpClient;
using Scripts::Runtime::Backend::BackendHttpErrorPolicy;
using Scripts::Runtime::Backend::BackendHttpErrorResolution;
using Scripts::Runtime::Backend::BackendHttpErrorResolver;
using Scripts::Runtime::Backend::BackendHttpException;
using Scripts::Runtime::Backend::IBackendHttpErrorResolver;
using Scripts::Runtime::Backend::PlayerIdentity;
using Scripts::Runtime::Backend::PlayerProfile;

namespace
{
    constexpr const char* ProjectId = "5b0c2a8e-3f1d-4c6b-9a7e-2d4f6b8c0e1a";
    constexpr const char* NoContent = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n";
    constexpr const char* NotFound = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";

    // A request body. An empty Count is still written, as null, which the compact JSON test relies
    // on.
    struct Payload
    {
        std::string Name;
        std::optional<int32_t> Count;
    };

    // An element whose keys must both be present in an answer; the defaults here do not stand in
    // for a missing key.
    struct Prize
    {
        std::string Resource;
        int32_t Amount = 0;
    };

    // Has no required key of its own, so a refusal can come only from the prizes inside it.
    struct PrizeList
    {
        std::vector<Prize> Prizes;
    };

    // Answers from a script and keeps the errors it was shown.
    class ScriptedResolver final : public IBackendHttpErrorResolver
    {
    public:
        // Takes the next scripted answer, or ReturnDefault once the script is used up, so that an
        // unexpected extra failure cannot retry for ever. The task is already complete and the
        // client need not wait.
        Engine::Task<BackendHttpErrorResolution> ResolveAsync(std::exception_ptr error, BackendHttpErrorPolicy,
                                                              Engine::CancellationToken) override
        {
            Errors.push_back(error);
            BackendHttpErrorResolution next =
                Script.empty() ? BackendHttpErrorResolution::ReturnDefault : Script.front();
            if (!Script.empty())
                Script.pop_front();
            return Engine::Task<BackendHttpErrorResolution>::FromResult(next);
        }

        std::deque<BackendHttpErrorResolution> Script;
        // Holding the exception_ptr keeps the exception object alive, so a test can later compare
        // its address.
        std::vector<std::exception_ptr> Errors;
    };

    class BackendHttpClientTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime m_Runtime;
        // Has no prompter, so no test using it can block on a dialog.
        BackendHttpErrorResolver m_Policies{nullptr, {}};
    };
} // namespace

// The last argument of each Field is the key used in the JSON. The specialisation must stand
// before the first use of the type in a client call.
template <> constexpr auto Engine::Reflect::Describe<Payload>()
{
    return Record<Payload>("Payload").Field("Name", &Payload::Name, "name").Field("Count", &Payload::Count, "count");
}

// Required makes reading fail if the key is absent, where a plain Field is not marked so.
template <> constexpr auto Engine::Reflect::Describe<Prize>()
{
    return RecordWithRequired<Prize>("Prize")
        .Required("Resource", &Prize::Resource, "resource")
        .Required("Amount", &Prize::Amount, "amount");
}

template <> constexpr auto Engine::Reflect::Describe<PrizeList>()
{
    return Record<PrizeList>("PrizeList").Field("Prizes", &PrizeList::Prizes, "prizes");
}

TEST_F(BackendHttpClientTest, EveryRequestCarriesTheFiveClientHeadersInOrderAndABearerOnlyForAToken)
{
    RawHttpServer server(NoContent);
    BackendHttpClient client(server.Url(""), ProjectId, 5, &m_Policies);
    const PlayerIdentity signedIn{"device", "player", "secret-token"};
    // An empty token means not signed in: the Authorization header is left out, not sent as a bare
    // "Bearer ".
    const PlayerIdentity anonymous{"device", "", ""};
    m_Runtime.Await(client.GetAsync<PlayerProfile>("/a", signedIn, BackendHttpErrorPolicy::Silent, {}));
    m_Runtime.Await(client.PostAsync("/b", anonymous, BackendHttpErrorPolicy::Silent, {}));
    // The sign-in form: a payload and the token's own headers.
    m_Runtime.Await(client.PostAsync<PlayerProfile>("/c", Payload{"x", 1}, BackendHttpClient::GetAuthHeaders(""),
                                                    BackendHttpErrorPolicy::Silent, {}));

    // A vector, not a map, because the test compares the order as well as the values.
    const std::vector<std::pair<std::string, std::string>> clientInfo{
        {"x-korvel-project-id", ProjectId},
        {"X-Client-Platform", "android"},
        {"X-Client-Version", Engine::Application::Version()},
        {"X-Device-OS", Engine::Platform::Device::OperatingSystem()},
        {"X-Device-Model", "Desktop"},
    };
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (size_t i = 0; i < requests.size(); ++i)
    {
        const RawRequest request(requests[i]);
        std::vector<std::pair<std::string, std::string>> ours;
        // Keeps the client's own headers and drops those that belong to HTTP itself, such as Host
        // or Content-Length. The prefix is compared in lower case because the names mix "x-" and
        // "X-".
        for (const auto& header : request.Headers)
            if (RawRequest::Lower(header.first).rfind("x-", 0) == 0 || header.first == "Authorization")
                ours.push_back(header);
        auto expected = clientInfo;
        // Request 0 alone had a token; request 1 was anonymous and request 2 got its headers from
        // an empty token.
        if (i == 0)
            expected.emplace_back("Authorization", "Bearer secret-token");
        EXPECT_EQ(ours, expected) << request.RequestLine;
    }
}

TEST_F(BackendHttpClientTest, APostWithoutPayloadHasNoBodyAndAPayloadGoesAsCompactUtf8Json)
{
    RawHttpServer server(NoContent);
    BackendHttpClient client(server.Url(""), ProjectId, 5, &m_Policies);
    const PlayerIdentity identity{"device", "player", "t"};
    m_Runtime.Await(client.PostAsync("/empty", identity, BackendHttpErrorPolicy::Silent, {}));
    m_Runtime.Await(
        client.PostAsync("/full", identity, Payload{"Åsa", std::nullopt}, BackendHttpErrorPolicy::Silent, {}));

    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    const RawRequest empty(requests[0]);
    EXPECT_EQ(empty.RequestLine, "POST /empty HTTP/1.1");
    EXPECT_TRUE(empty.Body.empty());
    // A content type would announce a body that is not there.
    EXPECT_TRUE(empty.Values("Content-Type").empty());
    const RawRequest full(requests[1]);
    EXPECT_EQ(full.Values("Content-Type"), std::vector<std::string>{"application/json; charset=utf-8"});
    EXPECT_EQ(full.Body, "{\"name\":\"Åsa\",\"count\":null}");
}

TEST_F(BackendHttpClientTest, AnEmptySuccessGivesAnAbsentRecord)
{
    // An empty body is a success with no record for 200 as well as for 204, and must not reach the
    // JSON reader as broken input.
    for (const char* answer : {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", NoContent})
    {
        RawHttpServer server(answer);
        BackendHttpClient client(server.Url(""), ProjectId, 5, &m_Policies);
        Engine::Log::ScopedCapture log;
        // With the Throw policy an error would leave Await as an exception, so it could not pass
        // for an absent record.
        const auto record =
            m_Runtime.Await(client.PostAsync<PlayerProfile>("/p", PlayerIdentity{}, BackendHttpErrorPolicy::Throw, {}));
        EXPECT_FALSE(record.has_value()) << answer;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << answer;
    }
}

// An answer read as a record that holds records with required keys is refused, with the path of
// the first key missing, like any unreadable answer: logged once, then the policy decides.
TEST_F(BackendHttpClientTest, AnAnswerLackingANestedRequiredKeyFailsToReadNamingItsPath)
{
    struct Case
    {
        const char* Body;
        const char* Missing; // null: read
    };
    // The path names the first gap in reading order. In the third case prizes[0] is complete and
    // prizes[1] lacks its amount, giving "prizes[1].amount". A null element has no keys to name,
    // so its path stops at "prizes[0]".
    const Case cases[] = {
        {R"({"prizes":[{"resource":"gems","amount":5}]})", nullptr},
        {R"({"prizes":[]})", nullptr},
        {R"({"prizes":[{"resource":"gems","amount":5},{"resource":"gold"}]})", "prizes[1].amount"},
        {R"({"prizes":[{"amount":5}]})", "prizes[0].resource"},
        {R"({"prizes":[null]})", "prizes[0]"},
    };
    for (const Case& c : cases)
    {
        const std::string body = c.Body;
        // The length is counted in bytes from the body itself, so the client reads each case to
        // its end.
        RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body);
        BackendHttpClient client(server.Url(""), ProjectId, 5, &m_Policies);
        Engine::Log::ScopedCapture log;
        const auto record =
            m_Runtime.Await(client.GetAsync<PrizeList>("/p", PlayerIdentity{}, BackendHttpErrorPolicy::Silent, {}));
        // An empty list passes as well: required keys apply to elements that exist.
        if (c.Missing == nullptr)
        {
            EXPECT_TRUE(record.has_value()) << body;
            EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << body;
            continue;
        }
        EXPECT_FALSE(record.has_value()) << body;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << body;
        // The text after "message=" must begin with the path, so a path that only appears later in
        // the line does not count.
        EXPECT_TRUE(log.Contains(std::string("route=/p, message=") + c.Missing)) << body;
    }
}

TEST_F(BackendHttpClientTest, ANotFoundIsLoggedOnceThenGivesTheDefaultOrTheVeryErrorByPolicy)
{
    RawHttpServer server(NotFound);
    ScriptedResolver rethrow;
    // One client uses the real policies and the other this script, so both outcomes of the same
    // 404 are seen in one log.
    rethrow.Script = {BackendHttpErrorResolution::Rethrow};
    BackendHttpClient silent(server.Url(""), ProjectId, 5, &m_Policies);
    BackendHttpClient throwing(server.Url(""), ProjectId, 5, &rethrow);

    Engine::Log::ScopedCapture log;
    EXPECT_FALSE(m_Runtime
                     .Await(silent.GetAsync<PlayerProfile>("/public/players/p", PlayerIdentity{},
                                                           BackendHttpErrorPolicy::Silent, {}))
                     .has_value());
    std::vector<std::string> errors;
    for (const auto& entry : log.Entries())
        if (entry.Level == Engine::LogLevel::Error)
            errors.push_back(entry.Message);
    // Compares the whole list, so a second error line fails the test. The line holds the call with
    // its record type, the route, the status text and the exception's type.
    EXPECT_EQ(errors, std::vector<std::string>{"BackendHttpClient.GetAsync<PlayerProfile> failed, "
                                               "route=/public/players/p, message=404 Not Found\n"
                                               "BackendHttpException\n---"});

    // Outlives the catch block for its address only; the exception itself is kept alive by
    // rethrow.Errors.
    const BackendHttpException* caught = nullptr;
    try
    {
        m_Runtime.Await(throwing.PostAsync("/x", PlayerIdentity{}, BackendHttpErrorPolicy::Throw, {}));
    }
    catch (const BackendHttpException& error)
    {
        caught = &error;
        EXPECT_EQ(error.StatusCode(), 404);
        EXPECT_STREQ(error.what(), "404 Not Found");
    }
    ASSERT_NE(caught, nullptr);
    ASSERT_EQ(rethrow.Errors.size(), 1u);
    try
    {
        std::rethrow_exception(rethrow.Errors[0]);
    }
    catch (const BackendHttpException& original)
    {
        // The same address means the caller got the very object the resolver saw, not a new
        // exception with equal text.
        EXPECT_EQ(&original, caught);
    }
    EXPECT_TRUE(log.Contains("BackendHttpClient.PostAsync failed, route=/x, message=404 Not Found"));
}

TEST_F(BackendHttpClientTest, RetryRetryReturnDefaultSendsThreeRequestsAndLogsThreeLines)
{
    RawHttpServer server("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
    ScriptedResolver resolver;
    // Three failures use up three answers: the first two send the request again and the third ends
    // it with an absent record.
    resolver.Script = {BackendHttpErrorResolution::Retry, BackendHttpErrorResolution::Retry,
                       BackendHttpErrorResolution::ReturnDefault};
    BackendHttpClient client(server.Url(""), ProjectId, 5, &resolver);
    Engine::Log::ScopedCapture log;
    EXPECT_FALSE(m_Runtime
                     .Await(client.PostAsync<PlayerProfile>("/r", PlayerIdentity{}, Payload{"n", 2},
                                                            BackendHttpErrorPolicy::BlockAndRetry, {}))
                     .has_value());
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(resolver.Errors.size(), 3u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 3u);
    // Each retry must carry the full payload again, so the body cannot be used up by the first
    // attempt.
    for (const std::string& request : server.Requests())
        EXPECT_EQ(RawRequest(request).Body, "{\"name\":\"n\",\"count\":2}");
}

TEST_F(BackendHttpClientTest, ACallAfterDisposeIsLoggedAndGivesTheDefault)
{
    RawHttpServer server(NoContent);
    ScriptedResolver resolver;
    // Would make the call throw if the resolver were asked, so getting the default shows that a
    // disposed client does not consult it.
    resolver.Script = {BackendHttpErrorResolution::Rethrow};
    BackendHttpClient client(server.Url(""), ProjectId, 5, &resolver);
    client.Dispose();
    Engine::Log::ScopedCapture log;
    EXPECT_FALSE(
        m_Runtime.Await(client.GetAsync<PlayerProfile>("/d", PlayerIdentity{}, BackendHttpErrorPolicy::Throw, {}))
            .has_value());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(resolver.Errors.empty());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(BackendHttpClientTest, AHeaderWithALineBreakIsDroppedAndOnlyItsNameLogged)
{
    RawHttpServer server(NoContent);
    BackendHttpClient client(server.Url(""), ProjectId, 5, &m_Policies);
    Engine::Log::ScopedCapture log;
    // Written out as it is, this token would end its header line and start a second header,
    // X-Injected. The client leaves out the whole Authorization header and still sends the
    // request.
    m_Runtime.Await(
        client.PostAsync("/h", PlayerIdentity{"d", "p", "tok\r\nX-Injected: 1"}, BackendHttpErrorPolicy::Silent, {}));
    const RawRequest request(server.Requests().at(0));
    EXPECT_TRUE(request.Values("Authorization").empty());
    EXPECT_TRUE(request.Values("X-Injected").empty());
    EXPECT_TRUE(log.Contains("the header \"Authorization\" holds a line break or NUL and is not sent"));
    // The value is a credential, so the log may hold the header's name but no part of the token.
    EXPECT_FALSE(log.Contains("tok"));
}

// A request still on its way when its caller stops waiting (the end of a short run) is said at
// info level; a cancel is no failure of the backend.
TEST_F(BackendHttpClientTest, ARequestWhoseCallerStopsWaitingIsNoError)
{
    // Takes the connection into its queue and never answers.
    const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays 0 from the value initialisation, which lets the system pick a free one at
    // bind.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(silent, 8), 0);
    // Reads back the port the system chose. It is in network byte order, hence the ntohs below.
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    BackendHttpClient client("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)), ProjectId, 30, &m_Policies);
    Engine::CancellationTokenSource quit;
    Engine::Log::ScopedCapture log;
    const auto call =
        client.PostAsync("/public/auth/token", PlayerIdentity{}, BackendHttpErrorPolicy::Silent, quit.Token());
    // Gives the call some frames to get under way; the check after it makes sure the cancel meets
    // a call that is still open.
    m_Runtime.RunFrames(3);
    ASSERT_FALSE(call.IsCompleted());
    quit.Cancel();
    // The cancel is handled while frames run, so the test keeps running them until the call ends.
    EXPECT_TRUE(m_Runtime.RunUntil([&] { return call.IsCompleted(); }));
    ::close(silent);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_TRUE(log.Contains("BackendHttpClient.PostAsync canceled, route=/public/auth/token"));
}
