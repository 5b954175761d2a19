/*
 * Drives the settings registry from two sources of records: small JSON texts built in memory and
 * the shipped content folder. The base fixture clears the static registries and registers the
 * record types around each test; its tests install a reader that answers addresses with text and
 * then call LoadSetting, which builds the rows that the static accessors return. The derived
 * fixture loads the real content in SetUp, so its test bodies begin with a built registry and
 * check classes, references and cross-record rules. Because the registry, the reader and the types
 * are static state shared by the whole process, the order of reset, register, set the reader and
 * load matters throughout.
 */
#include "game/Settings/SettingsManager.h"
#include "engine/assets/Catalog.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/log/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Settings/SettingsAssets.h"
#include "framework/Settings/SettingsCollection.h"
#include "framework/Settings/SettingsTypes.h"
#include "game/BattleHub/ScreenContent.h"
#include "game/Cards/CardTypes.h"
#include "game/Challenges/ChallengeTypes.h"
#include "game/HeroCards/HeroCardTypes.h"
#include "game/PlayerArmy/UnitHealingSettingsCollection.h"
#include "game/Settings/ChallengesSettingsCollection.h"
#include "game/Settings/DialogueSettings.h"
#include "game/Settings/GeneralSettings.h"
#include "game/Settings/MapsSettingsFolder.h"
#include "game/Settings/TutorialSettings.h"
#include "game/Shop/ShopCardOfferCounting.h"
#include "game/Shop/ShopCardOfferPricing.h"
#include "game/Shop/ShopCardOfferSelectors.h"
#include "game/Shop/ShopCardOffersDefinition.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

using namespace Korvel::Framework::Settings;
using Scripts::Runtime::Settings::SettingsManager;

namespace
{
    // Clears the loaded settings, the row registry, the asset reader and the reflected types. All
    // four are static, so anything left here would be seen by the next test in the same process.
    void ResetStatics()
    {
        BaseSettingsManager::Reset();
        SettingsManager::ResetRegistry();
        SettingsAssets::Reset();
        Engine::Reflect::TypeRegistry::Reset();
    }

    class SettingsManagerTest : public ::testing::Test
    {
    protected:
        // GoogleTest constructs a new fixture for each test, so registration runs again every
        // time. The reset comes first because the registrations below fill the type registry that
        // it empties.
        SettingsManagerTest()
        {
            ResetStatics();
            SettingsManager::RegisterTypes();
            Scripts::Runtime::Player::RegisterHealingSettingsTypes();
            // The shipped "Heroes" row is the heroes' collection with its level table, classes the
            // hero cards and the card model bring.
            Scripts::Cards::RegisterCardTypes();
            Scripts::Cards::RegisterHeroCardTypes();
            // The shipped challenges name the challenge module's records.
            Scripts::Runtime::Challenges::RegisterChallengeTypes();
        }
        // The destructor body runs before m_ManagerText is destroyed, and after the members of a
        // derived fixture are gone. A derived fixture whose settings need its own members must
        // therefore release them earlier, in TearDown.
        ~SettingsManagerTest() override { ResetStatics(); }

