/*
 * Checks the session record that GameSessionService keeps in Prefs: the start counter, the free
 * heals, the install date and the end time. SessionStart plays one start of the game with a
 * hand-set clock and an optional earlier record, and ends by shutting the service down. Later
 * starts are simulated by handing a saved record to a new SessionStart, and leaving the game by
 * publishing APPLICATION_EXIT.
 */
#include "game/Player/GameSessionService.h"

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "framework/Testing/ManualClock.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/TestPersistenceContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace Scripts::Runtime::Player;
using Engine::DateTime;
using Engine::Storage::Prefs;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;

namespace
{
    // One start of the game at the clock's time, over what the last start saved.
    struct SessionStart
    {
        explicit SessionStart(DateTime now, const std::optional<GameSession>& saved = std::nullopt)
        {
            clock.Utc = now;
            // Written before the context starts, because the service picks the record up at its
            // start. Without a record nothing is written, which makes it a first start.
            if (saved)
                Prefs::SetString(GameSessionService::PersistenceKey, Engine::Reflect::FieldJson::ToJson(*saved));
            context.Start({TestPersistenceContext::Descriptor(&clock), TestPersistenceContext::Descriptor(&service)});
        }
        // Runs before the members are destroyed, so the service stops listening while it and the
        // clock still exist.
        ~SessionStart() { service.DeInitialize(); }

        GameSession Stored() const
        {
            return Engine::Reflect::FieldJson::FromJson<GameSession>(
                Prefs::GetString(GameSessionService::PersistenceKey));
        }

        TestPersistenceContext context;
        Korvel::Framework::Testing::ManualClock clock;
        GameSessionService service;
    };

    const DateTime Start = DateTime(2026, 12, 1, 12, 0, 0);
} // namespace

TEST(GameSession, AFirstStartGetsThreeHealsAndTheInstallDateAndALaterStartCountsOne)
{
    GameSession saved;
    {
        SessionStart first(Start);
        const GameSession& session = first.service.Session();
        EXPECT_EQ(session.SessionNumber, 0);
        EXPECT_EQ(session.FreeRefils, 3);
        EXPECT_EQ(session.AppInstallDate.DateTime(), Start);
        EXPECT_EQ(session.LastRefill.DateTime(), Start);
        EXPECT_EQ(session.LastSessionEnded.DateTime().Ticks(), 0);
        EXPECT_FALSE(Prefs::HasKey(GameSessionService::PersistenceKey)) << "nothing is saved at the start";
        // Two differs from the three of a fresh start, so the second start shows whether the heals
        // were kept or refilled.
        first.service.Session().FreeRefils = 2;
        first.service.Save();
        // Copied out of the block, since the second start writes the record into Prefs again
        // itself.
        saved = first.Stored();
    }
    SessionStart second(Start.AddHours(2), saved);
    EXPECT_EQ(second.service.Session().SessionNumber, 1);
    EXPECT_EQ(second.service.Session().FreeRefils, 2) << "the heals are not refilled within a day";
    EXPECT_EQ(second.service.Session().AppInstallDate.DateTime(), Start);
}

TEST(GameSession, OnlyAStartMoreThanADayAfterTheLastRefillRefills)
{
    struct Case
    {
        double HoursLater;
        int32_t Heals;
        DateTime Refill;
    };
    // The limit is strict: at 23 and at exactly 24 hours the one heal and the old refill time
    // stay, while at 25 hours the heals go to 3 and the refill time becomes the time of this
    // start. The counter goes from 4 to 5 in each case.
    for (const Case& c : {Case{23, 1, Start}, Case{24, 1, Start}, Case{25, 3, Start.AddHours(25)}})
    {
        GameSession saved;
        saved.SessionNumber = 4;
        saved.FreeRefils = 1;
        saved.LastRefill = Start;
        saved.AppInstallDate = Start.AddDays(-30);
        SessionStart start(Start.AddHours(c.HoursLater), saved);
        EXPECT_EQ(start.service.Session().FreeRefils, c.Heals) << c.HoursLater;
        EXPECT_EQ(start.service.Session().LastRefill.DateTime(), c.Refill) << c.HoursLater;
        EXPECT_EQ(start.service.Session().SessionNumber, 5);
    }
}

TEST(GameSession, ARecordWithoutAnInstallDateGetsTheStartTime)
{
    GameSession saved;
    saved.SessionNumber = 7;
    // An hour before the start, so the expected install date can come from the clock but not from
    // the last refill.
    saved.LastRefill = Start;
    saved.FreeRefils = 0;
    SessionStart start(Start.AddHours(1), saved);
    EXPECT_EQ(start.service.Session().AppInstallDate.DateTime(), Start.AddHours(1));
}

TEST(GameSession, LeavingTheGameRecordsTheEndAndSavesButAFinishedServiceNoLongerListens)
{
    SessionStart start(Start);
    // The clock moves on so that the recorded end, 42 minutes in, cannot be confused with the
    // start time.
    start.clock.Utc = Start.AddMinutes(42);
    Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::APPLICATION_EXIT);
    EXPECT_EQ(start.service.Session().LastSessionEnded.DateTime(), Start.AddMinutes(42));
    EXPECT_EQ(start.Stored().LastSessionEnded.DateTime(), Start.AddMinutes(42));

    // After this the exit at 50 minutes must leave the stored 42. The destructor calls
    // DeInitialize again, so a repeated call has to be harmless.
    start.service.DeInitialize();
    start.clock.Utc = Start.AddMinutes(50);
    Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::APPLICATION_EXIT);
    EXPECT_EQ(start.Stored().LastSessionEnded.DateTime(), Start.AddMinutes(42));
}
