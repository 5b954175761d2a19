/*
 * Drives the dev server's HTTP routes end to end: the fixture runs a real server on a loopback
 * port in a background thread, and the tests talk to it through short-lived clients. Tokens come
 * from two separate sign-ins, one for the public routes and one for the cloud routes, and the
 * tests pass them back as bearer headers. The server, the backend and its store live in the test
 * process, so a test can also look into the store or release a held request directly. State
 * reaches the temporary folder through the store, which is what the restart tests rely on.
 */
#include "tools/devserver/Routes.h"

#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <thread>

namespace
{
    // The routes in-process over a store in a temporary folder; Restart opens the same file again.
    class BackendRoutesTest : public ::testing::Test
    {
    protected:
        // Start is a separate void function because the ASSERT macros return from the function
        // they are in, which gtest does not allow in a constructor.
        BackendRoutesTest() { Start(); }
        // The listener has to be joined before the members go: destroying a std::thread that is
        // still joinable ends the process.
        ~BackendRoutesTest() override { Stop(); }

        // Builds a new server and backend over the folder, binds a free port and returns once the
        // listener thread is serving. Assigning m_Server first destroys the previous server with
        // its handlers, so nothing registered there still holds the old backend when the store
        // opens the file again.
        void Start()
        {
            m_Server = std::make_unique<httplib::Server>();
            m_Backend = std::make_shared<DevServer::Backend>(std::make_unique<DevServer::DevStore>(m_Folder.Path()));
            DevServer::RegisterAllRoutes(*m_Server, m_Backend);
            // Binding happens here rather than in the thread, so the port is known before any
            // request is made.
            m_Port = m_Server->bind_to_any_port(DevServer::LoopbackHost);
            ASSERT_GT(m_Port, 0);
            m_Listener = std::thread([this] { m_Server->listen_after_bind(); });
            // Without this wait a Stop right after Start could come before the listen loop is up,
            // and the join could then wait for a loop nobody stops.
            while (!m_Server->is_running())
                std::this_thread::yield();
        }

        // Shuts down in dependency order: held requests, server, thread, backend. The backend goes
        // last because handlers may use it until the listener has been joined.
        void Stop()
        {
            // A handler still held by a stall would keep its worker thread busy, and the join
            // below would have to wait for it.
            m_Backend->Stalls.ReleaseAll();
            m_Server->stop();
            m_Listener.join();
            m_Backend.reset();
        }

        // Drops everything held in memory, so what a test sees afterwards was read from the file.
        // The port may differ after this; the helpers build a client from m_Port for each request
        // and so follow it.
        void Restart()
        {
            Stop();
            Start();
        }

        // An empty token sends no Authorization header at all, which is how tests make an
        // anonymous request. The result is empty when no HTTP answer arrived, so it has to be
        // checked before use wherever that is a possible outcome.
        httplib::Result Post(const std::string& path, const std::string& body, const std::string& token = {})
        {
            httplib::Client client(DevServer::LoopbackHost, m_Port);
            httplib::Headers headers;
            if (!token.empty())
                headers.emplace("Authorization", "Bearer " + token);
            return client.Post(path, headers, body, "application/json");
        }

        httplib::Result Get(const std::string& path, const std::string& token = {})
        {
            httplib::Client client(DevServer::LoopbackHost, m_Port);
            httplib::Headers headers;
            if (!token.empty())
                headers.emplace("Authorization", "Bearer " + token);
            return client.Get(path, headers);
        }

        httplib::Result Put(const std::string& path, const std::string& body, const std::string& token)
        {
            httplib::Client client(DevServer::LoopbackHost, m_Port);
            return client.Put(path, {{"Authorization", "Bearer " + token}}, body, "application/json");
        }

        // Returns an empty string on a failed answer or a body without a token, after recording
        // the failure. The parse has exceptions turned off, so a malformed body gives a discarded
        // value that is_object rejects.
        std::string CloudToken(const std::string& deviceId)
        {
            const auto answer = Post("/cloud/auth/anonymous", nlohmann::json{{"deviceId", deviceId}}.dump());
            EXPECT_TRUE(answer && answer->status == 200);
            const nlohmann::json user = answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
            return user.is_object() && user.contains("token") ? user["token"].get<std::string>() : std::string();
        }

