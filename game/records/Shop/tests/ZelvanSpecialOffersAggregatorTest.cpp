/*
 * Runs a ZelvanSpecialOffersAggregator against hand-made schedulers, a manual clock and an
 * in-memory game state, and checks which offers are active, what gets stored and which events
 * fire. A test puts a record into Prefs if it needs one, builds schedulers, starts the aggregator,
 * and then drives it with Frame or direct calls. The Scheduler double counts the questions it is
 * asked, so a test can check that work was skipped as well as done. Tests that span two runs carry
 * the saved text into a second persistence context. The last test works on bundles alone, with no
 * aggregator.
 */
#include "game/Shop/ZelvanSpecialOffersAggregator.h"

#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/Testing/ManualClock.h"
#include "game/Data/IGameStateDataService.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Shop/IZelvanSpecialOffersScheduler.h"
#include "game/Shop/SpecialOfferWithPrefab.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Shop;
using namespace Korvel::Framework::Shop::SpecialOffers;
using Engine::DateTime;
using Engine::TimeSpan;

namespace
{
    using Strings = std::vector<std::string>;
    using SpecialOfferSystems = std::vector<std::shared_ptr<ISpecialOffersSetting>>;

    // Only the integer and text values the aggregator writes.
    class GameState final : public Scripts::Runtime::Data::IGameStateDataService
    {
    public:
        ENGINE_DECLARE_BASES(GameState, IGameStateDataService);
        std::map<std::string, int32_t> Ints;
        std::map<std::string, std::string> Texts;
        // The bool and float overloads drop their values. A string literal passed as the value
        // would pick the bool one, because pointer to bool beats a conversion to std::string, so
        // text has to arrive as a std::string to land in Texts.
        void SetValue(const std::string&, bool) override {}
        void SetValue(const std::string& key, int32_t value) override { Ints[key] = value; }
        void SetValue(const std::string& key, const std::string& value) override { Texts[key] = value; }
        void SetValue(const std::string&, float) override {}
        bool TryGetValue(const std::string&, bool&) const override { return false; }
        // Integers can't be read back: each key looks unset to the aggregator, while a test looks
        // at Ints directly.
        bool TryGetValue(const std::string&, int32_t&) const override { return false; }
        bool TryGetValue(const std::string& key, std::string& value) const override
        {
            const auto found = Texts.find(key);
            // A miss clears the caller's string as well as returning false, so no earlier content
            // survives the call.
            value = found != Texts.end() ? found->second : std::string();
            return found != Texts.end();
        }
        bool TryGetValue(const std::string&, float&) const override { return false; }
    };

    // A day-long offer of one product with an id of its own.
    class Offer final : public Korvel::Framework::Shop::SpecialOffers::SpecialOffer
    {
    public:
        // The expiry and remaining-time checks below count on this one-day length.
        explicit Offer(std::string id) : m_Id(std::move(id)) { OfferTime = TimeSpan::FromDays(1); }
        std::string Id() const override { return m_Id; }

    private:
        std::string m_Id;
    };

    // A scheduler of the game run by the test: it counts the due tests and the restore lookups.
    class Scheduler final : public SpecialOffers::IZelvanSpecialOffersScheduler
    {
    public:
        explicit Scheduler(SpecialOfferList offers) : m_Offers(std::move(offers)) {}

        // Counts the question before answering with Due, so a test sees that it was asked even
        // when the answer is no. The date, conditions and active offers play no part.
        bool ShouldAddOffer(DateTime, const ISpecialOfferConditions&, const SpecialOfferList&) override
        {
            ++DueTests;
            return Due;
        }
        SpecialOfferList Offers() override { return m_Offers; }
        // Gives the same first object on each call, whatever is already active, and null for an
        // empty scheduler.
        std::shared_ptr<ISpecialOffer> GetNewOffer(const SpecialOfferList&) override
        {
            return m_Offers.empty() ? nullptr : m_Offers.front();
        }
        void StartOffer(ISpecialOffer* offer, DateTime startedAt) override { offer->Start(startedAt); }
        // Echoes the time passed in, which lets the first-start test recognise it as the clock's
        // current time.
        DateTime GetFirstOfferAdded(DateTime now) override { return now; }
        // The result follows the scheduler's own order, not that of the ids, and ids it doesn't
        // hold are skipped. The call counts as a lookup even when nothing matches.
        SpecialOfferList GetOffers(const std::vector<std::string>& ids) override
        {
            ++Lookups;
            SpecialOfferList found;
            for (const auto& offer : m_Offers)
                if (std::find(ids.begin(), ids.end(), offer->Id()) != ids.end())
                    found.push_back(offer);
            return found;
        }
        bool ContainsOffer(const std::string&) override { return false; }
        // Leaves Lookups alone, so finding out which ids a scheduler has doesn't count as
        // restoring from it.
        std::vector<std::string> OfferIds() const override
        {
            Strings ids;
            for (const auto& offer : m_Offers)
                ids.push_back(offer->Id());
            return ids;
        }

