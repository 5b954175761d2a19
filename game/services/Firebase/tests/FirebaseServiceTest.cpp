/*
 * Checks the cloud save service against the development server's cloud routes, with an in-memory
 * backend that tests can also read and alter directly. A service ignores writes until
 * OnFirebaseInitialised has led to a finished start-up read, so most tests go through Start() or
 * wait for Initialized() themselves. Saved values land in the local preferences, and a save
 * counter decides whether the cloud record or the local copy wins at the next start. Several tests
 * destroy one service and build another over the same preferences and backend to imitate a
 * restart. Time is virtual, so limits of many seconds pass quickly, while the server's threads run
 * in real time.
 */
#include "game/Firebase/FirebaseService.h"

#include "engine/log/Log.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/LocalHttpServer.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Persistence/IPersistentData.h"
#include "framework/Storage/LocalPrefs.h"
#include "game/Firebase/CloudSaveSettings.h"
#include "game/Firebase/ZipHelper.h"
#include "tools/devserver/Routes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <limits>
#include <thread>

using Engine::Storage::Prefs;
using Scripts::Runtime::Firebase::CloudSaveSettings;
using Scripts::Runtime::Firebase::FirebaseService;
namespace CloudRecord = Scripts::Runtime::Firebase::CloudRecord;

namespace
{
    // Sixteen characters, given both to the settings and to every service built here.
    constexpr const char* Salt = "service-testsalt";

    // The cloud save on the test clock against the development server's cloud routes in-process.
    class FirebaseServiceTest : public ::testing::Test
    {
    protected:
        // The server member exists by the time this body runs, which is what makes its address
        // available.
        FirebaseServiceTest() { CloudSaveSettings::Set({m_Server.BaseUrl(), Salt}); }

        ~FirebaseServiceTest() override
        {
            // Some tests arm stalls of 120 seconds. Held requests are let go before the server is
            // torn down, so that none is still waiting then.
            m_Backend->Stalls.ReleaseAll();
            // The SDK's clients go before the runtime their requests run on.
            CloudSaveSettings::Reset();
            Korvel::Framework::Core::Utils::Storage::LocalPrefs::ResetDefault();
        }

        // A new service (as a new start makes one) whose start-up read has finished.
        std::unique_ptr<FirebaseService> Start()
        {
            // Each call builds a new object, but the preferences and the backend belong to the
            // fixture, so what an earlier service saved is still there.
            auto service = std::make_unique<FirebaseService>(true, Salt);
            service->OnFirebaseInitialised();
            // An EXPECT, because ASSERT macros return without a value and cannot be used in a
            // function that returns one.
            EXPECT_TRUE(m_Runtime.RunUntil([&] { return service->Initialized(); }));
            return service;
        }

        // Reads the backend directly, past the service and HTTP, so it shows what the server
        // really holds. The result is empty when there is no such record; text that is not JSON
        // makes parse throw.
        std::optional<nlohmann::json> CloudRecordOf(const std::string& id)
        {
            const std::optional<std::string> text = m_Backend->Store->CloudRecord(id);
            if (!text)
                return std::nullopt;
            return nlohmann::json::parse(*text);
        }

        // Arms a failure or a stall for a route over real HTTP. The call blocks and runs no
        // frames, so no virtual time passes.
        void Arm(const char* path, const nlohmann::json& body)
        {
            httplib::Client client("127.0.0.1", m_Server.Port());
            const auto answer = client.Post(path, body.dump(), "application/json");
            // The answer is tested first because a failed connection leaves it empty. A failure
            // here leaves only this helper; the calling test runs on, marked as failed.
            ASSERT_TRUE(answer && answer->status == 204);
        }

        // A write to the local server under a virtual clock: the service gives up after ten
        // virtual seconds, which plain frames spin through in a blink, so a server thread starved
        // by a busy machine would miss it. Each frame here also gives the server a millisecond.
        template <typename T> void AwaitWrite(const Engine::Task<T>& task)
        {
            const auto settled = [&task]
            {
                if (task.IsCompleted())
                    return true;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return false;
            };
            // Thirty seconds lies well above the service's ten, so a lost write ends by the
            // service's own limit before this one is reached.
            ASSERT_TRUE(m_Runtime.RunUntil(settled, std::chrono::seconds(30)));
            (void)task.Result(); // rethrows a failed write
        }

