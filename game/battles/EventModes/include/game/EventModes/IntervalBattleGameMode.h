#pragma once

#include "engine/async/Task.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/EventModes/IntervalBattleData.h"
#include "game/EventModes/IntervalBattleSettings.h"
#include "game/OpponentGeneration/GeneratedOpponent.h"
#include "game/TimedEvents/GameModes/IntervalBasedGameMode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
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
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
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
    class IntervalBattleGameModeDefinition;

    // An event cut into equal intervals (days), each with a row of battles against generated
    // opponents fought one after the other. Won battles may be fought again; battles of past
    // intervals may be unlocked for a price. Wins of an interval earn its chests, winning all of
    // them completes it, and the event's end pays a chest by the intervals completed. The tier
    // is chosen once per run from the player's army score; the run rebuilds its environment and
    // opponents from its saved seed, so a restored run shows the same ones.
    class IntervalBattleGameMode final : public IntervalBasedGameMode,
                                         public IIntervalEventMode,
                                         public Boothstrap::IInitializableContext
    {
    public:
        using BattleResult = External_Assets::HexCombat::Scripts::Core::BattleResult;
        using BattleEnvironmentSetup = External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup;

        explicit IntervalBattleGameMode(const SingleTimedEventSetting& setting);
        ~IntervalBattleGameMode() override;

        // Takes the opponent generator, the battle service, the army, the screen holder, the
        // battle progress, the wallet and the clock (a VeyraRandom when no random service is
        // registered).
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}

        ITimedEventVisual* EventVisual() const override;
        // A new run, or the saved one; Engine::Reflect::FormatError for a saved run that does not
        // parse (nothing is changed then).
        void EventStart(ITimedEvent& timedEvent, TimedEventData& data) override;
        Engine::Task<> StartGame() override;
        void EventFinish() override;
        void SaveData(TimedEventData& data) override;

        int32_t CurrentInterval() const override { return m_ModeData.CurrentInterval; }
        int32_t IntervalCount() const override { return m_ModeData.IntervalCount; }
        void AdvanceInterval(int32_t count) override;
        void CompleteInterval() override { AdvanceInterval(1); }

        const std::vector<std::vector<AI::Opponents::GeneratedOpponent>>& Opponents() const { return m_Oponents; }
        const std::shared_ptr<BattleEnvironmentSetup>& Environment() const { return m_Environment; }
        const SingleTimedEventSetting& Setting() const { return *m_Setting; }
        const IntervalBattleGameModeDefinition* Definition() const { return m_Definition; }
        const IntervalBattleData& ModeData() const { return m_ModeData; }
        // The open battle of the current interval; -1 when each of its battles is won.
        int32_t CurrentBattle() const { return m_CurrentBattle; }

        std::vector<bool> GetIntervalBattleResults(int32_t interval) const;
        int32_t GetBattlesCompletedInInterval(int32_t interval) const;
        void SetupGame(int32_t interval, int32_t battle) { m_GameSetup = std::make_pair(interval, battle); }
        bool IsIntervalBattleUnlocked(int32_t interval, int32_t battle) const;
        // Asks the player to pay for the battle; confirmed, it is paid once and unlocked.
        Engine::Task<> UnlockBattle(int32_t interval, int32_t battle);
        // Marks the chosen battle won when it was, pays the interval's chest when the win is
        // new, then shows and grants the result.
        Engine::Task<> BattleFinished(std::shared_ptr<BattleResult> result, ITimedEvent& timedEvent);
        // The final chest due now: the highest rank not above the intervals completed.
        std::optional<RankReachedRewards> GetFinalReward() const;
        // The tier for the run's score: a new copy per call.
        IntervalBattleSetup Tier() const;

    private:
        std::unique_ptr<ITimedEventVisual> m_Visual;
        const IntervalBattleSettings& ModeSetup() const;
        void SetupData(const ITimedEvent& timedEvent);
        void SetupOpponents();
        bool IsCompleted(int32_t interval) const;
        int32_t FirstBattleNotWon(int32_t interval) const;

        const SingleTimedEventSetting* m_Setting;
        const IntervalBattleGameModeDefinition* m_Definition = nullptr;
        std::shared_ptr<BattleEnvironmentSetup> m_Environment;
        Korvel::Framework::Core::Randomization::IRandom* m_Random = nullptr;
        std::unique_ptr<Utils::VeyraRandom> m_OwnRandom;
        AI::Opponents::IOpponentGeneratorService* m_OpponentGeneratorService = nullptr;
        Battle::IBattleService* m_BattleService = nullptr;
        Player::IPlayerArmy* m_PlayerArmy = nullptr;
        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
        IntervalBattleData m_ModeData;
        std::vector<std::vector<AI::Opponents::GeneratedOpponent>> m_Oponents;
        std::optional<std::pair<int32_t, int32_t>> m_GameSetup;
        int32_t m_CurrentBattle = 0;
    };
} // namespace Scripts::Runtime::TimedEvents::GameModes
