#pragma once

#include "engine/log/Logger.h"
#include "game/AI/Brains/ICellSelector.h"
#include "game/AI/Brains/ITargetUnitSelector.h"

#include <memory>

namespace Scripts::AI::Brains
{
    using Cell = External_Assets::HexCombat::Scripts::Core::Grid::Cell;

    class CellSelectorBase : public ICellSelector
    {
    public:
        Cell* SelectTarget(const CellList&, BattleContext&) override { return nullptr; }
    };

    // Any candidate.
    class RandomCellSelector : public CellSelectorBase
    {
    public:
        Cell* SelectTarget(const CellList& cells, BattleContext& battleContext) override;
    };

    // Stays on the unit's front cell when it may; otherwise the candidate nearest to it, the
    // later one of equally near candidates.
    class ClosestCellSelector : public CellSelectorBase
    {
    public:
        ClosestCellSelector();
        Cell* SelectTarget(const CellList& cells, BattleContext& battleContext) override;

    private:
        Engine::Logger Log;
    };

    // Among the farthest candidates, the ones most advanced in the unit's facing, at random.
    class FurthersDistanceRandomSelector : public CellSelectorBase
    {
    public:
        FurthersDistanceRandomSelector();
        Cell* SelectTarget(const CellList& cells, BattleContext& battleContext) override;

    private:
        std::unique_ptr<RandomCellSelector> m_RandomSelector;
    };

    // Narrows the candidates to those next to the most enemy ranged units, then asks the inner
    // selector (a random candidate without one).
    class BlockingNearbyArcherAttackCellSelector : public CellSelectorBase
    {
    public:
        explicit BlockingNearbyArcherAttackCellSelector(std::shared_ptr<ICellSelector> mDefaultSelector);
        Cell* SelectTarget(const CellList& cells, BattleContext& battleContext) override;
        Cell* SelectDefault(const CellList& cells, BattleContext& battleContext);

    private:
        std::shared_ptr<ICellSelector> m_DefaultSelector;
        Engine::Logger Log;
    };

    // Narrows the candidates to those the fewest enemy melee units could attack the unit on,
    // then asks the inner selector (a random one of them when it has no answer).
    class FewestPossibleThreatsCellSelector : public CellSelectorBase
    {
    public:
        explicit FewestPossibleThreatsCellSelector(std::shared_ptr<ICellSelector> mDefaultSelector);
        Cell* SelectTarget(const CellList& cells, BattleContext& battleContext) override;

    private:
        std::shared_ptr<ICellSelector> m_DefaultSelector;
    };

    // A cell selector that aims at a unit chosen by a target selector.
    class TargetedCellSelector : public CellSelectorBase
    {
    public:
        explicit TargetedCellSelector(std::shared_ptr<ITargetUnitSelector> mUnitSelector);

    protected:
        std::shared_ptr<ITargetUnitSelector> m_UnitSelector;
    };

    // Walks towards the nearest target as far as this turn's movement allows.
    class ClosestToTargetCellSelector : public TargetedCellSelector
    {
    public:
        explicit ClosestToTargetCellSelector(std::shared_ptr<ITargetUnitSelector> mUnitSelector);
        Cell* SelectTarget(const CellList& cells, BattleContext& battleContext) override;

    private:
        Engine::Logger Log;
    };
} // namespace Scripts::AI::Brains
