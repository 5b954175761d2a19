/*
 * Runs the ads side of the game as one component: it starts the SDKs, owns the ad units and passes
 * their results back to callers. Initialize fetches the services, subscribes to events and calls
 * Init, which makes the units; before that, rewarded, interstitial and offerwall calls do nothing
 * or answer false. Video and interstitial results travel as atomic flags that Update, through
 * Dispatch, turns into calls of the stored callbacks. Impressions take a separate path, posted to
 * the main thread when needed and then reported to analytics.
 */
#include "game/Ads/AdsService.h"

#include "engine/async/MainThread.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/CloudAnalytics.h"
#include "engine/platform/ConsentSdk.h"
#include "engine/runtime/Time.h"
#include "framework/Core/Messages.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/Shop/IPurchaser.h"
#include "game/Ads/AdsConfig.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Events/ChannelId.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Shop/ZelvanShopDataService.h"
#include "game/SignIn/SignInServices.h"

namespace Korvel::Ads
{
    using Engine::Platform::AdMediation;
    using Korvel::Framework::Core::Messages;
    using Korvel::Framework::Logging::LoggingConfiguration;
    using Scripts::Runtime::OfferwallType;
    using Scripts::Runtime::Events::ChannelId;

    namespace
    {
        AdsService*& Current()
        {
            static AdsService* instance = nullptr;
            return instance;
        }

        float Clock()
        {
            return Engine::Time::RealtimeSinceStartup();
        }
    } // namespace

    AdsService* AdsService::Instance()
    {
        return Current();
    }

    // Has to run before the ads are used: impression reports posted from another thread need the
    // cell in m_Self, and the interstitial with a callback dereferences the closed flag.
    void AdsService::Awake()
    {
        Current() = this;
        *m_Self = std::make_shared<AdsService*>(this);
        *m_InterstitialClosed = std::make_shared<std::atomic<bool>>(false);
    }

    void AdsService::OnDestroy()
    {
        // Another instance may have taken the slot in its own Awake, and its entry must survive
        // the end of this one.
        if (Current() == this)
            Current() = nullptr;
        AdMediation::ImpressionDataReady().Remove({this, &AdsService::OnImpressionDataReady});
        if (*m_Self != nullptr)
            **m_Self = nullptr;
        *m_Banner = nullptr;
        *m_Units = nullptr;
    }

