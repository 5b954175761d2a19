/*
 * Drives ConnectivityService against local HTTP servers in a headless runtime whose frames the
 * tests advance by hand. The fixture forces the network type before each test and resets it
 * afterwards, as that setting is shared by the whole process. A test starts a check, runs frames
 * until its task completes, then compares the service's state, the listener's record and the
 * number of requests a server received. A check that is not due completes without a request, so
 * tests that need one at once call ForceNextCheck first.
 */
#include "framework/Connectivity/ConnectivityService.h"

#include "engine/async/CancellationTokenSource.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Time.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "tools/devserver/Routes.h"

#include <gtest/gtest.h>

#include <atomic>

using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;
using Engine::Testing::LocalHttpServer;
using Korvel::Framework::Core::ConnectivityService;
using Korvel::Framework::Core::ConnectivityState;
using Korvel::Framework::Core::IConnectivityListener;
using Korvel::Framework::Core::IConnectivityService;

namespace
{
    using namespace std::chrono_literals;

    // Reads the state back from the service inside the callback, so the expectations hold only if
    // the service stores its new state before it tells its listeners.
    class RecordingListener final : public IConnectivityListener
    {
    public:
        std::vector<ConnectivityState> Seen;
        void StatusChanged(IConnectivityService& connectivity) override { Seen.push_back(connectivity.CurrentState()); }
    };

    // Answers the probes with a status set by the test, and a Date only when asked to.
    struct ScriptedProbe
    {
        // Atomic because the test changes these while the server's handler may read them on
        // another thread. Date is a plain string and must not be changed once the server runs.
        std::atomic<int> Status{204};
        std::atomic<bool> SendDate{true};
        std::string Date = "Sun, 06 Nov 1994 08:49:37 GMT";
        // Declared last on purpose of lifetime: the handler uses the members above, which are
        // therefore built before the server and destroyed after it.
        LocalHttpServer Server{[this](httplib::Server& s)
                               {
                                   s.Get("/generate_204",
                                         [this](const httplib::Request&, httplib::Response& res)
                                         {
                                             res.status = Status.load();
                                             if (SendDate.load())
                                                 res.set_header("Date", Date);
                                             // Two fields whose names differ only in case, to show
                                             // how the service merges repeated headers.
                                             res.set_header("X-Multi", "1");
                                             res.set_header("x-multi", "2");
                                         });
                               }};
        std::string Url() const { return Server.Url("/generate_204"); }
    };

    // Accepts the probe and never answers until the test ends.
    struct StallingProbe
    {
        // Null while Server is being built and set in the constructor body. The handler
        // dereferences it, so no request may arrive before construction ends.
        LocalHttpServer* Self = nullptr;
        LocalHttpServer Server{[this](httplib::Server& s)
                               {
                                   s.Get("/generate_204",
                                         [this](const httplib::Request&, httplib::Response& res)
                                         {
                                             // Holds the request far longer than the probe
                                             // time-outs used here, which are at most 3 s. The
                                             // late 204 carries a date of its own, so a result
                                             // taken from it would stand out.
                                             Self->WaitForStop(10s);
                                             res.status = 204;
                                             res.set_header("Date", "Mon, 01 Jan 2001 00:00:00 GMT");
                                         });
                               }};
        StallingProbe() { Self = &Server; }
        std::string Url() const { return Server.Url("/generate_204"); }
    };

    // Gives an address where the connection itself fails, in contrast to StallingProbe, which
    // takes the request and lets it time out.
    std::string NobodyListens()
    {
        return "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/";
    }

    class ConnectivityServiceTest : public ::testing::Test
    {
    protected:
        // Half-second frames, so the check intervals fall on frame boundaries.
        Engine::Testing::HeadlessRuntime runtime{0.5};
        RecordingListener listener;

        void SetUp() override { Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork); }
        void TearDown() override { Reachability::Reset(); }

