/*
 * Drives a notification service against a recording backend and checks when it polls, which
 * notifications reach the handler and which are acknowledged. A test queues answers in
 * m_World.Backend, polls, and compares Calls, where requests and handler runs land in one list so
 * their relative order shows. The saved store in m_World outlives the service, which lets Restart
 * separate what is persisted from what a service remembers. The clock behind the poll throttle is
 * advanced by hand, while the delayed retry is driven by frames.
 */
#include "game/Backend/BackendNotificationService.h"

#include "BackendTestContext.h"
#include "engine/platform/CrashReporter.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>

namespace Backend = Scripts::Runtime::Backend;
using ::testing::ElementsAre;

namespace
{
    Backend::NotificationItem Notification(const std::string& id)
    {
        return {id, "Resource Received", "2026-03-01T12:00:00.000Z", {{"type", "Gold"}, {"amount", 5}}};
    }

    Backend::PostNotificationsResponseData Answer(std::vector<std::string> ids)
    {
        Backend::PostNotificationsResponseData answer;
        for (const std::string& id : ids)
            answer.Notifications.push_back(Notification(id));
        return answer;
    }

    class BackendNotificationServiceTest : public ::testing::Test
    {
    protected:
        BackendNotificationServiceTest() { Restart(); }

        // A new service over the same saved store, as after the game restarted.
        void Restart()
        {
            // The replacement drops the old service with its in-memory state, while m_World and
            // the saved texts in it stay.
            m_Service = std::make_unique<Backend::BackendNotificationService>();
            m_Service->Initialize(m_World.Context);
            m_Service->RegisterNotificationsHandler(
                [this](const Backend::NotificationItem& item) -> Engine::Task<>
                {
                    // Recorded before the possible throw, so a failed attempt still shows up in
                    // Calls.
                    m_World.Backend.Calls.push_back("handle " + item.Id);
                    // The lambda is no coroutine: the exception leaves the handler call itself
                    // instead of arriving through the returned task.
                    if (Failing.contains(item.Id))
                        throw std::runtime_error("cannot handle " + item.Id);
                    return Engine::Task<>::CompletedTask();
                });
        }

