/*
 * Checks when a timed event's special offer becomes due, which bundle is then given and how its
 * running time is fitted to the end of the event. The fixture drives a real scheduler with a
 * manual clock and a schedule whose start, end and running state a test sets directly. A test
 * first calls MakePlain or MakeTiered, which register the settings and initialize the scheduler,
 * then places the event around the current time with EventTimes and asks Due. Due also depends on
 * Last, the time of the previous offer, and on the list of active offers passed in.
 */
#include "engine/log/Log.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"
#include "game/ScreensTesting/FakeTimedEvents.h"
#include "game/TimedEvents/TimedEventSettings.h"
#include "game/TimedEvents/TimedEventSpecialOfferScheduler.h"

using namespace SpecialOffersTesting;
using Scripts::Runtime::Map::MapDifficulty;
using Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab;

namespace
{
    // One run of the event, from Start to End, open while Running.
    class FixedSchedule final : public Scripts::Runtime::TimedEvents::TimedEventSchedule
    {
    public:
        bool Running = true;
        Engine::DateTime Start;
        Engine::DateTime End;

        // All the answers come from the three fields above, and the setting and reference times
        // passed in are ignored. Only GetRemainingTime uses the current time, and it turns
        // negative once End has passed.
        Engine::TimeSpan EventLenght() const override { return End - Start; }
        std::pair<bool, Engine::DateTime> ShouldRun(const Scripts::Runtime::TimedEvents::TimedEventSetting&,
                                                    Engine::DateTime) const override
        {
            return {Running, Start};
        }
        Engine::TimeSpan GetRemainingTime(const Scripts::Runtime::TimedEvents::TimedEventSetting&, Engine::DateTime,
                                          Engine::DateTime now) const override
        {
            return End - now;
        }
        Engine::DateTime GetClosestScheduleTime(const Scripts::Runtime::TimedEvents::TimedEventSetting&,
                                                Engine::DateTime) const override
        {
            return Start;
        }
        Engine::DateTime GetLastTimeScheduled(const Scripts::Runtime::TimedEvents::TimedEventSetting&,
                                              Engine::DateTime) const override
        {
            return Start;
        }
    };

    MultipleSpecialOfferDefinition Definition(
        std::vector<std::shared_ptr<MultipleProductsSpecialOfferWithPrefab>> offers)
    {
        MultipleSpecialOfferDefinition definition;
        definition.Offers = std::move(offers);
        return definition;
    }

    // A base class of its own so that Events exists before SchedulerTest is constructed, whose
    // constructor is given its address. As a member of the fixture it would be constructed after
    // that base, so keep this base first in the list.
    struct TimedEventServices
    {
        Scripts::Testing::FakeTimedEvents Events;
    };

    class TimedEventSchedulerTest : public TimedEventServices, public SchedulerTest
    {
    protected:
        TimedEventSchedulerTest() : SchedulerTest({Descriptor(&Events)})
        {
            // Set before Last.At below, which is computed from it.
            Clock.Utc = Engine::DateTime(2026, 5, 10, 12, 0, 0);
            Schedule = std::make_shared<FixedSchedule>();
            Event = Engine::DataAsset::Create<Scripts::Runtime::TimedEvents::TimedEventSetting>();
            // The tests with tiers use this id to say which event has a difficulty to choose and
            // which one was chosen.
            Event->Id = 7;
            Event->Schedule = Schedule;
            // Thirty days back is far beyond the longest bundle, so the previous offer holds
            // nothing back unless a test moves this time.
            Last.At = Clock.Now().AddDays(-30);
        }
        ~TimedEventSchedulerTest() override
        {
            // The authoring test never makes a scheduler, hence the check. This runs while the
            // clock, context and event are still alive.
            if (Scheduler != nullptr)
                Scheduler->DeInitialize();
        }

        // The event runs from `startedHoursAgo` and ends in `leftHours`.
        void EventTimes(double startedHoursAgo, double leftHours)
        {
            // Both times are relative to the clock at the moment of the call, so call this again
            // after moving the clock.
            Schedule->Start = Clock.Now().AddHours(-startedHoursAgo);
            Schedule->End = Clock.Now().AddHours(leftHours);
        }

