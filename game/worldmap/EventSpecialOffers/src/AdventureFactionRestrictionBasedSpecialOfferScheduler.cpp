/*
 * During a running adventure, offers a bundle of a faction that the adventure doesn't restrict.
 * OnShouldAddOffer must run first, as it collects the restricted faction ids that OnGetNewOffer
 * then filters by. The faction offered last is saved and skipped the next time, so the same one
 * isn't chosen twice in a row.
 */
#include "game/EventSpecialOffers/AdventureFactionRestrictionBasedSpecialOfferScheduler.h"

#include "engine/core/Random.h"
#include "game/Adventure/IAdventureService.h"

#include <algorithm>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    void AdventureFactionRestrictionBasedSpecialOfferScheduler::OnInitializing(Boothstrap::IZelvanGameContext& context,
                                                                               SpecialOfferPayload&)
    {
        m_Adventure = context.ServiceLocator().Get<Adventure::IAdventureService>();
    }

    void AdventureFactionRestrictionBasedSpecialOfferScheduler::OnDeinitializing()
    {
        m_Adventure = nullptr;
        m_RestrictedFractions.clear();
    }

    bool AdventureFactionRestrictionBasedSpecialOfferScheduler::OnShouldAddOffer(const SpecialOfferPayload&,
                                                                                 Engine::DateTime now,
                                                                                 const ISpecialOfferConditions& input,
                                                                                 const SpecialOfferList&)
    {
        // The wait is strict: at exactly 24 hours since the last offer the answer is still no.
        if (m_Adventure == nullptr || !m_Adventure->IsUnlocked() || !m_Adventure->IsAdventureInProgress() ||
            (now - input.LastOfferAdded()).TotalHours() <= 24)
            return false;
        // Rebuilt on each call that gets past the checks, so ids of an earlier adventure don't
        // linger.
        m_RestrictedFractions.clear();
        for (const auto& fraction : m_Adventure->GetRestrictedFractions())
            if (fraction != nullptr)
                m_RestrictedFractions.push_back(fraction->Id());
        // Without restrictions there is no offer at all, even though every faction would then be
        // allowed.
        return !m_RestrictedFractions.empty();
    }

    std::shared_ptr<ISpecialOffer> AdventureFactionRestrictionBasedSpecialOfferScheduler::OnGetNewOffer(
        AdventureFactionRestrictionBasedSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList&)
    {
        AdventureLastShownFactionOfferData* data = PersistentData();
        // Without saved data -1 stands in for the last faction, which excludes nothing as long as
        // no faction has that id.
        const int32_t lastFaction = data != nullptr ? data->FactionId : -1;
        std::vector<const AdventureFactionRestrictionBasedSpecialOfferDefinition*> candidates;
        for (const auto& definition : setting.Definitions())
        {
            if (!definition.Fraction)
                continue;
            const int32_t id = definition.Fraction->Id();
            // With factions 1, 2 and 3, faction 2 restricted and 1 shown last, only 3 remains.
            // Next time 3 is the last one, so 1 is chosen.
            if (id != lastFaction && std::find(m_RestrictedFractions.begin(), m_RestrictedFractions.end(), id) ==
                                         m_RestrictedFractions.end())
                candidates.push_back(&definition);
        }
        // Also reached when the only unrestricted faction is the one shown last; the saved faction
        // then stays as it was.
        if (candidates.empty())
            return nullptr;
        // The size is passed as the upper bound, so the index relies on Range leaving that bound
        // out.
        const auto* chosen =
            candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
        if (data != nullptr)
        {
            // Stored when the offer is picked, not when it is bought or seen, so each pick counts
            // as shown.
            data->FactionId = chosen->Fraction->Id();
            SaveData();
        }
        return chosen->Offer;
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
