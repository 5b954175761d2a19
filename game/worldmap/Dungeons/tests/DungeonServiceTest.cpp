/*
 * Tests the dungeon service from settings and saved text through unlocking, entering, progress,
 * finishing and rewards. A test loads settings built as JSON, starts a service wired to fakes,
 * drives it by direct calls or published messages, and then checks records, recorded calls and the
 * saved text. LoadSettings comes before Start, because it stops the running service and resets the
 * global registries. A restart with the text saved by an earlier run shows what survives.
 */
#include "game/Dungeons/DungeonService.h"

#include "engine/log/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/storage/Prefs.h"
#include "framework/Core/Messages.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/CombatTesting/InMemoryBattleProgress.h"
#include "game/Currencies/ICurrencyInventory.h"
#include "game/Dungeons/DungeonClassExtensions.h"
#include "game/Events/ChannelId.h"
#include "game/FoundationTesting/RecordingCommands.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Map/IMapService.h"
#include "game/Map/Interactables/DynamicMapInteractableSettings.h"
#include "game/Map/MapSettings.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/ProfileTesting/InMemoryArmy.h"
#include "game/RecordsTesting/ChestRollsRecorder.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/ChestRewardPreview.h"
#include "game/Rewards/UpgradeCardRewardsDefinition.h"
#include "game/ScreensTesting/ScreenHolderLocatorStub.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/SettingsManager.h"
#include "game/WorldmapTesting/MapServiceStub.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Korvel::Framework::Settings;
using Korvel::Framework::Core::Messages;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Scripts::Runtime::Dungeons::DungeonClassExtensions;
using Scripts::Runtime::Dungeons::DungeonData;
using Scripts::Runtime::Dungeons::DungeonService;
using Scripts::Runtime::Dungeons::DungeonUserData;
using Scripts::Runtime::Events::ChannelId;
using Scripts::Runtime::Map::DungeonClass;
using Scripts::Runtime::Map::DungeonState;
using Scripts::Runtime::Settings::SettingsManager;
using Json = Engine::Reflect::Json::Any;

namespace
{
    using FakeWallet = Scripts::Testing::FakeWallet;

    using FakeProgress = Scripts::Testing::InMemoryBattleProgress;

    using FakeMaps = Scripts::Testing::MapServiceStub;

    // The service with the screens and the asset cache played by the test: each dungeon's map
    // has the id 100 + the dungeon's id.
    class TestDungeonService final : public DungeonService
    {
    public:
        ENGINE_DECLARE_BASES(TestDungeonService, DungeonService);

        // One shown map; the defaulted comparison lets a whole list of them be checked with a
        // single EXPECT_EQ.
        struct Shown
        {
            int32_t MapId;
            bool Waited;
            bool operator==(const Shown&) const = default;
        };
        std::vector<Shown> Screens;
        // The object records each shown map was loaded with in place of its own (or none).
        std::vector<std::shared_ptr<const Scripts::Runtime::Map::Interactables::MapInteractablesSettings>> Overrides;
        // Keyed by map id. A map that is not in here yields null, which is how a test plays
        // settings that are not in the cache.
        std::map<int32_t, std::shared_ptr<Scripts::Runtime::Map::MapSettings>> Cached;
        // What the dungeon maps' settings load as; plain settings when unset.
        std::shared_ptr<Scripts::Runtime::Map::MapSettings> Loading;
        // The callback of the map shown last; a test calls it to play the player leaving. It is
        // empty until a map was shown, and calling it then would throw std::bad_function_call.
        std::function<void()> OnMapLeft;

