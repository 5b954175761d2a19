/*
 * Declares the settings assets that list hero offers and the schedulers that hand them out.
 * HeroSpecialOfferScheduler indexes its setting's offers by hero id, then leaves the choice to the
 * setting's virtual GetNewOffer, so plain and upgrade settings run under one scheduler.
 * TripleHeroSpecialOfferScheduler chooses by itself, following a rotation it keeps in the
 * preferences. Both build on DaysSinceLastOfferScheduler and compute a date for the first offer.
 * The Describe specializations at the end give the designer fields their names, and
 * RegisterHeroSpecialOfferTypes must run for the types to be known by name.
 */
#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/Describe.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Shop/SpecialOfferWithPrefab.h"
#include "game/SpecialOffers/DaysSinceLastOfferScheduler.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}

namespace Scripts::Cards
{
    class IHeroCardsService;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using HeroCardReference = External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;
    using HeroOfferMap = std::map<int32_t, std::shared_ptr<ISpecialOffer>>;

    // Either offer may be null and is then left out when offers are collected. A definition
    // without a new-hero offer is never picked by HeroSpecialOfferSettings::GetNewOffer, but its
    // upgrade can still be offered through HeroUpgradeSpecialOffersSettings.
    struct HeroSpecialOfferDefinition
    {
        ::External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference HeroCardReference;
        std::shared_ptr<SpecialOfferWithPrefab> NewHeroOffer;
        // When a new-hero offer is present too, collecting overwrites this bundle's id, so an id
        // typed in by a designer only lasts without one.
        std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> UpgradeHeroOffer;
    };

    // What the hero settings fill: any of the three may be absent.
    struct HeroCollectOffersContext
    {
        // Receives offers in definition order, a hero's new-hero offer before its upgrade.
        SpecialOfferList* AllOffers = nullptr;
        // Keyed by hero id, one offer per hero: a later definition for the same hero replaces the
        // earlier one.
        HeroOfferMap* SingleOffers = nullptr;
        HeroOfferMap* MultiOffers = nullptr;
    };

    // Borrowed pointers for a single GetNewOffer call; nothing here is owned. The hero settings
    // choose from their own definitions using the card service, while the upgrade settings look
    // the leading hero up in MultiOffers. Both read PlayerHeroes and ActiveOffers.
    struct HeroGetNewOfferContext
    {
        const Player::IPlayerHeroes* PlayerHeroes = nullptr;
        ::Scripts::Cards::IHeroCardsService* HeroCardsService = nullptr;
        const SpecialOfferList* AllOffers = nullptr;
        const HeroOfferMap* SingleOffers = nullptr;
        const HeroOfferMap* MultiOffers = nullptr;
        // Offers running now; an offer already among them is not given again. Null means that no
        // such check is made.
        const SpecialOfferList* ActiveOffers = nullptr;
    };

    // A new-hero offer per hero, and its upgrade bundle once the player owns the hero (its id
    // is the new-hero offer's + "_multi").
    class HeroSpecialOfferSettings
        : public Engine::DataAssetOf<HeroSpecialOfferSettings,
                                     SchedulableSpecialOfferSettingWithPayload<SpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(HeroSpecialOfferSettings, SchedulableSpecialOfferSetting);

        using SchedulableSpecialOfferSetting::CollectOffers;

        // Declaring this overload would hide the inherited CollectOffers, hence the
        // using-declaration above. Although const, it writes to the shared offer objects: missing
        // prefabs get the defaults and upgrades get their ids.
        virtual void CollectOffers(HeroCollectOffersContext& context) const;
        // Returns null when nothing fits, which callers must expect as a normal result.
        virtual std::shared_ptr<ISpecialOffer> GetNewOffer(HeroGetNewOfferContext& context) const;

        // Designer fields.
        std::vector<HeroSpecialOfferDefinition> HeroOffers;
        // Given to new-hero offers whose own prefab reference has no valid key;
        // MultiDefaultPrefabRef does the same for upgrades.
        Engine::AssetRef SingleDefaultPrefabRef;
        Engine::AssetRef MultiDefaultPrefabRef;
        // When set, heroes the player does not own are passed over, so new-hero offers are never
        // given, though they are still collected.
        bool OnlyUpgradeOffers = false;

