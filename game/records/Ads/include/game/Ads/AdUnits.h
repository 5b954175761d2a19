#pragma once

#include "engine/platform/AdMediation.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace Korvel::Ads
{
    class AdsService;

    // An ad unit over one kind of the SDK's ads. Each unit takes its SDK events off again when
    // it goes, so that no event reaches a dead unit.
    class AdUnit
    {
    public:
        virtual ~AdUnit() = default;
        virtual bool IsReady() = 0;
        virtual void RegisterEvents() = 0;
        virtual void UnregisterEvents() = 0;
    };

    // Rewarded videos. The SDK's events may come on any thread. Each shown video keeps its own
    // callbacks, and the SDK's rewards and failures go to the shown videos in order, so a late
    // reward reaches the video that earned it.
    class AdRewardedVideo final : public AdUnit
    {
    public:
        explicit AdRewardedVideo(AdsService& adsService);
        ~AdRewardedVideo() override;

        bool IsReady() override;
        void RegisterEvents() override;
        void UnregisterEvents() override;

        // A capped placement or a video that is not ready fails at once.
        void Show(const std::string& placement, std::function<void()> rewardedAction, std::function<void()> failAction);

    private:
        struct Shown
        {
            std::function<void()> Rewarded;
            std::function<void()> Fail;
        };

        void OnRewardedVideoAdRewarded(const std::string& placement);
        void OnRewardedVideoAdClosed();
        void OnRewardedVideoAdLoadFailed(const std::string& error);
        void OnRewardedVideoAdShowFailed(const std::string& error);
        void Fail();

        AdsService& m_AdsService;
        std::mutex m_Mutex;
        std::deque<Shown> m_Shown;
    };

    class AdInterstitial final : public AdUnit
    {
    public:
        explicit AdInterstitial(AdsService& adsService);
        ~AdInterstitial() override;

        // Every second failed test asks the SDK to load one.
        bool IsReady() override;
        void RegisterEvents() override;
        void UnregisterEvents() override;

        // Nothing happens, and no callback follows, when none is ready or the placement is capped.
        void Show(const std::string& placement);
        // Called when a shown interstitial closes (on the SDK's thread).
        void SetClosedCallback(std::function<void()> closed);

    private:
        void OnInterstitialAdReady();
        void OnInterstitialAdClosed();
        void OnInterstitialAdLoadFailed(const std::string& error);

        AdsService& m_AdsService;
        int32_t m_CheckCounter = 0;
        std::mutex m_Mutex;
        std::function<void()> m_AdClosedAction;
    };

    class AdBanner final : public AdUnit
    {
    public:
        explicit AdBanner(AdsService& adsService);
        ~AdBanner() override;

        bool IsReady() override;
        void RegisterEvents() override;
        void UnregisterEvents() override;

        void Hide();
        // Pixels: 0 until it loads and after it is hidden or fails.
        int32_t Height() const { return m_Height.load(); }

        // d x (base + 5) with d = dpi / 160 rounded half to even; the adaptive base is 90 on a
        // screen taller than d x 720 pixels, else 50.
        static int32_t GetHeight(const Engine::Platform::BannerSize& size);

    private:
        void OnBannerAdLoaded();
        void OnBannerAdLoadFailed(const std::string& error);

        AdsService& m_AdsService;
        Engine::Platform::BannerSize m_Size;
        std::atomic<int32_t> m_Height{0};
    };
} // namespace Korvel::Ads
