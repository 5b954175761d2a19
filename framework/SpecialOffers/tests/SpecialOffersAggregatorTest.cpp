/*
 * Runs the aggregator against a real persistence stack, a hand-moved clock and scripted offer
 * systems. Each test builds an aggregator through the fixture, lets OnStart load the stored
 * record, sets a system's Due flag and calls OnUpdate to bring offers in. Results are read both
 * from the aggregator and from the stored JSON, which shows what was saved and what lives only in
 * memory. The clock and the store outlast an aggregator, so building a second one in the same test
 * acts as a restart.
 */
#include "OfferFixtures.h"

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Persistence/PersistenceManager.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/SpecialOffers/SpecialOffersAggregator.h"
#include "framework/Testing/ManualClock.h"
#include "framework/Testing/ServiceContext.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Shop::SpecialOffers;
using namespace Korvel::Framework::Shop::SpecialOffers::Testing;
using Engine::DateTime;
using Engine::TimeSpan;
using Engine::Storage::Prefs;

namespace
{
    // The aggregator saves under this key, and the tests read and write the raw text under the
    // same one.
    constexpr const char* KEY = "Test_Offers";

    class TestAggregator final : public SpecialOffersAggregator<Korvel::Framework::Core::IGameContext>
    {
    public:
        using SpecialOffersAggregator::SpecialOffersAggregator;
        std::string Key() const override { return KEY; }
    };

    std::shared_ptr<TestOffer> Offer(const std::string& id, double minutes)
    {
        return std::make_shared<TestOffer>(id, TimeSpan::FromMinutes(minutes));
    }

    // Holds the services that the aggregators under test depend on. The backend and the clock are
    // plain members and last for the whole test, while the manager and the context are rebuilt for
    // each aggregator.
    class SpecialOffersAggregatorTest : public ::testing::Test
    {
    protected:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        // A fresh aggregator over the same store, as after a restart; not started yet.
        std::unique_ptr<TestAggregator> Make(std::vector<std::shared_ptr<ISpecialOffersSetting>> systems)
        {
            // Replaces the manager and context of any earlier call, so an aggregator built before
            // should be finished with by then; the restart test closes its scope first.
            m_Manager = std::make_unique<Korvel::Framework::Persistence::PersistenceManager>(m_Backend);
            m_Context = std::make_unique<Korvel::Framework::Testing::ServiceContext>();
            m_Context->Services.Register(Descriptor(&m_Clock));
            m_Context->Services.Register(Descriptor(m_Manager.get()));
            auto aggregator = std::make_unique<TestAggregator>(std::move(systems));
            aggregator->Initialize(*m_Context);
            return aggregator;
        }

        // Also runs OnStart, which loads the stored record. A test that has to add a system before
        // the load uses Make and calls OnStart itself.
        std::unique_ptr<TestAggregator> Start(std::vector<std::shared_ptr<ISpecialOffersSetting>> systems)
        {
            auto aggregator = Make(std::move(systems));
            aggregator->OnStart();
            return aggregator;
        }

        // Parses the text in the store directly, without going through the aggregator or the
        // manager, so it shows only what was really saved.
        SpecialOffersAggregateData Stored() const
        {
            return Engine::Reflect::FieldJson::FromJson<SpecialOffersAggregateData>(Prefs::GetString(KEY));
        }

        DateTime Now() const { return m_Clock.Now(); }

        // Declared first, so it is built before the members that use the store and destroyed after
        // them.
        Engine::Storage::Testing::ScopedPrefs m_Prefs;
        Korvel::Framework::Persistence::PlayerPrefsPersistenceService m_Backend;
        std::unique_ptr<Korvel::Framework::Persistence::PersistenceManager> m_Manager;
        std::unique_ptr<Korvel::Framework::Testing::ServiceContext> m_Context;
        Korvel::Framework::Testing::ManualClock m_Clock;
    };
} // namespace

TEST_F(SpecialOffersAggregatorTest, AFirstStartHasNoOffersAndTakesEachSystemsFirstDate)
{
    auto first = std::make_shared<TestSystem>();
    auto second = std::make_shared<TestSystem>();
    // The second system answers with a date two hours back, which tells the dates per system apart
    // from the aggregator's own date.
    second->FirstOfferAddedEarlier = TimeSpan::FromHours(2);
    auto aggregator = Start({first, second});

    EXPECT_TRUE(aggregator->GetActive().empty());
    EXPECT_EQ(aggregator->LastOfferAdded(), Now());
    EXPECT_EQ(aggregator->OfferSystems()[0].LastOfferAdded(), Now());
    EXPECT_EQ(aggregator->OfferSystems()[1].LastOfferAdded(), Now() - TimeSpan::FromHours(2));
    EXPECT_FALSE(Prefs::HasKey(KEY)) << "a load saves nothing";
}

