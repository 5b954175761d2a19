/*
 * Takes one picked spell from aiming to payment. The pick left pending by the waiting state is
 * read on entry and split by kind: a targeted spell marks its units, an area spell marks the grid,
 * and any other is cast at once. Aiming ends in StartCast, which builds the spell context, and
 * CastAsync, which may outlive the visit. m_Casting holds off taps during a cast, m_Finished sends
 * the machine back to waiting, and m_Visit ties the end of a cast to the visit that began it.
 */
#include "game/PlayerInput/CastSpellInputState.h"

#include "engine/async/OperationCanceled.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/CastAim.h"
#include "game/Combat/Grid/Cell.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/DynamicHeroSpell.h"
#include "game/Spells/IAreaSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

#include <stdexcept>

namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
{
    using Korvel::Framework::Logging::LoggingConfiguration;
    namespace Spells = ::Scripts::Runtime::Spells;

    namespace
    {
        // Null both when there is no spell and when the spell is of another kind, so callers use
        // the result to choose a branch.
        Spells::ITargetedSpell* Targeted(const Spells::DynamicHeroSpell* spell)
        {
            return spell != nullptr ? dynamic_cast<Spells::ITargetedSpell*>(spell->Spell.get()) : nullptr;
        }

        Spells::IAreaSpell* Area(const Spells::DynamicHeroSpell* spell)
        {
            return spell != nullptr ? dynamic_cast<Spells::IAreaSpell*>(spell->Spell.get()) : nullptr;
        }

        // What the context was cast at, for a record of the battle to cast it again.
        CastAim AimOf(const Spells::SpellContext& context)
        {
            CastAim aim;
            if (const auto* targeted = dynamic_cast<const Spells::TargetedSpellContext*>(&context))
            {
                aim.Unit = targeted->Target.Target;
                aim.Resistance = targeted->Target.Resistance;
            }
            else if (const auto* area = dynamic_cast<const Spells::AreaSpellContext*>(&context))
                aim.Cell = area->Cell;
            return aim;
        }
    } // namespace

    CastSpellInputState::CastSpellInputState(BattleContext* battleContext, std::shared_ptr<InputContext> inputContext,
                                             std::shared_ptr<UnitTurnContext> turnContext)
        : InputStateBase(battleContext, std::move(inputContext), std::move(turnContext)),
          Log(LoggingConfiguration::GetLogger<CastSpellInputState>())
    {
    }

    void CastSpellInputState::OnStateEnter()
    {
        // A new visit: a cast still running from an earlier one cannot finish this one.
        ++m_Visit;
        // A cast that ended after the last exit may have raised this again, since its visit number
        // still matched; left true, it would end the new visit at once.
        m_Finished = false;
        m_cellTarget = nullptr;
        // The move and attack marks go before the spell's own marks come, and their lists are
        // emptied with them.
        CleanGrid();
        // The tap that led here is still in its slot, so the marks appear on entry. While an
        // earlier cast runs it stays there, because SpellClicked returns early.
        SpellClicked(m_InputContext->ClickedSpell);
    }

    void CastSpellInputState::OnStateExit()
    {
        CleanupMarks();
        m_Finished = false;
    }

    void CastSpellInputState::CleanupMarks()
    {
        for (const auto& marker : m_Targets)
            marker->Unmark();
        m_Targets.clear();
    }

    void CastSpellInputState::MarkAll()
    {
        for (const auto& marker : m_Targets)
            marker->Mark();
    }

    int CastSpellInputState::CastingPlayer() const
    {
        // Inside a context builder StartCast catches this exception; from the other calls it
        // reaches the caller.
        if (m_BattleContext == nullptr || m_BattleContext->CurrentPlayingPlayer == nullptr)
            throw std::logic_error("No side is playing");
        return m_BattleContext->CurrentPlayingPlayer->PlayerNumber();
    }

    void CastSpellInputState::SpellClicked(Input<const Spells::DynamicHeroSpell*>& spell)
    {
        if (m_Casting || spell.Value == nullptr)
            return;
        // A second pick while aiming replaces the first: its marks go, and forgetting the aimed
        // cell makes the new spell's first tap a preview again.
        CleanupMarks();
        m_CastingSpell = spell.Value;
        m_cellTarget = nullptr;
        spell.Consume();
        ProcessSpell();
    }

    void CastSpellInputState::ProcessSpell()
    {
        if (auto* targeted = Targeted(m_CastingSpell))
        {
            for (const Spells::SpellTarget& target : targeted->GetAvailableTargets(*m_BattleContext, CastingPlayer()))
                m_Targets.push_back(std::make_unique<UnitTargetMaker>(target, m_CastingSpell));
            MarkAll();
            return;
        }
        if (Area(m_CastingSpell) != nullptr)
        {
            for (Grid::Cell* cell : GridCells())
                m_Targets.push_back(std::make_unique<CastableCellMarker>(cell));
            MarkAll();
            return;
        }
        // No aim is needed, so the pick itself starts the cast. The builder runs before StartCast
        // returns, so capturing this is enough.
        StartCast(
            [this]
            {
                return std::make_unique<Spells::SpellContext>(m_BattleContext, CastingPlayer(), m_CastingSpell->Stats(),
                                                              m_BattleContext->SpellOrigin());
            });
    }

    void CastSpellInputState::UnitClicked(Input<IUnit*>& unit)
    {
        if (m_Casting || unit.Value == nullptr)
            return;
        if (auto* targeted = Targeted(m_CastingSpell))
        {
            // The targets are asked for again rather than taken from the markers, so the tap is
            // judged by the battle as it is now.
            for (const Spells::SpellTarget& target : targeted->GetAvailableTargets(*m_BattleContext, CastingPlayer()))
            {
                if (target.Target != unit.Value)
                    continue;
                // A listed unit that cannot be targeted is handled like an unlisted one: aiming is
                // cancelled and the tap stays in its slot.
                if (!target.CanBeTragetted)
                    break;
                unit.Consume();
                StartCast(
                    [this, target]
                    {
                        return std::make_unique<Spells::TargetedSpellContext>(m_BattleContext, CastingPlayer(),
                                                                              m_CastingSpell->Stats(),
                                                                              m_BattleContext->SpellOrigin(), target);
                    });
                return;
            }
            m_InputContext->CancelAction = true;
            return;
        }
        if (Area(m_CastingSpell) != nullptr)
        {
            // For an area spell a tapped unit stands for its front cell, so tapping the unit and
            // then that cell previews and then casts.
            Grid::Cell* front = unit.Value->FrontCell();
            unit.Consume();
            AimAt(front);
            return;
        }
        m_InputContext->CancelAction = true;
    }

    void CastSpellInputState::CellClicked(Input<Grid::Cell*>& cell)
    {
        if (m_Casting || cell.Value == nullptr)
            return;
        if (Area(m_CastingSpell) == nullptr)
        {
            // The waiting state then previews a move there if it can.
            m_InputContext->CancelAction = true;
            return;
        }
        Grid::Cell* aimed = cell.Value;
        cell.Consume();
        AimAt(aimed);
    }

    void CastSpellInputState::AimAt(Grid::Cell* cell)
    {
        Spells::IAreaSpell* area = Area(m_CastingSpell);
        if (area == nullptr || cell == nullptr)
            return;
        // Two taps in a row on one cell cast. Tap A and its area is previewed; tap B and the
        // preview moves to B; tap B again and the cells match, so the spell is cast at B.
        if (cell != m_cellTarget)
        {
            CleanupMarks();
            m_cellTarget = cell;
            const int player = CastingPlayer();
            const auto& stats = m_CastingSpell->Stats();
            for (Grid::Cell* affected : area->GetAreaOfEffect(*m_BattleContext, cell, player, stats))
                m_Targets.push_back(std::make_unique<CellTargetMarker>(
                    affected, affected == cell ? CellMarkType::Center : CellMarkType::Area));
            for (const Spells::SpellTarget& target : area->GetTargetsInArea(*m_BattleContext, cell, player, stats))
                m_Targets.push_back(std::make_unique<UnitTargetMaker>(target, m_CastingSpell));
            MarkAll();
            return;
        }
        StartCast(
            [this, cell]
            {
                return std::make_unique<Spells::AreaSpellContext>(
                    m_BattleContext, CastingPlayer(), m_CastingSpell->Stats(), m_BattleContext->SpellOrigin(), cell);
            });
    }

    void CastSpellInputState::StartCast(const std::function<std::unique_ptr<Spells::SpellContext>()>& makeContext)
    {
        // Raised before anything can fail or suspend, so a tap cannot start a second cast. The
        // failure path below and CastAsync both lower it.
        m_Casting = true;
        CleanupMarks();
        std::shared_ptr<Spells::SpellContext> context;
        try
        {
            context = makeContext();
        }
        catch (const std::exception& error)
        {
            // Nothing is cast or paid; the player is back to the waiting state.
            Log.Error("Cast of spell {} failed: {}", m_CastingSpell->CardId(), error.what());
            m_Casting = false;
            m_Finished = true;
            return;
        }
        // The task is detached, so it shares ownership of this state and of the context, and
        // carries the visit number to compare at the end.
        CastAsync(std::static_pointer_cast<CastSpellInputState>(shared_from_this()), m_CastingSpell, std::move(context),
                  m_Visit)
            .Forget();
    }

    Engine::Task<void> CastSpellInputState::CastAsync(std::shared_ptr<CastSpellInputState> self,
                                                      const Spells::DynamicHeroSpell* spell,
                                                      std::shared_ptr<Spells::SpellContext> context, uint64_t visit)
    {
        // Taken before the await, because the current side may have changed by the time the cast
        // ends, and the caster is the one who pays.
        IZelvanPlayer* player = self->m_BattleContext->CurrentPlayingPlayer;
        bool cast = false;
        try
        {
            co_await spell->Spell->CastAsync(*context, self->m_TurnContext->CancellationToken, false);
            cast = true;
        }
        catch (const Engine::OperationCanceled&)
        {
            self->Log.Debug("Cast of spell {} cancelled", spell->CardId());
        }
        catch (const std::exception& error)
        {
            self->Log.Error("Cast of spell {} failed: {}", spell->CardId(), error.what());
        }
        // Only a cast that happened is paid for; either way the player may go on.
        if (cast && player != nullptr)
        {
            TellCastAim(*self->m_BattleContext, AimOf(*context));
            player->SpellCast(spell);
        }
        // Lowered whatever the visit, or the state would go on ignoring taps. A cast begun in
        // visit 3 that ends during visit 4 leaves m_Finished false, so the new aiming goes on.
        self->m_Casting = false;
        if (visit == self->m_Visit)
            self->m_Finished = true;
    }
} // namespace External_Assets::HexCombat::Scripts::Core::PlayerInput
