/*
 * Drives the event special offer schedulers the way the game does: a message or dungeon event arms
 * a scheduler, ShouldAddOffer asks whether an offer is due, GetNewOffer fetches it and, for some,
 * StartOffer ends the wait. Most fixtures build small settings assets in code and file them under
 * a guid before making the scheduler that refers to them. The last fixture loads the shipped
 * content instead and checks the deals it names. Clock, Last and the fake adventure service are
 * the shared inputs that tests change between questions. Schedulers share one static message bus,
 * so each has to be deinitialized before the next test starts.
 */
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "framework/Shop/ShopProduct.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Dungeons/IDungeonEvents.h"
#include "game/EventSpecialOffers/AdventureCompletionBasedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/AdventureFactionRestrictionBasedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/AdventureFirstTimeCompletedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/ArenaSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/DungeonEntryAdventureUnitSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/DungeonSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/EventSpecialOfferTypes.h"
#include "game/EventSpecialOffers/PremiumZoneVisitedSpecialOfferScheduler.h"
#include "game/EventSpecialOffers/PromotionGateSpecialOfferScheduler.h"
#include "game/Events/ChannelId.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/Heroes/Fraction.h"
#include "game/ProfileTesting/FakeAdventureService.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"
#include "game/SpecialOffers/SpecialOfferAssetTypes.h"
#include "game/TimedEvents/TimedEventTypes.h"

#include <utility>

using namespace SpecialOffersTesting;
using Engine::Storage::Prefs;
using Korvel::Framework::Core::Messages;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Map::DungeonClass;
using Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab;
using Scripts::Runtime::Shop::SpecialOfferWithPrefab;

namespace
{
    // The caller has to keep the result alive while a raw pointer to it travels in event
    // arguments, as in Open.
    std::shared_ptr<Scripts::Runtime::Heroes::Fraction> Faction(int32_t id)
    {
        auto fraction = Engine::DataAsset::Create<Scripts::Runtime::Heroes::Fraction>();
        fraction->SetId(id);
        return fraction;
    }

    // Stands in for the dungeon service. The events are public members, so a fixture can raise one
    // directly with Invoke, and a scheduler that subscribed through the interface hears it.
    class DungeonEvents final : public Scripts::Runtime::Dungeons::IDungeonEvents
    {
    public:
        ENGINE_DECLARE_BASES(DungeonEvents, IDungeonEvents);
        Engine::Event<Scripts::Runtime::Dungeons::DungeonData*>& OnDungeonEnter() override { return Enter; }
        Engine::Event<Scripts::Runtime::Dungeons::DungeonData*>& OnDungeonExit() override { return Exit; }
        Engine::Event<Scripts::Runtime::Dungeons::DungeonData*, const Korvel::Framework::Currencies::CurrencyChange&>&
        OnDungeonUnlocked() override
        {
            return Unlocked;
        }

        Engine::Event<Scripts::Runtime::Dungeons::DungeonData*> Enter;
        Engine::Event<Scripts::Runtime::Dungeons::DungeonData*> Exit;
        Engine::Event<Scripts::Runtime::Dungeons::DungeonData*, const Korvel::Framework::Currencies::CurrencyChange&>
            Unlocked;
    };

    // The services the event schedulers take, constructed before the context starts.
    struct EventServices
    {
        Scripts::Testing::FakeAdventureService Adventure;
        DungeonEvents Dungeons;
    };

    // EventServices has to stay the first base. Bases are constructed in the order listed, and the
    // SchedulerTest constructor is already given the addresses of Adventure and Dungeons.
    // Destruction runs the other way round, so both services also outlive SchedulerTest.
    class EventSchedulersTest : public EventServices, public SchedulerTest
    {
    protected:
        EventSchedulersTest() : SchedulerTest({Descriptor(&Adventure), Descriptor(&Dungeons)})
        {
            // CastleAt counts its days from this same date, so a test that has not moved the clock
            // stands on day 0 at 8:00.
            Clock.Utc = Engine::DateTime(2026, 3, 2, 8, 0, 0);
        }
        ~EventSchedulersTest() override
        {
            // This body runs before any base is torn down, so the context and the services still
            // exist while the schedulers let go of them. Members of derived fixtures are gone by
            // now, but m_Made still owns the schedulers.
            for (auto& scheduler : m_Made)
                scheduler->DeInitialize();
            // The bus is static and would otherwise carry subscriptions over into the next test.
            Messages::Reset();
        }

        // The settings have to be filed under the guid with AddAsset before they are first used.
        // For the adventure schedulers the guid also ends up in the key of their saved state,
        // "Setting_" + guid, so two schedulers with different guids do not share what they save.
        template <typename T> std::shared_ptr<T> Make(const std::string& guid)
        {
            auto scheduler = Engine::DataAsset::Create<T>();
            scheduler->m_SettingReference = Engine::AssetRef(guid);
            return Init(scheduler);
        }
        // Also takes schedulers that were loaded instead of created, as Shipped does. Whatever
        // passes through here is deinitialized by the fixture, unless Forget does so earlier.
        template <typename T> std::shared_ptr<T> Init(std::shared_ptr<T> scheduler)
        {
            scheduler->Initialize(Context);
            m_Made.push_back(scheduler);
            return scheduler;
        }
        template <typename T> void Forget(const std::shared_ptr<T>& scheduler)
        {
            // Ends a scheduler in the middle of a test. It has to leave m_Made as well, or the
            // destructor would deinitialize it a second time.
            scheduler->DeInitialize();
            std::erase(m_Made, scheduler);
        }

        // Turning a null offer into "none" lets a missing offer fail as a plain string mismatch
        // instead of a crash, and lets tables of cases name "no offer" as an expected value.
        static std::string IdOf(const std::shared_ptr<ISpecialOffer>& offer)
        {
            return offer != nullptr ? offer->Id() : "none";
        }

        // Handed to the ShouldAddOffer calls as the record of the last offer. Tests move Last.At
        // back from the current time to place themselves just before or just after a waiting
        // period.
        LastOffer Last;

    private:
        std::vector<std::shared_ptr<SpecialOfferScheduler>> m_Made;
    };

    // --- arena ---

