/*
 * Runs the cloud auth and database clients over local HTTP against a dev server with an in-memory
 * store. The auth object is handed to the database client, so signing in decides which records its
 * requests may reach. Await runs a task to its end on the runtime and rethrows its failure.
 * Stalled routes keep a request open so that queueing and cancelling can be observed.
 */
#include "engine/platform/CloudDatabase.h"
#include "engine/platform/CloudAuth.h"
#include "engine/platform/CloudSdk.h"

#include "engine/async/OperationCanceled.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "tools/devserver/Routes.h"

#include <gtest/gtest.h>

using Engine::Platform::CloudAuth;
using Engine::Platform::CloudDatabase;

namespace
{
    class CloudDatabaseTest : public ::testing::Test
    {
    protected:
        // Runs before the members are destroyed, so held requests are let go before the server
        // shuts down and cannot delay it.
        ~CloudDatabaseTest() override { m_Backend->Stalls.ReleaseAll(); }

        void Stall(const char* route, int count) { m_Backend->Stalls.Arm(route, count, 60); }

        Engine::Testing::HeadlessRuntime m_Runtime;
        // Declaration order matters: the server's route callback reads m_Backend, and both clients
        // need the server's address. Destruction runs in reverse, so the clients go before the
        // server.
        std::shared_ptr<DevServer::Backend> m_Backend =
            std::make_shared<DevServer::Backend>(DevServer::DevStore::InMemory());
        Engine::Testing::LocalHttpServer m_Server{[this](httplib::Server& server)
                                                  { DevServer::RegisterAllRoutes(server, m_Backend); }};
        CloudAuth m_Auth{m_Server.BaseUrl()};
        CloudDatabase m_Database{m_Server.BaseUrl(), m_Auth};
    };
} // namespace

TEST_F(CloudDatabaseTest, ASignedInUserReadsAndReplacesRecords)
{
    EXPECT_THROW(m_Runtime.Await(m_Database.GetRecordAsync("r")), std::runtime_error) << "no user, no token: 401";
    m_Runtime.Await(m_Auth.SignInAnonymouslyAsync("device"));
    ASSERT_TRUE(m_Auth.CurrentUser());
    // Copied, because the next sign-in may replace the current user.
    const std::string uid = m_Auth.CurrentUser()->UserId;
    m_Runtime.Await(m_Auth.SignInAnonymouslyAsync("device"));
    EXPECT_EQ(m_Auth.CurrentUser()->UserId, uid) << "the same user for the same device";

    // A missing record is an empty optional, not an exception, unlike the refused request above.
    EXPECT_EQ(m_Runtime.Await(m_Database.GetRecordAsync("r")), std::nullopt);
    m_Runtime.Await(m_Database.SetRawJsonAsync("r", R"({"c":2,"gi":"abc"})"));
    EXPECT_EQ(m_Runtime.Await(m_Database.GetRecordAsync("r")), std::optional<std::string>(R"({"c":2,"gi":"abc"})"));
    // A string child comes back without its JSON quotes, while a number comes back as its text.
    EXPECT_EQ(m_Runtime.Await(m_Database.GetChildAsync("r", "gi")), std::optional<std::string>("abc"));
    EXPECT_EQ(m_Runtime.Await(m_Database.GetChildAsync("r", "c")), std::optional<std::string>("2"));
    EXPECT_EQ(m_Runtime.Await(m_Database.GetChildAsync("r", "none")), std::nullopt);
    EXPECT_EQ(m_Runtime.Await(m_Database.GetRecordAsync("a/b?c")), std::nullopt) << "ids are one path segment";
}

TEST_F(CloudDatabaseTest, CancellingQueuedWritesLeavesOnlyTheNewest)
{
    m_Runtime.Await(m_Auth.SignInAnonymouslyAsync("device"));
    // Armed before the first write starts, so that exactly this one is held.
    Stall("/cloud/write", 1);
    const Engine::Task<> first = m_Database.SetRawJsonAsync("r", R"({"c":1})");
    const Engine::Task<> second = m_Database.SetRawJsonAsync("r", R"({"c":2})");
    m_Runtime.RunFrames(10);
    EXPECT_FALSE(first.IsCompleted()) << "held by the server";
    EXPECT_FALSE(second.IsCompleted()) << "one write at a time";
    // Cancels both the write held by the server and the one waiting behind it. The third is queued
    // afterwards and so is not affected.
    m_Database.CancelQueuedWrites();
    const Engine::Task<> third = m_Database.SetRawJsonAsync("r", R"({"c":3})");
    m_Runtime.Await(third);
    EXPECT_THROW(first.Result(), Engine::OperationCanceled);
    EXPECT_THROW(second.Result(), Engine::OperationCanceled);
    EXPECT_EQ(m_Runtime.Await(m_Database.GetRecordAsync("r")), std::optional<std::string>(R"({"c":3})"));
}

TEST_F(CloudDatabaseTest, WithoutAnAddressEveryRequestFails)
{
    // Leaves the address empty for the default instances used below; the fixture's own clients
    // keep theirs.
    Engine::Platform::CloudSdk::Reset();
    EXPECT_EQ(Engine::Platform::CloudSdk::Address(), "");
    EXPECT_THROW(m_Runtime.Await(CloudAuth::DefaultInstance().SignInAnonymouslyAsync("d")), std::runtime_error);
    EXPECT_THROW(m_Runtime.Await(CloudDatabase::DefaultInstance().GetRecordAsync("r")), std::runtime_error);
    Engine::Platform::CloudSdk::Reset();
}

TEST_F(CloudDatabaseTest, ALinkedAccountsRecordIsReachableFromEveryLinkedUserOnly)
{
    Engine::Platform::CloudAccountLink link{1, "fb-user", "account", "credential"};
    EXPECT_THROW(m_Runtime.Await(m_Auth.LinkAccountAsync(link)), std::runtime_error) << "nobody signed in";
    m_Runtime.Await(m_Auth.SignInAnonymouslyAsync("first"));
    m_Runtime.Await(m_Auth.LinkAccountAsync(link));
    // "account" is the record named in the link, so this write relies on the link made just
    // before.
    m_Runtime.Await(m_Database.SetRawJsonAsync("account", R"({"c":1})"));

    // Another device id gives another user, who has no access until linking with the same
    // credential.
    m_Runtime.Await(m_Auth.SignInAnonymouslyAsync("second"));
    EXPECT_THROW(m_Runtime.Await(m_Database.GetRecordAsync("account")), std::runtime_error) << "not linked: 403";
    EXPECT_THROW(m_Runtime.Await(m_Auth.LinkAccountAsync({1, "fb-user", "account", ""})), std::runtime_error)
        << "no credential";
    m_Runtime.Await(m_Auth.LinkAccountAsync(link));
    EXPECT_EQ(m_Runtime.Await(m_Database.GetRecordAsync("account")), std::optional<std::string>(R"({"c":1})"));
}
