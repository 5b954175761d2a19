#pragma once

#include <utility>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::AI::Brains
{
    // How worthwhile an attack of the playing unit on a target is: the power of the creatures
    // it would kill plus the target's power times the share of a creature's health it takes.
    class UnitAttackEvaluator
    {
    public:
        explicit UnitAttackEvaluator(const Power::IPowerCalculatorService* powerCalculator);

        std::pair<External_Assets::HexCombat::Scripts::Core::IUnit*, float> Evaluate(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context,
            External_Assets::HexCombat::Scripts::Core::IUnit* target) const;

    private:
        const Power::IPowerCalculatorService* m_PowerCalculator;
    };
} // namespace Scripts::AI::Brains
