/*
 * Builds a working asset delivery service on a scripted pack store in a temporary folder, and
 * takes it down again. The constructor turns the manifest into store options and a bundle map,
 * configures the store and only then creates the service. The test next starts downloads through
 * the service and drives them with Report. The store is set up through static calls, so two of
 * these objects alive at once would share one store.
 */
#pragma once

#include "engine/platform/PackStore.h"
#include "engine/testing/TemporaryFolder.h"
#include "framework/AssetDelivery/PlayAssetDeliveryService.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/ServicesTesting/RecordingPrompter.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Scripts::Testing
{
    // The game's asset delivery over the store stand-in in its scripted mode, with the packs of
    // a bundle manifest: those `notInstalled` names wait for the reports a test sends with
    // Report, the others are on the device. Its prompts go to a recorder. Needs a runtime.
    class TestAssetDelivery
    {
    public:
        using ZelvanAssetDeliveryService = Scripts::Runtime::AssetDelivery::ZelvanAssetDeliveryService;

        explicit TestAssetDelivery(const std::string& manifestJson = R"({"Bundles": [], "AssetPacks": []})",
                                   const std::vector<std::string>& notInstalled = {},
                                   Scripts::Runtime::AssetDelivery::ZelvanAssetDeliveryTexts texts = {})
        {
            using namespace Scripts::Runtime::AssetDelivery;
            Engine::Platform::PackStoreOptions options;
            options.Folder = m_Folder.Path();
            options.Scripted = true;
            Manifest = ZelvanAssetBundleRuntimeManifest::Read<ZelvanAssetBundleRuntimeManifest>(manifestJson);
            Korvel::Framework::AssetDelivery::PackMap packs;
            for (const ZelvanRuntimeAssetPack& pack : Manifest->AssetPacks)
            {
                // Only packs of the manifest are walked, so a name in notInstalled that the
                // manifest lacks has no effect. An installed pack gets a folder of its name in the
                // store's folder.
                if (std::find(notInstalled.begin(), notInstalled.end(), pack.Name) != notInstalled.end())
                    options.NotInstalled.push_back({pack.Name});
                else
                    std::filesystem::create_directories(m_Folder.Path() / pack.Name);
                // All bundles of a pack share this one entry: a pack with two bundles is added to
                // the map twice, under two bundle names.
                auto entry = std::make_shared<Korvel::Framework::AssetDelivery::CustomAssetPackDataEntry>();
                entry->AssetPackName = pack.Name;
                entry->DeliveryType = pack.Type;
                for (const auto& bundle : pack.Bundles())
                    entry->AssetBundles.push_back(bundle.Name);
                // A second loop, so that the entry already lists all its bundles when the first is
                // added to the map.
                for (const auto& bundle : entry->AssetBundles)
                    Korvel::Framework::AssetDelivery::AddBundle(packs, bundle, entry);
            }
            Engine::Platform::PackStore::Configure(options);
            // The service gets the address of Prompter, a member of this object, so the prompts
            // can be read and answered from the test.
            Service = std::make_unique<ZelvanAssetDeliveryService>(
                packs, std::make_shared<Korvel::Framework::AssetDelivery::PlayAssetDeliveryService>(), std::move(texts),
                &Prompter, std::make_shared<RuntimeAssetDeliveryAdapter>());
            Service->CacheProviders(Manifest->AssetPacks);
        }

        ~TestAssetDelivery()
        {
            // The service is disposed and destroyed while the store is still configured; resetting
            // the store first would pull it away from under a live service.
            Service->Dispose();
            Service.reset();
            Engine::Platform::PackStore::Reset();
        }

        // Not copyable, as the service points to this object's own Prompter and the destructor
        // resets the shared store.
        TestAssetDelivery(const TestAssetDelivery&) = delete;
        TestAssetDelivery& operator=(const TestAssetDelivery&) = delete;

        // A store report for the pack's running download; std::logic_error when it has none.
        void Report(const std::string& pack, Engine::Platform::PackStatus status, uint64_t bytes = 0, int32_t error = 0,
                    uint64_t size = 100)
        {
            Engine::Platform::PackState state;
            state.Name = pack;
            state.Status = static_cast<int32_t>(status);
            state.TotalBytes = size;
            state.BytesDownloaded = bytes;
            // With the default size of 100, 25 bytes give a progress of 0.25. A size of 0 gives 0
            // instead of a division by zero.
            state.TransferProgress = size == 0 ? 0.0f : static_cast<float>(bytes) / static_cast<float>(size);
            state.Error = error;
            if (!Engine::Platform::PackStore::Deliver(state))
                throw std::logic_error(pack + " has no download");
        }

        ZelvanAssetDeliveryService& operator*() const { return *Service; }
        ZelvanAssetDeliveryService* operator->() const { return Service.get(); }

    private:
        // Declared first and so destroyed last: the folder outlives the prompter, the manifest and
        // the service.
        Engine::Testing::TemporaryFolder m_Folder;

    public:
        RecordingPrompter Prompter;
        std::shared_ptr<Scripts::Runtime::AssetDelivery::ZelvanAssetBundleRuntimeManifest> Manifest;
        std::unique_ptr<ZelvanAssetDeliveryService> Service;
    };
} // namespace Scripts::Testing