        // Runs one check to its end and returns the real-time clock at that moment.
        double Check(ConnectivityService& service, Engine::CancellationToken token = {})
        {
            auto check = service.CheckAsync(token);
            EXPECT_TRUE(runtime.RunUntil([&] { return check.IsCompleted(); }, 15s));
            check.Result();
            return Engine::Time::RealtimeAsDouble();
        }

        // Whether CheckAsync starts a check now (it then runs to its end).
        bool StartsACheck(ConnectivityService& service, size_t& requests, const LocalHttpServer& server)
        {
            // Judges by the server's request count, so the given server must be among the probed
            // addresses and the network must be reachable. The caller's count is brought up to
            // date, which lets calls follow one another.
            auto check = service.CheckAsync();
            EXPECT_TRUE(runtime.RunUntil([&] { return check.IsCompleted(); }, 15s));
            const bool started = server.RequestCount() > requests;
            requests = server.RequestCount();
            return started;
        }
    };
} // namespace

TEST_F(ConnectivityServiceTest, WithoutANetworkNoProbeIsSentAndNobodyIsTold)
{
    Reachability::Force(NetworkReachability::NotReachable);
    LocalHttpServer dev([](httplib::Server& s) { DevServer::RegisterAllRoutes(s); });
    // A check interval of 5 s and a probe time-out of 3 s, followed by the addresses to probe.
    ConnectivityService service(5, 3, std::vector<std::string>{dev.Url("/generate_204")});
    service.Register(&listener);

    auto check = service.CheckAsync();
    EXPECT_TRUE(check.IsCompleted()); // nothing to wait for
    // Unreachable is also the state before the first check, so nothing has changed and the
    // listener stays untold.
    EXPECT_EQ(service.CurrentState(), ConnectivityState::Unreachable);
    EXPECT_EQ(dev.RequestCount(), 0u);
    EXPECT_TRUE(listener.Seen.empty());

    // The next check is due 2.5 s later (half the interval, as the state is not connected).
    Reachability::Force(NetworkReachability::ReachableViaLocalAreaNetwork);
    size_t requests = 0;
    // Four frames make 2.0 s, still short of 2.5 s; the fifth reaches it exactly, and a check is
    // due from that moment on.
    runtime.RunFrames(4);
    EXPECT_FALSE(StartsACheck(service, requests, dev));
    runtime.RunFrames(1);
    EXPECT_TRUE(StartsACheck(service, requests, dev));
    EXPECT_EQ(service.CurrentState(), ConnectivityState::Connected);
    EXPECT_EQ(listener.Seen, (std::vector<ConnectivityState>{ConnectivityState::Connected}));
}

TEST_F(ConnectivityServiceTest, AgainstTheDevServer)
{
    LocalHttpServer dev([](httplib::Server& s) { DevServer::RegisterAllRoutes(s); });
    ConnectivityService service(5, 3, std::vector<std::string>{dev.Url("/generate_204"), dev.Url("/")});
    service.Register(&listener);
    EXPECT_EQ(service.CurrentState(), ConnectivityState::Unreachable);

    // No frame may run between this reading and the start of the check: the latency below is
    // compared for exact equality, which needs both to have begun at the same clock value.
    const double before = Engine::Time::RealtimeAsDouble();
    const double ended = Check(service);
    EXPECT_TRUE(service.IsConnected());
    EXPECT_EQ(listener.Seen, (std::vector<ConnectivityState>{ConnectivityState::Connected}));
    EXPECT_GE(service.LastResponseTime(), before);
    EXPECT_LE(service.LastResponseTime(), ended);
    EXPECT_EQ(service.LastResponseLatency(), service.LastResponseTime() - before);
    // Header names are stored in lower case, so the lookup uses "date" even if the server spells
    // it differently.
    ASSERT_NE(service.LastResponseHeaders().TryGetValue("date"), nullptr);
    EXPECT_GE(service.LastServerTime().Year(), 2024);

    // Connected: the next check is due the full interval after this one ended.
    size_t requests = dev.RequestCount();
    // Nine frames make 4.5 s and the tenth 5.0 s. Had the service used the shorter wait of the
    // unconnected states, the check after nine frames would already start.
    runtime.RunFrames(9);
    EXPECT_FALSE(StartsACheck(service, requests, dev));
    runtime.RunFrames(1);
    EXPECT_TRUE(StartsACheck(service, requests, dev));
    EXPECT_EQ(listener.Seen.size(), 1u); // still connected: no repeat
}

