/*
 * Runs the service against a real file in a temporary folder and checks which record comes out:
 * the default one, the fetched one, or the fetched one filled up with initial values.
 * Initialized() does the whole round of writing the file, building the store and the service, and
 * waiting for the start to finish. The tests differ in the file's text and in the log lines they
 * expect.
 */
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/testing/TestPrefs.h"
#include "game/Firebase/FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace Scripts::Runtime::RemoteConfig;
using Scripts::Runtime::Firebase::FirebaseRemoteConfig;

namespace
{
    class RemoteConfigTest : public ::testing::Test
    {
    protected:
        // The record the service ends up with when the fetched value is `fetched` (none: nothing fetched).
        RemoteConfiguration Initialized(const RemoteConfiguration& defaults, const char* fetched)
        {
            // The temporary stream is closed at the end of this statement, so the text is complete
            // on disk before the store is built. A null pointer writes no file, whereas "" writes
            // an empty one; the two lead to different results.
            if (fetched != nullptr)
                std::ofstream(m_Folder.Path() / FirebaseRemoteConfig::FileName) << fetched;
            FirebaseRemoteConfig remote(m_Folder.Path());
            ZelvanRemoteConfigService service(defaults);
            EXPECT_EQ(service.Config(), nullptr);
            m_Runtime.Await(service.InitializeAsync(remote, {}));
            // Returned by value, because the service that owns the record ends with this function.
            return *service.Config();
        }

        Engine::Testing::HeadlessRuntime m_Runtime;
        // Lives as long as the test, so a second call to Initialized() overwrites the file of the
        // first.
        Engine::Testing::TemporaryFolder m_Folder;
    };
} // namespace

TEST_F(RemoteConfigTest, WithNothingFetchedTheDefaultRecordHolds)
{
    RemoteConfiguration defaults;
    defaults.Version = 3;
    defaults.TestingGroup = 2;
    defaults.Roi360Enabled = true;
    // A filled list makes the comparison below cover nested records as well as plain values.
    defaults.CrossPromoItems = {RemotePromoItem{1, "promo", "pkg", 60, 3, 10, true, "url"}};
    Engine::Log::ScopedCapture log;
    const RemoteConfiguration config = Initialized(defaults, nullptr);
    // The record has no equality operator, so two records are compared by their JSON text.
    EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(config), Engine::Reflect::FieldJson::ToJson(defaults));
    // The status is Success even though there was no file to fetch, so it doesn't tell whether the
    // defaults were used.
    EXPECT_TRUE(log.Contains("ZelvanRemoteConfigService: RemoteConfig fetch status: Success Config: Version: 3, "
                             "TestingGroup: 2, GoogleCMPEnabled: False, Roi360Enabled: True"));
}

TEST_F(RemoteConfigTest, KeysTheFetchedRecordLeavesOutTakeTheRecordsOwnValues)
{
    RemoteConfiguration defaults;
    // Chosen to differ from the struct's initial values, 10 against 3600 and 0.9 against 0.5, so
    // the results show which of the two sources filled the gaps.
    defaults.CompetitionsUpdateCheckTimerSeconds = 10;
    defaults.ArenaChestSkipConfig.SkipPortion = 0.9f;
    const RemoteConfiguration empty = Initialized(defaults, "{}");
    EXPECT_EQ(empty.CompetitionsUpdateCheckTimerSeconds, 3600);
    EXPECT_FALSE(empty.AdventureEnabled);
    EXPECT_FALSE(empty.ArenaChestSkipConfig.AdSkipEnabled);
    EXPECT_FLOAT_EQ(empty.ArenaChestSkipConfig.SkipPortion, 0.5f);
    EXPECT_FLOAT_EQ(empty.ArenaChestSkipConfig.MaxSkipsPerSlot, 1.0f);

    const RemoteConfiguration some = Initialized(defaults, R"({ "Version": 9, "AdventureEnabled": true,
        "MapBattlesPowerOverrides": { "Overrides": [ { "MapId": 4, "PowerMultiplier": 1.5 } ] } })");
    EXPECT_EQ(some.Version, 9);
    EXPECT_TRUE(some.AdventureEnabled);
    ASSERT_EQ(some.MapBattlesPowerOverrides.Overrides.size(), 1u);
    EXPECT_EQ(some.MapBattlesPowerOverrides.Overrides[0].MapId, 4);
}

TEST_F(RemoteConfigTest, AFetchedValueThatIsNoRecordGivesTheDefaultRecordWithAnErrorNamingTheFile)
{
    const std::string file = (m_Folder.Path() / FirebaseRemoteConfig::FileName).string();
    // The first two texts are broken JSON and are reported by position: in "{ not json" column 4
    // is the "o" of "not". The third is valid JSON of the wrong type, so the field is named
    // instead. The empty file never reaches the parser, and its message names the key rather than
    // the file.
    const std::pair<const char*, std::string> cases[] = {
        {"{ not json", "remote config '" + file + "': parse error at line 1, column 4"},
        {"{ \"Version\": 2,\n  \"TestingGroup\": x }", "remote config '" + file + "': parse error at line 2, column"},
        {"{ \"Version\": \"two\" }", "remote config '" + file + "': Version: expected an integer"},
        {"", "remote config: no value for \"server_config\""},
    };
    RemoteConfiguration defaults;
    // Differs from the 2 that the second text holds before its error, so a record kept half-read
    // would be noticed.
    defaults.Version = 7;
    defaults.AdventureEnabled = true;
    for (const auto& [text, expected] : cases)
    {
        // A new capture per case, so a message logged for an earlier text can't satisfy the checks
        // of a later one.
        Engine::Log::ScopedCapture log;
        const RemoteConfiguration config = Initialized(defaults, text);
        EXPECT_EQ(Engine::Reflect::FieldJson::ToJson(config), Engine::Reflect::FieldJson::ToJson(defaults)) << text;
        EXPECT_TRUE(log.Contains(expected)) << text;
        EXPECT_TRUE(log.Contains("using the default configuration")) << text;
    }
}
