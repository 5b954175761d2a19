#pragma once

#include "framework/SpecialOffers/ISpecialOffersSetting.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // An offer system of the game that answers its offer ids without loading its offers.
    class IZelvanSpecialOffersScheduler : public virtual Korvel::Framework::Shop::SpecialOffers::ISpecialOffersSetting
    {
    public:
        virtual std::vector<std::string> OfferIds() const = 0;
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
