/*
 * Implements the rewarded video, interstitial and banner units on top of the static AdMediation
 * SDK. A unit's handlers are removed in its destructor, so its lifetime bounds the events it
 * receives. The rewarded and interstitial callbacks are guarded by a mutex, because SDK events may
 * come on another thread, and they are called after the lock is released. AdsService passes in
 * callbacks that only raise flags and does the rest in its per-frame step.
 */
#include "game/Ads/AdUnits.h"

#include "engine/core/MathCs.h"
#include "engine/render/Screen.h"
#include "game/Ads/AdsService.h"

namespace Korvel::Ads
{
    using Engine::Platform::AdMediation;

    AdRewardedVideo::AdRewardedVideo(AdsService& adsService) : m_AdsService(adsService)
    {
        RegisterEvents();
    }

    AdRewardedVideo::~AdRewardedVideo()
    {
        UnregisterEvents();
    }

    bool AdRewardedVideo::IsReady()
    {
        return !AdMediation::IsRewardedVideoPlacementCapped("DefaultRewardedVideo") &&
               AdMediation::IsRewardedVideoAvailable();
    }

    void AdRewardedVideo::RegisterEvents()
    {
        AdMediation::RewardedVideoAdRewarded().Add({this, &AdRewardedVideo::OnRewardedVideoAdRewarded});
        AdMediation::RewardedVideoAdClosed().Add({this, &AdRewardedVideo::OnRewardedVideoAdClosed});
        AdMediation::RewardedVideoAdLoadFailed().Add({this, &AdRewardedVideo::OnRewardedVideoAdLoadFailed});
        AdMediation::RewardedVideoAdShowFailed().Add({this, &AdRewardedVideo::OnRewardedVideoAdShowFailed});
    }

    void AdRewardedVideo::UnregisterEvents()
    {
        AdMediation::RewardedVideoAdRewarded().Remove({this, &AdRewardedVideo::OnRewardedVideoAdRewarded});
        AdMediation::RewardedVideoAdClosed().Remove({this, &AdRewardedVideo::OnRewardedVideoAdClosed});
        AdMediation::RewardedVideoAdLoadFailed().Remove({this, &AdRewardedVideo::OnRewardedVideoAdLoadFailed});
        AdMediation::RewardedVideoAdShowFailed().Remove({this, &AdRewardedVideo::OnRewardedVideoAdShowFailed});
    }

    void AdRewardedVideo::Show(const std::string& placement, std::function<void()> rewardedAction,
                               std::function<void()> failAction)
    {
        // Two caps count: the requested placement's here and the default one's inside IsReady. A
        // refused show calls failAction before returning and stores nothing.
        if (AdMediation::IsRewardedVideoPlacementCapped(placement) || !IsReady())
        {
            if (failAction)
                failAction();
            return;
        }
        {
            // Stored before the SDK is called, so an event raised during that call finds its
            // entry. The lock ends first because the event handlers take the same mutex.
            std::lock_guard lock(m_Mutex);
            m_Shown.push_back({std::move(rewardedAction), std::move(failAction)});
        }
        AdMediation::ShowRewardedVideo(placement);
    }

    void AdRewardedVideo::OnRewardedVideoAdRewarded(const std::string& placement)
    {
        (void)placement;
        std::function<void()> rewarded;
        {
            std::lock_guard lock(m_Mutex);
            // Takes the reward callback of the earliest entry that still has one. An entry holds
            // two callbacks and is removed once neither is left.
            for (auto shown = m_Shown.begin(); shown != m_Shown.end(); ++shown)
                if (shown->Rewarded)
                {
                    rewarded = std::move(shown->Rewarded);
                    // A moved-from std::function has an unspecified state, so only the explicit
                    // null makes the tests on this entry reliable.
                    shown->Rewarded = nullptr;
                    // Erasing invalidates the loop's iterator, so the break below must follow at
                    // once.
                    if (!shown->Fail)
                        m_Shown.erase(shown);
                    break;
                }
        }
        if (rewarded)
            rewarded();
    }

    void AdRewardedVideo::OnRewardedVideoAdClosed() {}

    void AdRewardedVideo::OnRewardedVideoAdLoadFailed(const std::string& error)
    {
        (void)error;
        Fail();
    }

    void AdRewardedVideo::OnRewardedVideoAdShowFailed(const std::string& error)
    {
        (void)error;
        Fail();
    }

    // Works like the reward handler, but on the Fail side of the entries: the earliest one left is
    // taken under the lock and called outside it.
    void AdRewardedVideo::Fail()
    {
        std::function<void()> fail;
        {
            std::lock_guard lock(m_Mutex);
            for (auto shown = m_Shown.begin(); shown != m_Shown.end(); ++shown)
                if (shown->Fail)
                {
                    fail = std::move(shown->Fail);
                    shown->Fail = nullptr;
                    if (!shown->Rewarded)
                        m_Shown.erase(shown);
                    break;
                }
        }
        if (fail)
            fail();
    }

