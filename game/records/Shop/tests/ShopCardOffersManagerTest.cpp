/*
 * Drives a row of card offers through whole starts of a game in which cards, prices, clock and
 * storage are controlled by the fixture. A test prepares the collection and the list of cards the
 * selector may hand out, then calls Run, which builds the services anew over the same preferences
 * and clock, so a second Run sees what the first one saved. Time moves when Tick or the clock is
 * told so, and listeners on the row and on the global message channel record refreshes and
 * purchases. Further tests cover a locked row, a definition without strategies and a definition
 * parsed from JSON.
 */
#include "game/Shop/ShopCardOffersManager.h"

#include "CardOfferFixture.h"

#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestPrefs.h"
#include "framework/Core/DependencyDescriptor.h"
#include "framework/Core/Messages.h"
#include "framework/Persistence/Migration/MigrationObjectDefinitionFactory.h"
#include "framework/Persistence/Migration/PersitenceManagerWithMigration.h"
#include "framework/Persistence/PlayerPrefsPersistenceService.h"
#include "framework/Testing/ManualClock.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/FakeGameContext.h"
#include "game/RecordsTesting/GateCondition.h"
#include "game/Shop/ShopCardOfferCounting.h"
#include "game/Shop/ShopCardOfferPricing.h"
#include "game/Shop/ShopCardOfferSelectors.h"
#include "game/Shop/ShopCardOfferTypes.h"
#include "game/Shop/ShopCardOffersDefinition.h"
#include "game/Timers/TimersManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using namespace Scripts::Runtime::Shop;
using namespace CardOfferTesting;
using Engine::TimeSpan;
using Engine::Storage::Prefs;

namespace
{
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<Korvel::Framework::Core::IService>;
    using Korvel::Framework::Core::Messages;
    // Definition, Saved and Save have to agree on this key; with different keys a test would plant
    // or inspect an entry that the row does not use.
    constexpr const char* RowKey = "ShopCardOffers_Main";

    // Offers the first listed card the rotation has not taken yet.
    class ListSelector final : public Scripts::Shop::IShopCardOfferCardSelectionStrategy
    {
    public:
        // The order matters: the first card that passes the filter wins, so tests can predict
        // which card lands in which slot.
        std::vector<std::shared_ptr<IConcreteCard>> Cards;
        // The first argument is ignored and nothing is random here. An empty filter accepts every
        // card, so it has to be tested before it is called.
        std::shared_ptr<IConcreteCard> SelectCard(int32_t, const Scripts::Shop::CardIdFilter& filter) override
        {
            for (const auto& card : Cards)
                if (!filter || filter(card->Id()))
                    return card;
            // Null means that the list is exhausted. With three slots and two listed cards the
            // third request ends here, and the row stays one offer short.
            return nullptr;
        }
    };
    class ListSelection final : public Scripts::Shop::ShopCardOfferCardSelectionStrategy
    {
    public:
        // GetStrategy hands out this same object on every call, so changing its list also changes
        // what a row that is already running will be offered next.
        std::shared_ptr<ListSelector> Selector = std::make_shared<ListSelector>();
        std::shared_ptr<Scripts::Shop::IShopCardOfferCardSelectionStrategy> GetStrategy() const override
        {
            return Selector;
        }
    };

    // Three copies of every card, remembering what each card still needed.
    class ThreeCopies final : public Scripts::Shop::IShopCardOfferCountingStrategy
    {
    public:
        // Grows by one entry per call and is not cleared between starts. A test that wants to know
        // whether a later start counted anything has to clear it first.
        std::vector<int32_t> Needed;
        int32_t GetCount(int32_t cardsToUpgrade, const IConcreteCard&) override
        {
            Needed.push_back(cardsToUpgrade);
            return 3;
        }
    };
    class ThreeCopiesCounting final : public Scripts::Shop::ShopCardOfferCountingStrategy
    {
    public:
        // Kept as the concrete type so that tests can read Needed, while the row sees the
        // interface.
        std::shared_ptr<ThreeCopies> Counting = std::make_shared<ThreeCopies>();
        std::shared_ptr<Scripts::Shop::IShopCardOfferCountingStrategy> GetStrategy() const override { return Counting; }
    };

