/*
 * Checks how the game's UTC clock is built from the device clock, the server time reported by the
 * connectivity service and a warp stored in the prefs. The fixture freezes the device clock and
 * passes a fake connectivity through the context, so movement of the shown time comes from the
 * frames a test runs. A service is initialised with that context before the fake answers; the warp
 * tests skip this, because the constructor already reads the stored warp.
 */
#include "game/Timers/ServerTimeService.h"
#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/Services/PrioritizedDependencyManager.h"
#include "game/BoothstrapCore/ServiceContainerGameContext.h"
#include "game/FoundationTesting/FakeConnectivity.h"
#include "game/Timers/TimerDebugView.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Scripts::Runtime::Timers;
using Engine::DateTime;
using Engine::TimeSpan;
using Korvel::Framework::Core::IService;

namespace
{
    using FakeContext = Scripts::Runtime::Boothstrap::ServiceContainerGameContext;

    const DateTime DeviceUtc(2026, 3, 1, 12, 0, 0, 0, Engine::DateTimeKind::Utc);

    class ServerTimeTest : public ::testing::Test
    {
    protected:
        ServerTimeTest()
        {
            // The device clock stands still, so times can be compared exactly. The override is
            // static and would reach later tests, which is why the destructor resets it.
            DateTime::SetClockForTests([] { return DeviceUtc.Ticks(); });
            m_Context.DependencyManager().Register(
                Korvel::Framework::Core::DependencyDescriptor<IService>(&m_Connectivity));
        }
        ~ServerTimeTest() override { DateTime::ResetClock(); }

        // One frame of the fixed step, then the service's update.
        void Frame(ServerTimeService& service)
        {
            m_Runtime.RunFrames(1);
            service.OnUpdate();
        }

        static double Seconds(DateTime a, DateTime b) { return (a - b).TotalSeconds(); }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Scripts::Testing::FakeConnectivity m_Connectivity;
        FakeContext m_Context;
    };
} // namespace

TEST_F(ServerTimeTest, BeforeAnyServerTimeTheDeviceClockPlusTheWarpHolds)
{
    ServerTimeService service(true);
    service.Initialize(m_Context);
    service.AddTimeWarp(TimeSpan::FromHours(2));
    Frame(service);
    EXPECT_EQ(service.UtcNow(), DeviceUtc + TimeSpan::FromHours(2));
    EXPECT_EQ(service.GetServerUtcNow(), DeviceUtc);
    service.DeInitialize();
}

