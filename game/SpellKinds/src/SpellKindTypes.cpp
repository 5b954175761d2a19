/*
 * Files the concrete spell kinds with the engine's data asset types, each under its class name.
 * The public function walks through the kinds and a local helper skips names already present, so
 * it can be called more than once.
 */
#include "game/SpellKinds/SpellKindTypes.h"

#include "engine/assets/DataAssetTypes.h"
#include "game/SpellKinds/AOESpell.h"
#include "game/SpellKinds/AttackSpell.h"
#include "game/SpellKinds/BouncingAttackSpell.h"
#include "game/SpellKinds/BuffSpell.h"
#include "game/SpellKinds/CloneUnitSpell.h"
#include "game/SpellKinds/DebuffConditionalAttackSpell.h"
#include "game/SpellKinds/DispelSpell.h"
#include "game/SpellKinds/HealSpell.h"
#include "game/SpellKinds/MassSpell.h"
#include "game/SpellKinds/MultipleBuffSpell.h"
#include "game/SpellKinds/SummonUnitSpell.h"

namespace Scripts::Runtime::Spells
{
    namespace
    {
        template <typename T> void Ensure(const char* name)
        {
            // The check is by name alone. If another type already holds the name, that one stays
            // and T is not registered. A new spell kind needs its own Ensure line below.
            if (!Engine::DataAssetTypes::IsRegistered(name))
                Engine::DataAssetTypes::Register<T>(name);
        }
    } // namespace

    void RegisterSpellKindTypes()
    {
        Ensure<AttackSpell>("AttackSpell");
        Ensure<BouncingAttackSpell>("BouncingAttackSpell");
        Ensure<DebuffConditionalAttackSpell>("DebuffConditionalAttackSpell");
        Ensure<AOESpell>("AOESpell");
        Ensure<BuffSpell>("BuffSpell");
        Ensure<MultipleBuffSpell>("MultipleBuffSpell");
        Ensure<HealSpell>("HealSpell");
        Ensure<DispelSpell>("DispelSpell");
        Ensure<MassSpell>("MassSpell");
        Ensure<CloneUnitSpell>("CloneUnitSpell");
        Ensure<SummonUnitSpell>("SummonUnitSpell");
    }
} // namespace Scripts::Runtime::Spells