    // A card that is neither a unit nor a spell card.
    class ForeignCard final : public IConcreteCard
    {
    public:
        // Differs from the ids the tests give to collection cards, so a grant for this card could
        // not be mistaken for one of theirs.
        int32_t Id() const override { return 900; }
        void SetId(int32_t) override {}
        std::string DisplayName() const override { return "Hero"; }
        std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
        // Type, rarity, state and upgrade details are all null, so a purchase of this card has to
        // go through without reading any of them.
        const Korvel::Framework::MetaCards::GameCardType* Type() const override { return nullptr; }
        std::string Description() const override { return {}; }
        const GameCardRarity* Rarity() const override { return nullptr; }
        Korvel::Framework::MetaCards::IGameCardDynamicStats* CurrentState() const override { return nullptr; }
        Korvel::Framework::MetaCards::IGameCardUpgrade* UpgradeDetails() const override { return nullptr; }
        bool IsUpgradable() const override { return false; }
        bool IsFullyUpgraded() const override { return false; }
    };

    // A row over a player's collection, its saved data and its timer; each Run is one start of
    // the game over what the runs before it saved.
    class ShopCardOffersManagerTest : public ::testing::Test
    {
    protected:
        // Messages is global, so it is reset before the subscription; listeners left from an
        // earlier test would otherwise still be registered.
        ShopCardOffersManagerTest()
        {
            Messages::Reset();
            // The subscription holds a pointer to this fixture. The destructor's reset has to
            // remove it, or a later publish would call into a destroyed object.
            Messages::Subscribe(Scripts::Runtime::Events::ChannelId::Shop::CARD_OFFER_BOUGHT,
                                {this, &ShopCardOffersManagerTest::Bought});
            gold->SetName("Gold");
            gems->SetName("Gems");
            pricing->m_Currency = gold;
            // Cost is ten times the rarity: 10, 20 and 30. Different prices per rarity let a test
            // see that the right entry was picked.
            for (int32_t rarity : {1, 2, 3})
                pricing->CardCosts.push_back({cards.Rarities.at(rarity), 10.0f * rarity, 0});
        }
        // The row and the timers are shut down here, while the context, manager and clock they
        // were given still exist; member destruction starts after this body.
        ~ShopCardOffersManagerTest() override
        {
            Stop();
            Messages::Reset();
        }

        // Each call gives a fresh definition, but the strategies and the gate are shared with the
        // fixture, so a test can alter prices, cards or the lock after the row was built.
        std::shared_ptr<Scripts::Runtime::Settings::ShopCardOffersDefinition> Definition(int32_t slots)
        {
            auto definition = std::make_shared<Scripts::Runtime::Settings::ShopCardOffersDefinition>();
            definition->SetName("MainShopOffers");
            definition->PersistentDataKey = RowKey;
            definition->SlotsCount = slots;
            definition->CardOfferInterval = TimeSpan::FromHours(8);
            // The condition gets the gate's address, not its present value, which is how opening
            // the gate later reaches a row that is already running.
            definition->UnlockCondition = Scripts::Testing::Gated(&gate);
            definition->OfferCounting = counting;
            definition->OfferPricing = pricing;
            definition->OfferCardSelector = selection;
            return definition;
        }

        // Returns a reference into the row member. The next Run or Stop resets that member, so
        // references from an earlier start must not be used afterwards.
        ShopCardOffersManager& Run(int32_t slots)
        {
            Stop();
            context = std::make_unique<Scripts::Testing::FakeGameContext>();
            manager =
                std::make_unique<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration>(factory);
            // Uses the same key on every start, so the timers of a later Run can find the end time
            // that an earlier one stored. The clock is shared as well, so time continues between
            // starts.
            timers = std::make_unique<Scripts::Runtime::Timers::TimersManager>(&clock, manager.get(), "Timers_Offers");
            timers->Initialize();
            timers->OnStart();
            row = ShopCardOffersDefinitionExtension::GetService(Definition(slots));
            // The services have to be registered before the row is initialized, because the
            // context is all that Initialize receives.
            context->DependencyManager().Register({Descriptor(&cards.UnitService), Descriptor(&cards.SpellService),
                                                   Descriptor(&cards.Progress), Descriptor(timers.get()),
                                                   Descriptor(manager.get())});
            // Listeners are attached before Initialize, so a refresh raised during the start would
            // be recorded too. The tests rely on this when they expect the list to be empty after
            // a first fill.
            row->OnOffersRefreshed.Add({this, &ShopCardOffersManagerTest::Refreshed});
            row->OnOfferBought.Add({this, &ShopCardOffersManagerTest::BoughtFromRow});
            row->Initialize(*context);
            row->OnStart();
            return *row;
        }