        bool Due = false;
        int DueTests = 0;
        int Lookups = 0;

    private:
        // An offer handed out is the same object the scheduler keeps, so its state outlives an
        // aggregator. A restart with a clean offer therefore needs a new scheduler with new
        // offers.
        SpecialOfferList m_Offers;
    };

    // A day-long bundle of products with these ids, in that order.
    std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> Bundle(const std::string& id, const Strings& products,
                                                                   bool buyEach)
    {
        auto bundle = std::make_shared<MultipleProductsSpecialOfferWithPrefab>();
        bundle->m_OfferId = id;
        bundle->m_AllowBuyEachProduct = buyEach;
        bundle->OfferTime = TimeSpan::FromDays(1);
        for (const std::string& productId : products)
        {
            auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameProduct>();
            product->_ProductId = productId;
            bundle->Products.emplace_back(product);
        }
        return bundle;
    }

    // What a purchase of the bundle's product at that position reports, as the bundle view does.
    void Buy(ZelvanSpecialOffersAggregator& aggregator,
             const std::shared_ptr<MultipleProductsSpecialOfferWithPrefab>& bundle, size_t position)
    {
        // The choice has to come first, because PurchaseCompleted is told the offer and not the
        // product. The position is zero-based in OfferProducts, and at() throws when it is out of
        // range.
        bundle->ChoseProduct(bundle->OfferProducts().at(position));
        aggregator.PurchaseCompleted(bundle, true, "ShopScreen");
    }

    class ZelvanSpecialOffersAggregatorTest : public ::testing::Test
    {
    protected:
        // The context receives the addresses of the fixture's own clock and game state, so a test
        // can move the clock or look at stored values after the start.
        ZelvanSpecialOffersAggregatorTest() { m_Context.Start({Descriptor(&m_Clock), Descriptor(&m_GameState)}); }

        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;

        // Initialize has to precede OnStart, and a saved record must be in Prefs before this call,
        // since the active offers are restored by the time it returns.
        std::unique_ptr<ZelvanSpecialOffersAggregator> Start(std::vector<std::shared_ptr<Scheduler>> schedulers)
        {
            // A vector of Scheduler pointers doesn't convert to a vector of interface pointers, so
            // each element is converted through the iterator pair. The test's own pointers still
            // share the same schedulers.
            std::vector<std::shared_ptr<ISpecialOffersSetting>> systems(schedulers.begin(), schedulers.end());
            auto aggregator = std::make_unique<ZelvanSpecialOffersAggregator>(std::move(systems));
            aggregator->Initialize(m_Context);
            aggregator->OnStart();
            return aggregator;
        }

        // A frame at the game time.
        void Frame(ZelvanSpecialOffersAggregator& aggregator, float time)
        {
            // Only the frame time is set here. The date that offers age by is moved with
            // m_Clock.Advance, so a test can let a day pass within half a second of frames.
            m_Clock.Frame = time;
            aggregator.OnUpdate();
        }

        // Keeps the order and any repeats, so a comparison with a list of ids checks the number
        // and order of the offers too.
        static Strings Ids(const SpecialOfferList& offers)
        {
            Strings ids;
            for (const auto& offer : offers)
                ids.push_back(offer->Id());
            return ids;
        }

        // The clock and the game state are declared before m_Context so that they are destroyed
        // after it; the context was given their addresses.
        Korvel::Framework::Testing::ManualClock m_Clock;
        GameState m_GameState;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext m_Context;
    };
} // namespace

