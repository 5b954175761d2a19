#pragma once

#include "game/AI/Brains/ITargetUnitSelector.h"
#include "game/AI/Brains/UnitAttackEvaluator.h"

#include <memory>

namespace Scripts::AI::Brains
{
    // The enemy an attack would hurt most by power, at random among the `variability` best.
    class MostDamagedPowerUnitSelector : public TargetUnitSelectorBase
    {
    public:
        MostDamagedPowerUnitSelector();
        MostDamagedPowerUnitSelector(const Power::IPowerCalculatorService* powerCalcualtor, int variability);

        // Makes the evaluator when there is none; the variability becomes 1 in every case.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        UnitList GetTargets(BattleContext& battleContext) override;
        // Fails with std::logic_error while it has no evaluator.
        External_Assets::HexCombat::Scripts::Core::IUnit* SelectTarget(const UnitList& targets,
                                                                       BattleContext& battleContext) override;

    private:
        std::unique_ptr<UnitAttackEvaluator> m_UnitEvaluator;
        int m_Variability = 1;
    };

    class MostDamagedPowerNonRangedTargetSelector : public MostDamagedPowerUnitSelector
    {
    public:
        UnitList GetTargets(BattleContext& battleContext) override;
    };
} // namespace Scripts::AI::Brains
