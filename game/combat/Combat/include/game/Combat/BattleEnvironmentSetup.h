#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/Vector2.h"
#include "game/Combat/ForeignTypes.h"
#include "game/Combat/Grid/Obstacle.h"
#include "game/Heroes/Fraction.h"

#include <memory>
#include <optional>
#include <vector>

namespace Scripts::Runtime::Units
{
    class UnitTemplateConstrain;
}

namespace Scripts::Runtime::Spells
{
    class HeroSpell;
}

namespace Scripts::Runtime::Configuration
{
    struct ArenaObject;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnitCombatEffect;
    namespace Players
    {
        class HeroConstrain;
    }

    // A spell the arena may cast at the start of each turn.
    struct BattleEnvironmentSpellSetup
    {
        std::shared_ptr<::Scripts::Runtime::Spells::HeroSpell> Spell;
        // Range of the fraction of the target stack's total health used as the spell's value.
        Engine::Vector2 StackDamagePercentage;
        Engine::Transform* SpellOrigin = nullptr;
        // Chance of a cast at each turn start.
        float CastChance = 0.0f;
        // Chance that the target is one of side 0's units.
        float HitPlayerChance = 0.0f;
    };

    // Faction rules of an arena: when side 0's hero belongs to one of the bonus factions,
    // all faction buffs are active. The faction constraints name the factions whose units and
    // heroes may take part (Units::GetRestrictedFractions lists them); the hero rule names
    // heroes. Designer files name the bonus factions by address.
    struct HeroFactionModifiers
    {
        std::optional<std::vector<std::shared_ptr<IUnitCombatEffect>>> FactionBuffs;
        std::optional<std::vector<Engine::AssetLink<::Scripts::Runtime::Heroes::Fraction>>> BonusFractions;
        std::optional<std::vector<std::shared_ptr<::Scripts::Runtime::Units::UnitTemplateConstrain>>>
            FactionConstraints;
        std::shared_ptr<Players::HeroConstrain> HeroConstrain;
    };

    // The arena a battle is fought in: its obstacles, the combat modifiers of the whole
    // battle, a turn-start spell, a rule on the units allowed in and faction bonuses.
    // Shared designer data: the combat core never changes it.
    struct BattleEnvironmentSetup
    {
        Grid::ObstaclesSetup Obstacles;
        std::optional<std::vector<std::shared_ptr<IUnitCombatEffect>>> Unitbuffs;
        std::shared_ptr<BattleEnvironmentSpellSetup> EnvironmentSpellSetup;
        std::shared_ptr<::Scripts::Runtime::Units::UnitTemplateConstrain> UnitConstrain;
        std::shared_ptr<Core::HeroFactionModifiers> HeroFactionModifiers;
        // The arena's pictures; none for a battle without a look of its own.
        std::shared_ptr<::Scripts::Runtime::Configuration::ArenaObject> Arena;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
