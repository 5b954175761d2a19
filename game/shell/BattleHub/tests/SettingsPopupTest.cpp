// The settings popup on a real screen stack over faked player, cloud, sign-in, competition and
// remote configuration services.
#include "game/BattleHub/SettingsPopup.h"

#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/l10n/LocalizedText.h"
#include "engine/platform/Browser.h"
#include "engine/platform/Clipboard.h"
#include "engine/runtime/Application.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/Messages.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Popups/CreditsPopup.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/Popups/PromoCodePopup.h"
#include "game/ProfileTesting/FakePlayerSettings.h"
#include "game/ProfileTesting/PlayerDetailsStub.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"
#include "game/ServicesTesting/FakeCloudProfile.h"
#include "game/ServicesTesting/FakeRemoteConfig.h"
#include "game/ServicesTesting/FakeSignIn.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
    using Scripts::Runtime::Screens::GenericZelvanPopup;
    using Scripts::Runtime::Screens::SettingsPopup;
    namespace SignIn = Scripts::Runtime::SignIn;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

    // The local player "me", whose renames are kept.
    class Player final : public Scripts::Testing::PlayerDetailsStub
    {
    public:
        ENGINE_DECLARE_BASES(Player, Scripts::Testing::PlayerDetailsStub);
        std::vector<std::string> Renames;
        std::string PlayerId() const override { return "me-42"; }
        // Sets Name at once and logs the call, so a test can tell a name that was applied from one
        // that was turned away without any call.
        void ChangeUsername(const std::string& name) override
        {
            Name = name;
            Renames.push_back(name);
        }
    };

    class Competitions final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(Competitions, Scripts::Testing::CompetitionsServiceStub);
        // Off by default, which leaves renames to be confirmed locally; a test that wants the
        // backend's answer turns it on before Show().
        bool Enabled = false;
        bool AreCompetitionsEnabled() const override { return Enabled; }
    };

    using Facebook = Scripts::Testing::FakeFacebook;

    // Linked account of another kind than Facebook. It is not registered as a service and reaches
    // the popup only through cloud.SignIn; apart from Type and IsLoggedIn its methods do nothing.
    class Apple final : public SignIn::IAppleSignService
    {
    public:
        ENGINE_DECLARE_BASES(Apple, SignIn::IAppleSignService);
        bool SignedIn = true;
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        SignIn::SignInServiceType Type() const override { return SignIn::SignInServiceType::Apple; }
        bool IsLoggedIn() const override { return SignedIn; }
        void Login(LoggedIn) override {}
        void Logout() override {}
        void SetLinked() override {}
        std::string Credential() const override { return {}; }
    };

    class SettingsPopupTest : public ::testing::Test
    {
    protected:
        // The order matters: templates and services are registered first, the rename handler
        // subscribes next, and the stack starts last, when all it may look up is in place.
        SettingsPopupTest()
        {
            // Clipboard and Browser keep static state that outlives a test, so both are emptied
            // here as well as in the destructor.
            Engine::Platform::Clipboard::Reset();
            Engine::Platform::Browser::Reset();
            // Has to precede the Register calls, which look each address up in the
            // TemplateRegistry and dereference the result straight away.
            Scripts::Runtime::Screens::RegisterScreenContent();
            Register<SettingsPopup>(SettingsPopup::TemplateAddress);
            Register<GenericZelvanPopup>(GenericZelvanPopup::TemplateAddress);
            Register<Scripts::Runtime::Screens::Popups::CreditsPopup>(
                Scripts::Runtime::Screens::Popups::CreditsPopup::TemplateAddress);
            Register<Scripts::Runtime::Screens::Popups::PromoCodePopup>(
                Scripts::Runtime::Screens::Popups::PromoCodePopup::TemplateAddress);
            // The starting name, which a refused rename has to bring back.
            player.Name = "Alice";
            // The descriptors hold plain pointers to fixture members, so the fixture stays the
            // owner and must outlive the running stack.
            context.DependencyManager().Register(
                std::vector<Descriptor>{{&settings}, {&player}, {&cloud}, {&competitions}, {&remote}, {&facebook}});
            // The handler takes the backend's place: each rename request the popup sends ends up
            // in requested and answer.
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::User::RENAME_REQUEST,
                                                         onRename);
            stack.Start(context, runtime);
        }
        // Takes the handler off the channel first, because it captures this and must not be called
        // once the fixture is gone, then stops the stack while the services still exist.
        ~SettingsPopupTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::User::RENAME_REQUEST,
                                                           onRename);
            stack.Stop();
            // The version and version code are set through static calls in one test, so they are
            // cleared for the tests that follow.
            Engine::Application::Reset();
            Engine::Platform::Clipboard::Reset();
            Engine::Platform::Browser::Reset();
        }

        // Reuses the builder already stored under the address, so the tests run on the same
        // template that the screen content registers.
        template <typename TScreen> void Register(const char* address)
        {
            stack.RegisterTemplate<TScreen>(address, Engine::TemplateRegistry::Find(address)->Build);
        }

        // Waits until the show has finished and runs one more frame, so callers get a popup that
        // is ready to be read. Whatever the popup reads while opening has to be set before this
        // call.
        SettingsPopup* Show()
        {
            runtime.Await(stack.holder->Show(SettingsPopup::ID, true)->WaitForShow());
            runtime.RunFrames(1);
            return stack.holder->GetOnStack<SettingsPopup>(true);
        }

        // Gives a question popup ten frames to open. The result is null when none came up, hence
        // the ASSERT_NE in the callers.
        GenericZelvanPopup* Question()
        {
            runtime.RunFrames(10);
            return stack.holder->GetOnStack<GenericZelvanPopup>(true);
        }

        // A reference that is empty counts as not shown, so a part the popup lacks and a part it
        // has switched off give the same answer.
        static bool Shown(const Engine::ObjectRef<Engine::SceneObject>& object)
        {
            return object.Get() != nullptr && object->ActiveSelf();
        }

        // Members are destroyed in reverse order, so the runtime, declared first, outlives the
        // stack and all the fakes.
        Engine::Testing::HeadlessRuntime runtime;
        Scripts::Testing::FakeGameContext context;
        Scripts::Testing::FakePlayerSettings settings;
        Player player;
        Scripts::Testing::FakeCloudProfile cloud;
        Competitions competitions;
        Scripts::Testing::FakeRemoteConfig remote;
        Facebook facebook;
        Scripts::Testing::TestScreenStack stack;
        std::vector<std::string> requested;
        // Holds the latest request's callback so that the test chooses when the backend answers.
        // It stays empty until a request arrives.
        std::optional<Engine::Delegate<void(bool)>> answer;
        // Only stores the name and the callback and does not call it, which keeps the popup in its
        // waiting state. It is a member because Unsubscribe needs the same delegate that was
        // subscribed.
        Engine::Delegate<void(std::string, Engine::Delegate<void(bool)>)> onRename{
            [this](std::string name, Engine::Delegate<void(bool)> callback)
            {
                requested.push_back(name);
                answer = callback;
            }};
    };
} // namespace

