#pragma once

#include "game/Analytics/AnalyticsEventBase.h"
#include "game/Analytics/SessionStatistics.h"
#include "game/Analytics/ZelvanCrossPromoItem.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <cstdint>
#include <string>

namespace Scripts::Runtime
{
    class IAdEventRequest;
    struct EventRequestParameters;
    struct RewardedEventRequestParams;
    namespace Analytics
    {
        class IZelvanCrossPromoService;
    }
} // namespace Scripts::Runtime

namespace Scripts::Runtime::AnalyticsEvents
{
    // "adImpression": every rewarded-video or interstitial request with the count of requests
    // from its source and of all requests, kept in the slot "adImpression" and never reset.
    class AdImpressionAnalyticsEvent final
        : public Analytics::AnalyticsEventWithStorageBase<Boothstrap::IZelvanGameContext>
    {
    public:
        AdImpressionAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                   Analytics::IAnalyticsRepository* repository, std::string eventName,
                                   const ParamDefinitions& definitions);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        const Analytics::AdImpressionsData& Data() const { return m_Data; }

    private:
        void OnRewardedRequested(IAdEventRequest* sender, const RewardedEventRequestParams& request);
        void OnInterstitialRequested(IAdEventRequest* sender, const EventRequestParameters& request);
        void Count(const char* adType, const std::string& source);
        int32_t CountOf(const std::string& source) const;
        int32_t GlobalCount() const;
        void Unsubscribe();

        std::string m_EventName;
        Analytics::AdImpressionsData m_Data;
        std::string m_CurrentSource;
        std::string m_AdType;
        IAdEventRequest* m_AdRequestor = nullptr;
    };

    // What the promotion events copy of a promoted app when it is reported.
    struct CrossPromoCopy
    {
        std::string ImpressionGuid;
        std::string PromoId;
        std::string Placement;
        std::string PackageName;
        int32_t RewardAmount = 0;
        int32_t Priority = 0;
        int32_t MaxImpressions = 0;
        int32_t ImpressionsCount = 0;
        // The picture's file name without its extension.
        std::string Graphic;

        void CopyFrom(const Analytics::ZelvanCrossPromoItem& item);
        // Texts emptied and the reward, priority and maximum zeroed; the count stays.
        void Clear();
    };

    // The base of the three promotion kinds: the ten parameters of the copied app, read when sent.
    class CrossPromoAnalyticsEventBase : public Analytics::AnalyticsEventBase<Boothstrap::IZelvanGameContext>
    {
    public:
        CrossPromoAnalyticsEventBase(Analytics::IAnalyticsEventProvider* eventProvider,
                                     const ParamDefinitions& definitions);

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

    protected:
        virtual void Subscribe(Analytics::IZelvanCrossPromoService& service) = 0;
        virtual void Unsubscribe(Analytics::IZelvanCrossPromoService& service) = 0;

        CrossPromoCopy m_Copy;
        Analytics::IZelvanCrossPromoService* m_CrossPromo = nullptr;
    };

    // "cross_promo_impression": a promotion was shown.
    class CrossPromoImpressionAnalyticsEvent final : public CrossPromoAnalyticsEventBase
    {
    public:
        using CrossPromoAnalyticsEventBase::CrossPromoAnalyticsEventBase;

        std::string EventName() const override { return "cross_promo_impression"; }

    protected:
        void Subscribe(Analytics::IZelvanCrossPromoService& service) override;
        void Unsubscribe(Analytics::IZelvanCrossPromoService& service) override;

    private:
        void OnShown(const Analytics::ZelvanCrossPromoItem& item);
    };

    // "cross_promo_result": a promotion was clicked ("clicked") or closed ("closed").
    class CrossPromoResultAnalyticsEvent final : public CrossPromoAnalyticsEventBase
    {
    public:
        CrossPromoResultAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                       const ParamDefinitions& definitions);

        std::string EventName() const override { return "cross_promo_result"; }

    protected:
        void Subscribe(Analytics::IZelvanCrossPromoService& service) override;
        void Unsubscribe(Analytics::IZelvanCrossPromoService& service) override;

    private:
        void OnClicked(const Analytics::ZelvanCrossPromoItem& item);
        void OnClosed(const Analytics::ZelvanCrossPromoItem& item);
        void Report(const Analytics::ZelvanCrossPromoItem& item, const char* action);

        std::string m_Action;
    };

    // "cross_promo_reward": a promotion's install reward was claimed.
    class CrossPromoRewardAnalyticsEvent final : public CrossPromoAnalyticsEventBase
    {
    public:
        using CrossPromoAnalyticsEventBase::CrossPromoAnalyticsEventBase;

        std::string EventName() const override { return "cross_promo_reward"; }

    protected:
        void Subscribe(Analytics::IZelvanCrossPromoService& service) override;
        void Unsubscribe(Analytics::IZelvanCrossPromoService& service) override;

    private:
        void OnClaimed(const Analytics::ZelvanCrossPromoItem& item);
    };
} // namespace Scripts::Runtime::AnalyticsEvents
