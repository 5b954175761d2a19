/*
 * Plays one long session through the real interface with injected keys and clicks, then starts the
 * game again to see what was kept. The helpers above the test turn text into key presses, read the
 * currency balances as one comparable value, and name the top screen for a failure message. The
 * first game lives in an inner block, so it is destroyed before the restart, while the outside
 * world and the player id outlive it. The first run depends on order: the balances are read before
 * the code is redeemed, and the second try needs the first one to have succeeded.
 */
#include "AppTestSupport.h"
#include "ChestRewardTaps.h"

#include "engine/platform/Clipboard.h"
#include "engine/storage/Prefs.h"
#include "game/BattleHub/SettingsPopup.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Player/IPlayerDetails.h"
#include "game/Popups/ChestRewardPopup.h"
#include "game/Popups/PromoCodePopup.h"
#include "game/Settings/CurrencySettings.h"
#include "game/Settings/SettingsManager.h"

#include <cctype>
#include <typeinfo>

using namespace AppTests;

namespace
{
    using Scripts::Runtime::Screens::BattleScreen;
    using Scripts::Runtime::Screens::SettingsPopup;
    using Scripts::Runtime::Screens::ZelvanScreenHolder;
    using Scripts::Runtime::Screens::Popups::ChestRewardPopup;
    using Scripts::Runtime::Screens::Popups::PromoCodePopup;

    // Types the letters a key at a time, as a player at the keyboard, a capital with shift.
    void Type(Engine::Testing::HeadlessRuntime& runtime, Engine::Input::InputInjector& input, const std::string& text)
    {
        // Handles only the letters A to Z: 'R' is lowered to 'r', which gives Key::A + 17, so the
        // key values must run in alphabetical order. A digit or dash would land outside the
        // letters.
        for (const char character : text)
        {
            const bool capital = std::isupper(static_cast<unsigned char>(character)) != 0;
            const auto key = static_cast<Engine::Input::Key>(
                static_cast<int>(Engine::Input::Key::A) + (std::tolower(static_cast<unsigned char>(character)) - 'a'));
            // Shift goes down before the letter, so both are held in the frame that reads the
            // press.
            if (capital)
                input.PressKey(Engine::Input::Key::LeftShift);
            input.PressKey(key);
            runtime.RunFrames(1);
            input.ReleaseKey(key);
            if (capital)
                input.ReleaseKey(Engine::Input::Key::LeftShift);
            // The release gets a frame of its own, so a repeated letter would count as two
            // presses.
            runtime.RunFrames(1);
        }
    }

    // Signed amounts leave room for -1, which Held uses when there is nothing to read.
    struct Wallet
    {
        int64_t Gold = 0;
        int64_t Gems = 0;
        bool operator==(const Wallet&) const = default;
    };
    // Reads the balances at the moment of the call, so a caller can keep one result and compare it
    // with a later one. When the settings or the inventory cannot be had it gives {-1, -1}; a wait
    // for a gain of 500 and 20 from there would want {499, 19} and run out.
    Wallet Held()
    {
        const auto* currencies = dynamic_cast<const Scripts::Runtime::Settings::CurrencySettings*>(
            Scripts::Runtime::Settings::SettingsManager::CurrencySettings());
        auto* wallet = Service<Scripts::Runtime::Currencies::ICurrencyInventory>();
        if (currencies == nullptr || wallet == nullptr)
            return {-1, -1};
        return {(*wallet)[*currencies->Gold.Get()], (*wallet)[*currencies->Gems.Get()]};
    }

    // Gives the concrete type of the top screen, not the interface's name. The null check comes
    // first because typeid on a dereferenced null pointer throws.
    std::string TopName(const ZelvanScreenHolder* holder)
    {
        Korvel::Framework::Screens::IScreenView* top = nullptr;
        if (holder == nullptr || !holder->TryGetTopOnStack(top) || top == nullptr)
            return "nothing";
        return Engine::DemangledName(typeid(*top));
    }
} // namespace

