/*
 * Casts hero spells from a unit at the start of its turn, either the whole list in order or one
 * drawn at random. StartToPlay spends the period, draws the chance and picks the spells; GetStats
 * prepares each spell's numbers, and CastSpell finds a target where one is needed, shows the fired
 * feedback and casts. Everything runs in sequence, each step waited for before the next. Setup
 * supplies the spells, their stats and the target selector, so it has to be called before the
 * first turn.
 */
#include "game/AbilityEffects/CastSpellDefenseEffect.h"

#include "BattleSides.h"

#include "game/AI/Brains/ISpellTargetSelector.h"
#include "game/Combat/BattleDraws.h"
#include "game/Units/IUnitDefense.h"

#include "game/Spells/HeroSpell.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Spells/SpellContext.h"

#include "framework/Core/Randomization/IRandom.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    CastSpellDefenseEffect::CastSpellDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), mTriggerEveryTurn,
                                              mRandom)
    {
    }

    // Spells and stats are paired by position, so both lists must keep the same order. The
    // selector may be null, but then a targeted spell is cast only with selfCast set.
    void CastSpellDefenseEffect::Setup(std::vector<std::shared_ptr<Spells::HeroSpell>> spells,
                                       std::vector<Scripts::Cards::Spells::SpellCardStats> stats,
                                       std::shared_ptr<Scripts::AI::Brains::ISpellTargetSelector> targetSelector,
                                       bool allSpells, bool basedOnStack, bool selfCast)
    {
        m_Spells = std::move(spells);
        m_SpellStats = std::move(stats);
        m_TargetSelector = std::move(targetSelector);
        m_AllSpells = allSpells;
        m_BasedOnStack = basedOnStack;
        m_SelfCast = selfCast;
    }

    Engine::Task<void> CastSpellDefenseEffect::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                           Engine::CancellationToken ct)
    {
        // The empty list is tested last, so an effect without spells still spends its period and
        // its draw. Past this line there is at least one spell, which the clamp below relies on:
        // with none, its upper bound would be -1.
        if (!OpensPeriod(ct) || myselfUnit == nullptr || !ShouldApply(battleContext, myselfUnit) || m_Spells.empty())
            co_return;
        if (m_AllSpells)
        {
            // Stats are taken anew before each cast, so a spell scaled by the stack sees the count
            // left by the one before it. After a cancellation the remaining calls end inside
            // CastSpell without casting.
            for (size_t index = 0; index < m_Spells.size(); ++index)
                co_await CastSpell(m_Spells[index], GetStats(index, myselfUnit), battleContext, myselfUnit, ct,
                                   m_SelfCast);
            co_return;
        }
        const int count = static_cast<int>(m_Spells.size());
        const int drawn =
            External_Assets::HexCombat::Scripts::Core::BattleDraws::Range(battleContext, m_Random, 0, count);
        // Keeps the index inside the list whatever the draw returns: with three spells, a 3
        // becomes 2.
        const size_t index = static_cast<size_t>(std::clamp(drawn, 0, count - 1));
        co_await CastSpell(m_Spells[index], GetStats(index, myselfUnit), battleContext, myselfUnit, ct, m_SelfCast);
    }

    // A spell without an entry in the stats list gets default stats. When based on the stack, only
    // Value is scaled: damage 2 to 4 and 10 creatures give a factor of 3 x 10 = 30, so a Value of
    // 1.5 becomes 45.
    Scripts::Cards::Spells::SpellCardStats CastSpellDefenseEffect::GetStats(size_t index, IUnit* myselfUnit) const
    {
        Scripts::Cards::Spells::SpellCardStats stats =
            index < m_SpellStats.size() ? m_SpellStats[index] : Scripts::Cards::Spells::SpellCardStats{};
        if (!m_BasedOnStack || myselfUnit == nullptr || myselfUnit->Stack() == nullptr)
            return stats;
        constexpr float largest = std::numeric_limits<float>::max();
        float factor = BattleSides::AverageDamage(myselfUnit) * static_cast<float>(myselfUnit->Stack()->Count());
        // Written as a negated comparison so that NaN is caught along with infinity; a plain test
        // for at least the largest float would let NaN through.
        if (!(factor < largest) || factor < 0.0f)
        {
            const auto unitTemplate = myselfUnit->Template();
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<CastSpellDefenseEffect>().Error(
                "Overflow warning CastSpellDefenseEffect on unit {}",
                unitTemplate != nullptr ? unitTemplate->Name() : "");
            factor = largest;
        }
        stats.Value *= factor;
        return stats;
    }

    // The spell is taken as a shared pointer by value, which keeps it alive across the waits.
    // Whether it needs a target is decided by its type, through the cast to ITargetedSpell.
    Engine::Task<void> CastSpellDefenseEffect::CastSpell(std::shared_ptr<Spells::HeroSpell> spell,
                                                         Scripts::Cards::Spells::SpellCardStats stats,
                                                         BattleContext& battleContext, IUnit* myselfUnit,
                                                         Engine::CancellationToken ct, bool selfCast)
    {
        if (spell == nullptr || myselfUnit == nullptr)
            co_return;
        auto* targeted = dynamic_cast<Spells::ITargetedSpell*>(spell.get());
        if (targeted == nullptr)
        {
            co_await TriggeredAbilityAsync(myselfUnit, ct);
            if (ct.IsCancellationRequested())
                co_return;
            // The context is a local of this coroutine, so it stays valid until the awaited cast
            // is finished.
            const Spells::SpellContext context(&battleContext, myselfUnit->PlayerNumber(), stats,
                                               myselfUnit->UnitGraphicRoot());
            co_await spell->CastAsync(context, ct, false);
            co_return;
        }

        std::vector<Spells::SpellTarget> candidates;
        if (selfCast)
        {
            // The caster's own magic resistance counts against its self-cast too; a unit without a
            // defense has none.
            const float resistance =
                myselfUnit->Defense() != nullptr ? myselfUnit->Defense()->GetMagicResistance(spell.get()) : 0.0f;
            candidates.push_back(Spells::SpellTarget::WithResistance(myselfUnit, resistance));
        }
        else if (m_TargetSelector != nullptr)
        {
            // The effect runs at its unit's turn start, so this is normally the unit's side.
            const int player = battleContext.CurrentPlayingUnit != nullptr
                                   ? battleContext.CurrentPlayingUnit->PlayerNumber()
                                   : myselfUnit->PlayerNumber();
            candidates = m_TargetSelector->GetTargets(battleContext, *targeted, player, {});
        }
        // Candidates are gathered before the feedback, so a spell with nobody to hit ends here
        // without showing that the ability fired. This is also where a targeted spell ends when it
        // has neither selfCast nor a selector.
        if (candidates.empty())
            co_return;
        co_await TriggeredAbilityAsync(myselfUnit, ct);
        // The wait returns normally when cancelled, so without this test the spell would still be
        // cast.
        if (ct.IsCancellationRequested())
            co_return;
        // A self-cast has its one candidate, whatever a selector would prefer.
        std::optional<Spells::SpellTarget> target =
            selfCast || m_TargetSelector == nullptr
                ? std::optional<Spells::SpellTarget>(candidates.front())
                : m_TargetSelector->SelectTarget(candidates, battleContext, *targeted);
        // The selector may decline every candidate; the feedback has been shown by then, but no
        // spell follows.
        if (!target.has_value() || target->Target == nullptr)
            co_return;
        const Spells::TargetedSpellContext context(&battleContext, myselfUnit->PlayerNumber(), stats,
                                                   myselfUnit->UnitGraphicRoot(), *target);
        co_await spell->CastAsync(context, ct, false);
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