    class ArenaSchedulerTest : public EventSchedulersTest
    {
    protected:
        ArenaSchedulerTest()
        {
            auto setting = Engine::DataAsset::Create<ArenaSpecialOfferSettings>();
            // Rank 2 is left without a definition on purpose of the dash test below, which needs
            // an arena that can become pending but has nothing to offer.
            setting->m_OffersDefinitions.resize(2);
            setting->m_OffersDefinitions[0].Rank = 1;
            setting->m_OffersDefinitions[0].NewOffers = {Single("arena_1")};
            setting->m_OffersDefinitions[1].Rank = 3;
            setting->m_OffersDefinitions[1].NewOffers = {Single("arena_3")};
            AddAsset("Arena", setting);
            Scheduler = Make<ArenaSpecialOfferScheduler>("Arena");
            // With 40 here, scores from 36 to 44 make arena 1 pending; the first test walks over
            // both edges.
            Scheduler->m_FirstOfferScore = 40;
            Messages::Subscribe(ChannelId::ASS_ARENA_INFO, {this, &ArenaSchedulerTest::OnInfo});
        }

        // Keeps the announcements in the order they arrive, so a test can compare the whole list
        // and notice one too many as well as one missing.
        void OnInfo(int32_t rank, std::string offerId) { Infos.emplace_back(rank, std::move(offerId)); }

        // The arguments live on this stack frame, so a handler must take what it needs before
        // Publish returns.
        static void Move(int32_t maxReached, bool isNew)
        {
            ::Scripts::Events::PlayerMovedArenaArgs args;
            args.MovedTo = maxReached;
            args.MaxReached = maxReached;
            args.IsNewArena = isNew;
            Messages::Publish(ChannelId::ARENA_MOVED, &args);
        }

        std::shared_ptr<ArenaSpecialOfferScheduler> Scheduler;
        std::vector<std::pair<int32_t, std::string>> Infos;
    };
} // namespace

TEST_F(ArenaSchedulerTest, ScoresJustAroundTheFirstOfferScoreMakeArenaOnePending)
{
    // Runs two steps past each edge: 34 and 35 are too low, 36 to 44 count, 45 and 46 are too
    // high. Outside the range the pending arena has to read -1.
    for (int32_t score = 34; score <= 46; ++score)
    {
        ArenaSchedulerTest::Scheduler->HandleScoreEarned(score);
        const bool inside = score >= 36 && score <= 44;
        EXPECT_EQ(Scheduler->PendingArena(), inside ? 1 : -1) << "score " << score;
        EXPECT_EQ(Scheduler->ShouldAddOffer(Clock.Now(), Last, {}), inside) << "score " << score;
        // Taking the offer clears the pending arena. Without this, the 1 left over from score 44
        // could still be there when 45 is tested.
        if (inside)
            Scheduler->GetNewOffer({});
    }
}

TEST_F(ArenaSchedulerTest, ALaterScoreReplacesAPendingNewArenaAndTheOfferIsAnnounced)
{
    Move(3, true);
    EXPECT_EQ(Scheduler->PendingArena(), 3);
    // Unlike the loop above, this goes over the bus, so it covers the subscription too. Arena 3 is
    // still waiting at this point and gives way to arena 1, as there is room for one pending arena
    // only.
    Messages::Publish(ChannelId::SCORE_EARNED, 40);
    EXPECT_EQ(Scheduler->PendingArena(), 1);

    ASSERT_TRUE(Scheduler->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(Scheduler->GetNewOffer({})), "arena_1");
    // Fetching the offer is what announces it, with the arena's rank and the offer's id, and it
    // happens once.
    EXPECT_EQ(Infos, (std::vector<std::pair<int32_t, std::string>>{{1, "arena_1"}}));
    EXPECT_FALSE(Scheduler->ShouldAddOffer(Clock.Now(), Last, {})) << "the pending arena is used up";
}

TEST_F(ArenaSchedulerTest, OnlyANewArenaAboveTheFirstIsPendingAndOneWithoutOffersAnnouncesADash)
{
    // Two moves that must not count: arena 1, whose offer depends on the score and not on the
    // move, and arena 3 when it is not new.
    Move(1, true);
    Move(3, false);
    EXPECT_EQ(Scheduler->PendingArena(), -1);

    // Rank 2 has no definition, which shows only when the offer is fetched: ShouldAddOffer still
    // says yes, GetNewOffer returns null, "-" is announced in place of an id, and the pending
    // arena is used up all the same.
    Move(2, true);
    ASSERT_TRUE(Scheduler->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(Scheduler->GetNewOffer({}), nullptr);
    EXPECT_EQ(Infos, (std::vector<std::pair<int32_t, std::string>>{{2, "-"}}));
    EXPECT_EQ(Scheduler->PendingArena(), -1);
}

TEST_F(ArenaSchedulerTest, NoMessageReachesItOnceDeinitialized)
{
    // The fixture's own pointer keeps the object alive, so its pending arena can still be read
    // after it has left the bus.
    Forget(Scheduler);
    Messages::Publish(ChannelId::SCORE_EARNED, 40);
    Move(3, true);
    EXPECT_EQ(Scheduler->PendingArena(), -1);
}

namespace
{
    // A purchase-tier offer that records what it was told.
    class TierOffer final : public SpecialOfferWithPrefab,
                            public virtual Korvel::Framework::Shop::SpecialOffers::IPurchaseTierSpecialOffer,
                            public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        std::string Id() const override { return "tier_offer"; }
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override { Calls.push_back("initialize"); }
        void DeInitialize() override { Calls.push_back("deinitialize"); }
        // Filled in call order, so one comparison checks both how often the offer was called and
        // in which sequence.
        std::vector<std::string> Calls;
    };
} // namespace

