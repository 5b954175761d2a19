/*
 * Looks up the competitions service for the competition schedulers through the context's service
 * locator. The template body lives here, where the service's interface is included, so a further
 * setting type needs its own instantiation line below.
 */
#include "game/SpecialOffers/CompetitionsOffersScheduler.h"

#include "game/Competitions/ICompetitionsService.h"
#include "game/SpecialOffers/DefinitionSettings.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    template <typename TSetting>
    const Competitions::ICompetitionsService* CompetitionsOffersScheduler<TSetting>::FindCompetitions(
        Boothstrap::IZelvanGameContext& context)
    {
        return context.ServiceLocator().template Get<Competitions::ICompetitionsService>();
    }

    // FindCompetitions is defined here, so the schedulers' settings are instantiated here.
    template class CompetitionsOffersScheduler<MultipleSpecialOfferSettings>;
    template class CompetitionsOffersScheduler<SingleSpecialOfferSettings>;
} // namespace Scripts::Runtime::Shop::SpecialOffers
