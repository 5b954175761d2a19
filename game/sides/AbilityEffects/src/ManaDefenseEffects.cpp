/*
 * Changes hero mana and spell costs when a unit starts to play. AddManaEffect grants a flat
 * amount, while the other effects work with a share of the current mana or cost, given as a
 * percentage. OpponentManaEffectBase does the gating and works out the amount, then leaves it to
 * ModifyMana whether the mana is just removed or also handed to the other side. Mana is taken
 * through TakeMana, which reports what was really removed, and given through AddMana.
 */
#include "game/AbilityEffects/ManaDefenseEffects.h"

#include "BattleSides.h"

#include "game/Spells/DynamicHeroSpell.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <limits>

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    namespace
    {
        // Pins a 64-bit sum to the int32 range instead of letting the narrowing wrap: 2147483600 +
        // 100 becomes 2147483647.
        int32_t Saturated(int64_t value)
        {
            return static_cast<int32_t>(
                std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        }

        // The sum is formed in 64 bits before it is narrowed, since adding two int32 values could
        // overflow. A null hero is ignored.
        void AddMana(BattleSides::IGamePlayHero* hero, int64_t amount)
        {
            if (hero != nullptr)
                hero->SetCurrentMana(Saturated(static_cast<int64_t>(hero->CurrentMana()) + amount));
        }
    } // namespace

    AddManaEffect::AddManaEffect(const UnitAbilityStats& abilityValues,
                                 std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
                                 bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), mTriggerEveryTurn,
                                              mRandom),
          m_Value(abilityValues.Value)
    {
    }

    // Makes no chance roll and plays no trigger visual. The value is an absolute amount with its
    // fraction dropped, so 5.9 adds 5 mana.
    Engine::Task<void> AddManaEffect::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                  Engine::CancellationToken ct)
    {
        if (OpensPeriod(ct) && myselfUnit != nullptr)
            AddMana(BattleSides::HeroOf(BattleSides::SideOf(battleContext, myselfUnit->PlayerNumber())),
                    Engine::MathCs::TruncToInt(m_Value));
        return Engine::Task<void>::CompletedTask();
    }

    // The value arrives as a percentage and is kept as a fraction, so 25 becomes 0.25.
    ManaShareDefenseEffect::ManaShareDefenseEffect(
        const UnitAbilityStats& abilityValues, std::shared_ptr<Effects::CombatEffectPrefabService> abilityEffectService,
        bool mTriggerEveryTurn, Korvel::Framework::Core::Randomization::IRandom* mRandom)
        : UnitAbilityDefenseTriggerEffectBase(abilityValues, std::move(abilityEffectService), mTriggerEveryTurn,
                                              mRandom),
          m_Value(abilityValues.Value / 100.0f)
    {
    }

    // The share is tested first, so an effect with a share of zero or less raises no trigger-check
    // notification and uses up no random draw.
    bool ManaShareDefenseEffect::ShouldApply(const BattleContext& battle, IUnit* unit)
    {
        return m_Value > 0.0f && UnitAbilityDefenseTriggerEffectBase::ShouldApply(battle, unit);
    }

    Engine::Task<void> OpponentManaEffectBase::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                           Engine::CancellationToken ct)
    {
        if (!OpensPeriod(ct) || myselfUnit == nullptr || !ShouldApply(battleContext, myselfUnit))
            co_return;
        auto* opponent = BattleSides::OtherSideThan(battleContext, myselfUnit->PlayerNumber());
        auto* hero = BattleSides::HeroOf(opponent);
        if (hero == nullptr)
            co_return;
        // The share is taken from the mana the hero has now, with a minimum of 1. At 0.25, 90 mana
        // gives 22.5, which TakeMana cuts to 22; 2 mana gives 0.5, raised to 1. An empty hero also
        // yields 1 here, and TakeMana then reduces that to 0.
        const float amount = std::max(m_Value * static_cast<float>(hero->CurrentMana()), 1.0f);
        ModifyMana(battleContext, opponent, amount);
        co_await TriggeredAbilityAsync(myselfUnit, ct);
    }

    // Returns the amount actually removed, which can be less than asked: a request for 5 from a
    // hero with 3 mana takes 3. The inner max keeps the upper bound of the clamp from falling
    // below its lower bound when the current mana is negative.
    int32_t OpponentManaEffectBase::TakeMana(External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* side,
                                             float amount)
    {
        auto* hero = BattleSides::HeroOf(side);
        if (hero == nullptr)
            return 0;
        // A hero never goes below empty, and nothing is taken from an empty one.
        const int32_t taken = std::clamp(Engine::MathCs::TruncToInt(amount), 0, std::max(hero->CurrentMana(), 0));
        hero->SetCurrentMana(hero->CurrentMana() - taken);
        return taken;
    }

    void DestroyOpponentManaEffect::ModifyMana(BattleContext&,
                                               External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* opponent,
                                               float amount)
    {
        // The returned amount is dropped on purpose of the effect: the mana is lost and no hero
        // receives it.
        TakeMana(opponent, amount);
    }

    void LowerOpponentManaEffect::ModifyMana(BattleContext&,
                                             External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* opponent,
                                             float amount)
    {
        TakeMana(opponent, amount);
    }

    void StealOpponentManaEffect::ModifyMana(BattleContext& battleContext,
                                             External_Assets::HexCombat::Scripts::Core::IZelvanPlayer* opponent,
                                             float amount)
    {
        if (opponent == nullptr)
            return;
        // Only what was really taken is passed on, so stealing cannot create mana from an empty
        // opponent. The receiver is found as the side opposite the opponent; if that side has no
        // hero, the mana is still gone from the opponent.
        const int32_t taken = TakeMana(opponent, amount);
        AddMana(BattleSides::HeroOf(BattleSides::OtherSideThan(battleContext, opponent->PlayerNumber())), taken);
    }

    // Lowers the cost of the spells in the book of the unit's own hero. The new cost is written
    // into the spell itself, so a later run starts from the reduced cost: at 0.25, a cost of 10
    // drops to 8, then to 6.
    Engine::Task<void> LowerSpellManaCosts::StartToPlay(BattleContext& battleContext, IUnit* myselfUnit,
                                                        Engine::CancellationToken ct)
    {
        if (!OpensPeriod(ct) || myselfUnit == nullptr || !ShouldApply(battleContext, myselfUnit))
            co_return;
        auto* hero = BattleSides::HeroOf(BattleSides::SideOf(battleContext, myselfUnit->PlayerNumber()));
        if (hero == nullptr)
            co_return;
        // A hero without a spell book skips the loop, yet the trigger visual below still plays.
        if (Spells::SpellBook* book = hero->Spells())
            for (const auto& spell : *book)
            {
                if (spell == nullptr)
                    continue;
                // The minimum of 1 makes cheap spells cheaper too: at 0.25, a cost of 2 gives 0.5,
                // raised to 1, and the spell then costs 1.
                const float cut = std::max(m_Value * static_cast<float>(spell->ManaCost()), 1.0f);
                // A cost below 0 would pay mana for every cast.
                spell->SetManaCost(std::max(spell->ManaCost() - Engine::MathCs::TruncToInt(cut), 0));
            }
        co_await TriggeredAbilityAsync(myselfUnit, ct);
    }
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
