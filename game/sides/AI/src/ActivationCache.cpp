/*
 * Remembers the answers to two questions asked about a battle, where a unit can go and who the
 * enemies are, so that repeated questions need not be worked out again. A Scope registers a cache
 * for its battle in the list behind Held, and the static Destinations and Enemies find it there
 * through Of. With no cache registered they ask the unit or the battle directly. A remembered
 * answer is reused only while the checks made beside it still hold.
 */
#include "game/AI/Brains/ActivationCache.h"

#include "game/Combat/BattleContext.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IUnit.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Scripts::AI::Brains
{
    namespace
    {
        // The caches held up, by battle; activations of one battle never overlap.
        std::vector<std::pair<const ActivationCache::BattleContext*, ActivationCache*>>& Held()
        {
            static std::vector<std::pair<const ActivationCache::BattleContext*, ActivationCache*>> held;
            return held;
        }

        const ActivationCache::CellList& GridCells(const ActivationCache::BattleContext& battleContext)
        {
            static const ActivationCache::CellList none;
            return battleContext.Grid != nullptr ? battleContext.Grid->Cells() : none;
        }
    } // namespace

    ActivationCache::CellList ActivationCache::Destinations(BattleContext& battleContext, IUnit* unit)
    {
        if (ActivationCache* cache = Of(battleContext); cache != nullptr && unit != nullptr)
            return cache->DestinationsOf(battleContext, unit);
        return unit->GetAvailableDestinations(battleContext);
    }

    ActivationCache::UnitList ActivationCache::Enemies(const BattleContext& battleContext)
    {
        if (ActivationCache* cache = Of(battleContext))
            return cache->EnemiesOf(battleContext);
        return battleContext.Enemies().ToList();
    }

    ActivationCache* ActivationCache::Of(const BattleContext& battleContext)
    {
        for (const auto& [battle, cache] : Held())
            if (battle == &battleContext)
                return cache;
        return nullptr;
    }

    // m_HasEnemies has to fall together with the list, because it alone tells an empty remembered
    // list from one not yet fetched.
    void ActivationCache::Clear()
    {
        m_Reaches.clear();
        m_HasEnemies = false;
        m_EnemiesPlaying = nullptr;
        m_Enemies.clear();
    }

    // The returned reference belongs to the cache's own entry, which a later call or Clear may
    // replace; Destinations hands its callers a copy instead.
    const ActivationCache::CellList& ActivationCache::DestinationsOf(BattleContext& battleContext, IUnit* unit)
    {
        const CellList& cells = GridCells(battleContext);
        auto found =
            std::find_if(m_Reaches.begin(), m_Reaches.end(), [unit](const Reach& r) { return r.Unit == unit; });
        // The unit's own figures are compared as well as the battle state. A unit remembered with
        // 4 movement points and now holding 2 fails here, and its cells are fetched again.
        if (found != m_Reaches.end() && found->MovementPoints == unit->MovementPoints() &&
            found->CanMove == unit->CanMove() && found->State.Matches(battleContext, cells, unit))
            return found->Cells;
        // A stale entry is refilled in place, so a unit has at most one entry.
        if (found == m_Reaches.end())
        {
            m_Reaches.emplace_back();
            found = m_Reaches.end() - 1;
            found->Unit = unit;
        }
        found->MovementPoints = unit->MovementPoints();
        found->CanMove = unit->CanMove();
        found->Cells = unit->GetAvailableDestinations(battleContext);
        found->State.Take(battleContext, cells, unit);
        return found->Cells;
    }

    const ActivationCache::UnitList& ActivationCache::EnemiesOf(const BattleContext& battleContext)
    {
        IUnit* playing = battleContext.CurrentPlayingUnit;
        const CellList& cells = GridCells(battleContext);
        // With no playing unit there is no state to compare, so the list then stands until Clear
        // or until a unit starts playing.
        if (m_HasEnemies && playing == m_EnemiesPlaying &&
            (playing == nullptr || m_EnemiesState.Matches(battleContext, cells, playing)))
            return m_Enemies;
        m_Enemies = battleContext.Enemies().ToList();
        m_EnemiesPlaying = playing;
        if (playing != nullptr)
            m_EnemiesState.Take(battleContext, cells, playing);
        m_HasEnemies = true;
        return m_Enemies;
    }

    ActivationCache::Scope::Scope(ActivationCache& cache, const BattleContext& battleContext)
        : m_Cache(&cache), m_Battle(&battleContext)
    {
        cache.Clear();
        Held().emplace_back(m_Battle, m_Cache);
    }

    ActivationCache::Scope::~Scope()
    {
        // A play that runs another inside it holds the same cache twice: the inner one goes first.
        auto& held = Held();
        // Searching from the back finds the latest registration. The base of a reverse iterator
        // lies one element further on, hence the step before it: in a list of three whose last
        // entry matches, the erased index is 2.
        const auto mine = std::find(held.rbegin(), held.rend(), std::make_pair(m_Battle, m_Cache));
        if (mine != held.rend())
            held.erase(std::next(mine).base());
        m_Cache->Clear();
    }
} // namespace Scripts::AI::Brains
