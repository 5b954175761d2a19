#pragma once

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Files the offer schedulers, the offers catalogue with its payloads and its holder under
    // their designer-file names.
    void RegisterSpecialOfferAssetTypes();
} // namespace Scripts::Runtime::Shop::SpecialOffers