TEST_F(SettingsPopupTest, OnlyNamesOfFourToTwentyCharactersAreAppliedAndTheSameNameDoesNothing)
{
    SettingsPopup* popup = Show();
    struct Case
    {
        std::string name;
        bool applied;
    };
    // Both limits are included: "Bob" with 3 characters and the 21 x's fail, "Dora" with 4 and the
    // 20 y's pass. Six spaces fail although their number lies within the limits. "Alice" comes
    // first because it is the current name only until "Dora" is applied.
    const Case cases[] = {{"Alice", false},
                          {"Bob", false},
                          {std::string(21, 'x'), false},
                          {"      ", false},
                          {"Dora", true},
                          {std::string(20, 'y'), true},
                          {"\xC5\xBD\xC3\xA1\xC4\x8F\xC3\xA9", true}};
    for (const Case& c : cases)
    {
        // Read anew for each case, since accepted names stay: after "Dora" the name to keep is
        // "Dora", not "Alice".
        const std::string before = player.Name;
        const size_t renames = player.Renames.size();
        // The field is given the text as if typed and the handler is called with the same text, so
        // the check on the field below shows whether a rejected entry was replaced.
        popup->UsernameInput->SetText(c.name);
        popup->OnUsernameChanged(c.name);
        EXPECT_EQ(player.Renames.size(), renames + (c.applied ? 1 : 0)) << c.name;
        EXPECT_EQ(player.Name, c.applied ? c.name : before) << c.name;
        // Holds for both outcomes: "Bob" is replaced by the unchanged "Alice", while "Dora" stays
        // because it has become the name.
        EXPECT_EQ(popup->UsernameInput->GetText(), player.Name) << c.name;
        // Competitions are off: confirmed at once, the field free again.
        EXPECT_TRUE(popup->UsernameInput->Interactable()) << c.name;
        EXPECT_FALSE(Shown(popup->m_LoadingRenameObject)) << c.name;
    }
    EXPECT_TRUE(requested.empty()) << "nothing goes to the backend without competitions";
}

