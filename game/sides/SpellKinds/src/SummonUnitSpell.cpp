/*
 * Summons a stack of creatures for the casting player: a randomly drawn unlocked card that passes
 * the filter, on a randomly drawn spawn cell. The battle's locator supplies the card service and
 * the source of spawn cells, and the spell's stats set the creature count and a duration passed to
 * the unit template. Without the services, a grid, a matching card or a spawn cell, the cast ends
 * with nothing spawned.
 */
#include "game/SpellKinds/SummonUnitSpell.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/ILocator.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/ICellHolder.h"
#include "game/Combat/IUnitGenerator.h"
#include "game/Players/SpawnUnitAction.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Spells/SpellContext.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/Units/CardUnitStack.h"

#include <cmath>
#include <limits>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Spells
{
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    namespace BattleDraws = External_Assets::HexCombat::Scripts::Core::BattleDraws;
    using External_Assets::HexCombat::Scripts::Core::IUnitGenerator;
    using External_Assets::HexCombat::Scripts::Core::SpawnUnitAction;
    using External_Assets::HexCombat::Scripts::Core::Grid::Cell;

    // NaN is handled first because an ordered comparison with it is false, so it would slip past
    // the limit check. Small values are raised to 1: 3.9 gives 3, while 0.4 is cut to 0 and
    // becomes 1.
    int32_t SummonUnitSpell::CreatureCount(float value)
    {
        if (std::isnan(value))
            return 1;
        if (value > static_cast<float>(std::numeric_limits<int32_t>::max()))
        {
            LoggingConfiguration::GetLogger<SummonUnitSpell>().Error("Overflow warning SummonUnitSpell");
            return std::numeric_limits<int32_t>::max();
        }
        return std::max(1, Engine::MathCs::TruncToInt(value));
    }

    Engine::Task<void> SummonUnitSpell::CastAsync(const SpellContext& context, Engine::CancellationToken token,
                                                  bool silent)
    {
        BattleContext* battle = context.BattleContext;
        auto* locator = battle != nullptr ? battle->CombatLocator : nullptr;
        auto* generator = locator != nullptr ? locator->Get<IUnitGenerator>() : nullptr;
        auto* cards = locator != nullptr ? locator->Get<Cards::Units::IZelvanUnitCardService>() : nullptr;
        if (token.IsCancellationRequested())
            co_return;
        if (!silent)
            co_await SpellEffect.CastingEffectAsync(context.SpellOrigin, token);
        // A non-null generator implies a non-null battle, since it was fetched through it; that is
        // why battle->Grid can be read last without a check of its own.
        if (token.IsCancellationRequested() || generator == nullptr || cards == nullptr || battle->Grid == nullptr)
            co_return;

        const std::vector<int32_t> candidates = m_UnitFilter.Filter(cards->GetUnlockedCards());
        if (candidates.empty())
            co_return;
        // The list size is the upper bound and the result is used as an index, so the bound has to
        // be exclusive: three candidates need 0 to 2.
        const int32_t card =
            candidates[static_cast<size_t>(BattleDraws::Range(*battle, 0, static_cast<int32_t>(candidates.size())))];
        // A copy, so the later steps do not read the caller's context object again after the
        // effect has been awaited.
        const SpellContext cast = context;
        auto unitTemplate = cards->CreateUnitTemplate(card, cast.SpellStats.Duration(SpellUnits::Stream(battle)), 0);
        const std::vector<Cell*> spawnCells = generator->GetPlayerSpawnCells(*battle->Grid, cast.CastingPlayer);
        if (spawnCells.empty())
            co_return;
        // The cell is fixed before the effect because the effect is aimed at it, and the spawn
        // then uses the same cell.
        Cell* position =
            spawnCells[static_cast<size_t>(BattleDraws::Range(*battle, 0, static_cast<int32_t>(spawnCells.size())))];
        const int32_t count = CreatureCount(cast.SpellStats.Value);

        auto stack = std::make_shared<Units::CardUnitStack>();
        stack->SetUnitTemplate(std::move(unitTemplate));
        stack->SetCount(count);
        stack->SetStartingCount(count);

        if (!silent)
        {
            co_await SpellEffect.SpellEffectAsync(
                SpellUnits::PlayingSideOrigin(*battle),
                position->Owner() != nullptr ? position->Owner()->GetTransform() : nullptr, token);
        }
        SpawnUnitAction spawn(stack, position, cast.CastingPlayer, false);
        co_await spawn.ExecuteAsync(*battle, token);
    }
} // namespace Scripts::Runtime::Spells