TEST_F(ConnectivityServiceTest, WhereNothingAnswers)
{
    // Covers two ways of failing: a refused connection and a request that times out. The network
    // itself is present, so the outcome is ReachableNoInternet and not Unreachable.
    StallingProbe stalling;
    // The probe time-out, scaled down from 3 s.
    ConnectivityService service(5, 0.3, std::vector<std::string>{NobodyListens(), stalling.Url()});
    service.Register(&listener);

    Check(service);
    EXPECT_EQ(service.CurrentState(), ConnectivityState::ReachableNoInternet);
    EXPECT_EQ(listener.Seen, (std::vector<ConnectivityState>{ConnectivityState::ReachableNoInternet}));
    // The response fields keep their initial values, since no probe has succeeded yet.
    EXPECT_EQ(service.LastResponseTime(), 0.0);
    EXPECT_EQ(service.LastServerTime(), Engine::DateTime());
    EXPECT_EQ(service.LastResponseHeaders().Count(), 0u);

    // Without this the second check would not be due and would do nothing, and the listener's
    // count would prove nothing.
    service.ForceNextCheck();
    Check(service);
    EXPECT_EQ(listener.Seen.size(), 1u); // the same state is not told again
}

TEST_F(ConnectivityServiceTest, TransitionsReachEveryListenerOnce)
{
    ScriptedProbe probe;
    ConnectivityService service(5, 3, std::vector<std::string>{probe.Url()});
    RecordingListener second;
    service.Register(&listener);
    // A second registration of the same listener has no effect, and neither does a null one. If it
    // were filed twice, its record would hold each transition twice and differ from that of the
    // other listener.
    service.Register(&listener);
    service.Register(&second);
    service.Register(nullptr);

    struct Step
    {
        NetworkReachability Network;
        int Status;
        ConnectivityState Expected;
    };
    // Five checks give four notifications, because the step from 204 to 200 stays Connected. In
    // the fourth step the server would answer 204, but the missing network decides first.
    const Step steps[] = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, 204, ConnectivityState::Connected},
        {NetworkReachability::ReachableViaCarrierDataNetwork, 200, ConnectivityState::Connected},
        {NetworkReachability::ReachableViaLocalAreaNetwork, 500, ConnectivityState::ReachableNoInternet},
        {NetworkReachability::NotReachable, 204, ConnectivityState::Unreachable},
        {NetworkReachability::ReachableViaLocalAreaNetwork, 204, ConnectivityState::Connected},
    };
    for (const auto& step : steps)
    {
        Reachability::Force(step.Network);
        probe.Status = step.Status;
        // The steps follow one another within the interval, so each check has to be forced, after
        // the network and the status are set.
        service.ForceNextCheck();
        Check(service);
        EXPECT_EQ(service.CurrentState(), step.Expected);
    }
    const std::vector<ConnectivityState> expected{ConnectivityState::Connected, ConnectivityState::ReachableNoInternet,
                                                  ConnectivityState::Unreachable, ConnectivityState::Connected};
    EXPECT_EQ(listener.Seen, expected);
    EXPECT_EQ(second.Seen, expected);

    service.Unregister(&second);
    RecordingListener unknown;
    // Removing a listener that was never registered is accepted and leaves the others in place.
    service.Unregister(&unknown);
    probe.Status = 500;
    service.ForceNextCheck();
    Check(service);
    // The remaining listener gets a fifth entry for the change to ReachableNoInternet, while the
    // removed one stays at four.
    EXPECT_EQ(listener.Seen.size(), 5u);
    EXPECT_EQ(second.Seen.size(), 4u);

    // Disposing of the service is not a transition, so it adds no entry.
    service.Dispose();
    EXPECT_EQ(listener.Seen.size(), 5u);
}

