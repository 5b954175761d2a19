/*
 * Tests what the back key does on the battle hub: it opens a leave popup there, but only closes a
 * popup that is already open. Key presses are injected, and a fake settings service counts the
 * quit requests, so confirming can be checked without ending the test process. Each test starts
 * from a hub shown by the fixture's constructor.
 */
#include "HolderFixture.h"

#include "game/Player/IPlayerSettingsService.h"
#include "game/Screens/GenericZelvanPopup.h"

using namespace HolderTesting;
using Scripts::Runtime::Player::IPlayerSettingsService;

namespace
{
    // Records QuitApplication calls in Quits. The other actions do nothing, and the getters return
    // fixed or default values, enough to satisfy the interface.
    class FakeSettings final : public IPlayerSettingsService
    {
    public:
        ENGINE_DECLARE_BASES(FakeSettings, IPlayerSettingsService);
        Engine::Event<>& OnLanguageChanged() override { return m_Language; }
        Scripts::Runtime::Player::PlayerSettings& Settings() override { return m_Settings; }
        void MuteMusic(bool) override {}
        void MuteSound(bool) override {}
        void SetGameSpeed(uint8_t) override {}
        void SetFpsCap(bool) override {}
        void SetGDPRAgree(bool) override {}
        void QuitApplication() override { ++Quits; }
        void ClearPlayerProfile() override {}
        void RestartGame() override {}
        std::vector<std::string> GetSupportedLanguages() const override { return {}; }
        std::string GetCurrentLanguage() const override { return "English"; }
        void ChangeLanguage(const std::string&) override {}
        int Quits = 0;

    private:
        Engine::Event<> m_Language;
        Scripts::Runtime::Player::PlayerSettings m_Settings;
    };
} // namespace

// Adds the real popup template, the fake settings and key injection to the shared holder fixture.
class BattleScreenTest : public HolderFixture
{
protected:
    BattleScreenTest()
    {
        // The game's own popup template under the fixture registry's row.
        Engine::TemplateRegistry::Register(
            "test/GenericPopup", Engine::TemplateRegistry::Find(GenericZelvanPopup::TemplateAddress)->Build, true);
        // The context is given the address of the settings member, which is already constructed
        // when this body runs.
        context.DependencyManager().Register(
            std::vector<Korvel::Framework::Core::DependencyDescriptor<IService>>{{&settings}});
        // Comes last so that the popup template and the settings service are in place before the
        // hub appears.
        ShowHub();
    }

    // Holds the key for one frame so the press is seen, then releases it, so that a second call
    // counts as a new press. The three frames after that give the screens time to react.
    void PressBack()
    {
        keys.PressKey(Engine::Input::Key::Escape);
        runtime.RunFrames(1);
        keys.ReleaseKey(Engine::Input::Key::Escape);
        runtime.RunFrames(3);
    }

    Engine::Input::InputInjector keys;
    FakeSettings settings;
};

TEST_F(BattleScreenTest, TheBackKeyOnTheHubAsksWhetherToLeaveAndConfirmingQuits)
{
    PressBack();

    // Passing true asks for the top screen; false, used for the hub below, also finds a screen
    // that is covered.
    auto* popup = holder->GetOnStack<GenericZelvanPopup>(true);
    ASSERT_NE(popup, nullptr) << "the leave popup is on top";
    EXPECT_EQ(popup->Type, Korvel::Framework::Screens::GenericPopupType::Confirm);
    EXPECT_EQ(popup->Data().Caption, BattleScreen::LeaveGameCaptionTerm);
    EXPECT_EQ(popup->Data().Description, BattleScreen::LeaveGameDescriptionTerm);
    EXPECT_NE(holder->GetOnStack<BattleScreen>(false), nullptr);
    // Opening the popup must not quit by itself; only the Yes button further down may raise the
    // count to 1.
    EXPECT_EQ(settings.Quits, 0);

    popup->YesButton->Press();
    runtime.RunFrames(3);
    EXPECT_EQ(settings.Quits, 1);
}

TEST_F(BattleScreenTest, TheBackKeyOverAPopupOnTheHubOnlyClosesThePopup)
{
    auto shown = holder->Show(SettingsPopup::ID);
    // Waits until the popup is fully shown, so the back key does not arrive in the middle of its
    // opening.
    runtime.Await(shown->WaitForShow());

    PressBack();
    runtime.RunFrames(5);

    EXPECT_EQ(holder->GetOnStack<SettingsPopup>(false), nullptr) << "the popup closed";
    // Guards against one press being handled twice, once by the popup and again by the hub beneath
    // it.
    EXPECT_EQ(holder->GetOnStack<GenericZelvanPopup>(false), nullptr) << "and no leave popup opened";
    EXPECT_NE(holder->GetOnStack<BattleScreen>(true), nullptr);

    // Declining leaves the player on the hub.
    PressBack();
    // The same key now reaches the uncovered hub and opens the leave popup.
    auto* popup = holder->GetOnStack<GenericZelvanPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->NoButton->Press();
    runtime.RunFrames(5);
    EXPECT_EQ(holder->GetOnStack<GenericZelvanPopup>(false), nullptr);
    // Checked after No has closed the popup: declining must leave the count at zero.
    EXPECT_EQ(settings.Quits, 0);
}
