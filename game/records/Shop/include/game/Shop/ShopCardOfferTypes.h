#pragma once

namespace Scripts::Shop
{
    // The card-offer strategies by the names designer records give in "$type", and the two
    // strategy components for scene documents.
    void RegisterShopCardOfferTypes();
} // namespace Scripts::Shop
