#pragma once

#include "framework/SpecialOffers/ISpecialOffer.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    class CyclicalMultipleSpecialOfferSettings;

    // The checks designers run on bundle settings. Each finding is also an error line in the log.
    struct SpecialOffersAuthoringChecks
    {
        // Each bundle id unique and ending in "_" + its position from 1; its first three products'
        // ids ending in "low_", "middle_" and "high_" + that position.
        static std::vector<std::string> CheckBundleOffers(
            const Korvel::Framework::Shop::SpecialOffers::SpecialOfferList& offers, const std::string& assetName);
        // The first offer of each of the first 6 definitions, as above.
        static std::vector<std::string> CheckCyclicalBundles(const CyclicalMultipleSpecialOfferSettings& settings);
    };
} // namespace Scripts::Runtime::Shop::SpecialOffers
