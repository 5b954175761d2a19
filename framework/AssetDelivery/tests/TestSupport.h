#pragma once

#include "framework/AssetDelivery/IAssetDeliveryCoreService.h"

#include <map>
#include <string>
#include <vector>

namespace AssetDeliveryTesting
{
    using namespace Korvel::Framework::AssetDelivery;

    // A pack record that is its own settings.
    struct Pack final : IAssetPackSettingsId, IAssetPackSettings
    {
        Pack(std::string name, DeliveryType type) : Name(std::move(name)), Type(type) {}
        // Returns the object itself, so the pointer is good for as long as the Pack lives.
        IAssetPackSettings* GetSettings() override { return this; }
        const std::string& AssetPackName() const override { return Name; }
        DeliveryType DeliveryPackType() const override { return Type; }
        std::string Name;
        DeliveryType Type;
    };

    // A source whose packs and reports the test sets.
    struct FakeCore final : IAssetDeliveryCoreService
    {
        InfoEvent& AssetPackInfoUpdate() override { return Info; }
        DataUsageEvent& DataUsageRequestCompleted() override { return DataUsage; }
        AssetDeliveryRequestPtr DownloadAssetPack(const std::string& name) override
        {
            Downloads.push_back(name);
            // The request starts as Pending and raises no event; it is up to the test to follow
            // with Report.
            return std::make_shared<AndroidAssetDeliveryRequest>(std::make_shared<AssetPackInfo>(
                name, 0, 0, 100, AssetDeliveryStatus::Pending, AssetDeliveryErrorCode::NoError));
        }
        // Counts the question without answering it. A test that needs an answer must invoke
        // DataUsage itself.
        void RequestToUseMobileData() override { ++Questions; }
        void CancelDownload(const std::string& name) override { Cancels.push_back(name); }
        bool IsDownloaded(const std::string& name) override { return Paths.contains(name); }
        std::string GetAssetPackPath(const std::string& name) override
        {
            // Looks the name up with find because operator[] would insert an empty entry, and
            // IsDownloaded would then be true for that pack.
            const auto found = Paths.find(name);
            return found != Paths.end() ? found->second : std::string();
        }
        std::string GetInternalId(const Engine::ResourceLocation& location) override { return location.InternalId; }

        void Report(const std::string& name, AssetDeliveryStatus status,
                    AssetDeliveryErrorCode error = AssetDeliveryErrorCode::NoError, uint64_t bytes = 0)
        {
            Info.Invoke(this, std::make_shared<AssetPackInfo>(name, 0, bytes, 100, status, error));
        }

        InfoEvent Info;
        DataUsageEvent DataUsage;
        std::map<std::string, std::string> Paths;
        std::vector<std::string> Downloads;
        std::vector<std::string> Cancels;
        int Questions = 0;
    };
} // namespace AssetDeliveryTesting
