/*
 * Runs the promotion service against a settings registry built from JSON, a recording command
 * service and a fake wallet, and checks saved states, claims, captions, rewards and payments. A
 * test first calls LoadSettings, then adjusts the settings objects where JSON is not enough, then
 * calls Start, which builds a new context and service. A restart is played by handing the saved
 * text to another Start. The settings registry is static, so the fixture resets it around each
 * test.
 */
#include "game/MapPromotions/MapPromotionService.h"

#include "engine/log/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/storage/Prefs.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/FoundationTesting/RecordingCommands.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/ProfileTesting/FakeWallet.h"
#include "game/Rewards/UpgradeCardRewardAmount.h"
#include "game/Rewards/UpgradeCardRewardPreview.h"
#include "game/Settings/DungeonSettingsCollection.h"
#include "game/Settings/MapPromotionSettingsCollection.h"
#include "game/Settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Korvel::Framework::Settings;
using Korvel::Framework::Currencies::CurrencyChange;
using Korvel::Framework::Currencies::GameCurrency;
using Scripts::Cards::MapPromotionData;
using Scripts::Cards::MapPromotionService;
using Scripts::Cards::MapPromotionUserData;
using Scripts::Runtime::Map::DungeonClass;
using Scripts::Runtime::Map::DungeonState;
using Scripts::Runtime::Settings::SettingsManager;
using Json = Engine::Reflect::Json::Any;

namespace
{
    using Scripts::Testing::FakeWallet;

    // Upgrade-card rewards whose previews and rewards are counted.
    class FakeUpgradeRewards final : public Scripts::Runtime::Rewards::UpgradeCardRewardsDefinition
    {
    public:
        // Gives one preview where Generate gives two rewards, so the size of a result shows which
        // of the two was called.
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>> Preview(
            float scaling) override
        {
            Scalings.push_back(scaling);
            return {std::make_shared<Scripts::Runtime::Rewards::UpgradeCardRewardPreview>(nullptr, nullptr)};
        }
        std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardAmount>> Generate(
            float scaling) override
        {
            Scalings.push_back(scaling);
            return {std::make_shared<Scripts::Runtime::Rewards::UpgradeCardRewardAmount>(),
                    std::make_shared<Scripts::Runtime::Rewards::UpgradeCardRewardAmount>()};
        }
        // Filled by both methods in the order of the calls, so one Preview and one Generate at
        // scaling 1 leave {1, 1}.
        std::vector<float> Scalings;
    };

    // Adds the type name and a fresh "ID" that every settings record here carries. That "ID" is a
    // short guid and separate from the numeric "Id" by which promotions and dungeons are found.
    Json Record(const std::string& type, Json fields = Json::object())
    {
        fields["$type"] = type;
        fields["ID"] = GuidExtensions::ToShortGuid(Guid::NewGuid());
        return fields;
    }

    // The price has an amount of 150 but no currency; a test that pays must set one on the loaded
    // settings. The map name is given as the term's default text, so captions can be checked
    // without any translations.
    Json Promotion(int id, DungeonClass promotionClass, const std::string& map = "Forest")
    {
        return Record("MapPromotionSettings", {{"Id", id},
                                               {"PromotionClass", static_cast<int>(promotionClass)},
                                               {"MapNameTerm", {{"m_TermId", "Maps/" + map}, {"m_DefaultValue", map}}},
                                               {"UnlockCost", {{"Amount", 150}}}});
    }

    std::shared_ptr<Scripts::Cards::UnitCard> Unit(int32_t id)
    {
        auto card = std::make_shared<Scripts::Cards::UnitCard>();
        card->SetId(id);
        return card;
    }

    // The unit goes in as the first reward, the only one the service compares when it looks for a
    // unit's place of promotion.
    std::shared_ptr<FakeUpgradeRewards> Promoting(const std::shared_ptr<Scripts::Cards::UnitCard>& unit)
    {
        auto rewards = std::make_shared<FakeUpgradeRewards>();
        rewards->Rewards.push_back({Scripts::Cards::UnitCardReference(unit)});
        return rewards;
    }

    // Holds the registry text, the current context and the current service of one test. Commands
    // and Wallet are declared ahead of the context, so they are destroyed after it, and they live
    // on across several starts of the same test.
    class MapPromotionServiceTest : public ::testing::Test
    {
    protected:
        MapPromotionServiceTest() { Reset(); }
        ~MapPromotionServiceTest() override
        {
            // The context was given a raw pointer to the service, and members are destroyed in
            // reverse order, service first. Dropping the context here makes sure it goes while the
            // service still exists, and before the settings are reset.
            m_Context.reset();
            Reset();
        }