        // The row goes down before the timers it works with. The timers object itself is kept, so
        // calling Stop and then Run de-initializes it twice, which it has to tolerate.
        void Stop()
        {
            if (row != nullptr)
                row->DeInitialize();
            if (timers != nullptr)
                timers->DeInitialize();
            row.reset();
        }

        // Moves the UTC time by the given span and the frame time by a fixed 0.2, then runs one
        // timer update. A jump of several hours is therefore seen by a single update.
        void Tick(TimeSpan by)
        {
            clock.Advance(by);
            clock.Frame += 0.2f;
            timers->OnUpdate();
        }

        // An empty optional means that nothing was saved under the key, which differs from a saved
        // record with no offers in it.
        static std::optional<CardOffersData> Saved()
        {
            if (!Prefs::HasKey(RowKey))
                return std::nullopt;
            return Engine::Reflect::FieldJson::FromJson<CardOffersData>(Prefs::GetString(RowKey));
        }
        // Has to be called before Run, since it stands for what an earlier start left behind.
        static void Save(const CardOffersData& data)
        {
            Prefs::SetString(RowKey, Engine::Reflect::FieldJson::ToJson(data));
        }

        // Keeps slot order, so comparing the result checks positions too. Every offer needs a
        // card, as the pointer is followed without a check.
        static std::vector<int32_t> Ids(const std::vector<std::shared_ptr<ShopCardOffer>>& offers)
        {
            std::vector<int32_t> ids;
            for (const auto& offer : offers)
                ids.push_back(offer->Card->Id());
            return ids;
        }

        // Replaces the whole list rather than adding to it, and takes effect at once for a running
        // row.
        void Offer(std::initializer_list<std::shared_ptr<IConcreteCard>> list) { selection->Selector->Cards = list; }

        void Refreshed(const void*, int slots) { refreshes.push_back(slots); }
        // Raw pointers are stored and compared by address, so a test has to keep the offers alive
        // as long as it compares them.
        void BoughtFromRow(const void*, ShopCardOffer* offer) { boughtFromRow.push_back(offer); }
        void Bought(ShopCardOffer* offer) { published.push_back(offer); }

        ScopedRandom random;
        Engine::Storage::Testing::ScopedPrefs prefs;
        Korvel::Framework::Persistence::PlayerPrefsPersistenceService backend;
        // Built from backend, so it has to be declared after it: members are initialized in
        // declaration order.
        Korvel::Framework::Persistence::Migration::MigrationObjectDefinitionFactory factory{backend};
        Korvel::Framework::Testing::ManualClock clock;
        Collection cards;
        // Open unless a test closes it; the tests that do not touch it expect all slots unlocked.
        Scripts::Testing::Gate gate;
        std::shared_ptr<GameCurrency> gold = Collection::Currency("Gold", 2);
        std::shared_ptr<GameCurrency> gems = Collection::Currency("Gems", 3);
        std::shared_ptr<ListSelection> selection = std::make_shared<ListSelection>();
        std::shared_ptr<ThreeCopiesCounting> counting = std::make_shared<ThreeCopiesCounting>();
        std::shared_ptr<Scripts::Shop::RarityConstantPricingStrategy> pricing =
            std::make_shared<Scripts::Shop::RarityConstantPricingStrategy>();
        // These four are declared in the order in which Run creates them. Destruction runs
        // backwards, so the row goes first and the context last.
        std::unique_ptr<Scripts::Testing::FakeGameContext> context;
        std::unique_ptr<Korvel::Framework::Persistence::Migration::PersitenceManagerWithMigration> manager;
        std::unique_ptr<Scripts::Runtime::Timers::TimersManager> timers;
        std::shared_ptr<ShopCardOffersManager> row;
        std::vector<int> refreshes;
        std::vector<ShopCardOffer*> boughtFromRow;
        std::vector<ShopCardOffer*> published;
    };

