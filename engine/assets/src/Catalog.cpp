/*
 * Keeps a table from address to asset and makes the assets on demand from content files,
 * registered template builders or objects added in memory. Start queues an operation under its
 * resolved address, and the phase hook finishes it in a later frame through CompleteDue and
 * Finish; LoadPinned skips the queue. Both end in Acquire, which makes or reuses the object and
 * either counts a user or pins it. Release leads to Drop, which unloads an unpinned asset with its
 * last user. An operation counts only for the catalogue whose serial it carries.
 */
#include "engine/assets/Catalog.h"

#include "BuiltInVisuals.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/BakedContent.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/assets/TemplateRegistry.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Engine
{
    namespace
    {
        // Numbers the catalogues across the process, so that an operation outliving its catalogue
        // is not released or completed against the next one: Release and Complete compare serials.
        std::atomic<uint64_t> s_NextSerial{1};

        // A double extension names the kind of file, so it goes as a whole.
        constexpr std::string_view CompoundSuffixes[] = {".asset.json", ".scene.json", ".template.json",
                                                         ".controller.json", ".override.json"};

        std::string SuffixOf(const std::string& fileName)
        {
            // The compound suffixes go first: "Hero.controller.json" gives ".controller.json",
            // where the search for the last dot would give ".json". A file called just
            // ".asset.json" fails the size test and gives ".json"; a name without a dot, or with
            // only a leading one, has no suffix.
            for (std::string_view suffix : CompoundSuffixes)
                if (fileName.size() > suffix.size() && fileName.ends_with(suffix))
                    return std::string(suffix);
            const auto dot = fileName.find_last_of('.');
            return dot == std::string::npos || dot == 0 ? std::string() : fileName.substr(dot);
        }

        std::string LastSegment(const std::string& address)
        {
            const auto slash = address.find_last_of('/');
            return slash == std::string::npos ? address : address.substr(slash + 1);
        }

        // The regular files under a folder, as '/'-separated paths relative to it: a linked file
        // counts, a linked folder is not walked, a folder that cannot be read is left out. Plain
        // calls on the names the directory hands back, with no path object per entry: the
        // content folder has a thousand files and is read at every start.
        void ListFiles(int folder, const std::string& prefix, std::vector<std::string>& files)
        {
            // On success the stream owns the descriptor and closedir closes it at the end; on
            // failure it is still this function's to close.
            DIR* directory = fdopendir(folder);
            if (directory == nullptr)
            {
                close(folder);
                return;
            }
            while (const dirent* item = readdir(directory))
            {
                const std::string_view name = item->d_name;
                if (name == "." || name == "..")
                    continue;
                // Some file systems do not report the type in the directory entry. Then the entry
                // itself is asked, links not followed, so a link still shows up as a link for the
                // next step.
                unsigned char type = item->d_type;
                struct stat status = {};
                if (type == DT_UNKNOWN && fstatat(dirfd(directory), item->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
                    type = S_ISDIR(status.st_mode)   ? DT_DIR
                           : S_ISREG(status.st_mode) ? DT_REG
                           : S_ISLNK(status.st_mode) ? DT_LNK
                                                     : DT_UNKNOWN;
                // Now the link is followed. One that leads to a folder, or nowhere, becomes
                // unknown and matches neither branch below, so a link back to a parent folder
                // cannot make the walk endless.
                if (type == DT_LNK)
                    type = fstatat(dirfd(directory), item->d_name, &status, 0) == 0 && S_ISREG(status.st_mode)
                               ? DT_REG
                               : DT_UNKNOWN;
                if (type == DT_REG)
                    files.push_back(prefix + item->d_name);
                else if (type == DT_DIR)
                {
                    const int inner = openat(dirfd(directory), item->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                    if (inner >= 0)
                        ListFiles(inner, prefix + item->d_name + "/", files);
                }
            }
            closedir(directory);
        }

        // std::filesystem::path's order, segment by segment ("a/b" before "a-b"): of two files
        // with one address, the first in this order is kept.
        bool InPathOrder(const std::string& left, const std::string& right)
        {
            // In plain byte order '-' (45) comes before '/' (47), so "a-b" would precede "a/b";
            // the rank of -1 puts the separator below every byte. The cast through unsigned char
            // gives bytes from 128 up the same place whether char is signed or not.
            const auto rank = [](char c) { return c == '/' ? -1 : static_cast<int>(static_cast<unsigned char>(c)); };
            return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                                [&rank](char a, char b) { return rank(a) < rank(b); });
        }

        void RunGuarded(const std::function<void()>& call)
        {
            // A standard exception from a callback ends here as a log line, so the callbacks after
            // it and the completion of the task still go ahead.
            try
            {
                call();
            }
            catch (const std::exception& error)
            {
                Log::Get("Engine.Catalog").Error("Exception: {}", error.what());
            }
        }
    } // namespace

    Catalog::Catalog(Runtime& runtime) : m_Runtime(runtime), m_Serial(s_NextSerial.fetch_add(1))
    {
        m_Hook = m_Runtime.AddPhaseHook(
            FramePhase::IoCompletions, [this] { CompleteDue(); }, 50);
        // These are memory entries, which SetContentRoot leaves in place; a content file that
        // comes to the same address is passed over.
        AddBuiltInVisuals(*this);
    }

    Catalog::~Catalog()
    {
        m_Runtime.RemovePhaseHook(m_Hook);
        // Loads still pending can never complete; their awaiters are dropped.
        m_Pending.clear();
    }

    // Throws without a runtime; code that can run outside one checks Runtime::Current()
    // beforehand, as AssetRef::IsValidKey does.
    Catalog& Catalog::Current()
    {
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            throw std::logic_error("The asset catalogue needs a running runtime.");
        return runtime->Extension<Catalog>();
    }

    void Catalog::SetContentRoot(const std::filesystem::path& root)
    {
        // File entries go together with their labels, user counts and hold on loaded assets.
        // Memory and template entries, GUIDs and registered loaders stay.
        std::erase_if(m_Entries, [](const auto& item) { return item.second.Source == SourceKind::File; });
        m_PrimaryKeys.clear();
        m_Bundles.clear();
        m_ContentRoot = root;
        // Scans one folder into the table. The first file at an address keeps it, so the order of
        // the two calls below sets the precedence; for the second, a taken address is expected and
        // not logged.
        const auto scan = [this](const std::filesystem::path& folder, bool warnTwice)
        {
            std::vector<std::string> files;
            const int top = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (top >= 0)
                ListFiles(top, std::string(), files);
            std::sort(files.begin(), files.end(), InPathOrder);

            std::map<std::string, std::string, std::less<>> resolvedFolders;
            for (std::string& listed : files)
            {
                const std::filesystem::path file = folder / listed;
                std::string relative = std::move(listed);
                // The path as listed, for the messages and the suffix; relative may be cut down to
                // the part inside a bundle.
                const std::string shown = relative;
                // "packs/<pack>/<bundle>/<path>": the bundle's file has the address of <path>.
                std::string bundle;
                // "packs/base/ui/icons/Star.png" has its pack slash at 10 and its bundle slash at
                // 13, so the bundle is "ui" and the rest, "icons/Star.png", ends as the address
                // "icons/Star". A file directly in a pack folder, or an empty pack or bundle name,
                // fails the tests and keeps its whole path.
                if (relative.starts_with("packs/"))
                {
                    const auto packEnd = relative.find('/', 6);
                    const auto bundleEnd = packEnd == std::string::npos ? packEnd : relative.find('/', packEnd + 1);
                    if (packEnd != std::string::npos && packEnd > 6 && bundleEnd != std::string::npos &&
                        bundleEnd > packEnd + 1)
                    {
                        bundle = relative.substr(packEnd + 1, bundleEnd - packEnd - 1);
                        const std::string inner = relative.substr(bundleEnd + 1);
                        auto [known, added] = m_Bundles.try_emplace(bundle);
                        // Resolved once per bundle folder.
                        auto [resolved, fresh] = resolvedFolders.try_emplace(relative.substr(0, bundleEnd));
                        if (fresh)
                        {
                            // Stored resolved because OpenBundle compares this text with a folder
                            // it has resolved the same way.
                            std::error_code unresolved;
                            resolved->second = std::filesystem::weakly_canonical(folder / resolved->first, unresolved)
                                                   .generic_string();
                        }
                        const std::string& bundleFolder = resolved->second;
                        if (added)
                            known->second.Folder = bundleFolder;
                        else if (bundleFolder != known->second.Folder)
                        {
                            Log::Get("Engine.Catalog")
                                .Warning("Two packs have the bundle '{}'; '{}' is left out.", bundle, shown);
                            continue;
                        }
                        relative = inner;
                    }
                }
                const std::string suffix = SuffixOf(LastSegment(shown));
                // "ui/Hero.asset.json" gives "ui/Hero", so files that differ in suffix alone
                // compete for one address.
                const std::string address = relative.substr(0, relative.size() - suffix.size());
                if (address.empty() || m_Entries.contains(address))
                {
                    if (!address.empty() && warnTwice)
                        Log::Get("Engine.Catalog")
                            .Warning("Two content files have the address '{}'; '{}' is left out.", address, shown);
                    continue;
                }
                Entry entry;
                entry.Address = address;
                entry.Source = SourceKind::File;
                entry.File = file;
                entry.Suffix = suffix;
                entry.Bundle = bundle;
                m_Entries.emplace(address, std::move(entry));
                // A second way in for double extensions: "ui/Hero.asset.json" is also found as
                // "ui/Hero.asset". The 5 is the length of ".json"; a plain "ui/Hero.json" is left
                // out, as cutting it gives the address itself.
                if (relative.ends_with(".json") && suffix.size() > 5)
                    m_PrimaryKeys.emplace(relative.substr(0, relative.size() - 5), address);
            }
        };

        std::error_code failure;
        const bool hasRoot = !root.empty() && std::filesystem::is_directory(root, failure);
        if (!root.empty() && !hasRoot)
            Log::Get("Engine.Catalog").Warning("The content folder '{}' does not exist.", root.string());
        if (hasRoot)
            scan(root, true);
        // After the content folder, so that a committed file stands in for a baked one.
        const std::filesystem::path& baked = BakedContent::Root();
        if (!baked.empty() && std::filesystem::is_directory(baked, failure))
            scan(baked, false);
        // Last, because AddLabel attaches a label only to an asset whose key can be resolved by
        // then.
        if (hasRoot)
            ReadLabels(root / "labels.json");
    }

    void Catalog::ReadLabels(const std::filesystem::path& file)
    {
        std::error_code failure;
        if (!std::filesystem::is_regular_file(file, failure))
            return;
        std::ifstream in(file, std::ios::binary);
        // With exceptions off, malformed JSON parses to a discarded value, which is no object and
        // takes the same way out as a wrong shape.
        const nlohmann::json labels = nlohmann::json::parse(in, nullptr, false);
        if (!labels.is_object())
        {
            Log::Get("Engine.Catalog")
                .Warning("The labels file '{}' is not a JSON object; no labels are read.", file.string());
            return;
        }
        for (const auto& [label, keys] : labels.items())
        {
            // {"preload": ["ui/Hero", 3], "x": "ui/Star"} labels ui/Hero alone: members that are
            // not arrays and keys that are not texts are skipped without a message.
            if (!keys.is_array())
                continue;
            for (const auto& key : keys)
                if (key.is_string())
                    AddLabel(key.get<std::string>(), label);
        }
    }

    void Catalog::AddLabel(std::string_view key, std::string label)
    {
        // Resolve accepts a GUID or primary key as well, and FindEntry makes the entry of a
        // registered template, so a template can carry labels before it is first built.
        Entry* entry = FindEntry(Resolve(key));
        if (entry == nullptr)
        {
            Log::Get("Engine.Catalog").Warning("No asset has the key '{}'; it gets no label '{}'.", key, label);
            return;
        }
        if (std::find(entry->Labels.begin(), entry->Labels.end(), label) == entry->Labels.end())
            entry->Labels.push_back(std::move(label));
    }

    std::vector<ResourceLocation> Catalog::Locations(std::string_view label)
    {
        // Gathered first, since loading can add entries to the table walked here. Each labelled
        // asset is really loaded, and pinned, because its type is read from the object; one that
        // fails is left out of the result.
        std::vector<std::string> addresses;
        for (const auto& [address, entry] : m_Entries)
            if (std::find(entry.Labels.begin(), entry.Labels.end(), label) != entry.Labels.end())
                addresses.push_back(address);
        std::vector<ResourceLocation> found;
        for (const std::string& address : addresses)
        {
            std::string error;
            const std::shared_ptr<Object> asset = LoadPinned(address, &error);
            if (!asset)
            {
                Log::Get("Engine.Catalog").Warning("The labelled asset '{}' cannot be loaded: {}", address, error);
                continue;
            }
            const Entry* entry = FindEntry(address);
            ResourceLocation location;
            location.Address = address;
            location.PrimaryKey = address;
            if (entry != nullptr && entry->Source == SourceKind::File)
                location.PrimaryKey = entry->File.lexically_relative(m_ContentRoot).generic_string();
            // "ui/Hero.asset.json" becomes "ui/Hero.asset", while "ui/Hero.json" at the address
            // ui/Hero keeps its extension. A file in a bundle has its whole packs/ path here, so
            // its ".json" goes even when the extension is plain.
            if (location.PrimaryKey.ends_with(".json") && location.PrimaryKey.size() > 5 &&
                location.PrimaryKey != address + ".json")
                location.PrimaryKey.resize(location.PrimaryKey.size() - 5);
            location.ResourceType = typeid(*asset);
            found.push_back(std::move(location));
        }
        return found;
    }

    void Catalog::Add(std::string address, std::shared_ptr<Object> asset)
    {
        // A whole new entry replaces whatever was at the address, its labels and user count
        // included. It is pinned, since a memory asset cannot be made again once let go.
        Entry entry;
        entry.Address = address;
        entry.Source = SourceKind::Memory;
        entry.Asset = std::move(asset);
        entry.Pinned = true;
        m_Entries[std::move(address)] = std::move(entry);
    }

    void Catalog::MapGuid(std::string guid, std::string address)
    {
        m_Guids[std::move(guid)] = std::move(address);
    }

    void Catalog::RegisterLoader(std::string suffix, Loader loader)
    {
        m_Loaders[std::move(suffix)] = std::move(loader);
    }

    // Tries the address first, then the GUID, then the primary key. A GUID or primary key whose
    // target is not known is passed over, and an empty result means the key is unknown. Templates
    // are asked for directly because they have no entry until FindEntry makes one.
    std::string Catalog::Resolve(std::string_view key) const
    {
        if (key.empty())
            return {};
        if (m_Entries.contains(key) || TemplateRegistry::Find(key) != nullptr)
            return std::string(key);
        if (auto guid = m_Guids.find(key); guid != m_Guids.end())
            if (m_Entries.contains(guid->second) || TemplateRegistry::Find(guid->second) != nullptr)
                return guid->second;
        if (auto primary = m_PrimaryKeys.find(key); primary != m_PrimaryKeys.end())
            if (m_Entries.contains(primary->second))
                return primary->second;
        return {};
    }

    std::vector<std::string> Catalog::Addresses(std::string_view prefix) const
    {
        std::vector<std::string> found;
        for (const auto& [address, entry] : m_Entries)
            if (address.starts_with(prefix))
                found.push_back(address);
        for (const auto& address : TemplateRegistry::Addresses())
            if (address.starts_with(prefix) && !m_Entries.contains(address))
                found.push_back(address);
        std::sort(found.begin(), found.end());
        return found;
    }

    std::string Catalog::BundleOf(std::string_view key) const
    {
        const Entry* entry = FindEntry(Resolve(key));
        return entry != nullptr ? entry->Bundle : std::string();
    }

    bool Catalog::IsBundleOpen(std::string_view bundle) const
    {
        const auto found = m_Bundles.find(bundle);
        return found != m_Bundles.end() && found->second.Open;
    }

    Catalog::LoadExceptionHandler Catalog::SetLoadExceptionHandler(LoadExceptionHandler handler)
    {
        LoadExceptionHandler previous = std::move(m_LoadExceptionHandler);
        m_LoadExceptionHandler = std::move(handler);
        return previous;
    }

    // No archive is read: the id must name a .bundle path whose sibling folder of the same stem is
    // the folder SetContentRoot recorded. For "ui" recorded at root/packs/base/ui, an id of
    // root/packs/base/ui.bundle opens it, while the untransformed root/ui.bundle does so only if
    // root/ui resolves to that folder. Opening sets a flag that later loads from the bundle find
    // set.
    bool Catalog::OpenBundle(const std::string& name, std::string& error)
    {
        if (IsBundleOpen(name))
            return true;
        ResourceLocation location;
        location.PrimaryKey = name + ".bundle";
        location.Address = name;
        location.ResourceType = typeid(AssetBundleResource);
        location.InternalId = (m_ContentRoot / location.PrimaryKey).generic_string();
        std::string id = location.InternalId;
        if (m_InternalIdTransform)
        {
            try
            {
                id = m_InternalIdTransform(location);
            }
            catch (const std::exception& failure)
            {
                error = "Unable to open archive file: " + location.InternalId + " (" + failure.what() + ")";
                return false;
            }
        }
        const std::filesystem::path path(id);
        const auto found = m_Bundles.find(name);
        if (found != m_Bundles.end() && path.extension() == ".bundle")
        {
            std::error_code failure;
            const std::filesystem::path folder = path.parent_path() / path.stem();
            if (std::filesystem::weakly_canonical(folder, failure).generic_string() == found->second.Folder &&
                !failure && std::filesystem::is_directory(folder, failure))
            {
                found->second.Open = true;
                return true;
            }
        }
        error = "Unable to open archive file: " + id;
        return false;
    }

    // Looking up can change the table: a registered template gets its entry here on first use. A
    // file entry with nothing loaded becomes a template; one already loaded keeps its asset and is
    // switched on a lookup after it is dropped. Memory entries keep their source.
    Catalog::Entry* Catalog::FindEntry(const std::string& address)
    {
        auto found = m_Entries.find(address);
        // A code-registered template wins over a content file of the same address.
        if (const auto* builder = TemplateRegistry::Find(address); builder != nullptr)
        {
            if (found == m_Entries.end())
            {
                Entry entry;
                entry.Address = address;
                entry.Source = SourceKind::Template;
                found = m_Entries.emplace(address, std::move(entry)).first;
            }
            else if (found->second.Source == SourceKind::File && !found->second.Asset)
            {
                found->second.Source = SourceKind::Template;
            }
        }
        return found != m_Entries.end() ? &found->second : nullptr;
    }

    // Leaves the table as it is, so UserCount, IsLoaded and BundleOf treat a template that has had
    // no lookup as absent: 0 users, not loaded, no bundle.
    const Catalog::Entry* Catalog::FindEntry(const std::string& address) const
    {
        auto found = m_Entries.find(address);
        return found != m_Entries.end() ? &found->second : nullptr;
    }

    bool Catalog::ReadText(const Entry& entry, std::string& text, std::string& error)
    {
        std::ifstream in(entry.File, std::ios::binary);
        if (!in)
        {
            error = "the file '" + entry.File.string() + "' cannot be read";
            return false;
        }
        std::ostringstream read;
        // An empty file inserts no characters, which sets the fail bit of the string stream; that
        // bit is not consulted, so the result is an empty text and true.
        read << in.rdbuf();
        text = std::move(read).str();
        return true;
    }

    std::shared_ptr<DataAsset> Catalog::ReadDataAsset(const Entry& entry, std::string_view text, std::string& error)
    {
        try
        {
            return DataAssetTypes::FromJson(text, LastSegment(entry.Address));
        }
        catch (const std::exception& failure)
        {
            // A designer file: say which one, beside the field the reader names.
            error = "'" + entry.File.string() + "': " + failure.what();
            return nullptr;
        }
    }

    // Reads a fresh object from the file each time: it is not kept in the entry, counts no user,
    // opens no bundle and gets no BringUp call here, unlike the path through Acquire.
    std::shared_ptr<DataAsset> Catalog::ReadDataAsset(std::string_view key, const std::type_info& type,
                                                      bool (*accepts)(const Object&), std::string& error) const
    {
        const std::string address = Resolve(key);
        if (address.empty())
        {
            // The file a data asset at that address would be.
            const std::filesystem::path file = m_ContentRoot / (std::string(key) + ".asset.json");
            error = "there is no data asset '" + std::string(key) + "' (no file '" + file.string() + "')";
            return nullptr;
        }
        const Entry* entry = FindEntry(address);
        if (entry == nullptr || entry->Source != SourceKind::File || entry->Suffix != ".asset.json" ||
            m_Loaders.contains(entry->Suffix))
        {
            error = "the asset at '" + address + "' is not read from a data asset file";
            return nullptr;
        }
        std::string text;
        if (!ReadText(*entry, text, error))
            return nullptr;
        std::shared_ptr<DataAsset> asset = ReadDataAsset(*entry, text, error);
        if (asset != nullptr && !accepts(*asset))
        {
            error = "'" + entry->File.string() + "': the asset is a " + DemangledName(typeid(*asset)) + ", not a " +
                    DemangledName(type);
            return nullptr;
        }
        return asset;
    }

    std::shared_ptr<Object> Catalog::LoadFile(const Entry& entry, std::string& error)
    {
        std::string text;
        // Read before the suffix is looked at, so an unreadable file gives the same message for
        // each kind, even those that open the path again themselves.
        if (!ReadText(entry, text, error))
            return nullptr;

        try
        {
            // Registered loaders are asked first, so one for ".png" or ".asset.json" takes over
            // from the reading below.
            if (auto loader = m_Loaders.find(entry.Suffix); loader != m_Loaders.end())
                return loader->second(entry.File, entry.Address);
            if (entry.Suffix == ".asset.json")
            {
                std::shared_ptr<DataAsset> asset = ReadDataAsset(entry, text, error);
                if (asset != nullptr)
                    asset->BringUp();
                return asset;
            }
            if (entry.Suffix == ".controller.json")
                return AnimatorController::FromJson(text, LastSegment(entry.Address));
            if (entry.Suffix == ".override.json")
                // The overridden controller stays for the run, as packaged controllers do.
                return AnimatorOverrideController::FromJson(
                    text, LastSegment(entry.Address),
                    [this](const std::string& key)
                    { return std::dynamic_pointer_cast<const AnimatorController>(LoadPinned(key)); });
            if (entry.Suffix == ".json" || entry.Suffix == ".txt")
                return DataAsset::Create<TextAsset>(LastSegment(entry.Address), text);
            if (entry.Suffix == ".png")
            {
                auto texture = Render::Texture2D::Load(entry.File.string());
                if (!texture)
                    throw std::runtime_error("'" + entry.File.string() + "' is not a picture SDL2_image reads");
                return std::make_shared<SpriteAsset>(Render::Sprite::Create(texture, LastSegment(entry.Address)));
            }
        }
        catch (const std::exception& failure)
        {
            error = failure.what();
            return nullptr;
        }
        error = "no loader reads '" + entry.Suffix + "' files";
        return nullptr;
    }

    std::shared_ptr<Object> Catalog::Acquire(const std::string& address, bool pinned, std::string& error)
    {
        Entry* entry = FindEntry(address);
        if (entry == nullptr)
        {
            error = "no asset has the address '" + address + "'";
            return nullptr;
        }
        // The object may be destroyed elsewhere while the entry still points to it. Such an asset
        // counts as not loaded and is made again if its source allows, with the users counted so
        // far kept.
        if (!entry->Asset || entry->Asset->IsDestroyed())
        {
            entry->Asset.reset();
            switch (entry->Source)
            {
            case SourceKind::Template:
            {
                const auto* builder = TemplateRegistry::Find(address);
                if (builder == nullptr || !builder->Build)
                {
                    error = "the template '" + address + "' has no builder";
                    return nullptr;
                }
                try
                {
                    // The builder returns a bare pointer; the object has to be owned by a
                    // shared_ptr already, or the lock gives null and the template counts as having
                    // made nothing.
                    SceneObject* built = builder->Build();
                    if (built != nullptr)
                        entry->Asset = built->weak_from_this().lock();
                }
                catch (const std::exception& failure)
                {
                    error = std::string("the template builder failed: ") + failure.what();
                    return nullptr;
                }
                if (!entry->Asset)
                {
                    error = "the template builder of '" + address + "' made nothing";
                    return nullptr;
                }
                if (builder->KeepForRun)
                    entry->Pinned = true;
                break;
            }
            case SourceKind::File:
                if (!entry->Bundle.empty() && !OpenBundle(entry->Bundle, error))
                    return nullptr;
                entry->Asset = LoadFile(*entry, error);
                if (!entry->Asset)
                    return nullptr;
                break;
            case SourceKind::Memory:
                error = "the asset at '" + address + "' has been destroyed";
                return nullptr;
            }
        }
        // A pin is not counted, and Drop does not clear it. After two counted loads and one
        // pinned, Users is 2; two drops bring it to 0 and the asset still stays.
        if (pinned)
            entry->Pinned = true;
        else
            ++entry->Users;
        return entry->Asset;
    }

    void Catalog::Drop(const std::string& address)
    {
        Entry* entry = FindEntry(address);
        if (entry == nullptr)
            return;
        // SetContentRoot discards counts while operations still hold users, so a drop can meet a
        // count of 0 and must not take it below.
        if (entry->Users > 0)
            --entry->Users;
        if (entry->Users > 0 || entry->Pinned || entry->Source == SourceKind::Memory || !entry->Asset)
            return;
        // Emptied before the teardown, so any code the teardown runs finds the entry unloaded; the
        // local pointer keeps the object alive until the end of the call.
        auto asset = std::move(entry->Asset);
        entry->Asset.reset();
        // Data assets are disabled and object trees destroyed; any other kind, such as a
        // SpriteAsset, is merely let go.
        if (auto* data = dynamic_cast<DataAsset*>(asset.get()))
            data->Disable();
        else if (auto* object = dynamic_cast<SceneObject*>(asset.get()))
            DestroyNow(object);
    }

    std::shared_ptr<detail::AssetOpState> Catalog::Start(std::string_view key, bool pinned)
    {
        auto state = std::make_shared<detail::AssetOpState>();
        state->Key = std::string(key);
        // An unknown key is no error yet: the empty address makes Finish fail the operation later,
        // so the caller gets an operation either way.
        state->Address = Resolve(key);
        state->CatalogSerial = m_Serial;
        // At least one frame later: started in frame 100, ready in 101 with a latency of 0 and in
        // 104 with 3.
        state->ReadyFrame = m_Runtime.FrameCount() + 1 + static_cast<uint64_t>(m_LatencyFrames);
        state->Pinned = pinned;
        Pending pending;
        pending.State = state;
        state->Done = pending.Source.GetTask();
        m_Pending.push_back(std::move(pending));
        return state;
    }

    AssetOp<SceneObject> Catalog::InstantiateAsync(std::string_view key, SceneObject* parent)
    {
        auto state = Start(key, false);
        Pending& pending = m_Pending.back();
        pending.Instantiate = true;
        // Kept apart from the weak pointer so that a parent destroyed in the meantime is told from
        // no parent at all.
        pending.HasParent = parent != nullptr;
        if (parent != nullptr)
            pending.Parent = parent->weak_from_this();
        std::erase_if(m_Instantiations, [](const auto& known) { return known.expired(); });
        m_Instantiations.push_back(state);
        return AssetOp<SceneObject>(std::move(state));
    }

    std::shared_ptr<Object> Catalog::MakeInstance(const Pending& pending, const std::shared_ptr<Object>& original,
                                                  std::string& error)
    {
        const auto* tree = dynamic_cast<const SceneObject*>(original.get());
        if (tree == nullptr)
        {
            error = "the asset at '" + pending.State->Address + "' is not an object tree";
            return nullptr;
        }
        SceneObject* parent = nullptr;
        if (pending.HasParent)
        {
            const std::shared_ptr<Object> held = pending.Parent.lock();
            parent = dynamic_cast<SceneObject*>(held.get());
            // A destroyed parent may still be held by some shared pointer, so a successful lock
            // alone does not prove it usable.
            if (parent == nullptr || parent->IsDestroyed())
            {
                error = "the parent of the instance has been destroyed";
                return nullptr;
            }
        }
        SceneObject* copy = nullptr;
        try
        {
            copy = Engine::Instantiate(tree, parent, false);
        }
        catch (const std::exception& failure)
        {
            error = std::string("instantiating failed: ") + failure.what();
            return nullptr;
        }
        if (copy == nullptr)
        {
            error = "instantiating '" + pending.State->Address + "' made nothing";
            return nullptr;
        }
        return copy->weak_from_this().lock();
    }

    bool Catalog::IsInstantiation(const std::shared_ptr<detail::AssetOpState>& state)
    {
        std::erase_if(m_Instantiations, [](const auto& known) { return known.expired(); });
        auto found = std::find_if(m_Instantiations.begin(), m_Instantiations.end(),
                                  [&state](const auto& known) { return known.lock() == state; });
        if (found == m_Instantiations.end())
            return false;
        m_Instantiations.erase(found);
        return true;
    }

    void Catalog::CompleteDue()
    {
        const uint64_t frame = m_Runtime.FrameCount();
        std::vector<Pending> due;
        std::vector<Pending> later;
        // In frame 10, loads ready in 9 or 10 are due and one ready in 11 waits.
        for (auto& pending : m_Pending)
            (pending.State->ReadyFrame <= frame ? due : later).push_back(std::move(pending));
        // The queue is put back before anything finishes, since a callback may start loads, which
        // grow it, or complete one at once, which erases from it.
        m_Pending = std::move(later);
        // Loads started by completion callbacks wait for their own frame.
        for (auto& pending : due)
            Finish(std::move(pending));
    }

    void Catalog::CompleteNow(const std::shared_ptr<detail::AssetOpState>& state)
    {
        auto found = std::find_if(m_Pending.begin(), m_Pending.end(),
                                  [&state](const Pending& pending) { return pending.State == state; });
        if (found == m_Pending.end())
            return;
        Pending pending = std::move(*found);
        m_Pending.erase(found);
        Finish(std::move(pending));
    }

    void Catalog::Finish(Pending pending)
    {
        auto& state = *pending.State;
        if (state.Status != AssetStatus::Pending)
            return;

        std::string error;
        std::shared_ptr<Object> asset;
        // A plain load released in flight still goes through Acquire and gives its user back
        // further down; only a released instantiation is stopped here, before a copy is made.
        if (state.Address.empty())
            error = "no asset has the key '" + state.Key + "'";
        else if (pending.Instantiate && state.Released)
            error = "the instantiation was released before it completed";
        else
            asset = Acquire(state.Address, state.Pinned, error);
        // For an instantiation this checks the template, not the copy. The user counted by Acquire
        // is handed back on a mismatch; a pinned load counted none.
        if (asset && state.Accepts && !state.Accepts(*asset))
        {
            error = "the asset at '" + state.Address + "' is not of the requested type";
            if (!state.Pinned)
                Drop(state.Address);
            asset.reset();
        }
        if (asset && pending.Instantiate)
        {
            // The instance stands for the template's user from now on.
            asset = MakeInstance(pending, asset, error);
            if (!asset)
                Drop(state.Address);
        }

        if (asset)
        {
            state.Status = AssetStatus::Succeeded;
            state.Result = std::move(asset);
            // From here the operation owes one Drop, which Release pays; pinned loads owe none. If
            // the release came first, it is paid at once.
            state.HoldsUser = !state.Pinned;
            if (state.Released && state.HoldsUser)
            {
                state.HoldsUser = false;
                Drop(state.Address);
            }
        }
        else
        {
            state.Status = AssetStatus::Failed;
            state.Error = error;
            // Giving up an instantiation in flight is no fault.
            const bool fault = !(pending.Instantiate && state.Released);
            if (fault)
                Log::Get("Engine.Catalog").Warning("Loading '{}' failed: {}.", state.Key, error);
            // A copy: the handler may install another.
            if (const LoadExceptionHandler handler = m_LoadExceptionHandler; fault && handler)
            {
                const AssetOpBase operation(pending.State);
                RunGuarded([&handler, &operation, &error] { handler(operation, std::runtime_error(error)); });
            }
        }

        // Status and result are set by now, so a callback sees a finished operation. The list is
        // moved out, so the one being walked is not the one in the state.
        auto callbacks = std::move(state.Callbacks);
        state.Callbacks.clear();
        for (const auto& callback : callbacks)
            if (callback)
                RunGuarded(callback);
        // After the callbacks, and on failure too, so an awaiter learns only that the operation is
        // over and has to look at its outcome.
        pending.Source.TrySetResult();
    }

    void Catalog::Release(const AssetOpBase& op)
    {
        const auto& state = op.State();
        // A second release, or one meant for an earlier catalogue, does nothing, so an operation
        // gives back its user at most once.
        if (!state || state->CatalogSerial != m_Serial || state->Released)
            return;
        state->Released = true;
        const bool instance = IsInstantiation(state);
        // Not set while the load is pending: the Released mark then leaves the cleaning up to
        // Finish. For a finished instantiation the copy is destroyed first, then its template
        // loses a user, which unloads the template if that was the last and it is not pinned.
        if (state->HoldsUser)
        {
            state->HoldsUser = false;
            if (instance && state->Result)
                Destroy(state->Result.get());
            Drop(state->Address);
        }
    }

    // Loads within the call, without waiting for a ready frame, and pins the asset. The error text
    // is written on success too, as an empty one.
    std::shared_ptr<Object> Catalog::LoadPinned(std::string_view key, std::string* error)
    {
        std::string reason;
        const std::string address = Resolve(key);
        std::shared_ptr<Object> asset;
        if (address.empty())
            reason = "no asset has the key '" + std::string(key) + "'";
        else
            asset = Acquire(address, true, reason);
        if (error != nullptr)
            *error = reason;
        return asset;
    }

    int Catalog::UserCount(std::string_view key) const
    {
        const Entry* entry = FindEntry(Resolve(key));
        return entry != nullptr ? entry->Users : 0;
    }

    bool Catalog::IsLoaded(std::string_view key) const
    {
        const Entry* entry = FindEntry(Resolve(key));
        return entry != nullptr && entry->Asset && !entry->Asset->IsDestroyed();
    }

    // --- operations ---

    namespace
    {
        const std::string& Empty()
        {
            static const std::string empty;
            return empty;
        }
    } // namespace

    const std::string& AssetOpBase::Key() const
    {
        return m_State ? m_State->Key : Empty();
    }

    const std::string& AssetOpBase::Error() const
    {
        return m_State ? m_State->Error : Empty();
    }

    void AssetOpBase::OnCompleted(std::function<void()> callback) const
    {
        if (!callback)
            return;
        // An operation that is done, or has no state, runs the callback inside this call;
        // otherwise Finish runs the callbacks in the order they were added.
        if (!m_State || IsDone())
        {
            RunGuarded(callback);
            return;
        }
        m_State->Callbacks.push_back(std::move(callback));
    }

    Task<> AssetOpBase::Completion() const
    {
        if (!m_State || IsDone())
            return Task<>::CompletedTask();
        return m_State->Done;
    }

    void AssetOpBase::Complete() const
    {
        if (!m_State || IsDone())
            return;
        Runtime* runtime = Runtime::Current();
        if (runtime == nullptr)
            return;
        // An operation of an earlier catalogue is left as it is, since the current one does not
        // have it in its queue.
        if (auto* catalog = runtime->FindExtension<Catalog>();
            catalog != nullptr && catalog->Serial() == m_State->CatalogSerial)
            catalog->CompleteNow(m_State);
    }
} // namespace Engine
