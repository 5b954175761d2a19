/*
 * Runs the same purchase twice, once with a store that grants it and once with one that refuses,
 * and compares whether the auto-heal is active afterwards. Both tests share one helper that seeds
 * the player, puts the offer on sale in the running game, opens the pre-fight popup and clicks the
 * offer. The helper's return value is the auto-heal's state, while problems on the way are
 * recorded as failed expectations.
 */
#include "AppTestSupport.h"

#include "engine/platform/Store.h"
#include "game/Map/IArmyAutoHeal.h"
#include "game/PreFightPopup/ArmyHealingPanel.h"
#include "game/Settings/AutoHealSettings.h"
#include "game/Settings/SettingsManager.h"

using namespace AppTests;

namespace
{
    // A returning player whose army is short of creatures presses fight on the hub with the
    // auto-heal on sale: the pre-fight popup offers it at the store's price, and its button buys it
    // from the store stand-in, which grants or refuses as told. Whether the auto-heal runs after.
    bool BuyTheAutoHealFromThePreFightPopup(bool storeGrants, const std::string& pictureName)
    {
        using Scripts::Runtime::Screens::BattleScreen;
        using Scripts::Runtime::Screens::ZelvanScreenHolder;
        using Scripts::Screens::Popups::PreFightPopup;
        InProcessOutside outside;
        // Written on every run, in both directions, so a refusal set by one test cannot carry over
        // into the next.
        Engine::Platform::Store::Options().PurchaseFails = !storeGrants;
        SeedTutorialsDone();
        SeedArmyShortOfCreatures();
        SeedReturningPlayer();
        Engine::Storage::Prefs::SetString(
            "Battle_Progress",
            R"({"BattlesWon":9,"ArenaProgres":{"Unlocked":true,"ArenaRank":1,"MaxArenaReached":4}})");
        Engine::Storage::Prefs::Save();
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        const auto settled = [&holder] { return holder != nullptr && !holder->IsProcessing(); };
        EXPECT_TRUE(game.ReachTheSettledHub(holder));
        // The helper returns a value, so the ASSERT macros, which leave with a bare return, cannot
        // be used in it. Each step instead records a failure with EXPECT and then returns. For the
        // refused purchase false is also the expected answer, but the recorded failure still fails
        // that test.
        if (holder == nullptr)
            return false;
        // The shipped settings keep the offer off; this run sells it.
        auto* settings = dynamic_cast<Scripts::Runtime::Settings::AutoHealSettings*>(
            Scripts::Runtime::Settings::SettingsManager::AutoHealSettings());
        EXPECT_NE(settings, nullptr);
        if (settings == nullptr)
            return false;
        // Changed on the settings object of the running game, and before the fight button is
        // clicked, since the popup that shows the offer opens only after that click.
        settings->Enabled = true;
        settings->FreeHealPeriod = Engine::TimeSpan::FromSeconds(3600);
        settings->OfferShowHealTime = Engine::TimeSpan::FromSeconds(1);

        auto* hub = holder->GetOnStack<BattleScreen>(true);
        Engine::Input::InputInjector input;
        Click(runtime, input, hub->BattleButton->Owner());
        PreFightPopup* popup = nullptr;
        EXPECT_TRUE(runtime.RunUntil(
            [&]
            {
                // Looked up again on each poll; the null check after the wait covers a popup that
                // did not come up in time.
                popup = dynamic_cast<PreFightPopup*>(holder->GetOnStack<PreFightPopup>(true));
                return popup != nullptr && settled();
            },
            std::chrono::seconds(30)));
        if (popup == nullptr)
            return false;
        runtime.RunFrames(30);
        auto* healing = popup->ArmyHealing.Get();
        EXPECT_NE(healing, nullptr);
        if (healing == nullptr)
            return false;
        EXPECT_TRUE(healing->AutoHealOfferButton->Owner()->ActiveInHierarchy());
        EXPECT_EQ(healing->AutoHealProductCost->GetText(), "€2.99") << "the store's price of the product";

        Click(runtime, input, healing->AutoHealOfferButton->Owner());
        // The granted and the refused purchase get the same 30 frames. As these are enough for a
        // grant to take effect, a false answer in the other run does not come from asking too
        // early.
        runtime.RunFrames(30);
        auto* autoHeal = Scripts::Runtime::Boothstrap::ZelvanGameContext::Instance()
                             ->ServiceLocator()
                             .Get<Scripts::Runtime::Map::IArmyAutoHeal>();
        EXPECT_NE(autoHeal, nullptr);
        if (!pictureName.empty())
        {
            game.pipeline->SetScreenshotPath(Engine::Testing::ScreenshotPath(pictureName));
            runtime.RunFrames(1);
            EXPECT_TRUE(game.pipeline->WriteScreenshot()) << pictureName;
            game.pipeline->SetScreenshotPath("");
        }
        return autoHeal != nullptr && autoHeal->IsAutoHealActive();
    }
} // namespace

// The picture is prefight-autoheal.png, after the purchase.
TEST(Game, TheAutoHealBoughtFromThePreFightPopupRunsAtOnce)
{
    EXPECT_TRUE(BuyTheAutoHealFromThePreFightPopup(true, "prefight-autoheal.png"));
}

// Differs from the test above only in the store's answer and the picture, so an inactive auto-heal
// here is down to the refusal.
TEST(Game, AnAutoHealTheStoreRefusesGrantsNothing)
{
    EXPECT_FALSE(BuyTheAutoHealFromThePreFightPopup(false, ""));
}
