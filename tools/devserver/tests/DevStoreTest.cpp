/*
 * Tests the store without HTTP. Times are passed in as plain seconds, so expiry is checked without
 * waiting, and a restart is played by closing one store and opening another over the same folder.
 */
#include "tools/devserver/DevStore.h"

#include "engine/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>

using DevServer::DevStore;

TEST(DevStore, PlayersTokensAndSessionsSurviveARestart)
{
    Engine::Testing::TemporaryFolder folder;
    // Neither folder exists yet, so the store has to create both levels.
    const std::filesystem::path data = folder.Path() / "nested" / "data";
    DevStore::Identity first;
    {
        // The inner scope destroys this store before the next one opens the same file.
        DevStore store(data);
        first = store.SignIn("device-a", 1000);
        store.RecordSession(first.PlayerId, R"({"appVersion":"1.0"})", 1001);
    }
    EXPECT_TRUE(std::filesystem::exists(data / DevStore::FileName));
    DevStore reopened(data);
    EXPECT_EQ(reopened.PlayerOfToken(first.Token, 1002), first.PlayerId);
    EXPECT_EQ(reopened.Sessions(first.PlayerId), std::vector<std::string>{R"({"appVersion":"1.0"})"});
    const DevStore::Identity again = reopened.SignIn("device-a", 2000);
    EXPECT_EQ(again.PlayerId, first.PlayerId);
    // The player belongs to the device and stays; the token belongs to the sign-in and is new.
    EXPECT_NE(again.Token, first.Token);
    EXPECT_NE(reopened.SignIn("device-b", 2000).PlayerId, first.PlayerId);
    EXPECT_TRUE(reopened.Profile(first.PlayerId).has_value());
}

TEST(DevStore, ATokenEndsAtItsExpiryAndAnUnknownOneIsNobodys)
{
    const auto store = DevStore::InMemory();
    const DevStore::Identity identity = store->SignIn("device", 1000);
    EXPECT_EQ(identity.ExpiresAt, 1000 + DevStore::TokenLifetimeSeconds);
    // The expiry itself is already too late: a token is good up to one second before ExpiresAt and
    // refused at ExpiresAt.
    EXPECT_TRUE(store->PlayerOfToken(identity.Token, identity.ExpiresAt - 1).has_value());
    EXPECT_FALSE(store->PlayerOfToken(identity.Token, identity.ExpiresAt).has_value());
    EXPECT_FALSE(store->PlayerOfToken("nobody", 1000).has_value());
    EXPECT_FALSE(store->Profile("nobody").has_value());
}

TEST(DevStore, AFolderThatCannotBeMadeIsAClearError)
{
    Engine::Testing::TemporaryFolder folder;
    // A regular file where a parent folder is needed makes creating the folder fail, whatever
    // rights the user has.
    const std::filesystem::path blocker = folder.Path() / "file";
    std::ofstream(blocker) << "not a folder";
    try
    {
        DevStore store(blocker / "data");
        // Reached only if the constructor did not throw.
        FAIL() << "a store opened under a file";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("cannot create the folder"), std::string::npos) << error.what();
    }
}