TEST_F(ZelvanSpecialOffersAggregatorTest, SchedulersAreAskedFromOneSecondOnThenFiveSecondsAfterTheWholeSecond)
{
    // With no offers and Due left false, the frames change nothing but the count.
    auto scheduler = std::make_shared<Scheduler>(SpecialOfferList{});
    auto aggregator = Start({scheduler});
    // (game time, whether the frame asks the schedulers)
    const std::vector<std::pair<float, bool>> frames = {{0.5f, false}, {0.99f, false}, {1.0f, true},
                                                        {5.9f, false}, {6.0f, true},   {10.9f, false},
                                                        {11.7f, true}, {15.9f, false}, {16.0f, true}};
    // The next question comes five seconds after the whole second of the last one: 1.0 leads to
    // 6.0, and 11.7 leads to 16.0. Counting from 11.7 itself would give 16.7, and the last row
    // would fail.
    for (const auto& [time, asked] : frames)
    {
        // DueTests runs on across the frames, so each row compares its growth and not the total.
        const int before = scheduler->DueTests;
        Frame(*aggregator, time);
        EXPECT_EQ(scheduler->DueTests - before, asked ? 1 : 0) << "at " << time << " s";
    }
}

TEST_F(ZelvanSpecialOffersAggregatorTest, EveryFrameAgesTheOffersAndDropsTheExpiredOnes)
{
    auto scheduler = std::make_shared<Scheduler>(SpecialOfferList{std::make_shared<Offer>("a")});
    scheduler->Due = true;
    auto aggregator = Start({scheduler});
    Frame(*aggregator, 1.0f);
    // Keeps the scheduler from giving the same offer again once it has gone.
    scheduler->Due = false;
    ASSERT_EQ(Ids(aggregator->GetActive()), Strings{"a"});

    // One second past the offer's day. The frame time moves only to 1.5, ahead of the next
    // question at 6.0, so the offer has to go through the per-frame ageing; the count of 1 below
    // confirms that no scheduler was asked.
    m_Clock.Advance(TimeSpan::FromDays(1) + TimeSpan::FromSeconds(1));
    Frame(*aggregator, 1.5f);
    EXPECT_TRUE(aggregator->GetActive().empty());
    EXPECT_EQ(scheduler->DueTests, 1);
}

TEST_F(ZelvanSpecialOffersAggregatorTest, AFailedPurchaseKeepsTheOfferAndASuccessfulOneMarksItBought)
{
    auto scheduler = std::make_shared<Scheduler>(SpecialOfferList{std::make_shared<Offer>("gem_deal")});
    scheduler->Due = true;
    auto aggregator = Start({scheduler});
    Frame(*aggregator, 1.0f);
    // A copy of the shared pointer keeps the offer usable after the active list has dropped it.
    const std::shared_ptr<ISpecialOffer> offer = aggregator->GetActive().front();

    std::vector<std::string> results;
    // Fires for failed and successful purchases alike, as the two entries compared at the end
    // show.
    aggregator->OnSpecialOfferResult += [&](ISpecialOffer& bought, bool purchased, const std::string& placement)
    { results.push_back(bought.Id() + (purchased ? " bought at " : " failed at ") + placement); };

    aggregator->PurchaseCompleted(offer, false, "Shop");
    EXPECT_EQ(aggregator->GetActive().size(), 1u);
    // A failure writes no counter. The key, a fixed prefix followed by the offer id, appears only
    // with the successful purchase below.
    EXPECT_TRUE(m_GameState.Ints.empty());

    aggregator->PurchaseCompleted(offer, true, "Popup");
    EXPECT_TRUE(aggregator->GetActive().empty());
    EXPECT_EQ(m_GameState.Ints, (std::map<std::string, int32_t>{{"offer_purchased_gem_deal", 1}}));
    EXPECT_EQ(results, (Strings{"gem_deal failed at Shop", "gem_deal bought at Popup"}));
}

TEST_F(ZelvanSpecialOffersAggregatorTest, ARestartAsksOnlyTheSchedulersWhosePayloadNamesASavedOffer)
{
    auto arena = std::make_shared<Scheduler>(SpecialOfferList{std::make_shared<Offer>("arena_offer")});
    auto dungeon = std::make_shared<Scheduler>(SpecialOfferList{std::make_shared<Offer>("dungeon_offer")});
    SpecialOffersAggregateData saved;
    // The dungeon scheduler knows one of these ids and neither scheduler knows the other, so one
    // record covers both a restored and a dropped entry.
    for (const char* id : {"dungeon_offer", "removed_offer"})
    {
        SpecialOfferData entry;
        entry.ProductId = id;
        entry.Started = true;
        // One hour of the one-day offer has gone by the restart, which leaves the 23 hours checked
        // at the end.
        entry.StartedIn = m_Clock.Now() - TimeSpan::FromHours(1);
        saved.ActiveOffers.push_back(entry);
    }
    Engine::Storage::Prefs::SetString(ZelvanSpecialOffersAggregator::PersistenceKey,
                                      Engine::Reflect::FieldJson::ToJson(saved));

    auto aggregator = Start({arena, dungeon});
    // Arena holds neither saved id, so its offers are not looked up at all.
    EXPECT_EQ(arena->Lookups, 0);
    EXPECT_EQ(dungeon->Lookups, 1);
    // An offer no scheduler knows any more is dropped; the rest is kept.
    ASSERT_EQ(Ids(aggregator->GetActive()), Strings{"dungeon_offer"});
    EXPECT_EQ(aggregator->GetActive().front()->RemainingTime(), TimeSpan::FromHours(23));
}

