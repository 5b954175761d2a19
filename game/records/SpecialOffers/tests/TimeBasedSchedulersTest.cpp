/*
 * Checks the rules by which the concrete schedulers decide that an offer is due and which one they
 * give: days since the last offer, stored rotations, payment ranges and competition calendars. The
 * helpers file a settings asset with its payload and build a scheduler that points at it; the test
 * then sets the scheduler's own fields and calls Initialize. Times are passed in explicitly, so
 * boundaries can be tried to the second. Rotation positions live in Prefs, while shop data and
 * competitions are stubs registered as services. The pick utilities and the authoring checks are
 * tested directly, without a scheduler.
 */
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/RecordsTesting/CompetitionsServiceStub.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"
#include "game/Shop/ZelvanShopDataService.h"
#include "game/SpecialOffers/CompetitionsMonthlyOffersScheduler.h"
#include "game/SpecialOffers/CompetitionsTypeOffersScheduler.h"
#include "game/SpecialOffers/CompetitionsWeeklyOffersScheduler.h"
#include "game/SpecialOffers/CyclicalMultipleSpecialOfferScheduler.h"
#include "game/SpecialOffers/CyclicalSingleSpecialOfferScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/MultipleSpecialOfferScheduler.h"
#include "game/SpecialOffers/PaymentRangeSpecialOfferScheduler.h"
#include "game/SpecialOffers/SingleSpecialOfferScheduler.h"
#include "game/SpecialOffers/SpecialOffersAuthoringChecks.h"

#include <functional>

using namespace SpecialOffersTesting;
using Engine::DateTime;
using Engine::TimeSpan;
using Engine::Storage::Prefs;
using Korvel::Framework::Shop::SpecialOffers::SpecialOfferConditionInput;
using Scripts::Runtime::Competitions::CompetitionType;
using Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab;
using Scripts::Runtime::Shop::SpecialOfferWithPrefab;

namespace
{
    using Strings = std::vector<std::string>;

    // The competition as a test sets it.
    class Competitions final : public Scripts::Testing::CompetitionsServiceStub
    {
    public:
        ENGINE_DECLARE_BASES(Competitions, CompetitionsServiceStub);
        bool IsCompetitionActiveAndAllowed() const override { return Active; }
        bool AreCompetitionsEnabled() const override { return Enabled; }
        DateTime CompetitionStartTime() const override { return Start; }
        CompetitionType CurrentCompetitionType() const override { return Type; }

        // The overrides read these fields on every call, so a test can change them after the stub
        // is registered and the scheduler initialized.
        bool Active = true;
        bool Enabled = true;
        DateTime Start;
        CompetitionType Type = CompetitionType::ArenaPointsEarned;
    };

    class TimeBasedSchedulersTest : public SchedulerTest
    {
    protected:
        // Scripted draws are global, so they are cleared here and cannot leak into the next test.
        ~TimeBasedSchedulersTest() override { Engine::Random::Reset(); }

        // A settings asset of the class in the catalogue under the key, its payload filed.
        template <typename TSetting, typename TDefinition>
        std::shared_ptr<TSetting> Setting(const std::string& key, std::vector<TDefinition> definitions)
        {
            auto setting = Engine::DataAsset::Create<TSetting>();
            setting->SetName(key);
            setting->m_OffersDefinitions = std::move(definitions);
            Engine::Catalog::Current().Add(key, setting);
            // The payload is collected only after name and definitions are set, since it is built
            // from them.
            Catalogue->SetPayload(key, setting->OnCollectPayload());
            return setting;
        }

        // Returned without Initialize, so that a test can set the fields of the scheduler first.
        template <typename TScheduler> std::shared_ptr<TScheduler> Scheduler(const std::string& settingKey)
        {
            auto scheduler = Engine::DataAsset::Create<TScheduler>();
            scheduler->m_SettingReference = Engine::AssetRef(settingKey);
            return scheduler;
        }

        template <typename TScheduler> bool Due(TScheduler& scheduler, DateTime now, DateTime lastOffer)
        {
            // The active list is left empty: these rules are tried on time and services alone.
            return scheduler.ShouldAddOffer(now, SpecialOfferConditionInput(lastOffer, now), {});
        }