    protected:
        const Scripts::Runtime::Map::MapDefinition* DungeonMap(const DungeonData& record) override
        {
            // Each map is made on first request and kept in m_Maps, so the raw pointer returned
            // stays valid as long as this service and is the same for repeated requests. Dungeon
            // 12 gets map 112.
            auto& map = m_Maps[record.ID];
            if (map == nullptr)
            {
                map = std::make_shared<Scripts::Runtime::Map::MapDefinition>();
                map->Id = 100 + record.ID;
            }
            return map.get();
        }
        Engine::Task<> ShowMapScreen(Scripts::Runtime::Screens::MapScreenData data, bool waitForShow) override
        {
            // Only records the request and never suspends, so that Run can expect a finished task.
            // Screens and Overrides grow together: the same index in both belongs to the same
            // shown map.
            Screens.push_back({data.MapSetup.Map->Id, waitForShow});
            Overrides.push_back(data.MapSetup.InteractableSettingsOverride);
            OnMapLeft = data.OnMapLeft;
            co_return;
        }
        std::shared_ptr<Scripts::Runtime::Map::MapSettings> LoadedMapSettings(int32_t mapId) override
        {
            auto found = Cached.find(mapId);
            return found != Cached.end() ? found->second : nullptr;
        }
        Engine::Task<std::shared_ptr<Scripts::Runtime::Map::MapSettings>> LoadMapSettingsAsync(
            const Scripts::Runtime::Map::MapDefinition&) override
        {
            // Read anew on each call, so a test can swap the settings between two entries.
            co_return Loading != nullptr ? Loading : std::make_shared<Scripts::Runtime::Map::MapSettings>();
        }

    private:
        std::map<int32_t, std::shared_ptr<Scripts::Runtime::Map::MapDefinition>> m_Maps;
    };

    // Adds the type name and a new unique ID to the given fields. This ID is the record's own key
    // and differs, by its spelling too, from the numeric Id that Dungeon passes in.
    Json Record(const std::string& type, Json fields = Json::object())
    {
        fields["$type"] = type;
        fields["ID"] = GuidExtensions::ToShortGuid(Guid::NewGuid());
        return fields;
    }

    // The price carries an amount only; its currency is filled in by LoadSettings once the
    // settings objects exist.
    Json Dungeon(int id, DungeonClass dungeonClass, int price = 150)
    {
        return Record(
            "DungeonSettings",
            {{"Id", id}, {"DungeonClass", static_cast<int>(dungeonClass)}, {"UnlockCost", {{"Amount", price}}}});
    }

    // Shared by the currency object and the wallet balance, so that a price in this currency is
    // paid from what Gems() refers to.
    constexpr int32_t GemsId = 2;

    // Owns the fakes and at most one running service. The fakes are declared ahead of the context
    // and the service, so they are destroyed after them and the raw pointers handed out in Start
    // stay valid.
    class DungeonServiceTest : public ::testing::Test
    {
    protected:
        DungeonServiceTest()
        {
            // The registries are global to the process, so whatever an earlier test left there has
            // to go first.
            Reset();
            m_Gems->SetId(GemsId);
            Army.Score = 1234;
        }
        ~DungeonServiceTest() override
        {
            // The service stops before the reset, because its records point to settings objects
            // held by the global settings.
            Stop();
            Reset();
        }

        static void Reset()
        {
            Messages::ClearAll();
            BaseSettingsManager::Reset();
            SettingsManager::ResetRegistry();
            SettingsAssets::Reset();
            Engine::Reflect::TypeRegistry::Reset();
            // Comes after the type registry was emptied, as registering earlier would be undone by
            // that reset.
            SettingsManager::RegisterTypes();
        }

        // Loads a registry whose dungeons are the given children; the running service stops.
        void LoadSettings(const std::vector<Json>& dungeons)
        {
            Stop();
            Reset();
            Json manager = Record("SettingsManager");
            manager["$children"] = Json::object();
            // Every asset name first gets an empty collection so that the registry is complete;
            // the Dungeons key is set to the real one below.
            for (auto name : SettingsManager::AssetNames)
                manager["$children"][std::string(name)] = Record("SettingsCollection");
            Json collection = Record("DungeonSettingsCollection");
            collection["$children"] = Json::object();
            for (size_t i = 0; i < dungeons.size(); ++i)
                collection["$children"]["Child" + std::to_string(i)] = dungeons[i];
            manager["$children"]["Dungeons"] = collection;
            // Kept in a member because the reader below captures this fixture and may be called
            // after LoadSettings has returned.
            m_Text = manager.dump();
            SettingsAssets::SetReader(
                [this](const std::string& address) -> std::optional<std::string>
                {
                    if (address == SettingsAssets::ManagerAddress)
                        return m_Text;
                    return std::nullopt;
                });
            BaseSettingsManager::LoadSetting("");
            // The JSON names no currency for the price, so it is set on the loaded objects here,
            // before a service starts and can sell anything.
            if (auto* all =
                    dynamic_cast<Scripts::Runtime::Settings::DungeonSettingsCollection*>(SettingsManager::Dungeons()))
                for (Miskana::Settings::DungeonSettings* settings : *all)
                    settings->UnlockCost.Currency = m_Gems;
        }