TEST_F(ZelvanSpecialOffersAggregatorTest, ABundleIsShownProductByProductBeforeTheImpression)
{
    auto bundle = std::make_shared<MultipleProductsSpecialOfferWithPrefab>();
    bundle->m_OfferId = "bundle";
    std::vector<std::string> seen;
    for (const char* id : {"low", "middle", "high"})
    {
        auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameProduct>();
        product->_ProductId = id;
        // Product and offer events write to one list, so the final comparison covers the order
        // between the two kinds as well as within each.
        product->OnProductShowImpression += [&seen](const Korvel::Framework::Shop::GameProductEventArgs& args)
        { seen.push_back(args.Product->ProductId() + "@" + args.Message); };
        bundle->Products.emplace_back(product);
    }
    // No scheduler is needed: Show takes the offer straight from the caller, and it needn't be
    // active.
    auto aggregator = Start({});
    aggregator->OnSpecialOfferImpression += [&seen](ISpecialOffer& offer, const std::string& placement)
    { seen.push_back("impression " + offer.Id() + "@" + placement); };

    aggregator->Show(*bundle, "EventShop");
    EXPECT_TRUE(bundle->WasShown());
    EXPECT_EQ(seen, (Strings{"low@EventShop", "middle@EventShop", "high@EventShop", "impression bundle@EventShop"}));
}

TEST_F(ZelvanSpecialOffersAggregatorTest, TheDebugAddGivesTheAddressedSystemsOfferWhetherDueOrNot)
{
    auto arena = std::make_shared<Scheduler>(SpecialOfferList{std::make_shared<Offer>("arena_offer")});
    auto multiple = std::make_shared<Scheduler>(SpecialOfferList{std::make_shared<Offer>("bundle_offer")});
    // An empty scheduler gives null for a new offer, and the debug add must then leave the active
    // list as it was.
    auto payment = std::make_shared<Scheduler>(SpecialOfferList{});
    // The order of this list matters: OfferType::Multiple reaches the second system, not the first
    // one that has an offer.
    auto aggregator = Start({arena, multiple, payment});

    aggregator->AddOffer(OfferType::Multiple);
    aggregator->AddOffer(OfferType::Payment);
    EXPECT_EQ(Ids(aggregator->GetActive()), Strings{"bundle_offer"});
    // Due is false throughout and wasn't even asked for, so the debug add goes past the due test.
    EXPECT_EQ(multiple->DueTests, 0);
    // The ids come in system order, whether active or not, and the empty scheduler adds none.
    EXPECT_EQ(aggregator->ListAllOfferIds(), (Strings{"arena_offer", "bundle_offer"}));
}