        // Puts all the ids into one definition. For a rotation, pass several definitions, as each
        // of them is one step.
        static SingleSpecialOfferDefinition Singles(std::vector<std::string> ids)
        {
            SingleSpecialOfferDefinition definition;
            for (const auto& id : ids)
                definition.Offers.push_back(Single(id));
            return definition;
        }
        static MultipleSpecialOfferDefinition Bundles(std::vector<std::string> ids)
        {
            MultipleSpecialOfferDefinition definition;
            for (const auto& id : ids)
                definition.Offers.push_back(Bundle(id));
            return definition;
        }

        DateTime Now{2026, 3, 10, 12, 0, 0};
    };
} // namespace

// ---- the shared utilities ----

TEST_F(TimeBasedSchedulersTest, ARandomPickSkipsTheActiveIdsAndGivesNothingWhenAllAreActive)
{
    const SpecialOfferList offers = {Offer("A"), Offer("B"), Offer("C")};
    // The first and the last of the candidates left, A and C.
    Engine::Random::ScriptDraws({0.0f, 0.99f});
    // B is active and drops out, D is not among the offers and changes nothing, which leaves A and
    // C. A draw of 0.0 gives index 0, and 0.99 * 2 = 1.98 is cut to index 1.
    EXPECT_EQ(SpecialOffersUtility::PickRandomOffer(offers, {Offer("B"), Offer("D")})->Id(), "A");
    EXPECT_EQ(SpecialOffersUtility::PickRandomOffer(offers, {Offer("B"), Offer("D")})->Id(), "C");
    EXPECT_EQ(SpecialOffersUtility::PickRandomOffer(offers, offers), nullptr);
    EXPECT_EQ(SpecialOffersUtility::PickRandomOffer({}, {}), nullptr);

    const Strings none;
    // A null id list means no filter and lets every offer through; an empty list is a filter that
    // matches nothing.
    EXPECT_EQ(Ids(SpecialOffersUtility::FilterOffers(offers, nullptr)), (Strings{"A", "B", "C"}));
    EXPECT_TRUE(SpecialOffersUtility::FilterOffers(offers, &none).empty());
}

TEST_F(TimeBasedSchedulersTest, APremiumZoneDefinitionGivesItsLowOfferBeforeItsHighOne)
{
    PremiumZoneVisitedOfferDefinition definition;
    // The high offer is assigned first, so the expected order comes from the definition and not
    // from the assignments.
    definition.HighOffer = Bundle("high");
    definition.LowOffer = Bundle("low");
    EXPECT_EQ(Ids(definition.SpecialOffers()), (Strings{"low", "high"}));
}

// ---- days since the last offer ----

TEST_F(TimeBasedSchedulersTest, DueOnlyOnceMoreThanTheDaysHavePassed)
{
    Setting<MultipleSpecialOfferSettings>("offers/Bundles", std::vector{Bundles({"b1"})});
    auto scheduler = Scheduler<MultipleSpecialOfferScheduler>("offers/Bundles");
    scheduler->Initialize(Context);
    // The test sets no interval, so it also pins the scheduler's default of three days. The limit
    // itself is not enough: exactly three days is not due, one second more is.
    EXPECT_FALSE(Due(*scheduler, Now, Now - TimeSpan::FromDays(3)));
    EXPECT_TRUE(Due(*scheduler, Now, Now - TimeSpan::FromDays(3) - TimeSpan::FromSeconds(1)));
    EXPECT_EQ(scheduler->GetFirstOfferAdded(Now), Now);
}

TEST_F(TimeBasedSchedulersTest, TheFirstOfferSafeZoneSetsWhenAFreshGameGetsItsFirstOffer)
{
    Setting<SingleSpecialOfferSettings>("offers/Singles", std::vector{Singles({"s1"})});
    // (safe zone in days, offset from the first start checked, due)
    const std::vector<std::tuple<int32_t, TimeSpan, bool>> cases = {
        {0, TimeSpan::FromSeconds(1), true},
        {3, TimeSpan::FromSeconds(1), false},
        {3, TimeSpan::FromDays(3), false},
        {3, TimeSpan::FromDays(3) + TimeSpan::FromSeconds(1), true},
    };
    for (const auto& [safeZone, after, due] : cases)
    {
        auto scheduler = Scheduler<SingleSpecialOfferScheduler>("offers/Singles");
        scheduler->m_FirstOfferSafeZone = safeZone;
        scheduler->Initialize(Context);
        // The result is fed back as the time of the last offer, which is how a game without any
        // offer goes through the ordinary due test. A safe zone of 0 makes it due one second
        // later. A safe zone of 3 makes it due only when more than three days have passed.
        const DateTime first = scheduler->GetFirstOfferAdded(Now);
        EXPECT_EQ(Due(*scheduler, Now + after, first), due) << "safe zone " << safeZone << ", " << after.TotalSeconds();
    }
}

