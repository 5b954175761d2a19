/*
 * Checks that an addressable collection knows its entries from the start but loads the record
 * behind an entry only on request. The fixture fills a small card collection from JSON and points
 * the asset catalogue at test content; each test then watches the catalogue's load state and user
 * counts, the setting context or the log. The entry ids appear in two spellings, long for the
 * expectations and short in the JSON.
 */
#include "game/Settings/AddressableSettingsCollection.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Settings/SettingsAssets.h"
#include "framework/Settings/SettingsTypes.h"

#include <gtest/gtest.h>

using namespace Korvel::Framework::Settings;
using Scripts::Runtime::Settings::AddressableSettingEntry;
using Scripts::Runtime::Settings::AddressableSettingsCollection;

namespace
{
    // Stands in for a real setting: it records how the collection calls it instead of running the
    // base class's Initialize and DeInitialize.
    class CardRecord final : public SettingObject
    {
    public:
        KORVEL_SETTING(CardRecord, SettingObject);

        int Cost = 0;
        std::string InitializedAs;
        // A counter rather than a flag, so a second DeInitialize of the same record would show.
        int DeInitialized = 0;

        void Initialize(std::string parentName, SettingContext* settingContext) override
        {
            (void)settingContext;
            InitializedAs = std::move(parentName);
        }
        void DeInitialize() override { ++DeInitialized; }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<CardRecord>("CardRecord")
                .Base<SettingObject>()
                .Field("Cost", &CardRecord::Cost);
        }
    };

    // Not derived from CardRecord, so an asset of this class cannot be handed out by a collection
    // of CardRecord.
    class SpellCardRecord final : public SettingObject
    {
    public:
        KORVEL_SETTING(SpellCardRecord, SettingObject);

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<SpellCardRecord>("SpellCardRecord").Base<SettingObject>();
        }
    };

    // Payloads for the card assets: the text "payload:" + key.
    class CardCollection final : public AddressableSettingsCollection<CardRecord, std::string>
    {
    public:
        KORVEL_SETTING(CardCollection, AddressableSettingsCollection<CardRecord, std::string>);

    protected:
        std::string GetAssetDirectory() const override { return "cards"; }
        bool TryGetPayload(const std::string& key, std::string& payload) override
        {
            // The prefix test also turns away the empty key of the "Unset" entry, which is why its
            // payload is null. "cards/Archer" passes and gives "payload:cards/Archer".
            if (!key.starts_with("cards/"))
                return false;
            payload = "payload:" + key;
            return true;
        }

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<CardCollection>("CardCollection")
                .Base<AddressableSettingsCollection<CardRecord, std::string>>();
        }
    };

    // The same four ids as the m_Guid values in Entries, in the same order. Both spellings have to
    // be changed together.
    const Guid KnightId = Guid::Parse("d09c5257-b1ff-5ba6-b1da-5a00fb499a3e");
    const Guid ArcherId = Guid::Parse("75cfef96-811b-514d-8ab2-13f00d21b5b2");
    const Guid SpellId = Guid::Parse("dba2f405-d1aa-5736-98bd-a001b77f5c96");
    const Guid EmptyId = Guid::Parse("fb8addc3-26d0-591b-a16e-4f6db24dd19d");

    // The four entries cover a normal record twice, a record of another class (Fireball) and an
    // empty reference (Unset).
    const char* Entries = R"({"ID": "B8UCB5nRsVCIP0PrwEnQKw", "m_Entries": [
        {"m_Name": "Knight", "m_Guid": "V1Kc0P-xplux2loA-0maPg", "m_Reference": "cards/Knight"},
        {"m_Name": "Archer", "m_Guid": "lu_PdRuBTVGKshPwDSG1sg", "m_Reference": "cards/Archer"},
        {"m_Name": "Fireball", "m_Guid": "BfSi26rRNleYvaABt39clg", "m_Reference": "cards/Fireball"},
        {"m_Name": "Unset", "m_Guid": "w92K-9AmG1mhbk9tsk3RnQ", "m_Reference": ""}]})";

    class AddressableSettingsCollectionTest : public ::testing::Test
    {
    protected:
        AddressableSettingsCollectionTest()
        {
            // Both record classes are registered before a test can load an asset of either.
            SettingsTypes::Register<CardRecord>("CardRecord");
            SettingsTypes::Register<SpellCardRecord>("SpellCardRecord");
            catalog.SetContentRoot(std::string(ZELVAN_TEST_DIR) + "/fixtures/content");
            Engine::Reflect::FieldJson::Populate(Entries, *cards);
            cards->CompleteDeserialization();
        }
        ~AddressableSettingsCollectionTest() override
        {
            // Also runs after tests that never initialized the collection, and a second time after
            // the test that calls DeInitialize itself, so DeInitialize has to tolerate both.
            cards->DeInitialize();
            Engine::Reflect::TypeRegistry::Reset();
        }

        // Members are constructed in this order and destroyed in reverse: the runtime is there
        // before Catalog::Current is asked and before the collection is created, and it goes last.
        Engine::Testing::HeadlessRuntime runtime;
        Engine::Catalog& catalog = Engine::Catalog::Current();
        SettingContext context;
        std::shared_ptr<CardCollection> cards = Engine::DataAsset::Create<CardCollection>();
    };
} // namespace

