/*
 * Picks the unit a hero spell should be cast on. A selector first narrows the spell's available
 * targets in GetTargets, then scores that list in SelectTarget and returns the best entry, or
 * nothing. One strategy prefers the unit with the highest power score, another the one that has
 * lost the most health, and a third looks at the spell's type and forwards both steps to one of
 * those two. The power strategy needs a calculator, supplied at construction or fetched from the
 * service locator by Initialize, before it can score a non-empty list.
 */
#include "game/AI/Brains/SpellTargetSelectors.h"

#include "SpellAccess.h"

#include "framework/Logging/LoggingConfiguration.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnit.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/Spells/IBuffSpell.h"
#include "game/Spells/ILastingSpellEffect.h"
#include "game/Spells/ITargetedSpell.h"
#include "game/Units/ControlDebuffs.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitType.h"

#include <stdexcept>

namespace Scripts::AI::Brains
{
    using Scripts::Runtime::Spells::ITargetedSpell;
    using Scripts::Runtime::Spells::SpellTarget;
    using Scripts::Runtime::Spells::SpellType;

    namespace
    {
        // An unset filter accepts every unit. A set filter is handed the unit unchecked, and
        // MostPowerfullUnitSpellTargetSelector can pass null here, so a filter has to cope with a
        // null unit.
        bool Accepts(const UnitFilter& filter, External_Assets::HexCombat::Scripts::Core::IUnit* unit)
        {
            return !filter || filter(unit);
        }

        // A null buff counts as leaving movement alone, so callers can pass an unset buff without
        // checking it first.
        bool ChangesMovement(const Scripts::Runtime::Units::UnitBuffTemplate* buff)
        {
            return buff != nullptr && (buff->Is<Scripts::Runtime::Units::MovementBuff>() ||
                                       buff->Is<Scripts::Runtime::Units::EntanglementDebuff>());
        }

        Power::IPowerCalculatorService* FetchCalculator(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
        {
            return context.ServiceLocator().Get<Power::IPowerCalculatorService>();
        }
    } // namespace

    // Leaves the calculator null. GetTargets works in that state, but SelectTarget throws on a
    // non-empty list until Initialize has run.
    MostPowerfullUnitSpellTargetSelector::MostPowerfullUnitSpellTargetSelector()
        : MostPowerfullUnitSpellTargetSelector(nullptr)
    {
    }

    MostPowerfullUnitSpellTargetSelector::MostPowerfullUnitSpellTargetSelector(
        Power::IPowerCalculatorService* powerCalculator)
        : m_PowerCalculator(powerCalculator),
          Log(Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MostPowerfullUnitSpellTargetSelector>())
    {
    }

    void MostPowerfullUnitSpellTargetSelector::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // A calculator given at construction takes precedence over the service locator's, and
        // repeated calls change nothing once one is set.
        if (m_PowerCalculator == nullptr)
            m_PowerCalculator = FetchCalculator(context);
    }

    SpellTargetList MostPowerfullUnitSpellTargetSelector::GetTargets(BattleContext& battleContext,
                                                                     ITargetedSpell& spell, int playerNumber,
                                                                     const UnitFilter& targetsFilter)
    {
        const auto* playing = battleContext.CurrentPlayingUnit;
        Log.Debug("Getting targets for {0} playing unit {1}", SpellAccess::Name(spell),
                  playing != nullptr ? playing->Identification() : std::string());
        const SpellTargetList candidates = spell.GetAvailableTargets(battleContext, playerNumber);
        Log.Debug("Targets found {0}", candidates.size());
        // Null for a spell that is not an ILastingSpellEffect, which switches off the
        // already-affected test in the loop.
        const auto* lasting = dynamic_cast<const Scripts::Runtime::Spells::ILastingSpellEffect*>(&spell);
        SpellTargetList kept;
        for (const auto& candidate : candidates)
        {
            if (!candidate.CanBeTragetted || !Accepts(targetsFilter, candidate.Target))
                continue;
            // A unit still under this lasting effect is left out, so the spell is not spent on it
            // again.
            if (lasting != nullptr && lasting->IsAffected(candidate.Target))
                continue;
            kept.push_back(candidate);
        }
        Log.Debug("Filtered targets {0} additional filter {1}", kept.size(), targetsFilter ? "given" : "none");
        return kept;
    }