        // Real (virtual) seconds the task took to complete.
        template <typename T> double SecondsUntilDone(const Engine::Task<T>& task)
        {
            const double started = Engine::Time::RealtimeAsDouble();
            // A task that never completes gives about 30 seconds, which also misses the ranges
            // that the time limit test expects. The task's result is not read here, so a failure
            // inside it is not rethrown.
            EXPECT_TRUE(m_Runtime.RunUntil([&] { return task.IsCompleted(); }, std::chrono::seconds(30)));
            return Engine::Time::RealtimeAsDouble() - started;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        // Declared before m_Server, because the server's route lambda reads this member through
        // the captured this.
        std::shared_ptr<DevServer::Backend> m_Backend =
            std::make_shared<DevServer::Backend>(DevServer::DevStore::InMemory());
        Engine::Testing::LocalHttpServer m_Server{[this](httplib::Server& server)
                                                  { DevServer::RegisterAllRoutes(server, m_Backend); }};
    };

    struct DeviceOnly : Korvel::Framework::Persistence::IPersistentData
    {
        Korvel::Framework::Persistence::PersistentDataDestination PreferredDestination() const override
        {
            return Korvel::Framework::Persistence::PersistentDataDestination::Local;
        }
    };
} // namespace

TEST_F(FirebaseServiceTest, WritesBeforeTheStartUpReadAreIgnored)
{
    // OnFirebaseInitialised is never called, so the service stays uninitialised and all three
    // kinds of write below must do nothing.
    FirebaseService service(true, Salt);
    service.SaveData("Gold", "10");
    service.WriteAllData();
    m_Runtime.Await(service.WriteToServerAsync(true));
    EXPECT_FALSE(Prefs::HasKey("Gold")) << "not even the local store changes";
    // WriteAllData and a forced server write would each raise the counter on a started service.
    EXPECT_EQ(service.DataCounter(), 0);
    EXPECT_EQ(service.GetData("Gold"), "");
}

TEST_F(FirebaseServiceTest, OnlyKeysWrittenWhileSignedInAndNotLocalOnlyAreMirrored)
{
    const auto service = Start();
    ASSERT_TRUE(service->LoggedIn());
    service->SaveData("Gold", "10");
    service->SaveData("Gems", "3");
    // The destination of the record, not its key, keeps it off the mirrored list; SaveData names
    // no destination and is mirrored.
    service->WriteRecord("Settings", {R"({"a":1})", Korvel::Framework::Persistence::PersistentDataDestination::Local});
    EXPECT_EQ(service->GetData("Settings"), R"({"a":1})") << "local-only records are still stored";
    EXPECT_EQ(service->MirroredKeys(), (std::vector<std::string>{"Gold", "Gems"}));

    // The key stays in the store with an empty value, but it leaves the mirrored list, so only
    // Gems remains there.
    service->Delete("Gold");
    EXPECT_TRUE(service->HasKey("Gold")) << "a delete writes an empty value";
    EXPECT_EQ(service->GetData("Gold"), "");
    EXPECT_EQ(service->MirroredKeys(), std::vector<std::string>{"Gems"});
    // An empty key is refused even on a started, signed-in service.
    service->SaveData("", "ignored");
    EXPECT_FALSE(service->HasKey(""));
}

TEST_F(FirebaseServiceTest, WithoutACloudUserTheKeysStayLocal)
{
    // Armed before Start(), since the sign-in happens during start-up. The service must still
    // become initialised, otherwise Start() itself would report a failure.
    Arm("/dev/fail", {{"route", "/cloud/auth"}, {"status", 503}});
    Engine::Log::ScopedCapture log;
    const auto service = Start();
    EXPECT_FALSE(service->LoggedIn());
    service->SaveData("Gold", "10");
    EXPECT_EQ(service->GetData("Gold"), "10");
    EXPECT_TRUE(service->MirroredKeys().empty());
    EXPECT_TRUE(log.Contains("cloud save: the anonymous sign-in failed")) << testing::PrintToString(log.Messages());
}

TEST_F(FirebaseServiceTest, TwoSaveAllsThirtySecondsApartWriteOnceAndCountTwice)
{
    const auto service = Start();
    service->SaveData("Gold", "10");
    // The false argument asks for an ordinary write, which is held to one a minute. This first one
    // goes through and sets the record's counter to 1.
    AwaitWrite(service->WriteToServerAsync(false));
    // 1800 frames are thirty seconds at sixty frames a second.
    m_Runtime.RunFrames(30 * 60);
    service->SaveData("Gold", "20");
    // Raises the local counter to 2 but sends nothing, so the record keeps counter 1 and Gold 10.
    AwaitWrite(service->WriteToServerAsync(false));
    EXPECT_EQ(service->DataCounter(), 2);
    const auto record = CloudRecordOf(service->DataId());
    ASSERT_TRUE(record);
    EXPECT_EQ((*record)["c"], 1) << "the second save-all came within the minute";
    EXPECT_EQ((*record)["id"], service->DataId());
    EXPECT_EQ(CloudRecord::ReadBlob((*record)["d"]), (CloudRecord::Entries{{"Gold", "10"}}));

    // With the thirty seconds above, this puts the next call at least 61 seconds after the first
    // write, just past the minute.
    m_Runtime.RunFrames(31 * 60);
    AwaitWrite(service->WriteToServerAsync(false));
    // The counter jumps from 1 to 3 in the cloud because the skipped save was counted locally. The
    // blob now carries Gold 20, which had been waiting in the local store.
    EXPECT_EQ((*CloudRecordOf(service->DataId()))["c"], 3);
    EXPECT_EQ(CloudRecord::ReadBlob((*CloudRecordOf(service->DataId()))["d"]), (CloudRecord::Entries{{"Gold", "20"}}));
}

TEST_F(FirebaseServiceTest, ACloudCounterOneHigherRestoresItsKeysAndAnEqualOneIsIgnored)
{
    // Kept outside the blocks, because each service is destroyed before the record is changed and
    // the next one starts.
    std::string id;
    {
        const auto first = Start();
        id = first->DataId();
        first->SaveData("Kept", "local");
        first->SaveData("Gold", "local");
        // Each WriteAllData adds one, so the local counter stands at 2 when this service goes.
        first->WriteAllData();
        first->WriteAllData();
    }
    const auto equal = CloudRecord::WriteBlob({{"Gold", "equal"}});
    // Counter 2 equals the local one, so this record must lose. It is written under another user's
    // name, which does not stop a service from reading it.
    m_Backend->Store->WriteCloudRecord(id, "someone", nlohmann::json{{"c", 2}, {"d", equal}, {"kvid", "k2"}}.dump());
    {
        const auto second = Start();
        EXPECT_EQ(second->GetData("Gold"), "local") << "an equal counter keeps the local copy";
        EXPECT_EQ(second->DataCounter(), 2);
    }
    const auto higher = CloudRecord::WriteBlob({{"Gold", "cloud"}, {"New", "1"}});
    // Counter 3 beats the local 2. Gold is replaced, New is added, Kept is left alone, and the
    // service takes over both the counter 3 and the record's "kvid".
    m_Backend->Store->WriteCloudRecord(id, "someone", nlohmann::json{{"c", 3}, {"d", higher}, {"kvid", "k3"}}.dump());
    const auto third = Start();
    EXPECT_EQ(third->GetData("Gold"), "cloud");
    EXPECT_EQ(third->GetData("New"), "1");
    EXPECT_EQ(third->GetData("Kept"), "local") << "keys the record lacks stay";
    EXPECT_EQ(third->DataCounter(), 3);
    EXPECT_EQ(Prefs::GetString(FirebaseService::KorvIdPrefName), "k3");
}

TEST_F(FirebaseServiceTest, AClearEmptiesTheStoreAndTheRecordAndTheNextStartGoesOnCounting)
{
    std::string id;
    {
        const auto service = Start();
        id = service->DataId();
        service->SaveData("Gold", "10");
        // The forced write counts as one save; with the two WriteAllData calls after it the
        // counter reaches 3.
        m_Runtime.Await(service->WriteToServerAsync(true));
        service->WriteAllData();
        service->WriteAllData();
        ASSERT_EQ(service->DataCounter(), 3);
        // A clear ends this service's session: it goes back to uninitialised, so later writes are
        // ignored until a new service has started.
        m_Runtime.Await(service->Clear(false));
        EXPECT_FALSE(service->Initialized());
        // The whole record is replaced. Only its id and the clear mark remain, with neither
        // counter nor data.
        EXPECT_EQ(CloudRecordOf(id), (nlohmann::json{{"id", id}, {"clr", "1"}}));
        EXPECT_FALSE(Prefs::HasKey("Gold"));
        EXPECT_TRUE(service->ForceClearFlag());
        // The counter is kept aside here, because the clear empties the store and the record no
        // longer holds one.
        EXPECT_EQ(service->ForceClearCounter(), 3);
        service->SaveData("Gold", "after");
        EXPECT_FALSE(Prefs::HasKey("Gold")) << "writes are ignored after a clear";
    }
    const auto next = Start();
    EXPECT_EQ(next->DataId(), id) << "the same device record";
    // The new start takes the 3 back from the kept counter and then resets the flag and that
    // counter, so the clear is applied once.
    EXPECT_EQ(next->DataCounter(), 3);
    EXPECT_FALSE(next->ForceClearFlag());
    EXPECT_EQ(next->ForceClearCounter(), 0);
}

TEST_F(FirebaseServiceTest, StalledRoutesHitTheirTimeLimits)
{
    // The whole-record read at start: 15 s, then no record.
    Arm("/dev/stall", {{"route", "/cloud/read"}, {"count", 1}, {"seconds", 120}});
    // Built by hand rather than by Start(), so that the clock can be read just before the start
    // begins.
    auto service = std::make_unique<FirebaseService>(true, Salt);
    const double started = Engine::Time::RealtimeAsDouble();
    service->OnFirebaseInitialised();
    ASSERT_TRUE(m_Runtime.RunUntil([&] { return service->Initialized(); }, std::chrono::seconds(30)));
    // The clock also runs on while the sign-in goes over the socket before the read starts.
    const double read = Engine::Time::RealtimeAsDouble() - started;
    // The small margin absorbs floating-point rounding. Only the lower bound is tight, because the
    // time of the sign-in is included.
    EXPECT_GE(read, 15.0 - 1e-6);
    EXPECT_LT(read, 60.0) << "long before the server would have answered";

    // A write: watched for 10 s.
    Arm("/dev/stall", {{"route", "/cloud/write"}, {"count", 1}, {"seconds", 120}});
    const double write = SecondsUntilDone(service->WriteToServerAsync(true));
    EXPECT_NEAR(write, 10.0, 0.5);

    // One child: 10 s.
    Arm("/dev/stall", {{"route", "/cloud/read"}, {"count", 1}, {"seconds", 120}});
    const auto child = service->LoadValueAsync(service->DataId(), "gi");
    const double childRead = SecondsUntilDone(child);
    EXPECT_NEAR(childRead, 10.0, 0.5);
    // A child read that runs out of time gives an empty result instead of throwing.
    EXPECT_EQ(child.Result(), std::nullopt);

    // A cleared record: 6 s.
    m_Backend->Stalls.ReleaseAll();
    Arm("/dev/stall", {{"route", "/cloud/write"}, {"count", 2}, {"seconds", 120}});
    // Clears a record named by its id rather than the service's own, under a shorter limit than an
    // ordinary write has.
    const double clear = SecondsUntilDone(service->ClearProfile("other"));
    EXPECT_NEAR(clear, 6.0, 0.5);
}

TEST_F(FirebaseServiceTest, AStartUpReadThatFailsCountsAsNoRecordAndStillFinishes)
{
    Engine::Log::ScopedCapture log;
    // A temporary service that is never started is enough to learn the record id, so the record
    // can be planted before the real start reads it.
    std::string id = FirebaseService(true, Salt).DataId();
    // Not JSON, so reading the record fails although the server answers normally.
    m_Backend->Store->WriteCloudRecord(id, "someone", "not a record");
    // Written straight to the preferences, because a service that has not started would ignore it.
    Prefs::SetString("Gold", "local");
    const auto service = Start();
    EXPECT_TRUE(service->Initialized());
    EXPECT_EQ(service->GetData("Gold"), "local");
    EXPECT_TRUE(log.Contains("cloud save: the start-up read failed and counts as no record"))
        << testing::PrintToString(log.Messages());
}

TEST_F(FirebaseServiceTest, ACloudCounterBeyondRangeIsRefusedByNameAndTheLocalCopyStays)
{
    Engine::Log::ScopedCapture log;
    const std::string id = FirebaseService(true, Salt).DataId();
    const auto blob = CloudRecord::WriteBlob({{"Gold", "cloud"}});
    // 1e19 exceeds the largest int64_t, about 9.22e18. Taken as a number it would beat the local
    // counter, so the whole record must be refused rather than converted.
    m_Backend->Store->WriteCloudRecord(id, "someone", R"({"c":1e19,"kvid":"k9","d":")" + blob + R"("})");
    Prefs::SetString("Gold", "local");
    const auto service = Start();
    EXPECT_EQ(service->GetData("Gold"), "local");
    EXPECT_EQ(service->DataCounter(), 0);
    EXPECT_TRUE(log.Contains("the record " + id + " is not readable: a cloud record's \"c\" is out of range"))
        << testing::PrintToString(log.Messages());
}

TEST_F(FirebaseServiceTest, AStoredCounterBeyondRangeSaturates)
{
    // The counter is stored as a float, and converting one outside the range of int64_t is
    // undefined in C++, so the range has to be checked first. 1e30 becomes the largest value,
    // -1e30 the smallest, NaN becomes 0, and 7.9 is cut to 7.
    const struct
    {
        float Stored;
        int64_t Counter;
    } cases[] = {{1e30f, std::numeric_limits<int64_t>::max()},
                 {-1e30f, std::numeric_limits<int64_t>::min()},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {7.9f, 7}};
    // One service serves all the cases: DataCounter reads the preference on every call, so values
    // stored after construction count.
    const FirebaseService service(true, Salt);
    for (const auto& c : cases)
    {
        Prefs::SetFloat(FirebaseService::DataCounterPrefName, c.Stored);
        EXPECT_EQ(service.DataCounter(), c.Counter) << c.Stored;
    }
}

TEST_F(FirebaseServiceTest, AStartUpReadAnsweredAfterTheServiceWentRestoresNothing)
{
    const std::string id = FirebaseService(true, Salt).DataId();
    const auto newer = CloudRecord::WriteBlob({{"Gold", "cloud"}});
    // Counter 3 against an empty local store would be restored in full by a live service, so the
    // missing keys at the end are down to the service being gone.
    m_Backend->Store->WriteCloudRecord(id, "someone", nlohmann::json{{"c", 3}, {"d", newer}, {"kvid", "k3"}}.dump());
    Arm("/dev/stall", {{"route", "/cloud/read"}, {"count", 1}, {"seconds", 120}});
    auto service = std::make_unique<FirebaseService>(true, Salt);
    service->OnFirebaseInitialised();
    // Signed in, so the record's read is the request under way.
    ASSERT_TRUE(m_Runtime.RunUntil([&service] { return service->LoggedIn(); }));
    // The read is still held by the server, so its answer arrives after the object has been
    // destroyed and must touch neither the object nor the preferences.
    service.reset();
    m_Backend->Stalls.ReleaseAll();

    // Past the read's time limit, a frame a millisecond, so the held answer comes in first.
    const double released = Engine::Time::RealtimeAsDouble();
    ASSERT_TRUE(m_Runtime.RunUntil(
        [released]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // One second past the 15-second limit of the start-up read, so both the late answer
            // and the timeout have had their turn.
            return Engine::Time::RealtimeAsDouble() - released > 16.0;
        },
        std::chrono::seconds(30)));
    EXPECT_FALSE(Prefs::HasKey("Gold"));
    EXPECT_FALSE(Prefs::HasKey(FirebaseService::KorvIdPrefName));
}

