/*
 * Header-only helpers that tell whether a unit is ranged and collect the enemies matching a
 * caller's test.
 */
#pragma once

#include "game/AI/Brains/ActivationCache.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnit.h"
#include "game/Units/UnitType.h"

#include <vector>

// Small questions about the battle that several selectors and conditions ask.
namespace Scripts::AI::BattleQueries
{
    using External_Assets::HexCombat::Scripts::Core::IUnit;

    inline bool IsRanged(const IUnit* unit)
    {
        // A missing unit or type counts as not ranged.
        const auto* kind = unit != nullptr ? unit->UnitType() : nullptr;
        return kind != nullptr && kind->Ranged;
    }

    // Keeps the order in which the cache lists the enemies and returns an empty vector when none
    // match. The pointers are borrowed, and keep is called once per enemy.
    template <typename Keep>
    std::vector<IUnit*> EnemiesWhere(const External_Assets::HexCombat::Scripts::Core::BattleContext& context, Keep keep)
    {
        std::vector<IUnit*> kept;
        for (IUnit* enemy : Brains::ActivationCache::Enemies(context))
            if (keep(enemy))
                kept.push_back(enemy);
        return kept;
    }
} // namespace Scripts::AI::BattleQueries