TEST_F(ServerTimeTest, ANewServerTimeEasesInWithoutTheShownTimeSteppingBack)
{
    ServerTimeService service(true);
    service.Initialize(m_Context);
    const DateTime first(2030, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    m_Connectivity.Answer(first);
    EXPECT_EQ(service.UtcNow(), first);
    for (int i = 0; i < 60; ++i)
        Frame(service);
    const DateTime estimate = service.UtcNow();
    EXPECT_NEAR(Seconds(estimate, first), 1.0, 0.01);

    // The server now reports a time 30 s behind the shown one. That gap is held as a difference to
    // work off while the shown time stays put.
    m_Connectivity.Answer(estimate - TimeSpan::FromSeconds(30));
    EXPECT_FLOAT_EQ(service.InterpolationDesyncDiff(), 30.0f);
    EXPECT_NEAR(Seconds(service.UtcNow(), estimate), 0.0, 0.002);

    // The shown time (to the millisecond) keeps moving forward, at half speed at the slowest,
    // until the difference has faded out and it runs with the server's.
    DateTime shown = service.UtcNow();
    // At half speed the gap shrinks by at most half a second per second, so 30 s take about 60 s,
    // or 3600 frames. The cap of 4000 ends the loop if the gap never closes.
    int frames = 0;
    for (; frames < 4000 && service.InterpolationDesyncDiff() >= 0.001f; ++frames)
    {
        Frame(service);
        const double moved = Seconds(service.UtcNow(), shown);
        // A frame lasts 16.7 ms, so a step must lie between 8.3 and 16.7 ms, with 1 ms of slack
        // for the rounding.
        ASSERT_GE(moved, 0.5 / 60.0 - 0.001) << "frame " << frames;
        ASSERT_LE(moved, 1.0 / 60.0 + 0.001) << "frame " << frames;
        shown = service.UtcNow();
    }
    EXPECT_LT(service.InterpolationDesyncDiff(), 0.001f);
    // The server's time ran at full speed during the fade: after 3600 frames both stand near
    // estimate - 30 s + 60 s.
    EXPECT_NEAR(Seconds(service.UtcNow(), estimate - TimeSpan::FromSeconds(30)), frames / 60.0, 0.01);
    service.DeInitialize();
    EXPECT_TRUE(m_Connectivity.Listeners.empty());
}

TEST_F(ServerTimeTest, WithoutInterpolationTheTimeStaysAtTheServerHit)
{
    ServerTimeService service(false);
    service.Initialize(m_Context);
    const DateTime hit(2030, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    m_Connectivity.Answer(hit);
    for (int i = 0; i < 30; ++i)
        Frame(service);
    EXPECT_EQ(service.UtcNow(), hit);

    // An answer without a "date" leaves the server time as it was.
    m_Connectivity.Headers.Clear();
    // Set by hand, so that the service meets a new ServerTime without the header and must not take
    // the extra hour.
    m_Connectivity.ServerTime = hit + TimeSpan::FromHours(1);
    service.StatusChanged(m_Connectivity);
    EXPECT_EQ(service.UtcNow(), hit);
    service.DeInitialize();
}

TEST_F(ServerTimeTest, TheTimeWarpIsStoredAndANegativeSpanIsKeptOut)
{
    {
        ServerTimeService service(true);
        service.AddTimeWarp(TimeSpan::FromHours(1));
        // A negative span is ignored, not subtracted: the warp stays at one hour instead of
        // falling to 30 minutes.
        service.AddTimeWarp(TimeSpan::FromMinutes(-30));
        EXPECT_EQ(service.TimeWarp(), TimeSpan::FromHours(1));
    }
    Engine::Storage::Prefs::SetString(ServerTimeService::PREFS_KEY, "rewritten");
    {
        ServerTimeService service(true);
        service.AddTimeWarp(TimeSpan::FromSeconds(-1));
    }
    // Adding -1 s to no warp leaves a record of zero, not of -10000000 ticks.
    EXPECT_EQ(Engine::Storage::Prefs::GetString(ServerTimeService::PREFS_KEY), "{\"_ticks\":0}");

    Engine::Storage::Prefs::SetString(ServerTimeService::PREFS_KEY,
                                      "{\"_ticks\":" + std::to_string(TimeSpan::FromHours(1).Ticks()) + "}");
    ServerTimeService stored(true);
    EXPECT_EQ(stored.UtcNow(), DeviceUtc + TimeSpan::FromHours(1));
    ASSERT_NE(TimerDebugView::Find(), nullptr) << "a shifted clock is shown";
    EXPECT_EQ(TimerDebugView::Find()->Timer(), &stored);

    stored.ClearTimeWarp();
    EXPECT_FALSE(Engine::Storage::Prefs::HasKey(ServerTimeService::PREFS_KEY));
    EXPECT_EQ(stored.UtcNow(), DeviceUtc);
}

TEST_F(ServerTimeTest, AStoredWarpThatIsNoRecordIsDroppedWithAnError)
{
    Engine::Storage::Prefs::SetString(ServerTimeService::PREFS_KEY, "{ broken");
    // The capture has to exist before the service, since the constructor reads the record and logs
    // the error.
    Engine::Log::ScopedCapture log;
    ServerTimeService service(true);
    EXPECT_EQ(service.TimeWarp(), TimeSpan::Zero());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}
