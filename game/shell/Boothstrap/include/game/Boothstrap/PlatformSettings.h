#pragma once

#include "engine/platform/AdMediation.h"
#include "engine/platform/OfferwallSdk.h"
#include "engine/platform/PackStore.h"
#include "game/Firebase/CloudSaveSettings.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Scripts::Runtime::Boothstrap
{
    // The platform facts of this build (content/platform.json): the window, the connectivity
    // probe addresses and the knobs of the stand-ins for outside services.
    //
    //     { "window": { "title": "Zelvan", "width": 540, "height": 960 },
    //       "connectivity": { "probes": [ "http://127.0.0.1:8787/generate_204" ] },
    //       "backend": { "baseUrl": "http://127.0.0.1:8787",
    //                    "projectId": "5b0c2a8e-3f1d-4c6b-9a7e-2d4f6b8c0e1a" },
    //       "cloud": { "baseUrl": "http://127.0.0.1:8787", "salt": "<16 characters>" },
    //       "shop": { "exchangeBaseUrl": "http://127.0.0.1:8787" },
    //       "promo": { "baseUrl": "http://127.0.0.1:8787" },
    //       "device": { "systemMemoryMb": 2048 },
    //       "assetDelivery": { "mobileDataAllowed": true,
    //                          "notInstalled": [ { "name": "maps_1", "size": 1048576, "seconds": 1,
    //                                              "stalls": false, "failFirst": 0, "error": "NetworkError",
    //                                              "waitsForWifi": false } ] },
    //       "ads": { "appKey": "", "offerwallKey": "", "rewardedReady": true, "interstitialReady": true,
    //                "cappedPlacements": [], "rewardedLoadFails": false, "interstitialLoadFails": false,
    //                "bannerLoadFails": false, "revenue": 0.002, "videoSeconds": 1, "runsOnAndroid": false,
    //                "workerThread": false, "offerwallConnectFails": false, "offerwallCurrencyEarned": 0 } }
    //
    // Every member is optional. The environment variable ZELVAN_PROBE_URLS (addresses separated
    // by commas) replaces the probe addresses for one run, ZELVAN_BACKEND_URL the backend's,
    // ZELVAN_CLOUD_URL the cloud save's and ZELVAN_EXCHANGE_URL the exchange rates'.
    struct PlatformSettings
    {
        std::string WindowTitle = "Zelvan";
        int WindowWidth = 540;
        int WindowHeight = 960;
        // Empty: the connectivity service's default public probes.
        std::vector<std::string> ProbeAddresses;
        // The game backend's base address (never taken from the remote configuration).
        std::string BackendBaseUrl;
        // Sent with every backend request: 36-character GUID text.
        std::string BackendProjectId;
        // The base address of the exchange rates the purchase history converts store prices with.
        std::string ExchangeBaseUrl;
        // The promo server's base address, in place of the promo-code settings' own (codes go
        // to "{base}/promo/{code}"); empty keeps the settings' address.
        std::string PromoBaseUrl;
        // The cloud save's address and record-id salt (checked when the cloud save starts).
        Firebase::CloudSaveSettings Cloud;
        // The system memory the device reports in place of the machine's (0: the machine's); a
        // small size makes the offer views show their pictures instead of videos.
        int64_t SystemMemoryMb = 0;
        // The store's packs (pack store stand-in): the ones not on the device at start and how
        // their downloads go; the packs' contents are the pack table's.
        Engine::Platform::PackStoreOptions PackStore;
        // The ads SDKs' keys (never logged) and their stand-ins' knobs.
        std::string AdsAppKey;
        std::string OfferwallKey;
        Engine::Platform::AdMediationOptions AdMediation;
        Engine::Platform::OfferwallOptions Offerwall;

        // Throws std::runtime_error naming what is wrong.
        static PlatformSettings Parse(std::string_view text);
        // The file's settings; the defaults (with an error line) when it is missing or bad.
        static PlatformSettings Load(const std::filesystem::path& file);
        // ZELVAN_PROBE_URLS, ZELVAN_BACKEND_URL, ZELVAN_CLOUD_URL and ZELVAN_EXCHANGE_URL, when set.
        void ApplyEnvironment();

        // What the game runs with; the defaults until Set, which also hands the cloud settings
        // to the cloud save.
        static const PlatformSettings& Current();
        static void Set(PlatformSettings settings);
        static void Reset();
    };
} // namespace Scripts::Runtime::Boothstrap
