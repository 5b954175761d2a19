/*
 * Tests how the cloud save links to a sign-in provider, with a FirebaseService that talks over
 * HTTP to a development server in this process and shows its popups through CloudProfileHost on a
 * headless screen stack. Many tests put another device's record straight into the server's store,
 * start a service, link it and press a popup button. They then compare the server's records, the
 * local data, the identity and the published messages. Local keys and server records outlive a
 * service, so a second Start acts as a later launch on the same device.
 */
#include "engine/l10n/Localization.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/Storage/LocalPrefs.h"
#include "game/CloudProfiles/CloudProfileHost.h"
#include "game/CloudProfiles/ProfilePopup.h"
#include "game/Events/ChannelId.h"
#include "game/Firebase/CloudSaveSettings.h"
#include "game/Firebase/FirebaseService.h"
#include "game/Firebase/ICloudSaveFacts.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/FoundationTesting/TestScreenStack.h"
#include "game/Popups/GenericZelvanPopup.h"
#include "game/ProfileTesting/FakePlayerSettings.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/SignIn/PlayerIdentityService.h"
#include "tools/devserver/Routes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using Engine::Storage::Prefs;
using Scripts::Runtime::CloudProfiles::ProfilePopup;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Firebase::CloudSaveSettings;
using Scripts::Runtime::Firebase::FirebaseService;
using Scripts::Runtime::Screens::GenericZelvanPopup;
namespace CloudRecord = Scripts::Runtime::Firebase::CloudRecord;
namespace SignIn = Scripts::Runtime::SignIn;

namespace
{
    // The settings, the service and ProfileId must share this salt; with another one the tests
    // would look for the account's record under the wrong id.
    constexpr const char* Salt = "profile-testsalt";
    // The cloud user of the player's other device.
    constexpr const char* OtherDevice = "other-device-uid";

    // A provider the test signs in and out; its credential is what the cloud is shown.
    class FakeFacebook final : public SignIn::IFacebookService
    {
    public:
        ENGINE_DECLARE_BASES(FakeFacebook, SignIn::IFacebookService);
        bool SignedIn = true;
        std::string Token = "fake-facebook-token";

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        SignIn::SignInServiceType Type() const override { return SignIn::SignInServiceType::Facebook; }
        bool IsLoggedIn() const override { return SignedIn; }
        // Does nothing, since the tests hand the provider to LinkWithSignInService themselves and
        // SignedIn starts as true.
        void Login(LoggedIn) override {}
        void Logout() override { SignedIn = false; }
        void SetLinked() override {}
        std::string Credential() const override { return Token; }
    };

    class Facts final : public Scripts::Runtime::Firebase::ICloudSaveFacts
    {
    public:
        ENGINE_DECLARE_BASES(Facts, Scripts::Runtime::Firebase::ICloudSaveFacts);
        std::string Kvid = "korv-device";
        std::vector<std::pair<std::string, bool>> Identities;

        std::string KorvId() override { return Kvid; }
        // Keeps the new identity, so the next KorvId call returns it, and notes each call with its
        // flag, even one that sets the same identity again.
        void SetKorvId(const std::string& kvid, bool setBackends) override
        {
            Kvid = kvid;
            Identities.emplace_back(kvid, setBackends);
        }
        int32_t Purchases() override { return 0; }
        SignIn::GameInfo CurrentGameInfo() override
        {
            // The 2 and 5 come out in the popup as "Arena 2, 5 battles". OtherCopy uses 9 and 40,
            // so the two summaries cannot be confused.
            SignIn::GameInfo info;
            info.a = 2;
            info.bp = 5;
            return info;
        }
    };

    // The sign-in messages as published, copied.
    struct Heard
    {
        std::vector<SignIn::SignInServiceInfo> SignIns;
        std::vector<SignIn::KorvIdChangeInfo> Changes;