// A returning player opens the settings from the hub's settings button, switches the sound off
// and renames himself (the development server answers the rename), and copies his id from the
// id line; from the settings he redeems the sample promo code once: its 500 gold and 20 gems come
// in, and a second try is told the code is claimed. After a restart the saved settings and the
// account hold the switch and the name.
TEST(Game, TheSettingsSwitchTheSoundRenameThePlayerCopyTheIdAndRedeemThePromoCodeOnce)
{
    InProcessOutside outside;
    // The seeds go in before the game is built, so that it starts up with them.
    SeedTutorialsDone();
    SeedReturningPlayer();
    Engine::Platform::Clipboard::Reset();
    std::string playerId;
    {
        InProcessGame game;
        auto& runtime = game.runtime;
        ZelvanScreenHolder* holder = nullptr;
        ASSERT_TRUE(game.ReachTheSettledHub(holder));
        BattleScreen* hub = holder->GetOnStack<BattleScreen>(true);
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->SettingsButton->Owner()->ActiveInHierarchy()) << "its popup has a template";
        Engine::Input::InputInjector input;
        Click(runtime, input, hub->SettingsButton->Owner());
        SettingsPopup* settings = WaitForTop<SettingsPopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(settings, nullptr);
        runtime.RunFrames(30);
        Picture(game, "settings.png");

        // The click flips the switch, so it must start on for the next check to mean off.
        ASSERT_TRUE(settings->SoundTogle->IsOn());
        Click(runtime, input, settings->SoundTogle->Owner());
        EXPECT_FALSE(settings->SoundTogle->IsOn());

        Click(runtime, input, settings->UsernameInput->Owner());
        // The length is read once, before anything is deleted. Compared with the shrinking text,
        // the loop would stop halfway: after 3 presses for a name of 6 letters.
        for (size_t i = 0, n = settings->UsernameInput->GetText().size(); i < n; ++i)
        {
            input.PressKey(Engine::Input::Key::Backspace);
            runtime.RunFrames(1);
            input.ReleaseKey(Engine::Input::Key::Backspace);
            runtime.RunFrames(1);
        }
        Type(runtime, input, "Ranger");
        input.PressKey(Engine::Input::Key::Return);
        runtime.RunFrames(1);
        input.ReleaseKey(Engine::Input::Key::Return);
        auto* details = Service<Scripts::Runtime::Player::IPlayerDetails>();
        ASSERT_NE(details, nullptr);
        // The new name is expected at once, before the server's answer; the same check after the
        // wait catches a name that was rolled back.
        EXPECT_EQ(details->Username(), "Ranger");
        ASSERT_TRUE(runtime.RunUntil([&] { return settings->UsernameInput->Interactable(); }, std::chrono::seconds(30)))
            << "the rename is answered";
        EXPECT_EQ(details->Username(), "Ranger") << "and kept";
        playerId = details->PlayerId();

        Click(runtime, input, settings->IdsText->Owner());
        EXPECT_EQ(Engine::Platform::Clipboard::GetText(), "Player ID: " + playerId);

        // Later checks compare with this snapshot, so the test does not depend on how much the
        // seeded player owns.
        const Wallet before = Held();
        Engine::SceneObject* promoButton = ChildNamed(settings->PromoCodeItem.Get(), "Button");
        ASSERT_NE(promoButton, nullptr);
        Click(runtime, input, promoButton);
        PromoCodePopup* promo = WaitForTop<PromoCodePopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(promo, nullptr);
        // The field types letters and digits; the code's dash comes in as pasted.
        promo->m_Input->SetText("ZELVAN-SAMPLE");
        runtime.RunFrames(10);
        Picture(game, "promo-code.png");
        Click(runtime, input, promo->m_ConfirmButton->Owner());
        ASSERT_TRUE(runtime.RunUntil([&] { return holder->GetOnStack<PromoCodePopup>(false) == nullptr; },
                                     std::chrono::seconds(30)))
            << "a success closes the popup";
        // Both currencies must match in the same reading; the message reads the balances again to
        // show the actual gains.
        ASSERT_TRUE(runtime.RunUntil(
            [&] {
                return Held() == Wallet{before.Gold + 500, before.Gems + 20};
            },
            std::chrono::seconds(30)))
            << "gold " << Held().Gold - before.Gold << ", gems " << Held().Gems - before.Gems;

        // The rewards are shown as acquired rewards are; the player taps through them.
        auto* shown = WaitForTop<ChestRewardPopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(shown, nullptr) << "the code's rewards are shown";
        Engine::SceneObject* next = TapThroughTheReveal(runtime, input, *shown);
        ASSERT_NE(next, nullptr);
        Click(runtime, input, next);
        // Back on the hub, the settings are opened again for the second try.
        settings = WaitForTop<SettingsPopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(settings, nullptr);
        PressBack(runtime, input);
        ASSERT_NE(WaitForTop<BattleScreen>(runtime, holder, std::chrono::seconds(10)), nullptr);
        runtime.RunFrames(30);
        Click(runtime, input, hub->SettingsButton->Owner());
        settings = WaitForTop<SettingsPopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(settings, nullptr);
        runtime.RunFrames(30);
        Click(runtime, input, promoButton);
        promo = WaitForTop<PromoCodePopup>(runtime, holder, std::chrono::seconds(10));
        ASSERT_NE(promo, nullptr) << TopName(holder) << " of " << holder->StackCount();
        // The second try types nothing, so it relies on the code still being in the field.
        EXPECT_EQ(promo->m_Input->GetText(), "ZELVAN-SAMPLE") << "the typed code stays";
        Click(runtime, input, promo->m_ConfirmButton->Owner());
        runtime.RunFrames(30);
        EXPECT_EQ(promo->m_ErrorMessage->GetText(), PromoCodePopup::AlreadyClaimedMessage);
        EXPECT_TRUE(promo->m_ErrorMessage->Owner()->ActiveSelf());
        // The extra frames give a late second grant time to arrive before the balances are
        // compared.
        runtime.RunFrames(120);
        // The parentheses around the expected wallet keep the macro from splitting its arguments
        // at the comma inside the braces.
        EXPECT_EQ(Held(), (Wallet{before.Gold + 500, before.Gems + 20})) << "granted once";
        EXPECT_EQ(Engine::UnobservedErrors::Count(), 0u);
    }

    outside.StartAgain();
    // The stored texts are read before the second game is built, so what they hold was saved by
    // the first run.
    const std::string saved = Engine::Storage::Prefs::GetString("PlayerSettings");
    EXPECT_NE(saved.find("\"SoundOff\":true"), std::string::npos) << saved;
    const std::string account = Engine::Storage::Prefs::GetString("Player_Account_Details");
    EXPECT_NE(account.find("Ranger"), std::string::npos) << account;
    InProcessGame game;
    ZelvanScreenHolder* holder = nullptr;
    ASSERT_TRUE(game.ReachTheSettledHub(holder));
    auto* details = Service<Scripts::Runtime::Player::IPlayerDetails>();
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->Username(), "Ranger");
    // The same id shows that the old account was loaded, not a new one carrying the same name.
    EXPECT_EQ(details->PlayerId(), playerId);
    // The clipboard is shared by the whole process, so the copied id is cleared for tests that run
    // later.
    Engine::Platform::Clipboard::Reset();
}
