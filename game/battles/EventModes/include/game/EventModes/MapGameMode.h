#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/ObjectRef.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardWidgets/CurrencyDisplay.h"
#include "game/EventModes/MapGameModeData.h"
#include "game/Map/MapState.h"
#include "game/TimedEvents/GameModes/EventGameBase.h"
#include "game/TimedEvents/GameModes/IBattleGameDefinition.h"
#include "game/TimedEvents/GameModes/IChoosableDifficultyGame.h"

#include <memory>
#include <optional>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}
namespace Scripts::Events
{
    class ObjectPickupArgs;
}
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Map
{
    class IMapService;
    class MapDefinition;
    namespace Interactables
    {
        class MapInteractablesSettings;
    }
} // namespace Scripts::Runtime::Map
namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
}
namespace Scripts::Runtime::Screens
{
    class IScreenHolderLocator;
    class MapScreen;
} // namespace Scripts::Runtime::Screens
namespace Scripts::Runtime::Services::AutoHeal
{
    class IPlayerMapMovementPointsService;
}
namespace Scripts::Runtime::Utils
{
    class VeyraRandom;
}
namespace Scripts::Runtime::TimedEvents
{
    class SingleTimedEventSetting;
}

namespace Scripts::Runtime::TimedEvents::GameModes
{
    class MapGameModeDefinition;

    // An event played on its own map, whose objects are the tier for the army measured when the
    // run began, at a difficulty the player may pick once per run. The map starts fresh with each
    // run and its saved state goes with the event.
    class MapGameMode final : public EventGameBase,
                              public Boothstrap::IInitializableContext,
                              public IBattleGameDefinition,
                              public IChoosableDifficultyGame
    {
    public:
        using MapInteractablesSettings = Map::Interactables::MapInteractablesSettings;

        explicit MapGameMode(const SingleTimedEventSetting& setting);
        ~MapGameMode() override;

        // Takes the map, screen, army, movement and wallet services (a VeyraRandom when no random
        // service is registered).
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        ITimedEventVisual* EventVisual() const override;
        // Reads the saved run at once (Engine::Reflect::FormatError for one that does not parse,
        // nothing changed then); the rest of the start goes on without being awaited.
        void EventStart(ITimedEvent& timedEvent, TimedEventData& data) override;
        // Waits for the start, then opens the event map on top of the screens.
        Engine::Task<> StartGame() override;
        // Unloads the event map and deletes its saved state.
        void EventFinish() override;
        // Leaves the data as it was while the start has no record yet, so a save in that time
        // cannot put an empty run over a saved one.
        void SaveData(TimedEventData& data) override;

        bool IsDifficultyChoosen() const override;
        void SetDifficulty(Map::MapDifficulty difficulty) override;
        Map::MapState MapInstance() const;
        const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* Environment() const override
        {
            return m_BattleEnvironment.get();
        }
        const ModificationList& BattleModifications() const override { return m_BattleModifications; }
        // A copy of the template whose object records are copies too.
        static std::shared_ptr<MapInteractablesSettings> GenerateSettings(const MapInteractablesSettings& source);

        // The running start; completed once the record and the objects are ready.
        const Engine::Task<>& Starting() const { return m_Starting; }
        const std::optional<MapGameModeData>& ModeData() const { return m_ModeData; }
        // The objects of the map for this run; null until chosen.
        const std::shared_ptr<MapInteractablesSettings>& InteractablesOverride() const
        {
            return m_InteractablesOverrideMap;
        }
        const MapGameModeDefinition* Definition() const { return m_Definition; }
        const SingleTimedEventSetting& Setting() const { return *m_Setting; }
        // Hides the event currency, then tells the game has finished.
        void GameFinished();

    private:
        std::unique_ptr<ITimedEventVisual> m_Visual;
        Engine::Task<> PrepareRun(std::optional<MapGameModeData> restored, Engine::CancellationToken token);
        Engine::Task<> InitGameMode(Engine::CancellationToken token);
        void ChooseInteractables();
        void OnPickup(Scripts::Events::ObjectPickupArgs* args);
        void OnMapLeft();
        void ShowGameCurrency(Screens::MapScreen* screen);
        Map::MapDefinition& EventMap() const;

        const SingleTimedEventSetting* m_Setting;
        const MapGameModeDefinition* m_Definition = nullptr;
        std::shared_ptr<MapInteractablesSettings> m_InteractablesOverrideMap;
        std::optional<MapGameModeData> m_ModeData;
        Engine::Task<> m_Starting;
        Map::IMapService* m_MapService = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        std::unique_ptr<Utils::VeyraRandom> m_OwnRandom;
        Services::AutoHeal::IPlayerMapMovementPointsService* m_MovementPointsService = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        Engine::ObjectRef<Screens::CurrencyDisplay> m_GameCurrency;
        ModificationList m_BattleModifications;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> m_BattleEnvironment;
        std::unique_ptr<Engine::CancellationTokenSource> m_CancellationTokenSource;
        bool m_PickupSubscribed = false;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
