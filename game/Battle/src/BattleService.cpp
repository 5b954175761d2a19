/*
 * Builds battles and, for the arena, runs one from start to end. An arena battle passes through
 * preparation, start and closing in turn, each awaited before the next, with the same source
 * object given to the first two. Map battles are only assembled here: both ways pair the default
 * player on side 0 with a generated army on side 1, one directly and the other through the
 * preparation step, and the caller receives the setup.
 */
#include "game/Battle/BattleService.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"
#include "game/PlayerSetup/IPlayerSetupFactory.h"

#include <stdexcept>

namespace Scripts::Runtime::Battle
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    // The collaborators are kept as references and must outlive the service and its running tasks.
    BattleService::BattleService(PlayerSetup::IPlayerSetupFactory& setupFactory, BattlePreparation& preparation, BattleStart& start, BattleClosing& closing,
                                 AI::Opponents::IOpponentGeneratorService& opponents,
                                 Arena::IBattleProgressService& progress, ArenaForRank arenaForRank)
        : m_Preparation(preparation), m_Start(start), m_Closing(closing), m_Opponents(opponents),
          m_Progress(progress), m_ArenaForRank(std::move(arenaForRank)), m_SetupFactory(setupFactory)
    {
    }

    Engine::Task<> BattleService::ArenaCombat()
    {
        const int rank = m_Progress.ArenaRank();
        // An unset lookup and a rank without an arena end alike, in the exception below, before an
        // opponent is generated.
        auto arena = m_ArenaForRank ? m_ArenaForRank(rank) : nullptr;
        if (arena == nullptr)
            throw std::out_of_range("No battle arena for arena rank " + std::to_string(rank) + ".");
        const auto opponent = m_Opponents.GetMeOpponent(nullptr);
        std::shared_ptr<Core::BattleSourceData> source = std::make_shared<Core::ArenaSourceData>(rank);

        auto setup = co_await m_Preparation.PrepareArenaCombat(opponent, arena, source);
        // Null means the player backed out, so neither start nor closing may run.
        if (setup == nullptr)
            co_return;
        auto result = co_await m_Start.StartCombat(setup, source);
        co_await m_Closing.CloseCombatAndShowResult(result);
    }
    std::shared_ptr<Core::CombatSetup> BattleService::CreateCombatSetup(
        const AI::Opponents::BattleSetup& setup, const AI::Opponents::HeroSetup& heroSetup,
        std::shared_ptr<Core::BattleEnvironmentSetup> battleArena)
    {
        auto combat = std::make_shared<Core::CombatSetup>();
        // The position in PlayersSetup matches the side number handed to the factory.
        combat->PlayersSetup = {m_SetupFactory.ConstructDefaultPlayerSetup(0),
                                m_SetupFactory.ConstructDefaultOpponent(
                                    1, m_Opponents.CreateArmyOpponent(setup, heroSetup), std::string())};
        combat->EnvironmentSetup = std::move(battleArena);
        return combat;
    }

    Engine::Task<std::shared_ptr<Core::CombatSetup>> BattleService::PrepareCombat(
        const AI::Opponents::BattleSetup& setup, const AI::Opponents::HeroSetup& heroSetup,
        std::shared_ptr<Core::BattleEnvironmentSetup> battleArena, std::shared_ptr<Core::BattleSourceData> battleSource)
    {
        // setup and heroSetup are references, so they must stay alive until the opponent is built;
        // nothing after the co_await reads them.
        auto player = m_SetupFactory.ConstructDefaultPlayerSetup(0);
        auto opponent =
            m_SetupFactory.ConstructDefaultOpponent(1, m_Opponents.CreateArmyOpponent(setup, heroSetup), std::string());
        co_return co_await m_Preparation.PrepareFight(std::move(player), std::move(opponent), std::move(battleArena),
                                                      std::move(battleSource), true);
    }
} // namespace Scripts::Runtime::Battle
