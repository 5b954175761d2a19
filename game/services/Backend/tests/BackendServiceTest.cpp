/*
 * Sends the service's routes over HTTP to the test's own server and compares what arrives: request
 * line, body and Authorization header. The server gives one fixed 204 answer, so the sending side
 * is checked and not the reading of answers. The fixture calls Initialize before a test and
 * DeInitialize after it; once DeInitialize has run, a route makes no request.
 */
#include "game/Backend/BackendService.h"

#include "RawRequest.h"

#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/RawHttpServer.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"

#include <gtest/gtest.h>

#include <functional>

namespace Backend = Scripts::Runtime::Backend;
using BackendTesting::RawRequest;

namespace
{
    class BackendServiceTest : public ::testing::Test
    {
    protected:
        BackendServiceTest() { m_Backend.Initialize(m_Context); }
        // Also runs after the test that calls DeInitialize itself, so a second call has to be
        // harmless.
        ~BackendServiceTest() override { m_Backend.DeInitialize(); }

        Engine::Testing::HeadlessRuntime m_Runtime;
        // Must stand above m_Backend, whose initializer asks this server for its address.
        Engine::Testing::RawHttpServer m_Server{"HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n"};
        Scripts::Runtime::Boothstrap::ServiceContainerGameContext m_Context;
        Backend::BackendService m_Backend{{m_Server.Url(""), "5b0c2a8e-3f1d-4c6b-9a7e-2d4f6b8c0e1a"}, {}};
        const Backend::PlayerIdentity m_Identity{"dev-1", "p1", "tk"};
    };
} // namespace

TEST_F(BackendServiceTest, EachRouteSendsItsMethodPathAndBody)
{
    Backend::PostEventsRequestData events;
    events.Events.push_back({"e1", "Map Completed", "2026-03-01T12:00:00.000Z", nullptr, nullptr});
    struct Case
    {
        std::function<void()> Call;
        const char* RequestLine;
        const char* Body;
        // Null means that the header must be absent, not empty.
        const char* Authorization;
    };
    // The auth route takes a bare token in place of the identity: an empty one sends no header,
    // while old goes out as Bearer old. The notification poll and the competition status are POSTs
    // with an empty body, but an empty log list is still written as {"logs":[]}.
    const Case cases[] = {
        {[&] { m_Runtime.Await(m_Backend.PostNotificationsAsync(m_Identity, {})); },
         "POST /public/notifications HTTP/1.1", "", "Bearer tk"},
        {[&] { m_Runtime.Await(m_Backend.PostNotificationsAcknowledgeAsync(m_Identity, {{{"n1"}}}, {})); },
         "POST /public/notifications/ack HTTP/1.1", R"({"notifications":[{"id":"n1"}]})", "Bearer tk"},
        {[&] { m_Runtime.Await(m_Backend.PostEventsAsync(m_Identity, events, {})); }, "POST /public/events HTTP/1.1",
         R"({"events":[{"id":"e1","type":"Map Completed","timestamp":"2026-03-01T12:00:00.000Z","payload":null,)"
         R"("correlationId":null}]})",
         "Bearer tk"},
        {[&] { m_Runtime.Await(m_Backend.PostLogsAsync(m_Identity, {}, {})); }, "POST /public/logs HTTP/1.1",
         R"({"logs":[]})", "Bearer tk"},
        {[&] { m_Runtime.Await(m_Backend.PostCompetitionStatusAsync(m_Identity, {})); },
         "POST /public/competitions/status HTTP/1.1", "", "Bearer tk"},
        {[&] { m_Runtime.Await(m_Backend.GetCompetitionListAsync(m_Identity, {})); },
         "GET /public/competitions HTTP/1.1", "", "Bearer tk"},
        {[&] { m_Runtime.Await(m_Backend.PostAuthAsync("", {"dev-1"}, {})); }, "POST /public/auth/token HTTP/1.1",
         R"({"deviceId":"dev-1"})", nullptr},
        {[&] { m_Runtime.Await(m_Backend.PostAuthAsync("old", {"dev-1"}, {})); }, "POST /public/auth/token HTTP/1.1",
         R"({"deviceId":"dev-1"})", "Bearer old"},
        {[&] {
             m_Runtime.Await(m_Backend.PostSessionStartAsync(m_Identity, {"1.4.0", "ad", "data", "korv"}, {}));
         },
         "POST /public/auth/session HTTP/1.1",
         R"({"appVersion":"1.4.0","advertisingId":"ad","dataId":"data","korvId":"korv"})", "Bearer tk"},
        {[&] { m_Runtime.Await(m_Backend.GetPlayerProfileAsync(m_Identity, "a/b?c", {})); },
         "GET /public/players/a%2Fb%3Fc HTTP/1.1", "", "Bearer tk"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        c.Call();
        const std::vector<std::string> requests = m_Server.Requests();
        // The server keeps its requests across cases, so after case i there must be i + 1, one per
        // call. ASSERT, since back() below needs at least one.
        ASSERT_EQ(requests.size(), i + 1) << c.RequestLine;
        const RawRequest request(requests.back());
        EXPECT_EQ(request.RequestLine, c.RequestLine);
        EXPECT_EQ(request.Body, c.Body) << c.RequestLine;
        // Comparing the whole list of values also catches a header sent twice.
        EXPECT_EQ(request.Values("Authorization"),
                  c.Authorization ? std::vector<std::string>{c.Authorization} : std::vector<std::string>{})
            << c.RequestLine;
    }
}

TEST_F(BackendServiceTest, AfterDeInitializeARouteGivesTheDefaultWithoutARequest)
{
    m_Backend.DeInitialize();
    EXPECT_FALSE(m_Runtime.Await(m_Backend.GetPlayerProfileAsync(m_Identity, "p2", {})).has_value());
    // An empty result alone would not show that nothing was sent, so the server's list is checked
    // too.
    EXPECT_TRUE(m_Server.Requests().empty());
}