TEST_F(ZelvanSpecialOffersAggregatorTest, ABundleSoldProductByProductStaysUntilAllAreBoughtAndKeepsThemAcrossARestart)
{
    const Strings products{"A", "B", "C"};
    auto scheduler = std::make_shared<Scheduler>(SpecialOfferList{Bundle("bundle", products, true)});
    scheduler->Due = true;
    // Outlives the block below, at whose end the first aggregator is destroyed, and carries the
    // record to the second run.
    std::string saved;
    {
        auto aggregator = Start({scheduler});
        Frame(*aggregator, 1.0f);
        auto bundle = std::dynamic_pointer_cast<MultipleProductsSpecialOfferWithPrefab>(aggregator->GetActive().at(0));
        ASSERT_NE(bundle, nullptr);

        // Position 1 is B. Starting in the middle makes the purchase order differ from the product
        // order.
        Buy(*aggregator, bundle, 1);
        EXPECT_EQ(Ids(aggregator->GetActive()), Strings{"bundle"}) << "A and C are still for sale";
        EXPECT_EQ(bundle->BoughtProducts(), Strings{"B"});
        EXPECT_FALSE(bundle->AllBought());
        aggregator->Save();
        saved = Engine::Storage::Prefs::GetString(ZelvanSpecialOffersAggregator::PersistenceKey);
        const auto stored = Engine::Reflect::FieldJson::FromJson<SpecialOffersAggregateData>(saved);
        ASSERT_EQ(stored.ActiveOffers.size(), 1u);
        EXPECT_EQ(stored.ActiveOffers[0].BoughtProducts, Strings{"B"});
        EXPECT_EQ(stored.ActiveOffers[0].PurchaseTier, -1);
    }

    // The next run: its own store holding the record, and the bundle's settings object afresh.
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext nextRun;
    // The same clock and game state go on, so no time passes between the runs and the bundle has
    // not expired.
    nextRun.Start({Descriptor(&m_Clock), Descriptor(&m_GameState)});
    // Set after nextRun.Start, so that the record lands in the new run's store, and before the
    // aggregator starts.
    Engine::Storage::Prefs::SetString(ZelvanSpecialOffersAggregator::PersistenceKey, saved);
    // The new bundle starts with nothing bought, and Due stays false. The active bundle and its B
    // can therefore come only from the record.
    auto fresh = std::make_shared<Scheduler>(SpecialOfferList{Bundle("bundle", products, true)});
    // Built by hand, because Start would initialize it with the fixture's m_Context.
    auto aggregator = std::make_unique<ZelvanSpecialOffersAggregator>(SpecialOfferSystems{fresh});
    aggregator->Initialize(nextRun);
    aggregator->OnStart();
    ASSERT_EQ(Ids(aggregator->GetActive()), Strings{"bundle"});
    auto bundle = std::dynamic_pointer_cast<MultipleProductsSpecialOfferWithPrefab>(aggregator->GetActive().at(0));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->BoughtProducts(), Strings{"B"});

    Buy(*aggregator, bundle, 0);
    EXPECT_EQ(Ids(aggregator->GetActive()), Strings{"bundle"});
    // After A, two of three are bought and the bundle stays; C completes the set and removes it.
    Buy(*aggregator, bundle, 2);
    EXPECT_TRUE(aggregator->GetActive().empty()) << "all three are bought";
    EXPECT_EQ(bundle->BoughtProducts(), (Strings{"B", "A", "C"})) << "in purchase order";
}

TEST_F(ZelvanSpecialOffersAggregatorTest, ABundleNotSoldProductByProductLeavesAfterItsFirstPurchase)
{
    auto scheduler = std::make_shared<Scheduler>(SpecialOfferList{Bundle("bundle", {"A", "B", "C"}, false)});
    scheduler->Due = true;
    auto aggregator = Start({scheduler});
    Frame(*aggregator, 1.0f);
    auto bundle = std::dynamic_pointer_cast<MultipleProductsSpecialOfferWithPrefab>(aggregator->GetActive().at(0));
    ASSERT_NE(bundle, nullptr);

    // The same purchase of B as in the product-by-product test, but with m_AllowBuyEachProduct
    // false the whole offer goes at once.
    Buy(*aggregator, bundle, 1);
    EXPECT_TRUE(aggregator->GetActive().empty());
    EXPECT_TRUE(bundle->BoughtProducts().empty()) << "only a bundle sold product by product keeps what was bought";
    // Counted under the bundle's id; the product bought doesn't appear in the key.
    EXPECT_EQ(m_GameState.Ints, (std::map<std::string, int32_t>{{"offer_purchased_bundle", 1}}));
}

