/*
 * Checks how lists of class names become effect objects, once for the attack family and once for
 * the defense family. Each test fills Effects, calls GetEffects, then looks at the exact types in
 * the result or at the std::invalid_argument thrown. The families do not share these names: one
 * that works in its own list is refused in the other.
 */
#include "game/AbilityDefinitions/TypeReferenceDefinitions.h"
#include "game/AbilityEffects/HeroStatisticDefenseEffects.h"
#include "game/AbilityEffects/ManaDefenseEffects.h"
#include "game/Units/DamageBonusAttackEffects.h"
#include "game/Units/StrikeShapingAttackEffects.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>

namespace AbilityDefinitionsTests
{
    namespace
    {
        namespace Units = ::Scripts::Runtime::Units;
        namespace Defense = ::Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects;

        TEST(TypeReferenceDefinitions, EachNamedClassIsMadeInListOrder)
        {
            Units::UnitAttackEffectTypeReferenceDefinition attack;
            attack.Effects = {"NoMeleePenaltyRangedAttackDamageModifier", "NoRetaliationAttackEffect"};
            const auto attacks = attack.GetEffects({nullptr, 40.0f, 1.0f, 0.0f}, nullptr);
            // A wrong count ends the test here, so the indexing below cannot run past the result.
            ASSERT_EQ(attacks.size(), 2u);
            // Compares the object's own class, so an instance of a derived class would fail too.
            EXPECT_EQ(typeid(*attacks[0]), typeid(Units::NoMeleePenaltyRangedAttackDamageModifier));
            EXPECT_EQ(typeid(*attacks[1]), typeid(Units::NoRetaliationAttackEffect));

            Defense::UnitDefenseEffectTypeReferenceDefinition defense;
            defense.Effects = {"StealOpponentManaEffect", "RaiseMorale"};
            const auto defenses = defense.GetEffects({nullptr, 40.0f, 1.0f, 0.0f}, nullptr);
            ASSERT_EQ(defenses.size(), 2u);
            EXPECT_EQ(typeid(*defenses[0]), typeid(Defense::StealOpponentManaEffect));
            EXPECT_EQ(typeid(*defenses[1]), typeid(Defense::RaiseMorale));
        }

        TEST(TypeReferenceDefinitions, ANameOutsideTheFamilyIsAnErrorNamingTheEntry)
        {
            Units::UnitAttackEffectTypeReferenceDefinition attack;
            attack.SetName("Sharp eyes");
            // A defense class is not an attack effect.
            attack.Effects = {"NoRetaliationAttackEffect", "RaiseMorale"};
            try
            {
                attack.GetEffects({}, nullptr);
                // Reached only when nothing was thrown; without it a missing error would pass
                // unnoticed.
                FAIL() << "no error";
            }
            catch (const std::invalid_argument& error)
            {
                const std::string text = error.what();
                // Entries count from 0: the valid name is entry 0, RaiseMorale entry 1.
                EXPECT_NE(text.find("'Sharp eyes' entry 1"), std::string::npos) << text;
                EXPECT_NE(text.find("RaiseMorale"), std::string::npos) << text;
            }
            Defense::UnitDefenseEffectTypeReferenceDefinition defense;
            defense.Effects = {"NoRetaliationAttackEffect"};
            // The mirrored case, checking the exception type but not its text.
            EXPECT_THROW(defense.GetEffects({}, nullptr), std::invalid_argument);
        }
    } // namespace
} // namespace AbilityDefinitionsTests
