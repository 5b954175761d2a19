#pragma once

#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/BattleSourceData.h"
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Rewards
{
    class RewardsSetupCollection;
}

namespace Scripts::Runtime::Battle
{
    // What the pre-fight popup shows: both sides, where the battle is and why.
    struct PreFightScreenData
    {
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleSourceData> BattleSourceData;
        std::shared_ptr<PlayerSetup::CardZelvanPlayerSetup> Player;
        std::shared_ptr<PlayerSetup::CardZelvanPlayerSetup> Opponent;
        std::string Caption;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup> BattleSetup;
        // What winning may pay; none for arena and event battles.
        std::shared_ptr<const Rewards::RewardsSetupCollection> Rewards;
        // False hides the opponent's army.
        bool ShowArmy = true;
    };
} // namespace Scripts::Runtime::Battle