        // One poll, the clock moved past the throttle first.
        void Poll()
        {
            m_World.Clock.Advance(1.0);
            m_Runtime.Await(m_Service->ReceiveNotifications());
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        BackendTesting::BackendTestContext m_World;
        std::unique_ptr<Backend::BackendNotificationService> m_Service;
        std::set<std::string> Failing;
    };
} // namespace

TEST_F(BackendNotificationServiceTest, PollsCloserThanTheMinimumDelayMakeOneRequest)
{
    struct Case
    {
        double ApartSeconds;
        int Requests;
    };
    // The cases bracket the minimum delay: 0.1 s after a poll is too early for a second request,
    // 0.5 s is late enough.
    for (const Case& test : {Case{0.1, 1}, Case{0.5, 2}})
    {
        // Ten seconds keep the previous case's last poll from throttling this case's first one.
        m_World.Clock.Advance(10.0);
        m_World.Backend.Calls.clear();
        m_Runtime.Await(m_Service->ReceiveNotifications());
        m_World.Clock.Advance(test.ApartSeconds);
        m_Runtime.Await(m_Service->ReceiveNotifications());
        EXPECT_EQ(m_World.Backend.Count("notifications"), test.Requests) << test.ApartSeconds;
    }
}

TEST_F(BackendNotificationServiceTest, EachNotificationIsAcknowledgedAloneAfterItsHandler)
{
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1", "n2", "n3"}));
    Poll();
    // The interleaved order rules out one acknowledgement for the whole batch, and acknowledging
    // before the handler has run.
    EXPECT_THAT(m_World.Backend.Calls,
                ElementsAre("notifications", "handle n1", "ack n1", "handle n2", "ack n2", "handle n3", "ack n3"));
}

TEST_F(BackendNotificationServiceTest, BeforeAnyHandlerANotificationIsOnlyAcknowledged)
{
    Backend::BackendNotificationService fresh;
    fresh.Initialize(m_World.Context);
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1"}));
    m_Runtime.Await(fresh.ReceiveNotifications());
    EXPECT_THAT(m_World.Backend.Calls, ElementsAre("notifications", "ack n1"));
}

TEST_F(BackendNotificationServiceTest, TheFourthDeliveryAfterThreeFailuresIsReportedAcknowledgedAndTheRestHandled)
{
    Engine::Log::ScopedCapture log;
    Engine::Platform::CrashReporter::Recording reports;
    Failing = {"n1"};
    // The answers are queued up front, one for each poll; n2 follows n1 to show whether a failure
    // stops the rest of a delivery.
    for (int delivery = 0; delivery < 4; ++delivery)
        m_World.Backend.NotificationAnswers.push_back(Answer({"n1", "n2"}));
    for (int delivery = 0; delivery < 3; ++delivery)
        Poll();
    EXPECT_EQ(m_World.Backend.Count("handle n1"), 3);
    // A failing n1 ends its poll, so n2 is not reached until n1 is given up.
    EXPECT_EQ(m_World.Backend.Count("handle n2"), 0);
    EXPECT_TRUE(log.Contains("BackendNotificationService.ReceiveNotifications: cannot handle n1"));

    m_World.Backend.Calls.clear();
    Poll();
    // With three failures counted, the fourth delivery skips n1's handler and acknowledges it,
    // which unblocks n2.
    EXPECT_THAT(m_World.Backend.Calls, ElementsAre("notifications", "ack n1", "handle n2", "ack n2"));
    ASSERT_EQ(reports.Exceptions.size(), 1u);
    // rfind with start 0 returning 0 means the text begins with this; what follows "Payload: " is
    // left open.
    EXPECT_EQ(reports.Exceptions[0].rfind("TimeoutException: ZelvanBackendException: We failed to process notification "
                                          "n1 3 times in a row. Type: Resource Received Payload: ",
                                          0),
              0u)
        << reports.Exceptions[0];
    EXPECT_TRUE(log.Contains("Notification n1 of type Resource Received was not processed."));
}

TEST_F(BackendNotificationServiceTest, FailuresWithoutAConnectionAreNoAttempts)
{
    Failing = {"n1"};
    m_World.Connectivity.State = Korvel::Framework::Core::ConnectivityState::ReachableNoInternet;
    // Five deliveries go past the limit of three: had these failures counted, the fourth would
    // have been acknowledged without its handler.
    for (int delivery = 0; delivery < 5; ++delivery)
    {
        m_World.Backend.NotificationAnswers.push_back(Answer({"n1"}));
        Poll();
    }
    EXPECT_EQ(m_World.Backend.Count("handle n1"), 5);
    EXPECT_EQ(m_World.Backend.Count("ack n1"), 0);
}

TEST_F(BackendNotificationServiceTest, TheRetryFiveGameMinutesAfterAFailurePollsOnlyWhenNothingTouchedTheAttempts)
{
    Failing = {"n1"};
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1"}));
    Poll();
    // Moves the clock past the throttle, so that the retry's own poll cannot be swallowed by it.
    m_World.Clock.Advance(1.0);
    m_World.Backend.Calls.clear();
    // Five minutes of game time at ten frames a second.
    m_Runtime.SetFixedStep(0.1);
    // 2990 frames of 0.1 s are 299 s, just short of the five minutes; the next 20 bring it to 301
    // s.
    m_Runtime.RunFrames(2990);
    EXPECT_EQ(m_World.Backend.Count("notifications"), 0);
    m_Runtime.RunFrames(20);
    EXPECT_EQ(m_World.Backend.Count("notifications"), 1);

    // A poll of its own between a failure and its retry touches the attempts: that retry stays away.
    m_World.Backend.Calls.clear();
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1"}));
    Poll();
    m_Runtime.RunFrames(1000);
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1"}));
    Poll();
    m_World.Clock.Advance(1.0);
    // The second failure came 100 s after the first. These 250 s end 350 s after the first, whose
    // retry would have been due at 300 s, but only 250 s after the second; the 600 frames below
    // take that to 310 s.
    m_Runtime.RunFrames(2500);
    EXPECT_EQ(m_World.Backend.Count("notifications"), 2);
    m_Runtime.RunFrames(600);
    EXPECT_EQ(m_World.Backend.Count("notifications"), 3);
}

TEST_F(BackendNotificationServiceTest, ARedeliveredIdIsAcknowledgedWithoutReachingTheHandlerAgain)
{
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1"}));
    // The service remembers n1 even after its acknowledgement succeeded, so within its lifetime a
    // repeat is just acknowledged.
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1", "n2"}));
    Poll();
    Poll();
    EXPECT_THAT(m_World.Backend.Calls,
                ElementsAre("notifications", "handle n1", "ack n1", "notifications", "ack n1", "handle n2", "ack n2"));
}

TEST_F(BackendNotificationServiceTest, AGiftHandledButNotAcknowledgedBeforeARestartIsNotGrantedAgain)
{
    // The first acknowledgement is recorded in Calls but fails, leaving n1 handled and
    // unacknowledged in the store when the service is replaced.
    m_World.Backend.AcknowledgeFailures = 1;
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1"}));
    Poll();
    Restart();
    m_World.Backend.NotificationAnswers.push_back(Answer({"n1", "n2"}));
    Poll();
    EXPECT_THAT(m_World.Backend.Calls,
                ElementsAre("notifications", "handle n1", "ack n1", "notifications", "ack n1", "handle n2", "ack n2"));

    // Acknowledged ids leave the store: after another restart a redelivered one is a new notification.
    EXPECT_EQ(m_World.GameState.Texts[Backend::BackendNotificationService::HandledIdsKey], "[]");
    Restart();
    m_World.Backend.Calls.clear();
    m_World.Backend.NotificationAnswers.push_back(Answer({"n2"}));
    Poll();
    EXPECT_THAT(m_World.Backend.Calls, ElementsAre("notifications", "handle n2", "ack n2"));
}

TEST_F(BackendNotificationServiceTest, ADamagedStoredListIsLoggedAndKeepsWhatItCanRead)
{
    struct Case
    {
        std::string Stored;
        std::vector<std::string> Handled;
    };
    const std::string key = Backend::BackendNotificationService::HandledIdsKey;
    // Text that is no JSON and JSON that is no list yield no ids, so both notifications are
    // handled. In the mixed list n1 is kept and 7 is dropped, so only n2 is handled.
    for (const Case& test : {Case{"not a list", {"handle n1", "handle n2"}},
                             Case{R"({"n1":true})", {"handle n1", "handle n2"}}, Case{R"(["n1", 7])", {"handle n2"}}})
    {
        Engine::Log::ScopedCapture log;
        m_World.GameState.Texts[key] = test.Stored;
        Restart();
        m_World.Backend.Calls.clear();
        m_World.Backend.NotificationAnswers.push_back(Answer({"n1", "n2"}));
        Poll();
        std::vector<std::string> handled;
        for (const std::string& call : m_World.Backend.Calls)
            if (call.starts_with("handle"))
                handled.push_back(call);
        EXPECT_EQ(handled, test.Handled) << test.Stored;
        EXPECT_EQ(m_World.Backend.Count("ack n1") + m_World.Backend.Count("ack n2"), 2) << test.Stored;
        EXPECT_TRUE(log.Contains("The stored unacknowledged notifications are damaged")) << test.Stored;
        EXPECT_EQ(m_World.GameState.Texts[key], "[]") << test.Stored;
    }
}