    TEST_F(ShopCardOffersManagerTest, ARotationOffersEachCardOnceAndPricesItsBundle)
    {
        // Four copies owned of ten needed leaves six, and the spell with none of six also leaves
        // six. Those are the two values expected in Needed.
        const auto knight = cards.AddUnit(1, 1, 4, 10);
        const auto fireball = cards.AddSpell(50, 2, 0, 6);
        Offer({knight, fireball});
        // Three slots over two cards: the slot counts stay at three while the list of offers holds
        // two.
        auto& offers = Run(3);

        EXPECT_EQ(offers.SlotCount(), 3);
        EXPECT_EQ(offers.UnlockedSlotCount(), 3);
        ASSERT_EQ(Ids(offers.GetOffers()), (std::vector<int32_t>{1, 50}));
        EXPECT_EQ(counting->Counting->Needed, (std::vector<int32_t>{6, 6}));
        EXPECT_EQ(offers.GetOffers()[0]->Count, 3);
        // The price belongs to the bundle and is not multiplied by the copies: rarity 1 costs 10
        // for three cards, not 30.
        EXPECT_EQ(offers.GetOffers()[0]->Cost.Value, 10);
        EXPECT_EQ(offers.GetOffers()[1]->Cost.Value, 20);
        EXPECT_EQ(offers.GetOffers()[1]->Cost.Currency.Get(), gold.get());
        EXPECT_FALSE(offers.GetOffers()[0]->Purchased);
        ASSERT_NE(offers.GetTimer(), nullptr);
        EXPECT_TRUE(offers.GetTimer()->Running());
        // The clock has not moved since Run, so the end can be compared exactly.
        EXPECT_EQ(offers.GetTimer()->Expire(), clock.UtcNow() + TimeSpan::FromHours(8));
    }

    TEST_F(ShopCardOffersManagerTest, APurchaseGrantsTheCopiesSavesAndIsAnnounced)
    {
        const auto knight = cards.AddUnit(1, 1, 4);
        const auto fireball = cards.AddSpell(50, 2, 1);
        Offer({knight, fireball});
        auto& offers = Run(2);
        // The copied vector shares ownership of the offers, which keeps the recorded pointers
        // valid for the comparisons below.
        auto list = offers.GetOffers();

        // Bought in reverse slot order on purpose: the announcements have to follow the order of
        // purchase, while the saved record keeps the order of the slots.
        offers.OnOfferPurchased(*list[1]);
        offers.OnOfferPurchased(*list[0]);

        ASSERT_EQ(cards.SpellGrants.size(), 1u);
        EXPECT_EQ(cards.SpellGrants[0].CardId, 50);
        EXPECT_EQ(cards.SpellGrants[0].Count, 3);
        ASSERT_EQ(cards.UnitGrants.size(), 1u);
        EXPECT_EQ(cards.UnitGrants[0].CardId, 1);
        // Four owned plus a bundle of three.
        EXPECT_EQ(knight->CurrentState()->Count(), 7);
        EXPECT_EQ(boughtFromRow, (std::vector<ShopCardOffer*>{list[1].get(), list[0].get()}));
        EXPECT_EQ(published, boughtFromRow);

        // A card of another kind (the adventure shop's heroes) is its seller's to grant.
        ShopCardOffer hero;
        // This offer is not one of the row's, yet it goes through the same purchase call. It has
        // to be marked and announced while both grant lists keep their single entry.
        hero.Card = std::make_shared<ForeignCard>();
        hero.Count = 1;
        offers.OnOfferPurchased(hero);
        EXPECT_TRUE(hero.Purchased);
        EXPECT_EQ(cards.UnitGrants.size(), 1u);
        EXPECT_EQ(cards.SpellGrants.size(), 1u);
        EXPECT_EQ(published.back(), &hero);

        // Read after the hero was bought, so the size of two also shows that the foreign offer did
        // not enter the saved row.
        const auto saved = Saved();
        ASSERT_TRUE(saved.has_value());
        ASSERT_EQ(saved->Offers.size(), 2u);
        EXPECT_EQ(saved->SlotsUnlocked, 2);
        EXPECT_EQ(saved->Offers[0].CardId, 1);
        // The saved type tells units (0) from spells (1).
        EXPECT_EQ(saved->Offers[0].CardType, 0);
        EXPECT_EQ(saved->Offers[1].CardId, 50);
        EXPECT_EQ(saved->Offers[1].CardType, 1);
        EXPECT_EQ(saved->Offers[1].Count, 3);
        EXPECT_EQ(saved->Offers[1].Price, 20);
        EXPECT_EQ(saved->Offers[1].Currency, "Gold");
        EXPECT_TRUE(saved->Offers[0].Purchased);
        EXPECT_TRUE(saved->Offers[1].Purchased);
    }