        Heard()
        {
            using Korvel::Framework::Core::Messages;
            Messages::Subscribe(ChannelId::SIGN_IN_SERVICE, {this, &Heard::OnSignIn});
            Messages::Subscribe(ChannelId::KORV_ID_CHANGED, {this, &Heard::OnChange});
        }
        // The subscriptions hold a pointer to this object and Messages is shared by all tests, so
        // one left behind would be called after the object is gone.
        ~Heard()
        {
            using Korvel::Framework::Core::Messages;
            Messages::Unsubscribe(ChannelId::SIGN_IN_SERVICE, {this, &Heard::OnSignIn});
            Messages::Unsubscribe(ChannelId::KORV_ID_CHANGED, {this, &Heard::OnChange});
        }
        void Clear()
        {
            SignIns.clear();
            Changes.clear();
        }
        void OnSignIn(SignIn::SignInServiceInfo* info) { SignIns.push_back(*info); }
        void OnChange(SignIn::KorvIdChangeInfo* info) { Changes.push_back(*info); }
    };

    // The cloud save with a provider, the screen stack and the in-process development server.
    class CloudProfilesTest : public ::testing::Test
    {
    protected:
        CloudProfilesTest()
        {
            CloudSaveSettings::Set({m_Server.BaseUrl(), Salt});
            auto& l10n = Engine::Localization::Current();
            l10n.Clear();
            // The pattern behind the summaries that the popups show: 9 and 40 put into it give
            // "Arena 9, 40 battles".
            l10n.SetTerm("English", "Progress/Info", "Arena {0}, {1} battles");
            l10n.SetLanguage("English");
            // The context is given plain pointers; the services themselves are members of this
            // fixture.
            Register(&m_Facebook, &m_Default, &m_Facts, &m_Host, &m_Locator, &m_Settings);
            m_Host.Initialize(m_Context);
            m_Stack.RegisterPlain<ProfilePopup>("ProfilePopup");
            m_Stack.RegisterPlain<GenericZelvanPopup>("GenericZelvanPopup");
            m_Stack.Start(m_Context, m_Runtime);
            m_Locator.Holder = m_Stack.holder;
        }

        ~CloudProfilesTest() override
        {
            m_Stack.Stop();
            // Requests that are still held up are let go here, while the server and its backend
            // exist; members are destroyed only after this body has run.
            m_Backend->Stalls.ReleaseAll();
            // The texts, the cloud settings and the default prefs are shared by the whole process
            // and would otherwise reach the next test.
            Engine::Localization::Current().Clear();
            CloudSaveSettings::Reset();
            Korvel::Framework::Core::Utils::Storage::LocalPrefs::ResetDefault();
        }

        // The fold registers the services one by one, in the order of the arguments.
        template <typename... T> void Register(T*... services)
        {
            (m_Context.DependencyManager().Register(
                 Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>(services)),
             ...);
        }

        // A new service (as a new start makes one) whose start-up read has finished.
        std::unique_ptr<FirebaseService> Start()
        {
            auto service = std::make_unique<FirebaseService>(true, Salt);
            service->Initialize(m_Context);
            service->OnFirebaseInitialised();
            // The start-up read is answered over HTTP, so frames have to run until it is done. A
            // test that saved or linked earlier would race with it.
            EXPECT_TRUE(m_Runtime.RunUntil([&] { return service->Initialized(); }));
            return service;
        }

        // The id depends on the account and the salt, not on the device. Changing m_UserId
        // therefore points all later lookups at another record.
        std::string ProfileId() const { return CloudRecord::GetMd5(Salt, m_UserId); }

        // Another device (its own identity and an empty store) and another provider account.
        void NewDeviceAndAccount(const std::string& name)
        {
            // The server's store is not emptied. Cases stay apart because the new device id and
            // the new m_UserId lead to records that no earlier case wrote. The provider's SignedIn
            // and Token are left as they are.
            Prefs::DeleteAll();
            Korvel::Framework::Core::Utils::Storage::LocalPrefs::Set(SignIn::PlayerIdentityService::DeviceIdKey,
                                                                     std::string_view("device-" + name));
            m_UserId = "fb-" + name;
            m_Heard.Clear();
            m_Facts.Kvid = "korv-device";
            m_Facts.Identities.clear();
            m_Settings.Restarts = 0;
        }

        // The account's record as the player's other device wrote it.
        void OtherDeviceWrites(const nlohmann::json& record)
        {
            // The link has to come first, because a user who has not linked the account is refused
            // its record. A failed assertion here ends only this helper, and the calling test goes
            // on.
            m_Backend->Store->LinkCloudAccount(OtherDevice, ProfileId(), 1, m_UserId);
            ASSERT_TRUE(m_Backend->Store->WriteCloudRecord(ProfileId(), OtherDevice, record.dump()));
        }

