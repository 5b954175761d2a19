/*
 * Tests the ids that name a record by GUID and find it through a collection. The two id classes
 * here read their collection, and UnitId also its nested mode, from globals, which the fixture
 * sets once the tree is loaded and a test may change to steer a lookup. The first tests cover
 * resolving, caching and misses against the tree. The equality, callback and JSON tests use plain
 * TEST, since they compare and convert ids without resolving them.
 */
#include "SettingsFixtures.h"
#include "engine/reflect/FieldJson.h"

using namespace Fixtures;

namespace
{
    // The collection the test ids resolve in.
    ISettingsCollection* g_Collection = nullptr;
    // Switches UnitId from direct children to the flattened descendants. The fixture puts it back
    // to false, so a test that sets it does not affect the next test of this suite.
    bool g_Nested = false;

    // Reads the global on each call, so a test can exchange or remove the collection under an id
    // that already exists.
    class UnitId final : public SettingsID<UnitRecord>
    {
    public:
        using SettingsID::SettingsID;
        bool UseNestedCollections() const override { return g_Nested; }
        ISettingsCollection* GetCollection() const override { return g_Collection; }
    };

    // Shares the collection with UnitId although it expects spells, so a unit's id leads it to a
    // record of the wrong class.
    class SpellId final : public SettingsID<SpellRecord>
    {
    public:
        using SettingsID::SettingsID;
        ISettingsCollection* GetCollection() const override { return g_Collection; }
    };

    // Holds the three shapes an id can take in data: an id object, a list of them and the struct
    // form.
    struct Army
    {
        UnitId Leader;
        std::vector<UnitId> Ranks;
        StructSettingsID<UnitRecord> Favourite;
    };
} // namespace

// The order of the fields is the order of the JSON output, which a test below compares as one
// exact text.
template <> constexpr auto Engine::Reflect::Describe<Army>()
{
    return Record<Army>("Army")
        .Field("Leader", &Army::Leader)
        .Field("Ranks", &Army::Ranks)
        .Field("Favourite", &Army::Favourite);
}

namespace
{
    class SettingsIDTest : public SettingsTreeTest
    {
    protected:
        SettingsIDTest()
        {
            // Has to come before the Get below, which finds nothing while no settings are loaded.
            BaseSettingsManager::LoadSetting("");
            g_Collection = BaseSettingsManager::Get<UnitsCollection>();
            g_Nested = false;
        }
        // The pointer belongs to the loaded tree, which the base destructors let go after this
        // body. Clearing it here keeps a later test from following it into a destroyed collection.
        ~SettingsIDTest() override { g_Collection = nullptr; }
    };
} // namespace

TEST_F(SettingsIDTest, ResolvesOnceAndAnswersFromItsCache)
{
    UnitId id(KnightId);
    // The constructor fills the short text from the GUID, so both forms agree from the start.
    EXPECT_EQ(id.I, "LJxPWt_ITF2AzBBD7T0o8Q");
    UnitRecord* knight = id.GetSettings();
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->Health, 30);
    EXPECT_TRUE(id.IsValid());
    EXPECT_EQ(id.ToString(), "Knight");
    // The typed form casts the record found: a base class gives the same object, an unrelated
    // class gives null.
    EXPECT_EQ(id.GetSettings<AbstractUnit>(), knight);
    EXPECT_EQ(id.GetSettings<SpellRecord>(), nullptr);

    // The cache answers even when the collection would not.
    g_Collection = nullptr;
    EXPECT_EQ(id.GetSettings(), knight);
}

TEST_F(SettingsIDTest, AMissLogsOnEveryRead)
{
    Engine::Log::ScopedCapture log;
    const Guid unknown = Guid::Parse("0a0b0c0d-0000-0000-0000-000000000001");
    UnitId id(unknown);
    EXPECT_EQ(id.GetSettings(), nullptr);
    EXPECT_EQ(id.GetSettings(), nullptr);
    EXPECT_FALSE(id.IsValid());
    // Without a record to name, the text falls back on the name of the expected class.
    EXPECT_EQ(id.ToString(), "UnitRecord");
    const std::string line = "error: Missing SettingsID 0a0b0c0d-0000-0000-0000-000000000001 in Collection Units";
    const auto lines = log.Lines();
    // A miss is not cached. Two GetSettings calls, IsValid and ToString each look again and log
    // one line, which makes 2 + 1 + 1 = 4.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 4);
    EXPECT_TRUE(log.Contains("Missing settings child: id:0a0b0c0d-0000-0000-0000-000000000001 in UnitsCollection"));

    // A record of another class counts as missing too.
    log.Clear();
    SpellId wrongClass(KnightId);
    EXPECT_EQ(wrongClass.GetSettings(), nullptr);
    EXPECT_TRUE(log.Contains("Missing SettingsID " + KnightId.ToString() + " in Collection Units"));
}

// An empty id means that nothing was chosen, so unlike an unknown id it is no error and leaves no
// log line.
TEST_F(SettingsIDTest, AnEmptyIdResolvesToNothingSilently)
{
    Engine::Log::ScopedCapture log;
    UnitId id;
    EXPECT_TRUE(id.GetID().IsEmpty());
    EXPECT_EQ(id.GetSettings(), nullptr);
    EXPECT_FALSE(id.IsValid());
    EXPECT_TRUE(log.Lines().empty());
}

