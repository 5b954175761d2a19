#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Map/Extensions/IMapExtension.h"
#include "game/Map/Extensions/IPreBattleMapExtension.h"
#include "game/Map/Extensions/IPreFightPopupEvents.h"
#include "game/Map/Extensions/Kinds/CounterData.h"
#include "game/Map/Extensions/Kinds/MapExtensionCharges.h"
#include "game/Map/Extensions/Kinds/MapExtensionCounterViews.h"
#include "game/Map/Extensions/Kinds/MapExtensionPrefab.h"
#include "game/Map/MapSettings.h"
#include "game/Players/UnitBuffCombatModificator.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::UI::CombatModificators
{
    class CombatModificatorView;
}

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

    class GlobalBuffWithCounterMapExtentsion final : public IMapExtension,
                                                     public IPreBattleMapExtension,
                                                     public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(GlobalBuffWithCounterMapExtentsion, IMapExtension, IPreBattleMapExtension,
                             Boothstrap::IInitializableContext);

        GlobalBuffWithCounterMapExtentsion(const GlobalBuffWithCounterMapExtentsionSettings& settings,
                                           MapExtensionsRepository& repository, MapDefinition& map);

        // Finds the pre-fight popup's events.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Activate() override;
        void Deactivate() override;
        void PreBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                       const Runtime::Interaction::HeroSetup& heroSetup,
                       External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment) override;
        void PostBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                        const Runtime::Interaction::HeroSetup& heroSetup,
                        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment,
                        const External_Assets::HexCombat::Scripts::Core::BattleResult* result) override;

        // The pre-fight popup draws a countered buff: it folds away under a shaken overlay,
        // and draws folded for the rest of that popup.
        void CounterBuffRendered(::Scripts::UI::CombatModificators::CombatModificatorView& view);

        int32_t Charges() const { return m_Data.Count(); }
        const MapExtensionCounterViews& Views() const { return m_Views; }
        Engine::SceneObject* CounterOverlay() const { return m_CounterOverlayAddressable.Instance(); }

    private:
        void OnPickup(::Scripts::Events::ObjectPickupArgs* pickup);
        void OnMapScreenShowed(Screens::MapScreen* screen);
        void OnPreFightShowed(const PreFightPopupShowing& popup);
        void OnPreFightHiden(const PreFightPopupShowing& popup);
        Engine::Task<> PlayCounterOverlay(Engine::SceneObject* grid);

        const GlobalBuffWithCounterMapExtentsionSettings& m_Settings;
        MapDefinition& m_Map;
        std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CounterUnitBuffCombatModificator>>
            m_CounterBuff;
        MapExtensionCharges<GlobalBuffWithCounterData> m_Data;
        MapExtensionCounterViews m_Views;
        MapExtensionPrefab m_CounterOverlayAddressable;
        IPreFightPopupEvents* m_PreFightEvents = nullptr;
        bool m_BuffAnimationTriggered = false;
        bool m_IsLoadingOverlay = false;
        // Expires with the extension, for the steps that resume over frames.
        std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::Map::MapExtensions

// The buffs are combat modifiers as the arena records write them: a unit condition and the buff
// templates with their values.
template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Map::MapExtensions::GlobalBuffWithCounterMapExtentsionSettings>()
{
    using T = Scripts::Runtime::Map::MapExtensions::GlobalBuffWithCounterMapExtentsionSettings;
    return Record<T>("GlobalBuffWithCounterMapExtentsionSettings")
        .Field("DataKey", &T::DataKey)
        .Field("Buffs", &T::Buffs)
        .Field("CounterInteractable", &T::CounterInteractable)
        .Field("CounterOverlayReference", &T::CounterOverlayReference)
        .Field("PreFightOverlay", &T::PreFightOverlay)
        .Field("CounterViewReference", &T::CounterViewReference)
        .Field("HasScreenOverlay", &T::HasScreenOverlay)
        .Field("ScreenOverlay", &T::ScreenOverlay);
}