// ---- rotations ----

TEST_F(TimeBasedSchedulersTest, ACyclicalSchedulerGivesTheStoredDefinitionAndStoresTheNext)
{
    Setting<CyclicalMultipleSpecialOfferSettings>(
        "offers/Cycle", std::vector{Bundles({"d0"}), Bundles({"d1"}), Bundles({"d2", "d2b"}), Bundles({"d3"})});
    auto first = Scheduler<CyclicalMultipleSpecialOfferScheduler>("offers/Cycle");
    auto second = Scheduler<CyclicalMultipleSpecialOfferScheduler>("offers/Cycle");
    first->Initialize(Context);
    second->Initialize(Context);
    // Written after both schedulers are initialized, so the position is read when an offer is
    // requested. 6 is past the four definitions and is wrapped: 6 % 4 = 2 gives d2, and 3 is
    // stored for the next request.
    Prefs::SetInt(CyclicalMultipleSpecialOfferScheduler::INDEX_KEY, 6);

    EXPECT_EQ(first->GetNewOffer({})->Id(), "d2");
    EXPECT_EQ(Prefs::GetInt(CyclicalMultipleSpecialOfferScheduler::INDEX_KEY), 3);
    // The key is shared: the other scheduler goes on from there, and the rotation wraps.
    EXPECT_EQ(second->GetNewOffer({})->Id(), "d3");
    // After d3 the position wrapped from 4 to 0, so the first scheduler gives d0 and leaves 1. It
    // kept no position of its own from its earlier turn.
    EXPECT_EQ(first->GetNewOffer({})->Id(), "d0");
    EXPECT_EQ(Prefs::GetInt(CyclicalMultipleSpecialOfferScheduler::INDEX_KEY), 1);
}

TEST_F(TimeBasedSchedulersTest, ACyclicalSingleSchedulerKeepsItsPositionUnderItsOwnId)
{
    Setting<CyclicalSingleSpecialOfferSettings>("offers/SingleCycle",
                                                std::vector{Singles({"first"}), Singles({"second"})});
    auto scheduler = Scheduler<CyclicalSingleSpecialOfferScheduler>("offers/SingleCycle");
    // The id becomes the end of the Prefs key, so schedulers with different ids rotate
    // independently.
    scheduler->m_PersistenceId = 7;
    scheduler->Initialize(Context);
    EXPECT_EQ(scheduler->GetNewOffer({})->Id(), "first");
    EXPECT_EQ(scheduler->GetNewOffer({})->Id(), "second");
    // Two definitions were given in turn, so the next position wraps from 2 to 0. The key of the
    // bundle rotation must stay untouched.
    EXPECT_EQ(Prefs::GetInt("cycl_off_single_index_7"), 0);
    EXPECT_FALSE(Prefs::HasKey(CyclicalMultipleSpecialOfferScheduler::INDEX_KEY));
}

// ---- payment range ----