// Knight is a direct child of Units and would resolve without the flag, so the miss comes from the
// nested mode alone.
TEST_F(SettingsIDTest, NestedIdsResolveThroughTheFlattenedDescendants)
{
    // Units keeps no flattened map, so a nested id finds nothing there.
    g_Nested = true;
    Engine::Log::ScopedCapture log;
    UnitId id(KnightId);
    EXPECT_EQ(id.GetSettings(), nullptr);
    EXPECT_TRUE(log.Contains("Missing SettingsID " + KnightId.ToString() + " in Collection Units"));
}

TEST_F(SettingsIDTest, ASettingsCollectionThatIsNotThereIsAMiss)
{
    g_Collection = nullptr;
    Engine::Log::ScopedCapture log;
    UnitId id(KnightId);
    EXPECT_EQ(id.GetSettings(), nullptr);
    // With no collection there is no name to print, so the message ends after "in Collection ".
    EXPECT_TRUE(log.Contains("Missing SettingsID " + KnightId.ToString() + " in Collection "));
}

TEST(SettingsIDEquality, ComparesByGuid)
{
    const Guid a = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    // Differs from the first GUID in the last digit only.
    const Guid b = Guid::Parse("00112233-4455-6677-8899-aabbccddeef0");
    UnitId first(a), second(a), other(b);
    SpellId spell(a);

    EXPECT_TRUE(first.Equals(&second));
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_FALSE(first.Equals(&other));
    EXPECT_FALSE(first.Equals(static_cast<const SettingsIDBase*>(nullptr)));
    // Equals wants the same kind of id; the operator compares any two ids by GUID.
    EXPECT_FALSE(first.Equals(static_cast<const SettingsIDBase*>(&spell)));
    EXPECT_TRUE(first == spell);
    // Takes null on either side: two nulls are equal, one null is not equal to an id.
    EXPECT_TRUE(SettingsIDBase::AreEqual(nullptr, nullptr));
    EXPECT_FALSE(SettingsIDBase::AreEqual(&first, nullptr));
    EXPECT_FALSE(SettingsIDBase::AreEqual(nullptr, &first));
    EXPECT_TRUE(SettingsIDBase::AreEqual(&first, &second));

    EXPECT_EQ(StructSettingsID<UnitRecord>(a), StructSettingsID<UnitRecord>(a));
    EXPECT_FALSE(StructSettingsID<UnitRecord>(a) == StructSettingsID<UnitRecord>(b));
}

TEST(SettingsIDCallbacks, TheEngineCallbackKeepsTheIdForAnEmptyText)
{
    const Guid a = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    UnitId id(a);
    // Clears the text but not the GUID behind it. The callback treats an empty text as nothing to
    // decode and keeps the id; reading JSON behaves differently, as the Populate test shows.
    id.I.clear();
    id.OnAfterDeserialize();
    EXPECT_EQ(id.GetID(), a);

    id.I = "bad";
    EXPECT_THROW(id.OnAfterDeserialize(), ShortGuidLengthError);
    EXPECT_EQ(id.GetID(), a) << "a failed decode leaves the id";

    id.I = "MyIRAFVEd2aImaq7zN3u_w";
    // Starts from an empty id, so the comparison proves that the text was decoded and not that an
    // old value survived.
    UnitId decoded;
    decoded.I = id.I;
    decoded.OnAfterDeserialize();
    EXPECT_EQ(decoded.GetID(), a);
}

TEST(SettingsIDJson, ReadsTheShortTextAndRunsTheJsonCallback)
{
    const Guid a = Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    Army army;
    army.Leader = UnitId(a);
    army.Favourite = StructSettingsID<UnitRecord>(a);
    EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(army),
              R"({"Leader":{"I":"MyIRAFVEd2aImaq7zN3u_w"},"Ranks":[],"Favourite":{"I":"MyIRAFVEd2aImaq7zN3u_w"}})");

    // An empty text gives the empty id even over an id that was set.
    Engine::Reflect::FieldJson::Populate(R"({"Leader":{"I":""},"Favourite":""})", army);
    // Here an empty text overwrites the id that was set, in the object form for Leader and as
    // plain text for Favourite.
    EXPECT_TRUE(army.Leader.GetID().IsEmpty());
    EXPECT_TRUE(army.Favourite.GetID().IsEmpty());

    // Both the object form and the plain text are read.
    auto read = Engine::Reflect::FieldJson::FromJson<Army>(
        R"({"Leader":"MyIRAFVEd2aImaq7zN3u_w","Ranks":[{"I":"MyIRAFVEd2aImaq7zN3u_w"}]})");
    EXPECT_EQ(read.Leader.GetID(), a);
    // Stops the test if the list is empty, since reading element 0 would then be undefined.
    ASSERT_EQ(read.Ranks.size(), 1u);
    EXPECT_EQ(read.Ranks[0].GetID(), a);
}

TEST(SettingsIDJson, AMalformedIdIsAFormatErrorAtItsPlace)
{
    try
    {
        // The text differs from the valid one in its last character, so the length is right and
        // the content is what gets refused.
        Engine::Reflect::FieldJson::FromJson<Army>(R"({"Ranks":[{"I":"MyIRAFVEd2aImaq7zN3u_x"}]})");
        ADD_FAILURE() << "accepted";
    }
    catch (const Engine::Reflect::FormatError& error)
    {
        // The path stops at the list element and does not add the member "I".
        EXPECT_EQ(error.Path(), "Ranks[0]");
        EXPECT_NE(error.Reason().find("MyIRAFVEd2aImaq7zN3u_x"), std::string::npos);
    }
    // A number is neither of the two accepted forms, the object and the plain text.
    EXPECT_THROW(Engine::Reflect::FieldJson::FromJson<Army>(R"({"Leader":12})"), Engine::Reflect::FormatError);
}
