/*
 * Counts ad requests per source and reports cross-promotion activity as analytics events. Each
 * event registers its parameters as lambdas over its own members, so a handler fills those members
 * first and calls SendEvent afterwards. The ad event keeps its counts between runs: Initialize
 * loads them as JSON before subscribing, and each request saves them again. The cross-promotion
 * events share a base that finds the service, while each subclass picks the signals to follow and
 * flattens the item it receives into m_Copy. DeInitialize removes the handlers and drops the
 * service pointer.
 */
#include "game/AnalyticsEvents/AdAndPromotionAnalyticsEvents.h"

#include "engine/reflect/FieldJson.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/Analytics/IZelvanCrossPromoService.h"
#include "game/Runtime/AdEventRequest.h"

#include <exception>
#include <utility>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsValue;
    using Analytics::ZelvanCrossPromoItem;

    namespace
    {
        // "https://cdn/promo/banner.png?v=2" -> "banner".
        std::string FileStem(const std::string& address)
        {
            // The query and fragment go first, because they may hold slashes or dots that would
            // mislead the searches below. Without either mark, find_first_of gives npos and substr
            // keeps the whole address.
            std::string path = address.substr(0, address.find_first_of("?#"));
            const size_t slash = path.find_last_of("/\\");
            if (slash != std::string::npos)
                path = path.substr(slash + 1);
            // Only the last extension is cut, so "banner.v2.png" gives "banner.v2", and a name
            // with no dot is returned whole.
            const size_t dot = path.find_last_of('.');
            return dot == std::string::npos ? path : path.substr(0, dot);
        }
    } // namespace

    // Only the event name is kept here; the provider, repository and definitions go to the base.
    // The lambdas capture this and read the members when they run, so registering them before any
    // ad was requested is fine.
    AdImpressionAnalyticsEvent::AdImpressionAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                           Analytics::IAnalyticsRepository* repository,
                                                           std::string eventName, const ParamDefinitions& definitions)
        : AnalyticsEventWithStorageBase(eventProvider, repository, definitions), m_EventName(std::move(eventName))
    {
        AddDefinition("ad_type", [this] { return AnalyticsValue(m_AdType); });
        AddDefinition("place", [this] { return AnalyticsValue(m_CurrentSource); });
        // Both counts are looked up in m_Data when the parameter is read, not stored apart. Count
        // has raised the tally by then, so the request being reported is included.
        AddDefinition("count", [this] { return AnalyticsValue(CountOf(m_CurrentSource)); });
        AddDefinition("count_global", [this] { return AnalyticsValue(GlobalCount()); });
    }

    // Restores the saved counts before adding handlers, so the first request already builds on the
    // earlier total. Empty storage leaves m_Data as it is.
    void AdImpressionAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        const std::string stored = Load();
        if (!stored.empty())
        {
            try
            {
                m_Data = Engine::Reflect::FieldJson::FromJson<Analytics::AdImpressionsData>(stored);
            }
            catch (const std::exception& error)
            {
                // Unreadable counts cost only the history: the failure is logged, the tally
                // restarts empty and the subscription below still happens. Exceptions not derived
                // from std::exception are not caught here.
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<AdImpressionAnalyticsEvent>().Warning(
                    "The stored ad counts are unreadable and start from nothing: {}", error.what());
                m_Data = {};
            }
        }
        m_AdRequestor = context.ServiceLocator().Get<IAdEventRequest>();
        if (m_AdRequestor != nullptr)
        {
            // Rewarded and interstitial requests have separate signals with different argument
            // types, hence two handlers that both end in Count.
            m_AdRequestor->ShowReardedVideoEventHandler.Add({this, &AdImpressionAnalyticsEvent::OnRewardedRequested});
            m_AdRequestor->ShowInterestHadnler.Add({this, &AdImpressionAnalyticsEvent::OnInterstitialRequested});
        }
    }

    void AdImpressionAnalyticsEvent::DeInitialize()
    {
        Unsubscribe();
    }

    // Each Remove names the same object and method pair that Initialize added. Setting the pointer
    // to null makes a repeated call do nothing.
    void AdImpressionAnalyticsEvent::Unsubscribe()
    {
        if (m_AdRequestor != nullptr)
        {
            m_AdRequestor->ShowReardedVideoEventHandler.Remove(
                {this, &AdImpressionAnalyticsEvent::OnRewardedRequested});
            m_AdRequestor->ShowInterestHadnler.Remove({this, &AdImpressionAnalyticsEvent::OnInterstitialRequested});
        }
        m_AdRequestor = nullptr;
    }

    void AdImpressionAnalyticsEvent::OnRewardedRequested(IAdEventRequest*, const RewardedEventRequestParams& request)
    {
        Count("rewarded_video", request.Source);
    }

    void AdImpressionAnalyticsEvent::OnInterstitialRequested(IAdEventRequest*, const EventRequestParameters& request)
    {
        Count("interstitial", request.Source);
    }

    // Updates the tally, sends the event, then saves. With shop at 2 and map at 1, a request from
    // shop sends count 3 and count_global 4, and the stored JSON then holds shop 3 and map 1.
    void AdImpressionAnalyticsEvent::Count(const char* adType, const std::string& source)
    {
        m_AdType = adType;
        bool found = false;
        // A source gets one entry, added on its first request with a count of 1. Stopping at the
        // first match agrees with CountOf, which also reads the first match.
        for (Analytics::AdImpression& impression : m_Data.Data)
            if (impression.AdUnit == source)
            {
                ++impression.Count;
                found = true;
                break;
            }
        if (!found)
            m_Data.Data.push_back({source, 1});
        // Must be set before SendEvent, since the "place" and "count" parameters both read it.
        m_CurrentSource = source;
        SendEvent();
        Save(Engine::Reflect::FieldJson::ToJson(m_Data));
    }

    // Returns 0 for a source that was never counted.
    int32_t AdImpressionAnalyticsEvent::CountOf(const std::string& source) const
    {
        for (const Analytics::AdImpression& impression : m_Data.Data)
            if (impression.AdUnit == source)
                return impression.Count;
        return 0;
    }

    // Sums over all sources and both ad types, because entries are keyed by source alone.
    int32_t AdImpressionAnalyticsEvent::GlobalCount() const
    {
        int32_t total = 0;
        for (const Analytics::AdImpression& impression : m_Data.Data)
            total += impression.Count;
        return total;
    }

    // Flattens the item and its nested Config into plain fields, so the parameter lambdas never
    // touch the service's item. The image address is cut down to its file stem, which keeps the
    // host and query out of the event.
    void CrossPromoCopy::CopyFrom(const ZelvanCrossPromoItem& item)
    {
        ImpressionGuid = item.ImpressionGuid;
        PromoId = item.Id;
        Placement = item.Placement;
        PackageName = item.TargetAppId;
        RewardAmount = item.Config.GemsReward;
        Priority = item.Config.Priority;
        MaxImpressions = item.Config.MaxImpressions;
        ImpressionsCount = item.Impressions;
        Graphic = FileStem(item.Config.ImageUrl);
    }

    void CrossPromoCopy::Clear()
    {
        ImpressionGuid.clear();
        PromoId.clear();
        Placement.clear();
        PackageName.clear();
        Graphic.clear();
        RewardAmount = 0;
        Priority = 0;
        MaxImpressions = 0;
    }

    // Registers the ten parameters that the impression, result and reward events have in common.
    // They all read m_Copy, so a handler has to call CopyFrom before SendEvent.
    CrossPromoAnalyticsEventBase::CrossPromoAnalyticsEventBase(Analytics::IAnalyticsEventProvider* eventProvider,
                                                               const ParamDefinitions& definitions)
        : AnalyticsEventBase(eventProvider, definitions)
    {
        AddDefinition("impression_guid", [this] { return AnalyticsValue(m_Copy.ImpressionGuid); });
        AddDefinition("promo_id", [this] { return AnalyticsValue(m_Copy.PromoId); });
        AddDefinition("placement", [this] { return AnalyticsValue(m_Copy.Placement); });
        AddDefinition("package_name", [this] { return AnalyticsValue(m_Copy.PackageName); });
        AddDefinition("reward_amount", [this] { return AnalyticsValue(m_Copy.RewardAmount); });
        // The reward name is fixed because the amount always comes from the item's GemsReward.
        AddDefinition("reward_name", [] { return AnalyticsValue(std::string("gems")); });
        AddDefinition("graphic", [this] { return AnalyticsValue(m_Copy.Graphic); });
        AddDefinition("priority", [this] { return AnalyticsValue(m_Copy.Priority); });
        AddDefinition("max_impressions", [this] { return AnalyticsValue(m_Copy.MaxImpressions); });
        AddDefinition("impressions_count", [this] { return AnalyticsValue(m_Copy.ImpressionsCount); });
    }

    // Hands the service to the subclass's Subscribe only when there is one; without it the event
    // simply stays silent.
    void CrossPromoAnalyticsEventBase::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_CrossPromo = context.ServiceLocator().Get<Analytics::IZelvanCrossPromoService>();
        if (m_CrossPromo != nullptr)
            Subscribe(*m_CrossPromo);
    }

    // Unsubscribes while the pointer is still valid, then clears it so that a second call has no
    // effect.
    void CrossPromoAnalyticsEventBase::DeInitialize()
    {
        if (m_CrossPromo != nullptr)
            Unsubscribe(*m_CrossPromo);
        m_CrossPromo = nullptr;
    }

    void CrossPromoImpressionAnalyticsEvent::Subscribe(Analytics::IZelvanCrossPromoService& service)
    {
        service.ImpressionShown.Add({this, &CrossPromoImpressionAnalyticsEvent::OnShown});
    }

    void CrossPromoImpressionAnalyticsEvent::Unsubscribe(Analytics::IZelvanCrossPromoService& service)
    {
        service.ImpressionShown.Remove({this, &CrossPromoImpressionAnalyticsEvent::OnShown});
    }

    void CrossPromoImpressionAnalyticsEvent::OnShown(const ZelvanCrossPromoItem& item)
    {
        m_Copy.CopyFrom(item);
        SendEvent();
    }

    // Adds "action" to the shared parameters, which lets one event cover both clicks and closings.
    CrossPromoResultAnalyticsEvent::CrossPromoResultAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                                   const ParamDefinitions& definitions)
        : CrossPromoAnalyticsEventBase(eventProvider, definitions)
    {
        AddDefinition("action", [this] { return AnalyticsValue(m_Action); });
    }

    // Whatever is added here must also be removed in Unsubscribe, or the service would keep a
    // handler pointing at this object.
    void CrossPromoResultAnalyticsEvent::Subscribe(Analytics::IZelvanCrossPromoService& service)
    {
        service.ImpressionClicked.Add({this, &CrossPromoResultAnalyticsEvent::OnClicked});
        service.ImpressionClosed.Add({this, &CrossPromoResultAnalyticsEvent::OnClosed});
    }

    void CrossPromoResultAnalyticsEvent::Unsubscribe(Analytics::IZelvanCrossPromoService& service)
    {
        service.ImpressionClicked.Remove({this, &CrossPromoResultAnalyticsEvent::OnClicked});
        service.ImpressionClosed.Remove({this, &CrossPromoResultAnalyticsEvent::OnClosed});
    }

    void CrossPromoResultAnalyticsEvent::OnClicked(const ZelvanCrossPromoItem& item)
    {
        Report(item, "clicked");
    }

    void CrossPromoResultAnalyticsEvent::OnClosed(const ZelvanCrossPromoItem& item)
    {
        Report(item, "closed");
    }

    // Common path for both outcomes. The item and the action have to be in place before SendEvent,
    // because the parameters read them from the members.
    void CrossPromoResultAnalyticsEvent::Report(const ZelvanCrossPromoItem& item, const char* action)
    {
        m_Copy.CopyFrom(item);
        m_Action = action;
        SendEvent();
        m_Copy.Clear();
    }

    void CrossPromoRewardAnalyticsEvent::Subscribe(Analytics::IZelvanCrossPromoService& service)
    {
        service.InstallationClaimed.Add({this, &CrossPromoRewardAnalyticsEvent::OnClaimed});
    }

    void CrossPromoRewardAnalyticsEvent::Unsubscribe(Analytics::IZelvanCrossPromoService& service)
    {
        service.InstallationClaimed.Remove({this, &CrossPromoRewardAnalyticsEvent::OnClaimed});
    }

    // A claimed installation sends the shared parameters alone; the reward amount among them is
    // the item's GemsReward.
    void CrossPromoRewardAnalyticsEvent::OnClaimed(const ZelvanCrossPromoItem& item)
    {
        m_Copy.CopyFrom(item);
        SendEvent();
    }
} // namespace Scripts::Runtime::AnalyticsEvents
