/*
 * Collects hero offers from the settings and picks the next one to give. For single heroes,
 * collecting also completes the offers with default prefabs and upgrade ids and indexes them by
 * hero, after which the setting picks at random or by the player's leading hero. For triples, the
 * scheduler filters by rarity and arena and walks two saved positions, one over rarities and one
 * within each rarity. The services fetched in OnInitialize may be null, and each pick has an
 * answer for that. A pick that finds nothing returns null.
 */
#include "game/HeroSpecialOffers/HeroSpecialOfferSchedulers.h"

#include "engine/assets/DataAssetTypes.h"
#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/HeroCards/IHeroCardsService.h"
#include "game/HeroCards/IPlayerHeroes.h"

#include <algorithm>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Engine::Storage::Prefs;

    namespace
    {
        // The hero found is thrown away, only the yes or no matters. A missing hero service means
        // not owned, which leads to new-hero offers rather than upgrades.
        bool Owns(const Player::IPlayerHeroes* heroes, int32_t heroId)
        {
            std::shared_ptr<Scripts::Cards::CardsPlayerHero> found;
            return heroes != nullptr && heroes->TryToGetHero(heroId, found);
        }

        // These names end the saved preference keys, so changing one loses that rarity's position.
        const char* RarityName(TripleHeroRarity rarity)
        {
            switch (rarity)
            {
            case TripleHeroRarity::Epic:
                return "Epic";
            case TripleHeroRarity::Mythic:
                return "Mythic";
            // Leaves the switch for the final return, which also serves a value outside the enum,
            // so every path returns a name.
            case TripleHeroRarity::Rare:
                break;
            }
            return "Rare";
        }
    } // namespace

    // ---- hero settings ----

    void HeroSpecialOfferSettings::CollectOffers(HeroCollectOffersContext& context) const
    {
        for (const HeroSpecialOfferDefinition& definition : HeroOffers)
        {
            const int32_t heroId = definition.HeroCardReference.Id();
            if (const auto& offer = definition.NewHeroOffer)
            {
                // A prefab chosen by the designer stays; only an offer without a valid key gets
                // the default.
                if (!offer->PrefabReference().IsValidKey())
                    offer->SetDefaultPrefab(SingleDefaultPrefabRef);
                if (context.AllOffers != nullptr)
                    context.AllOffers->push_back(offer);
                // Assigning by index means that the last definition for a hero wins in the map,
                // while AllOffers keeps them all.
                if (context.SingleOffers != nullptr)
                    (*context.SingleOffers)[heroId] = offer;
            }
            if (const auto& upgrade = definition.UpgradeHeroOffer)
            {
                // Built from the new-hero offer's id each time, so collecting twice does not add
                // the suffix twice: "knight" gives "knight_multi" on both runs. The shared id part
                // is what lets GetNewOffer notice an active upgrade.
                if (definition.NewHeroOffer != nullptr)
                    upgrade->m_OfferId = definition.NewHeroOffer->Id() + "_multi";
                if (!upgrade->PrefabReference().IsValidKey())
                    upgrade->SetDefaultPrefab(MultiDefaultPrefabRef);
                if (context.AllOffers != nullptr)
                    context.AllOffers->push_back(upgrade);
                if (context.MultiOffers != nullptr)
                    (*context.MultiOffers)[heroId] = upgrade;
            }
        }
    }

    std::shared_ptr<ISpecialOffer> HeroSpecialOfferSettings::GetNewOffer(HeroGetNewOfferContext& context) const
    {
        // Without the card service it cannot be known which heroes are unlocked, so nothing is
        // offered.
        if (context.HeroCardsService == nullptr)
            return nullptr;
        const std::vector<HeroCardReference> unlocked = context.HeroCardsService->GetUnlockedCards();
        std::vector<const HeroSpecialOfferDefinition*> candidates;
        for (const HeroSpecialOfferDefinition& definition : HeroOffers)
        {
            // The new-hero offer's id identifies the definition in the check below, so a
            // definition without one cannot take part.
            if (definition.NewHeroOffer == nullptr)
                continue;
            // The search is for the id inside the active offers' ids: with "knight_multi" running,
            // "knight" is found and the hero is skipped.
            const std::string id = definition.NewHeroOffer->Id();
            // An active upgrade of the same hero ("<id>_multi") holds the id too.
            const bool active = context.ActiveOffers != nullptr &&
                                std::any_of(context.ActiveOffers->begin(), context.ActiveOffers->end(),
                                            [&](const auto& offer)
                                            { return offer != nullptr && offer->Id().find(id) != std::string::npos; });
            if (active)
                continue;
            const int32_t heroId = definition.HeroCardReference.Id();
            // A hero whose card is not unlocked yet is not offered, not even as an upgrade.
            if (std::none_of(unlocked.begin(), unlocked.end(),
                             [&](const HeroCardReference& hero) { return hero.Id() == heroId; }))
                continue;
            if (OnlyUpgradeOffers && !Owns(context.PlayerHeroes, heroId))
                continue;
            // Points into HeroOffers, which this const method does not change, so the pointer
            // stays good until the choice is made.
            candidates.push_back(&definition);
        }
        if (candidates.empty())
            return nullptr;
        // With three candidates the index has to be 0, 1 or 2, so this relies on Range leaving out
        // its upper bound. The empty list was handled before, which keeps the range from being
        // empty.
        const HeroSpecialOfferDefinition& chosen =
            *candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
        // Ownership decides only now which of the two offers is given. If the owned hero's
        // definition has no upgrade, the result is null.
        if (Owns(context.PlayerHeroes, chosen.HeroCardReference.Id()))
            return chosen.UpgradeHeroOffer;
        return chosen.NewHeroOffer;
    }

    void HeroUpgradeSpecialOffersSettings::CollectOffers(HeroCollectOffersContext& context) const
    {
        for (const auto& link : UpgradeOffers)
        {
            // A link that yields no settings is skipped, and the remaining ones still count.
            const HeroSpecialOfferSettings* settings = link.Get();
            if (settings == nullptr)
                continue;
            // Reads the linked definitions directly instead of calling their CollectOffers, which
            // would bring in the new-hero offers as well.
            for (const HeroSpecialOfferDefinition& definition : settings->HeroOffers)
            {
                if (definition.UpgradeHeroOffer == nullptr)
                    continue;
                if (context.AllOffers != nullptr)
                    context.AllOffers->push_back(definition.UpgradeHeroOffer);
                // Across all links the last bundle for a hero wins, so the order of UpgradeOffers
                // matters.
                if (context.MultiOffers != nullptr)
                    (*context.MultiOffers)[definition.HeroCardReference.Id()] = definition.UpgradeHeroOffer;
            }
        }
    }

    std::shared_ptr<ISpecialOffer> HeroUpgradeSpecialOffersSettings::GetNewOffer(HeroGetNewOfferContext& context) const
    {
        // Unlike the base version, this one needs the map filled by OnInitializeSetting; the card
        // service is not consulted.
        if (context.PlayerHeroes == nullptr || context.MultiOffers == nullptr)
            return nullptr;
        const auto* hero = context.PlayerHeroes->PlayerHero();
        if (hero == nullptr)
            return nullptr;
        // The map is keyed by the definitions' HeroCardReference ids, so the lookup depends on
        // CardId using the same numbers.
        const auto found = context.MultiOffers->find(hero->CardId());
        if (found == context.MultiOffers->end() || found->second == nullptr)
            return nullptr;
        // Whole ids are compared here, so a running new-hero offer does not hold back the upgrade.
        const std::string id = found->second->Id();
        if (context.ActiveOffers != nullptr &&
            std::any_of(context.ActiveOffers->begin(), context.ActiveOffers->end(),
                        [&](const auto& offer) { return offer != nullptr && offer->Id() == id; }))
            return nullptr;
        return found->second;
    }

    // ---- hero scheduler ----

    void HeroSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload& payload)
    {
        // The base is initialized first, then this class takes its own services from the same
        // context.
        DaysSinceLastOfferScheduler::OnInitialize(context, payload);
        m_PlayerHeroes = context.ServiceLocator().Get<Player::IPlayerHeroes>();
        m_HeroCards = context.ServiceLocator().Get<::Scripts::Cards::IHeroCardsService>();
    }

    void HeroSpecialOfferScheduler::OnDeinitialize()
    {
        // The base shuts down while the service pointers are still set; they are dropped
        // afterwards.
        DaysSinceLastOfferScheduler::OnDeinitialize();
        m_PlayerHeroes = nullptr;
        m_HeroCards = nullptr;
    }

    void HeroSpecialOfferScheduler::OnInitializeSetting(HeroSpecialOfferSettings* setting,
                                                        Boothstrap::IZelvanGameContext*)
    {
        // Cleared before the null check, so the offers of a previous setting do not remain when
        // there is no new one.
        m_SingleOffers.clear();
        m_MultiOffers.clear();
        if (setting == nullptr)
            return;
        // AllOffers is null because only the lookup maps are wanted. The call still completes
        // prefabs and upgrade ids on the shared offers.
        HeroCollectOffersContext context{nullptr, &m_SingleOffers, &m_MultiOffers};
        setting->CollectOffers(context);
    }

    std::shared_ptr<ISpecialOffer> HeroSpecialOfferScheduler::OnGetNewOffer(HeroSpecialOfferSettings& setting,
                                                                            const SpecialOfferList& offers,
                                                                            const SpecialOfferList& activeOffers)
    {
        // Filled by position, so the order must match the fields of HeroGetNewOfferContext.
        // AllOffers and ActiveOffers have the same type, and swapping them would still compile.
        HeroGetNewOfferContext context{m_PlayerHeroes,  m_HeroCards,    &offers,
                                       &m_SingleOffers, &m_MultiOffers, &activeOffers};
        return setting.GetNewOffer(context);
    }

    // ---- triple hero scheduler ----

    std::string TripleHeroSpecialOfferScheduler::GetTripleKey(TripleHeroRarity rarity) const
    {
        return ROTATION_KEY_PREFIX + m_PersistenceId + "_" + RarityName(rarity);
    }

    void TripleHeroSpecialOfferScheduler::CollectTriplesForRarity(const std::vector<TripleHeroOfferDefinition>& triples,
                                                                  TripleHeroRarity rarity, int32_t arenaReached,
                                                                  std::vector<const TripleHeroOfferDefinition*>& result)
    {
        // Clearing keeps the vector's memory, so the three passes of one pick can reuse it.
        result.clear();
        // Keeps the order of the designer's list, on which the saved positions depend.
        for (const TripleHeroOfferDefinition& triple : triples)
            if (triple.Rarity == rarity && triple.Offer != nullptr && triple.MinArenaReached <= arenaReached)
                result.push_back(&triple);
    }

    bool TripleHeroSpecialOfferScheduler::IsTripleFullyOwned(const TripleHeroOfferDefinition& triple) const
    {
        // Stops at the first hero that is missing, since one is enough to make the triple worth
        // offering.
        return Owns(m_PlayerHeroes, triple.Hero1.Id()) && Owns(m_PlayerHeroes, triple.Hero2.Id()) &&
               Owns(m_PlayerHeroes, triple.Hero3.Id());
    }

    bool TripleHeroSpecialOfferScheduler::ContainsActiveOffer(const SpecialOfferList& activeOffers,
                                                              const std::string& offerId)
    {
        return std::any_of(activeOffers.begin(), activeOffers.end(),
                           [&](const auto& offer) { return offer != nullptr && offer->Id() == offerId; });
    }

    void TripleHeroSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                       SpecialOfferPayload& payload)
    {
        DaysSinceLastOfferScheduler::OnInitialize(context, payload);
        m_PlayerHeroes = context.ServiceLocator().Get<Player::IPlayerHeroes>();
        m_BattleProgress = context.ServiceLocator().Get<Arena::IBattleProgressService>();
        // Without a saved value the rotation starts at 0, the Rare entry.
        m_RarityRotation = Prefs::GetInt(GetRarityKey(), 0);
        // Gives every rarity an entry, so the lookups in OnGetNewOffer find the saved position
        // rather than a new zero.
        for (TripleHeroRarity rarity : _rarityOrder)
            m_TripleRotation[rarity] = Prefs::GetInt(GetTripleKey(rarity), 0);
        // Only an initial capacity; more than eight candidates still fit.
        m_Candidates.reserve(8);
    }

    void TripleHeroSpecialOfferScheduler::OnDeinitialize()
    {
        // The rotation positions need no saving here, because each pick writes them at once.
        DaysSinceLastOfferScheduler::OnDeinitialize();
        m_PlayerHeroes = nullptr;
        m_BattleProgress = nullptr;
    }

    std::shared_ptr<ISpecialOffer> TripleHeroSpecialOfferScheduler::OnGetNewOffer(
        TripleHeroSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList& activeOffers)
    {
        if (setting.Triples.empty())
            return nullptr;
        // Without the service the player counts as being at arena 0, so only triples that ask for
        // no arena remain.
        const int32_t arenaReached = m_BattleProgress != nullptr ? m_BattleProgress->MaxArenaReached() : 0;
        // At most one pass per rarity, beginning with the one whose turn it is; a rarity with
        // nothing to give passes its turn to the next.
        for (int32_t i = 0; i < 3; ++i)
        {
            // The second modulo brings a negative stored value into range: for i = 0 and a
            // rotation of -1, -1 % 3 is -1, plus 3 is 2, which is Mythic.
            const int32_t position = (((i + m_RarityRotation) % 3) + 3) % 3;
            const TripleHeroRarity rarity = _rarityOrder[static_cast<size_t>(position)];
            CollectTriplesForRarity(setting.Triples, rarity, arenaReached, m_Candidates);
            const auto count = static_cast<int32_t>(m_Candidates.size());
            // Also keeps the modulo by count below from dividing by zero.
            if (count == 0)
                continue;
            // The saved position may lie beyond the present list, since the number of candidates
            // can change between picks.
            const int32_t start = m_TripleRotation[rarity];
            for (int32_t j = 0; j < count; ++j)
            {
                // Wraps around the list, so each candidate is looked at once. With start 5 and
                // count 3 the order is 2, 0, 1.
                const int32_t index = (((start + j) % count) + count) % count;
                const TripleHeroOfferDefinition& triple = *m_Candidates[static_cast<size_t>(index)];
                // A skipped triple does not move the saved position; only a triple that is given
                // does.
                if (IsTripleFullyOwned(triple) || ContainsActiveOffer(activeOffers, triple.Offer->Id()))
                    continue;
                // The next pick in this rarity starts after the triple just given: with 3
                // candidates, index 2 leads back to 0.
                m_TripleRotation[rarity] = (index + 1) % count;
                // Moves to the rarity after the one that was given, not after the one tried first.
                // With a rotation of 2 and a triple found at i = 1, the rarity was position 0 and
                // the new value is 1, Epic.
                m_RarityRotation = (((i + m_RarityRotation + 1) % 3) + 3) % 3;
                // Both positions are saved before the offer is returned, so after a restart the
                // rotation goes on from here and does not repeat this triple.
                Prefs::SetInt(GetTripleKey(rarity), m_TripleRotation[rarity]);
                Prefs::SetInt(GetRarityKey(), m_RarityRotation);
                Prefs::Save();
                return triple.Offer;
            }
        }
        // Nothing was given, so neither position moved and the next attempt starts from the same
        // place.
        return nullptr;
    }

    void RegisterHeroSpecialOfferTypes()
    {
        using Engine::DataAssetTypes;
        // Each name is the same string as in the type's Describe record; the two are written
        // separately and have to be changed together.
        DataAssetTypes::Register<HeroSpecialOfferSettings>("HeroSpecialOfferSettings");
        DataAssetTypes::Register<HeroUpgradeSpecialOffersSettings>("HeroUpgradeSpecialOffersSettings");
        DataAssetTypes::Register<TripleHeroSpecialOfferSettings>("TripleHeroSpecialOfferSettings");
        DataAssetTypes::Register<HeroSpecialOfferScheduler>("HeroSpecialOfferScheduler");
        DataAssetTypes::Register<TripleHeroSpecialOfferScheduler>("TripleHeroSpecialOfferScheduler");
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