TEST_F(ArenaSchedulerTest, ThePurchaseTierOffersTakeTheContextWhenTheSettingsAreLoadedAndGiveItBackAtTheEnd)
{
    auto tierOffer = std::make_shared<TierOffer>();
    auto setting = Engine::DataAsset::Create<ArenaSpecialOfferSettings>();
    setting->m_OffersDefinitions.resize(2);
    setting->m_OffersDefinitions[0].Rank = 1;
    // A plain offer stands beside the tier offer, so the scheduler has to pick out the ones that
    // take a context.
    setting->m_OffersDefinitions[0].NewOffers = {Single("plain")};
    setting->m_OffersDefinitions[1].Rank = 2;
    setting->m_OffersDefinitions[1].NewOffers = {tierOffer};
    AddAsset("TierArena", setting);
    auto scheduler = Make<ArenaSpecialOfferScheduler>("TierArena");
    EXPECT_TRUE(tierOffer->Calls.empty()) << "the settings load on first use";

    // Both arena schedulers hear this move, the fixture's own and the new one; only the new one is
    // asked for its offer.
    Move(2, true);
    EXPECT_EQ(IdOf(scheduler->GetNewOffer({})), "tier_offer");
    EXPECT_EQ(tierOffer->Calls, std::vector<std::string>{"initialize"});
    // Nothing is pending any more, so this call just passes through the settings again, which must
    // not initialize the offer a second time.
    scheduler->GetNewOffer({});
    EXPECT_EQ(tierOffer->Calls.size(), 1u) << "once per load";

    // Deinitializing the scheduler has to reach the offer too, so that each initialize is matched
    // by one deinitialize.
    Forget(scheduler);
    EXPECT_EQ(tierOffer->Calls, (std::vector<std::string>{"initialize", "deinitialize"}));
}

// --- dungeon class and promotion gate ---

namespace
{
    // Runs the two schedulers built on dungeon classes side by side on one bus, so a message meant
    // for one would show up if the other listened to it. Dungeon has offers for Silver and Gold,
    // Gate for Gold only; the classes left out serve as the cases without an offer.
    class DungeonClassSchedulerTest : public EventSchedulersTest
    {
    protected:
        DungeonClassSchedulerTest()
        {
            auto dungeons = Engine::DataAsset::Create<DungeonSpecialOfferSettings>();
            dungeons->m_OffersDefinitions.resize(2);
            dungeons->m_OffersDefinitions[0].Class = DungeonClass::Silver;
            dungeons->m_OffersDefinitions[0].Offer = Bundle("dungeon_silver");
            dungeons->m_OffersDefinitions[1].Class = DungeonClass::Gold;
            dungeons->m_OffersDefinitions[1].Offer = Bundle("dungeon_gold");
            AddAsset("Dungeon", dungeons);
            auto gates = Engine::DataAsset::Create<PromotionGateSpecialOfferSettings>();
            gates->m_OffersDefinitions.resize(1);
            gates->m_OffersDefinitions[0].Class = DungeonClass::Gold;
            gates->m_OffersDefinitions[0].Offer = Bundle("gate_gold");
            AddAsset("Gate", gates);
            Dungeon = Make<DungeonSpecialOfferScheduler>("Dungeon");
            Gate = Make<PromotionGateSpecialOfferScheduler>("Gate");
        }

        std::shared_ptr<DungeonSpecialOfferScheduler> Dungeon;
        std::shared_ptr<PromotionGateSpecialOfferScheduler> Gate;
    };
} // namespace

TEST_F(DungeonClassSchedulerTest, TheTableOfThePayloadGivesEachClassItsOffer)
{
    const auto* payload = Dungeon->Payload();
    ASSERT_NE(payload, nullptr);
    // The payload answers by class and gives ids only. A class without a definition, such as
    // Avalon here, yields no value.
    EXPECT_EQ(payload->FindOfferId(DungeonClass::Gold), std::optional<std::string>("dungeon_gold"));
    EXPECT_EQ(payload->FindOfferId(DungeonClass::Avalon), std::nullopt);
}

TEST_F(DungeonClassSchedulerTest, AClassWhoseOfferIsActiveIsDroppedAndComesBackWhenLeftAgainLater)
{
    // The message carries a number and the dungeon's class; the class alone decides which offer is
    // looked up.
    Messages::Publish(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT, 7, DungeonClass::Gold);
    const SpecialOfferList active{Offer("dungeon_gold")};
    // An offer that is already active makes the scheduler forget the class. This differs from the
    // premium zones, where a refused zone goes on waiting.
    EXPECT_FALSE(Dungeon->ShouldAddOffer(Clock.Now(), Last, active));
    EXPECT_EQ(Dungeon->PendingClass(), std::nullopt);
    EXPECT_FALSE(Dungeon->ShouldAddOffer(Clock.Now(), Last, {})) << "nothing waits once dropped";

    Messages::Publish(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT, 7, DungeonClass::Gold);
    ASSERT_TRUE(Dungeon->ShouldAddOffer(Clock.Now(), Last, {}));
    auto offer = Dungeon->GetNewOffer({});
    EXPECT_EQ(IdOf(offer), "dungeon_gold");
    // Neither ShouldAddOffer nor GetNewOffer clears the class, so an offer that was fetched but
    // never started remains due. StartOffer is the step that ends it.
    EXPECT_EQ(Dungeon->PendingClass(), DungeonClass::Gold) << "kept until the offer starts";
    Dungeon->StartOffer(offer.get(), Clock.Now());
    EXPECT_EQ(Dungeon->PendingClass(), std::nullopt);
}

