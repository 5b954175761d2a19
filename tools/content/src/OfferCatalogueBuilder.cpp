/*
 * Builds a payload from each offer settings asset, keeps it in a catalogue object under the
 * asset's address and renders that object as text. A payload that cannot be built becomes a
 * problem line and the walk goes on. Any problem leaves the text empty, and the common runner then
 * ends with an error before it touches the file.
 */
#include "tools/content/OfferCatalogueBuilder.h"

#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"

#include <exception>
#include <string>

namespace ContentTools
{
    using Scripts::Runtime::Shop::SpecialOffers::SchedulableSpecialOfferSetting;

    BuiltCatalogue BuildOfferCatalogue(const std::filesystem::path& contentFolder)
    {
        BuiltCatalogue result;
        ContentFolderSession content(contentFolder, result.Problems);
        if (!content.IsOpen())
            return result;

        // Made without its lifecycle hooks: it must not register as the game's catalogue.
        Scripts::Runtime::Shop::SpecialOffers::SpecialOffersCatalogue catalogue;
        content.ForEachAsset<SchedulableSpecialOfferSetting>(
            Engine::TypeInfo::Of<SchedulableSpecialOfferSetting>(), OfferCatalogueAddress,
            "not an offer settings asset",
            [&](const std::string& address, const SchedulableSpecialOfferSetting& setting)
            {
                // Caught for each asset, so the message can name its address and the remaining
                // assets are still examined in the same run.
                try
                {
                    catalogue.SetPayload(address, setting.BuildPayload());
                }
                catch (const std::exception& failure)
                {
                    result.Problems.push_back(address + ": " + failure.what());
                    return;
                }
                // Reached only when the payload was stored, so the items match the catalogue's
                // entries.
                result.Items.push_back(address);
            });
        if (!result.Problems.empty())
            return result;
        result.Text = CatalogueFileText(catalogue, "SpecialOffersCatalogue");
        return result;
    }

    int RunOfferCatalogueTool(const std::vector<std::string>& arguments)
    {
        return RunCatalogueTool("zelvan-offer-catalogue", OfferCatalogueAddress, "offer settings", BuildOfferCatalogue,
                                arguments);
    }
} // namespace ContentTools
