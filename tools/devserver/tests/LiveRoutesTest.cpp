/*
 * Tests the routes that change with time and events: notifications, competitions and the player's
 * metrics. The fixture serves them from a background thread over an in-memory store and signs in
 * one player, whose token the helpers send along. Time comes from a clock the tests set, so a
 * competition can end without waiting. Tests mostly send events first and then read their effects
 * back through notifications, the competition status or the profile.
 */
#include "tools/devserver/HttpDate.h"
#include "tools/devserver/Routes.h"

#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <thread>

namespace
{
    // The routes in-process over a store in memory, with a clock the test moves.
    class LiveRoutesTest : public ::testing::Test
    {
    protected:
        // An empty schedule leaves the server to its own weekly competitions, which the scoring
        // test reads.
        LiveRoutesTest() { Start({}); }
        ~LiveRoutesTest() override { Stop(); }

        // Starts a server over a fresh store and signs in. A test may call it again after Stop to
        // change the schedule; the store is in memory, so the player is a new one then and Token
        // and PlayerId are replaced, while Now keeps its value.
        void Start(std::vector<DevServer::ScheduledCompetition> schedule)
        {
            m_Server = std::make_unique<httplib::Server>();
            m_Backend = std::make_shared<DevServer::Backend>(DevServer::DevStore::InMemory(), std::move(schedule));
            // The clock reads Now at every call, so a test moves time by assigning it, with no
            // restart. Handlers run on other threads, which is why Now is atomic. It is set before
            // the listener starts, so no request sees another clock.
            m_Backend->Clock = [this] { return Now.load(); };
            DevServer::RegisterAllRoutes(*m_Server, m_Backend);
            m_Port = m_Server->bind_to_any_port(DevServer::LoopbackHost);
            ASSERT_GT(m_Port, 0);
            m_Listener = std::thread([this] { m_Server->listen_after_bind(); });
            while (!m_Server->is_running())
                std::this_thread::yield();
            const auto answer = Post("/public/auth/token", R"({"deviceId": "device-1"})");
            ASSERT_TRUE(answer && answer->status == 200);
            const nlohmann::json identity = nlohmann::json::parse(answer->body);
            Token = identity["token"];
            PlayerId = identity["playerId"];
        }

        // The listener is joined before the backend is let go, because handlers may use it until
        // then. Start may follow.
        void Stop()
        {
            m_Server->stop();
            m_Listener.join();
            m_Backend.reset();
        }

        httplib::Result Post(const std::string& path, const std::string& body)
        {
            httplib::Client client(DevServer::LoopbackHost, m_Port);
            httplib::Headers headers;
            if (!Token.empty())
                headers.emplace("Authorization", "Bearer " + Token);
            return client.Post(path, headers, body, "application/json");
        }

        // Expects a 200 and returns the parsed body; a malformed one gives a discarded value
        // instead of throwing. With get set, body is ignored.
        nlohmann::json Json(const std::string& path, const std::string& body = "{}", bool get = false)
        {
            httplib::Client client(DevServer::LoopbackHost, m_Port);
            const httplib::Headers headers{{"Authorization", "Bearer " + Token}};
            const auto answer = get ? client.Get(path, headers) : client.Post(path, headers, body, "application/json");
            EXPECT_TRUE(answer && answer->status == 200) << path;
            return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
        }

        // Sends the events as one batch, in the order given, which matters where a join stands
        // between two battles.
        void SendEvents(const nlohmann::json& events)
        {
            const auto answer = Post("/public/events", nlohmann::json{{"events", events}}.dump());
            ASSERT_TRUE(answer && answer->status == 204);
        }

        // Id and timestamp are the same for every event. The scoring test still counts three
        // battles, so events are not told apart by these.
        static nlohmann::json Event(const std::string& type, const nlohmann::json& payload)
        {
            return {{"id", "e"},
                    {"type", type},
                    {"timestamp", "2026-03-04T10:00:00.000Z"},
                    {"payload", payload},
                    {"correlationId", nullptr}};
        }

        // Reading does not take notifications off the queue; only an acknowledgement does.
        std::vector<std::string> NotificationTypes()
        {
            std::vector<std::string> types;
            const nlohmann::json answer = Json("/public/notifications");
            for (const auto& item : answer["notifications"])
                types.push_back(item["type"]);
            return types;
        }