    protected:
        // Fills only AllOffers; the two maps stay null and are skipped. The call is virtual, so
        // upgrade settings collect their linked bundles through this same path.
        void OnCollectOffers(SpecialOfferList& result) const override
        {
            HeroCollectOffersContext context{&result};
            CollectOffers(context);
        }
    };

    // The upgrade bundles of other hero settings, offered for the hero the player leads.
    class HeroUpgradeSpecialOffersSettings final
        : public Engine::DataAssetOf<HeroUpgradeSpecialOffersSettings, HeroSpecialOfferSettings>
    {
    public:
        ENGINE_DECLARE_BASES(HeroUpgradeSpecialOffersSettings, HeroSpecialOfferSettings);

        using SchedulableSpecialOfferSetting::CollectOffers;

        // Takes bundles from the linked settings as they are. The "_multi" id and the default
        // prefab are written by the linked settings' own CollectOffers, not here.
        void CollectOffers(HeroCollectOffersContext& context) const override;
        // Involves no chance: the leading hero alone decides which bundle is considered.
        std::shared_ptr<ISpecialOffer> GetNewOffer(HeroGetNewOfferContext& context) const override;

        // Designer field.
        std::vector<Engine::AssetLink<HeroSpecialOfferSettings>> UpgradeOffers;
    };

    // Hero offers after m_DaysFromLastOffer days; the first one m_FirstOfferSafeZone days after
    // a fresh start.
    class HeroSpecialOfferScheduler final
        : public Engine::DataAssetOf<HeroSpecialOfferScheduler, DaysSinceLastOfferScheduler<HeroSpecialOfferSettings>>
    {
    public:
        // Designer field.
        int32_t m_FirstOfferSafeZone = 3;

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        // Rebuilds both maps; a null setting leaves them empty.
        void OnInitializeSetting(HeroSpecialOfferSettings* setting, Boothstrap::IZelvanGameContext*) override;
        // Returns a pretended date of the last offer, so that the usual waiting time ends after
        // the safe zone. With m_DaysFromLastOffer at 7 and a safe zone of 3, it is 4 days ago, and
        // 7 days after that is 3 days from now.
        Engine::DateTime OnGetFirstOfferAdded(const SpecialOfferPayload&, Engine::DateTime now) override
        {
            return now.AddDays(m_FirstOfferSafeZone - m_DaysFromLastOffer);
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(HeroSpecialOfferSettings& setting, const SpecialOfferList& offers,
                                                     const SpecialOfferList& activeOffers) override;

    private:
        // Borrowed from the service locator between OnInitialize and OnDeinitialize, null outside
        // that time; the same holds for m_HeroCards.
        const Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        ::Scripts::Cards::IHeroCardsService* m_HeroCards = nullptr;
        // Offers by hero id, filled by OnInitializeSetting and lent to the setting at each pick.
        // The shared pointers keep the offers alive while they are listed.
        HeroOfferMap m_SingleOffers;
        HeroOfferMap m_MultiOffers;
    };

    // A new rarity also needs a place in _rarityOrder, a name in RarityName for its preference
    // key, and a wider range in OnGetNewOffer, which counts to 3.
    enum class TripleHeroRarity : int32_t
    {
        Rare = 0,
        Epic = 1,
        Mythic = 2,
    };

    struct TripleHeroOfferDefinition
    {
        TripleHeroRarity Rarity = TripleHeroRarity::Rare;
        // Inclusive: a value of 4 admits players whose highest arena is 4. The default 0 also
        // admits players when no battle progress service is available.
        int32_t MinArenaReached = 0;
        HeroCardReference Hero1;
        HeroCardReference Hero2;
        HeroCardReference Hero3;
        // A triple without an offer is neither collected nor considered in the rotation.
        std::shared_ptr<MultipleProductsSpecialOfferWithPrefab> Offer;
    };

    class TripleHeroSpecialOfferSettings final
        : public Engine::DataAssetOf<TripleHeroSpecialOfferSettings,
                                     SchedulableSpecialOfferSettingWithPayload<SpecialOfferPayload>>
    {
    public:
        ENGINE_DECLARE_BASES(TripleHeroSpecialOfferSettings, SchedulableSpecialOfferSetting);

        // Designer field.
        std::vector<TripleHeroOfferDefinition> Triples;

    protected:
        void OnCollectOffers(SpecialOfferList& result) const override
        {
            for (const auto& triple : Triples)
                if (triple.Offer != nullptr)
                    result.push_back(triple.Offer);
        }
    };

    // A bundle of three heroes the player does not all own yet, rarities in turn (Rare, Epic,
    // Mythic) and the triples of a rarity in turn; both positions are kept in the preferences
    // under "triple_hero_offer_rotation_" + m_PersistenceId and move only when a triple is given.
    class TripleHeroSpecialOfferScheduler final
        : public Engine::DataAssetOf<TripleHeroSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<TripleHeroSpecialOfferSettings>>
    {
    public:
        // Part of the saved keys; changing it makes every rotation start again from 0.
        static constexpr const char* ROTATION_KEY_PREFIX = "triple_hero_offer_rotation_";
        // The rarity rotation stores a position in this array, so reordering it changes what an
        // already saved position means.
        static constexpr std::array<TripleHeroRarity, 3> _rarityOrder = {TripleHeroRarity::Rare, TripleHeroRarity::Epic,
                                                                         TripleHeroRarity::Mythic};

        // With the default id the key is "triple_hero_offer_rotation_default_rarity".
        std::string GetRarityKey() const { return ROTATION_KEY_PREFIX + m_PersistenceId + "_rarity"; }
        // Ends in the rarity's name, for example "triple_hero_offer_rotation_default_Epic", so
        // each rarity keeps its own position.
        std::string GetTripleKey(TripleHeroRarity rarity) const;
        // Replaces the contents of result. The pointers lead into triples, so they hold only while
        // that vector is left unchanged.
        static void CollectTriplesForRarity(const std::vector<TripleHeroOfferDefinition>& triples,
                                            TripleHeroRarity rarity, int32_t arenaReached,
                                            std::vector<const TripleHeroOfferDefinition*>& result);
        // Owning two of the three is not enough: the triple can still be offered. Without a hero
        // service nothing counts as owned.
        bool IsTripleFullyOwned(const TripleHeroOfferDefinition& triple) const;
        // Compares whole ids, unlike the new-hero check, which looks for the id inside the active
        // one.
        static bool ContainsActiveOffer(const SpecialOfferList& activeOffers, const std::string& offerId);

        // Designer fields.
        int32_t m_FirstOfferSafeZone = 3;
        // Schedulers with the same id read and write the same saved positions; a distinct id gives
        // a rotation of its own.
        std::string m_PersistenceId = "default";

    protected:
        void OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload& payload) override;
        void OnDeinitialize() override;
        // Same shift as in HeroSpecialOfferScheduler: the result may lie in the future when the
        // safe zone is the longer of the two.
        Engine::DateTime OnGetFirstOfferAdded(const SpecialOfferPayload&, Engine::DateTime now) override
        {
            return now.AddDays(m_FirstOfferSafeZone - m_DaysFromLastOffer);
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TripleHeroSpecialOfferSettings& setting, const SpecialOfferList&,
                                                     const SpecialOfferList& activeOffers) override;

    private:
        const Player::IPlayerHeroes* m_PlayerHeroes = nullptr;
        const Arena::IBattleProgressService* m_BattleProgress = nullptr;
        // Position in _rarityOrder tried first at the next pick, 0 to 2 once a pick has stored it.
        int32_t m_RarityRotation = 0;
        // Each position counts within the rarity's filtered candidates, not within Triples. When a
        // new arena admits more triples, the same number can therefore point to a different one.
        std::map<TripleHeroRarity, int32_t> m_TripleRotation;
        // Working list refilled for each rarity during a pick; a member so that its memory is
        // reused.
        std::vector<const TripleHeroOfferDefinition*> m_Candidates;
    };

    // Files the hero settings and schedulers under their designer-file names.
    void RegisterHeroSpecialOfferTypes();
} // namespace Scripts::Runtime::Shop::SpecialOffers

