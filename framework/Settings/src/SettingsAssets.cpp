/*
 * Loads settings records from JSON files and caches them by resource path and name. A path is
 * walked from the manager file down through nested "$children", and a child given as a string
 * leads into another file. The node found is turned into an object by its registered settings
 * class, then named, completed and brought up. Paths that lead nowhere give an empty result, while
 * malformed content throws SettingsLoadError with the file, setting and field.
 */
#include "framework/Settings/SettingsAssets.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"
#include "framework/Settings/BaseSettingsCollection.h"
#include "framework/Settings/SettingsTypes.h"

#include <filesystem>
#include <map>

namespace Korvel::Framework::Settings
{
    namespace
    {
        using Json = Engine::Reflect::Json::Any;

        constexpr std::string_view ManagerPath = "SettingsManager";
        constexpr std::string_view TreeRoot = "Settings";
        constexpr std::string_view FileSuffix = ".json";

        // What all calls share: the source of the files and the two caches.
        struct State
        {
            // When empty, files are read through the asset catalog.
            SettingsFileReader Reader;
            // Parsed files by address; kept while records are made from them.
            std::map<std::string, std::shared_ptr<const Json>, std::less<>> Documents;
            // Made records by resource path and asset name.
            std::map<std::string, std::shared_ptr<SettingObject>, std::less<>> Assets;
        };

        State& Store()
        {
            static State state;
            return state;
        }

        std::string FileOf(const std::string& address)
        {
            return address + std::string(FileSuffix);
        }

        [[noreturn]] void Fail(const std::string& address, const std::string& setting, std::string field,
                               std::string reason)
        {
            throw SettingsLoadError(FileOf(address), setting, std::move(field), std::move(reason));
        }

        // An unknown address, a failed load and an asset that is not text all give an empty
        // result, so the caller sees each of them as a missing file.
        std::optional<std::string> ReadThroughCatalog(const std::string& address)
        {
            Engine::Catalog& catalog = Engine::Catalog::Current();
            if (!catalog.Contains(address))
                return std::nullopt;
            std::string error;
            auto text = std::dynamic_pointer_cast<Engine::TextAsset>(catalog.LoadPinned(address, &error));
            if (text == nullptr)
                return std::nullopt;
            return text->Text();
        }

        // The parsed file, or null when there is no such file.
        std::shared_ptr<const Json> Document(const std::string& address, const std::string& setting)
        {
            State& state = Store();
            if (auto found = state.Documents.find(address); found != state.Documents.end())
                return found->second;
            std::optional<std::string> text = state.Reader ? state.Reader(address) : ReadThroughCatalog(address);
            // A missing file is not remembered, so the next request asks the source again.
            if (!text.has_value())
                return nullptr;
            auto parsed = std::make_shared<Json>();
            try
            {
                *parsed = Json::parse(*text);
            }
            catch (const std::exception& error)
            {
                Fail(address, setting, {}, std::string("the file is not valid JSON: ") + error.what());
            }
            // Stored only after parsing has succeeded; a file with invalid JSON is read again and
            // fails again on the next request.
            state.Documents.emplace(address, parsed);
            return parsed;
        }

        // A file named by a record: relative to the folder of the file that names it.
        std::string ReferencedAddress(const std::string& from, const std::string& name, const std::string& setting)
        {
            // The length test also refuses a bare ".json", which would leave no name once the
            // suffix is cut.
            if (name.size() <= FileSuffix.size() || !name.ends_with(FileSuffix))
                Fail(from, setting, {}, "\"" + name + "\" is not the name of a .json settings file");
            const std::filesystem::path folder = std::filesystem::path(from).parent_path();
            // From "a/b/Main" the name "../Units.json" becomes "a/b/../Units" and then "a/Units".
            // Normalizing has to come before the check below, because only then do surplus ".."
            // steps stand at the front: "../../../x.json" ends up as "../x" and is refused.
            std::string address =
                (folder / name.substr(0, name.size() - FileSuffix.size())).lexically_normal().generic_string();
            if (address.empty() || address.starts_with(".."))
                Fail(from, setting, {}, "\"" + name + "\" lies outside the content folder");
            return address;
        }

        // Where a resource path leads: the record's node and the file it is in.
        struct Located
        {
            std::string Path;
            std::string Name;
            std::string Address;
            std::shared_ptr<const Json> File;
            // Points into File, which keeps the parsed tree alive even after the document cache
            // has been cleared.
            const Json* Node = nullptr;
        };