    std::optional<SpellTarget> MostPowerfullUnitSpellTargetSelector::SelectTarget(const SpellTargetList& targets,
                                                                                  BattleContext&, ITargetedSpell&)
    {
        // Tested before the calculator, so an empty list gives no target even on a selector that
        // was not initialized, instead of throwing.
        if (targets.empty())
            return std::nullopt;
        if (m_PowerCalculator == nullptr)
            throw std::logic_error("MostPowerfullUnitSpellTargetSelector has no power calculator: construct it with "
                                   "one or call Initialize before selecting a target.");
        std::optional<SpellTarget> best;
        float bestScore = 0.0f;
        for (const auto& candidate : targets)
        {
            if (candidate.Target == nullptr)
                continue;
            const float score = m_PowerCalculator->ComputeUnitScore(candidate.Target->Stack(), 1);
            // The !best test lets the first usable candidate in whatever its score, even 0 or
            // less. The strict comparison then keeps the earlier of two equal scores, so the order
            // of targets settles ties.
            if (!best || score > bestScore)
            {
                best = candidate;
                bestScore = score;
            }
        }
        return best;
    }

    SpellTargetList MostWoundedUnitSpellSelector::GetTargets(BattleContext& battleContext, ITargetedSpell& spell,
                                                             int playerNumber, const UnitFilter& targetsFilter)
    {
        // The playing player's own number takes precedence; the playerNumber argument is a
        // fallback for a context without a playing player.
        const int side = battleContext.CurrentPlayingPlayer != nullptr
                             ? battleContext.CurrentPlayingPlayer->PlayerNumber()
                             : playerNumber;
        SpellTargetList kept;
        for (const auto& candidate : spell.GetAvailableTargets(battleContext, side))
        {
            auto* unit = candidate.Target;
            if (!candidate.CanBeTragetted || unit == nullptr || !Accepts(targetsFilter, unit))
                continue;
            const auto* stack = unit->Stack();
            // A unit counts as wounded if its stack has shrunk or its current health is below the
            // maximum. A stack down from 5 to 3 creatures qualifies even when its current health
            // is full, and without a stack the health test alone decides.
            const bool lostCreatures = stack != nullptr && stack->StartingCount() - stack->Count() > 0;
            if (lostCreatures || unit->MaxHealth() - unit->CurrentHealth() > 0)
                kept.push_back(candidate);
        }
        return kept;
    }

    std::optional<SpellTarget> MostWoundedUnitSpellSelector::SelectTarget(const SpellTargetList& targets,
                                                                          BattleContext&, ITargetedSpell&)
    {
        std::optional<SpellTarget> best;
        int64_t bestMissing = 0;
        for (const auto& candidate : targets)
        {
            const auto* unit = candidate.Target;
            if (unit == nullptr)
                continue;
            const auto* stack = unit->Stack();
            const int64_t lost = stack != nullptr ? stack->StartingCount() - stack->Count() : 0;
            // Lost creatures count at full health each, plus what the current health lacks. With a
            // maximum of 10, 5 creatures at the start, 3 left and current health 4, this is 10 * 2
            // + 10 - 4 = 26. The multiplication is done in 64 bits so that large stacks of strong
            // creatures do not overflow an int.
            const int64_t missing = int64_t{unit->MaxHealth()} * lost + unit->MaxHealth() - unit->CurrentHealth();
            // Because of !best, a list holding just unhurt units still yields its first non-null
            // one; on a tie the earlier candidate stays.
            if (!best || missing > bestMissing)
            {
                best = candidate;
                bestMissing = missing;
            }
        }
        return best;
    }

    // Both inner selectors stay null, so Initialize has to run before GetTargets or SelectTarget;
    // otherwise Inner throws.
    SpellTypeSpellTargetSelector::SpellTypeSpellTargetSelector() = default;

