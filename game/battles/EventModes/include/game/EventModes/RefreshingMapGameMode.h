#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/EventModes/MapGameModeData.h"
#include "game/Map/MapState.h"
#include "game/TimedEvents/GameModes/IBattleGameDefinition.h"
#include "game/TimedEvents/GameModes/IntervalBasedGameMode.h"

#include <memory>
#include <optional>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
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
    class RefreshingMapGameModeDefinition;

    // An event map laid anew at every interval of the event: the next entry after an interval
    // passes reloads it, and leaving it fully explored records the interval as completed. Its
    // objects follow the army measured when the run began.
    class RefreshingMapGameMode final : public IntervalBasedGameMode,
                                        public IIntervalEventMode,
                                        public Boothstrap::IInitializableContext,
                                        public IBattleGameDefinition
    {
    public:
        using MapInteractablesSettings = Map::Interactables::MapInteractablesSettings;

        explicit RefreshingMapGameMode(const SingleTimedEventSetting& setting);
        ~RefreshingMapGameMode() override;

        // Takes the map and screen services, the army, the clock (a VeyraRandom when no random
        // service is registered).
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        ITimedEventVisual* EventVisual() const override;
        // Reads the saved run at once (Engine::Reflect::FormatError for one that does not parse,
        // nothing changed then); the rest goes on without being awaited.
        void EventStart(ITimedEvent& timedEvent, TimedEventData& data) override;
        // Waits for the start, then shows the event map, reloaded when an interval has passed.
        Engine::Task<> StartGame() override;
        // The map left: records a fully explored interval and the event's progress.
        void GameFinished();
        // The clock runs once the run's record is there.
        void OnUpdate() override;
        void EventFinish() override;
        // Leaves the data as it was while the start has no record yet.
        void SaveData(TimedEventData& data) override;

        int32_t CurrentInterval() const override { return m_Data.has_value() ? m_Data->CurrentInterval : 0; }
        int32_t IntervalCount() const override;
        void AdvanceInterval(int32_t count) override;
        void CompleteInterval() override { AdvanceInterval(1); }

        Map::MapState MapInstance() const;
        const External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup* Environment() const override
        {
            return m_Environment.get();
        }
        const ModificationList& BattleModifications() const override { return m_BattleModifications; }

        const Engine::Task<>& Starting() const { return m_Starting; }
        const std::optional<IntervalMapData>& Data() const { return m_Data; }
        const std::shared_ptr<MapInteractablesSettings>& InteractableSettings() const { return m_Settings; }
        bool RefreshPending() const { return m_Refresh; }
        const RefreshingMapGameModeDefinition* Definition() const { return m_Definition; }
        const SingleTimedEventSetting& Setting() const { return *m_Setting; }

    private:
        std::unique_ptr<ITimedEventVisual> m_Visual;
        Engine::Task<> PrepareRun(std::optional<IntervalMapData> restored, Engine::CancellationToken token);
        Map::MapDefinition& EventMap() const;

        const SingleTimedEventSetting* m_Setting;
        const RefreshingMapGameModeDefinition* m_Definition = nullptr;
        std::shared_ptr<MapInteractablesSettings> m_Settings;
        std::optional<IntervalMapData> m_Data;
        Engine::Task<> m_Starting;
        Map::IMapService* m_MapService = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        std::unique_ptr<Utils::VeyraRandom> m_OwnRandom;
        bool m_Refresh = false;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> m_Environment;
        ModificationList m_BattleModifications;
        std::unique_ptr<Engine::CancellationTokenSource> m_CancellationTokenSource;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