TEST_F(FirebaseServiceTest, ARecordOfAnotherUserIsNotOverwritten)
{
    const auto service = Start();
    // Planted after the start, so the start-up read never sees it and only the write meets the
    // foreign owner.
    m_Backend->Store->WriteCloudRecord(service->DataId(), "someone-else", R"({"c":1})");
    service->SaveData("Gold", "10");
    // Awaiting gives no exception: a write refused for its owner is not thrown at the caller. The
    // stored text must stay exactly as it was.
    m_Runtime.Await(service->WriteToServerAsync(true));
    EXPECT_EQ(m_Backend->Store->CloudRecord(service->DataId()), std::optional<std::string>(R"({"c":1})"));
}

TEST_F(FirebaseServiceTest, APauseWhileTheGameIsNotRunningFlushesTheStore)
{
    const auto service = Start();
    service->SaveData("Gold", "10");
    // Makes sure that something is waiting to be flushed; without it the zero below could pass
    // with no work done.
    ASSERT_GT(Prefs::Store()->PendingCount(), 0u);
    m_Runtime.Await(service->OnPause(true));
    EXPECT_EQ(Prefs::Store()->PendingCount(), 0u) << "no game context: nothing else saves on this pause";
}

TEST_F(FirebaseServiceTest, ALostCloudWriteIsAWarningNamingTheRecord)
{
    const auto service = Start();
    // The first write is answered with an error at once; the second gets no answer and runs into
    // the ten-second limit.
    const struct
    {
        const char* Path;
        nlohmann::json Body;
        const char* Says;
    } cases[] = {
        {"/dev/fail", {{"route", "/cloud/write"}, {"status", 503}}, "cloud write of the record "},
        {"/dev/stall", {{"route", "/cloud/write"}, {"count", 1}, {"seconds", 120}}, "not finished in time"},
    };
    for (const auto& lost : cases)
    {
        // Lets go whatever an earlier pass left held, and the new capture below starts each count
        // at zero.
        m_Backend->Stalls.ReleaseAll();
        Engine::Log::ScopedCapture log;
        Arm(lost.Path, lost.Body);
        SecondsUntilDone(service->WriteToServerAsync(true));
        std::vector<std::string> warnings;
        for (const auto& line : log.Entries())
            if (line.Level == Engine::LogLevel::Warning)
                warnings.push_back(line.Message);
        // Exactly one warning for each loss, so the same failure must not be reported twice on its
        // way up.
        ASSERT_EQ(warnings.size(), 1u) << lost.Path << testing::PrintToString(log.Lines());
        EXPECT_NE(warnings[0].find(service->DataId()), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(lost.Says), std::string::npos) << warnings[0];
    }
}

TEST_F(FirebaseServiceTest, WritesOutsideTheStartedSaveAreReportedAtInfo)
{
    Engine::Log::ScopedCapture log;
    FirebaseService service(true, Salt);
    service.SaveData("Gold", "10");
    m_Runtime.Await(service.WriteToServerAsync(true));
    std::vector<std::string> infos;
    // Keeps only Info lines that begin with the service's prefix; rfind with position 0 matches at
    // the start of the text alone.
    for (const auto& line : log.Entries())
        if (line.Level == Engine::LogLevel::Info && line.Message.rfind("cloud save: ", 0) == 0)
            infos.push_back(line.Message);
    // One line comes from SaveData and names the key, the other from the server write.
    ASSERT_EQ(infos.size(), 2u) << testing::PrintToString(log.Lines());
    EXPECT_NE(infos[0].find("Gold is not stored"), std::string::npos) << infos[0];
    EXPECT_NE(infos[1].find("stays in the local store"), std::string::npos) << infos[1];
}
