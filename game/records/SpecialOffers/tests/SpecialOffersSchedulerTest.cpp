/*
 * Checks which questions a scheduler answers from its small payload and which make it load the
 * settings asset. TestScheduler counts load attempts through the setting hook and lets a test
 * switch the due answer on, so nearly every test compares an answer with the number of loads it
 * cost. Make initializes a scheduler for a catalogue key, whether or not an asset is filed there.
 * The last test puts a scheduler under an aggregator to see the same economy in the update loop.
 */
#include "game/SpecialOffers/SpecialOffersScheduler.h"

#include "engine/log/Log.h"
#include "framework/SpecialOffers/SpecialOffersAggregator.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"

using namespace SpecialOffersTesting;

namespace
{
    // Due when told; gives the first offer of its asset. Counts the loads of its asset.
    class TestScheduler final : public Engine::DataAssetOf<TestScheduler, SpecialOffersScheduler<TestSetting>>
    {
    public:
        bool Due = false;
        // Counts attempts, not successes: the hook also runs after a failed load, and FailedLoads
        // counts that share.
        int Loads = 0;
        int FailedLoads = 0;
        // Size of the active list that last reached OnGetNewOffer, to show that the caller's list
        // is passed through.
        size_t ActiveSeen = 0;

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList&) override
        {
            return Due;
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TestSetting&, const SpecialOfferList& offers,
                                                     const SpecialOfferList& activeOffers) override
        {
            ActiveSeen = activeOffers.size();
            // The check guards front(), which is undefined on an empty list; an asset without
            // definitions reaches this line.
            return offers.empty() ? nullptr : offers.front();
        }
        void OnInitializeSetting(TestSetting* setting, Scripts::Runtime::Boothstrap::IZelvanGameContext*) override
        {
            ++Loads;
            // A null setting is how the hook learns that the load failed.
            if (setting == nullptr)
                ++FailedLoads;
        }
    };

    class TestAggregator final : public Korvel::Framework::Shop::SpecialOffers::SpecialOffersAggregator<
                                     Scripts::Runtime::Boothstrap::IZelvanGameContext>
    {
    public:
        using SpecialOffersAggregator::SpecialOffersAggregator;
        std::string Key() const override { return "Test_Special_Offers"; }
    };

    // The least that ShouldAddOffer needs as conditions. TestScheduler ignores them, so a default
    // time is enough.
    struct Conditions final : Korvel::Framework::Shop::SpecialOffers::ISpecialOfferConditions
    {
        Engine::DateTime LastOfferAdded() const override { return {}; }
    };

    class SpecialOffersSchedulerTest : public SchedulerTest
    {
    protected:
        std::shared_ptr<TestScheduler> Make(const std::string& key)
        {
            auto scheduler = Engine::DataAsset::Create<TestScheduler>();
            scheduler->m_SettingReference = Engine::AssetRef(key);
            scheduler->Initialize(Context);
            return scheduler;
        }

        bool Due(TestScheduler& scheduler) { return scheduler.ShouldAddOffer(Now, Conditions(), {}); }

        // Passed in by the tests directly. The aggregator test goes by the fixture's Clock
        // instead.
        Engine::DateTime Now{2026, 3, 1, 12, 0, 0};
    };
} // namespace

TEST_F(SpecialOffersSchedulerTest, APayloadListsTheOfferIdsInCollectionOrderDuplicatesIncluded)
{
    auto shared = Offer("shared");
    // One offer object sits in both definitions, so its id is listed twice and must not be merged.
    auto setting = AddSetting("G1", {TestDefinition({Offer("a"), shared}, 0), TestDefinition({shared, Offer("b")}, 0)});
    const auto payload = setting->OnCollectPayload();
    EXPECT_EQ(payload->Name, "Setting_G1");
    EXPECT_EQ(payload->OfferIds, (std::vector<std::string>{"a", "shared", "shared", "b"}));

    auto scheduler = Make("G1");
    EXPECT_EQ(scheduler->OfferIds(), payload->OfferIds);
    EXPECT_EQ(Ids(scheduler->Offers()), payload->OfferIds);
    // The ids act as a filter and not as an order: asking for b before shared still gives
    // collection order, with both entries of shared.
    EXPECT_EQ(Ids(scheduler->GetOffers({"b", "shared"})), (std::vector<std::string>{"shared", "shared", "b"}));
}

