/*
 * Cycles through single-offer definitions with a separate stored position for each
 * m_PersistenceId. When an offer is wanted, OnGetNewOffer gets the loaded settings, builds the key
 * from the id and lets OfferRotation read and move the position under it. Schedulers with the same
 * id share one rotation, including those left at the default 0.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/SpecialOffers/DaysSinceLastOfferScheduler.h"
#include "game/SpecialOffers/DefinitionSettings.h"
#include "game/SpecialOffers/OfferRotation.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // The definitions in turn, the position kept under "cycl_off_single_index_" + m_PersistenceId.
    class CyclicalSingleSpecialOfferScheduler final
        : public Engine::DataAssetOf<CyclicalSingleSpecialOfferScheduler,
                                     DaysSinceLastOfferScheduler<CyclicalSingleSpecialOfferSettings>>
    {
    public:
        // An id of 2 gives "cycl_off_single_index_2". Changing the id of an existing asset points
        // it at another stored position.
        std::string IndexKey() const { return "cycl_off_single_index_" + std::to_string(m_PersistenceId); }

        // Designer field.
        int32_t m_PersistenceId = 0;

    protected:
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(CyclicalSingleSpecialOfferSettings& setting,
                                                     const SpecialOfferList&, const SpecialOfferList&) override
        {
            // The active offers are not looked at, so with a single definition the same first
            // offer comes back at each pick.
            return OfferRotation::Next(setting, IndexKey());
        }
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::CyclicalSingleSpecialOfferScheduler>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::CyclicalSingleSpecialOfferScheduler;
    return Record<T>("CyclicalSingleSpecialOfferScheduler")
        .Base<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferScheduler>()
        .Field("m_DaysFromLastOffer", &T::m_DaysFromLastOffer)
        .Field("m_PersistenceId", &T::m_PersistenceId)
        .Field("m_Conditions", &T::m_Conditions);
}