        static nlohmann::json OtherCopy(int64_t counter, const CloudRecord::Entries& entries, const char* kvid)
        {
            SignIn::GameInfo info;
            info.a = 9;
            info.bp = 40;
            nlohmann::json record{
                {"c", counter}, {"d", CloudRecord::WriteBlob(entries)}, {"gi", CloudRecord::GameInfoData(info)}};
            // A null kvid leaves the key out altogether, which stands for a copy that names no
            // identity.
            if (kvid != nullptr)
                record["kvid"] = kvid;
            return record;
        }

        std::optional<nlohmann::json> RecordOf(const std::string& id)
        {
            // A missing record gives nullopt, while text that is not JSON makes parse throw and so
            // fails the test.
            const std::optional<std::string> text = m_Backend->Store->CloudRecord(id);
            return text ? std::optional<nlohmann::json>(nlohmann::json::parse(*text)) : std::nullopt;
        }

        static CloudRecord::Entries DataOf(const std::optional<nlohmann::json>& record)
        {
            // A missing record and a blob that ReadBlob rejects both count as empty, so a
            // comparison with expected entries fails in the ordinary way.
            return record ? CloudRecord::ReadBlob((*record)["d"]).value_or(CloudRecord::Entries{})
                          : CloudRecord::Entries{};
        }

        // Runs the link until the profile choice shows, then gives the popup.
        ProfilePopup* LinkUntilAsked(FirebaseService& service, Engine::Task<>& link)
        {
            // The task is stored with the caller because the link is still waiting for the player
            // when this returns. The caller presses a button and then awaits it.
            link = service.LinkWithSignInService(m_Facebook, m_UserId);
            // Also stops when the link ends without asking, so that case gives a null popup at
            // once instead of running on until the wait gives up.
            EXPECT_TRUE(m_Runtime.RunUntil(
                [&] { return link.IsCompleted() || m_Stack.holder->GetOnStack<ProfilePopup>(true) != nullptr; }));
            m_Runtime.RunFrames(2);
            return m_Stack.holder->GetOnStack<ProfilePopup>(true);
        }