// Times saved without a kept list of keys go to the systems with the same keys in the new list;
// a system new since the save starts from the last offer shown. The new keys are kept and the
// record is saved with them, so the next start changes nothing.
TEST_F(ZelvanSpecialOffersAggregatorTest, SavedTimesFollowTheirSystemsIntoANewOrder)
{
    // One day ago, unlike the 10, 20 and 30 days below, so each expected time shows where it came
    // from.
    const DateTime lastOffer = m_Clock.Now() - TimeSpan::FromDays(1);
    SpecialOffersAggregateData saved;
    saved.LastOfferShow = lastOffer;
    std::vector<Korvel::Framework::Core::Serialization::SerializableDateTime> oldTimes;
    for (int day : {10, 20, 30})
        oldTimes.emplace_back(m_Clock.Now() - TimeSpan::FromDays(day));
    // The times carry no keys and pair by position with unkeptOrder: arena 10 days, single 20, map
    // 30.
    saved.LastOfferAddedBySystem = oldTimes;
    Engine::Storage::Prefs::SetString(ZelvanSpecialOffersAggregator::PersistenceKey,
                                      Engine::Reflect::FieldJson::ToJson(saved));

    const Strings unkeptOrder{"arena", "single", "map"};
    const Strings newOrder{"arena", "dungeon", "single", "map"};
    const auto start = [&](Scripts::Runtime::Firebase::Testing::TestPersistenceContext& context)
    {
        // Null systems are enough, as only their keys and times matter here.
        ZelvanSpecialOffersAggregator aggregator(SpecialOfferSystems(newOrder.size(), nullptr));
        // The second list is the order assumed for times saved without kept keys. Both lists have
        // to be set before the start, which matches the times to the systems.
        aggregator.SetSystemKeys(newOrder, unkeptOrder);
        aggregator.Initialize(context);
        aggregator.OnStart();
        // Copied out because the aggregator ends with the lambda.
        std::vector<DateTime> times;
        for (const auto& system : aggregator.OfferSystems())
            times.push_back(system.LastOfferAdded());
        return times;
    };
    // In the new order: arena 10 days, dungeon the last offer's 1 day, single 20, map 30. Matching
    // by position would have given dungeon the 20 days of single.
    const std::vector<DateTime> expected{oldTimes[0].DateTime(), lastOffer, oldTimes[1].DateTime(),
                                         oldTimes[2].DateTime()};
    EXPECT_EQ(start(m_Context), expected);
    // Each key is followed by a newline, the last one too.
    EXPECT_EQ(m_GameState.Texts[ZelvanSpecialOffersAggregator::SystemOrderKey], "arena\ndungeon\nsingle\nmap\n");
    const std::string resaved = Engine::Storage::Prefs::GetString(ZelvanSpecialOffersAggregator::PersistenceKey);
    const auto stored = Engine::Reflect::FieldJson::FromJson<SpecialOffersAggregateData>(resaved);
    ASSERT_TRUE(stored.LastOfferAddedBySystem.has_value());
    EXPECT_EQ(stored.LastOfferAddedBySystem->size(), newOrder.size());

    // The next run: its own store, holding the record saved with the new keys.
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext nextRun;
    nextRun.Start({Descriptor(&m_Clock), Descriptor(&m_GameState)});
    Engine::Storage::Prefs::SetString(ZelvanSpecialOffersAggregator::PersistenceKey, resaved);
    // unkeptOrder is passed again but must lose to the kept keys. Pairing the four saved times
    // with it would give single the one day of dungeon, and map the 20 days of single.
    EXPECT_EQ(start(nextRun), expected) << "the kept keys are the saved ones";
}

// A timed event's system comes after the installer's list with a key of its own: when that list
// grows, its saved time stays with it and the keys are kept with it at the end.
TEST_F(ZelvanSpecialOffersAggregatorTest, ASystemAddedWithItsKeyKeepsItsTimeWhenTheListBeforeItGrows)
{
    SpecialOffersAggregateData saved;
    saved.LastOfferShow = m_Clock.Now() - TimeSpan::FromDays(1);
    std::vector<Korvel::Framework::Core::Serialization::SerializableDateTime> oldTimes;
    for (int day : {10, 20})
        oldTimes.emplace_back(m_Clock.Now() - TimeSpan::FromDays(day));
    saved.LastOfferAddedBySystem = oldTimes;
    Engine::Storage::Prefs::SetString(ZelvanSpecialOffersAggregator::PersistenceKey,
                                      Engine::Reflect::FieldJson::ToJson(saved));
    // These kept keys pair with the saved times by position: arena 10 days, festival 20.
    m_GameState.Texts[ZelvanSpecialOffersAggregator::SystemOrderKey] = "arena\nfestival\n";

    ZelvanSpecialOffersAggregator aggregator(SpecialOfferSystems(2, nullptr));
    aggregator.SetSystemKeys({"arena", "dungeon"}, {});
    // Added after the list's keys and before Initialize, so it stands third and is there when the
    // times are matched. The DateTime() passed here gives way to the saved time.
    aggregator.AddOfferSystem(nullptr, DateTime(), "festival");
    aggregator.Initialize(m_Context);
    aggregator.OnStart();

    ASSERT_EQ(aggregator.OfferSystems().size(), 3u);
    EXPECT_EQ(aggregator.OfferSystems()[0].LastOfferAdded(), oldTimes[0].DateTime());
    // Festival moved from second to third place; by position, dungeon would have taken its 20
    // days.
    EXPECT_EQ(aggregator.OfferSystems()[1].LastOfferAdded(), saved.LastOfferShow.DateTime()) << "new to the save";
    EXPECT_EQ(aggregator.OfferSystems()[2].LastOfferAdded(), oldTimes[1].DateTime()) << "the festival's own";
    EXPECT_EQ(m_GameState.Texts[ZelvanSpecialOffersAggregator::SystemOrderKey], "arena\ndungeon\nfestival\n");
}

