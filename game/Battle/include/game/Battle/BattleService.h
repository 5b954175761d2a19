#pragma once

#include "engine/async/Task.h"
#include "game/Battle/BattleClosing.h"
#include "game/Battle/BattlePreparation.h"
#include "game/Battle/BattleStart.h"
#include "game/OpponentGeneration/MapBattleSetup.h"

#include <functional>
#include <memory>

namespace Scripts::AI::Opponents
{
    class IOpponentGeneratorService;
}

namespace Scripts::Runtime::Battle
{
    // The one entry of every battle: an arena battle from its generated opponent to the
    // published result, over the preparation, start and closing steps.
    class BattleService
    {
    public:
        using ArenaForRank =
            std::function<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup>(int)>;

        BattleService(PlayerSetup::IPlayerSetupFactory& setupFactory, BattlePreparation& preparation, BattleStart& start, BattleClosing& closing,
                      AI::Opponents::IOpponentGeneratorService& opponents, Arena::IBattleProgressService& progress,
                      ArenaForRank arenaForRank);

        // Ends without a battle when the player backs out of the pre-fight popup.
        Engine::Task<> ArenaCombat();

        // A map battle without the popup: side 1 the nameless army of the map's set-up.
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CombatSetup> CreateCombatSetup(
            const AI::Opponents::BattleSetup& setup, const AI::Opponents::HeroSetup& heroSetup,
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> battleArena);

        // A map battle through the popup with the opponent's army shown; null when the player
        // backs out.
        Engine::Task<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::CombatSetup>> PrepareCombat(
            const AI::Opponents::BattleSetup& setup, const AI::Opponents::HeroSetup& heroSetup,
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> battleArena,
            std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleSourceData> battleSource);

    private:
        BattlePreparation& m_Preparation;
        BattleStart& m_Start;
        BattleClosing& m_Closing;
        AI::Opponents::IOpponentGeneratorService& m_Opponents;
        Arena::IBattleProgressService& m_Progress;
        ArenaForRank m_ArenaForRank;
        PlayerSetup::IPlayerSetupFactory& m_SetupFactory;
    };
} // namespace Scripts::Runtime::Battle
