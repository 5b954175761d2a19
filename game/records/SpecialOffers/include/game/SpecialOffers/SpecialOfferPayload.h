#pragma once

#include "engine/reflect/Describe.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // What the schedulers know of a settings asset without loading it: its name (also the
    // storage key of a scheduler with a stored record) and the id of every offer it holds, in
    // collection order. Concrete payloads add rows of their own.
    class SpecialOfferPayload
    {
    public:
        virtual ~SpecialOfferPayload() = default;

        std::string Name;
        std::vector<std::string> OfferIds;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Shop::SpecialOffers::SpecialOfferPayload>()
{
    using T = Scripts::Runtime::Shop::SpecialOffers::SpecialOfferPayload;
    return Record<T>("SpecialOfferPayload").Field("Name", &T::Name).Field("OfferIds", &T::OfferIds);
}