        // Sets up a failure through the server's own route. Post blocks this thread until the
        // answer comes, and 204 is the answer that confirms the request.
        void Arm(const char* path, const nlohmann::json& body)
        {
            httplib::Client client("127.0.0.1", m_Server.Port());
            const auto answer = client.Post(path, body.dump(), "application/json");
            ASSERT_TRUE(answer && answer->status == 204);
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        std::shared_ptr<DevServer::Backend> m_Backend =
            std::make_shared<DevServer::Backend>(DevServer::DevStore::InMemory());
        // Declared after m_Backend because the routes are registered with it. Members are
        // destroyed in reverse order, so the server goes before this reference to the backend
        // does.
        Engine::Testing::LocalHttpServer m_Server{[this](httplib::Server& server)
                                                  { DevServer::RegisterAllRoutes(server, m_Backend); }};
        FakeFacebook m_Facebook;
        SignIn::DefaultSignInService m_Default;
        Facts m_Facts;
        Scripts::Runtime::CloudProfiles::CloudProfileHost m_Host;
        Scripts::Testing::ScreenHolderLocatorStub m_Locator;
        Scripts::Testing::FakePlayerSettings m_Settings;
        Scripts::Testing::FakeGameContext m_Context;
        Scripts::Testing::TestScreenStack m_Stack;
        Heard m_Heard;
        std::string m_UserId = "fb-user";
    };
} // namespace

TEST_F(CloudProfilesTest, AFirstLinkTakesTheDeviceDataToTheAccountWithoutAsking)
{
    // An account without a record and one whose record is marked as cleared are treated alike:
    // there is no other progress to choose, so the device's data goes up.
    for (const bool cleared : {false, true})
    {
        SCOPED_TRACE(cleared ? "a cleared record" : "no record");
        NewDeviceAndAccount(cleared ? "cleared" : "none");
        if (cleared)
            OtherDeviceWrites({{"id", ProfileId()}, {"clr", "1"}});
        const auto service = Start();
        // Read before the link, because DataId names the account's record afterwards and the
        // device's own record could no longer be found through it.
        const std::string deviceId = service->DataId();
        service->SaveData("Gold", "10");

        m_Runtime.Await(service->LinkWithSignInService(m_Facebook, m_UserId));

        EXPECT_EQ(m_Stack.holder->GetOnStack<ProfilePopup>(false), nullptr) << "nothing to choose";
        EXPECT_EQ(service->DataId(), ProfileId());
        EXPECT_EQ(service->CurrentSignInServiceType(), SignIn::SignInServiceType::Facebook);
        EXPECT_EQ(service->GetSignInService(), &m_Facebook);
        const auto device = RecordOf(deviceId);
        ASSERT_TRUE(device);
        EXPECT_EQ((*device)["snp"], 1);
        // The device's record now names the account it was linked to, while the account's record
        // gets the data and does not point back.
        EXPECT_EQ((*device)["snid"], ProfileId());
        const auto account = RecordOf(ProfileId());
        ASSERT_TRUE(account);
        EXPECT_EQ(DataOf(account), (CloudRecord::Entries{{"Gold", "10"}}));
        EXPECT_FALSE(account->contains("snp")) << "only the device record names the account";
        EXPECT_EQ((*account)["sn"], 1);
        ASSERT_EQ(m_Heard.SignIns.size(), 1u);
        EXPECT_EQ(m_Heard.SignIns[0].Service(), "facebook");
        EXPECT_EQ(m_Heard.SignIns[0].Action(), "login");
        EXPECT_TRUE(m_Heard.Changes.empty()) << "the identity stays";
        EXPECT_FALSE(service->GetPreviousProfileInfo()) << "held only while the device record was written";
    }
}

TEST_F(CloudProfilesTest, KeepingTheRunningGameGivesTheAccountACounterAboveBoth)
{
    OtherDeviceWrites(OtherCopy(5, {{"Gold", "cloud"}}, "korv-other"));
    const auto service = Start();
    const std::string deviceId = service->DataId();
    service->SaveData("Gold", "local");
    // Two writes bring the local counter to 2, below the account's 5. The expected 6 is then
    // max(2, 5) + 1; counting on from the local value alone would give 3.
    service->WriteAllData();
    service->WriteAllData();

    Engine::Task<> link;
    ProfilePopup* popup = LinkUntilAsked(*service, link);
    ASSERT_NE(popup, nullptr);
    // The first summary comes from the account's record and the second from the running game, so
    // swapped texts would fail here.
    EXPECT_EQ(popup->Data().NewProfileDesc, "Arena 9, 40 battles");
    EXPECT_EQ(popup->Data().CurrentProfileDesc, "Arena 2, 5 battles");
    EXPECT_FALSE(link.IsCompleted()) << "the link waits for the player";
    popup->KeepClick();
    m_Runtime.Await(link);

    EXPECT_EQ(service->GetData("Gold"), "local");
    EXPECT_EQ(service->DataId(), ProfileId());
    const auto account = RecordOf(ProfileId());
    EXPECT_EQ(DataOf(account), (CloudRecord::Entries{{"Gold", "local"}}));
    EXPECT_EQ((*account)["c"], 6) << "one above the higher of 2 and 5";
    EXPECT_EQ((*RecordOf(deviceId))["snid"], ProfileId());
    // Keeping the running game leaves the identity alone and needs no restart, unlike loading the
    // account's copy.
    EXPECT_EQ(m_Facts.Kvid, "korv-device");
    EXPECT_EQ(m_Settings.Restarts, 0);
    EXPECT_TRUE(m_Heard.Changes.empty());
}

TEST_F(CloudProfilesTest, LoadingTheAccountsCopyReplacesTheLocalDataAndRestarts)
{
    struct Case
    {
        const char* Kvid;
        std::string Identity;
        size_t IdentityChanges;
    };
    // A copy with a kvid brings its identity along, which causes one change message. A copy
    // without one leaves the device's identity in place and causes none.
    for (const Case& c : {Case{"korv-other", "korv-other", 1}, Case{nullptr, "korv-device", 0}})
    {
        SCOPED_TRACE(c.Kvid != nullptr ? c.Kvid : "no kvid");
        NewDeviceAndAccount(c.Kvid != nullptr ? "with-kvid" : "without-kvid");
        OtherDeviceWrites(OtherCopy(5, {{"Gold", "cloud"}, {"New", "1"}}, c.Kvid));
        const auto service = Start();
        const std::string deviceId = service->DataId();
        service->SaveData("Gold", "local");
        service->SaveData(FirebaseService::ArmyDetailsKey, R"({"units":[1]})");
        service->SaveData("Kept", "local");

        Engine::Task<> link;
        ProfilePopup* popup = LinkUntilAsked(*service, link);
        ASSERT_NE(popup, nullptr);
        popup->LoadClick();
        m_Runtime.Await(link);

        EXPECT_EQ(service->GetData("Gold"), "cloud");
        EXPECT_EQ(service->GetData("New"), "1");
        EXPECT_EQ(service->GetData("Kept"), "local") << "keys the copy lacks stay";
        // The copy lacks this key just as it lacks Kept, yet this one is removed: army details do
        // not survive a load.
        EXPECT_FALSE(Prefs::HasKey(FirebaseService::ArmyDetailsKey));
        // Loading takes over the copy's counter as it is, without adding one, because nothing was
        // written to the account.
        EXPECT_EQ(service->DataCounter(), 5);
        EXPECT_EQ(service->DataId(), ProfileId());
        EXPECT_EQ(service->CurrentSignInServiceType(), SignIn::SignInServiceType::Facebook);
        EXPECT_EQ(m_Facts.Kvid, c.Identity);
        // The identity is set with the flag on even when the copy names none and it stays
        // korv-device, so the list has an entry in both cases.
        EXPECT_TRUE(m_Facts.Identities.back().second) << "the analytics back-ends hear of it";
        EXPECT_FALSE(service->Initialized()) << "nothing the running game saves reaches the store";
        EXPECT_EQ(m_Settings.Restarts, 1);
        EXPECT_EQ((*RecordOf(deviceId))["snid"], ProfileId());
        EXPECT_EQ(DataOf(RecordOf(ProfileId())), (CloudRecord::Entries{{"Gold", "cloud"}, {"New", "1"}}))
            << "the account's copy is not overwritten";
        ASSERT_EQ(m_Heard.SignIns.size(), 1u);
        EXPECT_EQ(m_Heard.SignIns[0].Service(), "facebook");
        EXPECT_EQ(m_Heard.SignIns[0].FromKorvId, "korv-device");
        EXPECT_EQ(m_Heard.SignIns[0].ToKorvId, c.Identity);
        ASSERT_EQ(m_Heard.Changes.size(), c.IdentityChanges);
        if (c.IdentityChanges > 0)
        {
            EXPECT_EQ(m_Heard.Changes[0].Origin(), "facebook");
        }
        // The old game keeps running until the restart takes effect. A late save must not replace
        // what was just loaded.
        service->SaveData("Gold", "late");
        EXPECT_EQ(service->GetData("Gold"), "cloud") << "writes after the switch are ignored";
    }
}

TEST_F(CloudProfilesTest, ACopyThatCannotBeReadIsNotLoadedAndTheRunningGameStays)
{
    nlohmann::json broken = OtherCopy(5, {{"Gold", "cloud"}}, "korv-other");
    // Only the data blob is broken. The summary can still be read, so the player is asked as usual
    // and the fault shows only once Load is pressed.
    broken["d"] = "1;not-a-blob!";
    OtherDeviceWrites(broken);
    const auto service = Start();
    const std::string deviceId = service->DataId();
    service->SaveData("Gold", "local");
    service->SaveData(FirebaseService::ArmyDetailsKey, "army");

    Engine::Task<> link;
    ProfilePopup* popup = LinkUntilAsked(*service, link);
    ASSERT_NE(popup, nullptr);
    popup->LoadClick();
    // The click itself does not throw; the failure arrives through the link's task.
    EXPECT_THROW(m_Runtime.Await(link), std::runtime_error);

    EXPECT_EQ(service->GetData("Gold"), "local");
    // A successful load would have removed this key. Finding it here shows that the copy is
    // decoded before any local data is touched.
    EXPECT_EQ(service->GetData(FirebaseService::ArmyDetailsKey), "army");
    EXPECT_EQ(service->DataId(), deviceId);
    // Still initialised, so the running game can go on saving, in contrast to the state after a
    // load.
    EXPECT_TRUE(service->Initialized());
    EXPECT_EQ(m_Settings.Restarts, 0);
    EXPECT_EQ(m_Facts.Kvid, "korv-device");
}

TEST_F(CloudProfilesTest, ALinkTheCloudRefusesOrCannotCheckChangesNothing)
{
    // The account's copy from the other device must survive every one of these.
    OtherDeviceWrites(OtherCopy(5, {{"Gold", "cloud"}}, nullptr));
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"no credential", [this] { m_Facebook.Token.clear(); }},
        {"the link route down",
         [this] {
             Arm("/dev/fail", {{"route", "/cloud/link"}, {"status", 503}});
         }},
        {"the account's read failing",
         [this] {
             // A failed read must not pass for an account without a record, since the device's
             // data would then go up unasked and overwrite the other device's copy.
             Arm("/dev/fail", {{"route", "/cloud/read"}, {"status", 500}});
         }},
    };
    // One service goes through all the failures, so each must leave it fit for the next attempt.
    const auto service = Start();
    const std::string deviceId = service->DataId();
    service->SaveData("Gold", "local");
    for (const auto& [name, arm] : failures)
    {
        SCOPED_TRACE(name);
        // The first case clears the token. Without this line the later cases would fail for want
        // of a credential and not for their own reason.
        m_Facebook.Token = "fake-facebook-token";
        arm();
        EXPECT_THROW(m_Runtime.Await(service->LinkWithSignInService(m_Facebook, m_UserId)), std::runtime_error);
        EXPECT_EQ(service->DataId(), deviceId);
        EXPECT_EQ(service->CurrentSignInServiceType(), SignIn::SignInServiceType::Default);
        EXPECT_EQ(m_Stack.holder->GetOnStack<ProfilePopup>(false), nullptr);
        EXPECT_EQ(DataOf(RecordOf(ProfileId())), (CloudRecord::Entries{{"Gold", "cloud"}}));
        // The saved Gold has stayed local so far; even the device's own record does not exist on
        // the server.
        EXPECT_FALSE(RecordOf(deviceId)) << "nothing written";
    }
}

