/*
 * Checks that the spell kinds can be built from JSON by the class name in "$type". Each test calls
 * the registration itself, so neither depends on the other having run first. One looks the names
 * up in the engine's asset type table, and the other parses assets and reads fields from the
 * concrete class.
 */
#include "game/SpellKinds/SpellKindTypes.h"
#include "engine/assets/DataAssetTypes.h"
#include "game/SpellKinds/BouncingAttackSpell.h"
#include "game/SpellKinds/CloneUnitSpell.h"

#include <gtest/gtest.h>

namespace SpellKindsTests
{
    namespace
    {
        TEST(SpellKindTypes, EveryKindIsFiledUnderItsClassNameOnce)
        {
            Scripts::Runtime::Spells::RegisterSpellKindTypes();
            // Registering a second time must leave every name below in place; the loop checks
            // presence only.
            Scripts::Runtime::Spells::RegisterSpellKindTypes();
            for (const char* name :
                 {"AttackSpell", "BouncingAttackSpell", "DebuffConditionalAttackSpell", "AOESpell", "BuffSpell",
                  "MultipleBuffSpell", "HealSpell", "DispelSpell", "MassSpell", "CloneUnitSpell", "SummonUnitSpell"})
                EXPECT_TRUE(Engine::DataAssetTypes::IsRegistered(name)) << name;
        }

        TEST(SpellKindTypes, AnAssetNamesItsKindAndSetsItsFlags)
        {
            Scripts::Runtime::Spells::RegisterSpellKindTypes();
            // The cast gives null both when nothing was built and when another class was, so one
            // assertion covers both. The number 1 under "Type" must read back as SpellType::Buff.
            auto clone =
                std::dynamic_pointer_cast<Scripts::Runtime::Spells::CloneUnitSpell>(Engine::DataAssetTypes::FromJson(
                    R"({"$type": "CloneUnitSpell", "Type": 1, "ScaleUnitCount": false, "BuffValue": 4,
                    "UseSpellStatsBuffDuration": true})",
                    "Twin"));
            ASSERT_NE(clone, nullptr);
            EXPECT_EQ(clone->Type, Scripts::Runtime::Spells::SpellType::Buff);
            EXPECT_FALSE(clone->ScaleUnitCount);
            EXPECT_EQ(clone->BuffValue, 4);
            EXPECT_TRUE(clone->UseSpellStatsBuffDuration);

            auto chain = std::dynamic_pointer_cast<Scripts::Runtime::Spells::BouncingAttackSpell>(
                Engine::DataAssetTypes::FromJson(R"({"$type": "BouncingAttackSpell", "FriendlyFire": true})", "Chain"));
            ASSERT_NE(chain, nullptr);
            EXPECT_TRUE(chain->FriendlyFire);
        }
    } // namespace
} // namespace SpellKindsTests