TEST_F(SpecialOffersAggregatorTest, AddingAnOfferStartsAnnouncesOnceAndSavesIt)
{
    auto system = std::make_shared<TestSystem>(SpecialOfferList{Offer("gems", 60)});
    auto aggregator = Start({system});
    std::vector<std::string> added;
    aggregator->OnOfferAdded().Add(
        [&](const void* sender, const std::shared_ptr<ISpecialOffer>& offer)
        {
            // The sender arrives as an untyped pointer, so it is compared with the address of the
            // base class part, which is the object that raises the event.
            EXPECT_EQ(sender,
                      static_cast<SpecialOffersAggregator<Korvel::Framework::Core::IGameContext>*>(aggregator.get()));
            added.push_back(offer->Id());
        });

    // Moves the time away from the start. The dates checked below can then only come from adding
    // the offer, not from the load, which took the earlier time.
    m_Clock.Advance(30);
    system->Due = true;
    aggregator->OnUpdate();
    // The second pass has an active offer but no due system, and must not announce that offer
    // again.
    system->Due = false;
    aggregator->OnUpdate();

    EXPECT_EQ(added, std::vector<std::string>{"gems"});
    ASSERT_EQ(aggregator->GetActive().size(), 1u);
    EXPECT_EQ(aggregator->GetActive()[0]->RemainingTime(), TimeSpan::FromMinutes(60));
    EXPECT_EQ(aggregator->LastOfferAdded(), Now());
    EXPECT_EQ(aggregator->OfferSystems()[0].LastOfferAdded(), Now());

    // Nothing here calls Save, so the record exists because adding an offer stores it.
    const SpecialOffersAggregateData stored = Stored();
    ASSERT_EQ(stored.ActiveOffers.size(), 1u);
    EXPECT_EQ(stored.ActiveOffers[0].ProductId, "gems");
    EXPECT_TRUE(stored.ActiveOffers[0].Started);
    EXPECT_EQ(stored.ActiveOffers[0].StartedIn, Now());
    EXPECT_EQ(stored.ActiveOffers[0].PurchaseTier, -1);
    EXPECT_EQ(stored.LastOfferShow, Now());
    // The list of dates is optional in the record; once saved it has one entry per system.
    ASSERT_TRUE(stored.LastOfferAddedBySystem.has_value());
    EXPECT_EQ(stored.LastOfferAddedBySystem->size(), 1u);
}

TEST_F(SpecialOffersAggregatorTest, ARestartRestoresOffersWithTimeLeftAndDropsOneWithNone)
{
    auto shortOffer = Offer("short", 10);
    auto longOffer = Offer("long", 60);
    auto system = std::make_shared<TestSystem>(SpecialOfferList{shortOffer, longOffer});
    {
        auto aggregator = Start({system});
        system->Due = true;
        // A system hands out one new offer at a time, so two passes are used to get both offers
        // active.
        aggregator->OnUpdate();
        aggregator->OnUpdate();
        ASSERT_EQ(aggregator->GetActive().size(), 2u);
        aggregator->Show(*longOffer);
        // Show changes only the offer in memory. Without this call the shown flag would be missing
        // after the restart.
        aggregator->Save();
    }
    const DateTime started = Now();
    // The short offer has 10 - 10 = 0 minutes left and is dropped, the long one 60 - 10 = 50 and
    // comes back. Restoring is stricter than the running update, which still keeps an offer at
    // exactly zero.
    m_Clock.Advance(TimeSpan::FromMinutes(10));
    // New offer objects with the same ids, so that the start time and shown flag checked below can
    // only come from the store.
    auto fresh = std::make_shared<TestSystem>(SpecialOfferList{Offer("short", 10), Offer("long", 60)});
    auto aggregator = Start({fresh});

    ASSERT_EQ(aggregator->GetActive().size(), 1u) << "exactly 0 s left is not restored";
    const auto& restored = dynamic_cast<TestOffer&>(*aggregator->GetActive()[0]);
    EXPECT_EQ(restored.Id(), "long");
    EXPECT_EQ(restored.StartedIn, started);
    EXPECT_TRUE(restored.WasShown());
    EXPECT_EQ(restored.RemainingTime(), TimeSpan::FromMinutes(50));
}

