#pragma once

#include "engine/platform/SdkEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Platform
{
    // What the mediation SDK tells about one paid impression.
    struct ImpressionData
    {
        std::string Placement;
        std::string AdNetwork;
        std::string InstanceName;
        std::string AdUnit;
        std::string AdFormat;
        std::string Country;
        std::optional<double> Revenue;
        // The impression as the SDK's own JSON text.
        std::string AllData;
    };

    // A banner size of the SDK; the adaptive one fits the screen's width.
    struct BannerSize
    {
        std::string Description = "BANNER";
        int32_t Width = 320;
        int32_t Height = 50;
        bool Adaptive = false;

        static BannerSize AdaptiveBanner() { return {"ADAPTIVE", 320, 50, true}; }
    };

    enum class BannerPosition
    {
        Top = 0,
        Bottom = 1,
    };

    struct AdMediationOptions
    {
        bool RewardedReady = true;
        bool InterstitialReady = true;
        // Placements the SDK reports capped.
        std::vector<std::string> CappedPlacements;
        // A rewarded show reports a load failure instead of playing.
        bool RewardedLoadFails = false;
        bool InterstitialLoadFails = false;
        bool BannerLoadFails = false;
        // The revenue of every paid impression (none when 0 or less).
        double Revenue = 0.002;
        // Real time a rewarded video plays before it rewards.
        double VideoSeconds = 1;
        SdkDelivery Delivery = SdkDelivery::MainThread;
        // The impression's country code.
        std::string Country = "CZ";
        // Whether the application runs on Android (the desktop does not; tests may say so).
        bool RunsOnAndroid = false;
    };

    // The ads mediation SDK (stand-in): a rewarded video plays for VideoSeconds of real time and
    // rewards, an interstitial is ready and closes at once, a banner loads, and each shown ad
    // reports a paid impression. Every call writes a debug line; the application key never
    // reaches the log.
    class AdMediation
    {
    public:
        static void Configure(AdMediationOptions options);
        static const AdMediationOptions& Options();
        // Back to the defaults, forgetting the calls and the listeners (test fixtures).
        static void Reset();

        static void SetConsent(bool given);
        static void SetAdaptersDebug(bool enabled);
        static void SetUserId(const std::string& id);
        static void Init(const std::string& appKey);
        static void OnApplicationPause(bool paused);

        static bool IsRewardedVideoAvailable();
        static bool IsRewardedVideoPlacementCapped(const std::string& placement);
        static void ShowRewardedVideo(const std::string& placement);

        static bool IsInterstitialReady();
        static bool IsInterstitialPlacementCapped(const std::string& placement);
        static void LoadInterstitial();
        static void ShowInterstitial(const std::string& placement);

        static void LoadBanner(const BannerSize& size, BannerPosition position);
        static void HideBanner();

        static SdkEvent<const std::string&>& RewardedVideoAdRewarded();
        static SdkEvent<>& RewardedVideoAdClosed();
        static SdkEvent<const std::string&>& RewardedVideoAdLoadFailed();
        static SdkEvent<const std::string&>& RewardedVideoAdShowFailed();
        static SdkEvent<>& InterstitialAdReady();
        static SdkEvent<>& InterstitialAdClosed();
        static SdkEvent<const std::string&>& InterstitialAdLoadFailed();
        static SdkEvent<>& BannerAdLoaded();
        static SdkEvent<const std::string&>& BannerAdLoadFailed();
        static SdkEvent<const ImpressionData&>& ImpressionDataReady();

        using Call = SdkCall;
        static std::vector<Call> Calls();
        static std::vector<Call> CallsOf(const std::string& kind);
    };
} // namespace Engine::Platform
