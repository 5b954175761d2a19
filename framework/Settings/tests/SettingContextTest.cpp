/*
 * Checks how SettingContext files, replaces, finds and removes settings and how it answers for
 * parents and the active variant group. The context keeps raw pointers, so the tests hold their
 * records in shared pointers for as long as they look them up.
 */
#include "SettingsFixtures.h"

using namespace Fixtures;

namespace
{
    // GoogleTest builds a new fixture for each test, so no registration carries over. The records
    // are only made here; each test registers the ones it needs.
    class SettingContextTest : public SettingsTest
    {
    protected:
        SettingContext context;
        std::shared_ptr<UnitRecord> knight = Make<UnitRecord>("Knight", KnightId);
        std::shared_ptr<UnitRecord> archer = Make<UnitRecord>("Archer", ArcherId);
        std::shared_ptr<SpellRecord> scroll = Make<SpellRecord>("Scroll", ScrollId);
    };
} // namespace

TEST_F(SettingContextTest, FilesUnderItsClassItsAbstractBasesAndItsInterfaces)
{
    context.Register(knight.get(), nullptr);

    EXPECT_EQ(context.Get<UnitRecord>(), knight.get());
    EXPECT_EQ(context.Get<AbstractUnit>(), knight.get());
    EXPECT_EQ(context.Get<IRanked>(), knight.get());
    EXPECT_EQ(context.Get<ISetting>(), knight.get());
    // Neither the record bases nor the framework's own interfaces are filed.
    EXPECT_EQ(context.Get<SettingObject>(), nullptr);
    EXPECT_EQ(context.Get<ISettingObject>(), nullptr);
    // An unrelated record class stays empty, which shows that filing follows the object's own
    // bases.
    EXPECT_EQ(context.Get<SpellRecord>(), nullptr);
}

TEST_F(SettingContextTest, CollectionsAreFiledUnderTheirCollectionBases)
{
    auto units = Make<UnitsCollection>("Units", UnitsId);
    context.Register(units.get(), nullptr);

    EXPECT_EQ(context.Get<UnitsCollection>(), units.get());
    EXPECT_EQ(context.Get<SettingsCollection<UnitRecord>>(), units.get());
    EXPECT_EQ(context.Get<BaseSettingsCollection>(), units.get());
    EXPECT_EQ(context.Get<ISubChildCollection>(), units.get());
    // Both interfaces are on the context's exclusion list, so a registered collection is not found
    // under them.
    EXPECT_EQ(context.Get<ISettingsCollection>(), nullptr);
    EXPECT_EQ(context.Get<ILocatorSettings>(), nullptr);
}

TEST_F(SettingContextTest, GetAnswersTheFirstRegisteredAndGetAllKeepsRegistrationOrder)
{
    EXPECT_FALSE(context.GetAll<UnitRecord>().has_value()) << "nothing registered is no list at all";

    context.Register(knight.get(), nullptr);
    context.Register(archer.get(), nullptr);
    context.Register(scroll.get(), nullptr);

    EXPECT_EQ(context.Get<UnitRecord>(), knight.get());
    EXPECT_EQ(context.GetAll<UnitRecord>(), (std::vector<UnitRecord*>{knight.get(), archer.get()}));
    // The order holds across classes as well: units and a spell share the interface and come back
    // as they were registered.
    EXPECT_EQ(context.GetAll<ISetting>(), (std::vector<ISetting*>{knight.get(), archer.get(), scroll.get()}));

    // A later setting with the same id takes the earlier one's place.
    auto knightAgain = Make<UnitRecord>("Knight2", KnightId);
    context.Register(knightAgain.get(), nullptr);
    EXPECT_EQ(context.GetAll<UnitRecord>(), (std::vector<UnitRecord*>{knightAgain.get(), archer.get()}));
}

