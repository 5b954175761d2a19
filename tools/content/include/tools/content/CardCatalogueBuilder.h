#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ContentTools
{
    // The card payload catalogue of a content folder: every card asset under it ("*.asset.json"
    // whose "$type" is a card class) read through the game's own loader, and its payloads filed
    // under the key its address gives (the payload-key rule). The catalogue's text is what the
    // game reads from assets/GameCardCatalogue.asset.json.
    struct CardCatalogue
    {
        // The catalogue file's text; empty when there were problems.
        std::string Text;
        // The addresses of the cards read, in order.
        std::vector<std::string> Cards;
        // What stopped the build (a file that cannot be read, a card that cannot be loaded).
        std::vector<std::string> Problems;
    };

    inline constexpr const char* CardCatalogueAddress = "assets/GameCardCatalogue";

    // Needs no running runtime (it makes its own). The game's content classes are registered
    // on first use.
    CardCatalogue BuildCardCatalogue(const std::filesystem::path& contentFolder);

    // The command line: zelvan-card-catalogue [--content DIR] [--check]. Writes the catalogue
    // into the content folder (or, with --check, only compares); 0 on success, 1 when the
    // build has problems or --check finds the file out of date, 2 for a bad command line.
    int RunCardCatalogueTool(const std::vector<std::string>& arguments);
} // namespace ContentTools
