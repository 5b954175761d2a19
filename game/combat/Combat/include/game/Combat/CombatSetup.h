#pragma once

#include <memory>
#include <string>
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
        // A test battle between freely composed sides: it counts for no player, and as it has no
        // "you" and "foe" its sides are called by their names.
        bool TestBattle = false;

        // What side `index` is called where the sides are not the player and a foe: counted from 1,
        // as the set-up screen shows them.
        static std::string SideName(size_t index) { return "Side " + std::to_string(index + 1); }
    };
} // namespace External_Assets::HexCombat::Scripts::Core