        // A manager file naming every registry setting but those left out, each an empty
        // collection; "CompetitionsSettings" has a variant for group "B".
        void UseManager(const std::vector<std::string>& leftOut = {})
        {
            // The manager is itself a record: $type names the class to build and ID is a short
            // GUID made anew on each call, so no test may depend on its value.
            Engine::Reflect::Json::Any manager = {{"$type", "SettingsManager"},
                                                  {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())}};
            // Groups A and B are declared but none is active in the file. The tests choose the
            // group through the argument of LoadSetting.
            manager["SettingsGroupVariants"] = {{"m_SettingGroups", {"A", "B"}}, {"m_ActiveGroup", ""}};
            manager["$children"] = Engine::Reflect::Json::Any::object();
            // Written in reverse, so the construction order cannot come from the file.
            for (auto name = SettingsManager::AssetNames.rbegin(); name != SettingsManager::AssetNames.rend(); ++name)
            {
                // A left-out name gets no entry at all, which is how a test makes a required
                // setting missing. The names must match AssetNames exactly, or nothing is left
                // out.
                if (std::find(leftOut.begin(), leftOut.end(), *name) != leftOut.end())
                    continue;
                Engine::Reflect::Json::Any child = {{"$type", "SettingsCollection"},
                                                    {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())}};
                // This is the only child with a variant, and only for B. Loading group A, or no
                // group, must therefore fall back to the plain record.
                if (*name == "CompetitionsSettings")
                    child["$variants"] = {
                        {"B", {{"$type", "SettingsCollection"}, {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())}}}};
                manager["$children"][std::string(*name)] = child;
            }
            m_ManagerText = manager.dump();
            // The reader captures this and reads m_ManagerText at call time, so it is valid only
            // while the fixture lives. Calling UseManager again replaces the text it serves.
            SettingsAssets::SetReader(
                [this](const std::string& address) -> std::optional<std::string>
                {
                    if (address == SettingsAssets::ManagerAddress)
                        return m_ManagerText;
                    // Every other address is reported as absent, so a setting can come only from
                    // the children written inline in the manager's text.
                    return std::nullopt;
                });
        }

        // Reads the 26 static accessors at the moment of the call. The result holds plain
        // pointers, so it must be fetched again after a load or unload; a setting that is not
        // built shows up as null.
        static std::vector<SettingObject*> Rows()
        {
            // The order must be that of SettingsManager::AssetNames, because the tests compare
            // entry i here with name i there. For example, Gifts is entry 12 in both. A new
            // setting has to be added at the same position here and in the class table further
            // down.
            return {SettingsManager::GeneralSettings(),
                    SettingsManager::AdventureMapPoolsSettings(),
                    SettingsManager::AdventureSettings(),
                    SettingsManager::ArenaChestsSettings(),
                    SettingsManager::AutoHealSettings(),
                    SettingsManager::ShopCardOffersSetting(),
                    SettingsManager::ChallengeSettings(),
                    SettingsManager::ChestsRewardsScalingSettings(),
                    SettingsManager::CompetitionsSettings(),
                    SettingsManager::CurrencySettings(),
                    SettingsManager::DialogueSettings(),
                    SettingsManager::Dungeons(),
                    SettingsManager::Gifts(),
                    SettingsManager::HeroesSettingsCollection(),
                    SettingsManager::MapCinematicsSettings(),
                    SettingsManager::MapMovementSettings(),
                    SettingsManager::MapPromotions(),
                    SettingsManager::MapsSettings(),
                    SettingsManager::MerchantSettings(),
                    SettingsManager::PerksSettings(),
                    SettingsManager::ProfileAvatarSettings(),
                    SettingsManager::PurchaseTier(),
                    SettingsManager::Rewards(),
                    SettingsManager::ScreenSettings(),
                    SettingsManager::TutorialSettings(),
                    SettingsManager::UnitHealingSettings()};
        }

    private:
        // Serialized manager record, kept in the fixture because the reader runs later, when
        // LoadSetting asks for it.
        std::string m_ManagerText;
    };

    // Over the shipped content folder, loaded before each test; the log kept from the load on.
    class ShippedSettingsTest : public SettingsManagerTest
    {
    protected:
        // The order counts: types are registered and the content root is set before the load that
        // uses them, and the log capture starts before it too, so that errors raised while loading
        // are counted. A failed assertion here makes GoogleTest skip the test body, so the bodies
        // can rely on a loaded manager.
        void SetUp() override
        {
            // The shipped records also name the screen registry's class, which the screens module
            // brings.
            Scripts::Runtime::Screens::RegisterScreenContent();
            runtime.emplace();
            Engine::Catalog::Current().SetContentRoot(std::string(ZELVAN_SOURCE_DIR) + "/content");
            log.emplace();
            ASSERT_NE(BaseSettingsManager::LoadSetting(""), nullptr);
        }
        // Releases the settings while the headless runtime still exists; the runtime member is
        // destroyed only later, with the fixture.
        void TearDown() override { BaseSettingsManager::Reset(); }

        // Optional so that it is created in SetUp, after the base constructor has reset the
        // statics, rather than together with the fixture.
        std::optional<Engine::Testing::HeadlessRuntime> runtime;
        // Declared after the runtime, so it is destroyed before it.
        std::optional<Engine::Log::ScopedCapture> log;
    };
} // namespace

