#include "game/Battle/BattleService.h"

#include "game/Arena/IBattleProgressService.h"
#include "game/OpponentGeneration/IOpponentGeneratorService.h"

#include <stdexcept>

namespace Scripts::Runtime::Battle
{
    namespace Core = External_Assets::HexCombat::Scripts::Core;

    BattleService::BattleService(BattlePreparation& preparation, BattleStart& start, BattleClosing& closing,
                                 AI::Opponents::IOpponentGeneratorService& opponents,
                                 Arena::IBattleProgressService& progress, ArenaForRank arenaForRank)
        : m_Preparation(preparation), m_Start(start), m_Closing(closing), m_Opponents(opponents),
          m_Progress(progress), m_ArenaForRank(std::move(arenaForRank))
    {
    }

    Engine::Task<> BattleService::ArenaCombat()
    {
        const int rank = m_Progress.ArenaRank();
        auto arena = m_ArenaForRank ? m_ArenaForRank(rank) : nullptr;
        if (arena == nullptr)
            throw std::out_of_range("No battle arena for arena rank " + std::to_string(rank) + ".");
        const auto opponent = m_Opponents.GetMeOpponent(nullptr);
        std::shared_ptr<Core::BattleSourceData> source = std::make_shared<Core::ArenaSourceData>(rank);

        auto setup = co_await m_Preparation.PrepareArenaCombat(opponent, arena, source);
        if (setup == nullptr)
            co_return;
        auto result = co_await m_Start.StartCombat(setup, source);
        co_await m_Closing.CloseCombatAndShowResult(result);
    }
} // namespace Scripts::Runtime::Battle
