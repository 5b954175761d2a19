#pragma once

#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/FieldJson.h"
#include "framework/AssetDelivery/DeliveryType.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::AssetDelivery
{
    // How a bundle reaches the device; files store the numbers, which are not in this order.
    enum class AssetBundleAccessType : uint8_t
    {
        BuiltIn = 0,
        FastFollow = 4,
        OnDemand = 1,
        DebugOnly = 3,
        EditorOnly = 2,
    };

    // One bundle of the runtime manifest.
    struct AssetBundleRuntimeEntry
    {
        std::string Name;
        std::string Group;
        // Bytes.
        int64_t Size = 0;
        // Empty for a bundle in no pack.
        std::string AssetPack;
        AssetBundleAccessType AccessType = AssetBundleAccessType::BuiltIn;
        AssetBundleDownloadPolicy DownloadPolicy = AssetBundleDownloadPolicy::Critical;
        // The GUIDs of the assets inside; may be empty.
        std::vector<std::string> Assets;
        std::vector<std::string> Dependencies;
    };

    // The runtime bundle manifest ("bundle_runtime_manifest.json"): every bundle, and after
    // reading the bundles of each asset pack by pack name, in file order. Bundles whose pack
    // is empty or blank are in no group.
    class AssetBundleRuntimeManifest
    {
    public:
        static constexpr const char* FileName = "bundle_runtime_manifest.json";
        // The streaming assets' manifest file.
        static std::string FilePath();

        virtual ~AssetBundleRuntimeManifest() = default;

        std::vector<AssetBundleRuntimeEntry> Bundles;
        // Not part of the file: rebuilt from Bundles after every read.
        std::map<std::string, std::vector<AssetBundleRuntimeEntry>> AssetPackBundles;

        // After a read: groups the bundles by pack afresh. A subclass calls it first.
        virtual void OnAfterLoad();

        // Engine::Reflect::FormatError (with the path of the bad value) for a bad text.
        template <typename T = AssetBundleRuntimeManifest> static std::shared_ptr<T> Read(std::string_view text)
        {
            auto manifest = std::make_shared<T>();
            Engine::Reflect::FieldJson::Populate(text, *manifest);
            manifest->OnAfterLoad();
            return manifest;
        }

        // The file read a frame later; fails with an error naming the file when it cannot be
        // read or is not a manifest.
        template <typename T = AssetBundleRuntimeManifest> static Engine::Task<std::shared_ptr<T>> LoadAsync()
        {
            const std::string path = FilePath();
            const Engine::Task<std::string> reading = ReadFileAsync(path);
            const std::string text = co_await reading;
            try
            {
                co_return Read<T>(text);
            }
            catch (const std::exception& error)
            {
                throw std::runtime_error("'" + path + "': " + error.what());
            }
        }

    private:
        static Engine::Task<std::string> ReadFileAsync(std::string path);

        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = AssetBundleRuntimeManifest;
            return Engine::Reflect::Record<T>("AssetBundleRuntimeManifest").Field("Bundles", &T::Bundles);
        }
    };
} // namespace Korvel::Framework::AssetDelivery

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::AssetDelivery::AssetBundleRuntimeEntry>()
{
    using T = Korvel::Framework::AssetDelivery::AssetBundleRuntimeEntry;
    return Record<T>("AssetBundleRuntimeEntry")
        .Field("Name", &T::Name)
        .Field("Group", &T::Group)
        .Field("Size", &T::Size)
        .Field("AssetPack", &T::AssetPack)
        .Field("AccessType", &T::AccessType)
        .Field("DownloadPolicy", &T::DownloadPolicy)
        .Field("Assets", &T::Assets)
        .Field("Dependencies", &T::Dependencies);
}
