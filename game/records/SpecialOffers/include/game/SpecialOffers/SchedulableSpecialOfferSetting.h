#pragma once

#include "engine/assets/DataAsset.h"
#include "framework/SpecialOffers/ISpecialOffersDefinition.h"
#include "game/Runtime/IPayloadProvider.h"
#include "game/SpecialOffers/ISpecialOffersDefinitionCollection.h"
#include "game/SpecialOffers/SpecialOfferPayload.h"
#include "game/SpecialOffers/SpecialOffersUtility.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;
    using Korvel::Framework::Shop::SpecialOffers::ISpecialOffersDefinition;
    using Korvel::Framework::Shop::SpecialOffers::SpecialOfferList;

    using PayloadMap = std::map<std::string, std::shared_ptr<SpecialOfferPayload>>;

    // Designer asset of a scheduler: the offers, with their graphics and products. Schedulers
    // load it only when an offer is needed; its payload stands in for it the rest of the time.
    class SchedulableSpecialOfferSetting : public Engine::DataAsset, public IPayloadProvider<SpecialOfferPayload>
    {
    public:
        // Appends the asset's offers.
        void CollectOffers(SpecialOfferList& result) const { OnCollectOffers(result); }
        void CollectPayload(const std::string&, PayloadMap& payloads) const override { OnCollectPayload(payloads); }
        // The payload of the asset as it stands, for the content build that fills the catalogue.
        virtual std::shared_ptr<SpecialOfferPayload> BuildPayload() const = 0;

    protected:
        SchedulableSpecialOfferSetting() = default;
        SchedulableSpecialOfferSetting(const SchedulableSpecialOfferSetting&) = default;

        virtual void OnCollectPayload(PayloadMap& result) const = 0;
        virtual void OnCollectOffers(SpecialOfferList& result) const = 0;
    };

    // A settings asset whose payload is a TPayload built from its offers.
    template <typename TPayload> class SchedulableSpecialOfferSettingWithPayload : public SchedulableSpecialOfferSetting
    {
    public:
        // The payload of the asset as it stands: its name and its offers' ids in order,
        // duplicates kept. Concrete settings with rows of their own add them to it.
        std::shared_ptr<SpecialOfferPayload> BuildPayload() const override { return OnCollectPayload(); }

        virtual std::shared_ptr<TPayload> OnCollectPayload() const
        {
            SpecialOfferList offers;
            offers.reserve(256);
            CollectOffers(offers);
            auto payload = std::make_shared<TPayload>();
            payload->Name = Name();
            for (const auto& offer : offers)
                payload->OfferIds.push_back(offer->Id());
            return payload;
        }

    protected:
        SchedulableSpecialOfferSettingWithPayload() = default;
        SchedulableSpecialOfferSettingWithPayload(const SchedulableSpecialOfferSettingWithPayload&) = default;

        // The catalogue is prepared asset data: nothing is collected while the game runs.
        void OnCollectPayload(PayloadMap&) const final {}
    };

    // A settings asset that lists its offers in definitions (TDefinition, an ISpecialOffersDefinition).
    template <typename TDefinition, typename TPayload>
    class SchedulableSpecialOfferSettingWithDefinitions : public SchedulableSpecialOfferSettingWithPayload<TPayload>,
                                                          public ISpecialOffersDefinitionCollection
    {
    public:
        const std::vector<TDefinition>& Definitions() const { return m_OffersDefinitions; }
        int32_t Count() const override { return static_cast<int32_t>(m_OffersDefinitions.size()); }
        const ISpecialOffersDefinition& Item(int32_t index) const override
        {
            return m_OffersDefinitions.at(static_cast<size_t>(index));
        }

        // Designer field.
        std::vector<TDefinition> m_OffersDefinitions;

    protected:
        SchedulableSpecialOfferSettingWithDefinitions() = default;
        SchedulableSpecialOfferSettingWithDefinitions(const SchedulableSpecialOfferSettingWithDefinitions&) = default;

        // Definitions in order, each definition's offers in its own order.
        void OnCollectOffers(SpecialOfferList& result) const override
        {
            SpecialOffersUtility::CollectOffers(this, result);
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
