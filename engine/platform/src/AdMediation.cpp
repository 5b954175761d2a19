/*
 * Plays the part of an ad mediation SDK: requests are logged, recorded and, where an answer is
 * due, answered through an event with a made-up result. The options given to Configure decide
 * whether ads load, and one shared State holds them with the flags and the impression counter. A
 * rewarded video is available through Init and the options alone, while an interstitial has to be
 * loaded after Init before each showing.
 */
#include "engine/platform/AdMediation.h"

#include "SdkDeliveries.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <mutex>
#include <sstream>

namespace Engine::Platform
{
    namespace
    {
        struct State
        {
            // Guards the options, the flags and the counter. It is not recursive, so code that
            // holds it must not call Current, Impression or IsRewardedVideoAvailable, which lock
            // it themselves.
            std::mutex Mutex;
            AdMediationOptions Options;
            // Has a lock of its own, so Say can record a call without taking Mutex.
            SdkCallLog Calls;
            bool Initialized = false;
            bool InterstitialLoaded = false;
            int32_t Impressions = 0;
        };

        State& Shared()
        {
            static State state;
            return state;
        }

        // The kind and text are what Calls returns; line only completes the log sentence and may
        // say more, as LoadBanner's position does.
        void Say(const std::string& kind, const std::string& text, const std::string& line)
        {
            Log::Get("Engine.Platform.AdMediation").Debug("ads mediation: the SDK would {} (stand-in)", line);
            Shared().Calls.Add({kind, text});
        }

        // Returns a copy, so a caller works with one consistent set of options and can go on to
        // call methods that lock Mutex.
        AdMediationOptions Current()
        {
            std::lock_guard lock(Shared().Mutex);
            return Shared().Options;
        }

        // Makes a JSON string by putting a backslash before each quote and backslash: a"b becomes
        // "a\"b".
        std::string Quoted(const std::string& text)
        {
            std::string quoted = "\"";
            for (char c : text)
                quoted += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
            return quoted + "\"";
        }

        // A paid impression of the ad just shown, as the SDK describes it.
        std::optional<ImpressionData> Impression(const std::string& placement, const std::string& unit,
                                                 const std::string& format)
        {
            const AdMediationOptions options = Current();
            // An ad without positive revenue yields no impression data and takes no number, so the
            // count runs over paid ads only.
            if (options.Revenue <= 0)
                return std::nullopt;
            int32_t number = 0;
            {
                std::lock_guard lock(Shared().Mutex);
                number = ++Shared().Impressions;
            }
            ImpressionData data;
            data.Placement = placement;
            data.AdNetwork = "standin_network";
            // Both formats share the counter: a first paid video gives "standin_rewarded_video_1",
            // and an interstitial after it "standin_interstitial_2".
            data.InstanceName = "standin_" + unit + "_" + std::to_string(number);
            data.AdUnit = unit;
            data.AdFormat = format;
            data.Country = options.Country;
            data.Revenue = options.Revenue;
            std::ostringstream revenue;
            revenue.precision(17);
            revenue << options.Revenue;
            // The same values again as one JSON object, with the revenue as a bare number. A field
            // added to the data shows up here only when it is written in by hand.
            data.AllData = "{\"placement\":" + Quoted(placement) + ",\"adNetwork\":" + Quoted(data.AdNetwork) +
                           ",\"instanceName\":" + Quoted(data.InstanceName) + ",\"adUnit\":" + Quoted(unit) +
                           ",\"adFormat\":" + Quoted(format) + ",\"country\":" + Quoted(data.Country) +
                           ",\"revenue\":" + revenue.str() + "}";
            return data;
        }

        // Matches the whole name, case included; an empty list caps nothing. The show methods do
        // not consult it, so a capped placement is held back only if the caller asks first.
        bool Capped(const AdMediationOptions& options, const std::string& placement)
        {
            return std::find(options.CappedPlacements.begin(), options.CappedPlacements.end(), placement) !=
                   options.CappedPlacements.end();
        }
    } // namespace

