/*
 * Keeps a list of offer settings, each with the time an offer was last added, and reports how many
 * it was built with. It schedules and shows nothing itself.
 */
#include "game/Shop/ZelvanSpecialOffersAggregator.h"

#include "game/BoothstrapCore/StandIns.h"

#include <string>

namespace Scripts::Runtime::Shop
{
    ZelvanSpecialOffersAggregator::ZelvanSpecialOffersAggregator(
        std::vector<std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting>> mOfferSystems)
    {
        m_OfferSystems.reserve(mOfferSystems.size());
        // Settings given at construction start with a default time, whereas AddOfferSystem takes
        // the time from its caller.
        for (auto& settings : mOfferSystems)
            m_OfferSystems.push_back({std::move(settings), Engine::DateTime()});
        Boothstrap::StandIns::Say("special offers", "the real aggregator would schedule and show the offers of " +
                                                        std::to_string(m_OfferSystems.size()) + " offer settings");
    }

    void ZelvanSpecialOffersAggregator::AddOfferSystem(
        std::shared_ptr<Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting> settingsToAdd,
        Engine::DateTime lastOfferAdded)
    {
        // Appends without looking for duplicates, so settings added twice are listed twice.
        m_OfferSystems.push_back({std::move(settingsToAdd), lastOfferAdded});
    }
} // namespace Scripts::Runtime::Shop