TEST_F(SpecialOffersSchedulerTest, AnAssetWithoutDefinitionsHasNoOffers)
{
    auto setting = AddSetting("G0", {});
    EXPECT_TRUE(setting->OnCollectPayload()->OfferIds.empty());
    auto scheduler = Make("G0");
    EXPECT_TRUE(scheduler->Offers().empty());
    EXPECT_FALSE(scheduler->ContainsOffer("a"));
    scheduler->Due = true;
    // Due is on, so the null comes from the empty offer list and not from the due test.
    EXPECT_EQ(scheduler->GetNewOffer({}), nullptr);
    EXPECT_EQ(scheduler->Loads, 1) << "loaded once, and no offer in it";
}

TEST_F(SpecialOffersSchedulerTest, ThePayloadAnswersTheDueTestAndItsIdsWithoutLoading)
{
    AddSetting("G1", {TestDefinition({Offer("a"), Offer("b")}, 0)});
    auto scheduler = Make("G1");
    scheduler->Due = true;
    EXPECT_TRUE(Due(*scheduler));
    // Like the due test and the lookup of a listed id, this is answered without the asset, so the
    // count below is still 0.
    EXPECT_EQ(scheduler->GetFirstOfferAdded(Now), Now);
    EXPECT_TRUE(scheduler->ContainsOffer("b"));
    EXPECT_EQ(scheduler->Loads, 0);
    EXPECT_FALSE(scheduler->IsSettingLoaded());

    // Neither id is in the payload, so the asset has to be searched. The first miss loads it and
    // the second uses the loaded one.
    EXPECT_FALSE(scheduler->ContainsOffer("elsewhere"));
    EXPECT_FALSE(scheduler->ContainsOffer("nowhere"));
    EXPECT_EQ(scheduler->Loads, 1) << "an id outside the payload loads the asset once";
    EXPECT_TRUE(scheduler->IsSettingLoaded());

    auto active = Offer("x");
    // The active offer has another id, so "a" remains the first offer; the list of one reaches the
    // hook, and the asset loaded above is reused.
    const auto offer = scheduler->GetNewOffer({active});
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Id(), "a");
    EXPECT_EQ(scheduler->ActiveSeen, 1u);
    EXPECT_EQ(scheduler->Loads, 1);

    // Lets go of the loaded setting, so a later use would have to load it again.
    scheduler->DeInitialize();
    EXPECT_FALSE(scheduler->IsSettingLoaded());
}

TEST_F(SpecialOffersSchedulerTest, AnIdOnlyTheAssetHoldsIsFoundByLoadingIt)
{
    auto setting = AddSetting("G2", {TestDefinition({Offer("a")}, 0)}, false);
    // Files a payload without ids for an asset that does hold "a". OfferIds trusts the payload
    // alone and stays empty, while ContainsOffer falls back to the asset before it says no.
    Catalogue->SetPayload("G2", std::make_shared<SpecialOfferPayload>());
    auto scheduler = Make("G2");
    EXPECT_TRUE(scheduler->OfferIds().empty());
    EXPECT_TRUE(scheduler->ContainsOffer("a"));
    EXPECT_EQ(scheduler->Loads, 1);
}