// Follows the registry through its whole life: null before the load, built in table order, and
// null again after Unload. The file lists the children backwards, so matching indexes show that
// the order comes from the table.
TEST_F(SettingsManagerTest, BuildsTheTwentySixSettingsInRegistryOrder)
{
    UseManager();
    for (SettingObject* row : Rows())
        EXPECT_EQ(row, nullptr) << "nothing before the registry is built";

    BaseSettingsManager* manager = BaseSettingsManager::LoadSetting("");
    ASSERT_NE(manager, nullptr);
    const auto rows = Rows();
    std::vector<std::string> built;
    // The accessor, the table name and the manager's own index must all agree on the same object.
    // Comparing pointers at the end also rules out a second copy with the same name.
    for (size_t i = 0; i < rows.size(); ++i)
    {
        ASSERT_NE(rows[i], nullptr) << SettingsManager::AssetNames[i];
        EXPECT_EQ(rows[i]->GetName(), SettingsManager::AssetNames[i]);
        EXPECT_EQ((*manager)[static_cast<int>(i)], rows[i]) << "constructed in table order";
    }
    // Accessor names and asset names may differ: ShopCardOffersSetting reads the ShopCardOffers
    // row, and HeroesSettingsCollection reads Heroes. The asset name is the one used as the key in
    // the file.
    EXPECT_EQ((*manager)[5]->GetName(), "ShopCardOffers");
    EXPECT_EQ(SettingsManager::HeroesSettingsCollection()->GetName(), "Heroes");
    // All 26 rows are plain collections here, so the lookup by class matches every one of them.
    // The first row in table order is the answer.
    EXPECT_EQ(BaseSettingsManager::Get<SettingsCollection<>>(), rows[0]);

    BaseSettingsManager::Unload();
    for (SettingObject* row : Rows())
        EXPECT_EQ(row, nullptr) << "an unloaded registry reads as null";
}

// With group B, the setting that has a B variant is built from it and carries the group in its
// name, while a setting without one keeps its plain record. Group A is declared but has no
// variants, so the second load gives plain CompetitionsSettings.
TEST_F(SettingsManagerTest, AVariantGroupReplacesTheSettingsThatHaveOne)
{
    UseManager();
    BaseSettingsManager::LoadSetting("B");
    EXPECT_EQ(SettingsManager::CompetitionsSettings()->GetName(), "CompetitionsSettings[B]");
    EXPECT_EQ(SettingsManager::CurrencySettings()->GetName(), "CurrencySettings");

    // Unloading first makes the next LoadSetting build the rows anew for another group.
    BaseSettingsManager::Unload();
    BaseSettingsManager::LoadSetting("A");
    EXPECT_EQ(SettingsManager::CompetitionsSettings()->GetName(), "CompetitionsSettings");
}

// A missing setting is an error and not a null row: LoadSetting throws with the name of the
// setting. The test also pins what stays behind after the throw.
TEST_F(SettingsManagerTest, AMissingSettingStopsTheBuildAtItsRow)
{
    UseManager({"Gifts"});
    try
    {
        BaseSettingsManager::LoadSetting("");
        ADD_FAILURE() << "loaded";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "Not able to construct setting Gifts");
    }
    const auto rows = Rows();
    // Gifts is row 12, so rows 0 to 11 were built before the throw and stay readable, while Gifts
    // and everything after it are null. The manager itself is not published, so GetSelf gives null
    // although some accessors do not.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i] != nullptr, i < 12) << SettingsManager::AssetNames[i];
    EXPECT_EQ(BaseSettingsManager::GetSelf(), nullptr);
}