        // Empty segments are kept: "Settings//Units" gives "Settings", "" and "Units", and a
        // trailing slash adds an empty last segment. The "<=" in the loop is what lets an empty
        // path or a trailing slash yield that segment.
        std::vector<std::string> Split(std::string_view path)
        {
            std::vector<std::string> segments;
            size_t start = 0;
            while (start <= path.size())
            {
                const size_t slash = path.find('/', start);
                const size_t end = slash == std::string_view::npos ? path.size() : slash;
                segments.emplace_back(path.substr(start, end - start));
                if (slash == std::string_view::npos)
                    break;
                start = slash + 1;
            }
            return segments;
        }

        // For "Settings/Units/Knight" the walk starts at the root of the manager file, takes its
        // child "Units" and then that record's child "Knight". The result is empty when a step has
        // no such child, but a file that is named and does not exist is an error.
        std::optional<Located> Locate(std::string_view path)
        {
            Located at;
            at.Address = std::string(SettingsAssets::ManagerAddress);
            at.File = Document(at.Address, std::string(path));
            if (at.File == nullptr)
                return std::nullopt;
            at.Node = at.File.get();
            // The manager is the root record itself and lies outside the "Settings" tree, so it is
            // answered before the path is split.
            if (path == ManagerPath)
            {
                at.Path = at.Name = std::string(ManagerPath);
                return at;
            }
            const std::vector<std::string> segments = Split(path);
            // "Settings" alone names no record; at least one child has to follow.
            if (segments.size() < 2 || segments.front() != TreeRoot)
                return std::nullopt;
            std::string walked(TreeRoot);
            for (size_t i = 1; i < segments.size(); ++i)
            {
                const std::string& segment = segments[i];
                if (!at.Node->is_object())
                    Fail(at.Address, walked, {}, "a settings record is a JSON object");
                auto children = at.Node->find("$children");
                if (children == at.Node->end())
                    return std::nullopt;
                if (!children->is_object())
                    Fail(at.Address, walked, "$children", "expected an object of named children");
                auto child = children->find(segment);
                // Extended before the child is examined, so that errors about the child carry its
                // own path and not its parent's.
                walked += "/" + segment;
                if (child == children->end())
                    return std::nullopt;
                if (child->is_string())
                {
                    // The name is resolved against the file that contains it, so at.Address must
                    // still be the old one here.
                    const std::string address = ReferencedAddress(at.Address, child->get<std::string>(), walked);
                    auto file = Document(address, walked);
                    if (file == nullptr)
                        Fail(at.Address, walked, {}, "the file \"" + child->get<std::string>() + "\" does not exist");
                    // The switch to the new file comes last, because child points into the tree
                    // that at.File has held until now and the error above still needs it.
                    at.Address = address;
                    at.File = std::move(file);
                    at.Node = at.File.get();
                }
                else if (child->is_object())
                {
                    // An inline child lives in the same file, so Address and File stay as they
                    // are.
                    at.Node = &*child;
                }
                else
                {
                    Fail(at.Address, walked, {}, "a child is a settings record or the name of its file");
                }
            }
            at.Path = walked;
            at.Name = segments.back();
            return at;
        }

        // Builds one record from node. For a variant, node is the replacement record while at.Node
        // is still the base record, which supplies the children. The class comes from "$type" or,
        // if that is absent, from the requested type.
        std::shared_ptr<SettingObject> Make(const Located& at, const Json& node, const std::string& name,
                                            const Engine::TypeInfo* type, bool variant)
        {
            // Errors in a variant show both names, as in "Settings/Units/Knight (Knight[B])".
            const std::string setting = variant ? at.Path + " (" + name + ")" : at.Path;
            if (!node.is_object())
                Fail(at.Address, setting, {}, "a settings record is a JSON object");
            std::string typeName;
            // An explicit "$type" wins over the requested type, so the object made may be of
            // another class than the caller asked for. OfType filters such results out afterwards.
            if (auto named = node.find("$type"); named != node.end())
            {
                if (!named->is_string())
                    Fail(at.Address, setting, "$type", "expected the name of a settings class");
                typeName = named->get<std::string>();
            }
            else if (const auto implied = type != nullptr ? SettingsTypes::Find(*type) : SettingsTypes::Entry{})
            {
                typeName = implied.Name();
            }
            else
            {
                Fail(at.Address, setting, "$type", "the record names no settings class");
            }
            const SettingsTypes::Entry entry = SettingsTypes::Find(typeName);
            if (!entry)
                Fail(at.Address, setting, "$type", "no settings class is registered as \"" + typeName + "\"");
            if (variant && node.contains("$children"))
                Fail(at.Address, setting, "$children",
                     "a variant replaces one record; its children are those of the base record");

            std::shared_ptr<SettingObject> made = entry->Create();
            try
            {
                // Format errors know only the field and the reason; the file and setting are added
                // when they are rethrown.
                entry->Read(node, *made);
            }
            catch (const Engine::Reflect::FormatError& error)
            {
                Fail(at.Address, setting, error.Path(), error.Reason());
            }
            made->SetName(name);
            // Done after Read, so that the child names replace any keys that reading has put
            // there. The children are only listed here and not loaded.
            if (auto* collection = dynamic_cast<BaseSettingsCollection*>(made.get()))
            {
                // A variant has the children of its base record.
                collection->K.clear();
                if (auto children = at.Node->find("$children"); children != at.Node->end())
                {
                    if (!children->is_object())
                        Fail(at.Address, at.Path, "$children", "expected an object of named children");
                    for (const auto& child : children->items())
                        collection->K.push_back(SettingKey{child.key(), {}});
                }
            }
            // The name has to be set by now, because the broken guid message quotes it. A bad id
            // is logged inside this call, so the record is still brought up and returned.
            made->CompleteDeserialization();
            made->BringUp();
            return made;
        }

