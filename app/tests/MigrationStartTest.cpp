#include "AppTestSupport.h"

#include "engine/text/DateTime.h"

using namespace AppTests;

// A returning player whose saved version record says the last run was 2.5.1: the first start of
// this build repairs the saved data (each migration says what it did) before the hub shows.
TEST(Game, AProfileUpdatedFrom251RunsItsMigrationsAtStartAndShowsTheHub)
{
    Engine::Testing::LocalHttpServer server([](httplib::Server& routes) { DevServer::RegisterAllRoutes(routes); });
    Engine::Testing::TemporaryFolder data;
    Engine::Storage::Prefs::Open(data.Path());
    SeedReturningPlayer();
    // Offered something just now, so no offer is due and the picture is of the hub alone.
    const std::string now = std::to_string(Engine::DateTime::UtcNow().Ticks());
    Engine::Storage::Prefs::SetString("Special_Offers", R"({"ActiveOffers":[],"LastOfferShow":{"_ticks":)" + now +
                                                            R"(},"LastOfferAddedBySystem":[{"_ticks":)" + now + "}]}");
    Engine::Storage::Prefs::SetString("VersionInfo",
                                      R"({"LastVersion":241,"CurrentVersion":251,"AppWasUpdated":false})");
    Engine::Storage::Prefs::Save();
    Engine::Storage::Prefs::Close();

    const std::string path = Engine::Testing::ScreenshotPath("updated-from-251.png");
    Child child =
        Spawn({"--headless", "--frames", "300", "--screenshot", path, "--content", ZELVAN_CONTENT_DIR, "--data-dir",
               data.Path().string()},
              {"ZELVAN_PROBE_URLS=" + server.BaseUrl() + "/generate_204", "ZELVAN_BACKEND_URL=" + server.BaseUrl()});
    std::string seen;
    ReadAll(child, seen);
    ASSERT_EQ(ExitStatus(child), 0) << seen;
    EXPECT_NE(seen.find("MigrationRudoridadCampaignUnlockCommand: the first campaign is not finished"),
              std::string::npos)
        << seen;
    EXPECT_NE(seen.find("MigrationDailyRewardsCommand: 0 days played become 0"), std::string::npos) << seen;
    EXPECT_NE(seen.find("MigrationCampaignPowerOffsetCommand: "), std::string::npos) << seen;
    EXPECT_EQ(seen.find("MigrationTutorialRevertCommand"), std::string::npos) << "not from 251: " << seen;
    ExpectTheHub(path);

    // The record now holds this build, so the next start repairs nothing.
    Engine::Storage::Prefs::Open(data.Path());
    const std::string version = Engine::Storage::Prefs::GetString("VersionInfo");
    Engine::Storage::Prefs::Close();
    EXPECT_EQ(version.find("\"CurrentVersion\":251"), std::string::npos) << version;
    const std::string again = RunShippedGame(data, server.BaseUrl());
    EXPECT_EQ(again.find("MigrationRudoridadCampaignUnlockCommand"), std::string::npos) << again;
}