        // Signs in for the public routes and returns the whole answer, with playerId, token and
        // expiresAt. Each call issues a new token, so keep the result when the same token is
        // needed twice.
        nlohmann::json SignIn(const std::string& deviceId)
        {
            const auto answer = Post("/public/auth/token", nlohmann::json{{"deviceId", deviceId}}.dump());
            EXPECT_TRUE(answer && answer->status == 200);
            return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
        }

        // Declared first and therefore destroyed last: the folder outlives the store that has its
        // file open, and it stays the same across Restart.
        Engine::Testing::TemporaryFolder m_Folder;
        std::unique_ptr<httplib::Server> m_Server;
        std::shared_ptr<DevServer::Backend> m_Backend;
        std::thread m_Listener;
        int m_Port = 0;
    };
} // namespace

TEST_F(BackendRoutesTest, SignInGivesTheSamePlayerPerDeviceAndANewTokenEachTime)
{
    const nlohmann::json first = SignIn("device-a");
    const nlohmann::json second = SignIn("device-a");
    const nlohmann::json other = SignIn("device-b");
    EXPECT_EQ(first["playerId"], second["playerId"]);
    EXPECT_NE(first["playerId"], other["playerId"]);
    EXPECT_NE(first["token"], second["token"]);
    EXPECT_EQ(first["playerId"].get<std::string>().size(), 36u);
    // A UTC time to the second, such as 2026-03-09T00:00:00Z, has 20 characters.
    EXPECT_EQ(first["expiresAt"].get<std::string>().size(), 20u) << first.dump();
    // Covers an empty body, text that is not JSON, a missing, empty or numeric id, and a key in
    // the wrong case: names are matched exactly.
    for (const char* bad : {"", "not json", "{}", R"({"deviceId":""})", R"({"deviceId":3})", R"({"DeviceId":"a"})"})
    {
        const auto answer = Post("/public/auth/token", bad);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << bad;
    }
}

TEST_F(BackendRoutesTest, EveryOtherRouteNeedsAValidBearerToken)
{
    const std::string player = SignIn("device")["playerId"];
    // The empty string means no header, the other a well-formed header with a token the store
    // never issued. Both must give 401, even for a player that exists.
    for (const std::string& token : {std::string(), std::string("forged")})
    {
        EXPECT_EQ(Post("/public/auth/session", "{}", token)->status, 401) << token;
        EXPECT_EQ(Get("/public/players/" + player, token)->status, 401) << token;
    }
    httplib::Client client(DevServer::LoopbackHost, m_Port);
    // Uses its own client because the Get helper can only send the Bearer scheme.
    EXPECT_EQ(client.Get("/public/players/" + player, {{"Authorization", "Basic abc"}})->status, 401);
}

TEST_F(BackendRoutesTest, TheSessionIsRecordedAndTheProfileIsTheStoredOne)
{
    const nlohmann::json identity = SignIn("device");
    const std::string token = identity["token"];
    const std::string player = identity["playerId"];
    const auto session =
        Post("/public/auth/session", R"({"appVersion":"1.4.0","advertisingId":"ad","dataId":"d","korvId":"k"})", token);
    ASSERT_TRUE(session);
    EXPECT_EQ(session->status, 200);
    EXPECT_EQ(session->body, "{}");
    // Reads the store behind the server's back: the route answers just {}, so this is where the
    // recording shows. The session is kept as the text that was sent.
    EXPECT_EQ(m_Backend->Store->Sessions(player),
              std::vector<std::string>{R"({"appVersion":"1.4.0","advertisingId":"ad","dataId":"d","korvId":"k"})"});

    const auto profile = Get("/public/players/" + player, token);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->status, 200);
    // Compared as text, which also pins the key order and the defaults of a new player: empty
    // strings and arrays, and null for the hero.
    EXPECT_EQ(profile->body,
              R"({"id":")" + player + R"(","name":"","iconId":"","metrics":[],"resources":[],"army":[],"hero":null})");
    EXPECT_EQ(Get("/public/players/nobody", token)->status, 404);
    // %2F and %3F are an encoded slash and question mark, characters with a meaning of their own
    // in a URL. Such an id must still end in a plain 404.
    EXPECT_EQ(Get("/public/players/a%2Fb%3Fc", token)->status, 404);

    // A competition stand-in has a profile of its own, with a hero to show.
    const auto standIn = Get("/public/players/bot-brenna", token);
    ASSERT_TRUE(standIn);
    ASSERT_EQ(standIn->status, 200);
    const nlohmann::json brenna = nlohmann::json::parse(standIn->body);
    EXPECT_EQ(brenna["name"], "Brenna");
    EXPECT_EQ(brenna["hero"]["id"], 301);
    EXPECT_EQ(brenna["army"].size(), 1u);
    EXPECT_FALSE(brenna["metrics"].empty());
}