TEST_F(ConnectivityServiceTest, TheFirstSuccessDecidesAndEndsTheOtherProbes)
{
    ScriptedProbe answering;
    ScriptedProbe failing;
    failing.Status = 500;
    StallingProbe stallingA, stallingB;
    // The answering address comes fourth, behind a refused connection, a 500 and a stalled
    // request. None of these may settle the result while another probe can still succeed.
    ConnectivityService service(
        5, 3,
        std::vector<std::string>{NobodyListens(), failing.Url(), stallingA.Url(), answering.Url(), stallingB.Url()});

    Check(service); // ends long before the stalled probes would answer
    EXPECT_TRUE(service.IsConnected());
    // This is the date ScriptedProbe sends; a stalled probe would have given 2001.
    EXPECT_EQ(service.LastServerTime(), Engine::DateTime(1994, 11, 6, 8, 49, 37));
    const auto& headers = service.LastResponseHeaders();
    ASSERT_NE(headers.TryGetValue("x-multi"), nullptr);
    // The fields X-Multi and x-multi end up under one lower-case key, their values joined in the
    // order sent. Lookup is case-sensitive, so the original spelling finds nothing.
    EXPECT_EQ(*headers.TryGetValue("x-multi"), "1, 2");
    EXPECT_EQ(*headers.TryGetValue("date"), answering.Date);
    EXPECT_TRUE(headers.ContainsKey("content-length")); // a content header, stored the same way
    EXPECT_FALSE(headers.ContainsKey("X-Multi"));
}

TEST_F(ConnectivityServiceTest, AnAnswerWithoutADateKeepsTheLastServerTime)
{
    ScriptedProbe probe;
    ConnectivityService service(5, 3, std::vector<std::string>{probe.Url()});
    Check(service);
    const double firstAnswer = service.LastResponseTime();
    EXPECT_EQ(service.LastServerTime(), Engine::DateTime(1994, 11, 6, 8, 49, 37));

    probe.SendDate = false;
    // Moves the clock on by 1 s, so that the second answer's time can be strictly greater than the
    // first.
    runtime.RunFrames(2);
    service.ForceNextCheck();
    Check(service);
    EXPECT_GT(service.LastResponseTime(), firstAnswer);
    // The server time is kept as it was, not advanced by the second that passed. The headers, in
    // contrast, are replaced as a whole, so the earlier date is gone from them.
    EXPECT_EQ(service.LastServerTime(), Engine::DateTime(1994, 11, 6, 8, 49, 37));
    EXPECT_FALSE(service.LastResponseHeaders().ContainsKey("date"));
}

