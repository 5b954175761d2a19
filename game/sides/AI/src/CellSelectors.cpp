/*
 * Picks one cell from a list of candidates for the current unit, by chance, distance, neighbouring
 * ranged enemies, threats or the path to a target. The narrowing selectors score the cells, keep
 * those tied for the best score and hand that shorter list to an inner selector, so they can be
 * stacked. Random picks draw from DecisionDraws::Stream, which follows the deciding side. Where
 * cells are ranked by distance, a missing cell counts as farthest away.
 */
#include "game/AI/Brains/CellSelectors.h"

#include "BattleQueries.h"
#include "game/AI/Brains/ActivationCache.h"

#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Brains/DecisionDraws.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Units/IUnitAttack.h"
#include "game/Units/IUnitMovement.h"

#include <algorithm>
#include <limits>
#include <map>

namespace Scripts::AI::Brains
{
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using Korvel::Framework::Logging::LoggingConfiguration;
    namespace ListExtensions = Korvel::Framework::Core::Extensions::ListExtensions;

    namespace
    {
        Cell* FrontCellOfPlayer(const BattleContext& battleContext)
        {
            return battleContext.CurrentPlayingUnit != nullptr ? battleContext.CurrentPlayingUnit->FrontCell()
                                                               : nullptr;
        }

        int Distance(const Cell* a, const Cell* b)
        {
            // The largest int stands for an unknown distance, so callers can compare results
            // without a null check of their own.
            return a != nullptr && b != nullptr ? a->GetDistance(b) : std::numeric_limits<int>::max();
        }

        std::string Joined(const CellList& cells)
        {
            std::string text;
            for (const Cell* cell : cells)
            {
                if (!text.empty())
                    text += "|";
                text += cell != nullptr ? cell->ToString() : std::string();
            }
            return text;
        }

        // Clears a cell's taken flag for a while and puts the previous value back however the
        // while ends.
        class TakenFlagLift
        {
        public:
            // The member initialisers read the old flag before the body clears it.
            explicit TakenFlagLift(Cell* cell) : m_Cell(cell), m_Was(cell->IsTaken) { m_Cell->IsTaken = false; }
            ~TakenFlagLift() { m_Cell->IsTaken = m_Was; }
            TakenFlagLift(const TakenFlagLift&) = delete;
            TakenFlagLift& operator=(const TakenFlagLift&) = delete;

        private:
            Cell* m_Cell;
            bool m_Was;
        };
    } // namespace

