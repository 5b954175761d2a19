/*
 * Runs the Firebase start-up component in a headless runtime while an in-process HTTP server
 * answers its cloud routes. The fixture points CloudSaveSettings at that server before a test body
 * creates the component. The tests then await InitializeAsync, or deliberately skip, cancel or
 * break it, and judge the outcome by the persistence service, the captured log or the stored
 * preferences. The settings and the SDK's dependency check are shared by the whole process, so the
 * fixture resets them after each test. The analytics bridge test at the end needs none of this and
 * calls the bridge directly.
 */
#include "game/Firebase/FirebaseBoothstrap.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/platform/CloudSdk.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Storage/LocalPrefs.h"
#include "game/Firebase/CloudSaveSettings.h"
#include "tools/devserver/Routes.h"

#include <gtest/gtest.h>

#include <algorithm>

using Scripts::Runtime::Firebase::CloudSaveSettings;
using Scripts::Runtime::Firebase::FirebaseBoothstrap;

namespace
{
    class FirebaseBoothstrapTest : public ::testing::Test
    {
    protected:
        // m_Server is already constructed when this body runs, so its address is known. The salt
        // has 16 characters, the length that start-up insists on.
        FirebaseBoothstrapTest() { CloudSaveSettings::Set({m_Server.BaseUrl(), "bootstrap-salt16"}); }
        ~FirebaseBoothstrapTest() override
        {
            // This body runs before the members are destroyed, so the shared state is reset while
            // the runtime, the preferences and the server still exist.
            CloudSaveSettings::Reset();
            Engine::Platform::CloudSdk::Reset();
            Korvel::Framework::Core::Utils::Storage::LocalPrefs::ResetDefault();
        }

        FirebaseBoothstrap* Create()
        {
            return Engine::SceneObject::Create("Firebase")->AddComponent<FirebaseBoothstrap>();
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Engine::Testing::LocalHttpServer m_Server{[](httplib::Server& server)
                                                  { DevServer::RegisterAllRoutes(server); }};
    };
} // namespace

TEST_F(FirebaseBoothstrapTest, TheServicesAreToldOnceInOrderAndTheStartWaitsForTheCloudSave)
{
    Engine::Log::ScopedCapture log;
    FirebaseBoothstrap* bootstrap = Create();
    ASSERT_EQ(FirebaseBoothstrap::Instance(), bootstrap);
    // Logged before InitializeAsync, so the event has to be held; the order checks below show when
    // it is let out.
    bootstrap->FirebaseAnalytics()->LogEvent("game_start", "iteration", int64_t{1});
    // No InitializeAsync call has been made yet, so these frames show that creating the component
    // neither sends the event nor finishes the cloud save's start.
    m_Runtime.RunFrames(2);
    EXPECT_FALSE(log.Contains("cloud analytics: game_start")) << "held back until the dependency check passed";
    EXPECT_FALSE(bootstrap->FirebasePersistentService()->Initialized());

    const Engine::Task<> start = bootstrap->InitializeAsync({});
    m_Runtime.Await(start);
    EXPECT_TRUE(bootstrap->FirebasePersistentService()->Initialized()) << "the start waited for the read";
    EXPECT_TRUE(bootstrap->FirebasePersistentService()->LoggedIn());
    EXPECT_NE(bootstrap->RemoteConfig(), nullptr);
    m_Runtime.RunFrames(3);
    const std::vector<std::string> lines = log.Messages();
    // Gives the index of the first matching line, or lines.size() when nothing matches, so an
    // absent text sorts after every present one.
    const auto at = [&](const std::string& text)
    {
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.find(text) != std::string::npos; });
        return std::distance(lines.begin(), found);
    };
    // Counted rather than searched for, because a second announcement would hide behind the first
    // match.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line)
                            { return line.find("Firebase Initialised") != std::string::npos; }),
              1);
    EXPECT_LT(at("Firebase Initialised"), at("cloud analytics: game_start: iteration=1"));
    EXPECT_LT(at("cloud analytics: game_start"), at("Initialised FirebaseAnalyticsServiceImpl"))
        << testing::PrintToString(lines);
}

