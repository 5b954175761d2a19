/*
 * Checks that SettingsTypes and DataAssetTypes are two views of one TypeRegistry, with a single
 * entry for a class whichever of them registers it. The fixture registers its own classes as
 * settings beforehand; Banner and OtherManager are added by the tests that need them, so these
 * control the order. A class known as a data asset becomes visible to SettingsTypes once it is
 * registered there too. Resetting the registry clears both views, so a test that goes on
 * afterwards has to register its classes again.
 */
#include "SettingsFixtures.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace Fixtures;
using Engine::Reflect::TypeRegistry;

// The settings classes as a front end of the one type registry, next to the data assets.
namespace
{
    class SettingsTypesTest : public SettingsTest
    {
    };

    // A data asset that is not a settings class.
    class Banner final : public Engine::DataAssetOf<Banner>
    {
    public:
        std::string Text;
    };

    // A settings class that the fixture leaves out, so a test can register it as a data asset
    // first and as a settings class later.
    class OtherManager final : public BaseSettingsManager
    {
    public:
        KORVEL_SETTING(OtherManager, BaseSettingsManager);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<OtherManager>("OtherManager").Base<BaseSettingsManager>();
        }
    };

    // Keeps the order of the entries, which is what the tests on derived classes compare.
    std::vector<std::string> Names(const std::vector<SettingsTypes::Entry>& entries)
    {
        std::vector<std::string> names;
        for (const auto& entry : entries)
            names.push_back(entry.Name());
        return names;
    }

    // Runs a registration and returns the message of its refusal. The parameter is a plain
    // function pointer, so the lambdas passed in cannot capture anything. If nothing is thrown the
    // result is "no error", which fails the comparison with a readable text.
    std::string RegistrationError(void (*registration)())
    {
        try
        {
            registration();
        }
        catch (const std::invalid_argument& error)
        {
            return error.what();
        }
        return "no error";
    }
} // namespace

// Banner has no private Describe of its own as the settings classes do, so its fields are
// described by this specialization.
template <> constexpr auto Engine::Reflect::Describe<Banner>()
{
    return Record<Banner>("Banner").Field("Text", &Banner::Text);
}

TEST_F(SettingsTypesTest, ASettingsClassIsADataAssetThroughTheSameOneEntry)
{
    const SettingsTypes::Entry settings = SettingsTypes::Find("UnitRecord");
    const auto asset = TypeRegistry::Find<Engine::DataAssetTypes::AssetClass>("UnitRecord");
    // Both entries are checked first, since the lines below read through them.
    ASSERT_TRUE(settings);
    ASSERT_TRUE(asset);
    // Equal Class members show that both lookups end at one entry and not at two entries with the
    // same name.
    EXPECT_EQ(settings.Class, asset.Class);
    EXPECT_EQ(SettingsTypes::Find(Engine::TypeInfo::Of<UnitRecord>()).Class, settings.Class);
    EXPECT_EQ(&settings.Type(), &Engine::TypeInfo::Of<UnitRecord>());
    EXPECT_EQ(TypeRegistry::NameOf(typeid(UnitRecord)), std::optional<std::string>("UnitRecord"));
    EXPECT_TRUE(Engine::DataAssetTypes::IsRegistered("UnitRecord"));

    // The data-asset reader builds the record although it was registered through SettingsTypes,
    // and the cast below proves that it made the real class.
    auto made = Engine::DataAssetTypes::FromJson(R"({"$type": "UnitRecord", "Health": 7})", "Knight");
    auto* knight = dynamic_cast<UnitRecord*>(made.get());
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Health, 7);

    // Again is fine; the name is the class's, whichever front end asks.
    EXPECT_NO_THROW(SettingsTypes::Register<UnitRecord>("UnitRecord"));
    EXPECT_NO_THROW(Engine::DataAssetTypes::Register<UnitRecord>("UnitRecord"));
    // The first name given to a class stays. A second name is refused even when it comes through
    // the other front end.
    EXPECT_EQ(RegistrationError([] { Engine::DataAssetTypes::Register<UnitRecord>("Knight"); }),
              Engine::DemangledName(typeid(UnitRecord)) + " is already registered as \"UnitRecord\"");
    // The opposite clash: the class is new but the name is taken, and the message says by which
    // class. The same holds for a settings class in the next check.
    EXPECT_EQ(RegistrationError([] { Engine::DataAssetTypes::Register<Banner>("UnitRecord"); }),
              "The class name \"UnitRecord\" is already registered for " + Engine::DemangledName(typeid(UnitRecord)));
    EXPECT_EQ(RegistrationError([] { SettingsTypes::Register<SpellRecord>("UnitRecord"); }),
              "The class name \"UnitRecord\" is already registered for " + Engine::DemangledName(typeid(UnitRecord)));
    // A refused registration must not leave its name behind.
    EXPECT_FALSE(Engine::DataAssetTypes::IsRegistered("Knight"));
}

