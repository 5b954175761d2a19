#pragma once

#include "tools/content/ContentCatalogue.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ContentTools
{
    inline constexpr const char* OfferCatalogueAddress = "assets/shop/offers/SpecialOffersCatalogue";

    // The offers catalogue of a content folder: the payload of every offer settings asset under
    // it (its name and its offers' ids, read through the game's own loader), filed under the
    // asset's address, the key the schedulers' setting references name. Items are the
    // settings' addresses.
    BuiltCatalogue BuildOfferCatalogue(const std::filesystem::path& contentFolder);

    // zelvan-offer-catalogue [--content DIR] [--check], as the card catalogue's tool.
    int RunOfferCatalogueTool(const std::vector<std::string>& arguments);
} // namespace ContentTools