TEST_F(SettingContextTest, LookupByIdTellsAnEmptyIdFromAnUnknownOne)
{
    // Nothing filed under the type: every id, the empty one too, answers null.
    EXPECT_EQ(context.Get<UnitRecord>(Guid::Empty), nullptr);
    EXPECT_EQ(context.Get<UnitRecord>(KnightId), nullptr);

    context.Register(knight.get(), nullptr);
    EXPECT_EQ(context.Get<UnitRecord>(KnightId), knight.get());
    EXPECT_EQ(context.Get<IRanked>(KnightId), knight.get());
    EXPECT_EQ(context.Get<UnitRecord>(ArcherId), nullptr);
    // Caught by hand instead of with EXPECT_THROW, because the text of the message is checked as
    // well.
    try
    {
        context.Get<UnitRecord>(Guid::Empty);
        ADD_FAILURE() << "an empty id was accepted";
    }
    catch (const InvalidSettingIdException& error)
    {
        EXPECT_STREQ(error.what(), "Invalid setting id for type UnitRecord");
    }
    // A typed id has to find the same setting as the plain guid inside it.
    EXPECT_EQ(context.Get<UnitRecord>(StructSettingsID<UnitRecord>(KnightId)), knight.get());
}

TEST_F(SettingContextTest, UnRegisterRemovesOnlyThatSetting)
{
    context.Register(knight.get(), nullptr);
    context.Register(archer.get(), nullptr);
    context.Register(scroll.get(), nullptr);

    // The knight was registered first, so this also shows that the remaining settings keep their
    // order.
    context.UnRegister(knight.get());

    EXPECT_EQ(context.GetAll<UnitRecord>(), (std::vector<UnitRecord*>{archer.get()}));
    EXPECT_EQ(context.GetAll<ISetting>(), (std::vector<ISetting*>{archer.get(), scroll.get()}));
    EXPECT_EQ(context.Get<UnitRecord>(KnightId), nullptr);

    context.UnRegister(archer.get());
    // The scroll is still registered, but no unit is, so the list for units is absent and not
    // merely empty.
    EXPECT_FALSE(context.GetAll<UnitRecord>().has_value());
    EXPECT_EQ(context.Get<UnitRecord>(Guid::Empty), nullptr) << "no settings of the type are left";
}

TEST_F(SettingContextTest, ParentsAreFoundByIdThenByType)
{
    auto units = Make<UnitsCollection>("Units", UnitsId);
    auto others = Make<UnitsCollection>("Others", Guid::NewGuid());
    // Units is registered with first and so becomes the parent recorded for the unit classes;
    // Others is recorded only for the archer's guid.
    context.Register(knight.get(), units.get());
    context.Register(archer.get(), others.get());

    ISettingsCollection* parent = nullptr;
    // The archer's own parent must win over the one recorded for its class.
    EXPECT_TRUE(context.TryGetParent(StructSettingsID<UnitRecord>(ArcherId), parent));
    EXPECT_EQ(parent, others.get());
    // An id without a parent of its own falls back to the first parent of its type.
    EXPECT_TRUE(context.TryGetParent(StructSettingsID<UnitRecord>(Guid::NewGuid()), parent));
    EXPECT_EQ(parent, units.get());
    // The abstract base is a settings class, so it has recorded a parent of its own.
    EXPECT_TRUE(context.TryGetParent(StructSettingsID<AbstractUnit>(Guid::NewGuid()), parent));
    EXPECT_EQ(parent, units.get());
    // Interfaces record no parent.
    EXPECT_FALSE(context.TryGetParent(StructSettingsID<IRanked>(Guid::NewGuid()), parent));
    // The pointer still held Units from the lookup before, so a failed lookup has to clear it.
    EXPECT_EQ(parent, nullptr);

    EXPECT_TRUE(context.TryGetParent(archer.get(), parent));
    EXPECT_EQ(parent, others.get());
    // The scroll was never registered, and a lookup by object has no fallback to the type.
    EXPECT_FALSE(context.TryGetParent(scroll.get(), parent));
}

TEST_F(SettingContextTest, ActiveVariantGroupIsOptional)
{
    VariantGroup group;
    EXPECT_FALSE(context.TryGetActiveVariantGroup(group));
    SettingContext withGroup(VariantGroup{2, "C"});
    // An assertion that ends the test, since comparing the group makes sense only if one was
    // written.
    ASSERT_TRUE(withGroup.TryGetActiveVariantGroup(group));
    EXPECT_EQ(group, (VariantGroup{2, "C"}));
}