TEST_F(FirebaseBoothstrapTest, AFailedOrThrowingDependencyCheckStartsTheCloudSaveLocal)
{
    // The check can report a bad status (false) or throw (true); both must end in an initialised
    // save without a signed-in user.
    for (const bool throws : {false, true})
    {
        Engine::Log::ScopedCapture log;
        // Set before the component is created, so the check that InitializeAsync runs meets this
        // result.
        Engine::Platform::CloudSdk::SetDependencyCheck(Engine::Platform::CloudSdk::DependencyStatus::UnavailableOther,
                                                       throws);
        FirebaseBoothstrap* bootstrap = Create();
        m_Runtime.Await(bootstrap->InitializeAsync({}));
        EXPECT_TRUE(bootstrap->FirebasePersistentService()->Initialized()) << throws;
        EXPECT_FALSE(bootstrap->FirebasePersistentService()->LoggedIn()) << throws;
        EXPECT_TRUE(log.Contains("cloud SDK: not available; the game goes on with the saved keys of this device"))
            << testing::PrintToString(log.Messages());
        // Only the throwing pass has a reason to report: the exception's own text follows the
        // prefix.
        if (throws)
        {
            EXPECT_TRUE(
                log.Contains("cloud SDK: the dependency check failed: cloud SDK: the dependency check cannot run"));
        }
    }
}

TEST_F(FirebaseBoothstrapTest, ASaltOfAnotherLengthIsAClearStartError)
{
    // Replaces the fixture's valid settings before the component exists. The five characters of
    // this salt are the 5 that the error must name.
    CloudSaveSettings::Set({m_Server.BaseUrl(), "short"});
    FirebaseBoothstrap* bootstrap = Create();
    try
    {
        m_Runtime.Await(bootstrap->InitializeAsync({}));
        // Reached only if the start did not throw. An exception that is not a std::runtime_error
        // passes the handler below and fails the test as well.
        FAIL() << "started with a 5-character salt";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_NE(std::string(error.what()).find("must be 16 characters long; it has 5"), std::string::npos)
            << error.what();
        EXPECT_EQ(std::string(error.what()).find("short"), std::string::npos) << "the salt itself is never shown";
    }
}

TEST_F(FirebaseBoothstrapTest, CancellingTheWaitEndsItCancelled)
{
    httplib::Client client("127.0.0.1", m_Server.Port());
    // Holds the sign-in for two seconds, so the start cannot finish before the cancel. It is armed
    // before the component is created, and 204 confirms that the server took the order.
    ASSERT_EQ(client.Post("/dev/stall", R"({"route":"/cloud/auth","seconds":2})", "application/json")->status, 204);
    FirebaseBoothstrap* bootstrap = Create();
    Engine::CancellationTokenSource source;
    const Engine::Task<> start = bootstrap->InitializeAsync(source.Token());
    // The task must still be pending here; otherwise the cancel would hit a finished start and
    // prove nothing.
    m_Runtime.RunFrames(5);
    EXPECT_FALSE(start.IsCompleted());
    source.Cancel();
    EXPECT_THROW(m_Runtime.Await(start), Engine::OperationCanceled);
}

TEST_F(FirebaseBoothstrapTest, ClearingBeforeTheStartUpReadDoesNothingAndNeverFails)
{
    FirebaseBoothstrap* bootstrap = Create();
    // Written straight to the preferences, because InitializeAsync never runs here and the cloud
    // save ignores writes until its start-up read is done.
    Engine::Storage::Prefs::SetString("Gold", "10");
    m_Runtime.Await(bootstrap->ClearData(false));
    EXPECT_EQ(Engine::Storage::Prefs::GetString("Gold"), "10");
}

TEST(FirebaseAnalyticsBridgeTest, UnsupportedValuesAreDroppedAndTheEventStillGoesOut)
{
    Engine::Log::ScopedCapture log;
    Scripts::Runtime::Firebase::FirebaseAnalyticsBridge bridge;
    bridge.LogEvent("bare", std::vector<Korvel::Framework::FirebaseBridge::FirebaseServices::LogParameter>{});
    // Of the four values only the integer and the string survive, giving "n=3, s=x" in their given
    // order. The bool and the null are each dropped with a log line of their own.
    bridge.LogEvent("mixed", {{"n", int64_t{3}}, {"flag", true}, {"none", nullptr}, {"s", std::string("x")}});
    // With a single parameter, an unsupported value drops the whole event, unlike the list form
    // above, which sends what is left.
    bridge.LogEvent("one", "flag", true);
    EXPECT_TRUE(log.Contains("cloud analytics: bare (stand-in)"));
    EXPECT_TRUE(log.Contains("cloud analytics: mixed: n=3, s=x (stand-in)")) << testing::PrintToString(log.Messages());
    EXPECT_TRUE(log.Contains("#### FirebaseAnalyticsBridge.CreateParameter NOT SUPPORTED VALUE  param.Name: flag, "
                             "value: True, type: System.Boolean"));
    EXPECT_TRUE(log.Contains("#### FirebaseAnalyticsBridge.CreateParameter Null SUPPORTED VALUE  param.Name: none"));
    EXPECT_TRUE(log.Contains("FirebaseAnalyticsBridge.LogEvent: value type not supported System.Boolean"));
    EXPECT_FALSE(log.Contains("cloud analytics: one"));
}
