#pragma once

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/Json.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
    class Runtime;
}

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

    // A headless runtime whose asset catalogue reads the content folder, loading the assets a
    // catalogue tool gathers through the game's own loader. A missing folder is a problem and
    // loads nothing.
    class ContentFolderSession
    {
    public:
        ContentFolderSession(const std::filesystem::path& folder, std::vector<std::string>& problems);
        ~ContentFolderSession();
        ContentFolderSession(const ContentFolderSession&) = delete;
        ContentFolderSession& operator=(const ContentFolderSession&) = delete;

        bool IsOpen() const { return m_Runtime != nullptr; }

        // Every asset of the type (as AssetAddressesOfType finds them) handed to `use` as a
        // TAsset; one that cannot be loaded, or is not a TAsset, is a problem: the load's error,
        // else "<address>: <notWhat>".
        template <typename TAsset>
        void ForEachAsset(const Engine::TypeInfo& type, const std::string& skip, const char* notWhat,
                          const std::function<void(const std::string& address, const TAsset& asset)>& use)
        {
            if (!IsOpen())
                return;
            for (const std::string& address : AssetAddressesOfType(m_Folder, type, skip, m_Problems))
            {
                std::string error;
                const std::shared_ptr<Engine::Object> asset = Load(address, error);
                const auto* typed = dynamic_cast<const TAsset*>(asset.get());
                if (typed == nullptr)
                {
                    m_Problems.push_back(address + ": " + (asset ? std::string(notWhat) : error));
                    continue;
                }
                use(address, *typed);
            }
        }

    private:
        std::shared_ptr<Engine::Object> Load(const std::string& address, std::string& error);

        std::filesystem::path m_Folder;
        std::vector<std::string>& m_Problems;
        std::unique_ptr<Engine::Runtime> m_Runtime;
    };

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