TEST_F(DungeonClassSchedulerTest, TheTwinsListenToTheirOwnMessagesAndAClassWithoutOfferIsDropped)
{
    // Gold has an offer in both settings, so an empty pending class in Dungeon can only mean that
    // the gate message did not reach it.
    Messages::Publish(ChannelId::Dungeons::PROMOTION_GATE_OPENED, 2, DungeonClass::Gold);
    EXPECT_EQ(Dungeon->PendingClass(), std::nullopt);
    ASSERT_TRUE(Gate->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(Gate->GetNewOffer({})), "gate_gold");

    // The Gold gate was fetched but not started, so it is still pending when Bronze replaces it.
    // Bronze has no row in the gate table and is dropped at the next question.
    Messages::Publish(ChannelId::Dungeons::PROMOTION_GATE_OPENED, 2, DungeonClass::Bronze);
    EXPECT_FALSE(Gate->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(Gate->PendingClass(), std::nullopt);
}

// --- premium zones and dungeon entries ---

namespace
{
    // Sets up the zone scheduler together with the dungeon entry scheduler, which draws on the
    // same bundles. Zones are opened by a message on the bus, dungeons are entered through the
    // event of the dungeon service, and Open and Enter hide that difference from the tests.
    class PremiumZoneSchedulerTest : public EventSchedulersTest
    {
    protected:
        PremiumZoneSchedulerTest()
        {
            auto zones = Engine::DataAsset::Create<PremiumZoneVisitedSpecialOfferSettings>();
            zones->m_OffersDefinitions.resize(2);
            zones->m_OffersDefinitions[0].Fraction = Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>(m_North);
            zones->m_OffersDefinitions[0].LowOffer = Bundle("premium_zone_north_low");
            zones->m_OffersDefinitions[0].HighOffer = Bundle("premium_zone_north_high");
            zones->m_OffersDefinitions[1].Fraction = Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>(m_South);
            zones->m_OffersDefinitions[1].LowOffer = Bundle("premium_zone_south_low");
            zones->m_OffersDefinitions[1].HighOffer = Bundle("premium_zone_south_high");
            Zones = AddAsset("Zones", zones);
            Zone = Make<PremiumZoneVisitedSpecialOfferScheduler>("Zones");

            auto entries = Engine::DataAsset::Create<DungeonEntryAdventureUnitSpecialOfferSettings>();
            // The entry settings hold no bundles of their own. They point to the zone settings,
            // and each mapping below names a dungeon id, a faction and whether the high bundle is
            // meant.
            entries->m_OfferSource = Engine::AssetLink<PremiumZoneVisitedSpecialOfferSettings>(zones);
            // 11 and 13 lead to the same South bundle, which tests that ids are not listed twice
            // and what happens when that bundle is active. 12 is listed but has no faction, so it
            // must act like a dungeon that is not listed at all.
            entries->m_DungeonMappings = {
                {11, Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>(m_South), true},
                {12, {}, false},
                {13, Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>(m_South), true},
            };
            AddAsset("Entries", entries);
            Entry = Make<DungeonEntryAdventureUnitSpecialOfferScheduler>("Entries");
        }

        void Open(const std::shared_ptr<Scripts::Runtime::Heroes::Fraction>& faction, bool high)
        {
            Scripts::Runtime::Events::PremiumGateUnlockEventArgs args;
            // A raw pointer is enough, since the zone scheduler copies the faction's id while it
            // handles the message.
            args.Faction = faction.get();
            args.IsHighVariant = high;
            Messages::Publish(ChannelId::Map::PREMIUM_ZONE_OPENED, &args);
        }

        void Enter(int32_t dungeonId)
        {
            Scripts::Runtime::Dungeons::DungeonData data;
            data.ID = dungeonId;
            Dungeons.Enter.Invoke(&data);
        }

    private:
        // The factions are created by member initializers, so they are ready when the constructor
        // body links them into the settings.
        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> m_North = Faction(4);
        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> m_South = Faction(9);

    protected:
        // Tests are classes derived from the fixture and cannot see m_North, so this gives them
        // the same object. It has to be declared after m_North, because members are initialized in
        // the order of declaration.
        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> North = m_North;
        std::shared_ptr<PremiumZoneVisitedSpecialOfferSettings> Zones;
        std::shared_ptr<PremiumZoneVisitedSpecialOfferScheduler> Zone;
        std::shared_ptr<DungeonEntryAdventureUnitSpecialOfferScheduler> Entry;
    };
} // namespace

TEST_F(PremiumZoneSchedulerTest, AThirdZoneWaitsWhileTwoZoneOffersAreActiveAndComesOnceOneEnds)
{
    Open(North, true);
    // Two of the three count towards the limit: the South bundle and "premium_zone_x", which is in
    // no definition and counts by its id alone. "other" does not count.
    SpecialOfferList active{Offer("premium_zone_south_low"), Offer("premium_zone_x"), Offer("other")};
    EXPECT_FALSE(Zone->ShouldAddOffer(Clock.Now(), Last, active));
    // Asking twice shows that a refusal at the limit does not use up the opened zone.
    EXPECT_FALSE(Zone->ShouldAddOffer(Clock.Now(), Last, active)) << "still waiting";

    // Drops the South bundle, which leaves one zone offer and so one free slot.
    active.erase(active.begin());
    ASSERT_TRUE(Zone->ShouldAddOffer(Clock.Now(), Last, active));
    EXPECT_EQ(IdOf(Zone->GetNewOffer(active)), "premium_zone_north_high");
    EXPECT_FALSE(Zone->ShouldAddOffer(Clock.Now(), Last, active)) << "one zone, one offer";

    // The same faction again, now with the low variant: a new message arms the scheduler anew, and
    // the variant is taken from that message, not from the earlier one.
    Open(North, false);
    ASSERT_TRUE(Zone->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(Zone->GetNewOffer({})), "premium_zone_north_low");
}

TEST_F(PremiumZoneSchedulerTest, TheFactionsTableNamesLowAndHighOffersAndTheLowOneComesFirst)
{
    const auto* payload = Zone->Payload();
    ASSERT_NE(payload, nullptr);
    // 9 is the id of South, and 5 belongs to no faction in the settings.
    EXPECT_EQ(payload->FindId(9, true), std::optional<std::string>("premium_zone_south_high"));
    EXPECT_EQ(payload->FindId(9, false), std::optional<std::string>("premium_zone_south_low"));
    EXPECT_EQ(payload->FindId(5, false), std::nullopt);
    // The list of ids puts low before high for each faction, although a table row holds the high
    // id before the low one.
    EXPECT_EQ(payload->OfferIds.front(), "premium_zone_north_low");
}

TEST_F(PremiumZoneSchedulerTest, EnteringAMappedDungeonGivesItsZoneBundleWithinTheSharedLimit)
{
    // Three mappings come down to one id: 11 and 13 share it, and 12 has none to give.
    EXPECT_EQ(Ids(Entry->Offers()), (std::vector<std::string>{"premium_zone_south_high"})) << "each id once";

    Enter(11);
    // Neither of the two is a bundle from the settings, so only the limit can be the reason for
    // the refusal, and that keeps the dungeon pending.
    const SpecialOfferList full{Offer("premium_zone_a"), Offer("premium_zone_b")};
    EXPECT_FALSE(Entry->ShouldAddOffer(Clock.Now(), Last, full));
    EXPECT_EQ(Entry->PendingDungeon(), 11) << "waits for a free slot";
    ASSERT_TRUE(Entry->ShouldAddOffer(Clock.Now(), Last, {}));
    auto offer = Entry->GetNewOffer({});
    EXPECT_EQ(IdOf(offer), "premium_zone_south_high");
    Entry->StartOffer(offer.get(), Clock.Now());
    EXPECT_EQ(Entry->PendingDungeon(), std::nullopt);

    // Covers both ways to have no bundle: 12 has a mapping without a faction, 99 has no mapping.
    // Either way the dungeon is dropped at once instead of waiting.
    for (int32_t unmapped : {12, 99})
    {
        Enter(unmapped);
        EXPECT_FALSE(Entry->ShouldAddOffer(Clock.Now(), Last, {})) << unmapped;
        EXPECT_EQ(Entry->PendingDungeon(), std::nullopt) << unmapped;
    }
    Enter(13);
    // One active offer is below the limit, so this refusal comes from the bundle being active
    // already. Here the dungeon is dropped, whereas at the limit it stayed pending.
    EXPECT_FALSE(Entry->ShouldAddOffer(Clock.Now(), Last, {Offer("premium_zone_south_high")})) << "already active";
    EXPECT_EQ(Entry->PendingDungeon(), std::nullopt);
}

// --- adventure ---

namespace
{
    class AdventureSchedulersTest : public EventSchedulersTest
    {
    protected:
        AdventureSchedulersTest()
        {
            Adventure.Unlocked = true;
            // Two assets with the same content but different guids, so that the two cases of the
            // first test each start with an empty record of completions.
            for (const char* guid : {"Streak", "Streak2"})
            {
                auto completions = Engine::DataAsset::Create<AdventureCompletionBasedSpecialOfferSettings>();
                completions->m_OffersDefinitions.resize(1);
                completions->m_OffersDefinitions[0].Offers = {Single("adventure_streak")};
                AddAsset(guid, completions);
            }
            auto first = Engine::DataAsset::Create<AdventureFirstTimeCompletedSpecialOfferSettings>();
            first->m_OffersDefinitions.resize(1);
            first->m_OffersDefinitions[0].Offers = {Single("adventure_first")};
            AddAsset("First", first);
        }

        // A castle falls at the hour of the day given, on the day given (0 = the first).
        void CastleAt(int32_t day, int32_t hour)
        {
            // The clock has to move before the message goes out, because the castle is recorded at
            // the current time. For example, CastleAt(1, 9) comes 23 hours after CastleAt(0, 10).
            Clock.Utc = Engine::DateTime(2026, 3, 2 + day, hour, 0, 0);
            Messages::Publish(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED);
        }

        std::shared_ptr<AdventureCompletionBasedSpecialOfferScheduler> Streak(const std::string& guid = "Streak")
        {
            auto scheduler = Make<AdventureCompletionBasedSpecialOfferScheduler>(guid);
            // Make only initializes; OnStart is the second step of starting up, and these tests
            // have to call it themselves.
            scheduler->OnStart();
            return scheduler;
        }
        std::shared_ptr<AdventureFirstTimeCompletedSpecialOfferScheduler> First()
        {
            auto scheduler = Make<AdventureFirstTimeCompletedSpecialOfferScheduler>("First");
            scheduler->OnStart();
            return scheduler;
        }
    };
} // namespace

TEST_F(AdventureSchedulersTest, ThreeCompletionsWithinADaySetTheFlagAndTheFirstOfAWiderSpreadIsPruned)
{
    struct Case
    {
        std::string Guid;
        int32_t LastHour;
        bool Shows;
    };
    // The castles fall at 10:00, 20:00 and then 9:00 or 11:00 the next day. Up to 9:00 is 23
    // hours, so all three stay and the offer shows. Up to 11:00 is 25 hours, so the first is
    // pruned and two remain, 15 hours apart.
    for (const Case& c : {Case{"Streak", 9, true}, Case{"Streak2", 11, false}})
    {
        auto scheduler = Streak(c.Guid);
        CastleAt(0, 10);
        CastleAt(0, 20);
        CastleAt(1, c.LastHour);
        EXPECT_EQ(scheduler->ShowOffer(), c.Shows) << "last at " << c.LastHour;
        EXPECT_EQ(scheduler->PersistentData()->Timestamps.size(), c.Shows ? 3u : 2u);
        // Reads the stored text while the scheduler is still running, so a version that saves only
        // at the end would fail here.
        const auto saved =
            Engine::Reflect::FieldJson::FromJson<AdventureCompletionData>(Prefs::GetString("Setting_" + c.Guid));
        EXPECT_EQ(saved.Timestamps.size(), scheduler->PersistentData()->Timestamps.size()) << "saved at once";
        // Otherwise this scheduler would also hear the castles of the next case.
        Forget(scheduler);
    }
}

TEST_F(AdventureSchedulersTest, TheStreakOfferIsDueOnceAfterItsDaysAndNotWhileActive)
{
    auto scheduler = Streak();
    scheduler->m_DaysFromLastOffer = 3;
    CastleAt(0, 10);
    CastleAt(0, 11);
    CastleAt(0, 12);
    // Exactly three days back, so the waiting period is met and the next two refusals have only
    // one cause each: first the active offer, then the locked adventure. None of them may use up
    // the streak, which is still needed at the end.
    Last.At = Clock.Now().AddDays(-3);
    EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {Offer("adventure_streak")}));
    Adventure.Unlocked = false;
    EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {}));
    Adventure.Unlocked = true;
    // 2.9 days instead of 3 shows that parts of a day count and are not rounded up.
    Last.At = Clock.Now().AddDays(-2.9);
    EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {}));

    Last.At = Clock.Now().AddDays(-3);
    ASSERT_TRUE(scheduler->ShouldAddOffer(Clock.Now(), Last, {})) << "three days exactly are enough";
    EXPECT_EQ(IdOf(scheduler->GetNewOffer({})), "adventure_streak");
    // Last has not changed, so this refusal comes from the streak having been used up by the
    // fetch.
    EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {}));
}

