/*
 * Describes and runs a map rule that puts a spell on battles until a charge counters it. The
 * settings class is plain data filled through the reflection record at the end, and its Create
 * returns the running extension. That extension joins three flows: pick-ups and watched videos
 * raise the charge count, the battle hooks see the environment before and after a fight, and
 * screen and popup events drive the views that show the count. The charge count, the current
 * battle setup and the views are shared by these flows, so a change to the count has to reach all
 * of them.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Core/MessageSubscriptions.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Interaction/PickableItemType.h"
#include "game/Map/Extensions/IMapExtension.h"
#include "game/Map/Extensions/IPreBattleMapExtension.h"
#include "game/Map/Extensions/IPreFightPopupEvents.h"
#include "game/Map/Extensions/Kinds/CounterData.h"
#include "game/Map/Extensions/Kinds/MapExtensionCharges.h"
#include "game/Map/Extensions/Kinds/MapExtensionCounterViews.h"
#include "game/Map/MapSettings.h"
#include "game/Spells/HeroSpell.h"

#include <memory>
#include <string>

namespace Scripts::Runtime
{
    class IAdEventRequest;
}

namespace Scripts::Runtime::Map::MapExtensions
{
    class PreFightOverlaySpellCounterView;

    // Every battle on the map gets an environment spell cast on random units, unless the player
    // holds a charge (from pick-ups or a rewarded video before the fight).
    class GlobalSpellWithCounterMapExtentsionSettings final : public MapExtension
    {
    public:
        ENGINE_DECLARE_BASES(GlobalSpellWithCounterMapExtentsionSettings, MapExtension);

        std::shared_ptr<IMapExtension> Create(MapExtensionsRepository& repository, MapDefinition& map) override;

        // Together with the map's id this is the key MapExtensionCharges loads and saves under, so
        // renaming it in a shipped map makes players start again from 0 charges.
        std::string DataKey;
        Engine::AssetLink<Spells::HeroSpell> Spell;
        Engine::AssetLink<Interaction::PickableItemType> CounterInteractable;
        // Carries a PreFightOverlaySpellCounterView.
        Engine::AssetRef PreFightOverlay;
        // The map screen's count widget (carries a CurrencyView).
        Engine::AssetRef CounterViewAssetReference;
        // MapExtensionCounterViews::TemplatesOf copies this flag by value but keeps the addresses
        // of the asset fields around it.
        bool HasScreenOverlay = false;
        Engine::AssetRef ScreenOverlay;
        float HitPlayerChance = 0;
        // Minimum and maximum.
        Engine::Vector2 StackDamagePercentage;
        float CastChance = 0;
    };

    // Must be owned by a shared_ptr, as Create's return type provides, because shared_from_this
    // throws on an object that no shared_ptr owns.
    class GlobalSpellWithCounterMapExtentsion final
        : public IMapExtension,
          public IPreBattleMapExtension,
          public Boothstrap::IInitializableContext,
          public std::enable_shared_from_this<GlobalSpellWithCounterMapExtentsion>
    {
    public:
        ENGINE_DECLARE_BASES(GlobalSpellWithCounterMapExtentsion, IMapExtension, IPreBattleMapExtension,
                             Boothstrap::IInitializableContext);

        // Only the second component is set: added to a point at (10, 5, 0) it gives (10, 325, 0).
        static constexpr Engine::Vector3 SPELL_ORIGIN_OFFSET{0, 320, 0};
        static constexpr const char* VideoSource = "prefight_pantheon_apple";

        GlobalSpellWithCounterMapExtentsion(const GlobalSpellWithCounterMapExtentsionSettings& settings,
                                            MapExtensionsRepository& repository, MapDefinition& map);

        // The only member that receives the game context, so the service pointers below stay null
        // until it has run.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        void Activate() override;
        void Deactivate() override;
        void PreBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                       const Runtime::Interaction::HeroSetup& heroSetup,
                       External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment) override;
        // result can be null, so test it before reading the outcome or treating the battle as
        // fought.
        void PostBattle(const Runtime::Interaction::BattleSetup& battleSetup,
                        const Runtime::Interaction::HeroSetup& heroSetup,
                        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup& enviroment,
                        const External_Assets::HexCombat::Scripts::Core::BattleResult* result) override;
        // The pre-fight overlay's button: a watched rewarded video gives a charge and takes the
        // spell off the battle being prepared.
        void OnAppleClick();

        int32_t Charges() const { return m_Data.Count(); }
        // Const access lets callers look up the widget and overlays, each possibly null, without
        // creating or dropping them.
        const MapExtensionCounterViews& Views() const { return m_Views; }

    private:
        // Only items of the CounterInteractable kind count: a pick-up with 2 and 1 of that kind
        // and 5 of another is worth 3 charges.
        void OnPickup(::Scripts::Events::ObjectPickupArgs* pickup);
        void OnMapScreenShowed(Screens::MapScreen* screen);
        // The popup's event is class-wide, so battles that no map object started arrive here too;
        // IsMap tells them apart, and MiddlePanelOverlay may be null.
        void OnPreFightShowed(const PreFightPopupShowing& popup);
        void OnPreFightHiden(const PreFightPopupShowing& popup);
        // Can finish frames later, when the popup, its parent or this extension may be gone, and
        // the views may hand back a null overlay.
        Engine::Task<> ShowPreFightOverlay(Engine::SceneObject* parent);
        // The views keep the overlay as its base type; the spell's own type is needed to reach
        // OnButtonClicked. Null while there is no such overlay.
        PreFightOverlaySpellCounterView* SpellOverlay() const;
        void VideoWatched();

        // Held by reference, so the settings and the map must outlive the extension.
        const GlobalSpellWithCounterMapExtentsionSettings& m_Settings;
        MapDefinition& m_Map;
        // Each Add saves at once: with 2 stored, a pick-up of 3 saves 5 and one Use saves 4. Use
        // at 0 returns false and writes nothing.
        MapExtensionCharges<GlobalSpellWithCounterData> m_Data;
        // Points at a setup owned by the caller of the battle hooks, so it must not be followed
        // once that battle's setup is gone.
        External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* m_EnvironmentSetup = nullptr;
        Runtime::IAdEventRequest* m_AdRequestorService = nullptr;
        IPreFightPopupEvents* m_PreFightEvents = nullptr;
        MapExtensionCounterViews m_Views;
        // Expires with the extension, for the steps that resume over frames.
        std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
        // Last, so that it ends first when the object goes.
        Korvel::Framework::Core::MessageSubscriptions m_Messages;
    };
} // namespace Scripts::Runtime::Map::MapExtensions

template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::Map::MapExtensions::GlobalSpellWithCounterMapExtentsionSettings>()
{
    using T = Scripts::Runtime::Map::MapExtensions::GlobalSpellWithCounterMapExtentsionSettings;
    // The strings are the names used in settings data, so renaming one breaks existing map files;
    // a new setting also needs its own entry here.
    return Record<T>("GlobalSpellWithCounterMapExtentsionSettings")
        .Field("DataKey", &T::DataKey)
        .Field("Spell", &T::Spell)
        .Field("CounterInteractable", &T::CounterInteractable)
        .Field("PreFightOverlay", &T::PreFightOverlay)
        .Field("CounterViewAssetReference", &T::CounterViewAssetReference)
        .Field("HasScreenOverlay", &T::HasScreenOverlay)
        .Field("ScreenOverlay", &T::ScreenOverlay)
        .Field("HitPlayerChance", &T::HitPlayerChance)
        .Field("StackDamagePercentage", &T::StackDamagePercentage)
        .Field("CastChance", &T::CastChance);
}
