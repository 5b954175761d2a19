/*
 * Checks the player's settings from the first start to a full restart of the game: sound, music
 * and frame cap, screen resolution, name rules, language, and clearing the profile.
 * PlayerSettingsTest runs the service in a headless runtime and cleans up the shared sound and
 * localization state. RestartTest adds a settings tree built in memory with two recorded scenes,
 * and writes messages and scene loads into one list, so that the order of a restart can be
 * compared as text. Tests prepare shared state before Start, because the service reads and applies
 * it there.
 */
#include "game/Player/PlayerSettingsService.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/Core/Messages.h"
#include "framework/Settings/BaseSettingsManager.h"
#include "framework/Settings/GuidExtensions.h"
#include "framework/Settings/SettingsAssets.h"
#include "game/BoothstrapCore/GameRestart.h"
#include "game/Events/ChannelId.h"
#include "game/Firebase/FirebaseBoothstrap.h"
#include "game/FoundationTesting/TestPersistenceContext.h"
#include "game/Player/MapAlterations.h"
#include "game/Settings/SettingsManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Scripts::Runtime::Player;
using Engine::Audio::SoundManager;
using Engine::Storage::Prefs;
using Scripts::Runtime::Firebase::Testing::TestPersistenceContext;

namespace
{
    class PlayerSettingsTest : public ::testing::Test
    {
    protected:
        // The sound switches are static and outlive a fixture, so they are reset both before and
        // after a test.
        PlayerSettingsTest() { SoundManager::Reset(); }
        ~PlayerSettingsTest() override
        {
            SoundManager::Reset();
            Engine::Localization::Current().Clear();
        }

        void Start() { context.Start({TestPersistenceContext::Descriptor(&service)}); }
        // Gives the raw text, which is empty as long as the service has saved nothing.
        std::string Stored() const { return Prefs::GetString(PlayerSettingsService::PersistenceKey); }

        Engine::Testing::HeadlessRuntime runtime;
        TestPersistenceContext context;
        PlayerSettingsService service;
    };
} // namespace

TEST_F(PlayerSettingsTest, AFirstStartHasSoundAndMusicOnAt60FramesAndTheCapTakesEffectAtOnce)
{
    // Sound, music and frame rate begin at values other than the defaults, so the checks after
    // Start prove that the service applied its own.
    SoundManager::MuteSounds(true);
    SoundManager::MuteMusic(true);
    Engine::Application::SetTargetFrameRate(15);
    Start();
    EXPECT_FALSE(SoundManager::SoundsMuted());
    EXPECT_FALSE(SoundManager::MusicMuted());
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);
    EXPECT_EQ(service.Settings().GameSettings.GameSpeed, 1);
    EXPECT_FALSE(service.Settings().GDPRAggreed);
    EXPECT_EQ(service.ScaledResolution(), Engine::Screen::CurrentResolution()) << "headless: the window size alone";

    // These three setters act on the engine at once but leave Prefs alone until Save. The cap
    // lowers the frame rate from 60 to 30.
    service.SetFpsCap(true);
    service.MuteSound(true);
    service.MuteMusic(true);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    EXPECT_TRUE(SoundManager::SoundsMuted());
    EXPECT_TRUE(SoundManager::MusicMuted());
    EXPECT_EQ(Stored(), "") << "the switches wait for the next save";
    service.Save();
    const auto saved = Engine::Reflect::FieldJson::FromJson<PlayerSettings>(Stored());
    EXPECT_TRUE(saved.CappedMode && saved.SoundOff && saved.MusicOff);

    // Unlike the switches above, the game speed and the consent are written by their own setters,
    // so no Save is needed before reading them back.
    service.SetGameSpeed(3);
    service.SetGDPRAgree(true);
    const auto again = Engine::Reflect::FieldJson::FromJson<PlayerSettings>(Stored());
    EXPECT_EQ(again.GameSettings.GameSpeed, 3) << "saved at once";
    EXPECT_TRUE(again.GDPRAggreed);
}