// A row can be present and still have been read with errors, so the test also requires a real GUID
// on each row and no error in the log since the load began.
TEST_F(ShippedSettingsTest, TheShippedContentLoads)
{
    for (SettingObject* row : Rows())
    {
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->GetGuid().IsEmpty()) << row->GetName();
    }
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

// Checks the dynamic class of each row, since the accessors hand back base pointers and a record
// read as a more general class would still be non-null.
TEST_F(ShippedSettingsTest, EveryShippedRowIsReadAsItsOwnClass)
{
    // Entry i belongs to row i of Rows(). Class names often differ from asset names: the Dungeons
    // accessor gives a DungeonSettingsCollection, and Heroes a HeroesSettingCollection.
    const std::array<std::string_view, 26> classes{"GeneralSettings",
                                                   "AdventureMapPoolsSettingsCollection",
                                                   "AdventureSettings",
                                                   "ArenaChestsSettings",
                                                   "AutoHealSettings",
                                                   "ShopCardOffersDefinition",
                                                   "ChallengesSettingsCollection",
                                                   "ChestsRewardsScalingSettingsCollection",
                                                   "CompetitionsSettings",
                                                   "CurrencySettings",
                                                   "DialogueSettings",
                                                   "DungeonSettingsCollection",
                                                   "GiftsSettings",
                                                   "HeroesSettingCollection",
                                                   "MapCinematicsSettingsCollection",
                                                   "MapMovementPointsSettings",
                                                   "MapPromotionSettingsCollection",
                                                   "MapsSettingsFolder",
                                                   "MerchantSettings",
                                                   "PerksSettings",
                                                   "ProfileAvatarSettingsCollection",
                                                   "PurchaseTierSettings",
                                                   "RewardsSettings",
                                                   "ScreenSettings",
                                                   "TutorialSettings",
                                                   "UnitHealingSettingsCollection"};
    const auto rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Must be fatal: typeid on a dereferenced null pointer to a polymorphic class throws
        // std::bad_typeid.
        ASSERT_NE(rows[i], nullptr) << SettingsManager::AssetNames[i];
        EXPECT_EQ(Engine::Reflect::TypeRegistry::NameOf(typeid(*rows[i])).value_or("unregistered"), classes[i])
            << SettingsManager::AssetNames[i];
    }
    // The sample challenges come with all four of their parts.
    auto* challenges =
        dynamic_cast<Scripts::Runtime::Settings::ChallengesSettingsCollection*>(SettingsManager::ChallengeSettings());
    ASSERT_NE(challenges, nullptr);
    // The parts checked below are read after this explicit call, which gathers them from the
    // collection's children.
    challenges->ConstructParts();
    EXPECT_EQ(challenges->ChallengeSchedules.size(), 2u);
    ASSERT_NE(challenges->Challenges, nullptr);
    EXPECT_EQ(challenges->Challenges->GetChildCount(), 2);
    EXPECT_NE(challenges->Schedulers, nullptr);
    EXPECT_NE(challenges->ChallengeStepPoints, nullptr);
    EXPECT_NE(challenges->ChallengePointsCalculations, nullptr);
    // Each schedule refers to a challenge and a scheduler kept elsewhere in the collection, so
    // both references have to resolve and not merely be present.
    for (auto& schedule : challenges->ChallengeSchedules)
    {
        EXPECT_TRUE(schedule.Challenge.IsValid()) << schedule.Challenge.I;
        EXPECT_TRUE(schedule.Scheduler.IsValid()) << schedule.Scheduler.I;
    }
}