        std::shared_ptr<SettingObject> Cached(const Located& at, const Json& node, const std::string& name,
                                              const Engine::TypeInfo* type, bool variant)
        {
            State& state = Store();
            // A base record and its variants share a path and differ by name, such as "Knight" and
            // "Knight[B]". The requested type is not part of the key, so a record without "$type"
            // keeps the class it got when it was first made.
            const std::string key = at.Path + "\n" + name;
            if (auto found = state.Assets.find(key); found != state.Assets.end())
                return found->second;
            auto made = Make(at, node, name, type, variant);
            // Reached only when Make succeeds, so a record that failed to load is tried again next
            // time.
            state.Assets.emplace(key, made);
            return made;
        }

        bool OfType(const std::shared_ptr<SettingObject>& asset, const Engine::TypeInfo* type)
        {
            return asset != nullptr && (type == nullptr || asset->GetSettingType().IsA(*type));
        }
    } // namespace

    // The message is built first, since the base class is initialized before the members; only
    // then are the strings moved out.
    SettingsLoadError::SettingsLoadError(std::string file, std::string setting, std::string field, std::string reason)
        : std::runtime_error("Settings file \"" + file + "\", setting \"" + setting + "\"" +
                             (field.empty() ? std::string() : ", field \"" + field + "\"") + ": " + reason),
          m_File(std::move(file)), m_Setting(std::move(setting)), m_Field(std::move(field)), m_Reason(std::move(reason))
    {
    }

    // Gives null both for a path that leads nowhere and for a record of another type. In the
    // second case the record has been made and stays cached.
    std::shared_ptr<SettingObject> SettingsAssets::Load(std::string_view path, const Engine::TypeInfo* type)
    {
        auto at = Locate(path);
        if (!at.has_value())
            return nullptr;
        auto asset = Cached(*at, *at->Node, at->Name, type, false);
        return OfType(asset, type) ? asset : nullptr;
    }

    std::vector<std::shared_ptr<SettingObject>> SettingsAssets::LoadAll(std::string_view path,
                                                                        const Engine::TypeInfo* type)
    {
        std::vector<std::shared_ptr<SettingObject>> found;
        auto at = Locate(path);
        if (!at.has_value())
            return found;
        // The base record comes first in the list. If its type does not fit, it is left out and
        // the variants are still tried.
        if (auto asset = Cached(*at, *at->Node, at->Name, type, false); OfType(asset, type))
            found.push_back(std::move(asset));
        auto variants = at->Node->is_object() ? at->Node->find("$variants") : at->Node->end();
        if (variants == at->Node->end())
            return found;
        if (!variants->is_object())
            Fail(at->Address, at->Path, "$variants", "expected an object of variant records by group name");
        // The group name goes in brackets after the base name, so group "B" of "Knight" becomes
        // "Knight[B]".
        for (const auto& variant : variants->items())
            if (auto asset = Cached(*at, variant.value(), at->Name + "[" + variant.key() + "]", type, true);
                OfType(asset, type))
                found.push_back(std::move(asset));
        return found;
    }

    void SettingsAssets::UnloadUnusedAssets()
    {
        State& state = Store();
        // A count of one means that the cache is the only owner. Records held elsewhere stay, so
        // later loads return the same object.
        std::erase_if(state.Assets, [](const auto& item) { return item.second.use_count() == 1; });
        // Parsed files are dropped in any case; the next request for one reads and parses it
        // again.
        state.Documents.clear();
    }

    void SettingsAssets::SetReader(SettingsFileReader reader)
    {
        // Reset has to come first because it clears the reader too; in the other order the new
        // reader would be lost. It also drops what was loaded through the previous one.
        Reset();
        Store().Reader = std::move(reader);
    }

    // Records that callers still hold live on, but a later load of the same path makes a new
    // object.
    void SettingsAssets::Reset()
    {
        State& state = Store();
        state.Assets.clear();
        state.Documents.clear();
        state.Reader = nullptr;
    }
} // namespace Korvel::Framework::Settings