TEST_F(CloudProfilesTest, ASessionThatHasNotLinkedTheAccountIsRefusedItsRecord)
{
    OtherDeviceWrites(OtherCopy(5, {{"Gold", "cloud"}}, nullptr));
    const auto service = Start();
    // The record is there, but only the other device's user has linked the account. The refusal
    // comes back as an empty result and not as an exception.
    EXPECT_EQ(m_Runtime.Await(service->LoadAllAsync(ProfileId())), std::nullopt);
    EXPECT_EQ(m_Runtime.Await(service->LoadValueAsync(ProfileId(), "gi")), std::nullopt);
    service->SaveData("Gold", "local");
    // A refused write does not throw either, so only the record in the store can tell that it did
    // not happen.
    m_Runtime.Await(service->WriteAllDataAsync(true, ProfileId()));
    EXPECT_EQ(DataOf(RecordOf(ProfileId())), (CloudRecord::Entries{{"Gold", "cloud"}})) << "the write was refused";
}

TEST_F(CloudProfilesTest, UnlinkingWritesTheCurrentDataToTheDeviceRecordAndTheAccountKeepsItsCopy)
{
    const auto service = Start();
    const std::string deviceId = service->DataId();
    service->SaveData("Gold", "linked");
    m_Runtime.Await(service->LinkWithSignInService(m_Facebook, m_UserId));
    // Drops the login message, so that the single one expected below is the logout.
    m_Heard.Clear();
    // Saved after the link wrote "linked" to the account. The different values show which record
    // the unlink writes to: the device's gets "after" and the account's does not change.
    service->SaveData("Gold", "after");

    m_Facebook.Logout();
    m_Runtime.Await(service->UnLinkFromSignInService());

    EXPECT_EQ(service->DataId(), deviceId);
    EXPECT_EQ(service->CurrentSignInServiceType(), SignIn::SignInServiceType::Default);
    EXPECT_EQ(service->GetSignInService(), &m_Default);
    EXPECT_EQ(DataOf(RecordOf(deviceId)), (CloudRecord::Entries{{"Gold", "after"}}));
    EXPECT_EQ(DataOf(RecordOf(ProfileId())), (CloudRecord::Entries{{"Gold", "linked"}}));
    ASSERT_EQ(m_Heard.SignIns.size(), 1u);
    EXPECT_EQ(m_Heard.SignIns[0].Service(), "facebook");
    EXPECT_EQ(m_Heard.SignIns[0].Action(), "logout");
    EXPECT_TRUE(m_Heard.Changes.empty());
}

