#include "tools/devserver/Routes.h"

#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace
{
    // The routes in-process over a store in a temporary folder; Restart opens the same file again.
    class BackendRoutesTest : public ::testing::Test
    {
    protected:
        BackendRoutesTest() { Start(); }
        ~BackendRoutesTest() override { Stop(); }

        void Start()
        {
            m_Server = std::make_unique<httplib::Server>();
            m_Backend = std::make_shared<DevServer::Backend>(std::make_unique<DevServer::DevStore>(m_Folder.Path()));
            DevServer::RegisterAllRoutes(*m_Server, m_Backend);
            m_Port = m_Server->bind_to_any_port(DevServer::LoopbackHost);
            ASSERT_GT(m_Port, 0);
            m_Listener = std::thread([this] { m_Server->listen_after_bind(); });
            while (!m_Server->is_running())
                std::this_thread::yield();
        }

        void Stop()
        {
            m_Server->stop();
            m_Listener.join();
            m_Backend.reset();
        }

        void Restart()
        {
            Stop();
            Start();
        }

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

        nlohmann::json SignIn(const std::string& deviceId)
        {
            const auto answer = Post("/public/auth/token", nlohmann::json{{"deviceId", deviceId}}.dump());
            EXPECT_TRUE(answer && answer->status == 200);
            return answer ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
        }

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
    EXPECT_EQ(first["expiresAt"].get<std::string>().size(), 20u) << first.dump();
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
    for (const std::string& token : {std::string(), std::string("forged")})
    {
        EXPECT_EQ(Post("/public/auth/session", "{}", token)->status, 401) << token;
        EXPECT_EQ(Get("/public/players/" + player, token)->status, 401) << token;
    }
    httplib::Client client(DevServer::LoopbackHost, m_Port);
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
    EXPECT_EQ(m_Backend->Store->Sessions(player),
              std::vector<std::string>{R"({"appVersion":"1.4.0","advertisingId":"ad","dataId":"d","korvId":"k"})"});

    const auto profile = Get("/public/players/" + player, token);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->status, 200);
    EXPECT_EQ(profile->body,
              R"({"id":")" + player + R"(","name":"","iconId":"","metrics":[],"resources":[],"army":[],"hero":null})");
    EXPECT_EQ(Get("/public/players/nobody", token)->status, 404);
    EXPECT_EQ(Get("/public/players/a%2Fb%3Fc", token)->status, 404);
}

TEST_F(BackendRoutesTest, DevFailMakesTheNextRequestsOfARouteAnswerTheStatus)
{
    const auto armed = Post("/dev/fail", R"({"route":"/public/auth/token","status":503,"count":2})");
    ASSERT_TRUE(armed);
    EXPECT_EQ(armed->status, 204);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Post("/public/auth/token", R"({"deviceId":"d"})")->status, 503);
    EXPECT_EQ(Post("/public/auth/token", R"({"deviceId":"d"})")->status, 200);

    const nlohmann::json identity = SignIn("d");
    ASSERT_EQ(Post("/dev/fail", R"({"route":"/public/players","status":404})")->status, 204);
    const std::string path = "/public/players/" + identity["playerId"].get<std::string>();
    EXPECT_EQ(Get(path, identity["token"])->status, 404);
    EXPECT_EQ(Get(path, identity["token"])->status, 200);
    for (const char* bad : {"{}", R"({"route":"/x"})", R"({"route":"/x","status":42})"})
        EXPECT_EQ(Post("/dev/fail", bad)->status, 400) << bad;
}

TEST_F(BackendRoutesTest, PlayersAndTokensSurviveARestart)
{
    const nlohmann::json before = SignIn("device");
    Restart();
    const auto profile = Get("/public/players/" + before["playerId"].get<std::string>(), before["token"]);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->status, 200);
    EXPECT_EQ(SignIn("device")["playerId"], before["playerId"]);
}
