/*
 * Gathers the payloads of a content folder's card assets and turns them into the text of one
 * catalogue asset. The session and the asset walk share the result's problem list, so whatever
 * goes wrong there stops the build before any text is made. The tool entry point wraps this build
 * for the common catalogue runner, which prints the problems and then checks or writes the file.
 */
#include "tools/content/CardCatalogueBuilder.h"

#include "tools/content/ContentCatalogue.h"

#include "game/Cards/GameCard.h"
#include "game/Cards/GameCardCatalogue.h"

#include <map>
#include <memory>
#include <string>

namespace ContentTools
{
    CardCatalogue BuildCardCatalogue(const std::filesystem::path& contentFolder)
    {
        CardCatalogue result;
        ContentFolderSession content(contentFolder, result.Problems);
        if (!content.IsOpen())
            return result;

        using PayloadProvider = Scripts::Runtime::IPayloadProvider<Scripts::Cards::GameCardPayload>;
        // Ordered by key, so the payloads go into the catalogue in the same order however the
        // assets were visited.
        std::map<std::string, std::shared_ptr<Scripts::Cards::GameCardPayload>> payloads;
        content.ForEachAsset<PayloadProvider>(Engine::TypeInfo::Of<Scripts::Cards::GameCard>(), CardCatalogueAddress,
                                              "not a card",
                                              [&](const std::string& address, const PayloadProvider& provider)
                                              {
                                                  provider.CollectPayload(address, payloads);
                                                  result.Cards.push_back(address);
                                              });
        // Text stays empty on this path; the runner returns 1 on any problem before it looks at
        // the text.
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
                // The runner knows only BuiltCatalogue, so the fields are passed over by position:
                // text, items, problems.
                CardCatalogue cards = BuildCardCatalogue(content);
                return BuiltCatalogue{cards.Text, cards.Cards, cards.Problems};
            },
            arguments);
    }
} // namespace ContentTools