        static std::string Saved() { return Engine::Storage::Prefs::GetString(MapPromotionUserData::PersistenceKey); }

        static void Reset()
        {
            BaseSettingsManager::Reset();
            SettingsManager::ResetRegistry();
            SettingsAssets::Reset();
            Engine::Reflect::TypeRegistry::Reset();
            // The types are registered anew because the line above has emptied the type registry.
            SettingsManager::RegisterTypes();
        }

        // Loads a registry whose promotions and dungeons are the given children.
        void LoadSettings(const std::vector<Json>& promotions, const std::vector<Json>& dungeons = {})
        {
            // Each asset the manager names first gets a plain empty collection, so that the
            // registry is complete; the promotions and dungeons are then replaced by collections
            // of their own type, which the service's casts look for.
            Json manager = Record("SettingsManager");
            manager["$children"] = Json::object();
            for (auto name : SettingsManager::AssetNames)
                manager["$children"][std::string(name)] = Record("SettingsCollection");
            auto collection = [](const std::string& type, const std::vector<Json>& children)
            {
                Json record = Record(type);
                record["$children"] = Json::object();
                // Children are keyed Child0, Child1 and so on, following the order of the given
                // list.
                for (size_t i = 0; i < children.size(); ++i)
                    record["$children"]["Child" + std::to_string(i)] = children[i];
                return record;
            };
            manager["$children"]["MapPromotionsSettings"] = collection("MapPromotionSettingsCollection", promotions);
            manager["$children"]["Dungeons"] = collection("DungeonSettingsCollection", dungeons);
            m_Text = manager.dump();
            // The reader captures the fixture and reads m_Text when it is called, so the text is
            // kept in a member instead of a local. Reset in the destructor runs while that member
            // is still alive.
            SettingsAssets::SetReader(
                [this](const std::string& address) -> std::optional<std::string>
                {
                    // Only the manager's address has content; any other address is answered as not
                    // found.
                    if (address == SettingsAssets::ManagerAddress)
                        return m_Text;
                    return std::nullopt;
                });
            BaseSettingsManager::LoadSetting("");
        }

        // Returns the registry's own object, so a test can put an UpgradeCard on it that JSON does
        // not describe, and the service sees the change. An unknown id throws, which ends the test
        // with a clear message instead of a null access.
        static Miskana::Settings::MapPromotionSettings& PromotionSettings(int32_t id)
        {
            auto* promotions = dynamic_cast<Scripts::Runtime::Settings::MapPromotionSettingsCollection*>(
                SettingsManager::MapPromotions());
            Miskana::Settings::MapPromotionSettings* settings = nullptr;
            if (promotions == nullptr || !promotions->TryGet(id, settings))
                throw std::logic_error("no promotion " + std::to_string(id));
            return *settings;
        }

        // A game start, with the record saved before (none for a first start).
        MapPromotionService& Start(const std::string& saved = {})
        {
            // The old context goes first, since it holds a raw pointer to the service that is
            // replaced below.
            m_Context.reset();
            m_Context = std::make_unique<Scripts::Runtime::Firebase::Testing::TestPersistenceContext>();
            // Written before the service starts, because OnStart is where the record is read.
            if (!saved.empty())
                Engine::Storage::Prefs::SetString(MapPromotionUserData::PersistenceKey, saved);
            m_Service = std::make_shared<MapPromotionService>();
            m_Service->m_UnitMapLocationCaption.SetDefaultValue("Promoted at {0}");
            m_Service->m_UnitDungeonLocationCaption.SetDefaultValue("Promoted in {0}");
            m_Service->m_UnitDungeonSelectLocationCaption.SetDefaultValue("Select {0}");
            m_Service->m_UnitDungeonEnterScreenLocationCaption.SetDefaultValue("Enter {0}");
            // Forgets the claims of the start before, so that the list shows only what this start
            // and later calls issue.
            Commands.PromotionClaims.clear();
            using Descriptor = Scripts::Runtime::Firebase::Testing::TestPersistenceContext::Descriptor;
            // The command service and the wallet are passed along with the service because its
            // Initialize throws without them.
            m_Context->Start({Descriptor(&Commands), Descriptor(&Wallet), Descriptor(m_Service.get())});
            return *m_Service;
        }