TEST_F(CloudProfilesTest, OnResumeOnlyAHigherCounterOfTheAccountIsAnnouncedAndLoaded)
{
    const auto service = Start();
    service->SaveData("Gold", "here");
    m_Runtime.Await(service->LinkWithSignInService(m_Facebook, m_UserId));
    const int64_t local = service->DataCounter();
    // Makes sure that local - 1 below is not negative and that 0 really is a lower counter.
    ASSERT_GT(local, 0);

    // None of these is higher than the local counter, and an equal one counts as known. With a
    // local counter of 4, the copies 0, 3 and 4 are passed over, while the 7 written later is
    // loaded.
    for (const int64_t counter : {int64_t{0}, local - 1, local})
    {
        SCOPED_TRACE(counter);
        OtherDeviceWrites(OtherCopy(counter, {{"Gold", "there"}}, nullptr));
        m_Runtime.Await(service->OnPause(false));
        EXPECT_EQ(service->GetData("Gold"), "here");
        EXPECT_EQ(service->DataCounter(), local);
        EXPECT_EQ(m_Stack.holder->GetOnStack<GenericZelvanPopup>(false), nullptr);
    }

    OtherDeviceWrites(OtherCopy(local + 3, {{"Gold", "there"}}, nullptr));
    // Not awaited yet, because the task cannot finish before the player has confirmed the notice.
    const Engine::Task<> resume = service->OnPause(false);
    ASSERT_TRUE(m_Runtime.RunUntil([&] { return m_Stack.holder->GetOnStack<GenericZelvanPopup>(true) != nullptr; }));
    m_Runtime.RunFrames(2);
    GenericZelvanPopup* notice = m_Stack.holder->GetOnStack<GenericZelvanPopup>(true);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Data().Type, Korvel::Framework::Screens::GenericPopupType::Ok);
    EXPECT_EQ(notice->Data().Caption, "Info");
    EXPECT_EQ(notice->Data().Description, "\nNew Facebook account data detected, the game will restart now...\n\n"
                                          "<size=36>Arena 9, 40 battles</size>");
    EXPECT_EQ(service->GetData("Gold"), "here") << "loaded once the player has read it";
    // Confirming closes the notice and lets the resume go on to load the copy and ask for the
    // restart.
    notice->Confirm1ActionClick();
    m_Runtime.Await(resume);
    EXPECT_EQ(service->GetData("Gold"), "there");
    EXPECT_EQ(service->DataCounter(), local + 3);
    EXPECT_EQ(m_Settings.Restarts, 1);
    EXPECT_FALSE(service->Initialized());
}

