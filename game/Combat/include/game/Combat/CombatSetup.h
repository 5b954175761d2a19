#pragma once

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    struct BattleEnvironmentSetup;
    class BattleSourceData;
    class IPlayerSetup;

    // Everything a battle is started with.
    struct CombatSetup
    {
        // Entry i describes side i; 0 is the player's own side.
        std::vector<std::shared_ptr<IPlayerSetup>> PlayersSetup;
        // The arena: obstacles, environment buffs and spell, unit constraint, faction rules.
        std::shared_ptr<BattleEnvironmentSetup> EnvironmentSetup;
        bool DebugMode = false;
        // The battle service then does not run the battle at all.
        bool SkipFight = false;
        std::shared_ptr<BattleSourceData> Source;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
