#pragma once

#include "game/AI/Brains/ITargetUnitSelector.h"
#include "game/Units/UnitType.h"

#include <memory>
#include <vector>

namespace Scripts::AI::Brains
{
    using External_Assets::HexCombat::Scripts::Core::IUnit;

    // Any enemy, picked by a generator made for the call.
    class RandomEnemyTargetUnitSelector : public TargetUnitSelectorBase
    {
    public:
        UnitList GetTargets(BattleContext& battleContext) override;
        IUnit* SelectTarget(const UnitList& targets, BattleContext& battleContext) override;
    };

    class RandomRangedEnemyTargetSelector : public RandomEnemyTargetUnitSelector
    {
    public:
        UnitList GetTargets(BattleContext& battleContext) override;
    };

    // The nearest of the targets to the playing unit, at random among equally near ones.
    class ClosestEnemyTargetSelector : public RandomEnemyTargetUnitSelector
    {
    public:
        IUnit* SelectTarget(const UnitList& targets, BattleContext& battleContext) override;
    };

    // Enemies the playing unit can reach for an attack that stand next to one of our ranged
    // units; the nearest of them.
    class BlockingMyRangedUnitSelector : public TargetUnitSelectorBase
    {
    public:
        BlockingMyRangedUnitSelector();

        UnitList GetTargets(BattleContext& battleContext) override;
        IUnit* SelectTarget(const UnitList& targets, BattleContext& battleContext) override;

        // Some cell of the enemy touches (or is) a cell of one of the ranged units.
        static bool IsBlockingMyRanged(const IUnit* enemy, const UnitList& rangedUnits);

    private:
        std::unique_ptr<ClosestEnemyTargetSelector> m_TargetSelector;
    };

    // Enemies of the listed unit types; the default selector picks among them.
    class TargetEnemyUnitTypeSelector : public TargetUnitSelectorBase
    {
    public:
        TargetEnemyUnitTypeSelector();
        explicit TargetEnemyUnitTypeSelector(std::shared_ptr<ITargetUnitSelector> mDafaultSelector);

        std::vector<std::shared_ptr<const Scripts::Runtime::Units::UnitType>> Types;

        UnitList GetTargets(BattleContext& battleContext) override;
        IUnit* SelectTarget(const UnitList& targets, BattleContext& battleContext) override;

    private:
        std::shared_ptr<ITargetUnitSelector> m_DafaultSelector;
    };
} // namespace Scripts::AI::Brains