    TEST_F(ShopCardOffersManagerTest, ABoughtOfferStaysUntilTheTimerRenewsTheRow)
    {
        const auto knight = cards.AddUnit(1, 1);
        const auto archer = cards.AddUnit(2, 1);
        const auto griffin = cards.AddUnit(3, 2);
        Offer({knight, archer});
        auto& offers = Run(3);
        offers.OnOfferPurchased(*offers.GetOffers()[0]);

        // Seven of the eight hours: the timer is still running, so neither the list nor the
        // purchased mark may change.
        Tick(TimeSpan::FromHours(7));
        ASSERT_EQ(offers.GetOffers().size(), 2u);
        EXPECT_TRUE(offers.GetOffers()[0]->Purchased);
        EXPECT_TRUE(refreshes.empty());

        // The renewal replaces every offer, bought or not, and reports the slots even when the
        // cards fill fewer.
        Offer({griffin});
        // Brings the total to eight hours and one second, just past the end, so the test does not
        // depend on what happens exactly at the limit.
        Tick(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
        EXPECT_EQ(Ids(offers.GetOffers()), (std::vector<int32_t>{3}));
        EXPECT_FALSE(offers.GetOffers()[0]->Purchased);
        EXPECT_EQ(refreshes, (std::vector<int>{3}));
        ASSERT_NE(offers.GetTimer(), nullptr);
        EXPECT_TRUE(offers.GetTimer()->Running());
        // The new period counts from the moment of renewal, not from the old end: it ends 16 hours
        // and one second after the start, not after 16 hours.
        EXPECT_EQ(offers.GetTimer()->Expire(), clock.UtcNow() + TimeSpan::FromHours(8));
    }

    TEST_F(ShopCardOffersManagerTest, ALoadKeepsTheSavedOffersAndPricesAndARotationThatRanOutIsRenewed)
    {
        const auto knight = cards.AddUnit(1, 1);
        const auto fireball = cards.AddSpell(50, 2);
        Offer({knight, fireball});
        Run(2);
        // The purchase is made before the second start so that the purchased mark has to come back
        // from the save.
        row->OnOfferPurchased(*row->GetOffers()[0]);

        // The prices changed since: the saved offers keep theirs, in the currency they were
        // saved in.
        pricing->m_Currency = gems;
        // Rarity 2 has no price any more and rarity 1 costs 99. A load that priced the offers
        // again could not arrive at 20 for the fireball.
        pricing->CardCosts = {{cards.Rarities.at(1), 99, 0}};
        // Emptied so that any counting done by the second start would show up; loaded offers bring
        // their own count.
        counting->Counting->Needed.clear();
        auto& again = Run(2);
        ASSERT_EQ(Ids(again.GetOffers()), (std::vector<int32_t>{1, 50}));
        EXPECT_TRUE(counting->Counting->Needed.empty());
        EXPECT_TRUE(again.GetOffers()[0]->Purchased);
        // Compares pointers: the saved id has to resolve to the collection's own card object, not
        // to a copy.
        EXPECT_EQ(again.GetOffers()[0]->Card, knight);
        EXPECT_EQ(again.GetOffers()[1]->Card, fireball);
        EXPECT_EQ(again.GetOffers()[1]->Cost.Value, 20);
        EXPECT_EQ(again.GetOffers()[1]->Count, 3);
        // The amount of 20 comes from the save, but the currency is the one the pricing strategy
        // holds at load time, which is now gems.
        EXPECT_EQ(again.GetOffers()[1]->Cost.Currency.Get(), gems.get());

        // The timer's end was saved: a row closed past it is renewed at the first check.
        Stop();
        // Nine hours exceed the eight of the interval while no row is running.
        clock.Advance(TimeSpan::FromHours(9));
        auto& later = Run(2);
        Tick(TimeSpan::FromSeconds(1));
        // One entry after three starts: neither the first fill nor the load reported a refresh,
        // just this renewal.
        EXPECT_EQ(refreshes, (std::vector<int>{2}));
        EXPECT_FALSE(later.GetOffers()[0]->Purchased);
        // New prices take hold with the renewal, so the knight of rarity 1 now costs 99.
        EXPECT_EQ(later.GetOffers()[0]->Cost.Value, 99);
    }

    TEST_F(ShopCardOffersManagerTest, AShortOrStaleSaveIsToppedUpWithCardsNotOfferedYet)
    {
        for (int32_t id = 1; id <= 6; ++id)
            cards.AddUnit(id, 1);
        CardOffersData data;
        // The save claims one unlocked slot, but the row is expected to report four, so this
        // number must not limit it.
        data.SlotsUnlocked = 1;
        // Card 77 is not in the collection and has to be dropped. The prices 7 and 8 differ from
        // the 10 that the strategy gives for rarity 1, so kept offers can be told from new ones.
        data.Offers = {{2, 0, 4, 7, "Gold", true}, {77, 0, 1, 1, "Gold", false}, {5, 0, 4, 8, "Gold", false}};
        Save(data);
        // The selection offers every card, those already on the row first.
        Offer({cards.UnitRecords[1], cards.UnitRecords[4], cards.UnitRecords[0], cards.UnitRecords[2],
               cards.UnitRecords[3], cards.UnitRecords[5]});

        // The capture has to exist before Run, because the message about the unknown card is
        // logged while the save is loaded.
        Engine::Log::ScopedCapture log;
        // Three saved offers minus the unknown one leave two, so two of the four slots have to be
        // filled from the list.
        auto& offers = Run(4);
        EXPECT_TRUE(log.Contains("names the card 77"));
        const auto ids = Ids(offers.GetOffers());
        ASSERT_EQ(ids.size(), 4u);
        EXPECT_EQ(ids[0], 2);
        EXPECT_EQ(ids[1], 5);
        EXPECT_TRUE(offers.GetOffers()[0]->Purchased);
        EXPECT_EQ(offers.GetOffers()[1]->Cost.Value, 8);
        // A set drops duplicates, so a size of four proves that no card is offered twice.
        EXPECT_EQ(std::set<int32_t>(ids.begin(), ids.end()).size(), 4u);
        for (size_t i = 2; i < ids.size(); ++i)
        {
            // With 2 and 5 taken the list yields 1 and then 3; card 6 stands last and is not
            // reached.
            EXPECT_TRUE(ids[i] == 1 || ids[i] == 3 || ids[i] == 4) << ids[i];
            EXPECT_EQ(offers.GetOffers()[i]->Cost.Value, 10);
        }
        EXPECT_EQ(offers.UnlockedSlotCount(), 4);
    }

    TEST_F(ShopCardOffersManagerTest, ALockedRowOffersNothingUntilItOpens)
    {
        const auto knight = cards.AddUnit(1, 1);
        Offer({knight});
        // Closed before Run, so the row meets the lock during its own start.
        gate.Open = false;
        auto& offers = Run(2);

        EXPECT_TRUE(offers.GetOffers().empty());
        EXPECT_EQ(offers.UnlockedSlotCount(), 0);
        // A locked row has no timer at all, not a stopped one, so callers have to check for null.
        EXPECT_EQ(offers.GetTimer(), nullptr);
        EXPECT_FALSE(offers.TryToInit());
        EXPECT_FALSE(Saved().has_value());

        gate.Open = true;
        // Opens the row without another start. The second call has to report success too and leave
        // the single offer as it is.
        EXPECT_TRUE(offers.TryToInit());
        EXPECT_TRUE(offers.TryToInit());
        EXPECT_EQ(Ids(offers.GetOffers()), (std::vector<int32_t>{1}));
        ASSERT_NE(offers.GetTimer(), nullptr);
        EXPECT_TRUE(offers.GetTimer()->Running());
    }

    TEST_F(ShopCardOffersManagerTest, ARowWithoutItsStrategiesNeverOpens)
    {
        Engine::Log::ScopedCapture log;
        auto bare = std::make_shared<Scripts::Runtime::Settings::ShopCardOffersDefinition>();
        bare->SetName("Bare");
        // One manager has no definition at all, the other a definition without key and strategies.
        // Both have to survive the full sequence from Initialize to DeInitialize.
        ShopCardOffersManager none(nullptr);
        ShopCardOffersManager incomplete(bare);
        // No services are registered here, so neither manager can count on finding one.
        Scripts::Testing::FakeGameContext empty;
        for (ShopCardOffersManager* offers : {&none, &incomplete})
        {
            offers->Initialize(empty);
            offers->OnStart();
            EXPECT_FALSE(offers->TryToInit());
            EXPECT_TRUE(offers->GetOffers().empty());
            offers->DeInitialize();
        }
        EXPECT_TRUE(log.Contains("'Bare' lack a save key or a strategy"));
    }

    TEST_F(ShopCardOffersManagerTest, ADefinitionReadsItsStrategiesFromDesignerText)
    {
        // Has to come before the parse, which needs the registered types to turn each "$type" name
        // into an object.
        Scripts::Shop::RegisterShopCardOfferTypes();
        // The interval is given in ticks of 100 nanoseconds: 288000000000 of them are 28800
        // seconds, or eight hours.
        const auto definition =
            Engine::Reflect::FieldJson::FromJson<Scripts::Runtime::Settings::ShopCardOffersDefinition>(R"({
            "PersistentDataKey": "Shop_Card_Offers", "SlotsCount": 3, "CardOfferInterval": { "_ticks": 288000000000 },
            "OfferCounting": { "$type": "RankAndRarityBasedCardCountingStrategy",
                               "CardRarityRewards": [ { "Rank": 1, "Counts": [ { "Value": 5 } ] } ] },
            "OfferPricing": { "$type": "RarityConstantPricingStrategy", "CardCosts": [ { "SoftCurrencyCost": 40 } ] },
            "OfferCardSelector": { "$type": "ProbabilityUnitOrSpellCardSelectionStrategy", "m_UnitCardChance": 0.75 }
        })");
        EXPECT_EQ(definition.PersistentDataKey, "Shop_Card_Offers");
        EXPECT_EQ(definition.SlotsCount, 3);
        EXPECT_EQ(definition.CardOfferInterval.TimeSpan(), TimeSpan::FromHours(8));
        ASSERT_NE(dynamic_cast<Scripts::Shop::RankAndRarityBasedCardCountingStrategy*>(definition.OfferCounting.get()),
                  nullptr);
        ASSERT_NE(dynamic_cast<Scripts::Shop::RarityConstantPricingStrategy*>(definition.OfferPricing.get()), nullptr);
        // The selector is kept as a pointer because its parsed field is checked too; the assertion
        // stops the test before a null would be followed.
        const auto* selector = dynamic_cast<Scripts::Shop::ProbabilityUnitOrSpellCardSelectionStrategy*>(
            definition.OfferCardSelector.get());
        ASSERT_NE(selector, nullptr);
        EXPECT_FLOAT_EQ(selector->m_UnitCardChance, 0.75f);
    }
} // namespace