TEST_F(AddressableSettingsCollectionTest, LoadsARecordOnlyWhenAskedAndOnce)
{
    cards->Initialize("Settings/Cards", &context);
    EXPECT_EQ(cards->Count(), 4);
    EXPECT_EQ(cards->GetChildKeys(), (std::vector<Guid>{KnightId, ArcherId, SpellId, EmptyId}));
    EXPECT_FALSE(cards->CanAddChild());

    // An unknown id gives null and must not load anything as a side effect.
    EXPECT_EQ(cards->GetSetting(Guid::NewGuid()), nullptr);
    EXPECT_FALSE(catalog.IsLoaded("cards/Knight"));

    CardRecord* knight = cards->GetSetting(KnightId);
    ASSERT_NE(knight, nullptr);
    // The 3 can only come from the loaded asset, since the class default is 0.
    EXPECT_EQ(knight->Cost, 3);
    EXPECT_EQ(knight->GetGuid(), KnightId) << "the short id is decoded after the catalogue's load";
    // The collection passes the entry's name as the parent name.
    EXPECT_EQ(knight->InitializedAs, "Knight");
    EXPECT_TRUE(catalog.IsLoaded("cards/Knight"));
    EXPECT_FALSE(catalog.IsLoaded("cards/Archer"));

    EXPECT_EQ(cards->GetSetting(KnightId), knight);
    EXPECT_EQ(cards->GetChild(KnightId), knight);
    // Two GetSetting calls and one GetChild add up to a single user, so a repeated request must
    // not take another hold on the asset.
    EXPECT_EQ(catalog.UserCount("cards/Knight"), 1);
}

TEST_F(AddressableSettingsCollectionTest, FilesTheEntriesAndTheirPayloads)
{
    cards->Initialize("Settings/Cards", &context);

    auto* entry = context.Get<AddressableSettingEntry>(ArcherId);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetName(), "Archer");
    EXPECT_FALSE(catalog.IsLoaded("cards/Archer")) << "filing an entry does not load its record";
    // Starts as null so that the comparison below proves TryGetParent filled it.
    ISettingsCollection* parent = nullptr;
    EXPECT_TRUE(context.TryGetParent(entry, parent));
    EXPECT_EQ(parent, cards.get());

    ASSERT_NE(cards->GetPayload(ArcherId), nullptr);
    EXPECT_EQ(*cards->GetPayload(ArcherId), "payload:cards/Archer");
    EXPECT_EQ(cards->GetPayload(EmptyId), nullptr);
    EXPECT_EQ(cards->GetPayload(Guid::NewGuid()), nullptr);
}

TEST_F(AddressableSettingsCollectionTest, WalksEveryRecordWithNullForOtherClassesAndEmptyReferences)
{
    cards->Initialize("Settings/Cards", &context);
    Engine::Log::ScopedCapture log;
    std::vector<std::string> walked;
    // The walk yields a null for a record it cannot supply instead of skipping it, so positions
    // still match the entries.
    for (CardRecord* card : *cards)
        walked.push_back(card != nullptr ? card->GetName() : "-");
    // Fireball gives "-" because of its class, Unset because it has no reference.
    EXPECT_EQ(walked, (std::vector<std::string>{"Knight", "Archer", "-", "-"}));
    // The count covers the whole walk, so the record of the other class must not log an error
    // either.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u) << "an empty reference is no error";
    // Valid indexes are 0 to 3; one past the end or below zero gives null and does not throw.
    EXPECT_EQ((*cards)[7], nullptr);
    EXPECT_EQ((*cards)[-1], nullptr);
}

