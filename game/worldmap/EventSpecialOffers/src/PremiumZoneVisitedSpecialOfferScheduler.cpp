/*
 * Offers a bundle for the faction of the premium zone opened last. The settings flatten their
 * definitions into a payload table of ids, from which the scheduler decides whether an offer is
 * due; the settings themselves are searched only to fetch the offer object. A PREMIUM_ZONE_OPENED
 * message stores faction, variant and a flag; OnShouldAddOffer uses up the flag and OnGetNewOffer
 * reads the other two.
 */
#include "game/EventSpecialOffers/PremiumZoneVisitedSpecialOfferScheduler.h"

#include "game/Events/ChannelId.h"
#include "game/Events/PremiumGateUnlockEventArgs.h"
#include "game/Heroes/Fraction.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Runtime::Events::ChannelId;

    namespace
    {
        // -1 stands for a definition without a faction, which still gets its row in the table.
        int32_t FractionId(const Engine::AssetLink<Heroes::Fraction>& fraction)
        {
            return fraction ? fraction->Id() : -1;
        }
    } // namespace

    std::shared_ptr<PremiumZoneVisitedSpecialOfferPayload> PremiumZoneVisitedSpecialOfferSettings::OnCollectPayload()
        const
    {
        auto payload = SchedulableSpecialOfferSettingWithDefinitions::OnCollectPayload();
        for (const PremiumZoneVisitedOfferDefinition& definition : m_OffersDefinitions)
            payload->Table.push_back({FractionId(definition.Fraction),
                                      definition.HighOffer != nullptr ? definition.HighOffer->Id() : std::string(),
                                      definition.LowOffer != nullptr ? definition.LowOffer->Id() : std::string()});
        return payload;
    }

    const PremiumZoneVisitedOfferDefinition* PremiumZoneVisitedSpecialOfferSettings::Find(int32_t fractionId) const
    {
        // If a faction is listed twice the first definition wins, and one without a faction never
        // matches, not even for -1. The result points into m_OffersDefinitions and holds only
        // while that list is unchanged.
        for (const PremiumZoneVisitedOfferDefinition& definition : m_OffersDefinitions)
            if (definition.Fraction && definition.Fraction->Id() == fractionId)
                return &definition;
        return nullptr;
    }

    void PremiumZoneVisitedSpecialOfferScheduler::OnInitialize(Boothstrap::IZelvanGameContext& context,
                                                               PremiumZoneVisitedSpecialOfferPayload& payload)
    {
        ConditionalSpecialOffersScheduler::OnInitialize(context, payload);
        m_Messages->Add(ChannelId::Map::PREMIUM_ZONE_OPENED,
                        {this, &PremiumZoneVisitedSpecialOfferScheduler::HandlePremiumZoneDiscovered});
    }

    void PremiumZoneVisitedSpecialOfferScheduler::OnDeinitialize()
    {
        m_Messages->Stop();
        ConditionalSpecialOffersScheduler::OnDeinitialize();
    }

    void PremiumZoneVisitedSpecialOfferScheduler::HandlePremiumZoneDiscovered(Events::PremiumGateUnlockEventArgs* args)
    {
        if (args == nullptr)
            return;
        // Only the id is kept, so args may die after the call. A zone opened before the last one
        // was served replaces it.
        m_ZoneFraction = args->Faction != nullptr ? std::optional<int32_t>(args->Faction->Id()) : std::nullopt;
        m_IsHighVariant = args->IsHighVariant;
        m_ShouldAddOffer = true;
    }

    bool PremiumZoneVisitedSpecialOfferScheduler::OnShouldAddOffer(const PremiumZoneVisitedSpecialOfferPayload& payload,
                                                                   Engine::DateTime, const ISpecialOfferConditions&,
                                                                   const SpecialOfferList& activeOffers)
    {
        if (!ConditionsHold() || !m_ShouldAddOffer || !m_ZoneFraction.has_value())
            return false;
        // Refusing here leaves the flag set, so the zone waits: with a limit of 2 and two matching
        // offers active, it comes through once one has ended.
        if (SpecialOffersUtility::CountActiveContaining(activeOffers, OFFER_ID_MARK) >= m_MaxActiveOffers)
            return false;
        const std::optional<std::string> id = payload.FindId(*m_ZoneFraction, m_IsHighVariant);
        if (!id.has_value() || SpecialOffersUtility::IsActive(activeOffers, *id))
            return false;
        // Makes a yes count once per opened zone; faction and variant stay for OnGetNewOffer.
        m_ShouldAddOffer = false;
        return true;
    }

    std::shared_ptr<ISpecialOffer> PremiumZoneVisitedSpecialOfferScheduler::OnGetNewOffer(
        PremiumZoneVisitedSpecialOfferSettings& setting, const SpecialOfferList&, const SpecialOfferList&)
    {
        if (!m_ZoneFraction.has_value())
            return nullptr;
        const PremiumZoneVisitedOfferDefinition* definition = setting.Find(*m_ZoneFraction);
        if (definition == nullptr)
            return nullptr;
        if (m_IsHighVariant)
            return definition->HighOffer;
        return definition->LowOffer;
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
