#pragma once

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Files the offer kinds and the time-based settings assets and schedulers under their
    // designer-file names.
    void RegisterTimeBasedSpecialOfferTypes();
} // namespace Scripts::Runtime::Shop::SpecialOffers