TEST_F(SettingsPopupTest, WithCompetitionsTheBackendConfirmsTheRenameAndARefusalRestoresTheOldName)
{
    competitions.Enabled = true;
    SettingsPopup* popup = Show();

    popup->UsernameInput->SetText("Carol");
    popup->OnUsernameChanged("Carol");
    EXPECT_EQ(requested, std::vector<std::string>{"Carol"});
    EXPECT_EQ(player.Name, "Carol") << "applied before the backend answers";
    // While the answer is pending the field is locked and the loading object is visible; both are
    // undone by the callback.
    EXPECT_FALSE(popup->UsernameInput->Interactable());
    EXPECT_TRUE(Shown(popup->m_LoadingRenameObject));

    // Calling through an empty optional is undefined behaviour, so the test stops here if no
    // request came.
    ASSERT_TRUE(answer);
    (*answer)(false);
    EXPECT_EQ(player.Name, "Alice");
    EXPECT_EQ(popup->UsernameInput->GetText(), "Alice");
    EXPECT_TRUE(popup->UsernameInput->Interactable());
    EXPECT_FALSE(Shown(popup->m_LoadingRenameObject));

    popup->UsernameInput->SetText("Carol");
    // This second request overwrites answer, so the call below confirms the new rename and not the
    // refused one.
    popup->OnUsernameChanged("Carol");
    (*answer)(true);
    EXPECT_EQ(player.Name, "Carol");
    EXPECT_EQ(popup->UsernameInput->GetText(), "Carol");
}

TEST_F(SettingsPopupTest, TheVersionLineHasTheCodeOnlyAboveZeroAndTheConfigurationWhenThereIsOne)
{
    // The formatting is checked on its own first, without a popup: a code of 251 gives "b251",
    // while 0 and -3 drop that part together with its space.
    EXPECT_EQ(SettingsPopup::VersionText("2.5.1", 251, 7), "v2.5.1 b251 c7");
    EXPECT_EQ(SettingsPopup::VersionText("2.5.1", 0, 7), "v2.5.1 c7");
    EXPECT_EQ(SettingsPopup::VersionText("2.5.1", -3, std::nullopt), "v2.5.1");

    Engine::Application::SetVersion("2.5.1");
    Engine::Application::SetVersionCode(251);
    remote.Record.Version = 7;
    SettingsPopup* popup = Show();
    // The same text as the first direct call, now put together from the application's version and
    // code and the version of the remote record.
    EXPECT_EQ(popup->AppVersionText->GetText(), "v2.5.1 b251 c7");
    EXPECT_EQ(popup->IdsText->GetText(), "Player ID: me-42");
    EXPECT_EQ(popup->UserId->GetText(), "data-id");
}

TEST_F(SettingsPopupTest, TheSwitchesShowAndChangeTheSavedSettings)
{
    // Sound and music are saved as "off" flags, so a saved true shows as a switch that is off,
    // whereas the frame cap is saved the way its switch shows it. Music is left at its default and
    // appears on.
    settings.Saved.SoundOff = true;
    settings.Saved.CappedMode = true;
    SettingsPopup* popup = Show();
    EXPECT_FALSE(popup->SoundTogle->IsOn());
    EXPECT_TRUE(popup->MusicToggle->IsOn());
    EXPECT_TRUE(popup->FpsCapToggle->IsOn());

    // Each switch is moved to its opposite, and the saved values are read without closing the
    // popup, so every change has to be written immediately.
    popup->SoundTogle->SetIsOn(true);
    popup->MusicToggle->SetIsOn(false);
    popup->FpsCapToggle->SetIsOn(false);
    EXPECT_FALSE(settings.Saved.SoundOff);
    EXPECT_TRUE(settings.Saved.MusicOff);
    EXPECT_FALSE(settings.Saved.CappedMode);
}