TEST_F(CloudProfilesTest, WhenTheProviderIsSignedOutResumingReadsNothing)
{
    const auto service = Start();
    m_Runtime.Await(service->LinkWithSignInService(m_Facebook, m_UserId));
    // A counter this much higher would be announced and loaded with the provider signed in, so the
    // sign-out alone must hold it back.
    OtherDeviceWrites(OtherCopy(service->DataCounter() + 3, {{"Gold", "there"}}, nullptr));
    m_Facebook.SignedIn = false;
    m_Runtime.Await(service->OnPause(false));
    // Gold was never saved on this device, so an empty text means that nothing came from the
    // account.
    EXPECT_EQ(service->GetData("Gold"), "");
    EXPECT_EQ(m_Settings.Restarts, 0);
}

TEST_F(CloudProfilesTest, AReinstalledGameOffersTheLinkedAccountAndAnyClearDropsTheOffer)
{
    {
        const auto first = Start();
        first->SaveData("Gold", "10");
        m_Runtime.Await(first->LinkWithSignInService(m_Facebook, m_UserId));
    }
    // A re-install: the device's keys are gone, its identity file (and so its cloud user) stays.
    Prefs::DeleteAll();
    const auto service = Start();
    // A copy is kept here because the loop below drops the service's own offer and needs the
    // details to put it back.
    const auto info = service->GetPreviousProfileInfo();
    ASSERT_TRUE(info && info->HasInfo());
    EXPECT_EQ(info->Type, SignIn::SignInServiceType::Facebook);
    EXPECT_EQ(info->ProfileId, ProfileId());
    EXPECT_EQ(service->GetData("Gold"), "10") << "the device record's copy came back";

    // No account, the offered account and a different one: the argument makes no difference, and
    // each call drops the offer.
    const std::optional<SignIn::SignInServiceProfileInfo> arguments[] = {
        std::nullopt, *info, SignIn::SignInServiceProfileInfo{SignIn::SignInServiceType::Apple, "other", {}}};
    for (const auto& argument : arguments)
    {
        // The previous round dropped the offer, so it has to be held again or the check would pass
        // without testing anything.
        service->HoldPreviousProfileInfo(*info);
        service->SetPreviousProfileInfo(argument);
        EXPECT_FALSE(service->GetPreviousProfileInfo());
    }
}

