/*
 * Opens a turn and leads each unit into its move. The turn start builds the queue from initiative
 * and alternating sides, the environment may then cast a spell on one side, and the selection
 * state takes the next living unit off the queue and makes it the current one. The unit start
 * state lets its player and the unit itself prepare, after which its two transition tests decide
 * between playing and ending. Turn and the current unit in the BattleContext link these steps.
 */
#include "game/Combat/TurnStartCombatStates.h"

#include "CombatDelays.h"
#include "engine/async/CancellationTokenSource.h"
#include "game/Combat/BattleDraws.h"
#include "game/Combat/BattleEnvironmentSetup.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/CombatStateMachine.h"
#include "game/Combat/IPlayerSetup.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/HeroSpell.h"
#include "game/Spells/ISpell.h"
#include "game/Spells/SpellContext.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace External_Assets::HexCombat::Scripts::Core
{
    namespace
    {
        int SideCount(const BattleContext& context)
        {
            return static_cast<int>(context.Players.size());
        }
    } // namespace

    // Moves the first pick on by one side per turn: with two sides, turn 1 gives side 0 and turn 2
    // gives side 1. Without sides the answer is 0, which avoids a division by zero.
    int StartTurnCombatState::GetFirstPlayer(const BattleContext& context, int turnNumber)
    {
        const int sides = SideCount(context);
        return sides > 0 ? (turnNumber + 1) % sides : 0;
    }

    // Within a group of equal initiative the sides take turns picking. With two sides, priority 0
    // and units A and B of side 0 and C of side 1, the order is A, C, B. Dead units are not
    // filtered here; GetNextPlaying drops them.
    std::vector<IUnit*> StartTurnCombatState::GetTurnOrder(const BattleContext& context, int priorityPlayer)
    {
        std::vector<IUnit*> order;
        if (context.Units == nullptr)
            return order;

        // Groups by exact initiative, fastest first; each group keeps the joining order.
        std::map<float, std::vector<IUnit*>, std::greater<float>> groups;
        for (IUnit* unit : *context.Units)
            groups[unit->Initiative()].push_back(unit);

        const int sides = SideCount(context);
        // Declared outside the loop, so the alternation carries on from one initiative group to
        // the next instead of starting again at the priority side.
        int p = priorityPlayer;
        for (auto& [initiative, group] : groups)
        {
            std::vector<IUnit*> copy = group;
            int misses = 0;
            while (!copy.empty())
            {
                auto found =
                    std::find_if(copy.begin(), copy.end(), [p](IUnit* unit) { return unit->PlayerNumber() == p; });
                if (found != copy.end())
                {
                    order.push_back(*found);
                    copy.erase(found);
                    // Counts sides in a row that had nothing to offer. A hit resets it, so a side
                    // that has run out does not end the picking for the others.
                    misses = 0;
                }
                else
                    ++misses;
                p = sides > 0 ? (p + 1) % sides : p;
                // Units of no side would never be taken: they follow in their order rather
                // than stall the turn.
                if (sides <= 0 || misses >= sides)
                {
                    order.insert(order.end(), copy.begin(), copy.end());
                    copy.clear();
                }
            }
        }
        return order;
    }

    Engine::Task<void> StartTurnCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        // Normally made by StartCombatState; created here if it is absent, so the turn can still
        // begin.
        if (context->Turn == nullptr)
            context->Turn = std::make_unique<TurnContext>();
        TurnContext& turn = *context->Turn;
        turn.UnitsAlreadyPlayed = 0;
        turn.Number += 1;
        // The number has to be raised first, since it decides which side picks first.
        turn.TurnQueue = GetTurnOrder(*context, GetFirstPlayer(*context, turn.Number));
        // A forecast with the units as they are now. The next turn builds its queue afresh, so
        // changes in initiative or losses are picked up then.
        turn.NextTurnQueue = GetTurnOrder(*context, GetFirstPlayer(*context, turn.Number + 1));
        // Units are informed from a copy, because OnTurnStart may lead to changes in the live
        // queue.
        const std::vector<IUnit*> queue = turn.TurnQueue;
        for (IUnit* unit : queue)
            unit->OnTurnStart(false);
        // Comes after the queues are filled, so whoever reacts to the new turn can already read
        // them.
        m_StateMachine->OnNewTurn();

        const Engine::CancellationToken gone = Lifetime();
        const auto token = Engine::CancellationToken::None();
        const auto players = context->Players;
        std::vector<Engine::Task<void>> starting;
        for (const auto& player : players)
            if (player != nullptr)
                starting.push_back(player->OnTurnStart(*context, token));
        for (auto& task : starting)
            co_await task;
        if (gone.IsCancellationRequested())
            co_return;
        co_await detail::DelayScaled(TimingSettings().StartTurnDelay);
    }

    // Casts at most one spell per turn. The random draws happen in a fixed order: whether to cast,
    // which side, which unit, how strong. Reordering them would give each decision a different
    // value from the same random sequence.
    Engine::Task<void> EnvironmentCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        const auto environment = context->Setup != nullptr ? context->Setup->EnvironmentSetup : nullptr;
        const auto setup = environment != nullptr ? environment->EnvironmentSpellSetup : nullptr;
        if (setup == nullptr)
            co_return;
        if (BattleDraws::Value(*context) > setup->CastChance)
            co_return;
        // A second, separate draw picks the side: side 0 is hit if it is within the chance,
        // otherwise side 1. The opposite side is named as the caster.
        const bool hitPlayer = BattleDraws::Value(*context) <= setup->HitPlayerChance;
        const int target = hitPlayer ? 0 : 1;
        const int caster = hitPlayer ? 1 : 0;

        const auto& setups = context->Setup->PlayersSetup;
        // Counts the army in the player set-up, not the units still standing. A missing set-up
        // gives 0, which makes the spell's value 0.
        const size_t armySize = static_cast<size_t>(target) < setups.size() && setups[static_cast<size_t>(target)]
                                    ? setups[static_cast<size_t>(target)]->GetArmy().size()
                                    : 0;

        std::vector<IUnit*> candidates;
        if (context->Units != nullptr)
            for (IUnit* unit : *context->Units)
                if (unit->PlayerNumber() == target && unit->Alive())
                    candidates.push_back(unit);
        // Nothing to cast or nobody to hit: the arena stays quiet this turn.
        if (candidates.empty() || setup->Spell == nullptr)
            co_return;
        IUnit* unit =
            candidates[static_cast<size_t>(BattleDraws::Range(*context, 0, static_cast<int>(candidates.size())))];

        const float drawn =
            BattleDraws::Range(*context, setup->StackDamagePercentage.x, setup->StackDamagePercentage.y);
        // Rounds up to the next tenth: 0.23 becomes 2.3, then 3, then 0.3.
        const float fraction = std::ceil(drawn * 10.0f) / 10.0f;
        const int count = unit->Stack() != nullptr ? unit->Stack()->Count() : 0;
        // Scales with the health of the whole stack and the size of the army. A fraction of 0.3,
        // 50 health, 10 in the stack and an army of 3 give 0.3 * 50 * 10 * 0.5 = 75; an army of 6
        // would give the full 150.
        const float value = fraction * static_cast<float>(unit->MaxHealth()) * static_cast<float>(count) *
                            (static_cast<float>(armySize) / 6.0f);

        namespace Spells = ::Scripts::Runtime::Spells;
        ::Scripts::Cards::Spells::SpellCardStats stats;
        stats.level = 1;
        stats.Value = value;
        stats.DurationMin = 1;
        stats.DurationMax = 1;
        stats.ManaCost = 1;
        Spells::SpellTarget spellTarget;
        spellTarget.Target = unit;
        spellTarget.CanBeTragetted = true;
        spellTarget.Resistance = 0.0f;
        const Spells::TargetedSpellContext cast(context.get(), caster, stats, setup->SpellOrigin, spellTarget);
        // Awaited, so this state's work is not finished until the cast is.
        co_await setup->Spell->CastAsync(cast, Engine::CancellationToken::None(), false);
    }

    // Takes units off the front until a living one turns up; those that died since the queue was
    // built are dropped on the way. The returned unit is off the queue too, so calling this twice
    // skips a unit. Null means the turn has nobody left.
    IUnit* SelectPlayingUnitCombatState::GetNextPlaying(BattleContext& context)
    {
        if (context.Turn == nullptr)
            return nullptr;
        auto& queue = context.Turn->TurnQueue;
        while (!queue.empty())
        {
            IUnit* unit = queue.front();
            queue.erase(queue.begin());
            if (unit->Alive())
                return unit;
        }
        return nullptr;
    }

    void SelectPlayingUnitCombatState::OnStateEnter()
    {
        BattleContext& context = Context();
        IUnit* unit = GetNextPlaying(context);
        // Stored even when null, so other states can see that the queue ran out.
        context.CurrentPlayingUnit = unit;
        if (unit == nullptr)
            return;
        // The text is wrapped in a callback that captures the unit, so it need not be built up
        // front.
        Log().Debug("Unit Selected {}", Engine::Lazy([unit] { return unit->Identification(); }));
        // The state machine hears of the change before CurrentPlayingPlayer is updated on the next
        // line.
        m_StateMachine->OnUnitChanged(unit);
        context.CurrentPlayingPlayer = context.UnitPlayer(unit);
    }

    void UnitStartingTurnCombatState::OnStateEnter()
    {
        Log().Debug("Entering state");
        StartWork();
    }

    void UnitStartingTurnCombatState::OnStateExit()
    {
        Log().Debug("Exiting state");
    }

    Engine::Task<void> UnitStartingTurnCombatState::Work(std::shared_ptr<BattleContext> context)
    {
        // Lives in the coroutine until PlayCurrent is done, so the token has a source for the
        // whole wait.
        Engine::CancellationTokenSource source;
        co_await PlayCurrent(context, source.Token());
    }

    Engine::Task<void> UnitStartingTurnCombatState::PlayCurrent(std::shared_ptr<BattleContext> context,
                                                                Engine::CancellationToken token)
    {
        IUnit* unit = context->CurrentPlayingUnit;
        // A missing or dead unit ends the work at once without an error; TransitionToEnd then
        // takes over.
        if (unit == nullptr || !unit->Alive() || token.IsCancellationRequested())
            co_return;
        const Engine::CancellationToken gone = Lifetime();
        // The player goes first and is awaited, so its preparations are complete before the unit
        // itself starts.
        if (IZelvanPlayer* player = context->CurrentPlayingPlayer)
            co_await player->OnBeforeUnitPlayAsync(*context, unit, token);
        // After the wait the unit may have gone with the battle, so it must not be touched before
        // this check.
        if (gone.IsCancellationRequested())
            co_return;
        co_await unit->OnUnitStartedPlay(token);
        if (gone.IsCancellationRequested())
            co_return;
        Log().Debug("Unit starting: {}", Engine::Lazy([unit] { return unit->Identification(); }));
    }

    // A missing unit counts as not alive, so the machine can always go on.
    bool UnitStartingTurnCombatState::TransitionToPlay() const
    {
        const IUnit* unit = Context().CurrentPlayingUnit;
        return Finished() && unit != nullptr && unit->Alive();
    }

    // The exact counterpart of TransitionToPlay: once the work is finished, one of the two holds
    // and the other does not. The unit is looked at again here, so one that died while starting
    // its turn goes to the end instead of playing.
    bool UnitStartingTurnCombatState::TransitionToEnd() const
    {
        const IUnit* unit = Context().CurrentPlayingUnit;
        return Finished() && (unit == nullptr || !unit->Alive());
    }
} // namespace External_Assets::HexCombat::Scripts::Core
