/*
 * Registers the spell classes with the engine's data asset types, each under a text name equal to
 * its class name.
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
    // The names are plain strings, so renaming a class does not change its registered name and the
    // compiler will not report the mismatch. Nothing is discovered automatically: a new spell kind
    // registered here needs its own line and its header included above.
    void RegisterSpellKindTypes()
    {
        Engine::DataAssetTypes::RegisterOnce<AttackSpell>("AttackSpell");
        Engine::DataAssetTypes::RegisterOnce<BouncingAttackSpell>("BouncingAttackSpell");
        Engine::DataAssetTypes::RegisterOnce<DebuffConditionalAttackSpell>("DebuffConditionalAttackSpell");
        Engine::DataAssetTypes::RegisterOnce<AOESpell>("AOESpell");
        Engine::DataAssetTypes::RegisterOnce<BuffSpell>("BuffSpell");
        Engine::DataAssetTypes::RegisterOnce<MultipleBuffSpell>("MultipleBuffSpell");
        Engine::DataAssetTypes::RegisterOnce<HealSpell>("HealSpell");
        Engine::DataAssetTypes::RegisterOnce<DispelSpell>("DispelSpell");
        Engine::DataAssetTypes::RegisterOnce<MassSpell>("MassSpell");
        Engine::DataAssetTypes::RegisterOnce<CloneUnitSpell>("CloneUnitSpell");
        Engine::DataAssetTypes::RegisterOnce<SummonUnitSpell>("SummonUnitSpell");
    }
} // namespace Scripts::Runtime::Spells