TEST_F(AdventureSchedulersTest, TheFirstCompletionGivesItsOfferOnceAlsoAcrossARestart)
{
    auto scheduler = First();
    EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {}));
    CastleAt(0, 10);
    ASSERT_TRUE(scheduler->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(scheduler->GetNewOffer({})), "adventure_first");
    // A second castle after the offer was given must not bring it back within the same run.
    CastleAt(0, 11);
    EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {}));
    // Copied out before the scheduler goes and before the next context starts, since the new store
    // does not bring this value with it.
    const std::string saved = Prefs::GetString("Setting_First");
    Forget(scheduler);

    // The next run: a new store holding what the last one saved.
    Scripts::Runtime::Firebase::Testing::TestPersistenceContext nextRun;
    nextRun.Start({Descriptor(&Clock)});
    Prefs::SetString("Setting_First", saved);
    auto restarted = Engine::DataAsset::Create<AdventureFirstTimeCompletedSpecialOfferScheduler>();
    restarted->m_SettingReference = Engine::AssetRef("First");
    // Make would use the fixture's own context, so this scheduler is set up by hand. It is
    // therefore not in m_Made and has to be deinitialized here, before nextRun goes out of scope.
    restarted->Initialize(nextRun);
    restarted->OnStart();
    // This is the first castle of the new run, so only the flag that was loaded can hold the offer
    // back.
    CastleAt(1, 10);
    EXPECT_FALSE(restarted->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_TRUE(restarted->PersistentData()->OfferShown);
    restarted->DeInitialize();
}

