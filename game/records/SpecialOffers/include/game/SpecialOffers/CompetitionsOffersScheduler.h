/*
 * Adds a competitions service pointer to the conditional scheduler and settles which offer is
 * given, leaving the due rule to the derived class. That rule can use m_Competitions between
 * OnInitialize and OnDeinitialize.
 */
#pragma once

#include "game/SpecialOffers/ConditionalSpecialOffersScheduler.h"

#include <memory>

namespace Scripts::Runtime::Competitions
{
    class ICompetitionsService;
}

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // A competition scheduler: conditions, competitions on, and a rule of its own; it gives the
    // first offer of its settings.
    template <typename TSetting> class CompetitionsOffersScheduler : public ConditionalSpecialOffersScheduler<TSetting>
    {
    protected:
        CompetitionsOffersScheduler() = default;
        CompetitionsOffersScheduler(const CompetitionsOffersScheduler&) = default;

        void OnInitialize(Boothstrap::IZelvanGameContext& context, SpecialOfferPayload& payload) override
        {
            // The base call makes the condition instances; without it ConditionsHold would be true
            // whatever the designer set.
            ConditionalSpecialOffersScheduler<TSetting>::OnInitialize(context, payload);
            m_Competitions = FindCompetitions(context);
        }
        void OnDeinitialize() override
        {
            ConditionalSpecialOffersScheduler<TSetting>::OnDeinitialize();
            m_Competitions = nullptr;
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TSetting&, const SpecialOfferList& offers,
                                                     const SpecialOfferList&) override
        {
            // The active offers are not consulted, and settings without offers give null.
            return offers.empty() ? nullptr : offers.front();
        }

        // Not owned here, and null outside the initialized span.
        const Competitions::ICompetitionsService* m_Competitions = nullptr;

    private:
        static const Competitions::ICompetitionsService* FindCompetitions(Boothstrap::IZelvanGameContext& context);
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