        // Keeps order and repeated ids, so a comparison also shows where an entry was appended and
        // whether a double was kept.
        static std::vector<int32_t> Ids(const std::vector<MapPromotionData>& entries)
        {
            std::vector<int32_t> ids;
            for (const MapPromotionData& entry : entries)
                ids.push_back(entry.ID);
            return ids;
        }

        Scripts::Testing::RecordingCommands Commands;
        FakeWallet Wallet;

    private:
        std::unique_ptr<Scripts::Runtime::Firebase::Testing::TestPersistenceContext> m_Context;
        std::shared_ptr<MapPromotionService> m_Service;
        std::string m_Text;
    };
} // namespace

TEST_F(MapPromotionServiceTest, AFirstStartHasOneUntouchedEntryPerPromotionInSettingsOrder)
{
    // The ids 4, 1, 2 are out of numeric order on purpose of the check: an implementation that
    // sorted entries by id would give 1, 2, 4 and fail.
    LoadSettings(
        {Promotion(4, DungeonClass::Gold), Promotion(1, DungeonClass::Silver), Promotion(2, DungeonClass::Gold)});
    MapPromotionService& service = Start();
    const auto& all = service.GetAllMapPromotions();
    EXPECT_EQ(Ids(all), (std::vector<int32_t>{4, 1, 2}));
    for (const MapPromotionData& entry : all)
    {
        EXPECT_EQ(entry.State, DungeonState::Inaccessible);
        EXPECT_FALSE(entry.RewardWasClaimed);
        // Compares addresses: the entry must point to the registry's own object, not to an equal
        // copy.
        EXPECT_EQ(entry.Settings, &PromotionSettings(entry.ID));
    }
    EXPECT_TRUE(Commands.PromotionClaims.empty());
    EXPECT_EQ(service.GetMapPromotion(1)->PromotionClass(), DungeonClass::Silver);
    // Id 3 is in neither the settings nor a save, and a plain lookup answers null instead of
    // throwing.
    EXPECT_EQ(service.GetMapPromotion(3), nullptr);
}

// Follows two won promotions through three starts. Both are claimed at once when won, but only 2
// is marked as claimed, so the second start queues 1 alone and the third queues nothing.
TEST_F(MapPromotionServiceTest, AFinishedUnclaimedPromotionIsQueuedAgainUntilItsRewardIsClaimed)
{
    LoadSettings(
        {Promotion(0, DungeonClass::Platinum), Promotion(1, DungeonClass::Platinum), Promotion(2, DungeonClass::Gold)});
    MapPromotionService& first = Start();
    first.SetMapPromotionMet(1);
    EXPECT_EQ(first.GetMapPromotion(1)->State, DungeonState::Locked);
    first.MapPromotionFinished(2);
    first.MapPromotionFinished(1);
    EXPECT_EQ(Commands.PromotionClaims, (std::vector<std::pair<int32_t, bool>>{{2, true}, {1, true}}))
        << "claimed at once";
    first.RewardWasClaimed(2);

    // Saved() is evaluated before Start runs, so the text is read while the first context is still
    // there. The reference named first must not be used after this call, because its service is
    // replaced.
    MapPromotionService& second = Start(Saved());
    EXPECT_EQ(second.GetMapPromotion(1)->State, DungeonState::Finished);
    EXPECT_EQ(Commands.PromotionClaims, (std::vector<std::pair<int32_t, bool>>{{1, false}}))
        << "only the unclaimed one, for the next run of its category";
    second.RewardWasClaimed(1);

    Start(Saved());
    EXPECT_TRUE(Commands.PromotionClaims.empty());
}

