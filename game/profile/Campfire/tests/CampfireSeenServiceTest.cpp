/*
 * Checks that heard keys are written once each, survive a restart and are compared exactly, and
 * that the record asks for online storage. The fixture simulates a restart by carrying the saved
 * text from one context to the next, while a counting storage reports each write to the fixture.
 */
#include "game/Campfire/CampfireSeenService.h"

#include "engine/storage/Prefs.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Scripts::Runtime::Campfire::CampfireSeenData;
using Scripts::Runtime::Campfire::CampfireSeenService;

namespace
{
    // Counts the writes of the record.
    class CountingStorage final : public CampfireSeenService::Storage
    {
    public:
        explicit CountingStorage(int* saves)
            : CampfireSeenService::Storage(CampfireSeenService::PersistenceKey), m_Saves(saves)
        {
        }
        // Counts the call, then leaves the data to the base class so that the record is still
        // really saved.
        std::shared_ptr<CampfireSeenData> OnSave() override
        {
            ++*m_Saves;
            return CampfireSeenService::Storage::OnSave();
        }

    private:
        // Points at the fixture's counter, which outlives the storage because the fixture stops
        // the service before its members go.
        int* m_Saves;
    };

    class CampfireSeenServiceTest : public ::testing::Test
    {
    protected:
        ~CampfireSeenServiceTest() override { Stop(); }

        // A game start over what the earlier start saved.
        CampfireSeenService& Start()
        {
            // Read before Stop takes the old context down. On the first start there is no context
            // yet, so the game begins without a record.
            const std::string saved =
                m_Context != nullptr ? Engine::Storage::Prefs::GetString(CampfireSeenService::PersistenceKey) : "";
            Stop();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(CampfireSeenService::PersistenceKey, saved);
            m_Service = std::make_unique<CampfireSeenService>(std::make_unique<CountingStorage>(&saves));
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            m_Context->Start({Descriptor(m_Service.get())});
            return *m_Service;
        }

        void Stop()
        {
            // The context was given a raw pointer to the service, so the services are
            // deinitialized while that object still exists; only then is it deleted, followed by
            // the context.
            if (m_Context != nullptr)
                m_Context->Services().Deinitialize();
            m_Service.reset();
            m_Context.reset();
        }

        // Belongs to the fixture and not to the storage, so the count runs on across restarts.
        int saves = 0;

    private:
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<CampfireSeenService> m_Service;
    };
} // namespace

TEST_F(CampfireSeenServiceTest, AKeyMarkedTwiceIsSavedOnceAndIsStillSeenAfterARestart)
{
    CampfireSeenService& first = Start();
    EXPECT_FALSE(first.HasSeen("map2_arrival"));
    first.MarkSeen("map2_arrival");
    first.MarkSeen("map2_arrival");
    EXPECT_EQ(saves, 1);
    // The empty key is treated like any other: it is new, so it brings the count to 2.
    first.MarkSeen("");
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(first.HasSeen("")) << "an empty key can be marked";

    // This destroys the first service, so its reference must not be used below. The new one can
    // know the keys only from the record.
    CampfireSeenService& second = Start();
    EXPECT_TRUE(second.HasSeen("map2_arrival"));
    EXPECT_TRUE(second.HasSeen(""));
    EXPECT_FALSE(second.HasSeen("map2_vip_gate"));
    EXPECT_FALSE(second.HasSeen("Map2_Arrival")) << "keys are case-sensitive";
}

// A default record is enough, since the destination doesn't depend on the keys it holds.
TEST(CampfireSeenData, GoesWithTheCloudSave)
{
    EXPECT_EQ(CampfireSeenData().PreferredDestination(),
              Korvel::Framework::Persistence::PersistentDataDestination::Online);
}