        // Reads the stored text under the same key that Start writes, so the result of one run can
        // be handed to the next.
        static std::string Saved() { return Engine::Storage::Prefs::GetString(DungeonUserData::PersistenceKey); }

        TestDungeonService& Start(const std::string& saved = {})
        {
            // In a call such as Start(Saved()) the argument is evaluated first, so the text is the
            // one from before this stop.
            Stop();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // The text is stored before the context starts the service, so that its load finds it.
            // An empty argument writes nothing.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(DungeonUserData::PersistenceKey, saved);
            m_Service = std::make_unique<TestDungeonService>();
            // Cleared before the start and not after it, since starting registers the claims still
            // open and a test wants to see exactly those.
            Commands.DungeonClaims.clear();
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // The flag is read only here, so a test has to set it before Start; changing it later
            // has no effect on the running service.
            if (WithChestRolls)
                m_Context->Start({Descriptor(&Army), Descriptor(&Screens), Descriptor(&Commands), Descriptor(&Progress),
                                  Descriptor(&Maps), Descriptor(&Wallet), Descriptor(&Rolls),
                                  Descriptor(m_Service.get())});
            else
                m_Context->Start({Descriptor(&Army), Descriptor(&Screens), Descriptor(&Commands), Descriptor(&Progress),
                                  Descriptor(&Maps), Descriptor(&Wallet), Descriptor(m_Service.get())});
            // The handlers are added once the start is done, so events raised during it would not
            // be listed. Each start makes a new service and thus adds them once, but Events itself
            // is not cleared.
            m_Service->OnDungeonEnter().Add([this](DungeonData* record)
                                            { Events.push_back("enter " + std::to_string(record->ID)); });
            m_Service->OnDungeonExit().Add([this](DungeonData* record)
                                           { Events.push_back("exit " + std::to_string(record->ID)); });
            return *m_Service;
        }

        void Stop()
        {
            // The service must still exist while the services are deinitialized, as the context
            // was given a plain pointer to it. Both pointers are null afterwards, which makes a
            // second Stop harmless.
            if (m_Context != nullptr)
                m_Context->Services().Deinitialize();
            m_Service.reset();
            m_Context.reset();
        }

        static void Run(Engine::Task<> task)
        {
            // The fakes finish at once, so a task still pending counts as a failure. A failed
            // ASSERT leaves this function only; the calling test goes on.
            ASSERT_TRUE(task.IsCompleted());
            task.Result();
        }

        // Returned by reference, so a test sets and reads the very balance the service pays from.
        int32_t& Gems() { return Wallet.Balances[GemsId]; }

        Scripts::Testing::InMemoryArmy Army;
        Scripts::Testing::ScreenHolderLocatorStub Screens;
        Scripts::Testing::RecordingCommands Commands;
        FakeProgress Progress;
        FakeMaps Maps;
        FakeWallet Wallet;
        // Registered by a start when set.
        bool WithChestRolls = false;
        Scripts::Testing::ChestRollsRecorder Rolls;
        std::vector<std::string> Events;

    private:
        std::shared_ptr<GameCurrency> m_Gems = std::make_shared<GameCurrency>();
        // Declared before the service and therefore destroyed after it, the same order as in Stop.
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::unique_ptr<TestDungeonService> m_Service;
        std::string m_Text;
    };
} // namespace