TEST_F(MapPromotionServiceTest, APromotionAddedAfterTheSaveIsAppendedAndOneGoneStaysSavedButUnused)
{
    LoadSettings({Promotion(0, DungeonClass::Bronze), Promotion(5, DungeonClass::Gold)});
    // Id 9 has no settings and id 5 is saved twice with different states, which covers a vanished
    // promotion and a double entry in one record.
    const std::string saved =
        R"({"Data":[{"ID":9,"State":3,"RewardWasClaimed":false},{"ID":5,"State":2,"RewardWasClaimed":false},)"
        R"({"ID":5,"State":1,"RewardWasClaimed":false}]})";
    // Set up before Start, because the warnings are written while the record is loaded.
    Engine::Log::ScopedCapture log;
    MapPromotionService& service = Start(saved);

    // Promotion 0 comes first in the settings but was not saved, so it is appended behind the
    // saved 9, 5, 5. The second 5 stays in the record without being linked.
    EXPECT_EQ(Ids(service.GetAllMapPromotions()), (std::vector<int32_t>{9, 5, 5, 0})) << "saved order, new ones last";
    EXPECT_EQ(service.GetAllMapPromotions()[3].State, DungeonState::Inaccessible);
    // The first saved 5 has state 2 and the second state 1; Unlocked shows that the first one was
    // linked.
    EXPECT_EQ(service.GetMapPromotion(5)->State, DungeonState::Unlocked) << "the first saved entry of an id is used";
    EXPECT_EQ(service.GetMapPromotion(9), nullptr);
    EXPECT_TRUE(
        log.Contains("Saved map promotion 9 is not in the settings (or is saved twice); it is kept but not used."))
        << testing::PrintToString(log.Messages());
    EXPECT_TRUE(Commands.PromotionClaims.empty()) << "a promotion that is gone has nothing to claim";
    auto gold = service.GetPromotions(DungeonClass::Gold);
    ASSERT_TRUE(gold.has_value());
    // One, not two: the second 5 has no settings and so belongs to no class list.
    EXPECT_EQ(gold->size(), 1u);

    // Changing promotion 0 makes the service write the whole record again, which is the moment at
    // which an unused entry could get lost.
    service.SetMapPromotionMet(0);
    EXPECT_NE(Saved().find(R"({"ID":9,"State":3,"RewardWasClaimed":false})"), std::string::npos)
        << "nothing is lost: " << Saved();
    // The entry for 9 exists in the record, but without settings it is not in the id table, so a
    // change is refused like that of an unknown id.
    EXPECT_THROW(service.SetMapPromotionMet(9), std::invalid_argument);
}

TEST_F(MapPromotionServiceTest, PromotionsOfAClassAreACopyAndAClassWithoutAnyHasNone)
{
    LoadSettings(
        {Promotion(0, DungeonClass::Gold), Promotion(1, DungeonClass::Silver), Promotion(2, DungeonClass::Gold)});
    MapPromotionService& service = Start();
    // A class without promotions gives no list at all, which differs from an empty list.
    EXPECT_FALSE(service.GetPromotions(DungeonClass::Avalon).has_value());
    auto gold = service.GetPromotions(DungeonClass::Gold);
    ASSERT_TRUE(gold.has_value());
    ASSERT_EQ(gold->size(), 2u);
    EXPECT_EQ((*gold)[0]->ID, 0);
    EXPECT_EQ((*gold)[1]->ID, 2);
    // Empties the test's own vector; the next call must still find both promotions.
    gold->clear();
    EXPECT_EQ(service.GetPromotions(DungeonClass::Gold)->size(), 2u) << "the table is not changed";
}

// The knight is promoted by map promotion 1 and by the first dungeon, the archer only by dungeons,
// the mage nowhere, so the three lookups pass through the gate search, the dungeon search and the
// empty result.
TEST_F(MapPromotionServiceTest, AUnitIsPromotedAtTheMapGateBeforeTheDungeon)
{
    // The second dungeon is given no name, so its caption ends right after the marker and cannot
    // be confused with that of Crypt.
    Json dungeon = Record("DungeonSettings", {{"Id", 0}, {"NameId", {{"m_DefaultValue", "Crypt"}}}});
    LoadSettings({Promotion(0, DungeonClass::Gold, "Forest"), Promotion(1, DungeonClass::Gold, "Hills")},
                 {dungeon, Record("DungeonSettings", {{"Id", 1}})});
    auto knight = Unit(101);
    auto archer = Unit(102);
    auto mage = Unit(103);
    // Set on the loaded settings before Start; the entries link to these same objects, so the
    // service finds the rewards there.
    PromotionSettings(1).UpgradeCard = Promoting(knight);
    PromotionSettings(0).UpgradeCard = std::make_shared<FakeUpgradeRewards>(); // no reward: skipped
    auto* dungeons = dynamic_cast<Scripts::Runtime::Settings::DungeonSettingsCollection*>(SettingsManager::Dungeons());
    ASSERT_NE(dungeons, nullptr);
    (*dungeons)[0]->UpgradeCard = Promoting(knight);
    (*dungeons)[1]->UpgradeCard = Promoting(archer);
    (*dungeons)[0]->UpgradeCard->Rewards.push_back({Scripts::Cards::UnitCardReference(archer)});
    MapPromotionService& service = Start();

    // The marker stands before each text that has no translation. It appears twice in a caption,
    // once for the format text and once for the place name put into it.
    const std::string marker = Korvel::Framework::Localization::LocalizedTermId::NotLocalizedMarker;
    EXPECT_EQ(service.GetPromotionLocation(*knight), marker + "Promoted at " + marker + "Hills");
    // The archer is also the second reward of the first dungeon, which must not count; otherwise
    // the caption would name Crypt.
    EXPECT_EQ(service.GetPromotionLocation(*archer), marker + "Promoted in " + marker)
        << "only a first reward counts: the second dungeon, which has no name";
    EXPECT_EQ(service.GetPromotionLocation(*mage), "");
    EXPECT_EQ(service.GetPromotionLocation(0), marker + "Promoted at " + marker + "Forest");
    EXPECT_EQ(service.GetDungeonLocationCaption(1), marker + "Select " + marker + "Hills");
    EXPECT_EQ(service.GetDungeonEnterScreenCaption(1), marker + "Enter " + marker + "Hills");
    // Id 7 has no entry, and captions answer that with an empty text where the reward calls throw.
    EXPECT_EQ(service.GetDungeonEnterScreenCaption(7), "");
}

