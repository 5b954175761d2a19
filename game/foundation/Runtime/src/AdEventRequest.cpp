/*
 * Turns each ad request into a parameter object and raises the matching event with this hub as
 * sender. The request methods return nothing; an outcome can only come back through a callback
 * carried in the parameters. The readiness questions are passed to functions set from outside.
 */
#include "game/Runtime/AdEventRequest.h"

#include <utility>

namespace Scripts::Runtime
{
    namespace
    {
        // Fills in the fields shared by every request; what is particular to one kind must already
        // be in params. Listeners receive a reference to this local copy, so one that answers
        // later has to copy what it needs, such as the callback.
        template <typename TParams>
        void Raise(IAdEventRequest* sender, const AdRequestEvent<TParams>& event, TParams params, std::string source,
                   std::vector<std::any> aditional)
        {
            if (event.Empty())
                return;
            params.Source = std::move(source);
            params.AditionalAdParams = std::move(aditional);
            event.Invoke(sender, params);
        }
    } // namespace

    void AdEventRequest::ShowInterestial(std::string source, std::vector<std::any> aditionalParmeters)
    {
        Raise(this, ShowInterestHadnler, EventRequestParameters{}, std::move(source), std::move(aditionalParmeters));
    }

    void AdEventRequest::ShowRewarded(std::function<void(bool)> rewardCallback, std::string source,
                                      std::vector<std::any> aditionalParmeters)
    {
        RewardedEventRequestParams params;
        // An empty callback is passed on unchecked, so a listener has to test it before calling.
        params.OnRewardCallback = std::move(rewardCallback);
        Raise(this, ShowReardedVideoEventHandler, std::move(params), std::move(source), std::move(aditionalParmeters));
    }

    void AdEventRequest::ShowBaner(std::string source, std::vector<std::any> aditionalParmeters)
    {
        Raise(this, ShowBannerEventHandler, EventRequestParameters{}, std::move(source), std::move(aditionalParmeters));
    }

    void AdEventRequest::ShowOfferwall(OfferwallType type, std::string source, std::vector<std::any> aditionalParmeters)
    {
        OfferwallEventRequestParams params;
        params.Type = type;
        // This event is a member of the concrete class and not of IAdEventRequest, so subscribing
        // takes an AdEventRequest.
        Raise(this, ShowOfferEventHandler, std::move(params), std::move(source), std::move(aditionalParmeters));
    }

    void AdEventRequest::GetOfferWallCredits(std::function<void(int64_t, int64_t)> getCreditsCallback,
                                             std::string source, std::vector<std::any> aditionalParmeters)
    {
        OfferwallGetCreditsEventRequestParams params;
        params.OnGetCreditsCallback = std::move(getCreditsCallback);
        Raise(this, GetOfferwallCreditsEventHandler, std::move(params), std::move(source),
              std::move(aditionalParmeters));
    }

    bool AdEventRequest::IsOfferWallReady(OfferwallType type) const
    {
        // Calling an empty std::function would throw, so an unset one is answered with false here.
        return IsOfferwallReadyFunction ? IsOfferwallReadyFunction(type) : false;
    }

    bool AdEventRequest::IsRewardedReady() const
    {
        return IsRewardedReadyFunction ? IsRewardedReadyFunction() : false;
    }
} // namespace Scripts::Runtime
