/*
 * Follows a buff class name from a template through BuffTypeRegistry into the shared TypeRegistry
 * and on to a created buff object. Both tests start from an emptied registry, so whatever is found
 * there was filed by calls inside the test itself. The first traces a good name to its type and
 * instance, the second traces bad names to a false entry and then to the exception that CreateBuff
 * throws.
 */
#include "BuffTypeRegistry.h"

#include "game/Units/ControlDebuffs.h"
#include "game/Units/StatBuffs.h"
#include "game/Units/UnitBuffTemplate.h"

#include <gtest/gtest.h>

#include <stdexcept>

// The buff classes in the one type registry: filed on their first lookup, again after a
// Reset, and a name that is no buff class's fails as it always did.
namespace
{
    using Engine::Reflect::TypeRegistry;
    using namespace Scripts::Runtime::Units;

    // A class filed under a name by someone else: not a buff class.
    struct Banner
    {
    };

    // TypeRegistry is static state shared by the whole test program, so it is emptied on both
    // sides of a test. Without the second Reset the Banner class would stay filed for whichever
    // test runs next.
    class BuffTypeRegistryTest : public ::testing::Test
    {
    protected:
        void SetUp() override { TypeRegistry::Reset(); }
        void TearDown() override { TypeRegistry::Reset(); }
    };

    TEST_F(BuffTypeRegistryTest, TheBuiltInClassesAreFiledOnTheFirstLookup)
    {
        EXPECT_FALSE(TypeRegistry::IsRegistered("StunDebuff"));
        const BuffTypeRegistry::Entry stun = BuffTypeRegistry::Find("StunDebuff");
        ASSERT_TRUE(stun);
        EXPECT_EQ(stun.Name(), "StunDebuff");
        EXPECT_EQ(&stun.Type(), &Engine::TypeInfo::Of<StunDebuff>());
        EXPECT_EQ(TypeRegistry::NameOf(typeid(AttackBuff)), std::optional<std::string>("AttackBuff"));
        // Registering by hand after the lookup has already done so must be harmless: no throw, and
        // the same Class as before.
        EXPECT_NO_THROW(BuffTypeRegistry::RegisterBuiltInTypes());
        EXPECT_EQ(BuffTypeRegistry::Find("StunDebuff").Class, stun.Class);

        // No lookup through BuffTypeRegistry follows this Reset, so the template's own Is and
        // CreateBuff have to bring the classes back.
        TypeRegistry::Reset();
        EXPECT_FALSE(TypeRegistry::IsRegistered("StunDebuff"));
        UnitBuffTemplate blind;
        blind.Name = "Blind";
        blind.m_BuffTypeReference = "BlindDebuff";
        EXPECT_TRUE(blind.Is<BlindDebuff>());
        EXPECT_NE(dynamic_cast<BlindDebuff*>(blind.CreateBuff(2, 1, -1).get()), nullptr);
    }

    TEST_F(BuffTypeRegistryTest, ANameThatIsNoBuffClassFailsAsBefore)
    {
        TypeRegistry::Register<Banner>("Banner");
        // The first name is unknown to the registry, the second is known but filed for a class
        // that is no buff. Both must end in the same message.
        for (const char* name : {"NoSuchBuff", "Banner"})
        {
            UnitBuffTemplate broken;
            broken.Name = "Broken";
            broken.m_BuffTypeReference = name;
            EXPECT_FALSE(BuffTypeRegistry::Find(name)) << name;
            EXPECT_FALSE(broken.Is<StunDebuff>()) << name;
            try
            {
                broken.CreateBuff(1, 1, -1);
                ADD_FAILURE() << "made a buff of " << name;
            }
            catch (const std::invalid_argument& error)
            {
                EXPECT_EQ(std::string(error.what()), "The buff class reference '" + std::string(name) +
                                                         "' of template 'Broken' names no buff class");
            }
        }
        // The test filed nothing but Banner itself, so the failing calls above still filed the
        // built-in classes.
        EXPECT_TRUE(TypeRegistry::IsRegistered("StunDebuff"));
    }
} // namespace
