/*
 * Loads settings from small JSON texts held in memory and checks both good and failing results. A
 * test hands UseFiles a map from address to text, then either builds the whole tree with
 * BaseSettingsManager::LoadSetting or fetches single records through SettingsAssets. The manager
 * text refers to the units by file name, so a test can break the units and keep the manager
 * intact. Errors of content arrive as exceptions, while a broken id or an unclear manager class is
 * reported in the log. After a failed load there must be no current manager.
 */
#include "SettingsFixtures.h"

using namespace Fixtures;

namespace
{
    // The child is a file name, not an object, so the loader has to read a second file for it.
    // UseFiles supplies that one under "settings/Units", without the extension.
    const std::string Manager = R"({
        "$type": "TestSettingsManager", "ID": "oDXMxqqbg1SHeFhSBnFBJA",
        "$children": { "Units": "Units.json" } })";

    // Knight is written inline, so it has the path "Settings/Units/Knight" but no file of its own.
    const std::string Units = R"({
        "$type": "UnitsCollection", "ID": "DuvKtgevvVOuiGs4hxPKjA",
        "$children": { "Knight": { "$type": "UnitRecord", "ID": "LJxPWt_ITF2AzBBD7T0o8Q", "Health": 30 } } })";

    class SettingsFilesTest : public SettingsTest
    {
    };

    // A second concrete manager class. The shared fixture does not register it, so a test has to
    // do so to make the choice of a manager class ambiguous.
    class OtherSettingsManager final : public BaseSettingsManager
    {
    public:
        KORVEL_SETTING(OtherSettingsManager, BaseSettingsManager);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<OtherSettingsManager>("OtherSettingsManager").Base<BaseSettingsManager>();
        }
    };
} // namespace

// Runs one load for each way the units file can be wrong and checks where the error points. The
// reported file is the one that holds the fault: a reference to a missing "Knight.json" is blamed
// on "settings/Units.json", which contains the reference.
TEST_F(SettingsFilesTest, MalformedContentNamesTheFileTheSettingAndTheField)
{
    const struct
    {
        const char* Case;
        std::string UnitsFile;
        std::string File;
        // Path of the innermost record reached. For a variant the record is followed by the
        // variant in brackets, as in "Settings/Units/Knight (Knight[B])".
        std::string Setting;
        // Empty when the fault lies with the file or the record as a whole and not with one field.
        std::string Field;
        // A part of the expected text; it is searched for, not compared in full.
        std::string Reason;
    } cases[] = {
        {"not JSON", R"({"$type": "UnitsCollection", )", "settings/Units.json", "Settings/Units", "", "not valid JSON"},
        {"field of the wrong type",
         R"({"$type": "UnitsCollection", "$children": {"Knight": {"ID": "LJxPWt_ITF2AzBBD7T0o8Q", "Health": "lots"}}})",
         "settings/Units.json", "Settings/Units/Knight", "Health", "expected an integer"},
        {"unknown class", R"({"$type": "Barracks"})", "settings/Units.json", "Settings/Units", "$type",
         "no settings class is registered as \"Barracks\""},
        {"children not an object", R"({"$type": "UnitsCollection", "$children": ["Knight"]})", "settings/Units.json",
         "Settings/Units", "$children", "expected an object"},
        {"file that is not there", R"({"$type": "UnitsCollection", "$children": {"Knight": "Knight.json"}})",
         "settings/Units.json", "Settings/Units/Knight", "", "\"Knight.json\" does not exist"},
        {"variant with children",
         R"({"$type": "UnitsCollection", "$children": {"Knight": {"ID": "LJxPWt_ITF2AzBBD7T0o8Q",
             "$variants": {"B": {"ID": "LJxPWt_ITF2AzBBD7T0o8Q", "$children": {}}}}}})",
         "settings/Units.json", "Settings/Units/Knight (Knight[B])", "$children", "a variant replaces one record"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Case);
        // The cases share one fixture object and the manager is static, so the state of the
        // previous case has to be cleared by hand.
        BaseSettingsManager::Reset();
        UseFiles({{"settings/SettingsManager", Manager}, {"settings/Units", c.UnitsFile}});
        try
        {
            // "[Base]" is always a group, so every variant is looked at.
            BaseSettingsManager::LoadSetting("[Base]");
            // Reached when nothing was thrown. It marks the test as failed without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        }
        catch (const SettingsLoadError& error)
        {
            EXPECT_EQ(error.File(), c.File);
            EXPECT_EQ(error.Setting(), c.Setting);
            EXPECT_EQ(error.Field(), c.Field);
            EXPECT_NE(error.Reason().find(c.Reason), std::string::npos) << error.Reason();
            const std::string message = error.what();
            EXPECT_NE(message.find(c.File), std::string::npos) << message;
        }
        // A throwing load must withdraw the partly built manager and end the loading state, or
        // later calls would see a tree that is not complete.
        EXPECT_EQ(BaseSettingsManager::GetSelf(), nullptr);
        EXPECT_FALSE(BaseSettingsManager::IsLoading());
    }
}