TEST_F(SettingsPopupTest, TheLanguageListIsTheSupportedOnesWithTheCurrentPicked)
{
    settings.Languages = {"English", "German", "Czech"};
    settings.Language = "German";
    SettingsPopup* popup = Show();
    ASSERT_EQ(popup->LanguageDropdown->Options().size(), 3u);
    EXPECT_EQ(popup->LanguageDropdown->Options()[2].text, "Czech");
    // Positions count from zero, so "German", second of the three, is 1.
    EXPECT_EQ(popup->LanguageDropdown->Value(), 1);
    EXPECT_TRUE(settings.LanguagesChanged.empty()) << "set without raising a change";

    popup->LanguageDropdown->SetValue(2);
    // Exactly one entry: the change made by the line above and none from opening the popup.
    EXPECT_EQ(settings.LanguagesChanged, std::vector<std::string>{"Czech"});
}

TEST_F(SettingsPopupTest, TheSignInRowsAndLabelsFollowTheLinkedAccount)
{
    Apple apple;
    // A default-built set of colours, which the popup made from its template is expected to use
    // too.
    const Scripts::Runtime::Screens::LoginStateGraphic look;
    struct Case
    {
        const char* what;
        SignIn::ISignInService* service;
        bool signedIn;
        bool facebookRow;
        const char* facebookLabel;
        Engine::Color facebookLook;
    };
    // No account and a signed-out Facebook account look the same. In the last row signedIn still
    // goes to the Facebook fake, so its row has to vanish because Apple is the linked account,
    // even with Facebook signed in.
    const Case cases[] = {
        {"no account", nullptr, false, true, SettingsPopup::LoginTerm, look.Unlocked},
        {"Facebook signed out", &facebook, false, true, SettingsPopup::LoginTerm, look.Unlocked},
        {"Facebook signed in", &facebook, true, true, SettingsPopup::LogoutTerm, look.Locked},
        {"Apple", &apple, true, false, nullptr, {}},
    };
    for (const Case& c : cases)
    {
        cloud.SignIn = c.service;
        facebook.SignedIn = c.signedIn;
        SettingsPopup* popup = Show();
        EXPECT_EQ(Shown(popup->FacebookItem), c.facebookRow) << c.what;
        // Checked in each case, the one linked to Apple included.
        EXPECT_FALSE(Shown(popup->AppleSignInItem)) << c.what;
        // The row is hidden when no label is given, so there is neither a label nor a colour to
        // compare.
        if (c.facebookLabel != nullptr)
        {
            EXPECT_EQ(popup->FcbButtonTextLocalize->Term(), c.facebookLabel) << c.what;
            EXPECT_EQ(popup->FcbLoginButton->GetColor(), c.facebookLook) << c.what;
        }
        // The popup has to be off the stack before the next case, so that Show() opens one that
        // reads the changed account.
        popup->Close();
        runtime.RunFrames(10);
    }
}

TEST_F(SettingsPopupTest, ASignedInAccountIsAskedAboutBeforeItIsLoggedOutAndASignInIsLinked)
{
    cloud.SignIn = &facebook;
    facebook.SignedIn = true;
    SettingsPopup* popup = Show();

    // The same click handler serves both directions: signed in it opens a question, signed out it
    // starts a login, as the second call below does.
    popup->OnFacebookClick();
    GenericZelvanPopup* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Data().Caption, "Captions/Warning");
    EXPECT_EQ(facebook.Logouts, 0) << "nothing before the answer";
    // Yes has to do two things, log out of the service and unlink the cloud profile. The frames
    // let the question close and its answer take effect before either is counted.
    question->YesButton->Press();
    runtime.RunFrames(10);
    EXPECT_EQ(facebook.Logouts, 1);
    EXPECT_EQ(cloud.Unlinks, 1);
    EXPECT_EQ(popup->FcbButtonTextLocalize->Term(), SettingsPopup::LoginTerm);

    popup->OnFacebookClick();
    ASSERT_EQ(facebook.Logins, 1);
    // The fake's state is set by hand before success is reported, because the label checked below
    // follows whether the service is signed in.
    facebook.SignedIn = true;
    facebook.Answer(facebook, true, "fb-user");
    runtime.RunFrames(2);
    EXPECT_EQ(cloud.Links, std::vector<std::string>{"fb-user"});
    EXPECT_EQ(popup->FcbButtonTextLocalize->Term(), SettingsPopup::LogoutTerm);

    // A cancelled sign-in only refreshes.
    facebook.SignedIn = false;
    popup->OnFacebookClick();
    facebook.Answer(facebook, false, "");
    // Still the single link from the successful sign-in above.
    EXPECT_EQ(cloud.Links.size(), 1u);
}

