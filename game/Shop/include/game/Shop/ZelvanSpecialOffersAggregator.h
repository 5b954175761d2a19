#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/text/DateTime.h"
#include "framework/Core/IService.h"
#include "framework/SpecialOffers/ISpecialOffersSetting.h"

#include <memory>
#include <vector>

namespace Scripts::Runtime::Shop
{
    class ISpecialOffersAggregator : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ISpecialOffersAggregator, Korvel::Framework::Core::IService);

        // One more offer setting, with the time its offer was last made.
        virtual void AddOfferSystem(
            std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting> settingsToAdd,
            Engine::DateTime lastOfferAdded) = 0;
        // The offers on sale now.
        virtual std::vector<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*> GetActive() const = 0;
    };

    // The special offers as far as the start needs them: the aggregator keeps its offer
    // settings. Scheduling and showing the offers come with the special offers.
    class ZelvanSpecialOffersAggregator final : public ISpecialOffersAggregator
    {
    public:
        ENGINE_DECLARE_BASES(ZelvanSpecialOffersAggregator, ISpecialOffersAggregator);

        struct OfferSystem
        {
            std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting> Settings;
            Engine::DateTime LastOfferAdded;
        };

        // Unset entries are kept as they are.
        explicit ZelvanSpecialOffersAggregator(
            std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>> mOfferSystems);

        void AddOfferSystem(
            std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting> settingsToAdd,
            Engine::DateTime lastOfferAdded) override;
        // No offer is made yet.
        std::vector<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*> GetActive() const override { return {}; }

        const std::vector<OfferSystem>& OfferSystems() const { return m_OfferSystems; }

    private:
        std::vector<OfferSystem> m_OfferSystems;
    };
} // namespace Scripts::Runtime::Shop
