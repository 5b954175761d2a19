/*
 * Builds the asset delivery service from a JSON table that tells which bundle lies in which pack.
 * OnExecute reads the file and hands the outcome to OnTableRead, which parses it, creates the
 * service on the Play source, announces it and then hooks it into the catalog. A table that is
 * missing, malformed or contradictory is logged and replaced by an empty one, so that there is
 * still a service to announce.
 */
#include "framework/AssetDelivery/AndroidAssetDeliveryInitialization.h"

#include "engine/assets/Catalog.h"
#include "engine/async/Awaiters.h"
#include "engine/reflect/FieldJson.h"
#include "engine/runtime/Application.h"
#include "framework/AssetDelivery/PlayAssetDeliveryService.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <fstream>
#include <sstream>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::AssetDelivery
{
    namespace
    {
        void LogFault(const std::string& fault)
        {
            LoggingConfiguration::GetLogger<AndroidAssetDeliveryInitialization>().Error(
                "Could not load '{}' : {}.", CustomAssetPackUtility::FileName, fault);
        }
    } // namespace

    std::string CustomAssetPackUtility::CustomAssetPacksDataRuntimePath()
    {
        return Engine::Application::StreamingAssetsPath() + "/" + FileName;
    }

    // The handler is borrowed and the created service keeps the same raw pointer, so it must
    // outlive both. Null is allowed; the service then logs failures instead.
    AndroidAssetDeliveryInitialization::AndroidAssetDeliveryInitialization(IAssetDeliveryErrorHandler* errorHandler)
        : m_ErrorHandler(errorHandler)
    {
    }

    PackMap AndroidAssetDeliveryInitialization::InitializeBundleToAssetPackMap(std::string_view contents)
    {
        const auto table = Engine::Reflect::FieldJson::FromJson<CustomAssetPackData>(contents);
        PackMap packs;
        for (const CustomAssetPackDataEntry& entry : table.Entries)
        {
            // One shared entry serves all bundles of a pack, because the service tells entries
            // apart by pointer. With a copy for each bundle, a downloaded pack with bundles a and
            // b would be registered twice and the service constructor would throw.
            const auto shared = std::make_shared<const CustomAssetPackDataEntry>(entry);
            for (const std::string& bundle : entry.AssetBundles)
                AddBundle(packs, bundle, shared);
        }
        return packs;
    }

    std::shared_ptr<AndroidAssetDeliveryService> AndroidAssetDeliveryInitialization::CreateService(
        const PackMap& packs, std::shared_ptr<IAssetDeliveryCoreService> coreService,
        IAssetDeliveryErrorHandler* errorHandler)
    {
        return std::make_shared<AndroidAssetDeliveryService>(packs, std::move(coreService), errorHandler, true);
    }

    Engine::Task<> AndroidAssetDeliveryInitialization::OnExecute()
    {
        const std::string path = CustomAssetPackUtility::CustomAssetPacksDataRuntimePath();
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        // Copying through rdbuf does not set a failure on the input stream, so an empty file still
        // counts as read and its empty text goes to the parser.
        if (in)
            text << in.rdbuf();
        OnTableRead(static_cast<bool>(in), std::move(text).str(), "the file '" + path + "' cannot be read");
        return Engine::NextFrame();
    }

    void AndroidAssetDeliveryInitialization::OnTableRead(bool read, const std::string& contents,
                                                         const std::string& fault)
    {
        PackMap packs;
        if (!read)
            LogFault(fault);
        else
        {
            try
            {
                // Assigned only when the whole table parses, so a fault leaves the map empty, not
                // half filled.
                packs = InitializeBundleToAssetPackMap(contents);
            }
            catch (const std::exception& error)
            {
                LogFault(error.what());
            }
        }
        auto core = std::make_shared<PlayAssetDeliveryService>();
        try
        {
            m_Service = CreateService(packs, core, m_ErrorHandler);
        }
        catch (const std::exception& error)
        {
            // Two entries of one pack, both on the device.
            LogFault(error.what());
            // With no entries there is no pack name to repeat, so the clash cannot happen again.
            m_Service = CreateService({}, core, m_ErrorHandler);
        }
        for (const auto& created : OnServiceCreated)
            if (created)
                created(m_Service);
        // The transform can outlive the service. A weak pointer keeps it from prolonging the
        // service's life, and once the service is gone locations keep their own id.
        const std::weak_ptr<AndroidAssetDeliveryService> service = m_Service;
        Engine::Catalog::Current().SetInternalIdTransform(
            [service](const Engine::ResourceLocation& location)
            {
                const auto live = service.lock();
                return live ? live->AddressablesTransformFunc(location) : location.InternalId;
            });
    }
} // namespace Korvel::Framework::AssetDelivery
