#pragma once

#include "engine/text/TimeSpan.h"
#include "framework/Core/IStarteable.h"
#include "game/Adventure/IAdventureService.h"
#include "game/AdventureMode/AdventureUserData.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Conditions/ConditionCollection.h"
#include "game/Opponents/ArmyGeneratorSetup.h"
#include "game/Opponents/BezierCurveOpponentArmyCalculator.h"

#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Settings
{
    class AdventureSettings;
    class MapsSettingsFolder;
    class PerksSettings;
} // namespace Scripts::Runtime::Settings

namespace Scripts::Runtime::Map::Interactables
{
    class MapInteractablesSettings;
}

namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
}

namespace Scripts::Runtime::Map
{
    class IMapService;
}

namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}

namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerDetails;
} // namespace Scripts::Runtime::Player

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Configuration
{
    class IZelvanConfiguration;
}

namespace Scripts::Runtime::RemoteConfig
{
    class IZelvanRemoteConfigService;
}

namespace Scripts::Runtime::Timers
{
    class ITimersManager;
}

namespace Scripts::Runtime::Adventure
{
    class IAdventureMapChoosingService;
    class IPerksService;

    // The adventure run: rolling it (map, barred factions, difficulty, timer), entering its map
    // with the battles and resources rescaled to the run, and ending it at the finishing object
    // or when its timer runs out. Saved under "Adventure_Data".
    class AdventureService final : public IAdventureService,
                                   public Boothstrap::IInitializableContext,
                                   public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(AdventureService, IAdventureService, Boothstrap::IInitializableContext,
                             Korvel::Framework::Core::IStarteable);

        static constexpr const char* TimerName = "AdventureTimer";
        static constexpr const char* InvalidStateError = "Attempting to start an Adventure in an invalid state.";

        // The settings outlive the service; without adventure settings an empty set stands in.
        AdventureService(const Settings::AdventureSettings* settings, Settings::MapsSettingsFolder* maps,
                         const Settings::PerksSettings* perks);

        // std::invalid_argument without a persistence manager.
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Loads the record, makes the timer and readies the unlock conditions.
        void OnStart() override;

        Engine::Task<void> InitAdventureAsync(Engine::CancellationToken token) override;
        Engine::Task<void> EnterAdventureAsync(Engine::CancellationToken token) override;
        void FinishAdventure() override;
        void ClearData() override;
        bool IsAdventureMap(int32_t mapId) override;
        std::vector<std::shared_ptr<Heroes::Fraction>> GetRestrictedFractions() override;
        Map::MapDefinition* GetAdventureMap() override;
        bool IsAdventureInProgress() override;
        bool IsAdventureInitialized() override;
        bool IsUnlocked() override;
        int32_t GetUnlockArenaRank() override;
        int32_t GetAdventureRank() const override;
        float GetModifiedAdventurePower() override;
        AdventureStats& GetAdventureStats() override;
        AdventureInfo& GetAdventureInfo() override;
        std::shared_ptr<Units::UnitTemplateConstrain> GetUnitConstraints() override;
        std::shared_ptr<Timers::ITimer> GetAdventureTimer() override;

        // A copy of the map's records with the battles scaled to the run's power and the
        // resources to the arena's modifier; the given records are left as they are.
        std::shared_ptr<Map::Interactables::MapInteractablesSettings> GetMapInteractableSettingsOverride(
            const Map::Interactables::MapInteractablesSettings& settings);

        // The figures of a run rolled at these powers after a run with the previous figures. With
        // fewer than one grace run the whole advantage is added back at once.
        static AdventureStats CalculateStats(float playerPower, float arenaPower, const AdventureStats& previous,
                                             int32_t graceRuns);

        AdventureState State() const { return m_UserData ? m_UserData->Data.State : AdventureState::Uninitialized; }

    private:
        AdventureData& Data();
        // Up to three of the player's factions among the perk factions, shuffled.
        std::vector<int32_t> RollRestrictedFractions();
        AdventureStats RollStats(const AdventureStats& previous);
        void OnTimerExpired(Timers::ITimer& timer, Engine::TimeSpan sinceExpiry);
        void Save();

        std::shared_ptr<const Settings::AdventureSettings> m_EmptySettings;
        const Settings::AdventureSettings* m_Settings;
        Settings::MapsSettingsFolder* m_Maps;
        const Settings::PerksSettings* m_PerksSettings;

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        IAdventureMapChoosingService* m_MapChoosing = nullptr;
        Cards::Units::IZelvanUnitCardService* m_UnitCards = nullptr;
        Heroes::IFractionService* m_Fractions = nullptr;
        Map::IMapService* m_MapService = nullptr;
        IPerksService* m_Perks = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Configuration::IZelvanConfiguration* m_Configuration = nullptr;
        Player::IPlayerDetails* m_PlayerDetails = nullptr;
        Timers::ITimersManager* m_Timers = nullptr;
        RemoteConfig::IZelvanRemoteConfigService* m_RemoteConfig = nullptr;

        std::unique_ptr<Opponents::DynamicBezierSetupProvider> m_CurveSetup;
        std::unique_ptr<Opponents::BezierCurveOpponentArmyCalculator> m_PowerCalculator;
        Conditions::ConditionInstances m_UnlockConditions;
        std::unique_ptr<AdventureUserData> m_UserData;
        std::shared_ptr<Timers::ITimer> m_Timer;
    };
} // namespace Scripts::Runtime::Adventure