// The quoted names are separate from the member pointers, so renaming a C++ member does not change
// the described name. A field missing from the record is not described.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::HeroSpecialOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::HeroSpecialOfferDefinition;
    return Record<T>("HeroSpecialOfferDefinition")
        .Field("HeroCardReference", &T::HeroCardReference)
        .Field("NewHeroOffer", &T::NewHeroOffer)
        .Field("UpgradeHeroOffer", &T::UpgradeHeroOffer);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::HeroSpecialOfferSettings>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::HeroSpecialOfferSettings;
    return Record<T>("HeroSpecialOfferSettings")
        .Field("HeroOffers", &T::HeroOffers)
        .Field("SingleDefaultPrefabRef", &T::SingleDefaultPrefabRef)
        .Field("MultiDefaultPrefabRef", &T::MultiDefaultPrefabRef)
        .Field("OnlyUpgradeOffers", &T::OnlyUpgradeOffers);
}

// Names HeroSpecialOfferSettings as base, so only the field added by this type is listed.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::HeroUpgradeSpecialOffersSettings>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::HeroUpgradeSpecialOffersSettings;
    return Record<T>("HeroUpgradeSpecialOffersSettings")
        .Base<Scripts::Runtime::Shop::SpecialOffers::HeroSpecialOfferSettings>()
        .Field("UpgradeOffers", &T::UpgradeOffers);
}

// The base named here is SpecialOfferScheduler, not the DaysSinceLastOfferScheduler template in
// between, so m_DaysFromLastOffer is listed as a field of this type.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::HeroSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::HeroSpecialOfferScheduler;
    return Record<T>("HeroSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_FirstOfferSafeZone", &T::m_FirstOfferSafeZone)
        .Field("m_Conditions", &T::m_Conditions);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::TripleHeroOfferDefinition>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::TripleHeroOfferDefinition;
    return Record<T>("TripleHeroOfferDefinition")
        .Field("Rarity", &T::Rarity)
        .Field("MinArenaReached", &T::MinArenaReached)
        .Field("Hero1", &T::Hero1)
        .Field("Hero2", &T::Hero2)
        .Field("Hero3", &T::Hero3)
        .Field("Offer", &T::Offer);
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::TripleHeroSpecialOfferSettings>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::TripleHeroSpecialOfferSettings;
    return Record<T>("TripleHeroSpecialOfferSettings").Field("Triples", &T::Triples);
}

// Lists designer fields only. The rotation positions are left out because they belong to the
// player and are kept in the preferences.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::TripleHeroSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::TripleHeroSpecialOfferScheduler;
    return Record<T>("TripleHeroSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_FirstOfferSafeZone", &T::m_FirstOfferSafeZone)
        .Field("m_PersistenceId", &T::m_PersistenceId)
        .Field("m_Conditions", &T::m_Conditions);
}