TEST_F(SettingsPopupTest, LeavingAndDeletingTheProfileAskFirst)
{
    SettingsPopup* popup = Show();
    popup->OnExitClick();
    GenericZelvanPopup* question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(settings.Quits, 0);
    question->YesButton->Press();
    runtime.RunFrames(10);
    EXPECT_EQ(settings.Quits, 1);

    popup->OnClearProfile();
    question = Question();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->Data().Description, "Progress/Question_Sure_To_Lost_Progress");
    // Declining comes first, so that a clear made without regard to the answer would show up as a
    // count of one.
    question->NoButton->Press();
    runtime.RunFrames(10);
    EXPECT_EQ(settings.Clears, 0);
    // Asked a second time, so the one clear counted below can come only from this Yes.
    popup->OnClearProfile();
    Question()->YesButton->Press();
    runtime.RunFrames(10);
    EXPECT_EQ(settings.Clears, 1);
}

TEST_F(SettingsPopupTest, TappingTheIdLineCopiesTheIdAndFlashesItGreenForAFifthOfASecond)
{
    SettingsPopup* popup = Show();
    Engine::UI::Text* ids = popup->IdsText.Get();
    // Taken before the press, as the colour the line has to return to.
    const Engine::Color original = ids->GetColor();
    // Corners 0 and 2 lie opposite each other, so their average is the middle of the line: (100,
    // 40) and (300, 60) would give (200, 50).
    const auto corners = dynamic_cast<Engine::UI::LayoutRect*>(ids->Owner()->GetTransform())->GetWorldCorners();
    Engine::Input::InputInjector input;
    // The frame between press and release lets the popup see the button held down.
    input.PressAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    runtime.RunFrames(1);
    input.ReleaseMouse();

    EXPECT_EQ(Engine::Platform::Clipboard::GetText(), "Player ID: me-42");
    EXPECT_EQ(ids->GetColor(), (Engine::Color{0, 1, 0, 1}));
    // At sixty frames a second six frames are 0.1 s, inside the 0.2 s flash; the ten after them
    // bring the total to about 0.28 s, past its end.
    runtime.RunFrames(6);
    EXPECT_EQ(ids->GetColor(), (Engine::Color{0, 1, 0, 1})) << "still green at 0.1 s";
    runtime.RunFrames(10);
    EXPECT_EQ(ids->GetColor(), original);

    // A press elsewhere copies nothing.
    Engine::Platform::Clipboard::Reset();
    // Five units beyond the corner on both axes is outside the line, and with the clipboard just
    // emptied any copy would be noticed.
    input.PressAt({corners[2].x + 5, corners[2].y + 5});
    runtime.RunFrames(1);
    input.ReleaseMouse();
    EXPECT_EQ(Engine::Platform::Clipboard::GetText(), "");
}

TEST_F(SettingsPopupTest, ThePagesOpenTheirAddressesAndTheButtonsTheirPopups)
{
    SettingsPopup* popup = Show();
    // Pressed twice to show that the button keeps working and each press opens the page once.
    popup->PrivacyPolicyButton->Press();
    popup->PrivacyPolicyButton->Press();
    EXPECT_EQ(Engine::Platform::Browser::Opened(),
              (std::vector<std::string>{popup->PrivacyPolicyLink, popup->PrivacyPolicyLink}));

    popup->OnCreditsClick();
    runtime.RunFrames(10);
    EXPECT_NE(stack.holder->GetOnStack<Scripts::Runtime::Screens::Popups::CreditsPopup>(true), nullptr);
    // Credits are closed and given time to leave before the promo code popup is asked for, so the
    // two do not overlap.
    stack.holder->GetOnStack<Scripts::Runtime::Screens::Popups::CreditsPopup>(true)->Close();
    runtime.RunFrames(10);
    popup->OnPromoCodeClick();
    runtime.RunFrames(10);
    EXPECT_NE(stack.holder->GetOnStack<Scripts::Runtime::Screens::Popups::PromoCodePopup>(true), nullptr);
}
