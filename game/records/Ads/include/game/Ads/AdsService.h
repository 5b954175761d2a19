#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/core/TypeInfo.h"
#include "engine/platform/AdMediation.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/IService.h"
#include "game/Ads/AdOfferwallTapJoy.h"
#include "game/Ads/AdUnits.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Runtime/AdEventRequest.h"

#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Framework::Shop
{
    class IPurchaser;
}

namespace Scripts::Runtime
{
    namespace Analytics
    {
        class IAnalyticsService;
    }
    namespace RemoteConfig
    {
        class IZelvanRemoteConfigService;
    }
    namespace Shop
    {
        class IZelvanShopDataService;
    }
    namespace SignIn
    {
        struct KorvIdChangeInfo;
    }
} // namespace Scripts::Runtime

namespace Engine::Platform::Store
{
    struct Product;
}

namespace Korvel::Ads
{
    class IAdsService : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IAdsService, Korvel::Framework::Core::IService);

        virtual void ShowDebugger() = 0;
    };

    // The ads SDKs behind one scene component: rewarded videos, interstitials, the banner and the
    // offerwall, with the revenue of every paid impression reported to analytics. Game code asks
    // through the ad request hub, whose bridge calls Instance. Every caller's callback runs on the
    // main thread, in the per-frame step after the SDK's event.
    class AdsService final : public Engine::Behaviour<AdsService>,
                             public IAdsService,
                             public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(AdsService, IAdsService, Scripts::Runtime::Boothstrap::IInitializableContext);

        // The least time between two accepted rewarded videos, or interstitials with a callback.
        static constexpr float REWARDED_SAFETY_DELAY = 5.0f;

        // The component of the start-up scene; null before it is created and after it goes.
        static AdsService* Instance();

        // Interstitials, banners and the offerwall connection are skipped while false.
        bool AdsEnabled = true;

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;
        // Starts the SDKs and makes the units, once.
        void Init();

        void ShowRewarded(const std::string& placement, std::function<void()> rewardedAction,
                          std::function<void()> failAction, std::function<void()> userCancelAction);
        void ShowInterstitial(const std::string& placement);
        void ShowInterstitial(const std::string& placement, std::function<void()> onAdClosed);
        void ShowOfferwall(Scripts::Runtime::OfferwallType offerwallType, const std::string& placement);
        bool IsRewardedVideoReady();
        bool IsInterestReady();
        bool IsOfferwallReady(Scripts::Runtime::OfferwallType offerwallType);
        void GetOfferwallCredits(std::function<void(int64_t, int64_t)> getCreditsAction);
        void ShowBanner();
        void HideBanner();
        void SetUserPayerTag();
        void CheckPlayerIsPayerAndTag();
        void ShowDebugger() override {}

        bool Initialized() const { return m_Initialized; }
        // Null until shown.
        const AdBanner* Banner() const { return m_Banner->get(); }

    protected:
        void Awake() override;
        void Update() override;
        void OnDestroy() override;
        void OnApplicationPause(bool paused) override;

    private:
        // One accepted rewarded video: its caller's callbacks and the flags the SDK's thread
        // sets for the per-frame step.
        struct RewardedRequest
        {
            std::function<void()> Rewarded;
            std::function<void()> Fail;
            std::function<void()> UserCancel;
            std::atomic<bool> DispatchRewarded{false};
            std::atomic<bool> DispatchFail{false};
            std::atomic<bool> Closed{false};
        };

        struct Units
        {
            std::unique_ptr<AdRewardedVideo> RewardedVideo;
            std::unique_ptr<AdInterstitial> Interstitial;
            std::vector<std::pair<Scripts::Runtime::OfferwallType, std::unique_ptr<AdOfferwallTapJoy>>> Offerwalls;
        };

        void Dispatch();
        IAdOfferwall* Offerwall(Scripts::Runtime::OfferwallType type) const;
        bool Guarded() const;
        void OnInAppBought(const Engine::Platform::Store::Product& product, const std::string& purchaseToken);
        void OnKorvIdChanged(Scripts::Runtime::SignIn::KorvIdChangeInfo* change);
        void OnImpressionDataReady(const Engine::Platform::ImpressionData& impressionData);
        void ReportImpression(const Engine::Platform::ImpressionData& impressionData);
        bool Roi360Enabled() const;

        Engine::Transient<std::shared_ptr<Units>> m_Units;
        Engine::Transient<std::unique_ptr<AdBanner>> m_Banner;
        Engine::Transient<std::vector<std::shared_ptr<RewardedRequest>>> m_Rewarded;
        Engine::Transient<std::function<void()>> m_InterstitialClosedAction;
        Engine::Transient<std::shared_ptr<std::atomic<bool>>> m_InterstitialClosed;
        bool m_Initialized = false;
        // No show yet: the first request is never dropped.
        float m_LastRewardedShowTime = -std::numeric_limits<float>::infinity();
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        Scripts::Runtime::Shop::IZelvanShopDataService* m_ZelvanShopDataService = nullptr;
        Scripts::Runtime::Analytics::IAnalyticsService* m_AnalyticsService = nullptr;
        Scripts::Runtime::RemoteConfig::IZelvanRemoteConfigService* m_ZelvanRemoteConfigService = nullptr;
        // Lets impressions posted from the SDK's thread find the service gone.
        Engine::Transient<std::shared_ptr<AdsService*>> m_Self;
    };
} // namespace Korvel::Ads

template <> constexpr auto Engine::Reflect::Describe<Korvel::Ads::AdsService>()
{
    using T = Korvel::Ads::AdsService;
    return Record<T>("AdsService").Field("AdsEnabled", &T::AdsEnabled);
}
