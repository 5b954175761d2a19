#include "tools/content/OfferCatalogueBuilder.h"

#include "engine/assets/Catalog.h"
#include "engine/runtime/Runtime.h"
#include "game/SpecialOffers/SchedulableSpecialOfferSetting.h"
#include "game/SpecialOffers/SpecialOffersCatalogue.h"

#include <memory>

namespace ContentTools
{
    using Scripts::Runtime::Shop::SpecialOffers::SchedulableSpecialOfferSetting;

    BuiltCatalogue BuildOfferCatalogue(const std::filesystem::path& contentFolder)
    {
        RegisterGameContent();
        BuiltCatalogue result;
        if (!std::filesystem::is_directory(contentFolder))
        {
            result.Problems.push_back("The content folder '" + contentFolder.string() + "' does not exist.");
            return result;
        }

        Engine::RuntimeOptions options;
        options.VirtualClock = true;
        Engine::Runtime runtime(options);
        Engine::Catalog& catalog = Engine::Catalog::Current();
        catalog.SetContentRoot(contentFolder);

        // Made without its lifecycle hooks: it must not register as the game's catalogue.
        Scripts::Runtime::Shop::SpecialOffers::SpecialOffersCatalogue catalogue;
        for (const std::string& address :
             AssetAddressesOfType(contentFolder, Engine::TypeInfo::Of<SchedulableSpecialOfferSetting>(),
                                  OfferCatalogueAddress, result.Problems))
        {
            std::string error;
            std::shared_ptr<Engine::Object> asset;
            try
            {
                asset = catalog.LoadPinned(address, &error);
            }
            catch (const std::exception& failure)
            {
                error = failure.what();
            }
            const auto* setting = dynamic_cast<const SchedulableSpecialOfferSetting*>(asset.get());
            if (setting == nullptr)
            {
                result.Problems.push_back(address + ": " + (asset ? "not an offer settings asset" : error));
                continue;
            }
            try
            {
                catalogue.SetPayload(address, setting->BuildPayload());
            }
            catch (const std::exception& failure)
            {
                result.Problems.push_back(address + ": " + failure.what());
                continue;
            }
            result.Items.push_back(address);
        }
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
