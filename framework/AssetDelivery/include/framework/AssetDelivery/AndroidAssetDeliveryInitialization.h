#pragma once

#include "engine/async/Task.h"
#include "engine/reflect/Describe.h"
#include "framework/AssetDelivery/AndroidAssetDeliveryService.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Framework::AssetDelivery
{
    // The pack table ("CustomAssetPacksData.json"): which bundles each store pack holds.
    struct CustomAssetPackData
    {
        std::vector<CustomAssetPackDataEntry> Entries;
    };

    namespace CustomAssetPackUtility
    {
        inline constexpr const char* FileName = "CustomAssetPacksData.json";
        // The streaming assets' "CustomAssetPacksData.json".
        std::string CustomAssetPacksDataRuntimePath();
    } // namespace CustomAssetPackUtility

    // The start-up step: reads the pack table, creates the delivery service over the store,
    // announces it and installs its location rewrite in the catalogue. A missing, unreadable
    // or invalid table is logged as an error naming the file and the fault, and the service
    // is still made, with no packs.
    class AndroidAssetDeliveryInitialization
    {
    public:
        explicit AndroidAssetDeliveryInitialization(IAssetDeliveryErrorHandler* errorHandler);
        virtual ~AndroidAssetDeliveryInitialization() = default;

        // Raised once with the created service.
        std::vector<std::function<void(const std::shared_ptr<AndroidAssetDeliveryService>&)>> OnServiceCreated;

        // Ends on the frame after it starts, with the service made.
        Engine::Task<> OnExecute();

        // Throws Engine::Reflect::FormatError for a bad table, std::invalid_argument for a
        // bundle listed twice. Entries without bundles add nothing.
        static PackMap InitializeBundleToAssetPackMap(std::string_view contents);

        const std::shared_ptr<AndroidAssetDeliveryService>& Service() const { return m_Service; }

    protected:
        virtual std::shared_ptr<AndroidAssetDeliveryService> CreateService(
            const PackMap& packs, std::shared_ptr<IAssetDeliveryCoreService> coreService,
            IAssetDeliveryErrorHandler* errorHandler);

    private:
        void OnTableRead(bool read, const std::string& contents, const std::string& fault);

        IAssetDeliveryErrorHandler* m_ErrorHandler;
        std::shared_ptr<AndroidAssetDeliveryService> m_Service;
    };
} // namespace Korvel::Framework::AssetDelivery

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::AssetDelivery::CustomAssetPackData>()
{
    using T = Korvel::Framework::AssetDelivery::CustomAssetPackData;
    return Record<T>("CustomAssetPackData").Field("Entries", &T::Entries);
}