TEST_F(SettingsFilesTest, ABrokenIdIsReportedAndTheRecordKeepsTheEmptyId)
{
    // Knight's id differs from the valid one in its last character, and Archer has no id at all.
    // Neither fault stops the load.
    UseFiles({{"settings/SettingsManager", Manager},
              {"settings/Units", R"({"$type": "UnitsCollection", "ID": "DuvKtgevvVOuiGs4hxPKjA",
                   "$children": {"Knight": {"ID": "LJxPWt_ITF2AzBBD7T0o8x"}, "Archer": {}}})"}});
    Engine::Log::ScopedCapture log;
    ASSERT_NE(BaseSettingsManager::LoadSetting(""), nullptr);

    EXPECT_TRUE(log.Contains("Setting Object `Knight` has broken Guid!!!"));
    EXPECT_TRUE(log.Contains("Setting Object `Archer` has broken Guid!!!")) << "a record without an id is broken too";
    EXPECT_TRUE(log.Contains("LJxPWt_ITF2AzBBD7T0o8x"));
    auto* units = BaseSettingsManager::Get<UnitsCollection>();
    ASSERT_NE(units, nullptr);
    // Both records now share the empty id, so the later one replaced the first.
    EXPECT_EQ(units->GetChildKeys(), (std::vector<Guid>{Guid::Empty}));
}

// When no manager record can be read, the loader makes one from the registered classes derived
// from BaseSettingsManager. This works because the fixture registers exactly one, and the new
// manager gets a name and a fresh id but no children.
TEST_F(SettingsFilesTest, WithoutAManagerRecordTheOnlyManagerClassIsMadeEmpty)
{
    // An empty map makes the reader answer nullopt for any address.
    UseFiles({});
    Engine::Log::ScopedCapture log;
    BaseSettingsManager* manager = BaseSettingsManager::LoadSetting("");
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(log.Contains("SettingsManager asset doesn't exist! Creating new!"));
    EXPECT_NE(dynamic_cast<TestSettingsManager*>(manager), nullptr);
    EXPECT_EQ(manager->GetName(), "SettingsManager");
    EXPECT_FALSE(manager->GetGuid().IsEmpty());
    EXPECT_EQ(manager->GetChildCount(), 0);
}

TEST_F(SettingsFilesTest, WithoutAManagerRecordTwoManagerClassesAreRefused)
{
    // Must come before the load, which then finds two candidates. It refuses to pick one, logs
    // this and returns null; it does not throw.
    SettingsTypes::Register<OtherSettingsManager>("OtherSettingsManager");
    UseFiles({});
    Engine::Log::ScopedCapture log;
    EXPECT_EQ(BaseSettingsManager::LoadSetting(""), nullptr);
    EXPECT_TRUE(log.Contains("BaseSettingsManager has none or more game implementations! This is not supported!"));
    EXPECT_EQ(BaseSettingsManager::GetSelf(), nullptr);
}

TEST_F(SettingsFilesTest, RecordsAreMadeOnceAndLetGoWhenUnused)
{
    UseFiles({{"settings/SettingsManager", Manager}, {"settings/Units", Units}});
    auto first = SettingsAssets::Load("Settings/Units/Knight", nullptr);
    ASSERT_NE(first, nullptr);
    // Shared pointers compare by address, so this shows that the second call gives the same object
    // and not an equal copy.
    EXPECT_EQ(SettingsAssets::Load("Settings/Units/Knight", &Engine::TypeInfo::Of<UnitRecord>()), first);
    // The type argument is a filter: Knight exists but is no SpellRecord, so the answer is null,
    // the same as for a path that does not exist.
    EXPECT_EQ(SettingsAssets::Load("Settings/Units/Knight", &Engine::TypeInfo::Of<SpellRecord>()), nullptr);
    EXPECT_EQ(SettingsAssets::Load("Settings/Units/Nobody", nullptr), nullptr);
    EXPECT_EQ(SettingsAssets::Load("Elsewhere/Knight", nullptr), nullptr);
    EXPECT_EQ(SettingsAssets::LoadAll("Settings/Units/Knight", nullptr).size(), 1u);

    std::weak_ptr<SettingObject> held = first;
    // The test's own reference has to go before the unload, since a record that is still held
    // could not expire. The weak pointer watches it without keeping it alive.
    first.reset();
    SettingsAssets::UnloadUnusedAssets();
    EXPECT_TRUE(held.expired());
}

// Keys under an enum-keyed collection are matched against the member names with letter case, so
// "fire" does not stand for "Fire". The mismatch ends the whole load and leaves no manager behind.
TEST_F(SettingsFilesTest, AnEnumKeyedChildMustBeNamedExactlyAfterAMember)
{
    UseFiles({{"settings/SettingsManager", R"({"$type": "TestSettingsManager", "ID": "oDXMxqqbg1SHeFhSBnFBJA",
                   "$children": {"Elements": {"$type": "ElementSpells", "ID": "UdUrmD3B6lOusIuXOxGrug",
                       "$children": {"fire": {"ID": "tNHs50PlglarZ5VAafJT7w"}}}}})"}});
    try
    {
        BaseSettingsManager::LoadSetting("");
        ADD_FAILURE() << "loaded";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Requested value 'fire' was not found.");
    }
    EXPECT_EQ(BaseSettingsManager::GetSelf(), nullptr);
}