// Values 0 to 3 share campaign 1 and 4, 5 and 6 have one each. The first value past them, 7, must
// throw instead of falling back to a campaign.
TEST(DungeonClassExtensionsTest, EachClassBelongsToItsCampaignAndAnotherValueIsOutOfRange)
{
    std::vector<int32_t> campaigns;
    for (int32_t value = 0; value <= 6; ++value)
        campaigns.push_back(DungeonClassExtensions::GetCampaignId(static_cast<DungeonClass>(value)));
    EXPECT_EQ(campaigns, (std::vector<int32_t>{1, 1, 1, 1, 2, 3, 4}));
    // The message is checked too, for the parameter's name and the bad value, which EXPECT_THROW
    // alone could not do.
    try
    {
        DungeonClassExtensions::GetCampaignId(static_cast<DungeonClass>(7));
        FAIL() << "no error";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_NE(std::string(error.what()).find("dungeonClass"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("7"), std::string::npos);
    }
}

// The first run leaves dungeon 3 locked and saves it. The second run gets that text along with
// settings that also hold dungeon 8, so old state and a new record meet in one load.
TEST_F(DungeonServiceTest, AFirstStartHasInaccessibleRecordsAndNewSettingsAppendOne)
{
    LoadSettings({Dungeon(12, DungeonClass::Gold), Dungeon(3, DungeonClass::Bronze)});
    DungeonService& first = Start();
    EXPECT_FALSE(first.IsActive());
    first.SetDungeonAccessible(3);
    EXPECT_TRUE(first.IsActive());
    // No dungeon of this class is in the settings, so there is no list at all, as opposed to an
    // empty one.
    EXPECT_FALSE(first.GetDungeons(DungeonClass::Avalon).has_value());
    const std::string saved = Saved();

    // This destroys the first service, so the reference to it must not be used from here on; the
    // saved text was copied before.
    LoadSettings({Dungeon(12, DungeonClass::Gold), Dungeon(3, DungeonClass::Bronze), Dungeon(8, DungeonClass::Gold)});
    DungeonService& second = Start(saved);
    std::vector<int32_t> ids;
    const auto gold = second.GetDungeons(DungeonClass::Gold);
    ASSERT_TRUE(gold.has_value());
    for (DungeonData* record : *gold)
        ids.push_back(record->ID);
    // The known dungeon keeps its place and the new one follows it, although 3 stands between them
    // in the settings.
    EXPECT_EQ(ids, (std::vector<int32_t>{12, 8}));
    EXPECT_EQ(second.GetDungeon(3)->State, DungeonState::Locked);
    EXPECT_EQ(second.GetDungeon(8)->State, DungeonState::Inaccessible);
    // An unknown id is answered with false here, while the reward calls throw for it.
    EXPECT_FALSE(second.IsFinished(99));
}

// Goes through one gem too few, the exact price, and dungeons that are no longer locked. A refused
// call must leave both the balance and the state alone.
TEST_F(DungeonServiceTest, UnlockingPaysTheExactPriceWithItsReasonAndOnlyALockedDungeonIsSold)
{
    LoadSettings({Dungeon(12, DungeonClass::Gold, 150)});
    DungeonService& service = Start();
    std::vector<int32_t> unlocked;
    // Packs id and price into one number: dungeon 12 at 150 gives 12 * 1000 + 150 = 12150. The
    // price arrives positive, whereas the wallet logs the payment as -150.
    service.OnDungeonUnlocked().Add([&](DungeonData* record, const CurrencyChange& price)
                                    { unlocked.push_back(record->ID * 1000 + price.Value); });
    service.SetDungeonAccessible(12);
    Gems() = 149;
    EXPECT_FALSE(service.UnlockDungeon(12));
    EXPECT_TRUE(Wallet.Log.empty());
    EXPECT_EQ(service.GetDungeon(12)->State, DungeonState::Locked);

    Gems() = 150;
    EXPECT_TRUE(service.UnlockDungeon(12));
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Wallet.Log, (std::vector<FakeWallet::Entry>{{"dungeon_unlock", "dungeon_12", GemsId, -150}}));
    DungeonData& record = *service.GetDungeon(12);
    EXPECT_EQ(record.State, DungeonState::Unlocked);
    EXPECT_TRUE(record.CelebrateOnFinish);
    // The army score at the moment of the unlock is kept in the record; a scaled map is later
    // built from it.
    EXPECT_EQ(record.UnlockArmyPower, 1234.0f);
    EXPECT_EQ(unlocked, (std::vector<int32_t>{12150}));
    // State 2 is Unlocked, and it is already in the saved text without any further call.
    EXPECT_NE(Saved().find(R"("State":2)"), std::string::npos);

    // Unlocked or finished: nothing more to pay for.
    Gems() = 500;
    EXPECT_FALSE(service.UnlockDungeon(12));
    service.DungeonFinished(12);
    EXPECT_FALSE(service.UnlockDungeon(12));
    EXPECT_EQ(Gems(), 500);
    EXPECT_EQ(service.GetDungeon(12)->State, DungeonState::Finished);
}

