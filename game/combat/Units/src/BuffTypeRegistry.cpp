/*
 * Maps buff class names to functions that construct them, so that a buff can be created from a
 * name alone. Registration is lazy: Find tries the registry first and files the built-in classes
 * only after a miss.
 */
#include "BuffTypeRegistry.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/MarkBuffs.h"
#include "game/Units/OverTimeBuffs.h"
#include "game/Units/StatBuffs.h"

namespace Scripts::Runtime::Units::BuffTypeRegistry
{
    namespace
    {
        using Engine::Reflect::TypeRegistry;

        // Gives every buff class the same function signature, so a plain pointer fits in
        // BuffClass. T needs a constructor taking these four arguments in this order.
        template <typename T>
        std::shared_ptr<IUnitBuff> Make(int32_t duration, int32_t value, float chance, UnitBuffTemplate* buffTemplate)
        {
            return std::make_shared<T>(duration, value, chance, buffTemplate);
        }

        // Files the class unless it is filed as a buff class already.
        template <typename T> void Ensure(const char* name)
        {
            // Looks for the BuffClass facet by type, not by name, which makes repeated
            // registration harmless.
            if (TypeRegistry::Find<BuffClass>(typeid(T)))
                return;
            TypeRegistry::Register<T>(name, TypeRegistry::WithoutFieldJson);
            TypeRegistry::Attach<T>(BuffClass{&Make<T>});
        }
    } // namespace

    // A new built-in buff class needs a line here to be found by name. The string is the lookup
    // key, so changing it breaks references that use the old name.
    void RegisterBuiltInTypes()
    {
        Ensure<AttackBuff>("AttackBuff");
        Ensure<DefenseBuff>("DefenseBuff");
        Ensure<DefenseReductionDebuff>("DefenseReductionDebuff");
        Ensure<DamageIncreaseBuff>("DamageIncreaseBuff");
        Ensure<DamageReductionBuff>("DamageReductionBuff");
        Ensure<ChanceDamageReductionBuff>("ChanceDamageReductionBuff");
        Ensure<MaximumDamageBuff>("MaximumDamageBuff");
        Ensure<MinimumDamageDebuff>("MinimumDamageDebuff");
        Ensure<CriticalChanceIncreaseBuff>("CriticalChanceIncreaseBuff");
        Ensure<CriticalModifierIncreaseBuff>("CriticalModifierIncreaseBuff");
        Ensure<PowerOfFallenBuff>("PowerOfFallenBuff");
        Ensure<UntouchableBuff>("UntouchableBuff");
        Ensure<ChanceUntouchableBuff>("ChanceUntouchableBuff");
        Ensure<EmptyBuff>("EmptyBuff");
        Ensure<RetaliationBuff>("RetaliationBuff");
        Ensure<MovementBuff>("MovementBuff");
        Ensure<HealthIncreaseBuff>("HealthIncreaseBuff");
        Ensure<HealthReductionDebuff>("HealthReductionDebuff");
        Ensure<DamageOverTimeDebuff>("DamageOverTimeDebuff");
        Ensure<HealOverTimeBuff>("HealOverTimeBuff");
        Ensure<StunDebuff>("StunDebuff");
        Ensure<BlindDebuff>("BlindDebuff");
        Ensure<EntanglementDebuff>("EntanglementDebuff");
        Ensure<IceCageDebuff>("IceCageDebuff");
        Ensure<SpellImmunityBuff>("SpellImmunityBuff");
    }

    Entry Find(std::string_view name)
    {
        if (Entry found = TypeRegistry::Find<BuffClass>(name))
            return found;
        // Not found: the built-in classes may not be filed (yet, or since a Reset).
        RegisterBuiltInTypes();
        // A second miss returns an entry that tests false. Nothing remembers the miss, so each
        // lookup of an unknown name goes through the whole built-in list again.
        return TypeRegistry::Find<BuffClass>(name);
    }
} // namespace Scripts::Runtime::Units::BuffTypeRegistry