TEST_F(SpecialOffersSchedulerTest, ABlankReferenceNeverLoads)
{
    for (const char* key : {"", "  "})
    {
        SCOPED_TRACE(std::string("'") + key + "'");
        Engine::Log::ScopedCapture log;
        auto scheduler = Make(key);
        scheduler->Due = true;
        // A blank reference counts as no setting at all, not as a failed load: even a due
        // scheduler gives null or empty answers, runs no setting hook and logs nothing.
        EXPECT_FALSE(scheduler->HasSettingReference());
        EXPECT_EQ(scheduler->GetNewOffer({}), nullptr);
        EXPECT_TRUE(scheduler->Offers().empty());
        EXPECT_TRUE(scheduler->GetOffers({"a"}).empty());
        EXPECT_FALSE(scheduler->ContainsOffer("a"));
        EXPECT_TRUE(scheduler->OfferIds().empty());
        EXPECT_EQ(scheduler->Loads, 0);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    }
}

TEST_F(SpecialOffersSchedulerTest, AFailingLoadIsLoggedEachTimeAndTriedAgain)
{
    Engine::Log::ScopedCapture log;
    auto scheduler = Make("missing-guid");
    scheduler->Due = true;

    // A failure is not remembered. Each request tries again, so two requests give two load
    // attempts and two logged errors.
    EXPECT_EQ(scheduler->GetNewOffer({}), nullptr);
    EXPECT_EQ(scheduler->GetNewOffer({}), nullptr);
    EXPECT_EQ(scheduler->Loads, 2);
    EXPECT_EQ(scheduler->FailedLoads, 2) << "the setting hook runs with none after a failed load";
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    // Pins the wording up to "exception=" and leaves the exception text itself open.
    EXPECT_TRUE(log.Contains("[SpecialOffers] Setting load FAILED. guid=missing-guid status=Failed "
                             "locationsInCatalog=0 internalId=<none> exception="));
    EXPECT_TRUE(Due(*scheduler)) << "the due test still works from the payload";

    // The asset turns up: the next use loads it.
    AddSetting("missing-guid", {TestDefinition({Offer("late")}, 0)});
    ASSERT_NE(scheduler->GetNewOffer({}), nullptr);
    // Two failed attempts and the one that succeeded; the success adds no error to the two already
    // logged.
    EXPECT_EQ(scheduler->Loads, 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
}

TEST_F(SpecialOffersSchedulerTest, StartingNoOfferDoesNothing)
{
    auto scheduler = Make("G9");
    // A null offer must be accepted without a crash. Starting a real one stamps the time on the
    // offer and needs no asset; nothing is filed under G9.
    scheduler->StartOffer(nullptr, Now);
    auto offer = Offer("a");
    scheduler->StartOffer(offer.get(), Now);
    EXPECT_EQ(offer->StartedAt, Now);
    EXPECT_EQ(scheduler->Loads, 0);
}

TEST_F(SpecialOffersSchedulerTest, TheAggregatorHasTheAssetLoadedOnlyOnceAnOfferIsDue)
{
    AddSetting("G1", {TestDefinition({Offer("a")}, 0)});
    auto scheduler = Make("G1");
    TestAggregator aggregator({scheduler});
    aggregator.Initialize(Context);
    aggregator.OnStart();

    // While nothing is due, an update must not load the asset; this is the cost the payload is
    // there to save.
    aggregator.OnUpdate();
    EXPECT_EQ(scheduler->Loads, 0);
    EXPECT_TRUE(aggregator.GetActive().empty());

    scheduler->Due = true;
    aggregator.OnUpdate();
    ASSERT_EQ(aggregator.GetActive().size(), 1u);
    EXPECT_EQ(aggregator.GetActive()[0]->Id(), "a");
    // The cast to a reference throws if the offer is of another type, which fails the test. The
    // start time is the fixture clock's, as the aggregator is given no time by the test.
    EXPECT_EQ(dynamic_cast<IdOffer&>(*aggregator.GetActive()[0]).StartedAt, Clock.Now());
    EXPECT_EQ(scheduler->Loads, 1);
}
