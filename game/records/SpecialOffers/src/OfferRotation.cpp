/*
 * Steps through a collection's definitions in turn, keeping the next index in the stored
 * preferences under the caller's key.
 */
#include "game/SpecialOffers/OfferRotation.h"

#include "engine/storage/Prefs.h"

namespace Scripts::Runtime::Shop::SpecialOffers
{
    std::shared_ptr<ISpecialOffer> OfferRotation::Next(const ISpecialOffersDefinitionCollection& definitions,
                                                       const std::string& key)
    {
        const int32_t count = definitions.Count();
        if (count <= 0)
            return nullptr;
        const int32_t stored = Engine::Storage::Prefs::GetInt(key, 0);
        // Brings a stale or negative value into range: with three definitions, 7 gives 1 and -1
        // gives 2.
        const int32_t index = ((stored % count) + count) % count;
        // The step is saved before the offers are read, so an empty definition cannot hold up the
        // rotation.
        Engine::Storage::Prefs::SetInt(key, (index + 1) % count);
        Engine::Storage::Prefs::Save();
        const SpecialOfferList offers = definitions.Item(index).SpecialOffers();
        return offers.empty() ? nullptr : offers.front();
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
