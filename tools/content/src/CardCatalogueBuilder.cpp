#include "tools/content/CardCatalogueBuilder.h"

#include "tools/content/ContentCatalogue.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "game/Boothstrap/GameContent.h"
#include "game/Cards/GameCard.h"
#include "game/Cards/GameCardCatalogue.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string_view>

namespace ContentTools
{
    CardCatalogue BuildCardCatalogue(const std::filesystem::path& contentFolder)
    {
        RegisterGameContent();
        CardCatalogue result;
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

        std::map<std::string, std::shared_ptr<Scripts::Cards::GameCardPayload>> payloads;
        for (const std::string& address :
             AssetAddressesOfType(contentFolder, Engine::TypeInfo::Of<Scripts::Cards::GameCard>(), CardCatalogueAddress,
                                  result.Problems))
        {
            std::string error;
            const auto asset = catalog.LoadPinned(address, &error);
            const auto* provider =
                dynamic_cast<const Scripts::Runtime::IPayloadProvider<Scripts::Cards::GameCardPayload>*>(asset.get());
            if (provider == nullptr)
            {
                result.Problems.push_back(address + ": " + (asset ? "not a card" : error));
                continue;
            }
            provider->CollectPayload(address, payloads);
            result.Cards.push_back(address);
        }
        if (!result.Problems.empty())
            return result;

        // Made without its lifecycle hooks: it must not register as the game's catalogue.
        Scripts::Cards::GameCardCatalogue catalogue;
        for (auto& [key, payload] : payloads)
            catalogue.SetPayload(key, payload);
        result.Text = CatalogueFileText(catalogue, "GameCardCatalogue");
        return result;
    }

    int RunCardCatalogueTool(const std::vector<std::string>& arguments)
    {
        return RunCatalogueTool(
            "zelvan-card-catalogue", CardCatalogueAddress, "cards",
            [](const std::filesystem::path& content)
            {
                CardCatalogue cards = BuildCardCatalogue(content);
                return BuiltCatalogue{cards.Text, cards.Cards, cards.Problems};
            },
            arguments);
    }
} // namespace ContentTools
