#pragma once

#include "engine/core/Vector2.h"
#include "game/Combat/ForeignTypes.h"
#include "game/Combat/Grid/Obstacle.h"

#include <memory>
#include <optional>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
    class IUnitCombatEffect;

    // What a spell cast by the arena at a turn start is given: the battle, the casting
    // side, the spell's strength (its value at level 1, mana cost 1, duration 1), the
    // target (targetable, resistance 0) and where the effect starts.
    struct EnvironmentSpellCast
    {
        BattleContext* Context = nullptr;
        int CastingPlayer = 0;
        float Value = 0.0f;
        IUnit* Target = nullptr;
        Engine::Transform* SpellOrigin = nullptr;
    };

    // The spell an arena casts (a hero spell cast with a targeted context).
    class IEnvironmentSpell
    {
    public:
        virtual ~IEnvironmentSpell() = default;
        virtual Engine::Task<void> CastAsync(const EnvironmentSpellCast& cast, Engine::CancellationToken token,
                                             bool silent) = 0;
    };

    struct BattleEnvironmentSpellSetup
    {
        std::shared_ptr<IEnvironmentSpell> Spell;
        // Range of the fraction of the target stack's total health used as the spell's value.
        Engine::Vector2 StackDamagePercentage;
        Engine::Transform* SpellOrigin = nullptr;
        // Chance of a cast at each turn start.
        float CastChance = 0.0f;
        // Chance that the target is one of side 0's units.
        float HitPlayerChance = 0.0f;
    };

    // Faction rules of an arena: when side 0's hero belongs to one of the bonus factions,
    // all faction buffs are active.
    struct HeroFactionModifiers
    {
        std::optional<std::vector<std::shared_ptr<IUnitCombatEffect>>> FactionBuffs;
        std::optional<std::vector<const ::Scripts::Runtime::Heroes::Fraction*>> BonusFractions;
    };

    // The arena a battle is fought in, as the combat phases read it.
    struct BattleEnvironmentSetup
    {
        Grid::ObstaclesSetup Obstacles;
        std::optional<std::vector<std::shared_ptr<IUnitCombatEffect>>> Unitbuffs;
        std::shared_ptr<BattleEnvironmentSpellSetup> EnvironmentSpellSetup;
        std::shared_ptr<Core::HeroFactionModifiers> HeroFactionModifiers;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