    // The services come first because Init takes the player id from analytics, and a connected
    // offerwall asks the shop data whether the player is a payer. The impression handler is added
    // before Init starts the SDK, so the first impression has a listener.
    void AdsService::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ZelvanShopDataService = locator.Get<Scripts::Runtime::Shop::IZelvanShopDataService>();
        m_AnalyticsService = locator.Get<Scripts::Runtime::Analytics::IAnalyticsService>();
        m_ZelvanRemoteConfigService = locator.Get<Scripts::Runtime::RemoteConfig::IZelvanRemoteConfigService>();
        m_Purchaser = locator.Get<Korvel::Framework::Shop::IPurchaser>();
        if (m_Purchaser != nullptr)
            m_Purchaser->OnPurchaseCompleted.Add({this, &AdsService::OnInAppBought});
        Messages::Subscribe(ChannelId::KORV_ID_CHANGED, {this, &AdsService::OnKorvIdChanged});
        AdMediation::ImpressionDataReady().Add({this, &AdsService::OnImpressionDataReady});
        Init();
    }

    // Undoes the subscriptions of Initialize with the same object and method pairs. The units stay
    // until OnDestroy, which removes the impression handler again, so Remove has to accept one
    // that is already gone.
    void AdsService::DeInitialize()
    {
        if (m_Purchaser != nullptr)
            m_Purchaser->OnPurchaseCompleted.Remove({this, &AdsService::OnInAppBought});
        Messages::Unsubscribe(ChannelId::KORV_ID_CHANGED, {this, &AdsService::OnKorvIdChanged});
        AdMediation::ImpressionDataReady().Remove({this, &AdsService::OnImpressionDataReady});
    }

    void AdsService::Init()
    {
        if (m_Initialized)
            return;
        const std::string playerId = m_AnalyticsService != nullptr ? m_AnalyticsService->KorvId() : std::string();
        // Only the player's stored answer counts: unknown, or an error, is no consent.
        AdMediation::SetConsent(Engine::Platform::ConsentSdk::Decision() == Engine::Platform::ConsentDecision::Given);
        // Consent, the debug switch and the user id are all handed over before AdMediation::Init,
        // so the SDK has them when it starts.
        AdMediation::SetAdaptersDebug(AdsConfig::DEBUG_ADAPTER);
        AdMediation::SetUserId(playerId);
        AdMediation::Init(AdsConfig::APP_KEY());
        auto units = std::make_shared<Units>();
        units->RewardedVideo = std::make_unique<AdRewardedVideo>(*this);
        // Init works only once, so turning AdsEnabled on later creates no interstitial. Turning it
        // off later still stops the shows, through the check in ShowInterstitial.
        if (AdsEnabled)
            units->Interstitial = std::make_unique<AdInterstitial>(*this);
        *m_Units = units;
        units->Offerwalls.emplace_back(OfferwallType::TapJoy, std::make_unique<AdOfferwallTapJoy>(*this, playerId));
        m_Initialized = true;
    }

    // Rewarded videos and interstitials with a callback share one timestamp, so each can hold back
    // the other. After a show at 12.0 a request at 16.9 is refused and one at 17.0 passes. The
    // initial minus infinity is unchanged by adding the delay, so the first request passes.
    bool AdsService::Guarded() const
    {
        return Clock() < m_LastRewardedShowTime + REWARDED_SAFETY_DELAY;
    }

    // A request refused by the guard calls none of its callbacks. If an accepted one cannot be
    // shown by the unit, its fail flag is already raised when this returns, and failAction runs in
    // the next Dispatch.
    void AdsService::ShowRewarded(const std::string& placement, std::function<void()> rewardedAction,
                                  std::function<void()> failAction, std::function<void()> userCancelAction)
    {
        if (!m_Initialized || *m_Units == nullptr || (*m_Units)->RewardedVideo == nullptr)
            return;
        if (Guarded())
            return;
        // Set before the unit is asked, so a video that turns out not to be ready starts the five
        // seconds too.
        m_LastRewardedShowTime = Clock();
        // Ownership is shared: m_Rewarded keeps the request for Dispatch, and the two lambdas keep
        // its flags alive for an event that comes late.
        auto request = std::make_shared<RewardedRequest>();
        request->Rewarded = std::move(rewardedAction);
        request->Fail = std::move(failAction);
        request->UserCancel = std::move(userCancelAction);
        m_Rewarded->push_back(request);
        // The SDK's thread only raises the request's flags; the per-frame step calls back.
        (*m_Units)->RewardedVideo->Show(
            placement, [request] { request->DispatchRewarded.store(true); },
            [request] { request->DispatchFail.store(true); });
    }

    // Stands outside the safety delay: it neither checks the guard nor sets the timestamp.
    void AdsService::ShowInterstitial(const std::string& placement)
    {
        if (!m_Initialized || *m_Units == nullptr || (*m_Units)->Interstitial == nullptr || !AdsEnabled)
            return;
        (*m_Units)->Interstitial->Show(placement);
    }

    void AdsService::ShowInterstitial(const std::string& placement, std::function<void()> onAdClosed)
    {
        if (!m_Initialized || *m_Units == nullptr || (*m_Units)->Interstitial == nullptr || !AdsEnabled)
            return;
        if (Guarded())
            return;
        m_LastRewardedShowTime = Clock();
        *m_InterstitialClosedAction = std::move(onAdClosed);
        std::shared_ptr<std::atomic<bool>> closed = *m_InterstitialClosed;
        // Clears a close that was raised but not yet dispatched, which would otherwise run the new
        // callback for the earlier ad.
        closed->store(false);
        (*m_Units)->Interstitial->SetClosedCallback([closed] { closed->store(true); });
        (*m_Units)->Interstitial->Show(placement);
    }

    IAdOfferwall* AdsService::Offerwall(OfferwallType type) const
    {
        if (*m_Units == nullptr)
            return nullptr;
        for (const auto& [kind, offerwall] : (*m_Units)->Offerwalls)
            if (kind == type)
                return offerwall.get();
        return nullptr;
    }

    void AdsService::ShowOfferwall(OfferwallType offerwallType, const std::string& placement)
    {
        if (!m_Initialized)
            return;
        if (IAdOfferwall* offerwall = Offerwall(offerwallType))
            offerwall->Show(placement);
    }

    bool AdsService::IsRewardedVideoReady()
    {
        return m_Initialized && *m_Units != nullptr && (*m_Units)->RewardedVideo != nullptr &&
               (*m_Units)->RewardedVideo->IsReady();
    }

    // May start a load, because the unit's own check asks the SDK for an ad on every second miss.
    bool AdsService::IsInterestReady()
    {
        return m_Initialized && *m_Units != nullptr && (*m_Units)->Interstitial != nullptr &&
               (*m_Units)->Interstitial->IsReady();
    }

    bool AdsService::IsOfferwallReady(OfferwallType offerwallType)
    {
        if (!m_Initialized)
            return false;
        IAdOfferwall* offerwall = Offerwall(offerwallType);
        return offerwall != nullptr && offerwall->IsReady();
    }

    // Each wall gets its own copy of the callback, so with several walls it could be called once
    // for each.
    void AdsService::GetOfferwallCredits(std::function<void(int64_t, int64_t)> getCreditsAction)
    {
        if (!m_Initialized || *m_Units == nullptr)
            return;
        for (const auto& [kind, offerwall] : (*m_Units)->Offerwalls)
            offerwall->GetOfferwallCredits(getCreditsAction);
    }

    void AdsService::ShowBanner()
    {
        // A banner already there is replaced: the new one registers and loads first, then the
        // assignment destroys the old one, whose destructor removes the handlers bound to itself.
        if (AdsEnabled)
            *m_Banner = std::make_unique<AdBanner>(*this);
    }

    void AdsService::HideBanner()
    {
        if (*m_Banner == nullptr)
            return;
        (*m_Banner)->Hide();
        *m_Banner = nullptr;
    }

    void AdsService::SetUserPayerTag()
    {
        Engine::Platform::OfferwallSdk::AddUserTag("payer");
    }

    // The offerwall calls this once connected, which covers players who paid earlier;
    // OnInAppBought tags those who pay while the game runs.
    void AdsService::CheckPlayerIsPayerAndTag()
    {
        if (m_ZelvanShopDataService != nullptr && m_ZelvanShopDataService->IsPayer())
            SetUserPayerTag();
    }

    void AdsService::Update()
    {
        Dispatch();
    }

    void AdsService::Dispatch()
    {
        if (!m_Initialized)
            return;
        // A snapshot: a callback may ask for the next video.
        const std::vector<std::shared_ptr<RewardedRequest>> requests = *m_Rewarded;
        // Rewards run before failures within a frame. Both the flag and the callback are
        // exchanged, so an event raised twice still runs its callback once.
        for (const auto& request : requests)
            if (request->DispatchRewarded.exchange(false))
                if (auto rewarded = std::exchange(request->Rewarded, nullptr))
                    rewarded();
        for (const auto& request : requests)
            if (request->DispatchFail.exchange(false))
                if (auto fail = std::exchange(request->Fail, nullptr))
                    fail();
        // Trims the live list, not the snapshot, so a request that a callback has just added stays
        // while it still has a callback left.
        std::erase_if(*m_Rewarded, [](const std::shared_ptr<RewardedRequest>& request)
                      { return request->Rewarded == nullptr && request->Fail == nullptr; });
        if (*m_InterstitialClosed != nullptr && (*m_InterstitialClosed)->exchange(false))
            if (auto closed = std::exchange(*m_InterstitialClosedAction, nullptr))
                closed();
    }

    void AdsService::OnApplicationPause(bool paused)
    {
        AdMediation::OnApplicationPause(paused);
        if (*m_Units == nullptr)
            return;
        for (const auto& [kind, offerwall] : (*m_Units)->Offerwalls)
            offerwall->OnApplicationPause(paused);
    }

    void AdsService::OnInAppBought(const Engine::Platform::Store::Product&, const std::string&)
    {
        SetUserPayerTag();
    }

    void AdsService::OnKorvIdChanged(Scripts::Runtime::SignIn::KorvIdChangeInfo* change)
    {
        if (change != nullptr)
            AdMediation::SetUserId(change->ToKorvId);
    }

    void AdsService::OnImpressionDataReady(const Engine::Platform::ImpressionData& impressionData)
    {
        // The SDK may report from its own thread; analytics runs on the main one.
        if (Engine::MainThread::IsMainThread())
        {
            ReportImpression(impressionData);
            return;
        }
        // The data is captured by copy, since the reference need not outlive the event. Whether
        // the service still exists is tested when the report runs, because it may be destroyed
        // while the report is queued.
        Engine::MainThread::Post(
            [self = std::weak_ptr<AdsService*>(*m_Self), impressionData]
            {
                if (auto alive = self.lock(); alive != nullptr && *alive != nullptr)
                    (*alive)->ReportImpression(impressionData);
            });
    }

    // A missing service or config counts as off.
    bool AdsService::Roi360Enabled() const
    {
        const auto* config = m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
        return config != nullptr && config->Roi360Enabled;
    }

    // Reports on Android only, and only with data and a revenue above 0; the test that a revenue
    // is set comes before the one that reads it. A revenue of 0.02 logs an ad_impression with
    // value 0.02, and 0 logs nothing. The attribution report is a second step that depends on the
    // remote config, so the analytics event goes out either way.
    void AdsService::ReportImpression(const Engine::Platform::ImpressionData& impressionData)
    {
        if (!AdMediation::Options().RunsOnAndroid || impressionData.AllData.empty() || !impressionData.Revenue ||
            *impressionData.Revenue <= 0)
            return;
        using Engine::Platform::CloudAnalytics::Parameter;
        const std::string session = m_AnalyticsService != nullptr ? m_AnalyticsService->GetSessionId() : std::string();
        Engine::Platform::CloudAnalytics::LogEvent("ad_impression",
                                                   {
                                                       Parameter{"ad_platform", std::string("ironSource")},
                                                       Parameter{"ad_placement", impressionData.Placement},
                                                       Parameter{"ad_source", impressionData.AdNetwork},
                                                       Parameter{"ad_unit_name", impressionData.InstanceName},
                                                       Parameter{"ad_format", impressionData.AdUnit},
                                                       Parameter{"value", *impressionData.Revenue},
                                                       Parameter{"session_guid", session},
                                                       Parameter{"currency", std::string("USD")},
                                                   });
        if (!Roi360Enabled())
            return;
        LoggingConfiguration::GetLogger<AdsService>().Debug("Ad revenue of the impression {}", impressionData.AllData);
        Engine::Platform::Attribution::LogAdRevenue(impressionData.AdNetwork, "ironsource", "USD",
                                                    *impressionData.Revenue,
                                                    {{"country", impressionData.Country},
                                                     {"ad_type", impressionData.AdFormat},
                                                     {"placement", impressionData.Placement}});
    }
} // namespace Korvel::Ads
