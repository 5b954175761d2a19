/*
 * Puts a stat modifier on a hero when a unit starts to play. StartToPlay holds the shared flow of
 * gating, optional chance roll, choice of side and visual, while MakeModifier supplies the
 * concrete modifier. The luck variant targets the unit's own hero, does not repeat every turn and
 * skips the roll.
 */
#include "game/AbilityEffects/HeroStatisticDefenseEffects.h"

#include "BattleSides.h"
#include "game/AbilityEffects/HeroStatModifiers.h"

#include "engine/core/MathCs.h"

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // The ability value is cut to a whole number here, so 2.7 gives a modifier of 2.
    HeroStatisticDefenseEffect::HeroStatisticDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* random, bool opposingHero,
        bool rollsChance)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), mTriggerEveryTurn,
                                              random),
          m_Value(Engine::MathCs::TruncToInt(abilityValues.Value)), m_OpposingHero(opposingHero),
          m_RollsChance(rollsChance)
    {
    }

    Engine::Task<void> HeroStatisticDefenseEffect::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                               Engine::CancellationToken ct)
    {
        if (!OpensPeriod(ct) || myselfUnit == nullptr)
            co_return;
        // Without m_RollsChance, ShouldApply is not called at all, so neither the trigger-check
        // notification nor a random draw takes place.
        if (m_RollsChance && !ShouldApply(battleContext, myselfUnit))
            co_return;
        const int side = myselfUnit->PlayerNumber();
        auto* hero = BattleSides::HeroOf(m_OpposingHero ? BattleSides::OtherSideThan(battleContext, side)
                                                        : BattleSides::SideOf(battleContext, side));
        // Both the side's hero and the inner Hero() can be null; leaving here means no modifier
        // and no trigger visual.
        if (hero == nullptr || hero->Hero() == nullptr)
            co_return;
        // The modifier goes in before the await, so the stat has already changed while the visual
        // plays.
        hero->Hero()->Stats.AddModifier(MakeModifier());
        co_await TriggeredAbilityAsync(myselfUnit, ct);
    }

    AddLuckDefenseEffect::AddLuckDefenseEffect(const UnitAbilityStats& abilityValues,
                                               std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                               Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : HeroStatisticDefenseEffect(abilityValues, std::move(abilityEffectService), false, mRandom, false, false)
    {
    }

    std::shared_ptr<External_Assets::HexCombat::Scripts::Core::Players::HeroStatModifier> AddLuckDefenseEffect::
        MakeModifier() const
    {
        return std::make_shared<LuckHeroStatModifier>(m_Value);
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
