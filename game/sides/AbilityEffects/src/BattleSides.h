#pragma once

#include "game/Units/CombatTypes.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"

#include <vector>

// Who stands where as the defense effects see a battle: the sides by player number and the
// units of a side in the battle's unit order as they stand at that moment.
namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::BattleSides
{
    using HexCore::IGamePlayHero;
    using HexCore::IZelvanPlayer;

    // The first side with that player number, or none.
    inline IZelvanPlayer* SideOf(BattleContext& battleContext, int playerNumber)
    {
        for (const auto& player : battleContext.Players)
            if (player != nullptr && player->PlayerNumber() == playerNumber)
                return player.get();
        return nullptr;
    }

    // The first side with another player number, or none.
    inline IZelvanPlayer* OtherSideThan(BattleContext& battleContext, int playerNumber)
    {
        for (const auto& player : battleContext.Players)
            if (player != nullptr && player->PlayerNumber() != playerNumber)
                return player.get();
        return nullptr;
    }

    inline IGamePlayHero* HeroOf(IZelvanPlayer* side)
    {
        return side != nullptr ? side->PlayerHero() : nullptr;
    }

    // The battle's units of the side (`sameSide`) or of every other side.
    inline std::vector<IUnit*> UnitsBySide(BattleContext& battleContext, int playerNumber, bool sameSide)
    {
        std::vector<IUnit*> units;
        if (battleContext.Units == nullptr)
            return units;
        for (IUnit* unit : battleContext.Units->Items())
            if (unit != nullptr && (unit->PlayerNumber() == playerNumber) == sameSide)
                units.push_back(unit);
        return units;
    }

    // The middle of the unit's damage range.
    inline float AverageDamage(IUnit* unit)
    {
        if (unit == nullptr)
            return 0.0f;
        const auto& damage = unit->UnitStats().Damage;
        return (damage.x + damage.y) * 0.5f;
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::BattleSides