TEST_F(TimeBasedSchedulersTest, APaymentOfferComesFromTheFirstRangeHoldingTheLastPurchaseAndNeedsTheShopData)
{
    PaymentRangeSpecialOfferDefinition low;
    low.From = 0;
    low.To = 4.99;
    low.TimedSpecialOffers = {Single("low")};
    PaymentRangeSpecialOfferDefinition middle;
    // 4.99 closes the low range and also opens this one. The order in the list settles it: the
    // first range that holds the value wins.
    middle.From = 4.99;
    middle.To = 20;
    middle.TimedSpecialOffers = {Single("middle")};
    Setting<PaymentRangeSpecialOfferSettings>("offers/Payment", std::vector{low, middle});

    auto without = Scheduler<PaymentRangeSpecialOfferScheduler>("offers/Payment");
    without->m_TimedOfferInterval = TimeSpan::FromHours(6);
    without->Initialize(Context);
    // The limit is included here, unlike in the rule by days: exactly six hours is due. The due
    // test works without shop data; only the choice of an offer needs the last purchase, so
    // GetNewOffer gives null.
    EXPECT_TRUE(Due(*without, Now, Now - TimeSpan::FromHours(6)));
    EXPECT_FALSE(Due(*without, Now, Now - TimeSpan::FromHours(5)));
    EXPECT_EQ(without->GetNewOffer({}), nullptr);

    ShopDataStub shop;
    Context.Services().Register(Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor(&shop));
    // 4.99 is in both ranges and goes to the first, 20 is the included upper end of the second,
    // and 25 is in neither, where the empty id stands for no offer.
    const std::vector<std::pair<double, std::string>> cases = {{4.99, "low"}, {20, "middle"}, {25, ""}};
    for (const auto& [lastPurchase, expected] : cases)
    {
        shop.Value.LastPurchase = lastPurchase;
        // A new scheduler is initialized for each case, after the shop service has been
        // registered.
        auto scheduler = Scheduler<PaymentRangeSpecialOfferScheduler>("offers/Payment");
        scheduler->Initialize(Context);
        const auto offer = scheduler->GetNewOffer({});
        EXPECT_EQ(offer != nullptr ? offer->Id() : "", expected) << "last purchase " << lastPurchase;
    }
}

// ---- competitions ----

TEST_F(TimeBasedSchedulersTest, TheMonthlySchedulerIsDueOncePerWindowOfItsTriggerDays)
{
    Setting<MultipleSpecialOfferSettings>("offers/Monthly", std::vector{Bundles({"monthly"})});
    Competitions competitions;
    Context.Services().Register(Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor(&competitions));
    struct Case
    {
        std::vector<int32_t> Days;
        DateTime Now;
        DateTime LastOffer;
        bool Due;
    };
    // With a window of two days, the 16th falls in the one opened on the 15th, and an offer from
    // the 2nd does not block it. An offer on the 16th blocks the 17th but not the window opened on
    // 1 April. On the 18th the window is over, however old the last offer is.
    const std::vector<Case> cases = {
        {{1, 15}, DateTime(2026, 3, 16), DateTime(2026, 3, 2), true},
        {{1, 15}, DateTime(2026, 3, 17), DateTime(2026, 3, 16), false},
        {{1, 15}, DateTime(2026, 4, 1), DateTime(2026, 3, 16), true},
        {{1, 15}, DateTime(2026, 3, 18), DateTime(2026, 3, 2), false},
        // Listed 15 then 1: on the 16th the window found starts on the 1st, so none is open.
        {{15, 1}, DateTime(2026, 3, 16), DateTime(2026, 2, 16), false},
    };
    for (const Case& test : cases)
    {
        auto scheduler = Scheduler<CompetitionsMonthlyOffersScheduler>("offers/Monthly");
        scheduler->m_TriggerDaysOfMonth = test.Days;
        scheduler->m_TriggerWindowDays = 2;
        scheduler->Initialize(Context);
        EXPECT_EQ(Due(*scheduler, test.Now, test.LastOffer), test.Due) << test.Now.ToString();
    }
    auto scheduler = Scheduler<CompetitionsMonthlyOffersScheduler>("offers/Monthly");
    scheduler->m_TriggerDaysOfMonth = {15, 1};
    // Both 15 and 1 are reached on day 16, and the later entry in the list wins, not the larger
    // one. The trigger days should therefore be listed in ascending order to have the latest
    // window found.
    EXPECT_EQ(scheduler->GetRelevantTimeWindowStart(16), 1);
    // No trigger day is reached on day 0. The answer is 32, beyond the last day of any month, so
    // no window can be open.
    EXPECT_EQ(scheduler->GetRelevantTimeWindowStart(0), 32);
}

