/*
 * Gives a map's battles their buffs through two classes: the settings, which describe the buffs,
 * the charge item and the widgets, and the running extension that Create returns for one map. The
 * running extension works from those settings by reference and keeps its own counter buffs beside
 * a charge store. Its four overrides are the entry points: Activate and Deactivate bound its time
 * on the map, PreBattle and PostBattle bracket a battle. Both battle calls get the same kind of
 * modifiable environment, and PostBattle also gets a result pointer, which is null when the battle
 * was called off.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "game/Map/Extensions/IMapExtension.h"
#include "game/Map/Extensions/IPreBattleMapExtension.h"
#include "game/Map/Extensions/Kinds/CounterData.h"
#include "game/Map/Extensions/Kinds/MapExtensionCharges.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Map/MapSettings.h"

#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    // Declared only: this header holds them through shared_ptr, which accepts an incomplete type.
    // Code that creates or uses a buff needs the full definition.
    class UnitBuffCombatModificator;
    class CounterUnitBuffCombatModificator;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Map::MapExtensions
{
    // Every battle on the map carries the buffs, unless the player holds a charge: then the
    // battle shows them countered and uses the charge.
    class GlobalBuffWithCounterMapExtentsionSettings final : public MapExtension
    {
    public:
        ENGINE_DECLARE_BASES(GlobalBuffWithCounterMapExtentsionSettings, MapExtension);

        std::shared_ptr<IMapExtension> Create(MapExtensionsRepository& repository, MapDefinition& map) override;

        std::string DataKey;
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::UnitBuffCombatModificator>> Buffs;
        // Picked up, it gives charges; its icon shows beside the count.
        Engine::AssetLink<Interaction::PickableItemType> CounterInteractable;
        // Played over the pre-fight buff list when a countered buff shows.
        Engine::AssetRef CounterOverlayReference;
        // Carries a PreFightOverlayBuffCounterView.
        Engine::AssetRef PreFightOverlay;
        // The map screen's count widget (carries a CurrencyView).
        Engine::AssetRef CounterViewReference;
        bool HasScreenOverlay = false;
        Engine::AssetRef ScreenOverlay;
    };

    class GlobalBuffWithCounterMapExtentsion final : public IMapExtension, public IPreBattleMapExtension
    {
    public:
        ENGINE_DECLARE_BASES(GlobalBuffWithCounterMapExtentsion, IMapExtension, IPreBattleMapExtension);

        GlobalBuffWithCounterMapExtentsion(const GlobalBuffWithCounterMapExtentsionSettings& settings,
                                           MapExtensionsRepository& repository, MapDefinition& map);

        void Activate() override;
        void Deactivate() override;
        void PreBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                       const Runtime::Interaction::HeroSetup& heroSetup,
                       External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment) override;
        void PostBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                        const Runtime::Interaction::HeroSetup& heroSetup,
                        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment,
                        const External_Assets::HexCombat::Scripts::Core::BattleResult* result) override;

        // Read from the charge store at each call, so there is no second count to keep in step.
        int32_t Charges() const { return m_Data.Count(); }

    private:
        void OnPickup(::Scripts::Events::ObjectPickupArgs* pickup);

        // Settings and map are held by reference, not owned: both must outlive the extension. The
        // reference members also rule out assigning one extension to another.
        const GlobalBuffWithCounterMapExtentsionSettings& m_Settings;
        MapDefinition& m_Map;
        // A different type from the settings' Buffs, so the authored buffs cannot be put in this
        // list as they are.
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CounterUnitBuffCombatModificator>>
            m_CounterBuff;
        MapExtensionCharges<GlobalBuffWithCounterData> m_Data;
    };
} // namespace Scripts::Runtime::Map::MapExtensions

// The buffs are combat records with references of their own: code sets them.
template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Map::MapExtensions::GlobalBuffWithCounterMapExtentsionSettings>()
{
    using T = Scripts::Runtime::Map::MapExtensions::GlobalBuffWithCounterMapExtentsionSettings;
    // Reflection sees just the members listed here. Buffs is left out on purpose; another authored
    // member needs a Field line of its own.
    return Record<T>("GlobalBuffWithCounterMapExtentsionSettings")
        .Field("DataKey", &T::DataKey)
        .Field("CounterInteractable", &T::CounterInteractable)
        .Field("CounterOverlayReference", &T::CounterOverlayReference)
        .Field("PreFightOverlay", &T::PreFightOverlay)
        .Field("CounterViewReference", &T::CounterViewReference)
        .Field("HasScreenOverlay", &T::HasScreenOverlay)
        .Field("ScreenOverlay", &T::ScreenOverlay);
}
