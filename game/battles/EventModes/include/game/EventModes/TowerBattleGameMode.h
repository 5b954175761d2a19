#pragma once

#include "engine/async/Task.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/EventModes/TowerBattleSettings.h"
#include "game/EventModes/TowerData.h"
#include "game/OpponentGeneration/GeneratedOpponent.h"
#include "game/TimedEvents/GameModes/EventGameBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleResult;
}
namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}
namespace Scripts::AI::Opponents
{
    class IOpponentGeneratorService;
}
namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}
namespace Scripts::Runtime::Battle
{
    class IBattleService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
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
    class TowerBattleGameModeDefinition;

    // A tower of generated opponents climbed one floor per battle. A run draws a seed and
    // measures the army once; from these it rebuilds the same environment and floors at every
    // start. Beating the current floor moves one floor up, and floors with a reward add a chest
    // to that battle's rewards.
    class TowerBattleGameMode final : public EventGameBase, public Boothstrap::IInitializableContext
    {
    public:
        using BattleResult = External_Assets::HexCombat::Scripts::Core::BattleResult;
        using BattleEnvironmentSetup = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup;

        explicit TowerBattleGameMode(const SingleTimedEventSetting& setting);
        ~TowerBattleGameMode() override;

        // Takes the opponent generator, the battle service, the army and the battle progress (a
        // VeyraRandom when no random service is registered).
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        ITimedEventVisual* EventVisual() const override;
        // A new run, or the saved one; Engine::Reflect::FormatError for a saved run that does not
        // parse (nothing is changed then).
        void EventStart(ITimedEvent& timedEvent, TimedEventData& data) override;
        // Plays the current floor; with every floor beaten it only tells the game has finished.
        Engine::Task<> StartGame() override;
        Engine::Task<> BattleFinished(std::shared_ptr<BattleResult> result, ITimedEvent& timedEvent);
        void EventFinish() override;
        void SaveData(TimedEventData& data) override;

        // The floors for the run's score: a new copy per read, the same for the same score.
        TowerBattleSetup TowerSetup() const;
        std::vector<AI::Opponents::GeneratedOpponent> Oponents() const { return m_Oponents; }
        int32_t CurrentRank() const { return m_Data.BattleIndex; }
        int32_t FloorCount() const { return m_FloorCount; }
        const std::shared_ptr<BattleEnvironmentSetup>& Environment() const { return m_Environment; }
        const TowerData& Data() const { return m_Data; }
        const TowerBattleGameModeDefinition* Definition() const { return m_Definition; }
        const SingleTimedEventSetting& Setting() const { return *m_Setting; }

    private:
        std::unique_ptr<ITimedEventVisual> m_Visual;
        const TowerBattleSettings& ModeSetup() const;
        void SetupOpponents();

        const SingleTimedEventSetting* m_Setting;
        const TowerBattleGameModeDefinition* m_Definition = nullptr;
        TowerData m_Data;
        std::vector<AI::Opponents::GeneratedOpponent> m_Oponents;
        int32_t m_FloorCount = 0;
        std::shared_ptr<BattleEnvironmentSetup> m_Environment;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        std::unique_ptr<Utils::VeyraRandom> m_OwnRandom;
        AI::Opponents::IOpponentGeneratorService* m_OpponentGeneratorService = nullptr;
        Battle::IBattleService* m_BattleService = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