TEST_F(AddressableSettingsCollectionTest, DeInitializeReleasesTheLoadedRecords)
{
    cards->Initialize("Settings/Cards", &context);
    CardRecord* knight = cards->GetSetting(KnightId);
    ASSERT_NE(knight, nullptr);
    // This extra owner keeps the record alive after the collection lets go of it, so its counter
    // can still be read. The knight pointer alone would not.
    auto kept = std::static_pointer_cast<CardRecord>(knight->shared_from_this());

    cards->DeInitialize();

    EXPECT_EQ(kept->DeInitialized, 1);
    // The extra owner holds the object, not the catalogue entry, so the asset still counts as
    // unused and unloaded.
    EXPECT_EQ(catalog.UserCount("cards/Knight"), 0);
    EXPECT_FALSE(catalog.IsLoaded("cards/Knight"));
    EXPECT_EQ(context.Get<AddressableSettingEntry>(), nullptr) << "the entries are unfiled";
}

TEST_F(AddressableSettingsCollectionTest, ARepeatedEntryIdIsAnError)
{
    // Names and references differ, so the repeated id alone has to cause the error.
    auto doubled = Engine::DataAsset::Create<CardCollection>();
    Engine::Reflect::FieldJson::Populate(R"({"m_Entries": [
        {"m_Name": "A", "m_Guid": "V1Kc0P-xplux2loA-0maPg", "m_Reference": "cards/Knight"},
        {"m_Name": "B", "m_Guid": "V1Kc0P-xplux2loA-0maPg", "m_Reference": "cards/Archer"}]})",
                                         *doubled);
    EXPECT_THROW(doubled->Initialize("Settings/Cards", &context), std::invalid_argument);
    // Initialize may have stopped partway, and the context outlives this local collection, so it
    // is closed explicitly.
    doubled->DeInitialize();
}

TEST_F(AddressableSettingsCollectionTest, EntriesReadAndWriteTheirShortIds)
{
    auto read = Engine::DataAsset::Create<CardCollection>();
    try
    {
        // The first entry's id is only spaces and is accepted; the second is malformed, so the
        // reported path has to be index 1.
        Engine::Reflect::FieldJson::Populate(
            R"({"m_Entries": [{"m_Name": "A", "m_Guid": "  "}, {"m_Name": "B", "m_Guid": "V1Kc0P-xplux2loA-0maPx"}]})",
            *read);
        ADD_FAILURE() << "a malformed entry id was accepted";
    }
    catch (const Engine::Reflect::FormatError& error)
    {
        EXPECT_EQ(error.Path(), "m_Entries[1]");
        EXPECT_NE(error.Reason().find("m_Guid"), std::string::npos);
    }

    // The same object is filled again after the failed attempt. A size of 1 shows that the entries
    // are replaced, not appended to what the first try left.
    Engine::Reflect::FieldJson::Populate(R"({"m_Entries": [{"m_Name": "A", "m_Guid": " "}]})", *read);
    ASSERT_EQ(read->Entries().size(), 1u);
    EXPECT_TRUE(read->Entries()[0].GetGuid().IsEmpty()) << "a blank id is no id";

    AddressableSettingEntry entry("Knight", KnightId, Engine::AssetRef("cards/Knight"));
    // Pins the field order and the short spelling of the id, both of which are part of the written
    // format.
    EXPECT_EQ(Engine::Reflect::FieldJson::ToValue(entry).dump(),
              R"({"m_Name":"Knight","m_Guid":"V1Kc0P-xplux2loA-0maPg","m_Reference":"cards/Knight"})");
    // KnightId is already this entry's id, and the call is refused all the same.
    EXPECT_THROW(entry.SetGuid(KnightId, "text"), std::logic_error);
}