// Follows dungeon 1, then 2 entered straight from it, then the way out. Dungeon 1 has map 101 and
// dungeon 2 has map 102, which are also the keys for the map data below.
TEST_F(DungeonServiceTest, EnteringShowsTheMapRecordsProgressAndLeavingStopsListening)
{
    LoadSettings({Dungeon(1, DungeonClass::Bronze), Dungeon(2, DungeonClass::Silver)});
    TestDungeonService& service = Start();
    Run(service.EnterDungeon(1));
    EXPECT_EQ(service.CurrentDungeon(), 1);

    // Entering the current dungeon again shows its map without an enter event.
    Run(service.EnterDungeon(1));
    EXPECT_EQ(service.Screens, (std::vector<TestDungeonService::Shown>{{101, true}, {101, false}}));

    struct Case
    {
        int32_t Active;
        float Progress;
    };
    // With 2 of 100 interactables left the share done would be 0.98, yet it counts as complete;
    // with 3 left it stays at 0.97. The two cases enclose the limit from both sides.
    for (Case test : {Case{2, 1.0f}, Case{3, 0.97f}})
    {
        auto& data = Maps.Data[101];
        data.ProgresInteractablesCount = 100;
        // The expected progress depends on how many entries there are, so their zeros stand for
        // nothing.
        data.ActiveInteractables.assign(static_cast<size_t>(test.Active), 0);
        // The 7 is neither the dungeon nor its map; the update still goes to the current dungeon.
        Messages::Publish(ChannelId::Map::MAP_PROGRESS_CHANGED, 7);
        EXPECT_FLOAT_EQ(service.GetDungeon(1)->Progress, test.Progress) << test.Active;
    }

    // B while in A: exit(A), then enter(B); one subscription only.
    Run(service.EnterDungeon(2));
    EXPECT_EQ(Events, (std::vector<std::string>{"enter 1", "exit 1", "enter 2"}));
    Maps.Data[102].ProgresInteractablesCount = 10;
    // Half of the 10 are still active, hence the 0.5 below.
    Maps.Data[102].ActiveInteractables.assign(5, 0);
    Messages::Publish(ChannelId::Map::MAP_PROGRESS_CHANGED, 0);
    EXPECT_FLOAT_EQ(service.GetDungeon(2)->Progress, 0.5f);

    service.OnMapLeft();
    EXPECT_EQ(service.CurrentDungeon(), -1);
    EXPECT_EQ(Events.back(), "exit 2");
    // No active entries would mean full progress, so the 0.5 that stays proves the message is no
    // longer heard after leaving.
    Maps.Data[102].ActiveInteractables.clear();
    Messages::Publish(ChannelId::Map::MAP_PROGRESS_CHANGED, 0);
    EXPECT_FLOAT_EQ(service.GetDungeon(2)->Progress, 0.5f);
}

// Unlocks at an army of 1234 and enters at 9999, so that a scaling by the present army would give
// a different power.
TEST_F(DungeonServiceTest, AScalingDungeonMapIsEnteredWithItsRecordsScaledByTheArmyOfTheUnlock)
{
    using namespace Scripts::Runtime::Map::Interactables;
    LoadSettings({Dungeon(12, DungeonClass::Gold, 150)});
    TestDungeonService& service = Start();
    service.SetDungeonAccessible(12);
    Gems() = 150;
    ASSERT_TRUE(service.UnlockDungeon(12));
    Army.Score = 9999;

    auto dynamic = std::make_shared<DynamicMapInteractableSettings>();
    DynamicRange low;
    low.Range = 1000;
    low.PowerInterval = {10, 20};
    DynamicRange high;
    high.Range = 5000;
    high.PowerInterval = {100, 200};
    dynamic->DynamicRanges = {low, high};
    BattleInteractableSettings boss;
    boss.SetId(3);
    // Expected is 384: the difficulty 0.5 picks 150 from the interval 100 to 200, and the 234 by
    // which 1234 exceeds the first range are added. The boss's own power of 1 plays no part.
    boss.Power = 1;
    boss.DifficultyModificator = 0.5f;
    dynamic->Battles = {boss};
    service.Loading = std::make_shared<Scripts::Runtime::Map::MapSettings>();
    service.Loading->InteractableSettings = dynamic;

    Run(service.EnterDungeon(12));
    ASSERT_EQ(service.Overrides.size(), 1u);
    ASSERT_NE(service.Overrides[0], nullptr);
    ASSERT_EQ(service.Overrides[0]->Battles.size(), 1u);
    // Unlocked at 1234: the second range, 234 above the first, halfway from 100 to 200.
    EXPECT_FLOAT_EQ(service.Overrides[0]->Battles[0].Power, 384.0f) << "the army of the unlock, not of today";
    EXPECT_FLOAT_EQ(dynamic->Battles[0].Power, 1.0f) << "the designer asset is left as it is";
    service.OnMapLeft();

    // A map whose records are the plain kind is entered with its own.
    service.Loading->InteractableSettings = std::make_shared<MapInteractablesSettings>(*dynamic);
    Run(service.EnterDungeon(12));
    ASSERT_EQ(service.Overrides.size(), 2u);
    EXPECT_EQ(service.Overrides[1], nullptr);
}

