/*
 * Checks how JSON text becomes platform settings and how those settings reach the rest of the
 * program. Parse either fills a settings value or throws a runtime_error that names the offending
 * field, while Load answers a missing file with the defaults. ApplyEnvironment then lets
 * environment variables replace addresses that were parsed or set before. Set puts a value in
 * force for process-wide readers such as the cloud SDK, the device and the ad mediation, and Reset
 * withdraws it. Settings in force and environment variables outlive a test, so the tests that
 * change them also undo the change.
 */
#include "game/Boothstrap/PlatformSettings.h"

#include "engine/platform/CloudSdk.h"
#include "engine/platform/Device.h"
#include "game/Ads/AdsConfig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

using Scripts::Runtime::Boothstrap::PlatformSettings;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(PlatformSettingsTest, ReadsTheWindowTheProbesAndTheStandInKnobs)
{
    const PlatformSettings settings = PlatformSettings::Parse(R"({
        "window": { "title": "Test", "width": 400, "height": 700 },
        "connectivity": { "probes": [ "http://127.0.0.1:9/a", "http://127.0.0.1:9/b" ] },
        "assetDelivery": { "mobileDataAllowed": false,
                           "notInstalled": [ { "name": "maps", "size": 1024, "seconds": 2, "stalls": true,
                                               "failFirst": 1, "error": "NetworkError", "waitsForWifi": true } ] } })");
    EXPECT_EQ(settings.WindowTitle, "Test");
    EXPECT_EQ(settings.WindowWidth, 400);
    EXPECT_EQ(settings.WindowHeight, 700);
    EXPECT_THAT(settings.ProbeAddresses, ElementsAre("http://127.0.0.1:9/a", "http://127.0.0.1:9/b"));
    EXPECT_FALSE(settings.PackStore.MobileDataAllowed);
    ASSERT_EQ(settings.PackStore.NotInstalled.size(), 1u);
    const Engine::Platform::SimulatedPack& pack = settings.PackStore.NotInstalled[0];
    EXPECT_EQ(pack.Name, "maps");
    EXPECT_EQ(pack.Size, 1024u);
    EXPECT_EQ(pack.Seconds, 2.0);
    EXPECT_TRUE(pack.Stalls);
    EXPECT_EQ(pack.FailFirst, 1);
    // The error is written as the enumerator's name in the JSON; a name that matches none, such as
    // "Later" in the next test, is refused.
    EXPECT_EQ(pack.Error, Engine::Platform::PackError::NetworkError);
    EXPECT_TRUE(pack.WaitsForWifi);

    // An empty object is valid input: a section that is left out keeps its defaults, here a width
    // of 540 and no probes.
    const PlatformSettings defaults = PlatformSettings::Parse("{}");
    EXPECT_EQ(defaults.WindowWidth, 540);
    EXPECT_TRUE(defaults.ProbeAddresses.empty());
}

TEST(PlatformSettingsTest, RefusesWhatItCannotUseAndTheGameFallsBackToTheDefaults)
{
    // Each pair holds a text and a part of the message it must cause. The message gives the path
    // to the field, with the index for an array entry, so a mistake in a long pack list can be
    // found.
    const std::pair<const char*, const char*> cases[] = {
        {"[", "not valid JSON"},
        {R"({ "window": { "width": 0 } })", "window.width is out of range"},
        {R"({ "connectivity": { "probes": "x" } })", "connectivity.probes is not an array"},
        {R"({ "assetDelivery": { "notInstalled": [ { "name": "p", "error": "Later" } ] } })",
         "assetDelivery.notInstalled[0].error"},
        {R"({ "assetDelivery": { "notInstalled": [ { "name": "p", "size": -1 } ] } })",
         "assetDelivery.notInstalled[0].size is out of range"},
        {R"({ "assetDelivery": { "notInstalled": [ {} ] } })", "assetDelivery.notInstalled[0].name is missing"},
        {R"({ "device": { "systemMemoryMb": -1 } })", "device.systemMemoryMb is out of range"},
    };
    for (const auto& [text, expected] : cases)
    {
        // EXPECT_THROW would check only the type, and the message matters here. Reaching
        // ADD_FAILURE means Parse accepted the text.
        try
        {
            (void)PlatformSettings::Parse(text);
            ADD_FAILURE() << text;
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_THAT(error.what(), HasSubstr(expected)) << text;
        }
    }
    // Unlike Parse, Load does not throw here: a file that is not there gives the default width of
    // 540.
    EXPECT_EQ(PlatformSettings::Load("/nonexistent/platform.json").WindowWidth, 540);
}