TEST_F(PlayerSettingsTest, TheStoredSwitchesAreAppliedAtStart)
{
    PlayerSettings stored;
    // The music switch stays off in the record, so the test can tell that sound and music are
    // applied separately.
    stored.SoundOff = true;
    stored.CappedMode = true;
    stored.GameSettings.AutoFight = true;
    Prefs::SetString(PlayerSettingsService::PersistenceKey, Engine::Reflect::FieldJson::ToJson(stored));
    Start();
    EXPECT_TRUE(SoundManager::SoundsMuted());
    EXPECT_FALSE(SoundManager::MusicMuted());
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 30);
    EXPECT_TRUE(service.Settings().GameSettings.AutoFight);
}

TEST_F(PlayerSettingsTest, TheScaledResolutionIsTheSupportedOneNearestTo1280WideTheLaterOnATie)
{
    // The distance counts the width alone: 800 is 480 away, 1920 is 640 and 1600 is 320, while
    // both 1280 entries are 0 away. The later of those two, 1280x800, wins.
    Engine::Screen::SetResolutions(
        {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}, {1280, 800, 60}, {1600, 900, 60}});
    // Opened before Start, since the resolution lines are logged while the service starts.
    Engine::Log::ScopedCapture log;
    Start();
    EXPECT_EQ(service.ScaledResolution(), (Engine::Resolution{1280, 800, 60}));
    EXPECT_TRUE(log.Contains("Screen: Supported Resolutions count5"));
    EXPECT_TRUE(log.Contains("Screen: Supported Resolution 1920x1080 diff 640"));
    EXPECT_TRUE(log.Contains("Screen: Scaled picked 1280x800 diff 0"));
    // The list of resolutions is shared, so it must not reach the next test. A failed EXPECT does
    // not leave the test, so this line is still reached.
    Engine::Screen::Reset();
}

