#pragma once

#include "engine/assets/AssetRef.h"
#include "framework/SpecialOffers/ISpecialOffer.h"

namespace Scripts::Runtime::Shop
{
    // An offer with a popup view of its own; it is the screen data of the special-offer popup.
    class ISpecialOfferWithPrefab : public virtual Korvel::Framework::Shop::SpecialOffers::ISpecialOffer
    {
    public:
        // The view template.
        virtual const Engine::AssetRef& PrefabReference() const = 0;
    };
} // namespace Scripts::Runtime::Shop
