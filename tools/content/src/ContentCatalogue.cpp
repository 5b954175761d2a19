/*
 * Holds what the catalogue tools share: finding the assets of a type in a content folder, a
 * session that loads them, and the command-line runner that checks or writes the result. A builder
 * opens a session on the folder and collects problems as lines of text instead of stopping at the
 * first one. The runner calls the builder and goes on to the file only when that list is empty.
 * Registering the game's types comes before everything else in a session, because assets are
 * recognised by their registered type name.
 */
#include "tools/content/ContentCatalogue.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/AtomicFile.h"
#include "game/Boothstrap/GameContent.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

namespace ContentTools
{
    namespace
    {
        // A file that cannot be opened gives an empty string, which then fails to parse as JSON
        // and is reported by the caller.
        std::string ReadFile(const std::filesystem::path& file)
        {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
    } // namespace

    // One type name stands for the whole registration, so a second session in the same process
    // does not register again.
    void RegisterGameContent()
    {
        if (!Engine::DataAssetTypes::IsRegistered("GameCardCatalogue"))
            Scripts::Runtime::Boothstrap::RegisterGameContent();
    }

    // An address is the path relative to the folder without the asset suffix, so a file in the
    // subfolder cards named knight plus the suffix becomes cards/knight.
    std::vector<std::string> AssetAddressesOfType(const std::filesystem::path& folder, const Engine::TypeInfo& type,
                                                  const std::string& skip, std::vector<std::string>& problems)
    {
        const std::string suffix = AssetFileSuffix;
        std::vector<std::filesystem::path> files;
        std::error_code failure;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, failure);
             !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure))
            if (it->is_regular_file(failure) && it->path().filename().string().ends_with(suffix))
                files.push_back(it->path());
        // Directory iteration has no fixed order; sorting keeps the addresses and the problem
        // lines in the same order on each run.
        std::sort(files.begin(), files.end());

        std::vector<std::string> addresses;
        for (const auto& file : files)
        {
            // The generic form has forward slashes on every platform, so addresses do not depend
            // on where the tool runs.
            const std::string relative = std::filesystem::relative(file, folder).generic_string();
            // Left out before it is parsed, so a damaged file at the skipped address raises no
            // problem.
            if (relative == skip + suffix)
                continue;
            const auto json = Engine::Reflect::Json::Any::parse(ReadFile(file), nullptr, false);
            if (json.is_discarded() || !json.is_object())
            {
                problems.push_back(relative + ": not a JSON object");
                continue;
            }
            const auto named = json.find("$type");
            // An object without a type name, or with one that is not registered as an asset class,
            // is passed over and is not a problem.
            if (named == json.end() || !named->is_string())
                continue;
            const auto found =
                Engine::Reflect::TypeRegistry::Find<Engine::DataAssetTypes::AssetClass>(named->get<std::string>());
            if (!found)
                continue;
            // Assets of a derived class count too, not just those of the exact type.
            if (&found.Type() == &type || found.Type().FindBase(type) != nullptr)
                addresses.push_back(relative.substr(0, relative.size() - suffix.size()));
        }
        return addresses;
    }

    ContentFolderSession::ContentFolderSession(const std::filesystem::path& folder, std::vector<std::string>& problems)
        : m_Folder(folder), m_Problems(problems)
    {
        RegisterGameContent();
        if (!std::filesystem::is_directory(folder))
        {
            // A missing folder is reported, not thrown, and no runtime is made for it.
            problems.push_back("The content folder '" + folder.string() + "' does not exist.");
            return;
        }
        Engine::RuntimeOptions options;
        options.VirtualClock = true;
        m_Runtime = std::make_unique<Engine::Runtime>(options);
        Engine::Catalog::Current().SetContentRoot(folder);
    }

    // Defaulted here, where the header of the runtime that the session owns is included.
    ContentFolderSession::~ContentFolderSession() = default;

    // Loading can fail through the error text or through an exception; both end up in `error`, so
    // callers need no handler of their own.
    std::shared_ptr<Engine::Object> ContentFolderSession::Load(const std::string& address, std::string& error)
    {
        try
        {
            return Engine::Catalog::Current().LoadPinned(address, &error);
        }
        catch (const std::exception& failure)
        {
            error = failure.what();
            return nullptr;
        }
    }

    // Returns 0 on success, 1 when the build has problems, the check fails or the write fails, and
    // 2 for a bad command line.
    int RunCatalogueTool(const std::string& tool, const std::string& address, const std::string& noun,
                         const std::function<BuiltCatalogue(const std::filesystem::path&)>& build,
                         const std::vector<std::string>& arguments)
    {
        std::filesystem::path content = "content";
        bool check = false;
        for (size_t i = 0; i < arguments.size(); ++i)
        {
            // A --content without a value after it fails this test and falls through to the usage
            // message.
            if (arguments[i] == "--content" && i + 1 < arguments.size())
                content = arguments[++i];
            else if (arguments[i] == "--check")
                check = true;
            else
            {
                std::fprintf(stderr, "usage: %s [--content DIR] [--check]\n", tool.c_str());
                return 2;
            }
        }

        const BuiltCatalogue built = build(content);
        // All problems are printed before the exit, so one run shows everything there is to mend.
        for (const std::string& problem : built.Problems)
            std::fprintf(stderr, "%s\n", problem.c_str());
        if (!built.Problems.empty())
            return 1;

        const std::filesystem::path file = content / (address + AssetFileSuffix);
        if (check)
        {
            // Compared as whole text, so a single differing byte counts as out of date, as does a
            // file that cannot be read. Checking writes nothing.
            const auto current = Engine::Storage::AtomicFile::Read(file);
            if (!current || *current != built.Text)
            {
                std::fprintf(stderr, "%s is out of date: run %s --content %s\n", file.string().c_str(), tool.c_str(),
                             content.string().c_str());
                return 1;
            }
            std::printf("%s is up to date (%zu %s)\n", file.string().c_str(), built.Items.size(), noun.c_str());
            return 0;
        }
        try
        {
            // Inside the try block, so a folder that cannot be made also ends in exit code 1.
            std::filesystem::create_directories(file.parent_path());
            Engine::Storage::AtomicFile::Write(file, built.Text);
        }
        catch (const std::exception& error)
        {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
        std::printf("%s: %zu %s\n", file.string().c_str(), built.Items.size(), noun.c_str());
        return 0;
    }
} // namespace ContentTools