// Dungeons 1, 2 and 3 are on map 50 and 4 is not. Since 2 is already unlocked, only 1 and 3 may
// change.
TEST_F(DungeonServiceTest, AFirstCrossingLocksOnlyTheInaccessibleDungeonsOfTheMapLeft)
{
    LoadSettings({Dungeon(1, DungeonClass::Bronze), Dungeon(2, DungeonClass::Bronze), Dungeon(3, DungeonClass::Bronze),
                  Dungeon(4, DungeonClass::Bronze)});
    TestDungeonService& service = Start();
    service.SetDungeonAccessible(2);
    Gems() = 1000;
    ASSERT_TRUE(service.UnlockDungeon(2));
    auto settings = std::make_shared<Scripts::Runtime::Map::MapSettings>();
    settings->AdditionalSettings.DungeonsOnMap = {1, 2, 3};
    service.Cached[50] = settings;

    // The last argument tells whether it is a first crossing; with false the dungeons stay as they
    // are.
    Messages::Publish(ChannelId::Map::MAP_CROSSED, 50, 51, false);
    EXPECT_EQ(service.GetDungeon(1)->State, DungeonState::Inaccessible);

    // A map whose settings are not cached is skipped.
    Messages::Publish(ChannelId::Map::MAP_CROSSED, 60, 50, true);
    Messages::Publish(ChannelId::Map::MAP_CROSSED, 50, 51, true);
    std::vector<DungeonState> states;
    for (int32_t id : {1, 2, 3, 4})
        states.push_back(service.GetDungeon(id)->State);
    EXPECT_EQ(states, (std::vector<DungeonState>{DungeonState::Locked, DungeonState::Unlocked, DungeonState::Locked,
                                                 DungeonState::Inaccessible}));
    // State 1 is Locked. The search text relies on ID being written directly before State and
    // without spaces.
    EXPECT_NE(Saved().find(R"({"ID":3,"State":1)"), std::string::npos) << Saved();
}

// A finish registers its claim with true, while a start registers each open one with false. The
// dungeons are finished in an order unlike that of the settings, so the queue after the restart
// shows which of the two counts.
TEST_F(DungeonServiceTest, FinishingClaimsAtOnceAndAtStartUnclaimedFinishesAreQueuedInDataOrder)
{
    LoadSettings({Dungeon(5, DungeonClass::Gold), Dungeon(9, DungeonClass::Pantheon), Dungeon(7, DungeonClass::Gold)});
    DungeonService& service = Start();
    std::vector<std::pair<int32_t, DungeonClass>> finished;
    Messages::Subscribe(ChannelId::Dungeons::DUNGEON_FINISHED,
                        [&](int32_t id, DungeonClass dungeonClass) { finished.emplace_back(id, dungeonClass); });
    service.DungeonFinished(9);
    service.DungeonFinished(5);
    EXPECT_TRUE(service.GetDungeon(9)->CelebrateOnFinish);
    // Clears the flag, so that the repeated finish below can show it is not set again.
    service.CelebrationDone(9);
    // A finished dungeon finished again registers its claim again, without a new celebration.
    service.DungeonFinished(9);
    EXPECT_FALSE(service.GetDungeon(9)->CelebrateOnFinish);
    EXPECT_EQ(Commands.DungeonClaims, (std::vector<std::pair<int32_t, bool>>{{9, true}, {5, true}, {9, true}}));
    EXPECT_EQ(finished.front(), std::make_pair(9, DungeonClass::Pantheon));
    service.RewardWasClaimed(5);
    EXPECT_TRUE(service.IsFinished(5));
    service.DungeonFinished(7);

    // Records in settings order 5, 9, 7; 5 was claimed.
    Start(Saved());
    EXPECT_EQ(Commands.DungeonClaims, (std::vector<std::pair<int32_t, bool>>{{9, false}, {7, false}}));
}