TEST_F(SettingsTypesTest, ADataAssetBecomesASettingsClassOnItsEntry)
{
    Engine::DataAssetTypes::Register<Banner>("Banner");
    EXPECT_TRUE(Engine::DataAssetTypes::IsRegistered("Banner"));
    // Being a data asset is not enough: SettingsTypes finds a class after it was registered there.
    EXPECT_FALSE(SettingsTypes::Find("Banner"));

    Engine::DataAssetTypes::Register<OtherManager>("OtherManager");
    EXPECT_FALSE(SettingsTypes::Find("OtherManager"));
    SettingsTypes::Register<OtherManager>("OtherManager");
    const SettingsTypes::Entry settings = SettingsTypes::Find("OtherManager");
    ASSERT_TRUE(settings);
    // The later registration extended the entry that was already there and did not add a second
    // one.
    EXPECT_EQ(settings.Class, TypeRegistry::Find<Engine::DataAssetTypes::AssetClass>("OtherManager").Class);
    EXPECT_NE(dynamic_cast<OtherManager*>(settings->Create().get()), nullptr);
}

TEST_F(SettingsTypesTest, DerivedClassesComeInTheOrderTheyWereRegisteredAsSettings)
{
    EXPECT_EQ(Names(SettingsTypes::DerivedFrom(Engine::TypeInfo::Of<AbstractUnit>())),
              (std::vector<std::string>{"UnitRecord"}));
    // A class does not count as derived from itself, so the final UnitRecord gives an empty list.
    EXPECT_TRUE(SettingsTypes::DerivedFrom(Engine::TypeInfo::Of<UnitRecord>()).empty());

    // A data asset first, a settings class later: it comes where it became a settings class.
    TypeRegistry::Reset();
    // OtherManager enters the registry first, but as a data asset. The expected list puts
    // TestSettingsManager before it, because the order follows the registration as a settings
    // class.
    Engine::DataAssetTypes::Register<OtherManager>("OtherManager");
    Engine::DataAssetTypes::Register<Banner>("Banner");
    SettingsTypes::Register<TestSettingsManager>("TestSettingsManager");
    SettingsTypes::Register<OtherManager>("OtherManager");
    EXPECT_EQ(Names(SettingsTypes::DerivedFrom(Engine::TypeInfo::Of<BaseSettingsManager>())),
              (std::vector<std::string>{"TestSettingsManager", "OtherManager"}));
}

TEST_F(SettingsTypesTest, OneResetForgetsTheSettingsClassesAndTheDataAssets)
{
    Engine::DataAssetTypes::Register<Banner>("Banner");
    TypeRegistry::Reset();
    EXPECT_FALSE(SettingsTypes::Find("UnitRecord"));
    EXPECT_FALSE(SettingsTypes::Find(Engine::TypeInfo::Of<UnitRecord>()));
    // Even the common base finds nothing, so the list of derived classes was emptied along with
    // the names.
    EXPECT_TRUE(SettingsTypes::DerivedFrom(Engine::TypeInfo::Of<SettingObject>()).empty());
    EXPECT_FALSE(Engine::DataAssetTypes::IsRegistered("UnitRecord"));
    EXPECT_FALSE(Engine::DataAssetTypes::IsRegistered("Banner"));
    // The framework's own classes are forgotten too, which is why RegisterFixtureTypes registers
    // them again for each test.
    EXPECT_FALSE(TypeRegistry::IsRegistered("SettingsCollection"));
    try
    {
        // Naming a forgotten class in "$type" throws a std::runtime_error and does not return
        // null.
        Engine::DataAssetTypes::FromJson(R"({"$type": "UnitRecord"})", "Knight");
        ADD_FAILURE() << "made an asset of a forgotten class";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "no data-asset class is registered as \"UnitRecord\"");
    }
}
