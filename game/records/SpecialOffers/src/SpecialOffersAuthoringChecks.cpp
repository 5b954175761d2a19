/*
 * Checks that the ids of bundle offers and their products follow the naming scheme, in which the
 * ending tells the place in the list. Each finding is logged as an error and also returned, so a
 * caller can act on the list.
 */
#include "game/SpecialOffers/SpecialOffersAuthoringChecks.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/SpecialOffers/DefinitionSettings.h"

#include <algorithm>
#include <array>

namespace Scripts::Runtime::Shop::SpecialOffers
{
    namespace
    {
        // The text after the last "_", and the text before it (empty without one).
        std::pair<std::string, std::string> SplitLast(const std::string& id)
        {
            // The pair holds the front part first: "a_b_3" gives "a_b" and "3". Without an
            // underscore the whole text is the second part.
            const size_t at = id.rfind('_');
            if (at == std::string::npos)
                return {std::string(), id};
            return {id.substr(0, at), id.substr(at + 1)};
        }

        std::string LastPart(const std::string& text)
        {
            return SplitLast(text).second;
        }
    } // namespace

    std::vector<std::string> SpecialOffersAuthoringChecks::CheckBundleOffers(
        const Korvel::Framework::Shop::SpecialOffers::SpecialOfferList& offers, const std::string& assetName)
    {
        static constexpr std::array<const char*, 3> Levels = {"low", "middle", "high"};
        std::vector<std::string> findings;
        std::vector<std::string> seen;
        for (size_t index = 0; index < offers.size(); ++index)
        {
            const auto& offer = offers[index];
            // A null entry is skipped but still takes up a position, so the offers after it keep
            // their numbers.
            if (offer == nullptr)
                continue;
            const std::string id = offer->Id();
            // Ids count from 1 while the findings print the index from 0.
            const std::string position = std::to_string(index + 1);
            if (std::find(seen.begin(), seen.end(), id) != seen.end())
                findings.push_back("Duplicate product id: " + id + ", index: " + std::to_string(index));
            seen.push_back(id);
            // At index 2 "pack_3" passes. The search for an underscore is needed because SplitLast
            // returns a bare "3" whole, which would otherwise match.
            if (LastPart(id) != position || id.find('_') == std::string::npos)
                findings.push_back("Incorrect product id: " + id + ", index: " + std::to_string(index));
            auto* bundle =
                dynamic_cast<Korvel::Framework::Shop::SpecialOffers::IMultipleProductsSpecialOffer*>(offer.get());
            if (bundle == nullptr)
                continue;
            const auto products = bundle->OfferProducts();
            // The first three products must be low, middle and high in that order; further ones
            // are not checked.
            for (size_t p = 0; p < products.size() && p < Levels.size(); ++p)
            {
                const std::string productId = products[p]->ProductId();
                // For the second product at index 2, "gem_middle_3" splits into "gem_middle" and
                // "3", and the last part of the head is then "middle".
                const auto [head, tail] = SplitLast(productId);
                if (tail != position || LastPart(head) != Levels[p])
                    findings.push_back("Incorrect product id: " + productId);
            }
        }
        auto log = Korvel::Framework::Logging::LoggingConfiguration::GetLogger<SpecialOffersAuthoringChecks>();
        for (const std::string& finding : findings)
            log.Error("{}", finding);
        // Logged with or without findings, so it tells that the check ran, not that it passed.
        log.Info("all offers checked for: {}", assetName);
        return findings;
    }

    std::vector<std::string> SpecialOffersAuthoringChecks::CheckCyclicalBundles(
        const CyclicalMultipleSpecialOfferSettings& settings)
    {
        // Only the first offer of each of the first six definitions is checked. A definition
        // without offers adds no entry, so those after it move up one position.
        Korvel::Framework::Shop::SpecialOffers::SpecialOfferList firsts;
        const auto& definitions = settings.Definitions();
        for (size_t index = 0; index < definitions.size() && index < 6; ++index)
            if (!definitions[index].Offers.empty())
                firsts.push_back(definitions[index].Offers.front());
        return CheckBundleOffers(firsts, settings.Name());
    }
} // namespace Scripts::Runtime::Shop::SpecialOffers
