#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Scripts::Runtime
{
    // The two offerwall services.
    enum class OfferwallType
    {
        IronSource = 0,
        TapJoy = 1,
    };

    struct EventRequestParameters
    {
        // Where in the game the request comes from (for analytics).
        std::string Source;
        // Passed through to the ads bridge.
        std::vector<std::any> AditionalAdParams;
    };

    struct RewardedEventRequestParams : EventRequestParameters
    {
        // Whether the reward was earned.
        std::function<void(bool)> OnRewardCallback;
    };

    struct OfferwallEventRequestParams : EventRequestParameters
    {
        OfferwallType Type = OfferwallType::IronSource;
    };

    struct OfferwallGetCreditsEventRequestParams : EventRequestParameters
    {
        std::function<void(int64_t, int64_t)> OnGetCreditsCallback;
    };

    class IAdEventRequest;

    // Raised with the hub as sender.
    template <typename TParams> using AdRequestEvent = Engine::Event<IAdEventRequest*, const TParams&>;

    // Game code asks for ads here; the ads bridge listens, so neither knows the other.
    class IAdEventRequest : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAdEventRequest, Korvel::Framework::Core::IService);

        AdRequestEvent<EventRequestParameters> ShowInterestHadnler;
        AdRequestEvent<EventRequestParameters> ShowBannerEventHandler;
        AdRequestEvent<RewardedEventRequestParams> ShowReardedVideoEventHandler;
        AdRequestEvent<OfferwallGetCreditsEventRequestParams> GetOfferwallCreditsEventHandler;

        virtual void ShowInterestial(std::string source, std::vector<std::any> aditionalParmeters = {}) = 0;
        // A request nobody listens to never calls the callback.
        virtual void ShowRewarded(std::function<void(bool)> rewardCallback, std::string source,
                                  std::vector<std::any> aditionalParmeters = {}) = 0;
        virtual void ShowBaner(std::string source, std::vector<std::any> aditionalParmeters = {}) = 0;
        virtual void ShowOfferwall(OfferwallType type, std::string source,
                                   std::vector<std::any> aditionalParmeters = {}) = 0;
        virtual void GetOfferWallCredits(std::function<void(int64_t, int64_t)> getCreditsCallback, std::string source,
                                         std::vector<std::any> aditionalParmeters = {}) = 0;
        virtual bool IsOfferWallReady(OfferwallType type) const = 0;
        virtual bool IsRewardedReady() const = 0;
    };

    // A designer asset, so the game and the ads bridge share one hub.
    class AdEventRequest final : public Engine::DataAssetOf<AdEventRequest>, public IAdEventRequest
    {
    public:
        ENGINE_DECLARE_BASES(AdEventRequest, IAdEventRequest);

        AdRequestEvent<OfferwallEventRequestParams> ShowOfferEventHandler;
        // Set by the ads bridge; without them nothing is ready.
        std::function<bool()> IsRewardedReadyFunction;
        std::function<bool(OfferwallType)> IsOfferwallReadyFunction;

        void ShowInterestial(std::string source, std::vector<std::any> aditionalParmeters = {}) override;
        void ShowRewarded(std::function<void(bool)> rewardCallback, std::string source,
                          std::vector<std::any> aditionalParmeters = {}) override;
        void ShowBaner(std::string source, std::vector<std::any> aditionalParmeters = {}) override;
        void ShowOfferwall(OfferwallType type, std::string source,
                           std::vector<std::any> aditionalParmeters = {}) override;
        void GetOfferWallCredits(std::function<void(int64_t, int64_t)> getCreditsCallback, std::string source,
                                 std::vector<std::any> aditionalParmeters = {}) override;
        bool IsOfferWallReady(OfferwallType type) const override;
        bool IsRewardedReady() const override;
    };
} // namespace Scripts::Runtime
