/*
 * Makes a copy of a friendly unit on a free grid cell, with a stack size worked out from the
 * spell's value. The cast picks a free cell near the original, builds a new stack from the
 * original's template, shows the effects unless silent, then spawns the stack for the casting
 * player and may put a debuff on the copy. Cancellation and a vanished target are checked after
 * the casting effect, before anything is created.
 */
#include "game/SpellKinds/CloneUnitSpell.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitBuff.h"
#include "game/Players/SpawnUnitAction.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Spells/TargetedHeroSpell.h"
#include "game/Units/CardUnitStack.h"
#include "game/Units/UnitBuffTemplate.h"

#include <algorithm>
#include <limits>

namespace Scripts::Runtime::Spells
{
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using External_Assets::HexCombat::Scripts::Core::SpawnUnitAction;
    using External_Assets::HexCombat::Scripts::Core::Grid::Cell;

    namespace
    {
        Engine::Transform* CellTransform(Cell* cell)
        {
            return cell != nullptr && cell->Owner() != nullptr ? cell->Owner()->GetTransform() : nullptr;
        }
    } // namespace

    std::vector<IUnit*> CloneUnitSpell::GetTargets(BattleContext& context, int playerNumber)
    {
        return SpellUnits::UnitsOfSide(context, playerNumber, true);
    }

    // The third field is true for each unit whatever its resistance, so resistance is reported but
    // does not rule a unit out here.
    std::vector<SpellTarget> CloneUnitSpell::GetAvailableTargets(BattleContext& context, int playerNumber)
    {
        std::vector<SpellTarget> targets;
        for (IUnit* unit : GetTargets(context, playerNumber))
            targets.push_back(SpellTarget{unit, SpellUnits::MagicResistance(unit, this), true});
        return targets;
    }

    // Compares squared distances, which rank cells the same way as real ones without a square
    // root: an offset of (3, 0, 4) counts as 25. The strict comparison keeps the earlier cell on a
    // tie. Returns null when the origin has no transform or no cell is free.
    Cell* CloneUnitSpell::FindClosestEmptyPosition(Cell* originCell, const std::vector<Cell*>& cells)
    {
        Engine::Transform* origin = CellTransform(originCell);
        if (origin == nullptr)
            return nullptr;
        Cell* best = nullptr;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (Cell* cell : cells)
        {
            Engine::Transform* transform = CellTransform(cell);
            if (cell->IsTaken || transform == nullptr)
                continue;
            const Engine::Vector3 delta = transform->Position() - origin->Position();
            const float distance = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
            if (distance < bestDistance)
            {
                best = cell;
                bestDistance = distance;
            }
        }
        return best;
    }

    // With scaling, value is a percentage of the stack: 50 with a stack of 7 gives 3.5, cut to 3,
    // and 10 with a stack of 5 gives 0.5, cut to 0 and raised to 1. Without it, value is the count
    // itself.
    int32_t CloneUnitSpell::CloneCount(int32_t stackCount, float value) const
    {
        const float size = ScaleUnitCount ? value / 100.0f * static_cast<float>(stackCount) : value;
        return std::max(1, Engine::MathCs::TruncToInt(size));
    }

    Engine::Task<void> CloneUnitSpell::CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                                 bool silent)
    {
        const auto* targeted = TargetedHeroSpell::AsTargeted(context);
        if (targeted == nullptr || token.IsCancellationRequested())
            co_return;
        if (!silent)
            co_await SpellEffect.CastingEffectAsync(targeted->SpellOrigin, token);
        // The target is checked only now because the unit can be destroyed while the casting
        // effect runs.
        IUnit* cloned = targeted->Target.Target;
        if (token.IsCancellationRequested() || cloned == nullptr || cloned->MonoObject() == nullptr ||
            cloned->MonoObject()->IsDestroyed() || targeted->BattleContext == nullptr)
            co_return;
        BattleContext& battle = *targeted->BattleContext;
        const int player = targeted->CastingPlayer;
        const auto stats = targeted->SpellStats;

        Cell* front = cloned->FrontCell();
        Cell* position = nullptr;
        if (front != nullptr && battle.Grid != nullptr)
        {
            const auto& cells = battle.Grid->Cells();
            // Cells near the original are tried first; the whole grid is searched only if none of
            // them is free.
            position = FindClosestEmptyPosition(front, front->GetNeighbours(cells, 2));
            if (position == nullptr)
                position = FindClosestEmptyPosition(front, cells);
        }
        if (position == nullptr)
        {
            // A full grid has no room for the copy.
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CloneUnitSpell>().Error(
                "No free cell to clone {} onto; nothing cloned", cloned->Identification());
            co_return;
        }

        auto stack = std::make_shared<Units::CardUnitStack>();
        stack->SetUnitTemplate(cloned->Template());
        // A unit with no stack counts as one creature. The same number is set as the starting
        // count, so the copy does not take over the original's starting count.
        const int32_t count = CloneCount(cloned->Stack() != nullptr ? cloned->Stack()->Count() : 1, stats.Value);
        stack->SetCount(count);
        stack->SetStartingCount(count);

        if (!silent)
            co_await SpellEffect.SpellEffectAsync(SpellUnits::PlayingSideOrigin(battle), CellTransform(position),
                                                  token);
        SpawnUnitAction spawn(stack, position, player, false);
        co_await spawn.ExecuteAsync(battle, token);
        IUnit* copy = spawn.SpawnedUnit();
        if (copy == nullptr || CloneDebuff == nullptr)
            co_return;
        // Without the flag the duration is a fixed 99 and the random stream is not read.
        const int32_t duration = UseSpellStatsBuffDuration ? stats.Duration(SpellUnits::Stream(&battle)) : 99;
        if (auto buff = CloneDebuff->CreateBuff(duration, BuffValue, -1.0f))
            copy->AddBuff(std::move(buff), true);
    }
} // namespace Scripts::Runtime::Spells
