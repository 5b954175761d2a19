#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "game/Competitions/CompetitionFinishedScreenData.h"
#include "game/Competitions/CompetitionType.h"

#include <cstdint>
#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleSourceData;
}

namespace Korvel::Framework::MetaRewards
{
    namespace Interfaces
    {
        class IRewardAmount;
    }
    namespace RewardChest
    {
        class RewardChest;
    }
} // namespace Korvel::Framework::MetaRewards

namespace Scripts::Events
{
    enum class ChestSource : int32_t;
}

namespace Scripts::Runtime::Competitions
{
    // The running competition as battles and chests score in it.
    class ICompetitionsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICompetitionsService, Korvel::Framework::Core::IService);

        using BattleSourceData = External_Assets::HexCombat::Scripts::Core::BattleSourceData;

        virtual bool IsCompetitionActiveAndAllowed() const = 0;
        virtual CompetitionType CurrentCompetitionType() const = 0;
        // A map battle fought on the adventure map while an adventure is under way.
        virtual bool IsAdventureBattle(const BattleSourceData* source) const = 0;
        // The points of the adventure objective a won map battle completed; 0 otherwise.
        virtual int32_t GetAdventureBattleObjectiveScore(const BattleSourceData* source, bool won) const = 0;
        // The competition points for opening the chest; null when it scores nothing.
        virtual std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount> GetRewardForChestOpened(
            const Korvel::Framework::MetaRewards::RewardChest::RewardChest* chest,
            ::Scripts::Events::ChestSource source) const = 0;
        // The saved result of the last competition; rank -1 and no rewards when none is saved.
        virtual CompetitionFinishedScreenData GetCompetitionFinishedScreenData() const = 0;
    };
} // namespace Scripts::Runtime::Competitions