    AdInterstitial::AdInterstitial(AdsService& adsService) : m_AdsService(adsService)
    {
        // Registered before the first load, so the events of that load already have a listener.
        RegisterEvents();
        AdMediation::LoadInterstitial();
    }

    AdInterstitial::~AdInterstitial()
    {
        UnregisterEvents();
    }

    // This query has a side effect: of two checks in a row that find no ad, one starts a new load.
    // The load-failed handler does not retry, so repeated checks are what bring an ad back after a
    // failure.
    bool AdInterstitial::IsReady()
    {
        if (AdMediation::IsInterstitialReady())
            return true;
        if (m_CheckCounter++ % 2 == 1)
            AdMediation::LoadInterstitial();
        return false;
    }

    void AdInterstitial::RegisterEvents()
    {
        AdMediation::InterstitialAdReady().Add({this, &AdInterstitial::OnInterstitialAdReady});
        AdMediation::InterstitialAdClosed().Add({this, &AdInterstitial::OnInterstitialAdClosed});
        AdMediation::InterstitialAdLoadFailed().Add({this, &AdInterstitial::OnInterstitialAdLoadFailed});
    }

    void AdInterstitial::UnregisterEvents()
    {
        AdMediation::InterstitialAdReady().Remove({this, &AdInterstitial::OnInterstitialAdReady});
        AdMediation::InterstitialAdClosed().Remove({this, &AdInterstitial::OnInterstitialAdClosed});
        AdMediation::InterstitialAdLoadFailed().Remove({this, &AdInterstitial::OnInterstitialAdLoadFailed});
    }

    void AdInterstitial::Show(const std::string& placement)
    {
        if (IsReady() && !AdMediation::IsInterstitialPlacementCapped(placement))
            AdMediation::ShowInterstitial(placement);
    }

    void AdInterstitial::SetClosedCallback(std::function<void()> closed)
    {
        std::lock_guard lock(m_Mutex);
        m_AdClosedAction = std::move(closed);
    }

    void AdInterstitial::OnInterstitialAdReady() {}

    // The next ad is requested right away. The callback is copied, not moved, so it serves later
    // closes too until SetClosedCallback replaces it. It runs outside the lock, so it may call
    // SetClosedCallback itself.
    void AdInterstitial::OnInterstitialAdClosed()
    {
        AdMediation::LoadInterstitial();
        std::function<void()> closed;
        {
            std::lock_guard lock(m_Mutex);
            closed = m_AdClosedAction;
        }
        if (closed)
            closed();
    }

    void AdInterstitial::OnInterstitialAdLoadFailed(const std::string& error)
    {
        (void)error;
    }

    AdBanner::AdBanner(AdsService& adsService) : m_AdsService(adsService)
    {
        if (!m_AdsService.AdsEnabled)
            return;
        RegisterEvents();
        // The size is set before loading because OnBannerAdLoaded works out the height from it.
        m_Size = Engine::Platform::BannerSize::AdaptiveBanner();
        AdMediation::LoadBanner(m_Size, Engine::Platform::BannerPosition::Bottom);
    }

    AdBanner::~AdBanner()
    {
        UnregisterEvents();
    }

    bool AdBanner::IsReady()
    {
        return m_AdsService.AdsEnabled;
    }

    void AdBanner::RegisterEvents()
    {
        AdMediation::BannerAdLoaded().Add({this, &AdBanner::OnBannerAdLoaded});
        AdMediation::BannerAdLoadFailed().Add({this, &AdBanner::OnBannerAdLoadFailed});
    }

    void AdBanner::UnregisterEvents()
    {
        AdMediation::BannerAdLoaded().Remove({this, &AdBanner::OnBannerAdLoaded});
        AdMediation::BannerAdLoadFailed().Remove({this, &AdBanner::OnBannerAdLoadFailed});
    }

    void AdBanner::Hide()
    {
        AdMediation::HideBanner();
        m_Height = 0;
    }

    // Scales a height in density-independent units, plus 5 extra, to pixels, with 160 dpi as
    // density 1. At 320 dpi the density is 2 and the limit 2 * 720 = 1440: an adaptive banner on a
    // screen 1920 high gives 2 * (90 + 5) = 190, and on one 1280 high 2 * (50 + 5) = 110.
    int32_t AdBanner::GetHeight(const Engine::Platform::BannerSize& size)
    {
        const int32_t density = Engine::MathCs::RoundToInt(Engine::Screen::Dpi() / 160.0f);
        int32_t base = size.Height;
        if (size.Adaptive)
            base = Engine::Screen::Height() > density * 720 ? 90 : 50;
        return density * (base + 5);
    }

    void AdBanner::OnBannerAdLoaded()
    {
        m_Height = GetHeight(m_Size);
    }

    void AdBanner::OnBannerAdLoadFailed(const std::string& error)
    {
        (void)error;
        m_Height = 0;
    }
} // namespace Korvel::Ads