// Covers the three ways to have a promotion: 0 with a reward, 1 with a definition whose reward
// list is empty, and 2 with no definition. The last two must both give empty lists.
TEST_F(MapPromotionServiceTest, RewardsComeFromTheUpgradeCardsAtScalingOne)
{
    LoadSettings(
        {Promotion(0, DungeonClass::Gold), Promotion(1, DungeonClass::Gold), Promotion(2, DungeonClass::Gold)});
    auto rewards = Promoting(Unit(101));
    PromotionSettings(0).UpgradeCard = rewards;
    PromotionSettings(1).UpgradeCard = std::make_shared<FakeUpgradeRewards>();
    MapPromotionService& service = Start();

    EXPECT_EQ(service.GetRewardPreview(0).size(), 1u);
    EXPECT_EQ(service.GetRewards(0).size(), 2u);
    // One value from the preview and one from the rewards, both asked for at scaling 1.
    EXPECT_EQ(rewards->Scalings, (std::vector<float>{1, 1}));
    for (int32_t without : {1, 2})
    {
        EXPECT_TRUE(service.GetRewardPreview(without).empty()) << without;
        EXPECT_TRUE(service.GetRewards(without).empty()) << without;
    }
    // A promotion without rewards is a normal case, but an id without an entry is an error.
    EXPECT_THROW(service.GetRewards(5), std::invalid_argument);
}

// Tries the same gate with a balance one short of the price and then with exactly the price, which
// fixes the limit: 149 is refused, 150 is enough.
TEST_F(MapPromotionServiceTest, UnlockingPaysThePriceOnlyWhenTheWalletHoldsIt)
{
    LoadSettings({Promotion(3, DungeonClass::Gold)});
    MapPromotionService& service = Start();
    auto gems = std::make_shared<GameCurrency>();
    gems->SetId(2);
    // The JSON price has no currency, so it is set here on the linked settings object. This works
    // after Start because the service reads the price anew at each unlock.
    service.GetMapPromotion(3)->Settings->UnlockCost.Currency = gems;
    Wallet.Balances[2] = 149;
    // Taken just before the refused attempt, so that the comparison below shows whether that
    // attempt wrote anything.
    const std::string before = Saved();
    EXPECT_FALSE(service.UnlockMapPromotionGate(3));
    EXPECT_EQ(service.GetMapPromotion(3)->State, DungeonState::Inaccessible);
    EXPECT_TRUE(Wallet.Log.empty());
    EXPECT_EQ(Saved(), before) << "nothing saved";

    Wallet.Balances[2] = 150;
    EXPECT_TRUE(service.UnlockMapPromotionGate(3));
    EXPECT_EQ(Wallet[*gems], 0);
    // One booking with reason, detail, currency id and amount; the amount is negative because it
    // is spent. The refused attempt has left no booking.
    EXPECT_EQ(Wallet.Log, (std::vector<FakeWallet::Entry>{{"map_promotion_unlock", "promotion_3", 2, -150}}));
    EXPECT_EQ(service.GetMapPromotion(3)->State, DungeonState::Unlocked);
    // Looks for the state in the saved text, since the entry in memory alone would not show that
    // the unlock was written.
    EXPECT_NE(Saved().find(R"("State":2)"), std::string::npos) << Saved();
}