// An armed failure is used up by the requests it hits: with count 2, the first two sign-ins get
// 503 and the third is served normally.
TEST_F(BackendRoutesTest, DevFailMakesTheNextRequestsOfARouteAnswerTheStatus)
{
    const auto armed = Post("/dev/fail", R"({"route":"/public/auth/token","status":503,"count":2})");
    ASSERT_TRUE(armed);
    EXPECT_EQ(armed->status, 204);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Post("/public/auth/token", R"({"deviceId":"d"})")->status, 503);
    EXPECT_EQ(Post("/public/auth/token", R"({"deviceId":"d"})")->status, 200);

    const nlohmann::json identity = SignIn("d");
    // Without a count one request fails. The route is given without a player id and still catches
    // the request for a particular player; the 404 can only come from the knob, as the second Get
    // finds the same profile.
    ASSERT_EQ(Post("/dev/fail", R"({"route":"/public/players","status":404})")->status, 204);
    const std::string path = "/public/players/" + identity["playerId"].get<std::string>();
    EXPECT_EQ(Get(path, identity["token"])->status, 404);
    EXPECT_EQ(Get(path, identity["token"])->status, 200);
    // A route alone is not enough, and 42 is not accepted as an HTTP status.
    for (const char* bad : {"{}", R"({"route":"/x"})", R"({"route":"/x","status":42})"})
        EXPECT_EQ(Post("/dev/fail", bad)->status, 400) << bad;
}

TEST_F(BackendRoutesTest, PlayersAndTokensSurviveARestart)
{
    const nlohmann::json before = SignIn("device");
    Restart();
    // Uses the token from before the restart, so tokens must be stored along with the players.
    const auto profile = Get("/public/players/" + before["playerId"].get<std::string>(), before["token"]);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->status, 200);
    EXPECT_EQ(SignIn("device")["playerId"], before["playerId"]);
}

TEST_F(BackendRoutesTest, TheCloudUserOfADeviceIsAlwaysTheSame)
{
    const auto first = Post("/cloud/auth/anonymous", R"({"deviceId":"device-a"})");
    const auto second = Post("/cloud/auth/anonymous", R"({"deviceId":"device-a"})");
    const auto other = Post("/cloud/auth/anonymous", R"({"deviceId":"device-b"})");
    ASSERT_TRUE(first && second && other);
    // Whole bodies are compared, so the token is the same each time as well as the uid, unlike the
    // public sign-in, which gives a new token per call.
    EXPECT_EQ(first->body, second->body);
    EXPECT_NE(first->body, other->body);
    const nlohmann::json user = nlohmann::json::parse(first->body);
    EXPECT_TRUE(user["uid"].is_string() && user["token"].is_string()) << first->body;
    for (const char* bad : {"", "{}", R"({"deviceId":""})", R"({"deviceId":1})"})
        EXPECT_EQ(Post("/cloud/auth/anonymous", bad)->status, 400) << bad;
}

