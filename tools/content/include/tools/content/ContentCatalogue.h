#pragma once

#include "engine/core/TypeInfo.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/Json.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ContentTools
{
    inline constexpr const char* AssetFileSuffix = ".asset.json";

    // A generated catalogue of a content folder: the text of its file, what went into it and
    // what stopped the build (the text is then empty).
    struct BuiltCatalogue
    {
        std::string Text;
        std::vector<std::string> Items;
        std::vector<std::string> Problems;
    };

    // The addresses of the asset files under the folder ("*.asset.json") whose "$type" is the
    // class or derives from it, in address order, leaving out the one at `skip`.
    std::vector<std::string> AssetAddressesOfType(const std::filesystem::path& folder, const Engine::TypeInfo& type,
                                                  const std::string& skip, std::vector<std::string>& problems);

    // The file text of a payload catalogue made in the tool: "$type", then its fields, the
    // entries sorted by key.
    template <typename TCatalogue> std::string CatalogueFileText(TCatalogue& catalogue, const char* typeName)
    {
        catalogue.OnBeforeSerialize();
        Engine::Reflect::Json::Any file = Engine::Reflect::Json::Any::object();
        file["$type"] = typeName;
        Engine::Reflect::Json::Any fields = Engine::Reflect::FieldJson::ToValue(catalogue);
        for (auto& item : fields.items())
            file[item.key()] = std::move(item.value());
        return file.dump(2) + "\n";
    }

    // Every class the game's content files may name, registered once.
    void RegisterGameContent();

    // The command line of a catalogue tool: <tool> [--content DIR] [--check]. Builds the
    // catalogue and writes it to <content>/<address>.asset.json (atomically), or with --check
    // only compares; 0 on success, 1 for problems or an out-of-date file, 2 for a bad line.
    int RunCatalogueTool(const std::string& tool, const std::string& address, const std::string& noun,
                         const std::function<BuiltCatalogue(const std::filesystem::path&)>& build,
                         const std::vector<std::string>& arguments);
} // namespace ContentTools
