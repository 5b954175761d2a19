/*
 * Turns the adventure perks a player holds into unit buffs for battles on a map. The settings
 * carry no data and only create the extension, which takes the perks service from the context in
 * Initialize and writes to the battle environment in PreBattle. It keeps no state per battle, so
 * its remaining hooks are empty.
 */
#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Map/Extensions/IMapExtension.h"
#include "game/Map/Extensions/IPreBattleMapExtension.h"
#include "game/Map/MapSettings.h"

namespace Scripts::Runtime::Adventure
{
    class IPerksService;
}

namespace Scripts::Runtime::Map::MapExtensions
{
    // Every battle on the map buffs the player's units with the adventure perks he holds.
    class PerksBuffMapExtensionSettings final : public MapExtension
    {
    public:
        ENGINE_DECLARE_BASES(PerksBuffMapExtensionSettings, MapExtension);

        std::shared_ptr<IMapExtension> Create(MapExtensionsRepository& repository, MapDefinition& map) override;
    };

    // Rounding matters for values exactly midway between integers: 2.5 becomes 2, while 3.5
    // becomes 4.
    class PerksBuffMapExtension final : public IMapExtension,
                                        public IPreBattleMapExtension,
                                        public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(PerksBuffMapExtension, IMapExtension, IPreBattleMapExtension,
                             Boothstrap::IInitializableContext);

        // Has to run before the first PreBattle, which has no other route to the perks service.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Activate() override {}
        void Deactivate() override {}
        // One buff per perk for the player's units of the perk's faction; the value rounds
        // half to even.
        void PreBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                       const Runtime::Interaction::HeroSetup& heroSetup,
                       External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment) override;
        // Perks are not used up by a fight, so a null result needs no special case here.
        void PostBattle(const Runtime::Interaction::BattleSetup&, const Runtime::Interaction::HeroSetup&,
                        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup&,
                        const External_Assets::HexCombat::Scripts::Core::BattleResult*) override
        {
        }

    private:
        // Not owned; null until Initialize.
        Adventure::IPerksService* m_PerksService = nullptr;
    };
} // namespace Scripts::Runtime::Map::MapExtensions

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensions::PerksBuffMapExtensionSettings>()
{
    // The settings add no fields, so the record holds just the type's name.
    return Record<Scripts::Runtime::Map::MapExtensions::PerksBuffMapExtensionSettings>("PerksBuffMapExtensionSettings");
}