// Runs the same general settings record with and without its AppUpdate child. With it, all nested
// fields must arrive in the built object; without it, the general settings cannot be built at all.
TEST_F(SettingsManagerTest, TheGeneralSettingsBuildTheirAppUpdateChildOrFailWithoutIt)
{
    using Scripts::Runtime::Settings::GeneralSettings;
    // Builds the record's text. The child named Other is present in both rounds, so a failure in
    // the second can only be due to the missing AppUpdate, and the child count in the first shows
    // that Other is not built.
    const auto general = [](bool withAppUpdate)
    {
        Engine::Reflect::Json::Any record = {{"$type", "GeneralSettings"},
                                             {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())},
                                             {"DiscordURL", "https://discord.example"},
                                             {"CleanupScene", "scenes/Cleanup"},
                                             {"StartupScene", "scenes/Startup"}};
        record["$children"] = Engine::Reflect::Json::Any::object();
        record["$children"]["Other"] = {{"$type", "SettingsCollection"},
                                        {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())}};
        if (withAppUpdate)
            record["$children"]["AppUpdate"] = {
                {"$type", "UpdateVersionSettings"},
                {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())},
                {"ShowDefault", true},
                {"DefaultUpdateMessage", "Updated to {0}"},
                {"VersionUpdates",
                 {{{"LastVersionUpperLimit", 141},
                   {"UpdateMessage", {{"m_TermId", "Updates/Message"}, {"m_DefaultValue", "New things"}}},
                   {"UpdateMessageCaption", {{"m_TermId", "Updates/Caption"}}},
                   {"UpdateReward", "assets/chests/Update"},
                   {"UseLargeUpdatePopup", true}}}}};
        return record.dump();
    };
    // Two loads happen in one test, so each round clears the settings, the registry and the reader
    // itself. The type registry is not cleared and keeps what the constructor registered.
    for (bool withAppUpdate : {true, false})
    {
        BaseSettingsManager::Reset();
        SettingsManager::ResetRegistry();
        SettingsAssets::Reset();
        SettingsManager::RegisterTypes();
        Engine::Reflect::Json::Any manager = {{"$type", "SettingsManager"},
                                              {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())}};
        manager["$children"] = Engine::Reflect::Json::Any::object();
        // A child may be a file name in place of an inline record. GeneralSettings.json is then
        // asked of the reader as settings/GeneralSettings: the folder is put in front and the
        // extension dropped.
        manager["$children"]["GeneralSettings"] = "GeneralSettings.json";
        const std::string managerText = manager.dump();
        const std::string generalText = general(withAppUpdate);
        // The lambda refers to the two strings of this round, so the load has to happen inside the
        // same loop pass.
        SettingsAssets::SetReader(
            [&](const std::string& address) -> std::optional<std::string>
            {
                if (address == SettingsAssets::ManagerAddress)
                    return managerText;
                if (address == "settings/GeneralSettings")
                    return generalText;
                return std::nullopt;
            });
        if (!withAppUpdate)
        {
            try
            {
                BaseSettingsManager::LoadSetting("");
                ADD_FAILURE() << "loaded without AppUpdate";
            }
            catch (const std::invalid_argument& error)
            {
                // The message names the child, AppUpdate, and not the GeneralSettings row that
                // needed it.
                EXPECT_STREQ(error.what(), "Not able to construct setting AppUpdate");
            }
            // The failure happens while the row is being built, so no half-built general settings
            // may be visible through the accessor.
            EXPECT_EQ(SettingsManager::GeneralSettings(), nullptr);
            continue;
        }
        // The rest of the registry is missing here; the general settings come first.
        EXPECT_THROW(BaseSettingsManager::LoadSetting(""), std::invalid_argument);
        // GeneralSettings is row 0 and was finished before the throw at the next row, so it can
        // still be read although the load as a whole failed.
        auto* settings = dynamic_cast<GeneralSettings*>(SettingsManager::GeneralSettings());
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->DiscordURL, "https://discord.example");
        EXPECT_EQ(settings->CleanupScene.Key(), "scenes/Cleanup");
        EXPECT_EQ(settings->StartupScene.Key(), "scenes/Startup");
        ASSERT_NE(settings->AppUpdateSettings, nullptr);
        EXPECT_EQ(settings->GetChildCount(), 1) << "only the app-update child is built";
        const auto& update = *settings->AppUpdateSettings;
        EXPECT_TRUE(update.ShowDefault);
        // The placeholder {0} stays in the stored text; reading the record does not format it.
        EXPECT_EQ(update.DefaultUpdateMessage.Value(), "Updated to {0}");
        ASSERT_EQ(update.VersionUpdates.size(), 1u);
        EXPECT_EQ(update.VersionUpdates[0].LastVersionUpperLimit, 141);
        EXPECT_EQ(update.VersionUpdates[0].UpdateMessage.GetTerm(), "Updates/Message");
        EXPECT_EQ(update.VersionUpdates[0].UpdateMessage.GetDefaultValue(), "New things");
        EXPECT_EQ(update.VersionUpdates[0].UpdateReward.Key(), "assets/chests/Update");
        EXPECT_TRUE(update.VersionUpdates[0].UseLargeUpdatePopup);
    }
}