    SpellTypeSpellTargetSelector::SpellTypeSpellTargetSelector(Power::IPowerCalculatorService* powerCalculator)
        : m_MostWoundedSelector(std::make_unique<MostWoundedUnitSpellSelector>()),
          m_MostPowerfullSpellSelector(std::make_unique<MostPowerfullUnitSpellTargetSelector>(powerCalculator))
    {
    }

    void SpellTypeSpellTargetSelector::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        if (m_MostWoundedSelector == nullptr)
            m_MostWoundedSelector = std::make_unique<MostWoundedUnitSpellSelector>();
        // The calculator is fetched here and passed to the constructor, so the inner selector
        // needs no Initialize call of its own. Inner selectors that already exist are kept as they
        // are.
        if (m_MostPowerfullSpellSelector == nullptr)
            m_MostPowerfullSpellSelector =
                std::make_unique<MostPowerfullUnitSpellTargetSelector>(FetchCalculator(context));
    }

    bool SpellTypeSpellTargetSelector::ActsOnMovement(const ITargetedSpell& spell)
    {
        // The multiple-buff form is tested first and settles the answer by itself: one movement
        // buff among several is enough, and the single-buff check below is then not reached.
        if (const auto* several = dynamic_cast<const Scripts::Runtime::Spells::IMultipleBuffSpell*>(&spell))
        {
            for (const auto& setup : several->Buffs)
                if (ChangesMovement(setup.Buff.get()))
                    return true;
            return false;
        }
        if (const auto* single = dynamic_cast<const Scripts::Runtime::Spells::IBuffSpell*>(&spell))
            return ChangesMovement(single->Buff.get());
        return false;
    }

    ISpellTargetSelector& SpellTypeSpellTargetSelector::Inner(const ITargetedSpell& spell)
    {
        // Heal goes to the most wounded unit and all other types go to the most powerful one.
        // GetTargets and SelectTarget both route through here, so passing the same spell to both
        // keeps listing and scoring in one strategy.
        auto& inner =
            SpellAccess::TypeOf(spell) == SpellType::Heal ? m_MostWoundedSelector : m_MostPowerfullSpellSelector;
        if (inner == nullptr)
            throw std::logic_error("SpellTypeSpellTargetSelector has no inner selectors: construct it with a power "
                                   "calculator or call Initialize before use.");
        return *inner;
    }

    SpellTargetList SpellTypeSpellTargetSelector::GetTargets(BattleContext& battleContext, ITargetedSpell& spell,
                                                             int playerNumber, const UnitFilter& targetsFilter)
    {
        const SpellType type = SpellAccess::TypeOf(spell);
        // ActsOnMovement needs dynamic casts and possibly a walk over the buffs, so the cheap type
        // test comes first.
        if ((type == SpellType::Buff || type == SpellType::Debuff) && ActsOnMovement(spell))
        {
            // Ranged units are left out for spells that change movement. The lambda holds the
            // caller's filter by reference, which is enough because it is used within this call;
            // storing it for later would leave the reference dangling.
            const UnitFilter nonRanged = [&targetsFilter](External_Assets::HexCombat::Scripts::Core::IUnit* unit)
            {
                const auto* kind = unit != nullptr ? unit->UnitType() : nullptr;
                // A null unit or one without a type does not count as ranged, so the caller's
                // filter alone decides about it.
                return !(kind != nullptr && kind->Ranged) && Accepts(targetsFilter, unit);
            };
            return Inner(spell).GetTargets(battleContext, spell, playerNumber, nonRanged);
        }
        return Inner(spell).GetTargets(battleContext, spell, playerNumber, targetsFilter);
    }

    std::optional<SpellTarget> SpellTypeSpellTargetSelector::SelectTarget(const SpellTargetList& targets,
                                                                          BattleContext& battleContext,
                                                                          ITargetedSpell& spell)
    {
        return Inner(spell).SelectTarget(targets, battleContext, spell);
    }
} // namespace Scripts::AI::Brains
