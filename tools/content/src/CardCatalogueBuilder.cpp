#include "tools/content/CardCatalogueBuilder.h"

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
    namespace
    {
        constexpr std::string_view AssetSuffix = ".asset.json";

        // Every class the game's content files may name.
        void RegisterContent()
        {
            if (!Engine::DataAssetTypes::IsRegistered("GameCardCatalogue"))
                Scripts::Runtime::Boothstrap::RegisterGameContent();
        }

        std::string ReadFile(const std::filesystem::path& file)
        {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }

        // The card assets under the folder, by address, in address order.
        std::vector<std::string> CardAddresses(const std::filesystem::path& folder, std::vector<std::string>& problems)
        {
            std::vector<std::filesystem::path> files;
            std::error_code failure;
            for (auto it = std::filesystem::recursive_directory_iterator(folder, failure);
                 !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure))
                if (it->is_regular_file(failure) && it->path().filename().string().ends_with(AssetSuffix))
                    files.push_back(it->path());
            std::sort(files.begin(), files.end());

            const Engine::TypeInfo& card = Engine::TypeInfo::Of<Scripts::Cards::GameCard>();
            std::vector<std::string> addresses;
            for (const auto& file : files)
            {
                const std::string relative = std::filesystem::relative(file, folder).generic_string();
                if (relative == std::string(CardCatalogueAddress) + std::string(AssetSuffix))
                    continue;
                const auto json = Engine::Reflect::Json::Any::parse(ReadFile(file), nullptr, false);
                if (json.is_discarded() || !json.is_object())
                {
                    problems.push_back(relative + ": not a JSON object");
                    continue;
                }
                const auto type = json.find("$type");
                if (type == json.end() || !type->is_string())
                    continue;
                const auto found =
                    Engine::Reflect::TypeRegistry::Find<Engine::DataAssetTypes::AssetClass>(type->get<std::string>());
                if (!found)
                    continue;
                if (&found.Type() == &card || found.Type().FindBase(card) != nullptr)
                    addresses.push_back(relative.substr(0, relative.size() - AssetSuffix.size()));
            }
            return addresses;
        }
    } // namespace

    CardCatalogue BuildCardCatalogue(const std::filesystem::path& contentFolder)
    {
        RegisterContent();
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
        for (const std::string& address : CardAddresses(contentFolder, result.Problems))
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
        catalogue.OnBeforeSerialize();
        Engine::Reflect::Json::Any file = Engine::Reflect::Json::Any::object();
        file["$type"] = "GameCardCatalogue";
        Engine::Reflect::Json::Any fields = Engine::Reflect::FieldJson::ToValue(catalogue);
        for (auto& item : fields.items())
            file[item.key()] = std::move(item.value());
        result.Text = file.dump(2) + "\n";
        return result;
    }

    int RunCardCatalogueTool(const std::vector<std::string>& arguments)
    {
        std::filesystem::path content = "content";
        bool check = false;
        for (size_t i = 0; i < arguments.size(); ++i)
        {
            if (arguments[i] == "--content" && i + 1 < arguments.size())
                content = arguments[++i];
            else if (arguments[i] == "--check")
                check = true;
            else
            {
                std::fprintf(stderr, "usage: zelvan-card-catalogue [--content DIR] [--check]\n");
                return 2;
            }
        }

        const CardCatalogue built = BuildCardCatalogue(content);
        for (const std::string& problem : built.Problems)
            std::fprintf(stderr, "%s\n", problem.c_str());
        if (!built.Problems.empty())
            return 1;

        const std::filesystem::path file = content / (std::string(CardCatalogueAddress) + std::string(AssetSuffix));
        if (check)
        {
            const auto current = Engine::Storage::AtomicFile::Read(file);
            if (!current || *current != built.Text)
            {
                std::fprintf(stderr, "%s is out of date: run zelvan-card-catalogue --content %s\n",
                             file.string().c_str(), content.string().c_str());
                return 1;
            }
            std::printf("%s is up to date (%zu cards)\n", file.string().c_str(), built.Cards.size());
            return 0;
        }
        try
        {
            std::filesystem::create_directories(file.parent_path());
            Engine::Storage::AtomicFile::Write(file, built.Text);
        }
        catch (const std::exception& error)
        {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        std::printf("%s: %zu cards\n", file.string().c_str(), built.Cards.size());
        return 0;
    }
} // namespace ContentTools