    // Replaces the whole set. An interstitial already loaded stays loaded, because only later
    // loads read the new options.
    void AdMediation::Configure(AdMediationOptions options)
    {
        std::lock_guard lock(Shared().Mutex);
        Shared().Options = std::move(options);
    }

    const AdMediationOptions& AdMediation::Options()
    {
        return Shared().Options;
    }

    void AdMediation::Reset()
    {
        {
            std::lock_guard lock(Shared().Mutex);
            State& state = Shared();
            state.Options = AdMediationOptions();
            state.Calls.Clear();
            state.Initialized = false;
            state.InterstitialLoaded = false;
            state.Impressions = 0;
        }
        // Listeners are dropped too, so whoever subscribed before the reset must subscribe again.
        RewardedVideoAdRewarded().Clear();
        RewardedVideoAdClosed().Clear();
        RewardedVideoAdLoadFailed().Clear();
        RewardedVideoAdShowFailed().Clear();
        InterstitialAdReady().Clear();
        InterstitialAdClosed().Clear();
        InterstitialAdLoadFailed().Clear();
        BannerAdLoaded().Clear();
        BannerAdLoadFailed().Clear();
        ImpressionDataReady().Clear();
    }

    void AdMediation::SetConsent(bool given)
    {
        Say("SetConsent", given ? "true" : "false",
            std::string("take the player's consent as ") + (given ? "given" : "not given"));
    }

    void AdMediation::SetAdaptersDebug(bool enabled)
    {
        Say("SetAdaptersDebug", enabled ? "true" : "false",
            std::string("turn its adapters' debug output ") + (enabled ? "on" : "off"));
    }

    void AdMediation::SetUserId(const std::string& id)
    {
        Say("SetUserId", id, "take the user id " + id);
    }

    // Raises no event. The flag it sets is what IsRewardedVideoAvailable and LoadInterstitial look
    // for, and only Reset clears it.
    void AdMediation::Init(const std::string& appKey)
    {
        // The key stays out of the log.
        Say("Init", appKey.empty() ? "" : "(key)",
            appKey.empty() ? "start without an application key" : "start with the application key");
        std::lock_guard lock(Shared().Mutex);
        Shared().Initialized = true;
    }

    void AdMediation::OnApplicationPause(bool paused)
    {
        Say("OnApplicationPause", paused ? "true" : "false", paused ? "pause" : "resume");
    }

    bool AdMediation::IsRewardedVideoAvailable()
    {
        std::lock_guard lock(Shared().Mutex);
        const State& state = Shared();
        // Worked out on each call and not used up: showing a video leaves the next one available
        // while the options stay the same.
        return state.Initialized && state.Options.RewardedReady && !state.Options.RewardedLoadFails;
    }

    bool AdMediation::IsRewardedVideoPlacementCapped(const std::string& placement)
    {
        return Capped(Current(), placement);
    }

    void AdMediation::ShowRewardedVideo(const std::string& placement)
    {
        Say("ShowRewardedVideo", placement, "play a rewarded video for " + placement);
        const AdMediationOptions options = Current();
        // A refused showing is reported as a load failure when the options say loads fail,
        // otherwise as a show failure, which covers a missing Init and RewardedReady being false.
        if (!IsRewardedVideoAvailable())
        {
            detail::Deliver(options.Delivery, 0,
                            [failsToLoad = options.RewardedLoadFails]
                            {
                                if (failsToLoad)
                                    RewardedVideoAdLoadFailed().Invoke("no fill");
                                else
                                    RewardedVideoAdShowFailed().Invoke("no rewarded video is available");
                            });
            return;
        }
        // The impression is made at the request and travels with the callback, so its number
        // follows the order of requests, not of delivery.
        detail::Deliver(options.Delivery, options.VideoSeconds,
                        [placement, impression = Impression(placement, "rewarded_video", "Rewarded Video")]
                        {
                            // The reward comes before the close, so a listener to the closing can
                            // already know whether the player earned it; the impression comes
                            // last.
                            RewardedVideoAdRewarded().Invoke(placement);
                            RewardedVideoAdClosed().Invoke();
                            if (impression)
                                ImpressionDataReady().Invoke(*impression);
                        });
    }

