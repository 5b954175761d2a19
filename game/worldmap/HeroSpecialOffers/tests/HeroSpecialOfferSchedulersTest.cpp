/*
 * Checks which hero offer two schedulers hand out next, one for single heroes and one for bundles
 * of three. The fixture feeds them stubbed owned heroes, unlocked cards and arena progress through
 * a test context, and registers each setting under a key before its scheduler is initialized. The
 * tests pass GetNewOffer the active offers and compare the returned id, null meaning that nothing
 * is left to offer. The triple tests also read the rotation positions back from Prefs.
 */
#include "game/HeroSpecialOffers/HeroSpecialOfferSchedulers.h"

#include "engine/assets/Catalog.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Shop/ShopProduct.h"
#include "framework/Testing/ManualClock.h"
#include "game/Cards/GameCardCatalogue.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/ProfileTesting/PlayerHeroesStub.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"

#include <gtest/gtest.h>

#include <set>

using namespace Scripts::Runtime::Shop::SpecialOffers;
using Engine::Storage::Prefs;
using Scripts::Runtime::Shop::MultipleProductsSpecialOfferWithPrefab;
using Scripts::Runtime::Shop::SpecialOfferWithPrefab;

namespace
{
    using Strings = std::vector<std::string>;
    using HeroPayload = External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload;

    // The heroes the player owns, by id.
    class Heroes final : public Scripts::Testing::PlayerHeroesStub
    {
    public:
        ENGINE_DECLARE_BASES(Heroes, PlayerHeroesStub);
        std::set<int32_t> Owned;
        using PlayerHeroesStub::TryToGetHero;
        // Ownership is told by the return value alone; the hero pointer stays as the caller passed
        // it.
        bool TryToGetHero(int32_t heroId, std::shared_ptr<CardsPlayerHero>&) const override
        {
            return Owned.count(heroId) > 0;
        }
    };

    // A card service whose cards are all unlocked: both getters serve the one list a test fills,
    // GetAll by reference and GetUnlockedCards as a copy.
    class HeroCards final : public Scripts::Cards::IHeroCardsService
    {
    public:
        ENGINE_DECLARE_BASES(HeroCards, IHeroCardsService);
        std::vector<HeroCardReference> Unlocked;
        const std::vector<HeroCardReference>& GetAll() const override { return Unlocked; }
        std::vector<HeroCardReference> GetUnlockedCards() override { return Unlocked; }
        std::vector<std::shared_ptr<Scripts::Cards::UnOwnedZelvanCard>> GetUnOwnedCards(
            Scripts::Runtime::Player::IPlayerHeroes&) override
        {
            return {};
        }
    };

    std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> Bundle(const std::string& id)
    {
        auto offer = std::make_shared<MultipleProductsSpecialOfferWithPrefab>();
        offer->m_OfferId = id;
        return offer;
    }

    // A new-hero offer whose id is the one given (its product's).
    std::shared_ptr<SpecialOfferWithPrefab> HeroOffer(const std::string& id)
    {
        auto product = Engine::DataAsset::Create<Korvel::Framework::Shop::InGameProduct>();
        product->_ProductId = id;
        auto offer = std::make_shared<SpecialOfferWithPrefab>();
        offer->Product = Engine::AssetLink<Korvel::Framework::Shop::GameProduct>(product);
        return offer;
    }

    class HeroSpecialOfferSchedulersTest : public ::testing::Test
    {
    protected:
        HeroSpecialOfferSchedulersTest()
        {
            // The context gets the addresses of the fixture's own stubs, so a test can still
            // change them after the start.
            m_Context.Start(
                {Descriptor(&m_Clock), Descriptor(&m_Heroes), Descriptor(&m_HeroCards), Descriptor(&m_Progress)});
        }
        ~HeroSpecialOfferSchedulersTest() override
        {
            // This body runs before any member is destroyed, so the static instances are cleared
            // while the catalogues and the runtime still exist.
            SpecialOffersCatalogue::ResetInstance();
            Scripts::Cards::GameCardCatalogue::ResetInstance();
        }

