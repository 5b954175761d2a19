#include "AppTestSupport.h"

#include "engine/log/Log.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/OfferwallSdk.h"
#include "engine/storage/Prefs.h"
#include "game/PreFightPopup/ArmyHealingPanel.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
} // namespace

// A returning player whose army is short of creatures watches the healing panel's video: the
// stand-in plays it for a second and the army is healed then. The picture is prefight-video-heal.png.
TEST_F(ReturningPlayer, ThePreFightVideoHealHealsTheArmyAfterTheStandInsVideo)
{
    using Scripts::Screens::Popups::PreFightPopup;
    SeedArmyShortOfCreatures();
    auto* hub = SettledHubScreen(game, holder, 0);
    ASSERT_NE(hub, nullptr);
    Engine::Input::InputInjector input;
    Click(runtime, input, hub->BattleButton->Owner());
    PreFightPopup* popup = nullptr;
    ASSERT_TRUE(runtime.RunUntil(
        [&]
        {
            popup = dynamic_cast<PreFightPopup*>(holder->GetOnStack<PreFightPopup>(true));
            return popup != nullptr && !holder->IsProcessing();
        },
        std::chrono::seconds(30)));
    runtime.RunFrames(30);
    auto* healing = popup->ArmyHealing.Get();
    ASSERT_NE(healing, nullptr);
    Engine::SceneObject* video = healing->VideoHealButton->Owner();
    ASSERT_TRUE(video->ActiveInHierarchy()) << "the army needs healing";

    Click(runtime, input, video);
    EXPECT_EQ(Engine::Platform::AdMediation::CallsOf("ShowRewardedVideo"),
              (std::vector<Engine::Platform::AdMediation::Call>{{"ShowRewardedVideo", "heal_army"}}));
    runtime.RunFrames(40);
    EXPECT_TRUE(video->ActiveInHierarchy()) << "not before the video has played";
    int frames = 0;
    EXPECT_TRUE(runtime.RunUntil(
        [&]
        {
            ++frames;
            return !video->ActiveInHierarchy();
        },
        std::chrono::seconds(10)));
    EXPECT_LT(frames, 60) << "healed about a second after the tap";
    EXPECT_TRUE(healing->FightButton->Owner()->ActiveInHierarchy()) << "the healed army fights";
    Picture(game, "prefight-video-heal.png");
}

// The real start brings both ads SDKs' stand-ins up without their keys (empty as shipped); with the
// wall reporting 150 earned, the hub's entry after the wall has connected asks for the credits and
// keeps them in "Offerwall_Data".
TEST(Game, TheAdsStandInsStartWithoutKeysAndOfferwallCreditsReachTheSavedRecordAtAHubEntry)
{
    Engine::Log::ScopedCapture log;
    InProcessOutside outside;
    Engine::Platform::OfferwallOptions earned;
    earned.CurrencyEarned = 150;
    Engine::Platform::OfferwallSdk::Configure(earned);
    SeedTutorialsDone();
    SeedReturningPlayer();
    InProcessGame game;
    auto& runtime = game.runtime;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    EXPECT_TRUE(log.Contains("ads mediation: the SDK would start without an application key (stand-in)"));
    EXPECT_TRUE(log.Contains("offerwall: the SDK would connect without an SDK key (stand-in)"));
    EXPECT_TRUE(runtime.RunUntil(
        [] {
            return Engine::Storage::Prefs::GetString("Offerwall_Data").find("\"CreditsToAdd\":150") !=
                   std::string::npos;
        },
        std::chrono::seconds(20)))
        << Engine::Storage::Prefs::GetString("Offerwall_Data");
    EXPECT_EQ(Engine::Platform::OfferwallSdk::CallsOf("SpendCurrency").size(), 1u);
}
