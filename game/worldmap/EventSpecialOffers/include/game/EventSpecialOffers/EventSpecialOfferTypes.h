#pragma once

namespace Scripts::Runtime::Shop::SpecialOffers
{
    // Files the settings assets and schedulers of the event offers under their designer-file
    // names.
    void RegisterEventSpecialOfferTypes();
} // namespace Scripts::Runtime::Shop::SpecialOffers