        // The settings asset is registered under the name that m_SettingReference carries, and the
        // fields and event are set, all before Initialize. The scheduler gets the event as a plain
        // pointer; the fixture's Event keeps it alive.
        void Make(std::shared_ptr<TimedEventSpecialOfferSettings> setting, double beforeEndHours)
        {
            AddAsset("Event", std::move(setting));
            Scheduler = Engine::DataAsset::Create<TimedEventSpecialOfferScheduler>();
            Scheduler->m_SettingReference = Engine::AssetRef("Event");
            Scheduler->m_OfferAditionBeforeEnd = Korvel::Framework::Core::Serialization::SerializableTimeSpan(
                Engine::TimeSpan::FromHours(beforeEndHours));
            Scheduler->SetSettings(Event.get());
            Scheduler->Initialize(Context);
        }

        // Plain bundles, one of 36 h.
        void MakePlain(double beforeEndHours)
        {
            auto setting = Engine::DataAsset::Create<TimedEventSpecialOfferSettings>();
            setting->m_OffersDefinitions = {Definition({Bundle("event_a", 24), Bundle("event_b", 36)})};
            Make(setting, beforeEndHours);
        }

        // Four tiers, each with its own first bundle of 24 h, and a plain one.
        void MakeTiered()
        {
            auto setting = Engine::DataAsset::Create<TimedEventSpecialOfferSettings>();
            setting->UsesDifficultyTiers = true;
            setting->m_OffersDefinitions = {Definition({Bundle("event_plain", 12)})};
            // The entries carry no difficulty of their own, so their position decides which one
            // they serve: Brutal gets the third. Keep this order.
            for (const char* tier : {"normal", "hard", "brutal", "nightmare"})
                setting->DifficultyTieredOffers.push_back(
                    {{Definition({Bundle(std::string("event_") + tier, 24), Bundle("event_extra", 6)})}});
            Make(setting, 48);
        }

        bool Due(const SpecialOfferList& active = {}) { return Scheduler->ShouldAddOffer(Clock.Now(), Last, active); }

        std::shared_ptr<FixedSchedule> Schedule;
        std::shared_ptr<Scripts::Runtime::TimedEvents::TimedEventSetting> Event;
        std::shared_ptr<TimedEventSpecialOfferScheduler> Scheduler;
        LastOffer Last;
    };
} // namespace

TEST_F(TimedEventSchedulerTest, TheOfferIsDueOnlyInsideTheWindowBeforeTheEndOfARunningEvent)
{
    MakePlain(48);
    // 72 hours are three days and no odd hours, and 47 hours are one day and 23 hours. Comparing
    // only the hours part of the remaining time with the window of 48 would wrongly accept the
    // first.
    EventTimes(100, 72);
    EXPECT_FALSE(Due()) << "three days left";
    EventTimes(100, 47);
    EXPECT_TRUE(Due()) << "a day and 23 hours left";
    EXPECT_FALSE(Due({Offer("event_b")})) << "one of its bundles is active";
    Schedule->Running = false;
    EXPECT_FALSE(Due());
}

TEST_F(TimedEventSchedulerTest, TheWindowAfterTheStartAlsoHoldsWhenAsked)
{
    MakePlain(48);
    Scheduler->m_UseTimeAfterStart = true;
    Scheduler->m_OfferAditionAfterStart =
        Korvel::Framework::Core::Serialization::SerializableTimeSpan(Engine::TimeSpan::FromHours(6));
    // Both cases leave 24 hours, well inside the 48-hour window before the end, so only the 6-hour
    // window after the start decides: 5 hours in is due, 7 hours in is not.
    EventTimes(5, 24);
    EXPECT_TRUE(Due());
    EventTimes(7, 24);
    EXPECT_FALSE(Due());
}

