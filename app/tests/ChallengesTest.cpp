#include "AppTestSupport.h"

#include "game/Battle/BattleResult.h"
#include "game/Challenges/ChallengesService.h"
#include "game/Challenges/IChallenge.h"
#include "game/Combat/BattleSourceData.h"
#include "game/Combat/GameResult.h"
#include "game/Events/ChannelId.h"
#include "game/Notifications/LocalNotificationService.h"
#include "game/Notifications/NotificationsHelper.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace AppTests;

namespace
{
    Scripts::Runtime::Challenges::ChallengesService* Challenges()
    {
        auto* context = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance();
        return context != nullptr
                   ? dynamic_cast<Scripts::Runtime::Challenges::ChallengesService*>(
                         context->ServiceLocator().Get<Scripts::Runtime::Challenges::IChallengesService>())
                   : nullptr;
    }

    void WinAnArenaBattle()
    {
        using namespace External_Assets::HexCombat::Scripts::Core;
        auto stats = std::make_shared<Scripts::Runtime::Analytics::BattleStatistics>();
        stats->PlayerOneResult = std::make_shared<PlayerResult>();
        stats->PlayerOneResult->Win = true;
        BattleResult result(stats);
        result.Source = std::make_shared<ArenaSourceData>(1);
        Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::Combat::BATTLE_RESULTED,
                                                   &result);
    }

    int32_t ArenaPoints()
    {
        for (auto* challenge : Challenges()->ActiveChallenges())
            if (challenge->ChallengeId().I == "dL8KA-8-TFu-pvesvEZGEQ")
                return challenge->CurrentPoints();
        return -1;
    }
} // namespace

// The sample challenges run every week: the first schedule pass of a fresh game starts both, the
// next start is announced, an arena win scores, and the next start of the game carries on.
TEST(Game, TheSampleChallengesStartAtTheFirstPassAndCarryTheirPointsIntoTheNextStart)
{
    InProcessOutside outside;
    SeedReturningPlayer();
    Scripts::Runtime::Notifications::NotificationsHelper::Reset();
    {
        InProcessGame game;
        Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        ASSERT_NE(Challenges(), nullptr);
        EXPECT_TRUE(Challenges()->Active());
        // While the game runs its notifications wait in the service; they are handed to the
        // system when the game is paused.
        auto* notifications = dynamic_cast<Scripts::Runtime::Notifications::LocalNotificationService*>(
            Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                ->ServiceLocator()
                .Get<Scripts::Runtime::Notifications::ILocalNotificationService>());
        ASSERT_NE(notifications, nullptr);
        EXPECT_TRUE(std::any_of(notifications->Registered().begin(), notifications->Registered().end(),
                                [](const auto& each) {
                                    return each.Id == Scripts::Runtime::Challenges::ChallengesService::NotificationId;
                                }));
        ASSERT_TRUE(game.runtime.RunUntil([] { return Challenges()->ActiveChallenges().size() == 2; },
                                          std::chrono::seconds(60)));
        WinAnArenaBattle();
        EXPECT_EQ(ArenaPoints(), 50);
        const auto saved = nlohmann::json::parse(Engine::Storage::Prefs::GetString("Challenges"));
        EXPECT_EQ(saved["ActiveChallenges"].size(), 2u);
        EXPECT_FALSE(Challenges()->GetChallenges().empty());
    }
    InProcessGame again;
    Scripts::Runtime::Screens::ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(again.ReachTheSettledHub(holder));
    ASSERT_NE(Challenges(), nullptr);
    EXPECT_EQ(Challenges()->ActiveChallenges().size(), 2u) << "restored at the start";
    EXPECT_EQ(ArenaPoints(), 50);
}
