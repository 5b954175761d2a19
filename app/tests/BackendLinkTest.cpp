#include "AppTestSupport.h"

#include "game/Backend/IGameBackendConnectionService.h"
#include "game/Boothstrap/ZelvanGameContext.h"
#include "game/Competitions/ICompetitionsService.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "tools/devserver/CompetitionSchedule.h"

#include <nlohmann/json.hpp>

using namespace AppTests;

// A start against the development server opens the session with the cloud record and the
// analytics id, joins the server's weekly competition and holds it as running; a gift queued on
// the server arrives as rewards once the game asks for notifications.
TEST_F(ReturningPlayer, AStartOpensTheBackendSessionJoinsTheCompetitionAndAGiftArrives)
{
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto& locator = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()->ServiceLocator();
    auto* connection = locator.Get<Scripts::Runtime::Backend::IGameBackendConnectionService>();
    ASSERT_NE(connection, nullptr);
    auto* competitions = locator.Get<Scripts::Runtime::Competitions::ICompetitionsService>();
    ASSERT_NE(competitions, nullptr);
    const std::vector<std::string> players = outside.backend->Store->PlayerIds();
    ASSERT_EQ(players.size(), 1u);
    const DevServer::ScheduledCompetition running = DevServer::WeeklySchedule(std::time(nullptr))[1];
    const auto joined = [&]
    {
        for (const auto& [member, score] : outside.backend->Store->CompetitionScores(running.Id))
            if (member == players[0])
                return true;
        return false;
    };
    // The session, then the competition set-up with its join.
    ASSERT_TRUE(game.runtime.RunUntil([&] { return joined() && competitions->IsCompetitionActiveTime(); },
                                      std::chrono::seconds(60)));
    const std::vector<std::string> sessions = outside.backend->Store->Sessions(players[0]);
    ASSERT_FALSE(sessions.empty());
    const nlohmann::json session = nlohmann::json::parse(sessions.back());
    EXPECT_FALSE(session["dataId"].get<std::string>().empty()) << sessions.back();
    EXPECT_FALSE(session["korvId"].get<std::string>().empty()) << sessions.back();
    EXPECT_EQ(competitions->CurrentCompetitionType(),
              Scripts::Runtime::Competitions::CompetitionType::ArenaPointsEarned);

    std::vector<std::string> gifts;
    Engine::Delegate<void(Scripts::Events::RewardsAcquiredArgs*)> onRewards(
        [&gifts](Scripts::Events::RewardsAcquiredArgs* args)
        { gifts.push_back(args->SourceName + " " + std::to_string(args->SourceId)); });
    Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, onRewards);
    httplib::Client server("127.0.0.1", outside.probes.Port());
    const auto queued =
        server.Post("/dev/notify", R"({"type": "Resource Received", "payload": {"type": "Gold", "amount": 100}})",
                    "application/json");
    ASSERT_TRUE(queued && queued->status == 204);
    // Asked every frame until the gift arrives: an ask within the notification service's shortest
    // time between two polls is skipped, so one poll after the queueing is bound to come.
    EXPECT_TRUE(game.runtime.RunUntil(
        [&]
        {
            if (gifts.empty())
                connection->CheckForNotifications(true);
            return !gifts.empty();
        },
        std::chrono::seconds(30)));
    Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::REWARDS_ACQUIRED, onRewards);
    EXPECT_EQ(gifts, std::vector<std::string>{"Player_Gift -1"});
    // The rewards command shows the gift on the hub before the game goes.
    game.runtime.RunFrames(300);
}
