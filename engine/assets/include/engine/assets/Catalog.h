#pragma once

#include "engine/assets/AssetOp.h"
#include "engine/assets/DataAsset.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine
{
    class Runtime;
    class SceneObject;

    // The resource type of a bundle's location: what is opened before an asset of a bundle
    // first loads.
    struct AssetBundleResource
    {
    };

    // An entry as a label query answers it, or a bundle about to be opened.
    struct ResourceLocation
    {
        // The content file's path under the content folder, without a trailing ".json" when
        // the file has a compound suffix ("fonts/Sans.asset" for fonts/Sans.asset.json); the
        // address for entries without a file. Resolve accepts it as a key.
        std::string PrimaryKey;
        std::string Address;
        // The dynamic type of the asset behind it; AssetBundleResource for a bundle.
        std::type_index ResourceType = typeid(void);
        // Where it is loaded from: for a bundle "<content folder>/<bundle>.bundle", unless the
        // internal-id transform says otherwise.
        std::string InternalId;
    };

    // The asset catalogue of one runtime: addresses (and GUIDs mapped to them) to the
    // assets behind them, loaded on demand and cached while they have users.
    //
    // An address is a path under the content folder without its extension
    // ("assets/Configuration" for assets/Configuration.asset.json), or the address a
    // template builder is registered under (TemplateRegistry), or one given to Add().
    // Loaders by extension: ".asset.json" makes the data asset its "$type" names
    // (DataAssetTypes), ".controller.json" an AnimatorController, ".override.json" an
    // AnimatorOverrideController of a controller it names, ".json" and ".txt" make a
    // TextAsset; RegisterLoader adds others.
    //
    // Asynchronous loads complete in the I/O phase of the next frame (later by
    // SetSimulatedLatencyFrames), in the order they were started. Each load that succeeds
    // adds one user; Release(op) takes it away, and at zero users the asset is unloaded
    // (a template object is destroyed, a data asset disabled) and the next load makes it
    // anew. Assets given to Add() and templates registered to be kept stay for the run.
    //
    // InstantiateAsync loads a template the same way and, when it completes, copies it; the
    // operation's result is the copy. It counts one user of the template like a load, and
    // Release(op) both takes that user away and destroys the copy.
    //
    // Bundles: a file under "packs/<pack>/<bundle>/" keeps the address it would have outside
    // the pack and belongs to that bundle. Before the first load of one of its assets the
    // bundle's location "<bundle>.bundle" is opened, through the internal-id transform when
    // one is set; an id that names no bundle folder ("<folder>.bundle") fails the load with
    // "Unable to open archive file: <id>", and the next load tries again. An opened bundle
    // stays open for the run. Every failed load is told to the load-exception handler.
    class Catalog
    {
    public:
        using Loader =
            std::function<std::shared_ptr<Object>(const std::filesystem::path& file, const std::string& address)>;
        // The id a location is loaded from; called on the main thread for each bundle about to
        // be opened.
        using InternalIdTransform = std::function<std::string(const ResourceLocation& location)>;
        using LoadExceptionHandler = std::function<void(const AssetOpBase& operation, const std::exception& error)>;

        explicit Catalog(Runtime& runtime);
        ~Catalog();
        Catalog(const Catalog&) = delete;
        Catalog& operator=(const Catalog&) = delete;

        // The catalogue of the current runtime; std::logic_error when none runs.
        static Catalog& Current();

        // --- what it knows ---

        // Scans the folder (recursively) and catalogues its files; replaces an earlier scan.
        void SetContentRoot(const std::filesystem::path& root);
        const std::filesystem::path& ContentRoot() const { return m_ContentRoot; }
        // An asset made in code, kept for the run under the address.
        void Add(std::string address, std::shared_ptr<Object> asset);
        void MapGuid(std::string guid, std::string address);
        // For files whose name ends with `suffix` (such as ".png"); a later one replaces.
        void RegisterLoader(std::string suffix, Loader loader);

        // The address of a key (an address or a mapped GUID); empty when unknown.
        std::string Resolve(std::string_view key) const;
        bool Contains(std::string_view key) const { return !Resolve(key).empty(); }
        // Known addresses that start with the prefix, in order.
        std::vector<std::string> Addresses(std::string_view prefix = {}) const;

        // --- bundles ---

        // The bundle the asset of a key belongs to; empty for assets in no bundle.
        std::string BundleOf(std::string_view key) const;
        bool IsBundleOpen(std::string_view bundle) const;
        // Null: a bundle's own internal id.
        void SetInternalIdTransform(InternalIdTransform transform) { m_InternalIdTransform = std::move(transform); }
        const InternalIdTransform& GetInternalIdTransform() const { return m_InternalIdTransform; }
        // Installs the handler and returns the one it replaces, which the new handler calls
        // on to keep the chain. Runs on the main thread as the failed operation completes.
        LoadExceptionHandler SetLoadExceptionHandler(LoadExceptionHandler handler);
        const LoadExceptionHandler& GetLoadExceptionHandler() const { return m_LoadExceptionHandler; }

        // --- labels ---

        // Files the entry under the label (a key that is not known is ignored, with a warning).
        // A scan also reads the content folder's "labels.json": {"label": ["address", ...]}.
        void AddLabel(std::string_view key, std::string label);
        // The entries under the label, in address order. Learning an entry's type loads it,
        // and it stays for the run (labelled assets are packaged resources).
        std::vector<ResourceLocation> Locations(std::string_view label);

        // --- loading ---

        template <typename T = Object> AssetOp<T> LoadAsync(std::string_view key)
        {
            auto state = Start(key, false);
            state->Accepts = &IsOfType<T>;
            return AssetOp<T>(std::move(state));
        }

        // Loads the template at `key` (a registered builder, or any asset that is an object
        // tree) and instantiates it under `parent`, or at the roots of the active scene when
        // null; the result is the instance. It fails when the asset is not an object tree
        // or the parent has been destroyed meanwhile, and a release before it completes
        // makes no instance. An instance destroyed by other means keeps its user of the
        // template until the operation is released.
        AssetOp<SceneObject> InstantiateAsync(std::string_view key, SceneObject* parent = nullptr);

        // Takes away the user the operation added (once per operation; a pending one gives
        // up its user when it completes).
        void Release(const AssetOpBase& op);

        // Loads at once and keeps the asset for the run (packaged resources). Null, with
        // the reason in `error`, when it cannot be loaded.
        std::shared_ptr<Object> LoadPinned(std::string_view key, std::string* error = nullptr);
        // Every object is an Object; only narrower types need the runtime check.
        template <typename T> static bool IsOfType(const Object& asset)
        {
            if constexpr (std::is_base_of_v<T, Object>)
                return true;
            else
                return dynamic_cast<const T*>(&asset) != nullptr;
        }

        // An asynchronous LoadPinned (completes like LoadAsync, counts no user).
        template <typename T = Object> AssetOp<T> LoadPinnedAsync(std::string_view key)
        {
            auto state = Start(key, true);
            state->Accepts = &IsOfType<T>;
            return AssetOp<T>(std::move(state));
        }

        // Reads the data asset at `key` from its file as a load would (its syntax, its class,
        // its fields and the class's checks of them) and sees that it is a T, without loading
        // it: the asset comes back neither woken nor kept, and no user is counted. Null, with
        // the reason (naming the file) in `error`, when it cannot be read. For designer
        // records checked up front that are loaded only when used.
        template <typename T = DataAsset>
        std::shared_ptr<T> ReadDataAsset(std::string_view key, std::string& error) const
        {
            return std::dynamic_pointer_cast<T>(ReadDataAsset(key, typeid(T), &IsOfType<T>, error));
        }
        // The reason ReadDataAsset gives; empty when the asset reads.
        template <typename T = DataAsset> std::string CheckDataAsset(std::string_view key) const
        {
            std::string error;
            ReadDataAsset<T>(key, error);
            return error;
        }

        int UserCount(std::string_view key) const;
        bool IsLoaded(std::string_view key) const;

        // Test knob: frames of extra delay before asynchronous loads complete.
        void SetSimulatedLatencyFrames(int frames) { m_LatencyFrames = frames < 0 ? 0 : frames; }

        // Completes the operation now (WaitForCompletion).
        void CompleteNow(const std::shared_ptr<detail::AssetOpState>& state);
        uint64_t Serial() const { return m_Serial; }

    private:
        enum class SourceKind
        {
            File,
            Template,
            Memory,
        };

        struct Entry
        {
            std::string Address;
            SourceKind Source = SourceKind::File;
            std::filesystem::path File;
            std::string Suffix;
            std::shared_ptr<Object> Asset;
            int Users = 0;
            bool Pinned = false;
            std::vector<std::string> Labels;
            std::string Bundle;
        };

        struct Bundle
        {
            // Made absolute and normal, to compare with the ids opened.
            std::string Folder;
            bool Open = false;
        };

        void ReadLabels(const std::filesystem::path& file);

        struct Pending
        {
            std::shared_ptr<detail::AssetOpState> State;
            TaskCompletionSource<> Source;
            // InstantiateAsync: the parent it was given (when any).
            bool Instantiate = false;
            bool HasParent = false;
            std::weak_ptr<Object> Parent;
        };

        std::shared_ptr<detail::AssetOpState> Start(std::string_view key, bool pinned);
        std::shared_ptr<Object> MakeInstance(const Pending& pending, const std::shared_ptr<Object>& original,
                                             std::string& error);
        bool IsInstantiation(const std::shared_ptr<detail::AssetOpState>& state);
        void CompleteDue();
        void Finish(Pending pending);
        Entry* FindEntry(const std::string& address);
        const Entry* FindEntry(const std::string& address) const;
        std::shared_ptr<Object> Acquire(const std::string& address, bool pinned, std::string& error);
        bool OpenBundle(const std::string& name, std::string& error);
        std::shared_ptr<Object> LoadFile(const Entry& entry, std::string& error);
        static bool ReadText(const Entry& entry, std::string& text, std::string& error);
        // The asset the file's text describes, neither brought up nor kept; null with the
        // reason (naming the file) when it cannot be read.
        static std::shared_ptr<DataAsset> ReadDataAsset(const Entry& entry, std::string_view text, std::string& error);
        std::shared_ptr<DataAsset> ReadDataAsset(std::string_view key, const std::type_info& type,
                                                 bool (*accepts)(const Object&), std::string& error) const;
        void Drop(const std::string& address);

        Runtime& m_Runtime;
        uint64_t m_Serial;
        uint64_t m_Hook = 0;
        int m_LatencyFrames = 0;
        std::filesystem::path m_ContentRoot;
        std::map<std::string, Entry, std::less<>> m_Entries;
        std::map<std::string, std::string, std::less<>> m_Guids;
        // Primary keys of the content files that differ from their addresses.
        std::map<std::string, std::string, std::less<>> m_PrimaryKeys;
        std::map<std::string, Loader, std::less<>> m_Loaders;
        std::map<std::string, Bundle, std::less<>> m_Bundles;
        InternalIdTransform m_InternalIdTransform;
        LoadExceptionHandler m_LoadExceptionHandler;
        std::vector<Pending> m_Pending;
        // The operations of InstantiateAsync that may still be released.
        std::vector<std::weak_ptr<detail::AssetOpState>> m_Instantiations;
    };
} // namespace Engine