        using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;

        // A hero known to the card catalogue by its id.
        HeroCardReference Hero(int32_t id)
        {
            // Id 7 gives heroes/Hero7. A second call for the same id sets an equal payload under
            // the same key, so both references name one hero.
            const std::string key = "heroes/Hero" + std::to_string(id);
            auto payload = std::make_shared<HeroPayload>();
            payload->Id = id;
            m_Cards->SetPayload(key, payload);
            return HeroCardReference(key);
        }

        // Expects a finished setting: its payload is collected during this call, so heroes or
        // triples must be pushed beforehand. The catalogue entry, the offer payload and the
        // scheduler's reference must share the one key.
        template <typename TScheduler, typename TSetting>
        std::shared_ptr<TScheduler> Scheduler(const std::string& key, std::shared_ptr<TSetting> setting)
        {
            setting->SetName(key);
            Engine::Catalog::Current().Add(key, setting);
            m_Offers->SetPayload(key, setting->OnCollectPayload());
            auto scheduler = Engine::DataAsset::Create<TScheduler>();
            scheduler->m_SettingReference = Engine::AssetRef(key);
            scheduler->Initialize(m_Context);
            return scheduler;
        }

        // Members are destroyed in reverse order: the runtime outlives the assets created after
        // it, and the context, declared last, goes before the stubs it points to.
        Engine::Testing::HeadlessRuntime m_Runtime;
        std::shared_ptr<SpecialOffersCatalogue> m_Offers = Engine::DataAsset::Create<SpecialOffersCatalogue>();
        std::shared_ptr<Scripts::Cards::GameCardCatalogue> m_Cards =
            Engine::DataAsset::Create<Scripts::Cards::GameCardCatalogue>();
        Korvel::Framework::Testing::ManualClock m_Clock;
        Heroes m_Heroes;
        HeroCards m_HeroCards;
        Scripts::Testing::InMemoryBattleProgress m_Progress;
        Scripts::Runtime::Firebase::Testing::TestPersistenceContext m_Context;
    };
} // namespace

TEST_F(HeroSpecialOfferSchedulersTest, AHeroWhoseUpgradeOfferIsActiveIsNotOfferedInEitherForm)
{
    auto setting = Engine::DataAsset::Create<HeroSpecialOfferSettings>();
    for (int32_t id : {1, 2})
        setting->HeroOffers.push_back({Hero(id), HeroOffer("hero" + std::to_string(id)), Bundle("unset")});
    m_HeroCards.Unlocked = {Hero(1), Hero(2)};
    m_Heroes.Owned = {1};
    auto scheduler = Scheduler<HeroSpecialOfferScheduler>("offers/Heroes", setting);

    Strings ids;
    for (const auto& offer : scheduler->Offers())
        ids.push_back(offer->Id());
    // The bundle id given as unset does not survive: each upgrade is listed as its hero's product
    // id plus _multi, right after that hero's new-hero offer.
    EXPECT_EQ(ids, (Strings{"hero1", "hero1_multi", "hero2", "hero2_multi"}));

    // Hero 1 is owned, so its offer is the upgrade; while that is active only hero 2 is left,
    // not owned: its new-hero offer.
    for (int draw = 0; draw < 4; ++draw)
        EXPECT_EQ(scheduler->GetNewOffer({Bundle("hero1_multi")})->Id(), "hero2");
    // The active offers are new objects, so they match by id. With hero1_multi and hero2 both
    // active, neither hero has anything left.
    EXPECT_EQ(scheduler->GetNewOffer({Bundle("hero1_multi"), HeroOffer("hero2")}), nullptr);
    m_HeroCards.Unlocked = {Hero(1)};
    EXPECT_EQ(scheduler->GetNewOffer({})->Id(), "hero1_multi");
}