TEST_F(AdventureSchedulersTest, ARestrictedAdventureOffersAnUnbarredFactionOtherThanTheLastOne)
{
    const auto a = Faction(1);
    const auto b = Faction(2);
    const auto c = Faction(3);
    struct Case
    {
        std::vector<std::shared_ptr<Scripts::Runtime::Heroes::Fraction>> Defined;
        std::string Expected;
        int32_t SavedAfter;
    };
    // Faction 1 is barred and 2 was offered last. With three defined, 3 is the one left and is
    // saved. With two defined nobody is left, so no offer comes and the saved 2 stays.
    const std::vector<Case> cases = {{{a, b, c}, "offer_3", 3}, {{a, b}, "none", 2}};
    int32_t index = 0;
    for (const Case& entry : cases)
    {
        const std::string guid = "Factions" + std::to_string(index++);
        auto setting = Engine::DataAsset::Create<AdventureFactionRestrictionBasedSpecialOfferSettings>();
        for (const auto& fraction : entry.Defined)
        {
            AdventureFactionRestrictionBasedSpecialOfferDefinition definition;
            definition.Fraction = Engine::AssetLink<Scripts::Runtime::Heroes::Fraction>(fraction);
            definition.Offer = Single("offer_" + std::to_string(fraction->Id()));
            setting->m_OffersDefinitions.push_back(definition);
        }
        AddAsset(guid, setting);
        // Has to be in place before the scheduler is made, so that it starts out with faction 2 as
        // the last one offered. The guid differs per case, which keeps the result of the first
        // case out of the second.
        Prefs::SetString("Setting_" + guid, R"({"FactionId": 2})");
        auto scheduler = Make<AdventureFactionRestrictionBasedSpecialOfferScheduler>(guid);
        scheduler->OnStart();

        Adventure.InProgress = true;
        Adventure.Restricted = {a};
        // Exactly 24 hours are not enough here, while the streak offer above does accept its exact
        // number of days. 25 hours pass.
        Last.At = Clock.Now().AddHours(-24);
        EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {})) << "once in more than a day";
        Last.At = Clock.Now().AddHours(-25);
        ASSERT_TRUE(scheduler->ShouldAddOffer(Clock.Now(), Last, {}));
        EXPECT_EQ(IdOf(scheduler->GetNewOffer({})), entry.Expected);
        EXPECT_EQ(scheduler->PersistentData()->FactionId, entry.SavedAfter);

        // Last.At stays 25 hours back, so time is no obstacle and the two refusals that follow
        // come from the state of the adventure alone.
        Adventure.Restricted.clear();
        EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {})) << "nothing barred";
        Adventure.InProgress = false;
        Adventure.Restricted = {a};
        EXPECT_FALSE(scheduler->ShouldAddOffer(Clock.Now(), Last, {})) << "no adventure running";
    }
}

// --- the schedulers the game starts with ---

namespace
{
    // Runs the same schedulers against the shipped content, so a renamed asset, a missing payload
    // or a changed deal fails here even when the logic is right. Starting from the addresses that
    // the start scene's installer names also checks those references.
    class ShippedEventOffersTest : public EventSchedulersTest
    {
    protected:
        ShippedEventOffersTest()
        {
            // All registrations come before the first load, since the catalogue and its payloads
            // consist of these types.
            RegisterSpecialOfferAssetTypes();
            RegisterEventSpecialOfferTypes();
            // The deals' ids are their products'.
            Korvel::Framework::Shop::RegisterShopAssetTypes();
            // The zone and adventure deals are filed by faction.
            Engine::DataAssetTypes::RegisterOnce<Scripts::Runtime::Heroes::Fraction>("Fraction");
            // The shipped catalogue files the festival's payload beside theirs.
            Scripts::Runtime::TimedEvents::RegisterTimedEventTypes();
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            // The shipped payloads, filed in the fixture's catalogue.
            std::string error;
            const auto shipped = std::dynamic_pointer_cast<SpecialOffersCatalogue>(
                Engine::Catalog::Current().LoadPinned("assets/shop/offers/SpecialOffersCatalogue", &error));
            // ASSERT macros return from the function and cannot be used in a constructor, so this
            // only records the failure and the check below prevents a null access.
            EXPECT_NE(shipped, nullptr) << error;
            if (shipped != nullptr)
                for (const auto& entry : shipped->Entries())
                    Catalogue->SetPayload(entry.Key, entry.Payload);
        }