        // Wednesday 2026-03-04 10:00 UTC.
        std::atomic<std::time_t> Now{*DevServer::ParseIsoUtc("2026-03-04T10:00:00Z")};
        // Empty until the first sign-in, so Post sends no header for that one request.
        std::string Token;
        std::string PlayerId;

    private:
        std::unique_ptr<httplib::Server> m_Server;
        std::shared_ptr<DevServer::Backend> m_Backend;
        std::thread m_Listener;
        int m_Port = 0;
    };
} // namespace

TEST_F(LiveRoutesTest, ANameRequestIsAnsweredAndAGoodNameStored)
{
    SendEvents({Event("Player Details Update Requested", {{"name", "Tamsin"}, {"correlationId", "r1"}}),
                Event("Player Details Update Requested", {{"name", "Tam"}, {"correlationId", "r2"}})});
    const nlohmann::json items = Json("/public/notifications")["notifications"];
    // Three items for two requests: the accepted name gives a success and an update, the refused
    // one a failure alone. The correlationId in the payload ties an answer to its request.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["type"], "Request Success");
    EXPECT_EQ(items[0]["payload"], nlohmann::json({{"correlationId", "r1"}}));
    EXPECT_EQ(items[1]["type"], "Player Details Updated");
    EXPECT_EQ(items[1]["payload"], nlohmann::json({{"name", "Tamsin"}}));
    EXPECT_EQ(items[2]["type"], "Request Failure");
    EXPECT_EQ(items[2]["payload"]["correlationId"], "r2");
    // The profile keeps Tamsin, so the refused request changed nothing.
    EXPECT_EQ(Json("/public/players/" + PlayerId, "", true)["name"], "Tamsin");
}

TEST_F(LiveRoutesTest, NotificationsComeInOrderUntilEachIsAcknowledged)
{
    for (const char* type : {"Resource Received", "Feature Flags Updated"})
        ASSERT_EQ(Post("/dev/notify", nlohmann::json{{"type", type}, {"payload", {{"x", 1}}}}.dump())->status, 204);
    // A notification needs a type. The refused one is not queued either, as two items are counted
    // below.
    EXPECT_EQ(Post("/dev/notify", R"({"payload": {}})")->status, 400);
    const nlohmann::json items = Json("/public/notifications")["notifications"];
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["type"], "Resource Received");
    EXPECT_EQ(Json("/public/notifications")["notifications"], items) << "unacknowledged ones come again";

    const std::string first = items[0]["id"];
    // An id the server does not know is passed over: the answer is still 204 and the known id
    // beside it is acknowledged.
    ASSERT_EQ(Post("/public/notifications/ack",
                   nlohmann::json{{"notifications", {{{"id", first}}, {{"id", "unknown"}}}}}.dump())
                  ->status,
              204);
    EXPECT_EQ(NotificationTypes(), std::vector<std::string>{"Feature Flags Updated"});
}