TEST_F(BackendRoutesTest, CloudRecordsAreReadWholeOrByChildAndReplacedWhole)
{
    const std::string token = CloudToken("device");
    EXPECT_EQ(Get("/cloud/records/abc", token)->status, 404) << "nothing written yet";
    EXPECT_EQ(Get("/cloud/records/abc/c", token)->status, 404);
    ASSERT_EQ(Put("/cloud/records/abc", R"({"c":3,"gi":"R0k="})", token)->status, 204);
    EXPECT_EQ(Get("/cloud/records/abc", token)->body, R"({"c":3,"gi":"R0k="})") << "kept as written";
    // A child is answered as JSON, not as bare text: a string keeps its quotes, while the number
    // below is just 3.
    EXPECT_EQ(Get("/cloud/records/abc/gi", token)->body, R"("R0k=")");
    EXPECT_EQ(Get("/cloud/records/abc/c", token)->body, "3");
    EXPECT_EQ(Get("/cloud/records/abc/d", token)->status, 404);
    ASSERT_EQ(Put("/cloud/records/abc", R"({"id":"abc","clr":"1"})", token)->status, 204);
    // The keys c and gi from the first write are gone, which shows that a Put replaces the record
    // and does not merge into it.
    EXPECT_EQ(Get("/cloud/records/abc", token)->body, R"({"id":"abc","clr":"1"})");
    // A record must be a JSON object. An array and a bare number are valid JSON and are refused
    // all the same.
    for (const char* bad : {"", "[1]", "not json", "3"})
        EXPECT_EQ(Put("/cloud/records/abc", bad, token)->status, 400) << bad;
    EXPECT_EQ(Get("/cloud/records/abc", "forged")->status, 401);
    EXPECT_EQ(Put("/cloud/records/abc", "{}", "forged")->status, 401);
    EXPECT_EQ(Get("/cloud/records/abc", SignIn("device")["token"])->status, 401)
        << "a backend token is not a cloud token";
}

TEST_F(BackendRoutesTest, ARecordBelongsToTheUserWhoWroteItFirst)
{
    const std::string owner = CloudToken("owner");
    const std::string other = CloudToken("other");
    ASSERT_EQ(Put("/cloud/records/r", R"({"c":1})", owner)->status, 204);
    // The token is valid here, so the refusal is 403 and not 401: the caller is known but does not
    // own the record.
    EXPECT_EQ(Put("/cloud/records/r", R"({"c":9})", other)->status, 403);
    EXPECT_EQ(Get("/cloud/records/r", owner)->body, R"({"c":1})") << "the refused write changed nothing";
    EXPECT_EQ(Put("/cloud/records/r", R"({"c":2})", owner)->status, 204);
}

TEST_F(BackendRoutesTest, CloudUsersAndRecordsSurviveARestart)
{
    const std::string token = CloudToken("device");
    ASSERT_EQ(Put("/cloud/records/r", R"({"c":5})", token)->status, 204);
    Restart();
    // Signing in again after the restart gives the identical token, so the cloud user was read
    // back and not made anew.
    EXPECT_EQ(CloudToken("device"), token);
    EXPECT_EQ(Get("/cloud/records/r", token)->body, R"({"c":5})");
}

TEST_F(BackendRoutesTest, TheCloudKnobsFailOrHoldARoute)
{
    const std::string token = CloudToken("device");
    // The knobs call these routes /cloud/write and /cloud/read, although the requests themselves
    // go to /cloud/records/r.
    ASSERT_EQ(Post("/dev/fail", R"({"route":"/cloud/write","status":500})")->status, 204);
    EXPECT_EQ(Put("/cloud/records/r", "{}", token)->status, 500);
    EXPECT_EQ(Put("/cloud/records/r", "{}", token)->status, 204);

    ASSERT_EQ(Post("/dev/stall", R"({"route":"/cloud/read","seconds":60})")->status, 204);
    // Written by the reader thread and read by this one, hence atomic. Zero means that no answer
    // has come yet.
    std::atomic<int> status{0};
    std::thread reader([&] { status = Get("/cloud/records/r", token)->status; });
    // Blocks until the server really holds the read, so the check does not depend on timing. The
    // limit of 30 seconds is below the 60 of the stall, so a hold seen here has not run out by
    // itself.
    const bool held = m_Backend->Stalls.WaitUntilHolding(std::chrono::seconds(30));
    // Sampled before the release, since afterwards the reader may store 200 at any moment.
    const int answeredWhileHeld = status.load();
    // The release and the join come before the expectations: the held read ends early instead of
    // taking 60 seconds, and the thread is finished whatever the checks find.
    m_Backend->Stalls.ReleaseAll();
    reader.join();
    EXPECT_TRUE(held) << "the read is held";
    EXPECT_EQ(answeredWhileHeld, 0) << "no answer while held";
    EXPECT_EQ(status.load(), 200);
    for (const char* bad : {"{}", R"({"route":"/cloud/read","seconds":-1})"})
        EXPECT_EQ(Post("/dev/stall", bad)->status, 400) << bad;
}