TEST_F(TimeBasedSchedulersTest, TheWeeklySchedulerIsDueInANewIsoWeekWhileCompetitionsAreOn)
{
    Setting<MultipleSpecialOfferSettings>("offers/Weekly", std::vector{Bundles({"weekly", "other"})});
    Competitions competitions;
    Context.Services().Register(Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor(&competitions));
    auto scheduler = Scheduler<CompetitionsWeeklyOffersScheduler>("offers/Weekly");
    scheduler->Initialize(Context);

    // Sunday of ISO week 52 of 2025, then the Monday of week 1 of 2026 (still December).
    EXPECT_TRUE(Due(*scheduler, DateTime(2025, 12, 29), DateTime(2025, 12, 28)));
    // Monday and Sunday of that same week 1, across the new year.
    EXPECT_FALSE(Due(*scheduler, DateTime(2026, 1, 4), DateTime(2025, 12, 29)));
    // The definition holds two bundles, and the first one is expected.
    EXPECT_EQ(scheduler->GetNewOffer({})->Id(), "weekly");
    // The dates below are those of the first check, which was due, so only the switch can turn the
    // answer to no.
    competitions.Enabled = false;
    EXPECT_FALSE(Due(*scheduler, DateTime(2025, 12, 29), DateTime(2025, 12, 28)));
}

TEST_F(TimeBasedSchedulersTest, TheTypeSchedulerGivesOneOfferPerCompetitionOfItsType)
{
    Setting<SingleSpecialOfferSettings>("offers/Type", std::vector{Singles({"type_offer"})});
    Competitions competitions;
    // The start time marks off one competition from the next: an offer counts against the current
    // one only if it came after this moment.
    competitions.Start = DateTime(2026, 3, 9);
    Context.Services().Register(Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor(&competitions));
    auto scheduler = Scheduler<CompetitionsTypeOffersScheduler>("offers/Type");
    scheduler->m_CompetitionType = CompetitionType::ArenaPointsEarned;
    scheduler->Initialize(Context);

    const DateTime start = competitions.Start;
    // An offer 30 hours before this competition started allows one as soon as it runs.
    EXPECT_TRUE(Due(*scheduler, start + TimeSpan::FromMinutes(1), start - TimeSpan::FromHours(30)));
    // An offer during this competition blocks it for the rest of it.
    EXPECT_FALSE(Due(*scheduler, start + TimeSpan::FromDays(5), start + TimeSpan::FromHours(1)));
    // The times are again those of the check that was due, so the other type alone blocks the
    // offer.
    competitions.Type = CompetitionType::UnitsKilled;
    EXPECT_FALSE(Due(*scheduler, start + TimeSpan::FromMinutes(1), start - TimeSpan::FromHours(30)));
    // The type is put back before the competition is switched off, so the last check fails for
    // that one reason.
    competitions.Type = CompetitionType::ArenaPointsEarned;
    competitions.Active = false;
    EXPECT_FALSE(Due(*scheduler, start + TimeSpan::FromMinutes(1), start - TimeSpan::FromHours(30)));
}

// ---- authoring checks ----

TEST_F(TimeBasedSchedulersTest, TheBundleChecksNameDuplicatesAndIdsOutOfTheirPositionPattern)
{
    // Builds a bundle whose products keep the given order, because the check judges a product by
    // its place in the bundle.
    auto bundle = [](const std::string& id, Strings products)
    {
        auto offer = Bundle(id);
        for (const auto& productId : products)
        {
            auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameProduct>();
            product->_ProductId = productId;
            offer->Products.emplace_back(product);
        }
        return offer;
    };
    // The check takes the settings object itself, so this one needs no catalogue entry and no
    // payload.
    CyclicalMultipleSpecialOfferSettings settings;
    settings.SetName("Cycle");
    for (const auto& offer :
         {bundle("deal_1", {"gems_low_1", "gems_middle_1", "gems_high_1"}),
          bundle("deal_1", {"gems_low_2", "gems_high_2", "gems_middle_2"}), bundle("deal_3", {"gems_low_3"})})
    {
        // One definition per bundle, so the place of the bundle in the list is its step in the
        // rotation, which its id has to match.
        MultipleSpecialOfferDefinition definition;
        definition.Offers = {offer};
        settings.m_OffersDefinitions.push_back(definition);
    }
    // All four messages concern the second bundle. At index 1 its id should end in 2, so deal_1 is
    // both a duplicate and out of pattern, and its high and middle products have changed places.
    // The third bundle passes: deal_3 fits index 2, and a bundle with only the low product is not
    // reported.
    EXPECT_EQ(SpecialOffersAuthoringChecks::CheckCyclicalBundles(settings),
              (Strings{"Duplicate product id: deal_1, index: 1", "Incorrect product id: deal_1, index: 1",
                       "Incorrect product id: gems_high_2", "Incorrect product id: gems_middle_2"}));
}