TEST_F(TimedEventSchedulerTest, TheLongestOfferHoldsTheNextBackAndAFreshGameIsNotHeldBack)
{
    MakePlain(48);
    EventTimes(10, 24);
    ASSERT_NE(Scheduler->Payload(), nullptr);
    // The interval is in days: the longer bundle's 36 hours divided by 24 give 1.5.
    EXPECT_DOUBLE_EQ(Scheduler->Payload()->MaxOfferInterval, 1.5);

    // At 35 hours the 24-hour bundle would be over but the 36-hour one would not, so the longest
    // decides. At exactly 36 hours the next offer is due.
    Last.At = Clock.Now().AddHours(-35);
    EXPECT_FALSE(Due());
    Last.At = Clock.Now().AddHours(-36);
    EXPECT_TRUE(Due());
    Last.At = Scheduler->GetFirstOfferAdded(Clock.Now());
    EXPECT_TRUE(Due());
}

TEST_F(TimedEventSchedulerTest, WithTiersTheChosenDifficultysFirstBundleIsGivenAndEndsWithTheEvent)
{
    MakeTiered();
    // The plain offers come first and then the tiers in order. A bundle that appears in several
    // tiers is listed each time, so event_extra comes up four times.
    EXPECT_EQ(Ids(Scheduler->Offers()),
              (std::vector<std::string>{"event_plain", "event_normal", "event_extra", "event_hard", "event_extra",
                                        "event_brutal", "event_extra", "event_nightmare", "event_extra"}));
    // Marks event 7 as one with a difficulty to choose, which makes the offer wait for the choice
    // even though 10 hours left lie inside the window.
    Events.Choosable = {7};
    EventTimes(30, 10);
    EXPECT_FALSE(Due()) << "no difficulty chosen yet";
    Events.Chosen[7] = MapDifficulty::Brutal;
    ASSERT_TRUE(Due());

    auto offer = Scheduler->GetNewOffer({});
    // A null offer is compared as "none", so a missing offer is reported as a mismatch and not
    // dereferenced.
    ASSERT_EQ(offer != nullptr ? offer->Id() : "none", "event_brutal");
    Scheduler->StartOffer(offer.get(), Clock.Now());
    offer->Update(Clock.Now());
    // The bundle lasts 24 hours and the event 10 more, so the start is set 24 - 10 = 14 hours back
    // and both end together.
    EXPECT_EQ(offer->RemainingTime(), Engine::TimeSpan::FromHours(10)) << "started 14 hours back";

    // With 30 hours left, the same sum puts the start 30 - 24 = 6 hours after now.
    EventTimes(30, 30);
    Scheduler->StartOffer(offer.get(), Clock.Now());
    offer->Update(Clock.Now());
    EXPECT_TRUE(offer->Expired()) << "a start 6 hours ahead stops the offer";
}

TEST_F(TimedEventSchedulerTest, ADifficultyWithoutATierIsLoggedAndARandomBundleIsGiven)
{
    MakeTiered();
    EventTimes(30, 10);
    EXPECT_TRUE(Due()) << "a difficulty it cannot choose goes by the active offers";
    Engine::Log::ScopedCapture log;
    auto offer = Scheduler->GetNewOffer({});
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // The bundle is picked at random, so the test can only ask that it is one of the scheduler's
    // own.
    EXPECT_TRUE(Scheduler->ContainsOffer(offer->Id()));
}

TEST_F(TimedEventSchedulerTest, TheAuthoringCheckWantsFourTiers)
{
    auto setting = Engine::DataAsset::Create<TimedEventSpecialOfferSettings>();
    Engine::Log::ScopedCapture log;
    setting->DEBUG_CheckDifficultyTieredOffers(false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    setting->DEBUG_CheckDifficultyTieredOffers(true);
    setting->DifficultyTieredOffers.resize(3);
    setting->DEBUG_CheckDifficultyTieredOffers(true);
    setting->DifficultyTieredOffers.resize(4);
    setting->DEBUG_CheckDifficultyTieredOffers(true);
    // The count adds up over the calls: with true, no tiers and three tiers log one error each,
    // and four tiers log none.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}