// The scene references hold keys without a suffix. A key such as scenes/Cleanup stands for
// content/scenes/Cleanup.scene.json, and that file has to exist.
TEST_F(ShippedSettingsTest, TheShippedGeneralSettingsNameTheRestartScenes)
{
    auto* settings = dynamic_cast<Scripts::Runtime::Settings::GeneralSettings*>(SettingsManager::GeneralSettings());
    ASSERT_NE(settings, nullptr);
    EXPECT_NE(settings->AppUpdateSettings, nullptr);
    for (const Engine::AssetRef* scene : {&settings->CleanupScene, &settings->StartupScene})
        EXPECT_TRUE(
            std::filesystem::exists(std::string(ZELVAN_SOURCE_DIR) + "/content/" + scene->Key() + ".scene.json"))
            << scene->Key();
}

// The dialogues the shipped maps play (a step's segment, a campfire's segments) are segments of
// the shipped dialogue settings, and every line of them has its speaker.
TEST_F(ShippedSettingsTest, EveryDialogueAShippedMapPlaysIsAShippedSegmentWhoseLinesHaveTheirSpeakers)
{
    auto* dialogues = dynamic_cast<Scripts::Runtime::Settings::DialogueSettings*>(SettingsManager::DialogueSettings());
    ASSERT_NE(dialogues, nullptr);
    std::set<std::string> played;
    // Walks a scene's JSON to any depth and gathers segment keys from both forms: a string under
    // m_DialogueSegment, and the Value of each object in a DialogueSegments array. It is a
    // std::function because the lambda has to call itself by name.
    const std::function<void(const Engine::Reflect::Json::Any&)> collect = [&](const Engine::Reflect::Json::Any& json)
    {
        if (json.is_object())
        {
            if (auto key = json.find("m_DialogueSegment"); key != json.end() && key->is_string())
                played.insert(key->get<std::string>());
            if (auto keys = json.find("DialogueSegments"); keys != json.end() && keys->is_array())
                for (const auto& key : *keys)
                    if (key.is_object() && key.contains("Value"))
                        played.insert(key["Value"].get<std::string>());
        }
        if (json.is_object() || json.is_array())
            for (const auto& child : json)
                collect(child);
    };
    // An entry without a map.scene.json leaves the stream in a failed state, so the if skips it.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZELVAN_SOURCE_DIR) + "/content/maps"))
        if (std::ifstream scene(entry.path() / "map.scene.json"); scene)
            collect(Engine::Reflect::Json::Any::parse(scene));
    // Guards against an empty scan. If the field names changed and nothing was gathered, the loop
    // below would pass without checking anything.
    ASSERT_TRUE(played.contains("map2_arrival")) << "map 2's campfire tells of the arrival";

    for (const std::string& key : played)
    {
        // An empty key means that the field is there but names no segment, so there is nothing to
        // look up.
        if (key.empty())
            continue;
        const auto segment = dialogues->DialogueMap.find(key);
        ASSERT_NE(segment, dialogues->DialogueMap.end()) << key;
        // A segment without lines would slip through the speaker check, so it is rejected first.
        ASSERT_FALSE(segment->second->DialogueData.empty()) << key;
        for (const auto& line : segment->second->DialogueData)
            EXPECT_NE(line.Character, nullptr) << key << ": " << line.DialogueLine.m_TermId;
    }
}