// A first start has no saved times to move: each system keeps its own first-offer time.
TEST_F(ZelvanSpecialOffersAggregatorTest, AFirstStartKeepsEachSystemsFirstOfferTime)
{
    auto scheduler = std::make_shared<Scheduler>(SpecialOfferList{});
    auto aggregator = std::make_unique<ZelvanSpecialOffersAggregator>(SpecialOfferSystems{nullptr, scheduler});
    // The fallback order is the reverse of the current one, so moving times without a record would
    // show up as a swap.
    aggregator->SetSystemKeys({"arena", "single"}, {"single", "arena"});
    aggregator->Initialize(m_Context);
    aggregator->OnStart();
    EXPECT_EQ(aggregator->OfferSystems()[1].LastOfferAdded(), m_Clock.Now());
    EXPECT_EQ(m_GameState.Texts[ZelvanSpecialOffersAggregator::SystemOrderKey], "arena\nsingle\n");
    // The keys are kept in the game state even on a first start, but that start writes no record
    // to Prefs.
    EXPECT_FALSE(Engine::Storage::Prefs::HasKey(ZelvanSpecialOffersAggregator::PersistenceKey));
}

TEST(MultipleProductsSpecialOfferWithPrefab, BoughtProductsAreKeptOnceAndOnlyARecordWithSomeReplacesThem)
{
    auto bundle = Bundle("bundle", {"A", "B"}, true);
    Korvel::Framework::Shop::IGameProduct* a = bundle->OfferProducts().at(0);
    bundle->SetProductBought(a);
    // The repeat and the null must both leave the list at one entry.
    bundle->SetProductBought(a);
    bundle->SetProductBought(nullptr);
    EXPECT_EQ(bundle->BoughtProducts(), Strings{"A"});
    EXPECT_EQ(bundle->GetProduct(), nullptr) << "nothing chosen yet";

    SpecialOfferData none;
    bundle->Load(none);
    EXPECT_EQ(bundle->BoughtProducts(), Strings{"A"}) << "an empty record leaves the list";
    SpecialOfferData some;
    some.BoughtProducts = {"B"};
    // Load replaces and doesn't merge: A is gone afterwards and only B remains.
    bundle->Load(some);
    EXPECT_EQ(bundle->BoughtProducts(), Strings{"B"});

    // A bundle's products, the ids its record lists as bought, and the expected answer.
    // WithEmptyEntry adds an entry to Products that holds no product.
    struct Case
    {
        Strings Products;
        bool WithEmptyEntry;
        Strings Bought;
        bool AllBought;
    };
    // A bundle without products counts as all bought, and the purchase order doesn't matter. In
    // the last row A is bought, yet the empty entry keeps AllBought false even though
    // OfferProducts leaves it out.
    const std::vector<Case> cases = {{{}, false, {}, true},
                                     {{"A", "B"}, false, {"B", "A"}, true},
                                     {{"A", "B"}, false, {"A"}, false},
                                     {{"A"}, true, {"A"}, false}};
    for (const Case& test : cases)
    {
        // A new bundle for each row, because an empty record would leave the purchases of an
        // earlier row in place.
        auto each = Bundle("each", test.Products, true);
        if (test.WithEmptyEntry)
            each->Products.emplace_back();
        SpecialOfferData record;
        record.BoughtProducts = test.Bought;
        each->Load(record);
        EXPECT_EQ(each->AllBought(), test.AllBought) << test.Products.size() << " products";
        EXPECT_EQ(each->OfferProducts().size(), test.Products.size()) << "an empty entry is not offered";
    }
}
