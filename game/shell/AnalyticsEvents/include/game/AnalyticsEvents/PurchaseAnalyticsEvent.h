#pragma once

#include "engine/platform/Store.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/Analytics/AnalyticsEventBase.h"
#include "game/Analytics/IapMiniJson.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <string>

namespace Korvel::Framework::Shop
{
    class IPurchaser;
}

namespace Scripts::Runtime::Arena
{
    class IBattleProgressService;
}

namespace Scripts::Runtime::Shop
{
    class IZelvanSpecialOffersAggregator;
}

namespace Scripts::Runtime::AnalyticsEvents
{
    class ISpecialOfferAnalyticsEvent;
    struct OfferImpressionData;

    // The price as text with exactly four decimals ("30.99" -> "30.9900"), rounded half away from
    // zero; the text is plain decimal ("-12.5", "7"). Anything else: std::invalid_argument.
    std::string FourDecimals(const std::string& decimalText);

    // "real_payment": every completed store purchase with its price, the player's arena and the
    // special offer it came from, tracked as a purchase of its product with the receipt read.
    class InAppPurchaseAnalyticsEvent final : public Analytics::AnalyticsEventBase<Boothstrap::IZelvanGameContext>
    {
    public:
        // A well-formed Google Play receipt the product's base part is read from.
        static const char* const FakeReceiptV3;

        InAppPurchaseAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                    ISpecialOfferAnalyticsEvent* specialOfferEvent, std::string eventName,
                                    const ParamDefinitions& definitions);

        std::string EventName() const override { return m_EventName; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // Products that are not for sale are not tracked; a product whose receipt cannot be read
        // is reported to the crash reporter instead.
        void TrackRealPayment(const Engine::Platform::Store::Product& product);

    private:
        void OnInAppBought(const Engine::Platform::Store::Product& product, const std::string& purchaseToken);
        void HandleSpecialOfferPurchase(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer,
                                        const std::string& placement);
        void SetOfferImpressionParams(const OfferImpressionData& impression);
        // Replaces a definition of the same name, or adds it last.
        void SetDefinition(const std::string& name, ParamGetter getter);
        void Unsubscribe();

        std::string m_EventName;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        Analytics::IapMiniJson m_MiniJson;
        std::string m_Placement;
        std::string m_OfferId;
        std::string m_OfferGuid;
        std::string m_OfferProductId;
        Shop::IZelvanSpecialOffersAggregator* m_SpecialOffersAggregator = nullptr;
        Arena::IBattleProgressService* m_BattleProgress = nullptr;
        ISpecialOfferAnalyticsEvent* m_SpecialOfferEvent;
    };
} // namespace Scripts::Runtime::AnalyticsEvents
