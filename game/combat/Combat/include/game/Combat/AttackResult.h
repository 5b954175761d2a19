#pragma once

#include "game/Combat/ForeignTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace External_Assets::HexCombat::Scripts::Core
{
    // The record of one strike, spell hit or damage effect. The damage arithmetic makes
    // it, the attack and the defense fill it in and all of them hold the same object, so
    // it travels by shared pointer. The combat core reads StackDead to book losses.
    class AttackResult
    {
    public:
        // Damage the new top creature carries after the kills.
        float Damage = 0.0f;
        // Total damage dealt to the stack.
        float FullDamage = 0.0f;
        int32_t StackDead = 0;
        bool IsCounter = false;
        bool CannotRetaliate = false;
        bool IsCriticalHit = false;
        // A critical roll succeeded with a negative chance.
        bool IsCriticalMiss = false;
        bool IsSpecialEffect = false;
        // Set by the unit when it dies of this result.
        bool TargetKilled = false;

        // "Damage {0}, Dead {1} counter {2} " and "CRITICAL" for a critical hit.
        std::string ToString() const;
    };

    using AttackResultPtr = std::shared_ptr<AttackResult>;

    // The least and the most a strike can do, shown before the player confirms it.
    struct AttackPreview
    {
        AttackResultPtr Minimum;
        AttackResultPtr Maximum;
        // Filled in by the attack.
        std::shared_ptr<Engine::Render::Sprite> AttackIcon;
        // Spell resistance of the target; 0 for unit attacks.
        float Resistance = 0.0f;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
