#pragma once

#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IPlayerHero;
    class PlayerResult;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Cards::Spells
{
    class SpellCard;
}

namespace Scripts::Runtime::Spells
{
    enum class SpellType : int32_t;
}

namespace Scripts::Runtime::Analytics
{
    // What one battle on screen hands back to the battle service (and to the analytics).
    struct BattleStatistics
    {
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::PlayerResult> PlayerOneResult;
        std::shared_ptr<External_Assets::HexCombat::Scripts::Core::PlayerResult> PlayerTwoResult;
        int32_t Speed = 0;
        bool AutoFight = false;
        bool SkipFight = false;
        // The highest arena reached when the battle was set up.
        int32_t Rank = 0;
        Engine::TimeSpan Duration{};
        int32_t Turns = 0;
        // The player's own hero; it lives as long as the battle's sides do.
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* Player = nullptr;
        std::set<Scripts::Runtime::Spells::SpellType> UsedSpellTypes;
        // Every cast of the player's side, repeats kept.
        std::vector<std::shared_ptr<Scripts::Cards::Spells::SpellCard>> SpellsUsed;
    };
} // namespace Scripts::Runtime::Analytics
