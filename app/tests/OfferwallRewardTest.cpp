/*
 * Starts the game three times in one process over the same saved preferences, comparing the gem
 * balance of each run with the first. The first run only measures, the second finds 150 credits
 * waiting and the third checks that the balance holds. Each game lives in its own block, so it is
 * torn down before the record is written or the next one starts, while the state declared ahead of
 * the blocks outlasts them all. With 20 gems at first, both later runs must read 170.
 */
#include "AppTestSupport.h"

#include "engine/storage/Prefs.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Popups/OfferwallRewardPopup.h"
#include "game/Popups/SpecialOfferPopup.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::SettingsPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::OfferwallRewardPopup;
    using Scripts::Runtime::Screens::Popups::SpecialOfferPopup;

    // Gives -1 when the currency settings or the wallet cannot be had, a value the first run's
    // check for at least 0 turns into a failure.
    int64_t Gems()
    {
        const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
            Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
        auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>();
        if (currencies == nullptr || wallet == nullptr)
            return -1;
        return (*wallet)[*currencies->Gems.Get()];
    }
} // namespace

// Credits the offer wall paid while the game was closed wait in "Offerwall_Data": the next entry of
// the hub shows them as gems in the offer wall's reward popup, granted once when it comes up, and
// the record is emptied, so a further start pays nothing again.
TEST(Game, OfferwallCreditsWaitingAtStartArePaidOnceAsGemsInTheRewardPopupOverTheHub)
{
    InProcessOutside outside;
    SeedTutorialsDone();
    SeedReturningPlayer();
    int64_t before = -1;
    {
        InProcessGame game;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        before = Gems();
        ASSERT_GE(before, 0);
    }
    // Written between two runs, so the balance measured before holds none of these credits and the
    // next start finds them already saved.
    Engine::Storage::Prefs::SetString("Offerwall_Data", R"({"CreditsToAdd":150})");
    Engine::Storage::Prefs::Save();
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder, true));
        // The first screen of a start is no entry of the hub: back from the settings is one.
        Engine::Input::InputInjector input;
        auto* hub = WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(20));
        ASSERT_NE(hub, nullptr);
        Click(runtime, input, hub->SettingsButton->Owner());
        ASSERT_NE(WaitForTop<SettingsPopup>(runtime, holder, std::chrono::seconds(10)), nullptr);
        // The key stays down for one frame so that the game sees the press before the release.
        input.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        input.ReleaseKey(Engine::Input::Key::Escape);
        OfferwallRewardPopup* popup = nullptr;
        // Special offers may come up ahead of the reward, so each poll closes the one on top and
        // looks again. The same condition sets the popup pointer, which is therefore not null once
        // the wait succeeds.
        ASSERT_TRUE(runtime.RunUntil(
            [&]
            {
                if (auto* offer = SettledTop<SpecialOfferPopup>(holder))
                    offer->CloseClick();
                return (popup = SettledTop<OfferwallRewardPopup>(holder)) != nullptr;
            },
            std::chrono::seconds(30)))
            << "the hub shows the waiting credits";
        EXPECT_EQ(Gems(), before + 150) << "granted as the popup comes up";
        EXPECT_EQ(Engine::Storage::Prefs::GetString("Offerwall_Data").find("\"CreditsToAdd\":150"), std::string::npos)
            << Engine::Storage::Prefs::GetString("Offerwall_Data");

        Engine::SceneObject* panel = ChildNamed(popup->Owner(), "Panel");
        Engine::SceneObject* claim = panel != nullptr ? ChildNamed(panel, "Claim") : nullptr;
        ASSERT_NE(claim, nullptr);
        Click(runtime, input, claim);
        ASSERT_TRUE(game.SettleOffers(*holder));
        EXPECT_EQ(holder->GetOnStack<OfferwallRewardPopup>(false), nullptr);
        // The same sum as before the click: a second grant on claim would show here as 300 over
        // the start.
        EXPECT_EQ(Gems(), before + 150) << "the claim only plays the flight";
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }
    {
        InProcessGame game;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        EXPECT_EQ(Gems(), before + 150) << "nothing paid again";
    }
}
