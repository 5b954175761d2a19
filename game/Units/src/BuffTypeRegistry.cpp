/*
 * Turns the class name of a buff into the type info and the factory needed to build it. A lookup
 * walks a fixed table from the first row to the last and hands out a pointer into it; the caller
 * then builds the buff through the entry's Create. The table is made on the first lookup and lives
 * until the program ends, so the pointers stay valid. A buff class can be found by name only once
 * it has a row here.
 */
#include "BuffTypeRegistry.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/MarkBuffs.h"
#include "game/Units/OverTimeBuffs.h"
#include "game/Units/StatBuffs.h"

#include <array>

namespace Scripts::Runtime::Units::BuffTypeRegistry
{
    namespace
    {
        // Gives every factory the same signature, so a plain function pointer fits into Entry.
        // Each T needs a constructor that takes these four arguments in this order.
        template <typename T>
        std::shared_ptr<IUnitBuff> Make(int32_t duration, int32_t value, float chance, UnitBuffTemplate* buffTemplate)
        {
            return std::make_shared<T>(duration, value, chance, buffTemplate);
        }

        // Type info and factory both come from T, so they cannot disagree. The name is kept as a
        // view, which a string literal outlives.
        template <typename T> Entry EntryOf(std::string_view name)
        {
            return Entry{name, &Engine::TypeInfo::Of<T>(), &Make<T>};
        }

        const auto& Entries()
        {
            static const std::array entries = {
                EntryOf<AttackBuff>("AttackBuff"),
                EntryOf<DefenseBuff>("DefenseBuff"),
                EntryOf<DefenseReductionDebuff>("DefenseReductionDebuff"),
                EntryOf<DamageIncreaseBuff>("DamageIncreaseBuff"),
                EntryOf<DamageReductionBuff>("DamageReductionBuff"),
                EntryOf<ChanceDamageReductionBuff>("ChanceDamageReductionBuff"),
                EntryOf<MaximumDamageBuff>("MaximumDamageBuff"),
                EntryOf<MinimumDamageDebuff>("MinimumDamageDebuff"),
                EntryOf<CriticalChanceIncreaseBuff>("CriticalChanceIncreaseBuff"),
                EntryOf<CriticalModifierIncreaseBuff>("CriticalModifierIncreaseBuff"),
                EntryOf<PowerOfFallenBuff>("PowerOfFallenBuff"),
                EntryOf<UntouchableBuff>("UntouchableBuff"),
                EntryOf<ChanceUntouchableBuff>("ChanceUntouchableBuff"),
                EntryOf<EmptyBuff>("EmptyBuff"),
                EntryOf<RetaliationBuff>("RetaliationBuff"),
                EntryOf<MovementBuff>("MovementBuff"),
                EntryOf<HealthIncreaseBuff>("HealthIncreaseBuff"),
                EntryOf<HealthReductionDebuff>("HealthReductionDebuff"),
                EntryOf<DamageOverTimeDebuff>("DamageOverTimeDebuff"),
                EntryOf<HealOverTimeBuff>("HealOverTimeBuff"),
                EntryOf<StunDebuff>("StunDebuff"),
                EntryOf<BlindDebuff>("BlindDebuff"),
                EntryOf<EntanglementDebuff>("EntanglementDebuff"),
                EntryOf<IceCageDebuff>("IceCageDebuff"),
                EntryOf<SpellImmunityBuff>("SpellImmunityBuff"),
            };
            return entries;
        }
    } // namespace

    const Entry* Find(std::string_view name)
    {
        // The loop must bind by reference, because the address of the entry is returned. Names
        // match exactly, case included.
        for (const auto& entry : Entries())
            if (entry.Name == name)
                return &entry;
        return nullptr;
    }
} // namespace Scripts::Runtime::Units::BuffTypeRegistry
