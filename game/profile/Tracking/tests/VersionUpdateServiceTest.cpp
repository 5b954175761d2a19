/*
 * Starts the version service over a prepared record and session number, then checks what it
 * announces, holds and saves. Each VersionStart stands for one launch: it writes the earlier
 * record to Prefs, subscribes to the update message and starts the services. Saved() gives the
 * record a following launch would read, so a test can chain launches by passing it on.
 */
#include "game/Tracking/VersionUpdateService.h"

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/ProfileTesting/FakeGameSession.h"
#include "game/Tracking/AppUpdate.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using Engine::Storage::Prefs;
using Korvel::Tracking::Versions::AppUpdate;
using Korvel::Tracking::Versions::VersionInfoData;
using Korvel::Tracking::Versions::VersionUpdateService;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;

namespace
{
    // One start of build `running` in session `session`, over what the last start saved.
    struct VersionStart
    {
        // The order matters: the service loads and publishes during context.Start, so the session
        // number, the record and the subscription must be in place before it. With no saved value
        // nothing is written, which leads to the first-install path.
        VersionStart(int32_t running, int32_t session, const std::optional<VersionInfoData>& saved) : service(running)
        {
            sessions.Record.SessionNumber = session;
            if (saved)
                Prefs::SetString(VersionUpdateService::PersistenceKey, Engine::Reflect::FieldJson::ToJson(*saved));
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::APP_VERSION_UPDATED,
                                                         {this, &VersionStart::Announced});
            context.Start(
                {TestPersistenceContext::Descriptor(&sessions), TestPersistenceContext::Descriptor(&service)});
        }
        ~VersionStart()
        {
            // The subscription points at this object, so it must end here; otherwise a later start
            // in the same test would publish to a dead one.
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::APP_VERSION_UPDATED,
                                                           {this, &VersionStart::Announced});
        }

        void Announced(AppUpdate update) { announcements.push_back(update); }
        // What the next global save writes.
        VersionInfoData Saved()
        {
            // Goes through the stored JSON rather than the object in memory, so the fields' saving
            // and loading are tested too.
            service.Save();
            return Engine::Reflect::FieldJson::FromJson<VersionInfoData>(
                Prefs::GetString(VersionUpdateService::PersistenceKey));
        }

        TestPersistenceContext context;
        Scripts::Testing::FakeGameSession sessions;
        VersionUpdateService service;
        std::vector<AppUpdate> announcements;
    };

    VersionInfoData Record(int32_t last, int32_t current)
    {
        // The flag is stored as false, so a true one seen later was worked out by the load.
        return VersionInfoData{last, current, false};
    }
} // namespace

TEST(VersionUpdateService, AFirstInstallRecordsTheBuildTwiceAndSaysNothing)
{
    VersionStart start(142, 0, std::nullopt);
    EXPECT_TRUE(start.announcements.empty());
    const VersionInfoData saved = start.Saved();
    EXPECT_EQ(saved.LastVersion, 142);
    EXPECT_EQ(saved.CurrentVersion, 142);
    EXPECT_FALSE(saved.AppWasUpdated);
}

TEST(VersionUpdateService, AnUpdateIsAnnouncedOnceToAReturningPlayer)
{
    // Declared outside the block to carry the record over, while the first start is torn down
    // before the second begins.
    VersionInfoData afterUpdate;
    {
        // Three different numbers show which one is reported: 141 is the build updated from, and
        // the older 140 drops out of the record.
        VersionStart start(142, 2, Record(140, 141));
        ASSERT_EQ(start.announcements.size(), 1u);
        EXPECT_EQ(start.announcements[0].FromVersion, 141);
        EXPECT_EQ(start.announcements[0].CurrentVersion, 142);
        EXPECT_TRUE(start.service.VersionData().AppWasUpdated);
        afterUpdate = start.Saved();
        EXPECT_EQ(afterUpdate.LastVersion, 141);
        EXPECT_EQ(afterUpdate.CurrentVersion, 142);
    }
    // The record passed on was saved after the update with its flag set; 142 now equals 142, so
    // the load clears the flag and leaves LastVersion at 141.
    VersionStart next(142, 3, afterUpdate);
    EXPECT_TRUE(next.announcements.empty());
    EXPECT_FALSE(next.service.VersionData().AppWasUpdated);
    EXPECT_EQ(next.service.VersionData().LastVersion, 141);
}

TEST(VersionUpdateService, AnUpdateSeenInTheFirstSessionsIsRecordedButNotAnnounced)
{
    // 1 is the highest session number that stays quiet, as the service asks for more than 1.
    for (int32_t session : {0, 1})
    {
        VersionStart start(142, session, Record(141, 141));
        EXPECT_TRUE(start.announcements.empty()) << session;
        const VersionInfoData saved = start.Saved();
        EXPECT_EQ(saved.LastVersion, 141);
        EXPECT_EQ(saved.CurrentVersion, 142) << "the record moves on, so the update is never announced later";
    }
}

TEST(VersionUpdateService, AnyOtherBuildCountsAsAnUpdateADowngradeToo)
{
    // The saved 143 is higher than the running 142; the service tests for a difference, not for
    // growth.
    VersionStart start(142, 5, Record(143, 143));
    ASSERT_EQ(start.announcements.size(), 1u);
    EXPECT_EQ(start.announcements[0].FromVersion, 143);
    EXPECT_EQ(start.announcements[0].CurrentVersion, 142);
}