TEST_F(CloudProfilesTest, LoggedOutAfterSignInOnlyOnceSignedInAndThenOut)
{
    const auto service = Start();
    EXPECT_FALSE(service->IsLoggedOutAfterSignIn()) << "never signed in";
    m_Runtime.Await(service->LinkWithSignInService(m_Facebook, m_UserId));
    EXPECT_FALSE(service->IsLoggedOutAfterSignIn());
    // Signs out at the provider only. The service stays linked to Facebook, and a linked but
    // signed-out provider is the state asked about.
    m_Facebook.Logout();
    EXPECT_TRUE(service->IsLoggedOutAfterSignIn());

    // A later start of a linked game knows it too.
    const auto next = Start();
    // The linked provider is remembered across starts; a service that had forgotten it would fall
    // back to the default one.
    EXPECT_EQ(next->GetSignInService(), &m_Facebook);
    EXPECT_TRUE(next->IsLoggedOutAfterSignIn());
}

TEST_F(CloudProfilesTest, WithoutAScreenStackNothingIsDecidedForThePlayer)
{
    OtherDeviceWrites(OtherCopy(5, {{"Gold", "cloud"}}, nullptr));
    const auto service = Start();
    const std::string deviceId = service->DataId();
    service->SaveData("Gold", "local");
    m_Locator.Holder = nullptr;
    // The device and the account both hold data, so the player has to choose. With no screen to
    // ask on, the link fails with a logic_error, not the runtime_error of a cloud failure, and
    // neither copy is replaced.
    EXPECT_THROW(m_Runtime.Await(service->LinkWithSignInService(m_Facebook, m_UserId)), std::logic_error);
    EXPECT_EQ(service->DataId(), deviceId);
    EXPECT_EQ(DataOf(RecordOf(ProfileId())), (CloudRecord::Entries{{"Gold", "cloud"}}));

    // Nor is a newer copy loaded unannounced.
    m_Locator.Holder = m_Stack.holder;
    // The first account already holds a copy that would raise the question again. A new one links
    // without asking, which the resume check needs.
    NewDeviceAndAccount("resume");
    const auto linked = Start();
    m_Runtime.Await(linked->LinkWithSignInService(m_Facebook, m_UserId));
    OtherDeviceWrites(OtherCopy(linked->DataCounter() + 3, {{"Gold", "there"}}, nullptr));
    m_Locator.Holder = nullptr;
    // Unlike the link, a resume without a screen stack is no error: the call ends normally and the
    // newer copy is simply not loaded.
    m_Runtime.Await(linked->OnPause(false));
    EXPECT_NE(linked->GetData("Gold"), "there");
    EXPECT_EQ(m_Settings.Restarts, 0);
    m_Locator.Holder = m_Stack.holder;
}