TEST_F(LiveRoutesTest, AJoinedPlayerScoresByTypeAndHearsTheResultWhenTheCompetitionEnds)
{
    const nlohmann::json list = Json("/public/competitions", "", true)["competitions"];
    // The clock stands at Wednesday, 4 March, so the list holds the running week from Monday the
    // 2nd and the coming one from the 9th.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["datetimeStart"], "2026-03-02T00:00:00Z") << "Monday 00:00 UTC";
    EXPECT_EQ(list[0]["type"], "arena_points_earned");
    EXPECT_EQ(list[1]["datetimeStart"], "2026-03-09T00:00:00Z");
    const std::string id = list[0]["id"];
    EXPECT_EQ(Post("/public/competitions/status", "")->status, 204) << "not joined yet";

    const nlohmann::json arenaWin = {
        {"source", "arena"}, {"result", 1}, {"points", 12}, {"unitsKilledCount", 3}, {"unitsLostCount", 0}};
    // The batch is built around the join: one arena win before it, then an arena win, a map win
    // and a rank after it. Just the second arena win may score.
    SendEvents({Event("Battle Finished", arenaWin), Event("Competition Player Join Requested", {{"competitionId", id}}),
                Event("Battle Finished", arenaWin), Event("Battle Finished", {{"source", "map"}, {"result", 1}}),
                Event("Arena Rank Reached", {{"rank", 5}})});
    const nlohmann::json status = Json("/public/competitions/status");
    EXPECT_EQ(status["id"], id);
    EXPECT_EQ(status["rewards"][0]["amounts"], nlohmann::json({500, 300, 150}));
    bool found = false;
    for (const auto& player : status["players"])
        if (player["id"] == PlayerId)
        {
            found = true;
            EXPECT_EQ(player["score"], 25) << "only the arena win after the join";
        }
    EXPECT_TRUE(found);
    // Proves at least three others on the board; the final position below pins the number at four.
    EXPECT_GE(status["players"].size(), 4u) << "stand-in players are on the board";
    const nlohmann::json profile = Json("/public/players/" + PlayerId, "", true);
    // Metrics do not depend on the competition: all three battles count, including the one before
    // the join and the one on the map.
    EXPECT_EQ(profile["metrics"],
              nlohmann::json::parse(R"([{"name":"battles_fought","value":3},{"name":"battles_won","value":3},)"
                                    R"({"name":"arena_rank","value":5}])"));

    // One second into the next week, so the joined competition is over. No request comes between
    // this and the next read, which therefore has to bring the result.
    Now = *DevServer::ParseIsoUtc("2026-03-09T00:00:01Z");
    const nlohmann::json items = Json("/public/notifications")["notifications"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["type"], "Competition Finished");
    EXPECT_EQ(items[0]["payload"]["competitionId"], id);
    EXPECT_EQ(items[0]["payload"]["position"], 5) << "behind the four stand-ins";
    // The prize list has three amounts, 500, 300 and 150, so position 5 gets an empty list.
    EXPECT_EQ(items[0]["payload"]["rewards"], nlohmann::json::array());
    // The unacknowledged result comes again, but asking twice does not produce a second one.
    EXPECT_EQ(Json("/public/notifications")["notifications"].size(), 1u) << "an end is dealt with once";
}

TEST_F(LiveRoutesTest, AScheduleFileGivesTheCompetitionsUnderTheClock)
{
    Engine::Testing::TemporaryFolder folder;
    // A missing schedule file is no error; it gives an empty schedule.
    EXPECT_TRUE(DevServer::LoadSchedule(folder.Path()).empty());
    {
        // The scope closes the file, so its text is written out before LoadSchedule reads it.
        std::ofstream file(folder.Path() / DevServer::ScheduleFileName);
        // The second entry has no rewards and is accepted as it is.
        file << R"([{"id": "a", "type": "chests_opened", "start": "2026-03-04T09:00:00Z", "end": "2026-03-04T11:00:00Z",
                     "rewards": [{"resource": "Gems", "amounts": [9]}]},
                    {"id": "b", "type": "units_killed", "start": "2026-03-04T12:00:00Z", "end": "2026-03-04T13:00:00Z"}])";
    }
    // The schedule is handed over when the backend is built, so a new one needs a new server.
    Stop();
    Start(DevServer::LoadSchedule(folder.Path()));
    const auto ids = [&]
    {
        std::vector<std::string> found;
        const nlohmann::json answer = Json("/public/competitions", "", true);
        for (const auto& item : answer["competitions"])
            found.push_back(item["id"]);
        return found;
    };
    // At 10:00 competition a is running, from 9:00 to 11:00, and b is still to come; both are
    // listed.
    EXPECT_EQ(ids(), (std::vector<std::string>{"a", "b"}));
    Now = *DevServer::ParseIsoUtc("2026-03-04T12:30:00Z");
    // At 12:30 a has ended and drops out, while b is running.
    EXPECT_EQ(ids(), std::vector<std::string>{"b"});

    {
        std::ofstream file(folder.Path() / DevServer::ScheduleFileName);
        // Opening the file again empties it, so this single entry is the whole schedule. Its start
        // is not a time, and loading must throw instead of skipping the entry.
        file << R"([{"id": "a", "type": "chests_opened", "start": "later", "end": "2026-03-04T11:00:00Z"}])";
    }
    EXPECT_THROW(DevServer::LoadSchedule(folder.Path()), std::runtime_error);
}
