/*
 * Runs the extensions of the active map. A map-loaded message makes an extension from each
 * settings entry, hands it the game context if it takes one, activates it and keeps it; a
 * map-unloaded message takes them down again. The battle hooks reach those kept extensions that
 * implement the pre-battle interface. Initialize has to run first, because it sets the context and
 * the repository that loading a map dereferences.
 */
#include "game/Map/Extensions/MapExtensionsService.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Persistence/IPersistenceManager.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Events/ChannelId.h"
#include "game/Map/MapInstance.h"

#include <stdexcept>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Map
{
    using MapChannel = Events::ChannelId::Map;

    void MapExtensionsService::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_GameContext = &context;
        auto* persistence = context.ServiceLocator().Get<Korvel::Framework::Persistence::IPersistenceManager>();
        if (persistence == nullptr)
            throw std::invalid_argument("IPersistenceManager service not registered in game context locator!! while "
                                        "calling Initialize at MapExtensionsService");
        // Made before the subscriptions below, so that a map message finds the repository in
        // place.
        m_MapExtensionsRepository = std::make_unique<MapExtensionsRepository>(*persistence);
        m_Messages.Add(MapChannel::MAP_LOADED, {this, &MapExtensionsService::OnMapLoaded});
        m_Messages.Add(MapChannel::MAP_UNLOADED, {this, &MapExtensionsService::OnMapUnloaded});
    }

    void MapExtensionsService::DeInitialize()
    {
        // Stopped first, so that no map message comes in while the extensions are taken down.
        m_Messages.Stop();
        // The extensions of a map still loaded listen to screens that outlive the game.
        OnMapUnloaded(m_ActiveMapId);
    }

    void MapExtensionsService::OnStart()
    {
        if (m_MapExtensionsRepository != nullptr)
            m_MapExtensionsRepository->Load();
    }

    void MapExtensionsService::OnMapLoaded(int32_t mapId, MapInstance* map)
    {
        if (map == nullptr || map->Settings == nullptr || map->Definition() == nullptr)
            return;
        // A repeated message for the active map would otherwise create and activate a second set
        // of extensions.
        if (mapId == m_ActiveMapId)
            return;
        m_ActiveMapId = mapId;
        // This loop only adds to the list. The extensions of a former map go in OnMapUnloaded,
        // which is expected between two different maps.
        for (const auto& settings : map->Settings->MapExtensions)
        {
            if (settings == nullptr)
                continue;
            std::shared_ptr<IMapExtension> extension = settings->Create(*m_MapExtensionsRepository, *map->Definition());
            if (extension == nullptr)
            {
                LoggingConfiguration::GetLogger<MapExtensionsService>().Warning(
                    "A map extension entry of map {} makes no extension; it is skipped.", mapId);
                continue;
            }
            // The context comes before Activate, so an extension can use its services there.
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(extension.get()))
                initializable->Initialize(*m_GameContext);
            extension->Activate();
            m_ActiveExtensions.push_back(std::move(extension));
        }
    }

    // The id is ignored: every kept extension is taken down, which also lets DeInitialize call
    // this with no map active.
    void MapExtensionsService::OnMapUnloaded(int32_t)
    {
        // A copy, so that an extension throwing here leaves the list whole for the caller.
        const auto active = m_ActiveExtensions;
        for (const auto& extension : active)
        {
            // DeInitialize runs before Deactivate, so an extension must not count on the context
            // when it is deactivated.
            if (auto* initializable = dynamic_cast<Boothstrap::IInitializableContext*>(extension.get()))
                initializable->DeInitialize();
            extension->Deactivate();
        }
        m_ActiveExtensions.clear();
        // With the id back at -1 the same map can be loaded again without being taken for a
        // repeat.
        m_ActiveMapId = -1;
    }

    void MapExtensionsService::PreBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                                         const Runtime::Interaction::HeroSetup& heroSetup,
                                         External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment)
    {
        // The copied shared pointers keep the extensions alive and the loop valid even if a hook
        // leads to the map being unloaded.
        const auto active = m_ActiveExtensions;
        for (const auto& extension : active)
            if (auto* battle = dynamic_cast<IPreBattleMapExtension*>(extension.get()))
                battle->PreBattle(battleSetup, heroSetup, enviroment);
    }

    void MapExtensionsService::PostBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                                          const Runtime::Interaction::HeroSetup& heroSetup,
                                          External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment,
                                          const External_Assets::HexCombat::Scripts::Core::BattleResult* result)
    {
        // As in PreBattle, a copy is walked; the result pointer is passed on as it came, null
        // included.
        const auto active = m_ActiveExtensions;
        for (const auto& extension : active)
            if (auto* battle = dynamic_cast<IPreBattleMapExtension*>(extension.get()))
                battle->PostBattle(battleSetup, heroSetup, enviroment, result);
    }
} // namespace Scripts::Runtime::Map