    Cell* RandomCellSelector::SelectTarget(const CellList& cells, BattleContext& battleContext)
    {
        return ListExtensions::SelectRandom(cells, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));
    }

    ClosestCellSelector::ClosestCellSelector() : Log(LoggingConfiguration::GetLogger<ClosestCellSelector>()) {}

    Cell* ClosestCellSelector::SelectTarget(const CellList& cells, BattleContext& battleContext)
    {
        Cell* front = FrontCellOfPlayer(battleContext);
        // The unit's own cell is at distance 0, so if it is among the candidates nothing can be
        // closer.
        if (front != nullptr && std::find(cells.begin(), cells.end(), front) != cells.end())
            return front;
        if (cells.empty())
            return nullptr;
        if (cells.size() == 1)
            return cells.front();
        Log.Debug("Getting closest cell from {}", Engine::Lazy([&] { return Joined(cells); }));
        Cell* best = cells.front();
        // The <= lets the last of equal cells win: distances 3, 2, 2 give the third cell. Without
        // a front cell all distances are equal and the last cell is returned.
        for (Cell* cell : cells)
            if (Distance(cell, front) <= Distance(best, front))
                best = cell;
        Log.Debug("Closest cell selected {0}",
                  Engine::Lazy([&] { return best != nullptr ? best->ToString() : std::string(); }));
        return best;
    }

    FurthersDistanceRandomSelector::FurthersDistanceRandomSelector()
        : m_RandomSelector(std::make_unique<RandomCellSelector>())
    {
    }

    Cell* FurthersDistanceRandomSelector::SelectTarget(const CellList& cells, BattleContext& battleContext)
    {
        if (cells.empty())
            return nullptr;
        const Cell* front = FrontCellOfPlayer(battleContext);
        int farthest = std::numeric_limits<int>::min();
        // The maximum comes from the same list, so group below holds at least one cell and
        // min_element has something to point at.
        for (const Cell* cell : cells)
            farthest = std::max(farthest, Distance(cell, front));
        CellList group;
        for (Cell* cell : cells)
            if (Distance(cell, front) == farthest)
                group.push_back(cell);
        const float facing = battleContext.CurrentPlayingUnit != nullptr
                                 ? static_cast<float>(static_cast<int>(battleContext.CurrentPlayingUnit->Orientation()))
                                 : 1.0f;
        // Negating the facing makes the cell furthest ahead the smallest key. With facing 1, x
        // values 2 and 5 give -2 and -5, so 5 wins; with facing -1 they give 2 and 5, so 2 wins.
        const auto key = [facing](const Cell* cell) { return cell->OffsetCoord().x * -facing; };
        const Cell* first = *std::min_element(group.begin(), group.end(),
                                              [&key](const Cell* a, const Cell* b) { return key(a) < key(b); });
        CellList advanced;
        // Cells sharing the winning x are kept together, so chance decides only among equally
        // advanced cells.
        for (Cell* cell : group)
            if (cell->OffsetCoord().x == first->OffsetCoord().x)
                advanced.push_back(cell);
        return m_RandomSelector->SelectTarget(advanced, battleContext);
    }

    BlockingNearbyArcherAttackCellSelector::BlockingNearbyArcherAttackCellSelector(
        std::shared_ptr<ICellSelector> mDefaultSelector)
        : m_DefaultSelector(std::move(mDefaultSelector)),
          Log(LoggingConfiguration::GetLogger<BlockingNearbyArcherAttackCellSelector>())
    {
    }

    Cell* BlockingNearbyArcherAttackCellSelector::SelectTarget(const CellList& cells, BattleContext& battleContext)
    {
        Log.Debug("Selecting blocking cells from {0}", cells.size());
        const auto ranged = BattleQueries::EnemiesWhere(battleContext, BattleQueries::IsRanged);
        if (cells.empty())
        {
            Log.Debug("Blocking cells not found selecting default from {0}", cells.size());
            return SelectDefault(cells, battleContext);
        }
        // counts[i] belongs to cells[i] and holds the number of ranged enemies whose front cell is
        // one step from it.
        std::vector<int> counts;
        for (const Cell* cell : cells)
        {
            int count = 0;
            for (const IUnit* enemy : ranged)
                if (Distance(enemy->FrontCell(), cell) == 1)
                    ++count;
            counts.push_back(count);
        }
        // The return for an empty list above guarantees at least one count; max_element on an
        // empty range yields end(), which must not be dereferenced.
        const int highest = *std::max_element(counts.begin(), counts.end());
        if (highest < 1)
            return SelectDefault(cells, battleContext);
        CellList blocking;
        // Counts of 0, 2, 1, 2 keep the second and fourth cells, and the inner selector chooses
        // between them.
        for (size_t i = 0; i < cells.size(); ++i)
            if (counts[i] == highest)
                blocking.push_back(cells[i]);
        return SelectDefault(blocking, battleContext);
    }

    Cell* BlockingNearbyArcherAttackCellSelector::SelectDefault(const CellList& cells, BattleContext& battleContext)
    {
        if (m_DefaultSelector != nullptr)
            return m_DefaultSelector->SelectTarget(cells, battleContext);
        return ListExtensions::SelectRandom(cells, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));
    }

    FewestPossibleThreatsCellSelector::FewestPossibleThreatsCellSelector(
        std::shared_ptr<ICellSelector> mDefaultSelector)
        : m_DefaultSelector(std::move(mDefaultSelector))
    {
    }

    // Scores candidates by the non-ranged enemies that could attack the current unit there, then
    // lets the inner selector choose among the cells with the lowest score.
    Cell* FewestPossibleThreatsCellSelector::SelectTarget(const CellList& cells, BattleContext& battleContext)
    {
        if (cells.empty())
            return nullptr;
        IUnit* unit = battleContext.CurrentPlayingUnit;
        // Distinct candidates in first-occurrence order, each with its threat count.
        CellList distinct;
        std::vector<int> threats;
        // Returns distinct.size() for a cell not yet listed, which the loop below uses as its test
        // for a first occurrence.
        const auto indexOf = [&distinct](const Cell* cell)
        { return static_cast<size_t>(std::find(distinct.begin(), distinct.end(), cell) - distinct.begin()); };
        for (Cell* cell : cells)
            if (indexOf(cell) == distinct.size())
            {
                distinct.push_back(cell);
                threats.push_back(0);
            }
        for (IUnit* enemy :
             BattleQueries::EnemiesWhere(battleContext, [](IUnit* e) { return !BattleQueries::IsRanged(e); }))
        {
            auto* attack = enemy->Attack();
            // With no current unit each enemy is skipped, all counts stay 0 and every distinct
            // candidate goes on to the final choice.
            if (attack == nullptr || unit == nullptr)
                continue;
            const CellList reach = ActivationCache::Destinations(battleContext, enemy);
            for (Cell* cell : cells)
                if (attack->IsUnitReachableForAttack(battleContext, enemy, unit, enemy->FrontCell(), cell, reach))
                    ++threats[indexOf(cell)];
        }
        const int fewest = *std::min_element(threats.begin(), threats.end());
        CellList best;
        for (size_t i = 0; i < distinct.size(); ++i)
            if (threats[i] == fewest)
                best.push_back(distinct[i]);
        // An inner selector that answers null is not the end: the random draw below still picks
        // from the same cells.
        if (m_DefaultSelector != nullptr)
            if (Cell* chosen = m_DefaultSelector->SelectTarget(best, battleContext))
                return chosen;
        return ListExtensions::SelectRandom(best, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));
    }

    TargetedCellSelector::TargetedCellSelector(std::shared_ptr<ITargetUnitSelector> mUnitSelector)
        : m_UnitSelector(std::move(mUnitSelector))
    {
    }

    ClosestToTargetCellSelector::ClosestToTargetCellSelector(std::shared_ptr<ITargetUnitSelector> mUnitSelector)
        : TargetedCellSelector(std::move(mUnitSelector)),
          Log(LoggingConfiguration::GetLogger<ClosestToTargetCellSelector>())
    {
    }

    Cell* ClosestToTargetCellSelector::SelectTarget(const CellList& cells, BattleContext& battleContext)
    {
        IUnit* unit = battleContext.CurrentPlayingUnit;
        Cell* front = FrontCellOfPlayer(battleContext);
        IUnit* target = nullptr;
        if (m_UnitSelector != nullptr && unit != nullptr)
        {
            int nearest = std::numeric_limits<int>::max();
            for (IUnit* candidate : m_UnitSelector->GetTargets(battleContext))
            {
                const int distance = Distance(candidate->FrontCell(), front);
                // The first candidate with a front cell is accepted whatever its distance, so a
                // target is found even when the unit has no front cell and each distance is the
                // largest int. After that, the strict < keeps the earlier of equals.
                if (candidate->FrontCell() != nullptr && (target == nullptr || distance < nearest))
                {
                    target = candidate;
                    nearest = distance;
                }
            }
        }
        if (target == nullptr)
            return ListExtensions::SelectRandom(cells, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));

        Log.Debug("Getting path to target {}", Engine::Lazy([&] { return target->Identification(); }));
        Cell* goal = target->FrontCell();
        CellList path;
        // target is set only when unit is not null, so unit needs no check from here on. Without a
        // movement the path stays empty, which ends in the random pick.
        if (auto* movement = unit->Movement())
        {
            // Keeps the search from seeing the goal as taken by the target standing on it. The
            // enclosing block ends before the loop that skips taken cells, so the flag is back by
            // then and an occupied goal is not chosen there.
            const TakenFlagLift lift(goal);
            path = movement->FindPath(battleContext, goal, unit);
        }
        // The search lists the destination first; walk it from the first step.
        std::reverse(path.begin(), path.end());

        Cell* result = nullptr;
        const int points = unit->MovementPoints();
        // When the path is longer than the points, take the last step they allow: with 3 points
        // and 5 steps that is path[2]. points >= 1 must be tested first, because points - 1
        // becomes an unsigned index.
        if (points >= 1 && static_cast<int>(path.size()) > points && !path[static_cast<size_t>(points - 1)]->IsTaken)
            result = path[static_cast<size_t>(points - 1)];
        else
        {
            int nearest = std::numeric_limits<int>::max();
            for (Cell* cell : cells)
            {
                // Only free candidates lying on the path count, and the one nearest the goal wins;
                // an empty path rejects them all.
                if (cell == nullptr || cell->IsTaken || std::find(path.begin(), path.end(), cell) == path.end())
                    continue;
                const int distance = Distance(cell, goal);
                if (result == nullptr || distance < nearest)
                {
                    result = cell;
                    nearest = distance;
                }
            }
        }
        return result != nullptr
                   ? result
                   : ListExtensions::SelectRandom(cells, ::Scripts::AI::Brains::DecisionDraws::Stream(battleContext));
    }
} // namespace Scripts::AI::Brains
