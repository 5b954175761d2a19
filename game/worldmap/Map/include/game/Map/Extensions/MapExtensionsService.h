#pragma once

#include "framework/Core/IStarteable.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Map/Extensions/IMapExtension.h"
#include "game/Map/Extensions/IMapExtensionsService.h"
#include "game/Map/Extensions/MapExtensionsRepository.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::Runtime::Settings
{
    class MapsSettingsFolder;
}

namespace Scripts::Runtime::Map
{
    class MapInstance;

    // Creates the extensions listed in the loaded map's settings, drops them when the map is
    // unloaded and calls them around the map's battles; their saved data is the repository's.
    class MapExtensionsService final : public IMapExtensionsService,
                                       public Boothstrap::IInitializableContext,
                                       public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(MapExtensionsService, IMapExtensionsService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        explicit MapExtensionsService(const Settings::MapsSettingsFolder* mapSettings) : m_MapSettings(mapSettings) {}

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        void OnStart() override;

        void PreBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                       const Runtime::Interaction::HeroSetup& heroSetup,
                       External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment) override;
        void PostBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                        const Runtime::Interaction::HeroSetup& heroSetup,
                        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment,
                        const External_Assets::HexCombat::Scripts::Core::BattleResult* result) override;

        // Null before Initialize.
        MapExtensionsRepository* Repository() const { return m_MapExtensionsRepository.get(); }
        const std::vector<std::shared_ptr<IMapExtension>>& ActiveExtensions() const { return m_ActiveExtensions; }

    private:
        void OnMapLoaded(int32_t mapId, MapInstance* map);
        void OnMapUnloaded(int32_t mapId);

        std::unique_ptr<MapExtensionsRepository> m_MapExtensionsRepository;
        std::vector<std::shared_ptr<IMapExtension>> m_ActiveExtensions;
        Boothstrap::IZelvanGameContext* m_GameContext = nullptr;
        const Settings::MapsSettingsFolder* m_MapSettings = nullptr;
        // The map whose extensions are active (-1 for none): the map service announces a map
        // again when a gate leads back into it, which must not make a second set.
        int32_t m_ActiveMapId = -1;
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::Map
