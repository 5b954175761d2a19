/*
 * Connects the game's ad requests to the ads service. Awake takes the request hub from the
 * installer's asset reference, sets its two readiness functions and adds one handler per request
 * kind; from then on a raised request goes to a free function here. These functions look the
 * service up when called, so requests made while there is none do nothing and both readiness
 * answers are false. OnDestroy removes the handlers again.
 */
#include "game/Boothstrap/AdsFrameworkBridge.h"

#include "game/Ads/AdsConfig.h"
#include "game/Ads/AdsService.h"
#include "game/Runtime/AdEventRequest.h"
#include "game/Utils/AssetReferenceExtension.h"

using Korvel::Ads::AdsService;
using Scripts::Runtime::AdRequestEvent;
using Scripts::Runtime::EventRequestParameters;
using Scripts::Runtime::IAdEventRequest;
using Scripts::Runtime::OfferwallEventRequestParams;
using Scripts::Runtime::OfferwallGetCreditsEventRequestParams;
using Scripts::Runtime::OfferwallType;
using Scripts::Runtime::RewardedEventRequestParams;

namespace
{
    void EventBridgeOnShowBannerEventHandler(IAdEventRequest*, const EventRequestParameters&) {}

    void EventBridgeOnShowInterestHadnler(IAdEventRequest*, const EventRequestParameters& e)
    {
        if (AdsService* ads = AdsService::Instance())
            ads->ShowInterstitial(e.Source);
    }

    void EventBridgeOnShowReardedVideoEventHandler(IAdEventRequest*, const RewardedEventRequestParams& e)
    {
        AdsService* ads = AdsService::Instance();
        if (ads == nullptr)
            return;
        // Each request keeps its own callback, so a late reward reaches the request that earned it.
        auto onRewarded = [callback = e.OnRewardCallback]
        {
            // A request may come without a callback; the reward then goes unreported.
            if (callback)
                callback(true);
        };
        // Without a ready rewarded video an interstitial stands in, and it carries the same
        // callback, so the request can be rewarded either way.
        if (ads->IsRewardedVideoReady())
            ads->ShowRewarded(e.Source, onRewarded, {}, {});
        else
            ads->ShowInterstitial("", onRewarded);
    }

    void EventBridgeOnShowOfferEventHandler(IAdEventRequest*, const OfferwallEventRequestParams& e)
    {
        if (AdsService* ads = AdsService::Instance())
            ads->ShowOfferwall(e.Type, Korvel::Ads::AdsConfig::PLACEMENT_OFFERWALL_DEFAULT);
    }

    void EventGetOfferwallCreditsEventHandler(IAdEventRequest*, const OfferwallGetCreditsEventRequestParams& e)
    {
        if (AdsService* ads = AdsService::Instance())
            ads->GetOfferwallCredits(e.OnGetCreditsCallback);
    }

    bool IsRewardedReady()
    {
        // The order matters: the interstitial is tested only when no rewarded video is ready, so a
        // ready video costs no failed test. Accepting either kind matches the show handler, which
        // falls back to the interstitial.
        AdsService* ads = AdsService::Instance();
        // A failed interstitial test counts towards the unit's reloads.
        return ads != nullptr && (ads->IsRewardedVideoReady() || ads->IsInterestReady());
    }

    bool IsOfferwallReady(OfferwallType type)
    {
        AdsService* ads = AdsService::Instance();
        return ads != nullptr && ads->IsOfferwallReady(type);
    }
} // namespace

// The handler objects are kept in this block so that OnDestroy can pass to Remove the same objects
// that Awake passed to Add.
struct AdsFrameworkBridge::Handlers
{
    AdRequestEvent<EventRequestParameters>::Handler Banner{&EventBridgeOnShowBannerEventHandler};
    AdRequestEvent<EventRequestParameters>::Handler Interstitial{&EventBridgeOnShowInterestHadnler};
    AdRequestEvent<RewardedEventRequestParams>::Handler Rewarded{&EventBridgeOnShowReardedVideoEventHandler};
    AdRequestEvent<OfferwallEventRequestParams>::Handler Offerwall{&EventBridgeOnShowOfferEventHandler};
    AdRequestEvent<OfferwallGetCreditsEventRequestParams>::Handler Credits{&EventGetOfferwallCreditsEventHandler};
};

void AdsFrameworkBridge::Awake()
{
    // Without an installer, or without a hub behind its reference, the bridge stays unconnected
    // and both members stay null, which OnDestroy takes as nothing to remove.
    auto* installer = Installer.Get();
    if (installer == nullptr)
        return;
    std::shared_ptr<Scripts::Runtime::AdEventRequest> hub =
        Scripts::Runtime::Utils::AssetReferenceExtension::GetOrLoadAssetNoCache<Scripts::Runtime::AdEventRequest>(
            &installer->Request);
    if (hub == nullptr)
        return;
    hub->IsRewardedReadyFunction = &IsRewardedReady;
    hub->IsOfferwallReadyFunction = &IsOfferwallReady;
    auto handlers = std::make_shared<Handlers>();
    hub->ShowBannerEventHandler.Add(handlers->Banner);
    hub->ShowInterestHadnler.Add(handlers->Interstitial);
    hub->ShowReardedVideoEventHandler.Add(handlers->Rewarded);
    hub->ShowOfferEventHandler.Add(handlers->Offerwall);
    hub->GetOfferwallCreditsEventHandler.Add(handlers->Credits);
    *adEventRequest = std::move(hub);
    *m_Handlers = std::move(handlers);
}

void AdsFrameworkBridge::OnDestroy()
{
    const auto& hub = *adEventRequest;
    const auto& handlers = *m_Handlers;
    if (hub == nullptr || handlers == nullptr)
        return;
    hub->ShowBannerEventHandler.Remove(handlers->Banner);
    hub->ShowInterestHadnler.Remove(handlers->Interstitial);
    hub->ShowReardedVideoEventHandler.Remove(handlers->Rewarded);
    hub->ShowOfferEventHandler.Remove(handlers->Offerwall);
    hub->GetOfferwallCreditsEventHandler.Remove(handlers->Credits);
}