        // Returns null, with a failure recorded, both when nothing loads from the address and when
        // the asset has another type. Callers therefore need their own ASSERT before they use it.
        // A scheduler that did load is initialized and later deinitialized by the fixture.
        template <typename T> std::shared_ptr<T> Shipped(const std::string& address)
        {
            auto scheduler = std::dynamic_pointer_cast<T>(Engine::Catalog::Current().LoadPinned(address));
            EXPECT_NE(scheduler, nullptr) << address;
            return scheduler != nullptr ? Init(scheduler) : nullptr;
        }

        static std::shared_ptr<Scripts::Runtime::Heroes::Fraction> ShippedFaction(const std::string& name)
        {
            auto faction = std::dynamic_pointer_cast<Scripts::Runtime::Heroes::Fraction>(
                Engine::Catalog::Current().LoadPinned("assets/heroes/factions/" + name));
            EXPECT_NE(faction, nullptr) << name;
            return faction;
        }

        static std::string ProductOf(const std::shared_ptr<ISpecialOffer>& offer)
        {
            // A null offer and an offer of another type both end up as null after the cast, so
            // either gives "none".
            const auto* single = dynamic_cast<const Korvel::Framework::Shop::SpecialOffers::SpecialOffer*>(offer.get());
            return single != nullptr ? single->Product.Key() : "none";
        }
    };
} // namespace

// The start scene names an arena, a dungeon and a promotion-gate scheduler; each loads from its
// address and answers its own event with the shipped deal.
TEST_F(ShippedEventOffersTest, TheArenaDungeonAndGateSchedulersOfTheStartSceneOfferOnTheirEvents)
{
    const auto installer = ShippedOffersInstaller();
    // A missing key yields an empty array, which the size check turns into a clear failure before
    // element 0 is read.
    const auto dungeons = installer.value("m_DungeonSpecialOffers", Engine::Reflect::Json::Any::array());
    ASSERT_EQ(dungeons.size(), 1u);
    const auto arena = Shipped<ArenaSpecialOfferScheduler>(installer.value("m_ArenaSpecialOffers", ""));
    const auto dungeon = Shipped<DungeonSpecialOfferScheduler>(dungeons[0].get<std::string>());
    const auto gate = Shipped<PromotionGateSpecialOfferScheduler>(installer.value("m_PromotionGateSpecialOffers", ""));
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(dungeon, nullptr);
    ASSERT_NE(gate, nullptr);

    // (new arena reached, or 0 for a first arena score of 40; the deal's product)
    const std::vector<std::pair<int32_t, std::string>> arenaDeals{
        {0, "assets/shop/GoldPouch"}, {2, "assets/shop/SilverChestOffer"}, {3, "assets/shop/GoldenChestOffer"}};
    // Each round fetches its offer, which clears the pending arena for the next one. For 0 the
    // move arguments are filled in but not sent, and the score message is used in their place.
    for (const auto& [reached, product] : arenaDeals)
    {
        ::Scripts::Events::PlayerMovedArenaArgs args;
        args.MovedTo = args.MaxReached = reached;
        args.IsNewArena = true;
        if (reached == 0)
            Messages::Publish(ChannelId::SCORE_EARNED, 40);
        else
            Messages::Publish(ChannelId::ARENA_MOVED, &args);
        ASSERT_TRUE(arena->ShouldAddOffer(Clock.Now(), Last, {})) << product;
        EXPECT_EQ(ProductOf(arena->GetNewOffer({})), product);
    }

    // Leaving a dungeon's entry gives its class's bundle; opening a promotion gate its own.
    Messages::Publish(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT, 1, DungeonClass::Bronze);
    ASSERT_TRUE(dungeon->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(dungeon->GetNewOffer({})), "dungeon_bronze_bundle");
    // The Bronze bundle was fetched but never started, so Bronze is still pending and this message
    // has to replace it. The same goes for Gold after Silver.
    Messages::Publish(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT, 2, DungeonClass::Silver);
    ASSERT_TRUE(dungeon->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(dungeon->GetNewOffer({})), "dungeon_silver_bundle");
    Messages::Publish(ChannelId::Dungeons::DUNGEON_ENTRY_LEFT, 3, DungeonClass::Gold);
    EXPECT_FALSE(dungeon->ShouldAddOffer(Clock.Now(), Last, {})) << "the vault has no deal";

    Messages::Publish(ChannelId::Dungeons::PROMOTION_GATE_OPENED, 1, DungeonClass::Bronze);
    ASSERT_TRUE(gate->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(gate->GetNewOffer({})), "promotion_bronze_bundle");
}

