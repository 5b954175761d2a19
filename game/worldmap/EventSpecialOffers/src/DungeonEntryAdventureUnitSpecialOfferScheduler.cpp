/*
 * Turns a dungeon entry into a special offer. The enter event stores a dungeon id,
 * OnShouldAddOffer checks whether that id can yield an offer now, and OnGetNewOffer resolves the
 * same id again to return it. The settings do the lookup in two steps, from dungeon id to fraction
 * and from fraction to the high or low offer of a premium zone definition. The pending id is the
 * only state that links these calls, and it is cleared once an offer starts or the id proves
 * useless.
 */
#include "game/EventSpecialOffers/DungeonEntryAdventureUnitSpecialOfferScheduler.h"

#include "game/Dungeons/IDungeonEvents.h"

#include <algorithm>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    bool DungeonEntryAdventureUnitSpecialOfferSettings::TryGetOffer(int32_t dungeonId,
                                                                    std::shared_ptr<ISpecialOffer>& offer) const
    {
        offer = nullptr;
        const PremiumZoneVisitedSpecialOfferSettings* source = m_OfferSource.Get();
        if (source == nullptr || m_DungeonMappings.empty())
            return false;
        // The first mapping with this id wins, so a later duplicate of the same dungeon has no
        // effect on the result.
        const auto mapping =
            std::find_if(m_DungeonMappings.begin(), m_DungeonMappings.end(),
                         [&](const DungeonOfferMapping& entry) { return entry.DungeonId == dungeonId; });
        if (mapping == m_DungeonMappings.end() || !mapping->Fraction)
            return false;
        const PremiumZoneVisitedOfferDefinition* definition = source->Find(mapping->Fraction->Id());
        if (definition == nullptr)
            return false;
        if (mapping->IsHighVariant)
            offer = definition->HighOffer;
        else
            offer = definition->LowOffer;
        return offer != nullptr;
    }

    void DungeonEntryAdventureUnitSpecialOfferSettings::OnCollectOffers(SpecialOfferList& result) const
    {
        // Several dungeons can lead to the same offer, so each resolved offer is checked by id
        // against what the list already holds, including entries from before this call.
        for (const DungeonOfferMapping& mapping : m_DungeonMappings)
        {
            std::shared_ptr<ISpecialOffer> offer;
            if (!mapping.Fraction || !TryGetOffer(mapping.DungeonId, offer))
                continue;
            if (!SpecialOffersUtility::IsActive(result, offer->Id()))
                result.push_back(offer);
        }
    }

    void DungeonEntryAdventureUnitSpecialOfferScheduler::OnInitialize(
        Boothstrap::IZelvanGameContext& context, DungeonEntryAdventureUnitSpecialOfferPayload& payload)
    {
        ConditionalSpecialOffersScheduler::OnInitialize(context, payload);
        m_DungeonEvents = context.ServiceLocator().Get<Dungeons::IDungeonEvents>();
        if (m_DungeonEvents != nullptr)
            m_DungeonEvents->OnDungeonEnter() +=
                {this, &DungeonEntryAdventureUnitSpecialOfferScheduler::HandleDungeonEnter};
    }

    void DungeonEntryAdventureUnitSpecialOfferScheduler::OnDeinitialize()
    {
        // The same object and method pair as in OnInitialize is removed while the service pointer
        // is still set.
        if (m_DungeonEvents != nullptr)
            m_DungeonEvents->OnDungeonEnter() -=
                {this, &DungeonEntryAdventureUnitSpecialOfferScheduler::HandleDungeonEnter};
        m_DungeonEvents = nullptr;
        ConditionalSpecialOffersScheduler::OnDeinitialize();
    }

    void DungeonEntryAdventureUnitSpecialOfferScheduler::HandleDungeonEnter(Dungeons::DungeonData* dungeonData)
    {
        // A newer entry replaces an id that is still waiting; a null argument leaves it as it was.
        if (dungeonData != nullptr)
            m_PendingDungeonId = dungeonData->ID;
    }

    bool DungeonEntryAdventureUnitSpecialOfferScheduler::OnShouldAddOffer(
        const DungeonEntryAdventureUnitSpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
        const SpecialOfferList& activeOffers)
    {
        // Refusals here, at the cap or for an unloaded setting keep the pending id, so a later
        // call can still succeed.
        if (!m_PendingDungeonId.has_value() || !ConditionsHold())
            return false;
        if (SpecialOffersUtility::CountActiveContaining(
                activeOffers, PremiumZoneVisitedSpecialOfferScheduler::OFFER_ID_MARK) >= m_MaxActiveOffers)
            return false;
        const DungeonEntryAdventureUnitSpecialOfferSettings* setting = LoadSetting();
        if (setting == nullptr)
            return false;
        std::shared_ptr<ISpecialOffer> offer;
        // TryGetOffer returns true only with a non-null offer, so the second test can dereference
        // it. The id is dropped in either case, which stops the same fruitless lookup from
        // repeating until the next dungeon entry.
        if (!setting->TryGetOffer(*m_PendingDungeonId, offer) ||
            SpecialOffersUtility::IsActive(activeOffers, offer->Id()))
        {
            m_PendingDungeonId.reset();
            return false;
        }
        return true;
    }

    std::shared_ptr<ISpecialOffer> DungeonEntryAdventureUnitSpecialOfferScheduler::OnGetNewOffer(
        DungeonEntryAdventureUnitSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList&)
    {
        std::shared_ptr<ISpecialOffer> offer;
        if (m_PendingDungeonId.has_value())
            setting.TryGetOffer(*m_PendingDungeonId, offer);
        return offer;
    }

    void DungeonEntryAdventureUnitSpecialOfferScheduler::OnStartOffer(ISpecialOffer* offer, Engine::DateTime startedAt)
    {
        ConditionalSpecialOffersScheduler::OnStartOffer(offer, startedAt);
        // Cleared only at the start, because OnGetNewOffer still needs the id.
        m_PendingDungeonId.reset();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