TEST(PlayerSettings, ANameHasFourToTwentyCharactersAndIsNotBlank)
{
    struct Case
    {
        std::string Name;
        bool Valid;
    };
    // Blank and too short are separate rules: four spaces, or a tab, a space and two Unicode
    // spaces, are long enough but blank. In "  ab" the leading spaces count towards the four. One
    // character outside the BMP with 19 letters makes 2 + 19 = 21 units and is refused, although
    // it shows as 20 characters.
    const std::vector<Case> cases = {
        {"", false},
        {"    ", false},
        {"\t \u00a0\u3000", false},
        {"Abc", false},
        {"Abcd", true},
        {"  ab", true},
        {std::string(20, 'x'), true},
        {std::string(21, 'x'), false},
        // UTF-16 units: four accented letters are four; a character outside the BMP is two.
        {"\u010c\u0159\u00e9\u00fc", true},
        {"\U0001F409\U0001F409", true},
        {"\U0001F409" + std::string(19, 'x'), false},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(PlayerSettingsService::LocalPlayerNameValidityCheck(name), valid) << name;
}

TEST_F(PlayerSettingsTest, OnlyALanguageTheLocalisationHasChangesTheLanguage)
{
    auto& l10n = Engine::Localization::Current();
    // The localization is shared, so terms left by other code would change the list of supported
    // languages.
    l10n.Clear();
    l10n.SetTerm("English", "Menu/Play", "Play");
    l10n.SetTerm("Czech", "Menu/Play", "Hrat");
    Start();
    int changes = 0;
    service.OnLanguageChanged() += [&] { ++changes; };

    EXPECT_EQ(service.GetSupportedLanguages(), (std::vector<std::string>{"English", "Czech"}));
    // An unknown name and an empty one are both ignored: the language stays and no event is
    // raised.
    service.ChangeLanguage("Klingon");
    service.ChangeLanguage("");
    EXPECT_EQ(service.GetCurrentLanguage(), "English");
    EXPECT_EQ(changes, 0);
    service.ChangeLanguage("Czech");
    EXPECT_EQ(service.GetCurrentLanguage(), "Czech");
    EXPECT_EQ(changes, 1);
}

namespace
{
    // A settings tree whose general settings name two scene builders of the runtime.
    class RestartTest : public PlayerSettingsTest
    {
    protected:
        // Puts a complete settings tree in place of any earlier one. Types and reader have to be
        // set before the load, which needs both.
        RestartTest()
        {
            using namespace Korvel::Framework::Settings;
            BaseSettingsManager::Reset();
            Scripts::Runtime::Settings::SettingsManager::ResetRegistry();
            SettingsAssets::Reset();
            Scripts::Runtime::Settings::SettingsManager::RegisterTypes();
            Engine::Reflect::Json::Any manager = {{"$type", "SettingsManager"},
                                                  {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())}};
            manager["$children"] = Engine::Reflect::Json::Any::object();
            // Each expected asset gets an empty collection, so that the load finds an entry under
            // every name.
            for (const auto name : Scripts::Runtime::Settings::SettingsManager::AssetNames)
                manager["$children"][std::string(name)] = {{"$type", "SettingsCollection"},
                                                           {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())}};
            // Set after the loop, so that an empty placeholder cannot replace the entry with the
            // two scene names.
            manager["$children"]["GeneralSettings"] = {
                {"$type", "GeneralSettings"},
                {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())},
                {"CleanupScene", "scenes/Cleanup"},
                {"StartupScene", "scenes/Startup"},
                {"$children",
                 {{"AppUpdate",
                   {{"$type", "UpdateVersionSettings"}, {"ID", GuidExtensions::ToShortGuid(Guid::NewGuid())}}}}}};
            const std::string text = manager.dump();
            // The text is captured by value because the reader is kept after this constructor
            // returns. Addresses other than the manager's give no text.
            SettingsAssets::SetReader(
                [text](const std::string& address) -> std::optional<std::string>
                { return address == SettingsAssets::ManagerAddress ? std::optional(text) : std::nullopt; });
            BaseSettingsManager::LoadSetting("");

            // The builders stand in for real scenes and record when they run and what state they
            // find.
            runtime->Scenes().RegisterBuilder("scenes/Cleanup", [this](Engine::Scene&) { OnCleanup(); });
            runtime->Scenes().RegisterBuilder(
                "scenes/Startup",
                [this](Engine::Scene&)
                {
                    loads.push_back(std::string("startup, restarted: ") +
                                    (Scripts::Runtime::Boothstrap::GameRestart::Restarted() ? "yes" : "no"));
                });
            // The delegates are built on the spot; the destructor removes them with new ones for
            // the same object and method.
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::BEFORE_RESTART_GAME,
                                                         {this, &RestartTest::BeforeRestart});
            Korvel::Framework::Core::Messages::Subscribe(Scripts::Runtime::Events::ChannelId::User::CLEAR_USER_DATA,
                                                         {this, &RestartTest::ClearUserData});
        }
        ~RestartTest() override
        {
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::BEFORE_RESTART_GAME,
                                                           {this, &RestartTest::BeforeRestart});
            Korvel::Framework::Core::Messages::Unsubscribe(Scripts::Runtime::Events::ChannelId::User::CLEAR_USER_DATA,
                                                           {this, &RestartTest::ClearUserData});
            // A restart leaves this flag set, and it is global, so without the reset a later test
            // would begin as restarted.
            Scripts::Runtime::Boothstrap::GameRestart::SetRestarted(false);
            Korvel::Framework::Settings::BaseSettingsManager::Reset();
            Scripts::Runtime::Settings::SettingsManager::ResetRegistry();
            Korvel::Framework::Settings::SettingsAssets::Reset();
        }

        // Looks at the disk each time, so the entries in the list show between which two steps the
        // maps disappear.
        bool MapsSaved() const { return std::filesystem::exists(Scripts::Runtime::Map::MapAlterations::SavesPath()); }
        void BeforeRestart()
        {
            loads.push_back(std::string("before restart, maps saved: ") + (MapsSaved() ? "yes" : "no"));
        }
        void ClearUserData() { loads.push_back("clear user data"); }
        void OnCleanup()
        {
            loads.push_back(std::string("cleanup, maps saved: ") + (MapsSaved() ? "yes" : "no") +
                            ", restarted: " + (Scripts::Runtime::Boothstrap::GameRestart::Restarted() ? "yes" : "no"));
        }

        // Holds messages and scene loads together, in the order in which they happened.
        std::vector<std::string> loads;
    };
} // namespace

