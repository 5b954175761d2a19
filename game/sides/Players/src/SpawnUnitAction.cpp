/*
 * Puts a new unit stack into a running battle for one side. ExecuteAsync first makes sure that a
 * generator, a grid, a stack and a participant for the side exist, then settles on a cell, plays
 * the optional spawn effect, and only then creates the unit. The unit next joins the battle's
 * list, is initialized, and receives hero buffs, hero abilities and the active modificators, in
 * that order. The cell helpers share m_AtPosition, which starts as the requested cell and may be
 * replaced on the way.
 */
#include "game/Players/SpawnUnitAction.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/ILocator.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "framework/Extensions/ListExtensions.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/ICombatModification.h"
#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitGenerator.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Effects/EffectPools.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/Effects/UnitEffectPrefabReference.h"
#include "game/Units/UnitsHelper.h"
#include "game/Utils/TaskHelper.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    using Korvel::Framework::Logging::LoggingConfiguration;

    SpawnUnitAction::SpawnUnitAction(std::shared_ptr<::Scripts::Runtime::Units::CardUnitStack> newUnit,
                                     Grid::Cell* atPosition, int playerNumber, bool playImmediately)
        : m_NewUnit(std::move(newUnit)), m_AtPosition(atPosition), m_PlayerNumber(playerNumber),
          m_PlayImmediately(playImmediately), Log(LoggingConfiguration::GetLogger<SpawnUnitAction>())
    {
    }

    // Picks among the side's spawn cells with the battle's own random source. A missing generator
    // or grid gives null, which ExecuteAsync treats as having no cell.
    Grid::Cell* SpawnUnitAction::RandomSpawnCell(BattleContext& context) const
    {
        auto* generator = context.CombatLocator != nullptr ? context.CombatLocator->Get<IUnitGenerator>() : nullptr;
        if (generator == nullptr || context.Grid == nullptr)
            return nullptr;
        return Korvel::Framework::Core::Extensions::ListExtensions::SelectRandom(
            generator->GetPlayerSpawnCells(*context.Grid, m_PlayerNumber), context.Random.get());
    }

    Engine::Task<void> SpawnUnitAction::ExecuteAsync(BattleContext& context, Engine::CancellationToken ct)
    {
        auto* generator = context.CombatLocator != nullptr ? context.CombatLocator->Get<IUnitGenerator>() : nullptr;
        if (generator == nullptr || context.Grid == nullptr || m_NewUnit == nullptr)
        {
            Log.Error("Spawning needs a unit generator, a grid and a stack; nothing spawned");
            co_return;
        }
        // The side is looked up before anything is placed, so a unit never joins a battle
        // that has no side for it.
        IZelvanPlayer* side = nullptr;
        for (const auto& player : context.Players)
            if (player != nullptr && player->PlayerNumber() == m_PlayerNumber)
            {
                side = player.get();
                break;
            }
        if (side == nullptr)
        {
            Log.Error("Spawning for side {} that has no participant; nothing spawned", m_PlayerNumber);
            co_return;
        }

        // A null position means the caller left the choice open; the pick is written back, so the
        // later steps see a single chosen cell.
        if (m_AtPosition == nullptr)
            m_AtPosition = RandomSpawnCell(context);
        const auto unitTemplate = m_NewUnit->UnitTemplate();
        // The order of the tests matters: the search runs only for units larger than one cell, and
        // on success it has already moved m_AtPosition.
        if (m_AtPosition != nullptr && unitTemplate != nullptr && unitTemplate->UnitSize() > 1 &&
            !TryToAdjustSpawnLocation(context))
        {
            Log.Error("Spawning to position can`t find valid target selecting random");
            m_AtPosition = RandomSpawnCell(context);
        }
        // A one-cell unit, or one without a template, keeps its cell unless a living unit stands
        // there; IsTaken alone does not move it. When no free cell is left, the search gives null
        // and the spawn ends below.
        if (m_AtPosition != nullptr && (unitTemplate == nullptr || unitTemplate->UnitSize() <= 1) &&
            LivingUnitOn(context, m_AtPosition))
            m_AtPosition = NearestFreeCell(context, m_AtPosition);
        if (m_AtPosition == nullptr)
        {
            Log.Error("No free cell to spawn a unit of side {}; nothing spawned", m_PlayerNumber);
            co_return;
        }

        namespace Effects = ::Scripts::Runtime::Effects;
        if (Effects::UnitEffectPrefabReferenceExtension::IsSetSafe(m_SpawnEffectPrefab.get()))
            if (auto* pool = Effects::UnitEffectsPool::Instance(); pool != nullptr && m_AtPosition->Owner() != nullptr)
            {
                // The effect goes under the cell's parent with the cell's local position, so both
                // are measured in the same space and coincide.
                Engine::Transform* cell = m_AtPosition->Owner()->GetTransform();
                if (auto* effect = pool->GetEffect(m_SpawnEffectPrefab.get(), cell->Parent()))
                {
                    effect->Owner()->GetTransform()->SetLocalPosition(cell->LocalPosition());
                    // The unit is created only after this wait, so the effect is seen first on an
                    // empty spot.
                    co_await ::Scripts::Runtime::Utils::TaskHelper::DelayScaled(effect->WaitTime(), ct);
                }
            }

        IUnit* unit = generator->SpawnUnit(*context.Grid, m_PlayerNumber, m_NewUnit, m_AtPosition);
        if (unit == nullptr)
            co_return;
        // The unit is in the list before it is initialized and buffed, so code run by those steps
        // can already find it among the battle's units.
        if (context.Units != nullptr)
            context.Units->Add(unit, m_PlayImmediately);
        co_await unit->InitializeAsync(context, ct);

        side->ApplyHeroBuffs(unit);
        // A copy is walked here, and again for the modificators below, because an awaited step may
        // add to or remove from the original list and invalidate a loop over it.
        const auto abilities = side->HeroAbilities();
        for (const auto& ability : abilities)
            co_await ability->OnUnitEnteredBattle(unit, side);
        const auto modifiers = context.ActiveCombatModificators;
        for (const auto& modifier : modifiers)
            if (modifier != nullptr && modifier->ShouldApply(context, unit))
                co_await modifier->ApplyAsync(context, unit, ct);
        // Set last, so it names a unit only once every entry step has finished; the early returns
        // leave it untouched.
        m_SpawnedUnit = unit;
    }

    // Compares every cell a living unit occupies, not just its front one, so the rear of a large
    // unit blocks too. Dead units do not count, and without a unit list nothing does.
    bool SpawnUnitAction::LivingUnitOn(BattleContext& context, const Grid::Cell* cell)
    {
        if (context.Units == nullptr)
            return false;
        for (const IUnit* unit : context.Units->Items())
            if (unit != nullptr && unit->Alive())
                for (const Grid::Cell* occupied : unit->OccupiedCells())
                    if (occupied == cell)
                        return true;
        return false;
    }

    Grid::Cell* SpawnUnitAction::NearestFreeCell(BattleContext& context, Grid::Cell* requested) const
    {
        // A death cell can hold a living unit again by the time a queued spawn runs (a rebirth
        // or a raise dead there): two stacks must never share a cell.
        Grid::Cell* nearest = nullptr;
        // This start value is never compared, since the null test below accepts the first free
        // cell; without that test no distance could be less than 0.
        int best = 0;
        for (Grid::Cell* cell : context.Grid->Cells())
        {
            if (cell == nullptr || cell->IsTaken || LivingUnitOn(context, cell))
                continue;
            const int distance = requested->GetDistance(cell);
            // The strict comparison keeps the first of equally near cells in grid order: distances
            // 2, 1, 1 give the second cell.
            if (nearest == nullptr || distance < best)
            {
                nearest = cell;
                best = distance;
            }
        }
        return nearest;
    }

    // Looks for a place where the whole multi-cell unit fits, moving along the y offset from the
    // requested cell. m_AtPosition changes only on success, so after a false result it still holds
    // the requested cell.
    bool SpawnUnitAction::TryToAdjustSpawnLocation(BattleContext& context)
    {
        if (context.Grid == nullptr || m_AtPosition == nullptr)
            return false;
        const auto& cells = context.Grid->Cells();
        Grid::Cell* requested = m_AtPosition;
        Grid::Cell* candidate = requested;
        float sign = 1.0f;
        // The first pass tests the requested cell itself and pass i tests the candidate set by the
        // pass before it, so the twentieth looks at distance 19.
        for (int i = 1; i <= 20; ++i)
        {
            if (candidate != nullptr && CheckSpawnCells(context, candidate))
            {
                m_AtPosition = candidate;
                return true;
            }
            const auto distance = static_cast<float>(i);
            // Offsets are measured from the requested cell, not from the last candidate. Where the
            // grid has no cell, the sign turns and the same distance is tried on the other side:
            // with nothing at -3, the next candidate is +3.
            candidate = requested->GetByOffset(cells, Engine::Vector2{0.0f, -sign * distance});
            if (candidate == nullptr)
            {
                sign = -sign;
                candidate = requested->GetByOffset(cells, Engine::Vector2{0.0f, -sign * distance});
            }
        }
        return false;
    }

    bool SpawnUnitAction::CheckSpawnCells(BattleContext& context, Grid::Cell* spawnCell) const
    {
        if (context.Grid == nullptr || spawnCell == nullptr || m_NewUnit == nullptr)
            return false;
        // Side 0 checks against its facing and the others with it, matching where the
        // generator shifts the front of a multi-cell unit.
        const auto orientation = m_PlayerNumber == 0 ? UnitOrientation::LeftFacing : UnitOrientation::RightFacing;
        const auto covered = ::Scripts::Runtime::Units::UnitsHelper::GetOccupiedCells(
            context.Grid->Cells(), spawnCell, m_NewUnit->UnitTemplate().get(), orientation);
        // One missing or taken cell rules the place out, so a unit cannot hang over the grid's
        // edge or overlap a taken cell.
        for (Grid::Cell* cell : covered)
            if (cell == nullptr || cell->IsTaken)
                return false;
        return true;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
