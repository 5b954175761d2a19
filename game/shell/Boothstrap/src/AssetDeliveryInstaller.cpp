/*
 * Starts the asset delivery step and registers the map, campaign and adventure services. The
 * installer does not build the delivery service itself: the step reports it through a callback,
 * which stores it and files it in the context's locator. The map services are built together in
 * one owned block from the settings manager and go to the container as raw addresses, so the
 * settings have to be in place before that block is built.
 */
#include "game/Boothstrap/AssetDeliveryInstaller.h"

#include "framework/Core/DependencyLocator.h"
#include "game/Adventure/AdventureMapChoosingService.h"
#include "game/Adventure/PerksService.h"
#include "game/AdventureMode/AdventureService.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryInitialization.h"
#include "game/AssetDelivery/ZelvanAssetDeliveryService.h"
#include "game/BoothstrapCore/INoInternetPrompter.h"
#include "game/Campaing/CampaignDeliveryCampaigns.h"
#include "game/Campaing/CampaignMapService.h"
#include "game/Campaing/CampaignService.h"
#include "game/Dungeons/DungeonService.h"
#include "game/Map/Data/MapDataManager.h"
#include "game/Map/Extensions/MapExtensionsService.h"
#include "game/Map/MapService.h"
#include "game/Rewards/PerksSettings.h"
#include "game/Settings/AdventureMapPoolsSettingsCollection.h"
#include "game/Settings/AdventureSettings.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/SettingsManager.h"

#include <stdexcept>

namespace Scripts::Runtime::Boothstrap
{
    using Korvel::Framework::Core::IService;
    using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IService>;

    void AssetDeliveryInstaller::RegisterServices(IZelvanGameContext& context)
    {
        *m_Context = &context;
        // A context that is no prompter source gives the step a null prompter.
        auto* source = dynamic_cast<INoInternetPrompterSource*>(&context);
        auto step = std::make_shared<AssetDelivery::ZelvanAssetDeliveryInitialization>(
            m_Texts, source != nullptr ? source->NoInternetPrompter() : nullptr);
        // Added before the step is executed, since the service may be created during that very
        // call. The lambda holds this installer by plain pointer, so the installer has to exist
        // when the step reports.
        step->OnServiceCreated.push_back(
            [this](const std::shared_ptr<Korvel::Framework::AssetDelivery::AndroidAssetDeliveryService>& created)
            {
                // A created service of another class casts to null: the member is then cleared and
                // nothing is filed.
                auto service = std::dynamic_pointer_cast<AssetDelivery::ZelvanAssetDeliveryService>(created);
                *m_Service = service;
                if (service)
                    RegisterService(*service);
            });
        *m_Initialization = step;
        // The step is not awaited, so registration returns whether or not the service exists by
        // then.
        step->OnExecute().Forget();
    }

    void AssetDeliveryInstaller::RegisterService(AssetDelivery::ZelvanAssetDeliveryService& service)
    {
        IZelvanGameContext* context = *m_Context;
        if (context == nullptr)
            return;
        // Filed in the locator without entering the container's lifecycle lists.
        auto* locator = dynamic_cast<Korvel::Framework::Core::DependencyLocator<IService>*>(&context->ServiceLocator());
        if (locator == nullptr)
            throw std::logic_error("The game context's locator cannot file a service on its own.");
        // The qualified name switches virtual dispatch off, so the base locator's own Register
        // runs even where the context's locator overrides it.
        locator->Korvel::Framework::Core::DependencyLocator<IService>::Register(Descriptor(&service));
    }

    void AssetDeliveryInstaller::OnDestroy()
    {
        // The service is outside the container's lifecycle lists, so its disposal falls to this
        // installer. The member is null when no service was created.
        if (*m_Service)
            (*m_Service)->Dispose();
    }

    // Members are built in declaration order and destroyed in reverse. DeliveryCampaigns takes
    // CampaignService and MapService, so both have to stay declared above it. A settings object
    // that is null or of another class casts to null, and the service's constructor is given that
    // null.
    struct MapServicesInstaller::Owned
    {
        Map::Data::MapDataManager MapDataManager{
            dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings())};
        Map::MapService MapService{
            dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings())};
        Map::MapExtensionsService MapExtensionsService{
            dynamic_cast<const Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings())};
        Dungeons::DungeonService DungeonService;
        Adventure::AdventureService AdventureService{
            dynamic_cast<const Settings::AdventureSettings*>(Settings::SettingsManager::AdventureSettings()),
            dynamic_cast<Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings()),
            dynamic_cast<const Settings::PerksSettings*>(Settings::SettingsManager::PerksSettings())};
        Campaing::CampaignService CampaignService{
            dynamic_cast<Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings())};
        Campaing::CampaignMapService CampaignMapService{
            dynamic_cast<Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings())};
        // What the asset delivery's campaign-unlocked packs and map prefetch are decided on.
        Campaing::CampaignDeliveryCampaigns DeliveryCampaigns{
            CampaignService, MapService,
            dynamic_cast<Settings::MapsSettingsFolder*>(Settings::SettingsManager::MapsSettings())};
        Adventure::PerksService PerksService{
            std::make_unique<Adventure::PerksService::Storage>(Adventure::PerksService::PersistenceKey),
            dynamic_cast<const Settings::PerksSettings*>(Settings::SettingsManager::PerksSettings())};
        Adventure::AdventureMapChoosingService AdventureMapChoosingService{
            dynamic_cast<Settings::AdventureMapPoolsSettingsCollection*>(
                Settings::SettingsManager::AdventureMapPoolsSettings())};
    };

    void MapServicesInstaller::RegisterServices(IZelvanGameContext& context)
    {
        auto owned = std::make_shared<Owned>();
        *m_Owned = owned;
        // A service added to the block has to be listed here as well to reach the container. The
        // addresses stay valid as long as the heap block lives, which m_Owned sees to.
        context.DependencyManager().Register(std::vector<Descriptor>{
            Descriptor(&owned->MapDataManager), Descriptor(&owned->MapService),
            Descriptor(&owned->MapExtensionsService), Descriptor(&owned->DungeonService),
            Descriptor(&owned->AdventureService), Descriptor(&owned->CampaignService),
            Descriptor(&owned->CampaignMapService), Descriptor(&owned->PerksService),
            Descriptor(&owned->AdventureMapChoosingService), Descriptor(&owned->DeliveryCampaigns)});
    }
} // namespace Scripts::Runtime::Boothstrap
