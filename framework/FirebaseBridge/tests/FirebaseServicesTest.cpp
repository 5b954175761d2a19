/*
 * Runs the Firebase start-up and analytics services against in-memory bridges, so the tests decide
 * how and when the dependency check ends. Initialise takes its result from the check bridge, and
 * Tick passes a successful one on to the services added so far. The test services write their
 * names to one list in the fixture, which is how the order of calls is compared. Analytics is
 * tested on its own, by calling OnFirebaseInitialised directly and reading what its recording
 * bridge received.
 */
#include "framework/FirebaseBridge/FirebaseServices.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Korvel::Framework::FirebaseBridge::FirebaseServices;
using ::testing::ElementsAre;

namespace
{
    class Check final : public IFirebaseInitialisationBridge
    {
    public:
        explicit Check(FirebaseResult result) : Result(result) {}
        Engine::Task<FirebaseResult> CheckAndFixDependenciesAsync() override
        {
            // The task is already complete when returned, so Initialise has nothing to wait for
            // with this bridge.
            return Engine::Task<FirebaseResult>::FromResult(Result);
        }
        FirebaseResult Result;
    };

    // A check that ends when the test answers it.
    class PendingCheck final : public IFirebaseInitialisationBridge
    {
    public:
        // Initialise gets a task that stays open until the test calls Answer.SetResult, which lets
        // a test look at the state in between.
        Engine::Task<FirebaseResult> CheckAndFixDependenciesAsync() override { return Answer.GetTask(); }
        Engine::TaskCompletionSource<FirebaseResult> Answer;
    };

    class Told final : public IFirebaseService
    {
    public:
        Told(std::vector<std::string>& calls, std::string name) : m_Calls(calls), m_Name(std::move(name)) {}
        void OnFirebaseInitialised() override
        {
            // The name is recorded before the throw, so a failed call shows up in the list as
            // well.
            m_Calls.push_back(m_Name);
            if (Throws > 0)
            {
                // Counts down to normal behaviour: with Throws = 1 the first call throws and the
                // second returns.
                --Throws;
                throw std::runtime_error("not yet");
            }
        }
        int Throws = 0;

    private:
        std::vector<std::string>& m_Calls;
        std::string m_Name;
    };

    class Recorder final : public IFirebaseAnalyticsBridge
    {
    public:
        void LogEvent(const std::string& eventName) override { Sent.push_back(eventName); }
        void LogEvent(const std::string& eventName, const std::string& parameter, const LogValue&) override
        {
            Sent.push_back(eventName + "(" + parameter + ")");
        }
        void LogEvent(const std::string& eventName, const std::vector<LogParameter>& parameters) override
        {
            std::string text = eventName + "(";
            for (const LogParameter& parameter : parameters)
                text += parameter.Name + ";";
            Sent.push_back(text + ")");
        }
        std::vector<std::string> Sent;
    };

    class Analytics final : public FirebaseAnalyticsService
    {
    public:
        Recorder Bridge;

    protected:
        // The bridge is a member, so the pointer is valid as long as this service is, and the
        // caller must not delete it.
        IFirebaseAnalyticsBridge* GetFirebaseBridge() override { return &Bridge; }
    };

    class FirebaseServicesTest : public ::testing::Test
    {
    protected:
        Engine::Testing::HeadlessRuntime m_Runtime;
        std::vector<std::string> m_Calls;
    };
} // namespace

TEST_F(FirebaseServicesTest, ServicesAreToldOnceAtTheFirstTickAfterASuccessfulCheck)
{
    Check check(FirebaseResult::Sucess);
    FirebaseInitialisationService initialisation(check);
    Told first(m_Calls, "first"), second(m_Calls, "second"), late(m_Calls, "late");
    initialisation.AddService(&first);
    initialisation.AddService(&second);
    initialisation.Tick();
    EXPECT_TRUE(m_Calls.empty()) << "nobody is told before the check";

    EXPECT_EQ(m_Runtime.Await(initialisation.Initialise()), FirebaseResult::Sucess);
    // The check has succeeded but no Tick has followed, so first and second are still waiting
    // while late is called inside AddService.
    initialisation.AddService(&late);
    EXPECT_THAT(m_Calls, ElementsAre("late")) << "a service added after the check is told at once";
    initialisation.Tick();
    initialisation.Tick();
    EXPECT_THAT(m_Calls, ElementsAre("late", "first", "second"));
    EXPECT_TRUE(initialisation.Triggered());
}