TEST_F(ConnectivityServiceTest, ChecksNeverOverlapAndForcingDuringOneDoesNotLast)
{
    StallingProbe stalling;
    ConnectivityService service(5, 0.5, std::vector<std::string>{stalling.Url()});

    auto running = service.CheckAsync();
    // Waits until the request has reached the server, so the check is certainly under way when the
    // next one is forced.
    ASSERT_TRUE(runtime.RunUntil([&] { return stalling.Server.RequestCount() == 1; }));
    service.ForceNextCheck();
    auto overlapping = service.CheckAsync();
    EXPECT_TRUE(overlapping.IsCompleted()); // blocked by the running check

    ASSERT_TRUE(runtime.RunUntil([&] { return running.IsCompleted(); }, 15s));
    EXPECT_EQ(service.CurrentState(), ConnectivityState::ReachableNoInternet);
    // The check that just ended set the next one 2.5 s ahead, overriding the force made while it
    // ran, so this call has nothing to do.
    auto afterwards = service.CheckAsync();
    EXPECT_TRUE(afterwards.IsCompleted());
    // Gives a wrongly started probe 1 s to reach the server before the count is read, yet stays
    // within the 2.5 s wait.
    runtime.RunFrames(2);
    EXPECT_EQ(stalling.Server.RequestCount(), 1u); // the running check set the next time again

    service.ForceNextCheck();
    auto forced = service.CheckAsync();
    EXPECT_FALSE(forced.IsCompleted()); // between checks, forcing starts one at once
    ASSERT_TRUE(runtime.RunUntil([&] { return stalling.Server.RequestCount() == 2; }));
    ASSERT_TRUE(runtime.RunUntil([&] { return forced.IsCompleted(); }, 15s));
}

TEST_F(ConnectivityServiceTest, CancellingTheCallersTokenEndsTheCheckAndKeepsTheState)
{
    StallingProbe stalling;
    ConnectivityService service(5, 3, std::vector<std::string>{stalling.Url()});
    service.Register(&listener);
    Engine::CancellationTokenSource source;

    auto check = service.CheckAsync(source.Token());
    // Cancelling only after the request has arrived makes sure that a probe in flight is
    // interrupted.
    ASSERT_TRUE(runtime.RunUntil([&] { return stalling.Server.RequestCount() == 1; }));
    source.Cancel();
    ASSERT_TRUE(runtime.RunUntil([&] { return check.IsCompleted(); }));
    EXPECT_TRUE(check.IsCanceled());
    // A cancelled check is not a failed one: had it counted as such, the state would be
    // ReachableNoInternet and the listener would have been told.
    EXPECT_EQ(service.CurrentState(), ConnectivityState::Unreachable);
    EXPECT_TRUE(listener.Seen.empty());

    // The check is no longer running, and the next one is due half the interval later.
    size_t requests = 1;
    runtime.RunFrames(4);
    EXPECT_FALSE(StartsACheck(service, requests, stalling.Server));
}

TEST_F(ConnectivityServiceTest, DroppingTheServiceMidCheckDropsTheCheck)
{
    StallingProbe stalling;
    // Declared outside the block so that the task outlives the service and can still be examined.
    Engine::Task<> check;
    {
        ConnectivityService service(5, 3, std::vector<std::string>{stalling.Url()});
        service.Register(&listener);
        check = service.CheckAsync();
        ASSERT_TRUE(runtime.RunUntil([&] { return stalling.Server.RequestCount() == 1; }));
    }
    // Lets leftover work of the dropped check run, if there is any. The task then stays incomplete
    // for good, so code that waits for it must not rely on it after the service is gone.
    runtime.RunFrames(3);
    EXPECT_FALSE(check.IsCompleted());
    EXPECT_TRUE(listener.Seen.empty());
}

TEST_F(ConnectivityServiceTest, NetworkTypeNamesTheReachability)
{
    struct Case
    {
        NetworkReachability Network;
        const char* Name;
    };
    for (const auto& c : {Case{NetworkReachability::NotReachable, "none"},
                          Case{NetworkReachability::ReachableViaCarrierDataNetwork, "cellular"},
                          Case{NetworkReachability::ReachableViaLocalAreaNetwork, "wifi"}})
    {
        // NetworkType is static and reads the forced reachability directly, so no service or check
        // is needed.
        Reachability::Force(c.Network);
        EXPECT_EQ(ConnectivityService::NetworkType(), c.Name);
    }
    // Without a list of addresses the service takes the default ones.
    EXPECT_EQ(ConnectivityService(5, 3).CheckURLs(), ConnectivityService::DefaultCheckURLs());
    EXPECT_EQ(ConnectivityService::DefaultCheckURLs().size(), 5u);
}