TEST_F(BackendRoutesTest, AProviderProfileIsReachableOnlyFromSessionsThatLinkedItsAccount)
{
    const std::string first = CloudToken("first-device");
    const std::string second = CloudToken("second-device");
    const std::string stranger = CloudToken("stranger");
    // Links the session of the token to an account of provider 1 and returns the status. The
    // profileId is always p, the same key as the record used below, so the links compete for one
    // record.
    const auto link = [&](const std::string& token, const std::string& userId)
    {
        return Post("/cloud/link",
                    nlohmann::json{{"provider", 1}, {"userId", userId}, {"profileId", "p"}, {"credential", "c"}}.dump(),
                    token)
            ->status;
    };
    // The first link binds record p to the account fb-user. From then on access depends on the
    // linked account, not on which device wrote the record.
    ASSERT_EQ(link(first, "fb-user"), 204);
    ASSERT_EQ(Put("/cloud/records/p", R"({"c":4})", first)->status, 204);

    // Not linked: no read, no child, no write, even of a record it never saw.
    EXPECT_EQ(Get("/cloud/records/p", stranger)->status, 403);
    EXPECT_EQ(Get("/cloud/records/p/c", stranger)->status, 403);
    EXPECT_EQ(Put("/cloud/records/p", R"({"c":9})", stranger)->status, 403);
    EXPECT_EQ(link(stranger, "another-user"), 403) << "the record is bound to the first account";
    // Repeated after the refused link, to show that the attempt gave the stranger no access.
    EXPECT_EQ(Get("/cloud/records/p", stranger)->status, 403);

    // Another device of the same account: reads and writes the record its first link wrote.
    ASSERT_EQ(link(second, "fb-user"), 204);
    EXPECT_EQ(Get("/cloud/records/p", second)->body, R"({"c":4})");
    EXPECT_EQ(Put("/cloud/records/p", R"({"c":5})", second)->status, 204);
    // Read through the first device, so both sessions share one record and not a copy each.
    EXPECT_EQ(Get("/cloud/records/p/c", first)->body, "5");
    EXPECT_EQ(link(second, "fb-user"), 204) << "linking again is harmless";

    Restart();
    // The tokens taken before the restart are used again, so both the sessions and their links
    // have to come back from the file.
    EXPECT_EQ(Get("/cloud/records/p", second)->body, R"({"c":5})") << "links are kept";
    EXPECT_EQ(Get("/cloud/records/p", stranger)->status, 403);
}

TEST_F(BackendRoutesTest, ALinkNeedsACloudTokenAndEveryFieldWithACredential)
{
    const std::string token = CloudToken("device");
    // A complete, acceptable body. Each case below changes one field of it, so a 400 can be put
    // down to that field.
    const nlohmann::json whole{{"provider", 2}, {"userId", "apple-user"}, {"profileId", "q"}, {"credential", "c"}};
    EXPECT_EQ(Post("/cloud/link", whole.dump())->status, 401);
    EXPECT_EQ(Post("/cloud/link", whole.dump(), "forged")->status, 401);
    // A null value stands for removing the key, other values replace it. Providers 0 and 3 are
    // refused, while 1 and 2 are accepted in these tests.
    const std::pair<const char*, nlohmann::json> missing[] = {
        {"credential", ""}, {"credential", nullptr}, {"provider", 0},  {"provider", 3},
        {"userId", ""},     {"profileId", ""},       {"profileId", 7},
    };
    for (const auto& [key, value] : missing)
    {
        nlohmann::json body = whole;
        if (value.is_null())
            body.erase(key);
        else
            body[key] = value;
        EXPECT_EQ(Post("/cloud/link", body.dump(), token)->status, 400) << body.dump();
    }
    EXPECT_EQ(Post("/cloud/link", "not json", token)->status, 400);
    // Had a refused link bound q to an account, this session would get 403 as the stranger does in
    // the test above; 404 means the record is still unclaimed.
    EXPECT_EQ(Get("/cloud/records/q", token)->status, 404) << "no refused link bound the record";
    ASSERT_EQ(Post("/dev/fail", R"({"route":"/cloud/link","status":503})")->status, 204);
    // The same body gets 503 once and is accepted on the next try, so a client can simply repeat a
    // failed link.
    EXPECT_EQ(Post("/cloud/link", whole.dump(), token)->status, 503);
    EXPECT_EQ(Post("/cloud/link", whole.dump(), token)->status, 204);
}