TEST(PlatformSettingsTest, TheEnvironmentPointsTheProbesElsewhereForOneRun)
{
    PlatformSettings settings;
    // An address is present beforehand to show that the variable replaces the list: two entries
    // come out, not three.
    settings.ProbeAddresses = {"http://example.invalid/"};
    ::setenv("ZELVAN_PROBE_URLS", "http://127.0.0.1:1/generate_204,,http://127.0.0.1:2/", 1);
    // The variable is read during this call, so it has to be set before it. Its text is split at
    // the commas and the empty piece between the doubled comma is dropped: three pieces give two
    // addresses.
    settings.ApplyEnvironment();
    ::unsetenv("ZELVAN_PROBE_URLS");
    EXPECT_THAT(settings.ProbeAddresses, ElementsAre("http://127.0.0.1:1/generate_204", "http://127.0.0.1:2/"));
    settings.ApplyEnvironment();
    EXPECT_EQ(settings.ProbeAddresses.size(), 2u) << "without the variable nothing changes";
}

TEST(PlatformSettingsTest, TheBackendAddressComesFromTheFileOrTheEnvironment)
{
    PlatformSettings settings = PlatformSettings::Parse(
        R"({ "backend": { "baseUrl": "http://127.0.0.1:9/", "projectId": "5b0c2a8e-3f1d-4c6b-9a7e-2d4f6b8c0e1a" } })");
    EXPECT_EQ(settings.BackendBaseUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(settings.BackendProjectId, "5b0c2a8e-3f1d-4c6b-9a7e-2d4f6b8c0e1a");
    // A number is refused where a text is expected; it is not converted to "3".
    EXPECT_THROW(PlatformSettings::Parse(R"({ "backend": { "baseUrl": 3 } })"), std::runtime_error);
    ::setenv("ZELVAN_BACKEND_URL", "http://127.0.0.1:8/", 1);
    // Applied after Parse, the variable wins over the address from the file.
    settings.ApplyEnvironment();
    ::unsetenv("ZELVAN_BACKEND_URL");
    EXPECT_EQ(settings.BackendBaseUrl, "http://127.0.0.1:8/");
}

TEST(PlatformSettingsTest, TheCloudSavesAddressAndSaltComeFromTheFileAndReachTheCloudSave)
{
    PlatformSettings settings =
        PlatformSettings::Parse(R"({ "cloud": { "baseUrl": "http://127.0.0.1:7", "salt": "0123456789abcdef" } })");
    EXPECT_EQ(settings.Cloud.BaseUrl, "http://127.0.0.1:7");
    EXPECT_EQ(settings.Cloud.Salt, "0123456789abcdef");
    EXPECT_THROW(PlatformSettings::Parse(R"({ "cloud": { "salt": 16 } })"), std::runtime_error);
    ::setenv("ZELVAN_CLOUD_URL", "http://127.0.0.1:6", 1);
    settings.ApplyEnvironment();
    ::unsetenv("ZELVAN_CLOUD_URL");
    EXPECT_EQ(settings.Cloud.BaseUrl, "http://127.0.0.1:6");
    // Up to here the values were checked on the local object only; Set is what carries them to the
    // cloud save and the SDK.
    PlatformSettings::Set(settings);
    EXPECT_EQ(Scripts::Runtime::Firebase::CloudSaveSettings::Current().Salt, "0123456789abcdef");
    EXPECT_EQ(Engine::Platform::CloudSdk::Address(), "http://127.0.0.1:6");
    PlatformSettings::Reset();
    EXPECT_EQ(Engine::Platform::CloudSdk::Address(), "");
}

TEST(PlatformSettingsTest, TheDevicesMemorySizeIsReportedInPlaceOfTheMachinesWhileTheSettingsAreInForce)
{
    // Read before Set, since the configured 2048 hides the machine's own size until Reset.
    // Comparing with this value keeps the test independent of the machine it runs on.
    const int64_t real = Engine::Platform::Device::SystemMemorySizeMb();
    PlatformSettings::Set(PlatformSettings::Parse(R"({ "device": { "systemMemoryMb": 2048 } })"));
    EXPECT_EQ(Engine::Platform::Device::SystemMemorySizeMb(), 2048);
    PlatformSettings::Reset();
    EXPECT_EQ(Engine::Platform::Device::SystemMemorySizeMb(), real);
}

TEST(PlatformSettingsTest, ThePromoServersAddressComesFromTheFile)
{
    EXPECT_EQ(PlatformSettings::Parse(R"({ "promo": { "baseUrl": "http://127.0.0.1:5" } })").PromoBaseUrl,
              "http://127.0.0.1:5");
    EXPECT_EQ(PlatformSettings::Parse("{}").PromoBaseUrl, "") << "the promo settings' own address stays";
    EXPECT_THROW(PlatformSettings::Parse(R"({ "promo": { "baseUrl": 5 } })"), std::runtime_error);
}

TEST(PlatformSettingsTest, TheAdsKeysAndKnobsReachTheStandInsWhileTheSettingsAreInForce)
{
    PlatformSettings settings = PlatformSettings::Parse(R"({ "ads": {
        "appKey": "0a1b2c3d", "offerwallKey": "key", "rewardedReady": false, "cappedPlacements": [ "merchant" ],
        "revenue": 0.5, "videoSeconds": 2, "runsOnAndroid": true, "workerThread": true,
        "offerwallConnectFails": true, "offerwallCurrencyEarned": 150 } })");
    EXPECT_FALSE(settings.AdMediation.RewardedReady);
    // The document does not mention interstitials, so this shows that switching rewarded ads off
    // leaves their default alone.
    EXPECT_TRUE(settings.AdMediation.InterstitialReady);
    EXPECT_THAT(settings.AdMediation.CappedPlacements, ElementsAre("merchant"));
    EXPECT_EQ(settings.AdMediation.VideoSeconds, 2);
    // The boolean "workerThread" becomes an enumerator, and it reaches the offerwall although it
    // is written beside the mediation's own keys.
    EXPECT_EQ(settings.Offerwall.Delivery, Engine::Platform::SdkDelivery::WorkerThread);
    EXPECT_EQ(settings.Offerwall.CurrencyEarned, 150);
    // The settings are moved away here, so the checks on the local object have to come before this
    // line.
    PlatformSettings::Set(std::move(settings));
    EXPECT_EQ(Korvel::Ads::AdsConfig::APP_KEY(), "0a1b2c3d");
    EXPECT_TRUE(Engine::Platform::AdMediation::Options().RunsOnAndroid);
    EXPECT_EQ(Engine::Platform::AdMediation::Options().Revenue, 0.5);
    PlatformSettings::Reset();
    EXPECT_EQ(Korvel::Ads::AdsConfig::APP_KEY(), "");
    EXPECT_FALSE(Engine::Platform::AdMediation::Options().RunsOnAndroid);

    // Ranges and types are both strict: negative amounts are refused, 1 does not pass for true,
    // and a single text does not pass for a list of one.
    for (const char* bad :
         {R"({"ads": {"revenue": -1}})", R"({"ads": {"rewardedReady": 1}})",
          R"({"ads": {"cappedPlacements": "merchant"}})", R"({"ads": {"offerwallCurrencyEarned": -5}})"})
        EXPECT_THROW(PlatformSettings::Parse(bad), std::runtime_error) << bad;
}