namespace
{
    // Answers with exactly one item per call and notes the scaling asked for. Preview and Generate
    // write to the same list, so its order is the order of the calls.
    class CountedUpgrades final : public Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition
    {
    public:
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> Preview(
            float scaling) override
        {
            Scalings.push_back(scaling);
            return {std::make_shared<Scripts::Runtime::Rewards::ChestRewardPreview>(
                Scripts::Runtime::Rewards::ZelvanRewardChest{})};
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> Generate(
            float scaling) override
        {
            Scalings.push_back(scaling);
            return {std::make_shared<Scripts::Runtime::Rewards::CardRewardAmount>()};
        }
        std::vector<float> Scalings;
    };
} // namespace

// Dungeon 1 gets upgrade cards and dungeon 2 first nothing and then a chest. Both are put on the
// settings after the start, which works because the service reads them when asked.
TEST_F(DungeonServiceTest, RewardsAreTheUpgradeCardsAtScalingOneAndTheChestPreviewsItself)
{
    LoadSettings({Dungeon(1, DungeonClass::Bronze), Dungeon(2, DungeonClass::Bronze)});
    DungeonService& service = Start();
    auto upgrades = std::make_shared<CountedUpgrades>();
    upgrades->Rewards.emplace_back();
    service.GetSettings(1)->UpgradeCard = upgrades;
    EXPECT_EQ(service.GetRewardPreview(1).size(), 1u);
    EXPECT_EQ(service.GetRewards(1).size(), 1u);
    EXPECT_EQ(upgrades->Scalings, (std::vector<float>{1, 1}));
    // With neither cards nor a chest there are no rewards, which is not an error.
    EXPECT_TRUE(service.GetRewards(2).empty());

    auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    service.GetSettings(2)->RewardChest = chest;
    std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest> found;
    EXPECT_TRUE(service.TryGetRewardChest(2, found));
    EXPECT_EQ(found, chest);
    const auto previews = service.GetRewardPreview(2);
    ASSERT_EQ(previews.size(), 1u);
    auto* preview = dynamic_cast<Scripts::Runtime::Rewards::ChestRewardPreview*>(previews[0].get());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->RewardId(), chest->Id());
    // Rolling a chest needs the chest reward service, which this start has not.
    EXPECT_THROW(service.GetRewards(2), std::logic_error);
    EXPECT_THROW(service.GetRewards(99), std::invalid_argument);
}

// The table has ranks 0 and 3 and the highest arena is 4, so no entry matches exactly and the one
// of rank 3 is used.
TEST_F(DungeonServiceTest, AChestThatShowsItsContentPreviewsItsEntryAtTheHighestArenaReached)
{
    LoadSettings({Dungeon(1, DungeonClass::Bronze)});
    // Has to be set ahead of Start, which is where the recorder gets registered.
    WithChestRolls = true;
    Progress.State.ArenaProgres.MaxArenaReached = 4;
    DungeonService& service = Start();
    auto chest = std::make_shared<Scripts::Runtime::Rewards::ZelvanRewardChest>();
    chest->RankRewards.RankRewards.resize(2);
    chest->RankRewards.RankRewards[0].Rank = 0;
    chest->RankRewards.RankRewards[1].Rank = 3;
    service.GetSettings(1)->RewardChest = chest;
    Rolls.Previews = {std::make_shared<Scripts::Runtime::Rewards::ChestRewardPreview>(
        Scripts::Runtime::Rewards::ZelvanRewardChest{})};

    EXPECT_EQ(service.GetRewardPreview(1).size(), 1u) << "a chest that hides its content previews itself only";
    chest->ShowContent = true;
    EXPECT_EQ(service.GetRewardPreview(1).size(), 2u);
    // Two previews are the chest itself and the one supplied by Rolls. A single recorded rank also
    // proves that the earlier call, with the content hidden, did not ask for one.
    EXPECT_EQ(Rolls.PreviewedRanks, (std::vector<int32_t>{3}));
    // An empty rank table has nothing to preview.
    chest->RankRewards.RankRewards.clear();
    EXPECT_EQ(service.GetRewardPreview(1).size(), 1u);
}
