/*
 * Checks when the game asks for a rating and what accepting does. The saved progress gives the
 * player enough wins, sped-up game time carries the session past the cooldown, and closing the
 * settings shows the hub again, which brings the popup. The tap on its button is then followed to
 * the browser and, once the game has ended, to the saved data.
 */
#include "AppTestSupport.h"

#include "engine/platform/Browser.h"
#include "engine/storage/Prefs.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/Popups/RateUsPopup.h"
#include "game/Popups/SpecialOfferPopup.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::SettingsPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::RateUsPopup;
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;

    // Finds a button by the exact name of its object; null when the root has none, which the
    // callers check before tapping.
    Engine::SceneObject* ButtonNamed(Engine::SceneObject* root, const std::string& name)
    {
        for (auto* button : root->GetComponentsInChildren<Engine::UI::Button>())
            if (button->Owner()->Name() == name)
                return button->Owner();
        return nullptr;
    }
} // namespace

// A player with 15 battles won plays on past the rate-us cooldown (300 s of
// game time, run fast); back on the hub from the settings, the invitation to
// rate comes up (rate-us.png). Rating it opens the store page in the browser
// and is saved, so the next start does not ask again.
TEST(Game, FifteenBattlesWonAndTheCooldownPastBringTheRateUsPopupWhoseRatingOpensTheStorePage)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    // The wins are written as saved progress before the game is constructed, so it loads them at
    // its start.
    Engine::Storage::Prefs::SetString(
        "Battle_Progress", R"({"BattlesWon":15,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":1}})");
    Engine::Storage::Prefs::Save();
    // The list of opened pages is compared as a whole further down, so it has to start empty.
    Engine::Platform::Browser::Reset();
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        EXPECT_EQ(holder->GetOnStack<RateUsPopup>(false), nullptr) << "not before the cooldown";

        // The wait is measured in scaled time: 305 seconds pass the 300 of the cooldown, and at 30
        // times the speed they take a little over ten real seconds. The scale goes back to 1
        // before the taps, so the popups run at normal speed.
        const float from = Engine::Time::ScaledTime();
        Engine::Time::SetTimeScale(30);
        ASSERT_TRUE(
            runtime.RunUntil([&] { return Engine::Time::ScaledTime() - from > 305; }, std::chrono::seconds(120)));
        Engine::Time::SetTimeScale(1);

        Engine::Input::InputInjector input;
        BattleScreen* hub = WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(20));
        ASSERT_NE(hub, nullptr);
        Click(runtime, input, hub->SettingsButton->Owner());
        SettingsPopup* settings = WaitForTop<SettingsPopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(settings, nullptr);
        Engine::SceneObject* close = ButtonNamed(settings->Owner(), "Close");
        ASSERT_NE(close, nullptr);
        Click(runtime, input, close);

        // Offers on sale may come first over the hub: not now.
        RateUsPopup* rate = nullptr;
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                // An offer on top would keep the popup from being the settled top screen, so each
                // poll closes the one it finds and looks again.
                if (auto* offer = SettledTop<SpecialOfferPopup>(holder))
                    offer->CloseClick();
                return (rate = SettledTop<RateUsPopup>(holder)) != nullptr;
            },
            std::chrono::seconds(30)))
            << "the hub shown again asks to rate";
        runtime.RunFrames(30);
        Picture(game, "rate-us.png");

        Engine::SceneObject* rateButton = ButtonNamed(rate->Owner(), "Rate");
        ASSERT_NE(rateButton, nullptr);
        Click(runtime, input, rateButton);
        ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<RateUsPopup>(false) == nullptr; },
                                     std::chrono::seconds(10)));
        EXPECT_EQ(Engine::Platform::Browser::Opened(),
                  std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.korvel.zelvan"});
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }
    // Read after the game's block has ended, so this is what a next start would find.
    const std::string saved = Engine::Storage::Prefs::GetString("Rate_Us_Data");
    EXPECT_NE(saved.find("\"Rated\":true"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\"RateUsShown\":1"), std::string::npos) << saved;
}
