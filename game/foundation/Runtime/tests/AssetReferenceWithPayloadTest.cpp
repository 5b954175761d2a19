/*
 * Exercises references that look in a payload catalogue first and load the asset when no payload
 * answers. The fixture registers the test types and points the asset catalogue at the test
 * content; a test then loads the payload catalogue, which registers itself as the one static
 * instance that lookups go through. That instance outlives a single reference, so the fixture
 * clears it after each test. The keys recorded by ThingReference show when a lookup took place and
 * when a kept answer was used.
 */
#include "PayloadFixtures.h"

#include "engine/assets/Catalog.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "game/Runtime/AssetReferenceWithPayloadUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace PayloadFixtures;
using Scripts::Runtime::AssetReferenceWithPayloadUtility;
using Strings = std::vector<std::string>;

namespace
{
    class PayloadTest : public ::testing::Test
    {
    protected:
        PayloadTest()
        {
            RegisterTypes();
            catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
        }
        // Without these resets a catalogue or type could leak into the next test, and one test
        // starts by expecting no registered catalogue. The body runs before the members are
        // destroyed, so the runtime still exists here.
        ~PayloadTest() override
        {
            ThingCatalogue::ResetInstance();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // The catalogue of the fixtures, registered.
        std::shared_ptr<ThingCatalogue> LoadCatalogue()
        {
            // The cast gives null for an asset of another class; the EXPECT lines report that but
            // do not stop the calling test.
            auto loaded = std::dynamic_pointer_cast<ThingCatalogue>(catalog.LoadPinned("catalogues/Things"));
            EXPECT_NE(loaded, nullptr);
            EXPECT_EQ(ThingCatalogue::GetInstance(), loaded.get());
            return loaded;
        }

        // Members are built in declaration order, so the runtime has to stay above the line that
        // asks for the current catalog.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
    };
} // namespace

TEST(DeducePayloadKey, TheGuidWithTheSubObjectNameWhenThereIsOne)
{
    struct Case
    {
        const char* guid;
        const char* sub;
        bool found;
        const char* key;
    };
    // A blank sub-object name counts as none, so "G" with "  " gives "G"; a blank GUID fails even
    // when a sub-object name is given.
    const Case cases[] = {
        {"G", "S", true, "G-S"}, {"G", "", true, "G"},    {"G", "  ", true, "G"},
        {"", "S", false, ""},    {" \t", "S", false, ""},
    };
    for (const Case& c : cases)
    {
        // The old text shows that a failed call empties the key instead of leaving it alone.
        std::string key = "old";
        EXPECT_EQ(AssetReferenceWithPayloadUtility::DeducePayloadKey(c.guid, c.sub, key), c.found) << c.guid;
        EXPECT_EQ(key, c.key) << c.guid << "|" << c.sub;
    }
    std::string key = "old";
    EXPECT_FALSE(AssetReferenceWithPayloadUtility::DeducePayloadKey(nullptr, key));
    const Engine::AssetRef reference("things/Knight", "Portrait");
    EXPECT_TRUE(AssetReferenceWithPayloadUtility::DeducePayloadKey(&reference, key));
    EXPECT_EQ(key, "things/Knight-Portrait");
}

TEST_F(PayloadTest, AReferenceAsksForTheKeyWithItsSubObjectFirstThenForItsGuid)
{
    LoadCatalogue();
    ThingReference withSub("G", "S");
    std::shared_ptr<ThingPayload> payload;
    EXPECT_FALSE(withSub.GetPayload(payload));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(withSub.Asked, (Strings{"G-S", "G"}));

    // With no sub-object the first key is already the bare GUID, so a miss asks for "G" twice.
    ThingReference plain("G");
    EXPECT_FALSE(plain.GetPayload(payload));
    EXPECT_EQ(plain.Asked, (Strings{"G", "G"}));

    ThingReference blank("  ");
    EXPECT_FALSE(blank.GetPayload(payload));
    EXPECT_TRUE(blank.Asked.empty()) << "a blank GUID never reaches the catalogue";
    EXPECT_EQ(blank.Asset(), nullptr);
}

TEST_F(PayloadTest, APayloadAnswersWithoutLoadingTheAssetAndIsKeptUntilReleased)
{
    LoadCatalogue();
    ThingReference knight("things/Knight");
    EXPECT_EQ(knight.Id(), 7) << "the later entry with a key replaces the earlier one";
    EXPECT_EQ(knight.Title(), "Knight, later entry");
    EXPECT_EQ(knight.Asked, (Strings{"things/Knight"})) << "a hit is cached";
    EXPECT_FALSE(catalog.IsLoaded("things/Knight"));

    // Releasing drops the kept payload even though no asset was loaded, so the next Id() adds a
    // second entry to Asked.
    knight.ReleaseAsset();
    EXPECT_EQ(knight.Id(), 7);
    EXPECT_EQ(knight.Asked, (Strings{"things/Knight", "things/Knight"})) << "released, it looks again";
}

TEST_F(PayloadTest, WithoutAPayloadTheAssetIsLoadedOnceAndAMissIsAskedAgain)
{
    LoadCatalogue();
    ThingReference scout("things/Scout");
    EXPECT_EQ(scout.Id(), 3);
    EXPECT_TRUE(catalog.IsLoaded("things/Scout"));
    EXPECT_EQ(catalog.UserCount("things/Scout"), 1);
    EXPECT_EQ(scout.Title(), "Scout");
    EXPECT_EQ(catalog.UserCount("things/Scout"), 1) << "one load per reference";
    // A miss costs two lookups and is not remembered: Id() and Title() each ask for the key and
    // then for the GUID, 2 + 2 = 4, although the asset is already loaded by the second call.
    EXPECT_EQ(scout.Asked.size(), 4u);

    scout.ReleaseAsset();
    EXPECT_EQ(catalog.UserCount("things/Scout"), 0);
    EXPECT_FALSE(catalog.IsLoaded("things/Scout"));

    Engine::Log::ScopedCapture log;
    ThingReference missing("things/Missing");
    EXPECT_EQ(missing.Id(), -1) << "a failed load gives the default";
    EXPECT_EQ(missing.Title(), "");
}

TEST_F(PayloadTest, AReferenceMadeFromAnAssetIsNotSetAndAnswersFromTheAsset)
{
    LoadCatalogue();
    auto thing = Engine::DataAsset::Create<Thing>();
    thing->Id = 12;
    thing->Title = "Made here";
    ThingReference reference(thing);
    EXPECT_FALSE(reference.IsSet());
    EXPECT_FALSE((Scripts::Runtime::IsSetSafe<Thing, ThingPayload>(nullptr)));
    std::shared_ptr<ThingPayload> payload;
    EXPECT_FALSE(reference.GetPayload(payload));
    // No payload is found for a reference without a key, so the value comes from the asset it was
    // given.
    EXPECT_EQ(reference.Id(), 12);
    EXPECT_EQ(reference.Title(), "Made here");
    EXPECT_EQ(reference.ToString(), "[]");

    reference.ReleaseAsset();
    EXPECT_EQ(reference.Asset(), nullptr) << "released, it has no way to load the asset again";
    EXPECT_EQ(reference.Id(), -1);
}

TEST_F(PayloadTest, TheNestedFormAnswersFromSomethingTheAssetHolds)
{
    LoadCatalogue();
    ThingReference scout("things/Scout");
    // This would return "payload" if the catalogue had an entry for the scout, so the results
    // below show that the payload path was not taken.
    const auto title = [](const ThingPayload&) { return std::string("payload"); };
    const auto length = [](const std::string& text) { return text + "!"; };
    // The second function picks a part of the asset by pointer and the third converts it: "Scout"
    // becomes "Scout!".
    EXPECT_EQ(scout.GetValue(
                  title, [](const Thing& t) { return &t.Title; }, length, std::string("none")),
              "Scout!");
    // A null pointer from the picking function gives the default, and the conversion is not
    // applied to it.
    EXPECT_EQ(scout.GetValue(
                  title, [](const Thing&) -> const std::string* { return nullptr; }, length, std::string("none")),
              "none");
    // The asset is loaded by now and has a title, yet this form still gives the default because it
    // does not consult the asset.
    EXPECT_EQ(scout.GetValue(title, std::string("none")), "none") << "the payload-only form";
}

TEST_F(PayloadTest, TheCatalogueAnswersByKeyAndClassOnceRegistered)
{
    EXPECT_EQ(ThingCatalogue::GetInstance(), nullptr);
    std::shared_ptr<ThingPayload> payload;
    EXPECT_THROW(ThingCatalogue::TryGet("things/Knight", payload), std::logic_error);
    ThingReference knight("things/Knight");
    EXPECT_THROW(knight.Id(), std::logic_error) << "a lookup before any catalogue is an error, not a miss";

    auto catalogue = LoadCatalogue();
    EXPECT_EQ(ThingCatalogue::Get("things/Knight")->Id, 7);
    EXPECT_EQ(ThingCatalogue::Get("things/Nothing"), nullptr);
    EXPECT_EQ(ThingCatalogue::Get<OtherThingPayload>("things/Archer")->Extra, 5);

    std::shared_ptr<OtherThingPayload> other;
    // True means that the key exists, not that the pointer is usable, so a caller asking for a
    // derived class must still check for null.
    EXPECT_TRUE(ThingCatalogue::TryGet<OtherThingPayload>("things/Knight", other))
        << "the key is there, though the payload is of another class";
    EXPECT_EQ(other, nullptr);
    EXPECT_FALSE(ThingCatalogue::TryGet<OtherThingPayload>("things/Nothing", other));

    Engine::Log::ScopedCapture log;
    // Creating a catalogue is enough to make it try to register; the capture starts just before,
    // so the one warning counted comes from this attempt.
    auto second = Engine::DataAsset::Create<ThingCatalogue>();
    EXPECT_EQ(ThingCatalogue::GetInstance(), catalogue.get()) << "the first registered catalogue stays";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(PayloadTest, ACatalogueWritesItsEntriesSortedByKeyAndGoesWithItsAsset)
{
    {
        auto catalogue = Engine::DataAsset::Create<ThingCatalogue>();
        auto payload = [](int32_t id)
        {
            auto made = std::make_shared<ThingPayload>();
            made->Id = id;
            return made;
        };
        catalogue->SetPayload("b", payload(2));
        catalogue->SetPayload("c", payload(3));
        catalogue->SetPayload("a", payload(1));
        // Setting "b" again replaces its payload, so the output has three entries and "b" carries
        // 4, not 2.
        catalogue->SetPayload("b", payload(4));
        // Called by hand before the conversion to JSON; the entries were set in the order b, c, a
        // and are expected as a, b, c.
        catalogue->OnBeforeSerialize();
        EXPECT_EQ(
            Engine::Reflect::FieldJson::ToJson(*catalogue),
            R"({"m_Entries":[{"Key":"a","Payload":{"Id":1,"Title":""}},{"Key":"b","Payload":{"Id":4,"Title":""}},)"
            R"({"Key":"c","Payload":{"Id":3,"Title":""}}]})");
        EXPECT_EQ(ThingCatalogue::Get("b")->Id, 4);
    }
    // The block above ends the life of the shared pointer that held the catalogue, which is what
    // takes it out of registration.
    EXPECT_EQ(ThingCatalogue::GetInstance(), nullptr) << "a destroyed catalogue is no longer registered";
}

TEST_F(PayloadTest, AHolderLoadsItsCatalogueAndPutsItsObjectAside)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Catalogues");
    // The object is inactive while the holder is added, so the link is in place before activation
    // sets the holder to work.
    object->SetActive(false);
    auto* holder = object->AddComponent<ThingCatalogueHolder>();
    holder->Catalogue = Engine::AssetLink<ThingCatalogue>("catalogues/Things");
    object->SetActive(true);
    // ASSERT is needed because two null pointers would pass the comparison below.
    ASSERT_NE(ThingCatalogue::GetInstance(), nullptr);
    EXPECT_EQ(ThingCatalogue::GetInstance(), holder->Catalogue.Get());
    EXPECT_FALSE(object->ActiveSelf());
}