TEST_F(FirebaseServicesTest, AFailedCheckTellsNobody)
{
    Check check(FirebaseResult::Fail);
    FirebaseInitialisationService initialisation(check);
    Told service(m_Calls, "service");
    initialisation.AddService(&service);
    // Capturing has to begin before Initialise, which writes the message looked for below.
    Engine::Log::ScopedCapture log;
    EXPECT_EQ(m_Runtime.Await(initialisation.Initialise()), FirebaseResult::Fail);
    EXPECT_TRUE(log.Contains("Firebase CheckAndFixDependenciesAsync failed"));
    for (int i = 0; i < 3; ++i)
        initialisation.Tick();
    EXPECT_TRUE(m_Calls.empty());
    EXPECT_FALSE(initialisation.Initialised());
}

TEST_F(FirebaseServicesTest, AThrowingServiceStopsTheWalkAndTheNextTickStartsFromTheFirst)
{
    Check check(FirebaseResult::Sucess);
    FirebaseInitialisationService initialisation(check);
    Told first(m_Calls, "first"), thrower(m_Calls, "thrower"), last(m_Calls, "last");
    thrower.Throws = 1;
    for (Told* service : {&first, &thrower, &last})
        initialisation.AddService(service);
    m_Runtime.Await(initialisation.Initialise());
    // The exception leaves Tick, last is not reached and Triggered stays false, so the following
    // Tick goes through the whole list again.
    EXPECT_THROW(initialisation.Tick(), std::runtime_error);
    EXPECT_FALSE(initialisation.Triggered());
    initialisation.Tick();
    // The first Tick gives first, thrower and the second gives first, thrower, last. A service
    // that did not fail can therefore be told twice, and its OnFirebaseInitialised must cope with
    // that.
    EXPECT_THAT(m_Calls, ElementsAre("first", "thrower", "first", "thrower", "last"));
    EXPECT_TRUE(initialisation.Triggered());
}

TEST_F(FirebaseServicesTest, TheServiceIsInitialisedWhenTheCheckEndsAndAGoneServiceIsLeftAlone)
{
    PendingCheck check;
    FirebaseInitialisationService initialisation(check);
    Engine::Task<FirebaseResult> running = initialisation.Initialise();
    EXPECT_FALSE(initialisation.Initialised()) << "not before the check has ended";
    // The service is updated within SetResult: the next line checks it without a Tick or an Await.
    check.Answer.SetResult(FirebaseResult::Sucess);
    EXPECT_TRUE(initialisation.Initialised());
    EXPECT_EQ(running.Result(), FirebaseResult::Sucess);

    PendingCheck late;
    // Declared outside the block so that the task outlives the service that started it.
    Engine::Task<FirebaseResult> orphan;
    {
        FirebaseInitialisationService gone(late);
        orphan = gone.Initialise();
    }
    // The check ends after its service: it has nothing to write back to.
    late.Answer.SetResult(FirebaseResult::Sucess);
    EXPECT_EQ(orphan.Result(), FirebaseResult::Sucess);
}

TEST_F(FirebaseServicesTest, CachedEventsAreReplayedInOrderOnceTheSdkIsReady)
{
    Analytics analytics;
    analytics.LogEvent("game_start");
    analytics.LogEvent("level", "number", LogValue(int64_t{3}));
    analytics.LogEvent("purchase", {LogParameter{"item", std::string("gems")}, LogParameter{"price", 1.5}});
    EXPECT_EQ(analytics.EventCashe().size(), 3u);
    EXPECT_TRUE(analytics.Bridge.Sent.empty());

    Engine::Log::ScopedCapture log;
    analytics.OnFirebaseInitialised();
    // The single-parameter event comes back as level(number;), with the semicolon that only the
    // recorder's list overload writes, so the replay passes parameters as a list. The
    // single-parameter overload would have recorded level(number).
    EXPECT_THAT(analytics.Bridge.Sent, ElementsAre("game_start", "level(number;)", "purchase(item;price;)"));
    EXPECT_TRUE(analytics.EventCashe().empty());
    EXPECT_TRUE(log.Contains("Initialised Analytics"));

    analytics.LogEvent("after");
    EXPECT_EQ(analytics.Bridge.Sent.back(), "after") << "events after the start go straight out";
}