// The first adventure castle that falls gives the start scene's first-win deal, once.
TEST_F(ShippedEventOffersTest, TheAdventureFirstWinSchedulerOfTheStartSceneOffersAtTheFirstCastleOnly)
{
    const auto firstWin = Shipped<AdventureFirstTimeCompletedSpecialOfferScheduler>(
        ShippedOffersInstaller().value("m_AdventureFirstTimeCompletedSpecialOffers", ""));
    ASSERT_NE(firstWin, nullptr);
    // Needed after Shipped, which initializes the scheduler but does not start it.
    firstWin->OnStart();
    EXPECT_FALSE(firstWin->ShouldAddOffer(Clock.Now(), Last, {}));
    Messages::Publish(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED);
    ASSERT_TRUE(firstWin->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(ProductOf(firstWin->GetNewOffer({})), "assets/shop/GoldSack");
    Messages::Publish(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED);
    EXPECT_FALSE(firstWin->ShouldAddOffer(Clock.Now(), Last, {})) << "once per saved game";
}

// Opening a premium zone gives its faction's low or high bundle; entering the crypt or the mine
// gives the zone bundle mapped to it, within the same limit of two zone bundles at a time.
TEST_F(ShippedEventOffersTest, ThePremiumZoneAndDungeonEntrySchedulersOfTheStartSceneOfferTheFactionsBundles)
{
    const auto installer = ShippedOffersInstaller();
    const auto zones = installer.value("m_PremiumZoneVisitedSpecialOffers", Engine::Reflect::Json::Any::array());
    ASSERT_EQ(zones.size(), 1u);
    const auto zone = Shipped<PremiumZoneVisitedSpecialOfferScheduler>(zones[0].get<std::string>());
    const auto entry = Shipped<DungeonEntryAdventureUnitSpecialOfferScheduler>(
        installer.value("m_DungeonEntryAdventureUnitSpecialOffers", ""));
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(entry, nullptr);

    struct Case
    {
        std::string Faction;
        bool High;
        std::string Offer;
    };
    // Each round passes an empty list of active offers, so the limit plays no part and only the
    // choice of faction and variant is tested. Kingdom appears with both variants to show that the
    // flag in the message makes the difference.
    for (const Case& c :
         {Case{"Kingdom", false, "premium_zone_kingdom_low"}, Case{"Kingdom", true, "premium_zone_kingdom_high"},
          Case{"Wildwood", true, "premium_zone_wildwood_high"}, Case{"Emberpeak", false, "premium_zone_emberpeak_low"}})
    {
        const auto faction = ShippedFaction(c.Faction);
        Scripts::Runtime::Events::PremiumGateUnlockEventArgs args;
        args.Faction = faction.get();
        args.IsHighVariant = c.High;
        Messages::Publish(ChannelId::Map::PREMIUM_ZONE_OPENED, &args);
        ASSERT_TRUE(zone->ShouldAddOffer(Clock.Now(), Last, {})) << c.Offer;
        EXPECT_EQ(IdOf(zone->GetNewOffer({})), c.Offer);
    }
    // Neither bundle belongs to Emberpeak, the zone opened next, so the refusal can only come from
    // the limit.
    const SpecialOfferList twoZones{Offer("premium_zone_kingdom_low"), Offer("premium_zone_wildwood_high")};
    Scripts::Runtime::Events::PremiumGateUnlockEventArgs another;
    const auto emberpeak = ShippedFaction("Emberpeak");
    another.Faction = emberpeak.get();
    Messages::Publish(ChannelId::Map::PREMIUM_ZONE_OPENED, &another);
    EXPECT_FALSE(zone->ShouldAddOffer(Clock.Now(), Last, twoZones)) << "two zone bundles at a time";

    // (dungeon entered, the bundle it gives or "none")
    for (const auto& [dungeonId, offer] : std::vector<std::pair<int32_t, std::string>>{
             {1, "premium_zone_emberpeak_low"}, {2, "premium_zone_wildwood_high"}, {3, "none"}})
    {
        Scripts::Runtime::Dungeons::DungeonData data;
        data.ID = dungeonId;
        Dungeons.Enter.Invoke(&data);
        // Asked with nothing active first, which must not use up the dungeon, because it is asked
        // about again below.
        const bool due = entry->ShouldAddOffer(Clock.Now(), Last, {});
        EXPECT_EQ(due, offer != "none") << "dungeon " << dungeonId;
        if (!due)
            continue;
        // For dungeon 2 the bundle it gives is itself one of these two. The fetch that follows
        // still has to return it, so the limit must be checked before the rule that drops a
        // dungeon whose bundle is already active.
        EXPECT_FALSE(entry->ShouldAddOffer(Clock.Now(), Last, twoZones)) << "the zones' limit holds here too";
        const auto given = entry->GetNewOffer({});
        EXPECT_EQ(IdOf(given), offer);
        // Clears the pending dungeon, so that the next round starts without it.
        entry->StartOffer(given.get(), Clock.Now());
    }
}

// Three castles within a day give the streak bundle; an adventure that bars factions offers the
// bundle of a faction it does not bar, and keeps which one.
TEST_F(ShippedEventOffersTest, TheAdventureStreakAndFactionSchedulersOfTheStartSceneOfferOnTheirEvents)
{
    const auto installer = ShippedOffersInstaller();
    const auto streaks =
        installer.value("m_AdventureCompletionBasedSpecialOffers", Engine::Reflect::Json::Any::array());
    ASSERT_EQ(streaks.size(), 1u);
    const auto streak = Shipped<AdventureCompletionBasedSpecialOfferScheduler>(streaks[0].get<std::string>());
    const auto factions = Shipped<AdventureFactionRestrictionBasedSpecialOfferScheduler>(
        installer.value("m_AdventureFactionRestrictionBasedSpecialOffers", ""));
    ASSERT_NE(streak, nullptr);
    ASSERT_NE(factions, nullptr);
    streak->OnStart();
    factions->OnStart();

    Adventure.Unlocked = true;
    // One day back has to be long enough for the shipped streak deal, so that the number of
    // castles is what decides below.
    Last.At = Clock.Now().AddDays(-1);
    // Each round asks before its castle falls, so the refusals cover 0, 1 and 2 castles. The
    // castles come two hours apart, four hours from first to last and well within a day.
    for (int castle = 1; castle <= 3; ++castle)
    {
        EXPECT_FALSE(streak->ShouldAddOffer(Clock.Now(), Last, {})) << castle - 1 << " castles";
        Clock.Utc = Clock.Utc.AddHours(2);
        Messages::Publish(ChannelId::Map::ADVENTURE_CASTLE_DEFEATED);
    }
    ASSERT_TRUE(streak->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(streak->GetNewOffer({})), "adventure_streak_bundle");
    // The shipped streak scheduler saves under this key, not under one made from "Setting_" and a
    // guid like those built in the tests above.
    EXPECT_TRUE(Prefs::HasKey("AdventureStreakOffers")) << "the castles' times are kept";

    Adventure.InProgress = true;
    Adventure.Restricted = {ShippedFaction("Kingdom"), ShippedFaction("Wildwood")};
    // Set again because the clock has moved on six hours and this scheduler wants more than 24
    // hours since the last offer.
    Last.At = Clock.Now().AddHours(-25);
    ASSERT_TRUE(factions->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(IdOf(factions->GetNewOffer({})), "adventure_faction_emberpeak");
    EXPECT_EQ(factions->PersistentData()->FactionId, 3);
    // ShouldAddOffer does not look at which faction is left, so it says yes again. Only the fetch
    // finds that Kingdom and Wildwood are barred and Emberpeak was offered last, and returns null.
    ASSERT_TRUE(factions->ShouldAddOffer(Clock.Now(), Last, {}));
    EXPECT_EQ(factions->GetNewOffer({}), nullptr) << "never the faction offered last time";
}
