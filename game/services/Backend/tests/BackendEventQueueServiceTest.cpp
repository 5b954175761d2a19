/*
 * Checks how the event queue batches, stamps, keeps and drops events. Most tests push into a queue
 * wired to a fake backend that records each batch and can hold its answers, then look at the batch
 * sizes and what is still queued. The last one runs the real routes against a local HTTP server,
 * to show that a refused batch is not sent a second time.
 */
#include "game/Backend/BackendEventQueueService.h"

#include "BackendTestContext.h"
#include "RawRequest.h"

#include "engine/log/Log.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/RawHttpServer.h"
#include "game/Backend/BackendService.h"
#include "game/Backend/EventPayloads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace Backend = Scripts::Runtime::Backend;
using ::testing::ElementsAre;

namespace
{
    // The members are destroyed in reverse order, so the queue goes first, while the fake services
    // and the runtime it uses still exist.
    class BackendEventQueueServiceTest : public ::testing::Test
    {
    protected:
        BackendEventQueueServiceTest() { m_Queue.Initialize(m_World.Context); }

        // Sizes in sending order, so one comparison checks both how many requests went out and how
        // the events were split.
        std::vector<size_t> BatchSizes() const
        {
            std::vector<size_t> sizes;
            for (const auto& batch : m_World.Backend.EventBatches)
                sizes.push_back(batch.Events.size());
            return sizes;
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        BackendTesting::BackendTestContext m_World;
        Backend::BackendEventQueueService m_Queue;
    };
} // namespace

TEST_F(BackendEventQueueServiceTest, PushesDuringARequestGoOutAfterItInBatchesOfTenOldestFirst)
{
    // The first push starts a request that stays open, so the 25 events after it have to queue.
    m_World.Backend.HoldEvents = true;
    m_Queue.PushEvent(Backend::EventTypes::ArenaRankReached, nullptr);
    for (int rank = 0; rank < 25; ++rank)
        m_Queue.PushEvent(Backend::EventTypes::ArenaRankReached,
                          Engine::Reflect::NamedJson::ToValue(Backend::EventPayloadArenaRank{rank}));
    // One release per expected request: 1 event, then 25 split as 10, 10 and 5. Each release lets
    // the next batch go.
    for (int held = 0; held < 4; ++held)
        m_World.Backend.ReleaseEvents();

    EXPECT_THAT(BatchSizes(), ElementsAre(1, 10, 10, 5));
    EXPECT_EQ(m_Queue.QueuedCount(), 0u);
    int expected = 0;
    // Starts at 1 because batch 0 holds the event with the null payload, which has no rank. Ranks
    // must then run 0 to 24 across the batch borders.
    for (size_t batch = 1; batch < 4; ++batch)
        for (const Backend::EventItem& item : m_World.Backend.EventBatches[batch].Events)
            EXPECT_EQ(item.Payload.at("rank"), expected++);
}

TEST_F(BackendEventQueueServiceTest, EveryEventHasItsOwnIdAUtcStampWithMillisecondsAndNoCorrelation)
{
    // 70 milliseconds must be padded to ".070"; a plain ".70" would mean 700.
    m_World.Clock.Utc = Engine::DateTime(2026, 3, 1, 12, 0, 5, 70);
    for (int i = 0; i < 3; ++i)
        m_Queue.PushEvent(Backend::EventTypes::MapCompleted,
                          Engine::Reflect::NamedJson::ToValue(Backend::EventPayloadSource{"adventure"}));

    std::set<std::string> ids;
    // A version 4 UUID: the third group starts with 4 and the fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    for (const auto& batch : m_World.Backend.EventBatches)
    {
        // Checks the serialised form, because the key names and the explicit null for
        // correlationId exist only there.
        const Engine::Reflect::Json::Any sent = Engine::Reflect::NamedJson::ToValue(batch);
        for (const auto& item : sent.at("events"))
        {
            EXPECT_TRUE(std::regex_match(item.at("id").get<std::string>(), guid)) << item.dump();
            ids.insert(item.at("id").get<std::string>());
            EXPECT_EQ(item.at("timestamp"), "2026-03-01T12:00:05.070Z");
            EXPECT_TRUE(item.at("correlationId").is_null());
            EXPECT_EQ(item.at("payload").dump(), R"({"source":"adventure"})");
        }
    }
    // A set drops duplicates, so three entries mean three different ids.
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(BackendEventQueueServiceTest, AFailedIdentityKeepsTheEventsForTheNextPushWhileASentBatchIsNotResent)
{
    Engine::Log::ScopedCapture log;
    // The failure comes before anything is sent, so the event can be kept without the risk of
    // sending it twice.
    m_World.Identity.Fail = true;
    m_Queue.PushEvent(Backend::EventTypes::MapCompleted, nullptr);
    EXPECT_TRUE(m_World.Backend.EventBatches.empty());
    EXPECT_EQ(m_Queue.QueuedCount(), 1u);
    EXPECT_TRUE(log.Contains("BackendEventQueueService.FlushQueue: No identity."));

    m_World.Identity.Fail = false;
    m_Queue.PushEvent(Backend::EventTypes::ChestOpened, nullptr);
    // The second push sends the kept event along with its own, the older one first.
    ASSERT_THAT(BatchSizes(), ElementsAre(2));
    EXPECT_EQ(m_World.Backend.EventBatches[0].Events[0].Type, "Map Completed");

    // The events route is silent: a failed request has been logged by the client and counts as sent.
    m_Queue.PushEvent(Backend::EventTypes::ChestOpened, nullptr);
    EXPECT_THAT(BatchSizes(), ElementsAre(2, 1));
    EXPECT_EQ(m_Queue.QueuedCount(), 0u);
}

TEST(BackendEventQueueServiceOverHttpTest, ABatchTheBackendRefusedIsDroppedAndNotSentAgain)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::Log::ScopedCapture log;
    // Every request gets 503, so a queue that resent refused events would repeat the first one in
    // the second request.
    Engine::Testing::RawHttpServer server{"HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n"};
    Backend::BackendService routes{{server.Url(""), "5b0c2a8e-3f1d-4c6b-9a7e-2d4f6b8c0e1a"}, {}};
    Scripts::Testing::FakePlayerIdentity identity;
    Korvel::Framework::Testing::ManualClock clock;
    Scripts::Testing::FakeGameContext context;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    context.DependencyManager().Register(std::vector<Descriptor>{{&routes}, {&identity}, {&clock}});
    routes.Initialize(context);
    Backend::BackendEventQueueService queue;
    queue.Initialize(context);

    queue.PushEvent(Backend::EventTypes::MapCompleted, nullptr);
    ASSERT_TRUE(runtime.RunUntil([&] { return queue.QueuedCount() == 0; }));
    queue.PushEvent(Backend::EventTypes::ChestOpened, nullptr);
    // Waits for the second request as well as the empty queue, because its body is read below.
    ASSERT_TRUE(runtime.RunUntil([&] { return queue.QueuedCount() == 0 && server.Requests().size() == 2; }));

    const std::vector<std::string> requests = server.Requests();
    // The second body must hold the new event alone.
    EXPECT_EQ(BackendTesting::RawRequest(requests[1]).Body.find("Map Completed"), std::string::npos);
    EXPECT_NE(BackendTesting::RawRequest(requests[1]).Body.find("Chest Opened"), std::string::npos);
    routes.DeInitialize();
}
