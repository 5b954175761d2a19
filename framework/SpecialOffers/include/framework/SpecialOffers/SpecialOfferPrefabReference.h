#pragma once

#include "engine/assets/AssetRef.h"

#include <string>

namespace Korvel::Framework::Shop::SpecialOffers
{
    // A reference to an offer view asset, by the asset's GUID.
    class SpecialOfferPrefabReference : public Engine::AssetRef
    {
    public:
        SpecialOfferPrefabReference() = default;
        explicit SpecialOfferPrefabReference(std::string guid) : AssetRef(std::move(guid)) {}
    };
} // namespace Korvel::Framework::Shop::SpecialOffers