// Resolves the tutorial map through the folder and checks that the map found carries the
// configured id, not just that some map is returned.
TEST_F(ShippedSettingsTest, TheShippedMapsFolderHoldsTheTutorialMap)
{
    auto* maps = dynamic_cast<Scripts::Runtime::Settings::MapsSettingsFolder*>(SettingsManager::MapsSettings());
    ASSERT_NE(maps, nullptr);
    ASSERT_NE(maps->TutorialMap(), nullptr);
    EXPECT_EQ(maps->TutorialMap()->Id, maps->TutorialMapId);
}

TEST_F(ShippedSettingsTest, TheShippedTutorialSettingsGiveBothEntryBattleSidesAnArmyAndAHero)
{
    auto* tutorials = dynamic_cast<Scripts::Runtime::Settings::TutorialSettings*>(SettingsManager::TutorialSettings());
    ASSERT_NE(tutorials, nullptr);
    // Both sides go through the same checks. An empty army fails at once, since the loop over its
    // units would otherwise have nothing to test.
    for (const auto* army : {&tutorials->EntryBattleSetup, &tutorials->EntryOponentBattleSetup})
    {
        ASSERT_FALSE(army->UnitSetup.empty());
        for (const auto& unit : army->UnitSetup)
            EXPECT_TRUE(
                std::filesystem::exists(std::string(ZELVAN_SOURCE_DIR) + "/content/" + unit.Unit + ".asset.json"))
                << unit.Unit;
    }
    for (const auto* hero : {&tutorials->EntryHeroSetup, &tutorials->EntryOponentHeroSetup})
        EXPECT_TRUE(
            std::filesystem::exists(std::string(ZELVAN_SOURCE_DIR) + "/content/" + hero->HeroReference + ".asset.json"))
            << hero->HeroReference;
    // Two valid references are not enough: the two sides must field different heroes.
    EXPECT_NE(tutorials->EntryHeroSetup.HeroReference, tutorials->EntryOponentHeroSetup.HeroReference);
}

// Checks the plain values of the row and then the concrete class of its three strategies, which
// are held through base pointers and so could be another kind without any null showing.
TEST_F(ShippedSettingsTest, TheShippedCardOffersRowIsComplete)
{
    auto* row =
        dynamic_cast<Scripts::Runtime::Settings::ShopCardOffersDefinition*>(SettingsManager::ShopCardOffersSetting());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->PersistentDataKey, "Shop_Card_Offers");
    EXPECT_EQ(row->SlotsCount, 3);
    EXPECT_EQ(row->CardOfferInterval.TimeSpan(), Engine::TimeSpan::FromHours(24));
    EXPECT_EQ(row->UnlockCondition.Entries().size(), 1u);
    EXPECT_NE(dynamic_cast<Scripts::Shop::ProbabilityUnitOrSpellCardSelectionStrategy*>(row->OfferCardSelector.get()),
              nullptr);
    EXPECT_NE(dynamic_cast<Scripts::Shop::RankAndRarityBasedCardCountingStrategy*>(row->OfferCounting.get()), nullptr);
    auto* pricing = dynamic_cast<Scripts::Shop::HardAndSoftCurrencyRarityCardPricingStrategy*>(row->OfferPricing.get());
    ASSERT_NE(pricing, nullptr);
    // A reference whose asset is not found gives null, so both currencies are checked before their
    // names are read.
    ASSERT_NE(pricing->_softCurrency.Get(), nullptr);
    ASSERT_NE(pricing->_hardCurrency.Get(), nullptr);
    EXPECT_EQ(pricing->_softCurrency->Name(), "Gold");
    EXPECT_EQ(pricing->_hardCurrency->Name(), "Gems");
    // Every arena of the price table prices every rarity the shipped cards have.
    ASSERT_FALSE(pricing->CardCosts.empty());
    for (const auto& arena : pricing->CardCosts)
    {
        // A set, so repeated rarities count once and order is irrelevant. Costs for rarities 1, 1
        // and 2 give {1, 2} and fail, as does an extra rarity 4. An entry whose rarity does not
        // resolve is left out, which shows up as a missing value.
        std::set<int32_t> rarities;
        for (const auto& cost : arena.Costs)
            if (cost.Rarity.Get() != nullptr)
                rarities.insert(cost.Rarity->Value);
        EXPECT_EQ(rarities, (std::set<int32_t>{1, 2, 3})) << "arena " << arena.ArenaRank;
    }
}