TEST_F(SpecialOffersAggregatorTest, StoredSystemDatesAreMatchedByPosition)
{
    // The record's overall date and the date handed over with the third system differ, so each
    // expected value shows which source was used.
    const DateTime shown = Now() - TimeSpan::FromDays(1);
    const DateTime given = Now() - TimeSpan::FromDays(9);
    struct Case
    {
        const char* Name;
        std::string Dates;
        std::vector<DateTime> Expected;
    };
    const DateTime d1 = Now() - TimeSpan::FromDays(3);
    const DateTime d2 = Now() - TimeSpan::FromDays(2);
    // Two systems come from the constructor without a date, the third is added with one. When the
    // list of dates is absent or has no entries, the first two keep the default date and the third
    // its given one. With two stored dates, positions 0 and 1 take d1 and d2, and position 2, past
    // the end of the list, takes the overall date in place of its given one.
    const std::vector<Case> cases = {
        {"absent", "", {DateTime(), DateTime(), given}},
        {"empty", ",\"LastOfferAddedBySystem\":[]", {DateTime(), DateTime(), given}},
        {"two of three",
         (",\"LastOfferAddedBySystem\":[{\"_ticks\":" + std::to_string(d1.Ticks()) +
          "},{\"_ticks\":" + std::to_string(d2.Ticks()) + "}]"),
         {d1, d2, shown}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // The record is written by hand to cover lists that do not match the number of systems. A
        // fragment with dates brings its own leading comma, as it follows LastOfferShow directly.
        Prefs::SetString(KEY, "{\"ActiveOffers\":[],\"LastOfferShow\":{\"_ticks\":" + std::to_string(shown.Ticks()) +
                                  "}" + c.Dates + "}");
        // The third system must be in place before OnStart reads the record, hence Make and not
        // Start.
        auto aggregator = Make({std::make_shared<TestSystem>(), std::make_shared<TestSystem>()});
        aggregator->AddOfferSystem(std::make_shared<TestSystem>(), given);
        aggregator->OnStart();
        EXPECT_EQ(aggregator->LastOfferAdded(), shown);
        ASSERT_EQ(aggregator->OfferSystems().size(), 3u);
        for (size_t index = 0; index < 3; ++index)
            EXPECT_EQ(aggregator->OfferSystems()[index].LastOfferAdded(), c.Expected[index]) << index;
    }
}

TEST_F(SpecialOffersAggregatorTest, ASystemAddedAfterTheLoadKeepsItsDate)
{
    auto aggregator = Start({std::make_shared<TestSystem>()});
    const DateTime given = Now() - TimeSpan::FromDays(4);
    auto late = std::make_shared<TestSystem>(SpecialOfferList{Offer("event", 60)});
    // The load is already over, so no stored or overall date replaces the given one.
    aggregator->AddOfferSystem(late, given);
    EXPECT_EQ(aggregator->OfferSystems()[1].LastOfferAdded(), given);

    late->Due = true;
    aggregator->OnUpdate();
    // One entry means that the system was asked once, and its value is the system's own date, not
    // the aggregator's, which was set at the start.
    EXPECT_EQ(late->SeenLastAdded, std::vector<DateTime>{given}) << "the system sees its own date";
    // Adding the offer then moves this system's date on to the current time.
    EXPECT_EQ(aggregator->OfferSystems()[1].LastOfferAdded(), Now());
}

TEST_F(SpecialOffersAggregatorTest, TwoDueSystemsBothAddInOnePassAndTheSecondSeesTheFirstsOffer)
{
    auto first = std::make_shared<TestSystem>(SpecialOfferList{Offer("a", 60)});
    auto second = std::make_shared<TestSystem>(SpecialOfferList{Offer("b", 60)});
    auto aggregator = Start({first, second});
    first->Due = second->Due = true;
    aggregator->OnUpdate();

    ASSERT_EQ(aggregator->GetActive().size(), 2u);
    EXPECT_EQ(aggregator->GetActive()[0]->Id(), "a");
    EXPECT_EQ(aggregator->GetActive()[1]->Id(), "b");
    // The braces make a list holding the single value 1: the second system was asked once, when
    // the first system's offer was already active.
    EXPECT_EQ(second->SeenActive, std::vector<size_t>{1});
}

TEST_F(SpecialOffersAggregatorTest, AThrowingSystemLeavesThePassAndKeepsWhatWasAdded)
{
    auto first = std::make_shared<TestSystem>(SpecialOfferList{Offer("a", 60)});
    auto broken = std::make_shared<TestSystem>();
    auto third = std::make_shared<TestSystem>(SpecialOfferList{Offer("c", 60)});
    auto aggregator = Start({first, broken, third});
    first->Due = third->Due = true;
    broken->Throw = true;

    // The exception leaves OnUpdate, so the caller has to deal with it.
    EXPECT_THROW(aggregator->OnUpdate(), std::runtime_error);
    ASSERT_EQ(aggregator->GetActive().size(), 1u);
    // The first system's offer was saved as it was added, before the broken system was asked, so
    // the failure does not lose it.
    EXPECT_EQ(Stored().ActiveOffers.size(), 1u);
    // Systems are asked in order, so the third one was never reached in this pass, although it was
    // due.
    EXPECT_TRUE(third->SeenActive.empty());
}

TEST_F(SpecialOffersAggregatorTest, ExpiredOffersGoAtTheNextUpdate)
{
    auto system = std::make_shared<TestSystem>(SpecialOfferList{Offer("a", 1)});
    auto aggregator = Start({system});
    system->Due = true;
    aggregator->OnUpdate();
    system->Due = false;

    // The offer lasts one minute. After 60 seconds it has 0 left and stays; one second later it is
    // below zero and is removed.
    m_Clock.Advance(60);
    aggregator->UpdateOfferTimes();
    EXPECT_EQ(aggregator->GetActive().size(), 1u) << "0 s left is not expired yet";
    m_Clock.Advance(1);
    aggregator->UpdateOfferTimes();
    EXPECT_TRUE(aggregator->GetActive().empty());
}

TEST_F(SpecialOffersAggregatorTest, AnEachProductOfferStaysUntilItsLastProductIsBought)
{
    // An offer of two products, next to an ordinary one that shows whether a purchase removes more
    // than it should.
    auto multiple = std::make_shared<TestMultipleOffer>("bundle", TimeSpan::FromHours(1), 2, true);
    auto single = Offer("single", 60);
    auto system = std::make_shared<TestSystem>(SpecialOfferList{multiple, single});
    auto aggregator = Start({system});
    system->Due = true;
    aggregator->OnUpdate();
    aggregator->OnUpdate();
    ASSERT_EQ(aggregator->GetActive().size(), 2u);

    aggregator->OfferBought(multiple);
    EXPECT_EQ(aggregator->GetActive().size(), 2u) << "one product is left";
    // The second product is chosen before the next purchase is reported, so that no product is
    // left and the bundle goes.
    multiple->ChoseProduct(multiple->OfferProducts()[1]);
    aggregator->OfferBought(multiple);
    ASSERT_EQ(aggregator->GetActive().size(), 1u);
    EXPECT_EQ(aggregator->GetActive()[0]->Id(), "single");

    // Neither argument is an object from the active list. The first has an id that matches nothing
    // and is accepted quietly; the second removes the active offer although it is another object
    // with a different length.
    aggregator->OfferBought(Offer("not active", 5));
    aggregator->OfferBought(Offer("single", 5)) /* matched by id */;
    EXPECT_TRUE(aggregator->GetActive().empty());
}

TEST_F(SpecialOffersAggregatorTest, AShownOfferIsNoLongerNotShown)
{
    auto a = Offer("a", 60);
    auto b = Offer("b", 60);
    auto system = std::make_shared<TestSystem>(SpecialOfferList{a, b});
    auto aggregator = Start({system});
    system->Due = true;
    aggregator->OnUpdate();
    aggregator->OnUpdate();

    aggregator->Show(*a);
    const SpecialOfferList notShown = aggregator->GetNotShown();
    ASSERT_EQ(notShown.size(), 1u);
    // Compares pointers, so the list holds the very offer that is active and not a copy of it.
    EXPECT_EQ(notShown[0], b);
    // The record still dates from when the second offer was added, so its entry for the first
    // offer says not shown until something saves again.
    EXPECT_FALSE(Stored().ActiveOffers[0].Showed) << "Show does not save";
}