TEST_F(HeroSpecialOfferSchedulersTest, TripleHeroOffersRotateThroughTheRaritiesAndTheTriplesOfEach)
{
    auto setting = Engine::DataAsset::Create<TripleHeroSpecialOfferSettings>();
    auto triple = [&](TripleHeroRarity rarity, const std::string& id, int32_t minArena, int32_t firstHero)
    {
        // A triple takes three consecutive ids, so 20 gives 20, 21 and 22. Starting ids lie at
        // least three apart, which keeps triples from sharing a hero.
        setting->Triples.push_back(
            {rarity, minArena, Hero(firstHero), Hero(firstHero + 1), Hero(firstHero + 2), Bundle(id)});
    };
    triple(TripleHeroRarity::Rare, "rare0", 0, 10);
    triple(TripleHeroRarity::Epic, "epic0", 0, 20);
    triple(TripleHeroRarity::Epic, "epic1", 0, 23);
    triple(TripleHeroRarity::Epic, "locked", 9, 26);
    triple(TripleHeroRarity::Epic, "epic2", 0, 29);
    triple(TripleHeroRarity::Mythic, "mythic0", 0, 40);
    // Arena 3 keeps out the triple that needs 9, so position 2 among the Epic ones means epic2,
    // not locked.
    m_Progress.State.ArenaProgres.MaxArenaReached = 3;
    Prefs::SetInt("triple_hero_offer_rotation_default_rarity", 1);
    Prefs::SetInt("triple_hero_offer_rotation_default_Epic", 2);
    auto scheduler = Scheduler<TripleHeroSpecialOfferScheduler>("offers/Triples", setting);

    // Epic first; the third of its three reachable triples; then Mythic is next, then Rare.
    EXPECT_EQ(scheduler->GetNewOffer({})->Id(), "epic2");
    // Handing out an offer moves both rotations: Epic's position 2 wraps to 0 because three
    // triples are reachable, and the rarity goes from 1 to 2.
    EXPECT_EQ(Prefs::GetInt("triple_hero_offer_rotation_default_Epic"), 0);
    EXPECT_EQ(Prefs::GetInt("triple_hero_offer_rotation_default_rarity"), 2);
    EXPECT_EQ(scheduler->GetNewOffer({})->Id(), "mythic0");
    // An active offer is skipped: Rare's only triple is active, so Epic's next one comes.
    EXPECT_EQ(scheduler->GetNewOffer({Bundle("rare0")})->Id(), "epic0");
}

TEST_F(HeroSpecialOfferSchedulersTest, NoTripleIsOfferedWhenThePlayerOwnsEveryHeroOfEachAndTheRotationsStay)
{
    auto setting = Engine::DataAsset::Create<TripleHeroSpecialOfferSettings>();
    setting->Triples.push_back({TripleHeroRarity::Rare, 0, Hero(1), Hero(2), Hero(3), Bundle("rare")});
    setting->Triples.push_back({TripleHeroRarity::Epic, 0, Hero(4), Hero(5), Hero(6), Bundle("epic")});
    m_Heroes.Owned = {1, 2, 3, 4, 5, 6};
    Prefs::SetInt("triple_hero_offer_rotation_default_rarity", 1);
    auto scheduler = Scheduler<TripleHeroSpecialOfferScheduler>("offers/OwnedTriples", setting);

    EXPECT_EQ(scheduler->GetNewOffer({}), nullptr);
    // A search that finds nothing must write nothing back: the rarity stays 1 and no position for
    // Rare is stored.
    EXPECT_EQ(Prefs::GetInt("triple_hero_offer_rotation_default_rarity"), 1);
    EXPECT_FALSE(Prefs::HasKey("triple_hero_offer_rotation_default_Rare"));
    // One missing hero is enough to bring a triple back: 4 and 6 are still owned, while Rare stays
    // out with all three owned.
    m_Heroes.Owned.erase(5);
    EXPECT_EQ(scheduler->GetNewOffer({})->Id(), "epic");
}