    bool AdMediation::IsInterstitialReady()
    {
        std::lock_guard lock(Shared().Mutex);
        return Shared().InterstitialLoaded;
    }

    bool AdMediation::IsInterstitialPlacementCapped(const std::string& placement)
    {
        return Capped(Current(), placement);
    }

    void AdMediation::LoadInterstitial()
    {
        Say("LoadInterstitial", "", "load an interstitial");
        const AdMediationOptions options = Current();
        const bool loads = options.InterstitialReady && !options.InterstitialLoadFails;
        {
            std::lock_guard lock(Shared().Mutex);
            // A failed load also clears an interstitial loaded earlier.
            Shared().InterstitialLoaded = loads && Shared().Initialized;
        }
        detail::Deliver(options.Delivery, 0,
                        [loads]
                        {
                            if (loads)
                                InterstitialAdReady().Invoke();
                            else
                                InterstitialAdLoadFailed().Invoke("no fill");
                        });
    }

    void AdMediation::ShowInterstitial(const std::string& placement)
    {
        Say("ShowInterstitial", placement, "show an interstitial for " + placement);
        {
            std::lock_guard lock(Shared().Mutex);
            if (!Shared().InterstitialLoaded)
                return;
            // Cleared under the same lock as the check, so two threads cannot both show one loaded
            // ad. The lock has to end before Current and Impression below, which take it again.
            Shared().InterstitialLoaded = false;
        }
        detail::Deliver(Current().Delivery, 0,
                        [impression = Impression(placement, "interstitial", "Interstitial")]
                        {
                            InterstitialAdClosed().Invoke();
                            if (impression)
                                ImpressionDataReady().Invoke(*impression);
                        });
    }

    void AdMediation::LoadBanner(const BannerSize& size, BannerPosition position)
    {
        Say("LoadBanner", size.Description,
            "load a " + size.Description + " banner at the " + (position == BannerPosition::Top ? "top" : "bottom"));
        const AdMediationOptions options = Current();
        // No banner state is kept: the outcome is only the event.
        detail::Deliver(options.Delivery, 0,
                        [fails = options.BannerLoadFails]
                        {
                            if (fails)
                                BannerAdLoadFailed().Invoke("no fill");
                            else
                                BannerAdLoaded().Invoke();
                        });
    }

    void AdMediation::HideBanner()
    {
        Say("HideBanner", "", "hide the banner");
    }

    // The types after each name are the arguments its handlers receive and have to match the
    // Invoke calls above; the closed events, for one, pass nothing.
    ZELVAN_SDK_EVENT(AdMediation, RewardedVideoAdRewarded, const std::string&)
    ZELVAN_SDK_EVENT(AdMediation, RewardedVideoAdClosed)
    ZELVAN_SDK_EVENT(AdMediation, RewardedVideoAdLoadFailed, const std::string&)
    ZELVAN_SDK_EVENT(AdMediation, RewardedVideoAdShowFailed, const std::string&)
    ZELVAN_SDK_EVENT(AdMediation, InterstitialAdReady)
    ZELVAN_SDK_EVENT(AdMediation, InterstitialAdClosed)
    ZELVAN_SDK_EVENT(AdMediation, InterstitialAdLoadFailed, const std::string&)
    ZELVAN_SDK_EVENT(AdMediation, BannerAdLoaded)
    ZELVAN_SDK_EVENT(AdMediation, BannerAdLoadFailed, const std::string&)
    ZELVAN_SDK_EVENT(AdMediation, ImpressionDataReady, const ImpressionData&)

    std::vector<AdMediation::Call> AdMediation::Calls()
    {
        return Shared().Calls.All();
    }

    std::vector<AdMediation::Call> AdMediation::CallsOf(const std::string& kind)
    {
        // The kind is the method's name as given to Say, such as "LoadBanner"; the match is exact
        // and call order is kept.
        return Shared().Calls.Of(kind);
    }
} // namespace Engine::Platform
