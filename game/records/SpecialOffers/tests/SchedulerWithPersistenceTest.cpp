/*
 * Checks how a scheduler creates, reads back, saves and replaces the record it keeps in Prefs.
 * StoredScheduler gives inert answers in the offer hooks, so only the record handling is at work.
 * Make points a scheduler at a settings key and runs Initialize; the tests then call OnStart,
 * after which PersistentData is there to use. Prefs holds the state that outlives a scheduler, so
 * the tests prepare or inspect its raw text next to the record in memory.
 */
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/storage/Prefs.h"
#include "game/RecordsTesting/SpecialOfferSchedulerFixtures.h"
#include "game/SpecialOffers/SpecialOffersSchedulerWithPersistence.h"

using namespace SpecialOffersTesting;
using Engine::Storage::Prefs;

namespace
{
    // The name given in Describe is the JSON key, so it must match the "Shown" in the literal
    // texts the tests store.
    struct ShownRecord
    {
        int32_t Shown = 0;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ShownRecord>("ShownRecord").Field("Shown", &ShownRecord::Shown);
        }
    };

    class StoredScheduler final
        : public Engine::DataAssetOf<StoredScheduler, SpecialOffersSchedulerWithPersistence<TestSetting, ShownRecord>>
    {
    public:
        // Counts runs of the initializing hook; one Initialize is expected to give exactly one,
        // with or without a payload.
        int Initializing = 0;

    protected:
        bool OnShouldAddOffer(const SpecialOfferPayload&, Engine::DateTime, const ISpecialOfferConditions&,
                              const SpecialOfferList&) override
        {
            return false;
        }
        std::shared_ptr<ISpecialOffer> OnGetNewOffer(TestSetting&, const SpecialOfferList&,
                                                     const SpecialOfferList&) override
        {
            return nullptr;
        }
        void OnInitializing(Scripts::Runtime::Boothstrap::IZelvanGameContext&, SpecialOfferPayload&) override
        {
            ++Initializing;
        }
    };

    class SchedulerWithPersistenceTest : public SchedulerTest
    {
    protected:
        std::shared_ptr<StoredScheduler> Make(const std::string& key)
        {
            auto scheduler = Engine::DataAsset::Create<StoredScheduler>();
            // The reference has to be set before Initialize, because HasStorage is already settled
            // when Make returns.
            scheduler->m_SettingReference = Engine::AssetRef(key);
            scheduler->Initialize(Context);
            return scheduler;
        }
    };
} // namespace

TEST_F(SchedulerWithPersistenceTest, NothingStoredEndsTheStartWithASavedDefaultRecord)
{
    AddSetting("G1", {TestDefinition({Offer("a")}, 0)});
    auto scheduler = Make("G1");
    EXPECT_EQ(scheduler->Initializing, 1);
    ASSERT_TRUE(scheduler->HasStorage());
    // Initialize alone writes nothing; the default record reaches Prefs in OnStart.
    EXPECT_FALSE(Prefs::HasKey("Setting_G1"));

    scheduler->OnStart();
    ASSERT_NE(scheduler->PersistentData(), nullptr);
    EXPECT_EQ(scheduler->PersistentData()->Shown, 0);
    ASSERT_TRUE(Prefs::HasKey("Setting_G1")) << "kept under the settings asset's name";

    scheduler->PersistentData()->Shown = 3;
    scheduler->SaveData();
    // Parsing the stored text, not the live record, shows that SaveData wrote the changed value.
    EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<ShownRecord>(Prefs::GetString("Setting_G1")).Shown, 3);
}

TEST_F(SchedulerWithPersistenceTest, AStoredRecordIsReadBack)
{
    AddSetting("G1", {TestDefinition({Offer("a")}, 0)});
    // The text must be stored before OnStart reads it. 5 differs from the default 0, so a freshly
    // made record could not pass.
    Prefs::SetString("Setting_G1", R"({"Shown": 5})");
    auto scheduler = Make("G1");
    scheduler->OnStart();
    ASSERT_NE(scheduler->PersistentData(), nullptr);
    EXPECT_EQ(scheduler->PersistentData()->Shown, 5);
}

TEST_F(SchedulerWithPersistenceTest, SchedulersWithoutPayloadsKeepNoRecordRatherThanShareOne)
{
    Engine::Log::ScopedCapture log;
    // G7 and G8 are not added to the catalogue, so neither scheduler finds a payload to name its
    // record after. The two starts log two errors in total, yet the initializing hook still runs.
    auto first = Make("G7");
    auto second = Make("G8");
    EXPECT_FALSE(first->HasStorage());
    EXPECT_FALSE(second->HasStorage());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    EXPECT_EQ(second->Initializing, 1);

    first->OnStart();
    second->OnStart();
    ASSERT_NE(first->PersistentData(), nullptr) << "it still has a record to work with";
    first->PersistentData()->Shown = 1;
    first->SaveData();
    EXPECT_FALSE(Prefs::HasKey(""));
    // The first scheduler's record holds 1 by now, so 0 here shows that the two work on separate
    // records.
    EXPECT_EQ(second->PersistentData()->Shown, 0);
}

TEST_F(SchedulerWithPersistenceTest, ARecordThatCannotBeReadIsReplacedByANewOneSavedAtOnce)
{
    AddSetting("G1", {TestDefinition({Offer("a")}, 0)});
    Prefs::SetString("Setting_G1", "{ not json");
    auto scheduler = Make("G1");
    scheduler->OnStart();
    ASSERT_NE(scheduler->PersistentData(), nullptr);
    EXPECT_EQ(scheduler->PersistentData()->Shown, 0);
    // The default record is expected in Prefs without a call to SaveData. The old text moves to
    // the same key with "_corrupt" added, so replacing it loses nothing.
    EXPECT_EQ(Engine::Reflect::FieldJson::FromJson<ShownRecord>(Prefs::GetString("Setting_G1")).Shown, 0);
    EXPECT_EQ(Prefs::GetString("Setting_G1_corrupt"), "{ not json") << "the unreadable text is kept aside";
}
