/*
 * Makes the attack, defense and related unit classes known to the data asset type registry under
 * their class names. It has to run before one of these types is looked up there by name.
 */
#include "game/Units/UnitBehaviourTypes.h"

#include "game/Units/AbilityDefenses.h"
#include "game/Units/AttackAnimationTimings.h"
#include "game/Units/BasicAttack.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/DoubleMeleeAttack.h"
#include "game/Units/DoubleRangedAttack.h"
#include "game/Units/RangedAttack.h"
#include "game/Units/ReturningAttack.h"
#include "game/Units/TriggerEffectDefense.h"
#include "game/Units/UnitCardAbilityType.h"
#include "game/Units/UnitClassDamageBonus.h"

#include "engine/assets/DataAssetTypes.h"

namespace Scripts::Runtime::Units
{
    namespace
    {
        // Asking first lets the registration run more than once and leaves a type already
        // registered under the name in place. Nothing ties the name to T, so each call must pair
        // them correctly.
        template <typename T> void Ensure(const char* name)
        {
            if (!Engine::DataAssetTypes::IsRegistered(name))
                Engine::DataAssetTypes::Register<T>(name);
        }
    } // namespace

    void RegisterUnitBehaviourTypes()
    {
        // The strings are the registry's lookup keys: changing one alone makes lookups by the old
        // name miss.
        Ensure<BasicAttack>("BasicAttack");
        Ensure<RangedAttack>("RangedAttack");
        Ensure<DoubleRangedAttack>("DoubleRangedAttack");
        Ensure<DoubleMeleeAttack>("DoubleMeleeAttack");
        Ensure<ReturningAttack>("ReturningAttack");
        Ensure<UnitClassDamageBonus>("UnitClassDamageBonus");
        Ensure<BasicDefense>("BasicDefense");
        Ensure<RetaliationDefense>("RetaliationDefense");
        Ensure<AbilityTriggeringDefense>("AbilityTriggeringDefense");
        Ensure<SpellImunityDefense>("SpellImunityDefense");
        Ensure<SpellResistanceDefense>("SpellResistanceDefense");
        Ensure<TriggerEffectDefense>("TriggerEffectDefense");
        Ensure<AttackAnimationTimings>("AttackAnimationTimings");
        Ensure<UnitCardAbilityType>("UnitCardAbilityType");
    }
} // namespace Scripts::Runtime::Units