TEST_F(RestartTest, ARestartLoadsTheCleanupSceneAloneThenAFreshStartupScene)
{
    Start();
    service.RestartGame();
    // The message goes out within RestartGame itself, but the scenes load only as frames run. The
    // restarted flag is still unset in the cleanup scene and set by the time the startup scene is
    // built.
    EXPECT_EQ(loads, std::vector<std::string>{"before restart, maps saved: no"});
    runtime.RunFrames(3);
    EXPECT_EQ(loads, (std::vector<std::string>{"before restart, maps saved: no",
                                               "cleanup, maps saved: no, restarted: no", "startup, restarted: yes"}));
}

TEST_F(RestartTest, ClearingTheProfileDeletesTheSavedMapsAndEveryKeyKeepingTheCounterThenRestarts)
{
    const auto data = Engine::Storage::DataPaths::Persistent();
    // A map folder with a file in it, so the clearing has to remove a tree that is not empty.
    std::filesystem::create_directories(Scripts::Runtime::Map::MapAlterations::SavesPath() / "Map_1");
    std::ofstream(Scripts::Runtime::Map::MapAlterations::SavesPath() / "Map_1" / "_MapData.json") << "{}";
    Engine::SceneObject* sdk = Engine::SceneObject::Create("Firebase");
    auto* bootstrap = sdk->AddComponent<Scripts::Runtime::Firebase::FirebaseBoothstrap>();
    auto* cloudSave = bootstrap->FirebasePersistentService();
    // Initialize, then StartLocal, then WriteAllData: this sets up the cloud save and has it write
    // its data, so that the identity file can be checked after the clearing.
    cloudSave->Initialize(context);
    cloudSave->StartLocal();
    cloudSave->WriteAllData();
    // Reads the whole file again on each call; a missing file gives an empty string.
    const auto readIdentity = [&]
    {
        std::ifstream identity(data / "prefs.dat");
        return std::string(std::istreambuf_iterator<char>(identity), {});
    };

    Prefs::SetString("Player_Account_Details", "{}");
    Prefs::SetInt("Currency_Gold", 250);
    Start();
    // Makes the service save its own key, so that its absence later proves a deletion.
    service.SetGDPRAgree(true);

    service.ClearPlayerProfile();
    runtime.RunFrames(3);
    // The maps still exist when the restart is announced and are gone when the cleanup scene is
    // built, so handlers of the message can still find them on disk.
    EXPECT_EQ(loads, (std::vector<std::string>{"clear user data", "before restart, maps saved: yes",
                                               "cleanup, maps saved: no, restarted: no", "startup, restarted: yes"}));
    for (const char* key : {"Player_Account_Details", "Currency_Gold", PlayerSettingsService::PersistenceKey})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    using Scripts::Runtime::Firebase::FirebaseService;
    // These two keys are present after the clearing, the flag at 1 and the counter at 1.
    EXPECT_EQ(Prefs::GetInt(FirebaseService::ForceClearFlagPrefName), 1);
    EXPECT_EQ(Prefs::GetFloat(FirebaseService::ForceClearCounterPrefName), 1.0f) << "the next start goes on counting";
    EXPECT_NE(readIdentity().find("_device_id"), std::string::npos)
        << "the identity file, whose device identifier the record id comes from, stays";
}

TEST_F(RestartTest, WithoutTheGeneralSettingsNothingIsClearedAndTheErrorIsClear)
{
    // Takes away the tree that the fixture has just loaded. Start still works without it; the
    // clearing and the restart do not.
    Korvel::Framework::Settings::BaseSettingsManager::Reset();
    Scripts::Runtime::Settings::SettingsManager::ResetRegistry();
    Start();
    service.SetGDPRAgree(true);
    EXPECT_THROW(service.ClearPlayerProfile(), std::logic_error);
    EXPECT_THROW(service.RestartGame(), std::logic_error);
    // Frames are run so that a scene load queued in spite of the exception would show up in the
    // list.
    runtime.RunFrames(2);
    EXPECT_TRUE(Prefs::HasKey(PlayerSettingsService::PersistenceKey));
    // Even the message to clear user data is missing, so the check for the settings comes before
    // the first step of the clearing.
    EXPECT_TRUE(loads.empty());
}
