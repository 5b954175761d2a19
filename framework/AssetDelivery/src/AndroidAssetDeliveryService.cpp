/*
 * Tracks pack downloads by name and redirects bundle loads into the folders of downloaded packs.
 * Two lookups work together: bundle name to pack entry is filled on construction, pack name to
 * folder from packs already on the device and later from completed reports. Callers get shared
 * requests, which reports from the core service update in place. AddressablesTransformFunc joins
 * both lookups, and a bundle it cannot place keeps its original id. CoreService() may be null, so
 * it is checked before use.
 */
#include "framework/AssetDelivery/AndroidAssetDeliveryService.h"

#include "framework/AssetDelivery/DebugAssetDeliveryCoreService.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <typeinfo>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::AssetDelivery
{
    // Members are initialized in the order of their declaration, not of this list.
    // m_RealAssetDeliveryCoreService must stay declared ahead of m_CoreService, or it would copy a
    // pointer that has already been moved from.
    AssetDeliveryServiceBase::AssetDeliveryServiceBase(
        std::shared_ptr<IAssetDeliveryCoreService> realAssetDeliveryCoreService, const PackMap& packs)
        : m_RealAssetDeliveryCoreService(realAssetDeliveryCoreService),
          m_CoreService(std::move(realAssetDeliveryCoreService))
    {
        // PackMap is a sequence that can hold a bundle twice. A repeat is refused here, as emplace
        // would otherwise keep the first pack and drop the second unnoticed.
        for (const auto& [bundle, entry] : packs)
            if (!m_RuntimeData.BundleNameToAssetPack().emplace(bundle, entry).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + bundle);
    }

    AssetDeliveryDebuggableServiceBase::AssetDeliveryDebuggableServiceBase(
        std::shared_ptr<IAssetDeliveryCoreService> realAssetDeliveryCoreService, const PackMap& packs)
        : AssetDeliveryServiceBase(std::move(realAssetDeliveryCoreService), packs)
    {
        m_DebugAssetDeliveryCoreService = std::make_shared<DebugAssetDeliveryCoreService>();
    }

    AndroidAssetDeliveryService::AndroidAssetDeliveryService(const PackMap& packs,
                                                             std::shared_ptr<IAssetDeliveryCoreService> coreService,
                                                             IAssetDeliveryErrorHandler* errorHandler,
                                                             bool automaticallyShowRequestToUseMobileData)
        : AssetDeliveryDebuggableServiceBase(std::move(coreService), packs), m_ErrorHandler(errorHandler),
          m_AutomaticallyShowRequestToUseMobileData(automaticallyShowRequestToUseMobileData)
    {
        // Runs before the subscriptions because it can throw. The destructor does not run when the
        // constructor throws, so handlers added earlier would be left pointing at a dead service.
        Initialize(packs);
        // Remembered so that the destructor removes the handlers from the very source that got
        // them, whatever CoreService() returns by then.
        m_Subscribed = CoreService();
        if (m_Subscribed)
        {
            m_Subscribed->AssetPackInfoUpdate().Add({this, &AndroidAssetDeliveryService::OnAssetPackInfoUpdated});
            m_Subscribed->DataUsageRequestCompleted().Add(
                {this, &AndroidAssetDeliveryService::OnDataUsageRequestCompleted});
        }
    }

    AndroidAssetDeliveryService::~AndroidAssetDeliveryService()
    {
        if (m_Subscribed)
        {
            m_Subscribed->AssetPackInfoUpdate().Remove({this, &AndroidAssetDeliveryService::OnAssetPackInfoUpdated});
            m_Subscribed->DataUsageRequestCompleted().Remove(
                {this, &AndroidAssetDeliveryService::OnDataUsageRequestCompleted});
        }
    }

    void AndroidAssetDeliveryService::Initialize(const PackMap& packs)
    {
        // Compared by pointer, not by name: three bundles that share one entry yield it once,
        // while two entries that repeat a pack name both stay in the list.
        std::vector<std::shared_ptr<const CustomAssetPackDataEntry>> distinct;
        for (const auto& [bundle, entry] : packs)
            if (entry && std::find(distinct.begin(), distinct.end(), entry) == distinct.end())
                distinct.push_back(entry);
        LoadDownloadedAssetPacks(distinct);
    }

    void AndroidAssetDeliveryService::LoadDownloadedAssetPacks(
        const std::vector<std::shared_ptr<const CustomAssetPackDataEntry>>& packs)
    {
        const auto& core = CoreService();
        if (!core)
            return;
        for (const auto& entry : packs)
        {
            const std::string& name = entry->AssetPackName;
            if (!core->IsDownloaded(name))
                continue;
            const std::string path = core->GetAssetPackPath(name);
            if (path.empty())
                continue;
            // Two entries with one pack name clash here only if the pack is on the device with a
            // known path; otherwise both were skipped above.
            if (!m_RuntimeData.AssetPackNameToDownloadPath().emplace(name, path).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
            m_Requests[name] = core->DownloadAssetPack(name);
        }
    }

    AssetDeliveryRequestPtr AndroidAssetDeliveryService::GetRequest(IAssetPackSettingsId& assetPackSettingsId)
    {
        IAssetPackSettings* settings = assetPackSettingsId.GetSettings();
        if (settings == nullptr)
            return nullptr;
        // Answered before the lookup, so no download needs to have been asked for. The request is
        // made anew on each call, shows 1 of 1 byte and is ready at once.
        if (settings->DeliveryPackType() == DeliveryType::InstallTime)
            return GetInstallTimeDeliveryRequest(settings->AssetPackName());
        const auto found = m_Requests.find(settings->AssetPackName());
        return found != m_Requests.end() ? found->second : nullptr;
    }

    AssetDeliveryRequestPtr AndroidAssetDeliveryService::GetInstallTimeDeliveryRequest(const std::string& assetPackName)
    {
        return std::make_shared<AndroidAssetDeliveryRequest>(std::make_shared<AssetPackInfo>(
            assetPackName, 1.0f, 1, 1, AssetDeliveryStatus::Completed, AssetDeliveryErrorCode::NoError));
    }

    // A running or completed request is handed back as it is, so repeated calls share one
    // download. Only a missing, null or failed one makes the source start again.
    AssetDeliveryRequestPtr AndroidAssetDeliveryService::DownloadAssetPack(IAssetPackSettingsId& assetPackSettingsId)
    {
        IAssetPackSettings* settings = assetPackSettingsId.GetSettings();
        if (settings == nullptr)
            return nullptr;
        const std::string& name = settings->AssetPackName();
        if (const auto found = m_Requests.find(name);
            found != m_Requests.end() && found->second && !found->second->Failed())
            return found->second;
        if (!CoreService())
        {
            LoggingConfiguration::GetLogger<AndroidAssetDeliveryService>().Error("CoreService is null!");
            return nullptr;
        }
        AssetDeliveryRequestPtr request = CoreService()->DownloadAssetPack(name);
        m_Requests[name] = request;
        return request;
    }

    void AndroidAssetDeliveryService::CancelDownload(IAssetPackSettingsId& assetPackSettingsId)
    {
        IAssetPackSettings* settings = assetPackSettingsId.GetSettings();
        if (settings == nullptr)
            return;
        if (CoreService())
            CoreService()->CancelDownload(settings->AssetPackName());
        // Forgotten so that the next DownloadAssetPack asks the source again, since a canceled
        // request left in the map would be handed back. Reports that come for the pack afterwards
        // find no request and are dropped.
        m_Requests.erase(settings->AssetPackName());
    }

    void AndroidAssetDeliveryService::OnDataUsageRequestCompleted(IAssetDeliveryCoreService*, bool allowed)
    {
        // Cleared whatever the answer, so a later wait for Wi-Fi can raise the question again.
        m_UseMobileDataRequested = false;
        m_DataUsageRequestCompleted.Invoke(this, allowed);
    }

    void AndroidAssetDeliveryService::OnAssetPackInfoUpdated(IAssetDeliveryCoreService*, AssetPackInfoPtr assetPackInfo)
    {
        if (!assetPackInfo)
        {
            LoggingConfiguration::GetLogger<AndroidAssetDeliveryService>().Error("Received null AssetPackInfo update!");
            return;
        }
        const auto found = m_Requests.find(assetPackInfo->Name());
        if (found == m_Requests.end() || !found->second)
            return;
        // This copy of the pointer keeps the request alive if the error handler cancels the pack,
        // which erases the map entry.
        const AssetDeliveryRequestPtr request = found->second;
        switch (assetPackInfo->Status())
        {
        case AssetDeliveryStatus::Failed:
            if (m_ErrorHandler != nullptr)
                m_ErrorHandler->DownloadFailed(assetPackInfo);
            else
                LoggingConfiguration::GetLogger<AndroidAssetDeliveryService>().Error("Error handler is null!");
            break;
        case AssetDeliveryStatus::Completed:
        {
            if (!CoreService())
            {
                LoggingConfiguration::GetLogger<AndroidAssetDeliveryService>().Error("CoreService is null!");
                return;
            }
            // The folder is stored before the request turns Completed at the end of the method, so
            // a caller that sees IsReady finds the pack's bundles already redirected. An empty
            // path leaves the lookup as it was.
            const std::string path = CoreService()->GetAssetPackPath(assetPackInfo->Name());
            if (!path.empty())
                m_RuntimeData.AssetPackNameToDownloadPath()[assetPackInfo->Name()] = path;
            break;
        }
        // Take the reports Pending, WaitingForWifi, WaitingForWifi, WaitingForWifi. The second
        // only stores the waiting status, the third finds it stored and asks, and the fourth stays
        // quiet because the flag is set until the player answers.
        default:
            // The question goes with the report after the one that said "waiting for Wi-Fi".
            if (request->Status() == AssetDeliveryStatus::WaitingForWifi && m_AutomaticallyShowRequestToUseMobileData &&
                !m_UseMobileDataRequested)
            {
                if (!CoreService())
                {
                    LoggingConfiguration::GetLogger<AndroidAssetDeliveryService>().Error("CoreService is null!");
                    return;
                }
                CoreService()->RequestToUseMobileData();
                m_UseMobileDataRequested = true;
            }
            break;
        }
        // Must come last, because the switch above compares against the status from the previous
        // report.
        if (auto* updateable = dynamic_cast<IAssetDeliveryRequestUpdateable*>(request.get()))
            updateable->UpdateRequest(assetPackInfo);
    }

    std::string AndroidAssetDeliveryService::AddressablesTransformFunc(const Engine::ResourceLocation& location)
    {
        if (location.ResourceType != typeid(Engine::AssetBundleResource) || !CoreService())
            return location.InternalId;
        const std::string id = CoreService()->GetInternalId(location);
        // For bundles/level1.bundle the file is level1.bundle and the stem level1. If level1
        // belongs to a pack stored in packs/world, the result is packs/world/level1.bundle. The
        // stem drops just the last extension, so level1.en.bundle is looked up as level1.en.
        const std::filesystem::path file = std::filesystem::path(id).filename();
        auto& bundles = m_RuntimeData.BundleNameToAssetPack();
        const auto bundle = bundles.find(std::filesystem::path(file).stem().string());
        if (bundle != bundles.end() && bundle->second)
        {
            auto& paths = m_RuntimeData.AssetPackNameToDownloadPath();
            if (const auto folder = paths.find(bundle->second->AssetPackName); folder != paths.end())
                return folder->second + "/" + file.string();
        }
        // Reached when the bundle is in no known pack or its pack has no folder yet. The
        // location's own id is returned, not the one converted by the source.
        return location.InternalId;
    }
} // namespace Korvel::Framework::AssetDelivery
