/*
 * Resolves a spell aimed at a cell: the cell becomes an area, the area becomes a list of units
 * with a distance-adjusted resistance, and each targetable unit is hit. An AttackSpell inside is
 * used for its damage arithmetic alone, while another wrapped spell is cast on each unit through a
 * context of its own. CastAsync drives this: visuals first, then one draw of the radius, then
 * GetTargetsInArea, which calls GetAreaOfEffect, and at the end a joint wait for all hits. A
 * debuff, when set, goes on the same units whether or not a spell is wrapped.
 */
#include "game/SpellKinds/AOESpell.h"

#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IUnitBuff.h"
#include "game/Effects/UnitEffectPrefab.h"
#include "game/SpellKinds/AttackSpell.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Units/UnitBuffTemplate.h"

#include <algorithm>
#include <limits>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Spells
{
    using External_Assets::HexCombat::Scripts::Core::AttackPreview;
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using External_Assets::HexCombat::Scripts::Core::Grid::Cell;
    using ::Scripts::Cards::Spells::SpellCardStats;

    Spells::SpellType AOESpell::SpellType() const
    {
        // The wrapped spell's type wins; the own Type counts only when nothing is wrapped.
        return OriginalSpell ? OriginalSpell->Type : Type;
    }

    std::vector<Cell*> AOESpell::GetAreaOfEffect(BattleContext& context, Cell* targetCell, int playerNumber,
                                                 const SpellCardStats& stats)
    {
        // Without an aimed cell or a grid the area is empty, so GetTargetsInArea finds no unit.
        if (targetCell == nullptr || context.Grid == nullptr)
            return {};
        const auto& cells = context.Grid->Cells();
        // With no designer shape the duration serves as the radius. CastAsync passes stats whose
        // minimum and maximum are equal, so asking again here gives the radius it already drew.
        if (SpecificAreaCoordinates.empty())
            return targetCell->GetNeighbours(cells, stats.Duration());
        std::vector<Engine::Vector3> offsets;
        for (Engine::Vector3 offset : SpecificAreaCoordinates)
        {
            // Sides other than 0 get the shape mirrored: an offset of (2, -1, -1) becomes (-1, 2,
            // -1). The loop variable is a copy, so the designer list itself stays as it was.
            if (playerNumber != 0)
                std::swap(offset.x, offset.y);
            offsets.push_back(offset);
        }
        // The aimed cell belongs to every shape. If the designer list already holds a zero offset
        // the cell appears twice, which does not matter to GetTargetsInArea, as it only tests
        // membership.
        offsets.push_back({0.0f, 0.0f, 0.0f});
        std::vector<Cell*> area;
        // An offset that finds no cell is dropped, so a shape may hang over the edge of the grid.
        for (const Engine::Vector3& offset : offsets)
            if (Cell* cell = targetCell->GetByOffset(cells, offset))
                area.push_back(cell);
        return area;
    }

    std::vector<SpellTarget> AOESpell::GetTargetsInArea(BattleContext& context, Cell* targetCell, int playerNumber,
                                                        const SpellCardStats& stats)
    {
        const std::vector<Cell*> area = GetAreaOfEffect(context, targetCell, playerNumber, stats);
        // Friendly fire takes the units of all sides, the caster's own included; otherwise only
        // the other sides count.
        const std::vector<IUnit*> candidates =
            FriendlyFire ? SpellUnits::BattleUnits(context) : SpellUnits::UnitsOfSide(context, playerNumber, false);
        std::vector<SpellTarget> targets;
        for (IUnit* unit : candidates)
        {
            bool inArea = false;
            int distance = std::numeric_limits<int>::max();
            // A unit can stand on several cells. One of them inside the area is enough, and the
            // unit is still listed once; the distance is the smallest over all its cells.
            for (Cell* cell : unit->OccupiedCells())
            {
                if (cell == nullptr)
                    continue;
                inArea = inArea || std::find(area.begin(), area.end(), cell) != area.end();
                distance = std::min(distance, cell->GetDistance(targetCell));
            }
            // This also stops a unit without cells, whose distance would still be the largest int,
            // from reaching the sum below.
            if (!inArea)
                continue;
            // With a resistance of 10, a DistanceResistance of 20 and the nearest cell 2 steps
            // away, the result is 10 + 2 * 20 = 50. At distance 0 only the unit's own resistance
            // counts.
            const float resistance = SpellUnits::MagicResistance(unit, this) +
                                     static_cast<float>(distance) * static_cast<float>(DistanceResistance);
            targets.push_back(SpellTarget::WithResistance(unit, resistance));
        }
        return targets;
    }

    AttackPreview AOESpell::CalculatePreview(const SpellTarget& target, const SpellCardStats& stats)
    {
        AttackPreview preview;
        // Only a wrapped AttackSpell can give damage numbers; for anything else the preview shows
        // just the resistance.
        if (auto* attack = dynamic_cast<AttackSpell*>(OriginalSpell.Get()))
            preview = attack->DamageCalcualtaions->CalcualtePrewiev(stats, target, GetDamageModificator(target, true));
        else
            preview.Resistance = target.Resistance;
        // Set last, so the area spell's icon replaces one the calculator may have filled in.
        preview.AttackIcon = SpellUnits::IconOf(*this);
        return preview;
    }

    float AOESpell::GetDamageModificator(const SpellTarget& target, bool preview)
    {
        return SpellUnits::MagicDamageModificator(target, preview);
    }

    Engine::Task<void> AOESpell::CastEffect(Engine::Transform* from, Engine::Transform* to,
                                            Engine::CancellationToken token)
    {
        return SpellUnits::CastVisual(SpellEffect, from, to, std::move(token));
    }

    Engine::Task<void> AOESpell::SpellCastEffect(Cell* targetCell, Engine::Transform* from, const SpellCardStats& stats,
                                                 Engine::CancellationToken token)
    {
        Engine::Transform* to =
            targetCell != nullptr && targetCell->Owner() != nullptr ? targetCell->Owner()->GetTransform() : nullptr;
        // The range is captured by value, so the setup does not depend on the caller's stats still
        // being there when it runs.
        return SpellEffect.SpellEffectAsync(from, to, std::move(token),
                                            [range = stats.Duration()](Effects::UnitEffectPrefab& effect)
                                            {
                                                if (effect.Owner() == nullptr)
                                                    return;
                                                // Effects without an adjustable range keep their own
                                                // size.
                                                if (auto* adjustable =
                                                        effect.Owner()->GetComponent<Effects::IAdjustableRange>())
                                                    adjustable->SetRange(range);
                                            });
    }

    Engine::Task<void> AOESpell::CastAsync(const SpellContext& context, Engine::CancellationToken token, bool silent)
    {
        const auto* area = dynamic_cast<const AreaSpellContext*>(&context);
        if (area == nullptr)
        {
            // The cast ends here as a normal finish: the caller gets a completed task and no
            // exception, and no effect has played.
            LoggingConfiguration::GetLogger<AOESpell>().Error("Trying To Cast target spell without Target context");
            co_return;
        }
        if (!silent)
            co_await SpellEffect.CastingEffectAsync(area->SpellOrigin, token);
        // Cancelling during the casting effect ends the cast before any unit has been touched.
        if (token.IsCancellationRequested())
            co_return;
        const SpellCardStats stats = area->SpellStats;
        if (!silent)
            co_await SpellCastEffect(area->Cell, area->SpellOrigin, stats, token);

        BattleContext& battle = *area->BattleContext;
        // The radius the cast hits is drawn once, from the battle's stream; a highlight of the
        // area before the cast draws its own.
        SpellCardStats hit = stats;
        // Only this copy is pinned: with a range of 1 to 3 and a draw of 2, both ends become 2.
        // The debuff below still draws from the full range in stats. A designer shape has no
        // radius, so nothing is taken from the stream for it.
        if (SpecificAreaCoordinates.empty())
            hit.DurationMin = hit.DurationMax = stats.Duration(SpellUnits::Stream(&battle));
        std::vector<Engine::Task<void>> casts;
        // The wrapped casts read their contexts until they end.
        std::vector<std::unique_ptr<TargetedSpellContext>> contexts;
        // The side whose turn it is decides who counts as an enemy, with the casting player as
        // fallback. The list is built once, before the first hit, so nothing that happens in the
        // loop changes who is in it.
        for (const SpellTarget& target :
             GetTargetsInArea(battle, area->Cell, SpellUnits::PlayingSide(battle, area->CastingPlayer), hit))
        {
            // Skipping here withholds the debuff as well as the hit.
            if (!target.CanBeTragetted)
                continue;
            // The target already carries the distance part of its resistance, so the modifier
            // weakens the hit for units further from the centre when DistanceResistance is
            // positive.
            if (auto* attack = dynamic_cast<AttackSpell*>(OriginalSpell.Get()))
                casts.push_back(target.Target->Defend(nullptr,
                                                      attack->DamageCalcualtaions->CalculateDamage(
                                                          stats, target, GetDamageModificator(target, false), -1.0f),
                                                      token));
            else if (OriginalSpell)
            {
                // Each context has its own heap allocation, so growth of the vector moves pointers
                // only and the reference handed to CastAsync stays valid.
                contexts.push_back(std::make_unique<TargetedSpellContext>(*area, target));
                casts.push_back(OriginalSpell->CastAsync(*contexts.back(), token, true));
            }
            // The duration is drawn anew for each unit, so with a range of 2 to 4 two units hit by
            // the same cast can carry the debuff for different times.
            if (Debuff != nullptr)
            {
                auto buff = Debuff->CreateBuff(stats.Duration(SpellUnits::Stream(&battle)), DebuffValue, -1.0f);
                if (buff != nullptr)
                {
                    if (buff->Template() != nullptr)
                        buff->Template()->Icon = SpellUnits::IconOf(*this);
                    target.Target->AddBuff(buff, false);
                }
            }
        }
        // The contexts must live up to this point, which is why they are locals of the coroutine
        // and not of the loop.
        co_await Engine::WhenAll(std::move(casts));
    }
} // namespace Scripts::Runtime::Spells
