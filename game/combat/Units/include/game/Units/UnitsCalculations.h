#pragma once

#include "game/Units/DamageCalcualtions.h"

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class IZelvanPlayer;
}

namespace Scripts::Runtime::Units
{
    class UnitStats;

    // One damage roll.
    struct DamageResult
    {
        float RolledDamage = 0.0f;
        float MaximalDamage = 0.0f;
        float MinimalDamage = 0.0f;
    };

    // Unit-against-unit attacks and their previews.
    class UnitsCalculations : public DamageCalcualtions
    {
    public:
        // Draws come from the given source, or from the engine's global generator.
        explicit UnitsCalculations(Korvel::Framework::Core::Randomization::IRandom* random = nullptr);

        // `playerHero` is the side whose hero's critical properties apply (may be none);
        // `modifier` the attack's damage multiplier; `noCritical` switches the critical
        // hit off (the draw still happens). Without a source of its own, the draws come from
        // `battleStream` when given (the battle's own).
        AttackResultPtr CalculateAttack(IUnit* attacker, IUnit* defender, HexCore::IZelvanPlayer* playerHero,
                                        float modifier, bool noCritical,
                                        Korvel::Framework::Core::Randomization::IRandom* battleStream = nullptr);
        // The current count even under a power-of-the-fallen buff; no critical hit; the
        // draws happen as in a real attack.
        AttackPreview CalculateAttackPreview(IUnit* attacker, IUnit* defender, HexCore::IZelvanPlayer* playerHero,
                                             float modifier);
        static float CalcDamageCoefficient(const UnitStats& attacker, const UnitStats& defender);
        DamageResult GetDamage(float minimalDamage, float maximalDamege, IUnit* attacker, IUnit* defender);
        float GetCriticalChance(HexCore::IZelvanPlayer* playerHero, IUnit* attacker);
        float GetCriticalModifier(HexCore::IZelvanPlayer* playerHero, IUnit* attacker);

    private:
        float Value();
        float Range(float from, float to);

        Korvel::Framework::Core::Randomization::IRandom* m_Random;
        // Set for the length of one attack only.
        Korvel::Framework::Core::Randomization::IRandom* m_BattleStream = nullptr;
    };
} // namespace Scripts::Runtime::Units