// Names and ids both have to be unique among the tutorials: names because GetChild looks them up,
// ids because progress is stored under them.
TEST_F(ShippedSettingsTest, TheShippedTutorialsAreFoundByNameEachWithItsOwnIdAndOverlay)
{
    auto* tutorials = dynamic_cast<Scripts::Runtime::Settings::TutorialSettings*>(SettingsManager::TutorialSettings());
    ASSERT_NE(tutorials, nullptr);
    EXPECT_GE(tutorials->BackgroundAlpha, 0.0f);
    EXPECT_LE(tutorials->BackgroundAlpha, 1.0f);

    std::set<int32_t> ids;
    for (auto* definition : *tutorials)
    {
        ASSERT_NE(definition, nullptr);
        SCOPED_TRACE(definition->GetName());
        // Compares pointers, so of two tutorials sharing a name at least one would fail here.
        EXPECT_EQ(tutorials->GetChild(definition->GetName()).get(), definition);
        EXPECT_TRUE(ids.insert(definition->id).second) << "the id keys the saved progress";
        EXPECT_FALSE(definition->TutorialOverlayPrefab.Key().empty());
    }
    EXPECT_EQ(tutorials->GetChild("RepairCastle")->GetName(), "RepairCastle");

    // Returns the text of a std::invalid_argument, or "no error" if the call completes. Other
    // exception types pass through and fail the test.
    const auto message = [&](const auto& call)
    {
        try
        {
            call();
        }
        catch (const std::invalid_argument& error)
        {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The lookup is case-sensitive and throws for an unknown name instead of returning null.
    EXPECT_EQ(message([&] { tutorials->GetChild("repaircastle"); }), "No such child: repaircastle");
    // A renamed record that takes another's name stops the lookup.
    (*tutorials)[1]->SetName((*tutorials)[0]->GetName());
    // OnLoaded is called by hand to repeat the duplicate check after the rename, which needs at
    // least two tutorials in the content. The rename touches only the loaded objects, and the next
    // test loads its own.
    EXPECT_EQ(message([&] { tutorials->OnLoaded(); }), "Duplicate tutorial name: " + (*tutorials)[0]->GetName());
}

// An ID of blanks counts as absent, so OnAfterDeserialize fills in a new one. The short form has
// 22 characters, as 128 bits at six bits each need 21.3, rounded up.
TEST_F(SettingsManagerTest, ATutorialWrittenWithoutAnIdGetsANewOne)
{
    Scripts::Runtime::Tutorials::ZelvanTutorialDefinition definition;
    definition.ID = "  ";
    definition.OnAfterDeserialize();
    EXPECT_EQ(definition.ID.size(), 22u);
    // The GUID and its text must describe the same value, so the new one has to reach both.
    EXPECT_EQ(GuidExtensions::ToShortGuid(definition.GetGuid()), definition.ID);
}
