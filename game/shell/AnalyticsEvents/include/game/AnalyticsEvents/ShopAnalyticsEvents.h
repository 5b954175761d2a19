#pragma once

#include "engine/platform/Store.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/MessageSubscriptions.h"
#include "framework/SpecialOffers/ISpecialOffer.h"
#include "game/Analytics/AnalyticsEventBase.h"
#include "game/AnalyticsEvents/DirectAnalyticsEvent.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvel::Framework::Shop
{
    class IGameProduct;
    class IPurchaser;
} // namespace Korvel::Framework::Shop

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
    // "shop_open": the offers (placements 01 to 05) and the products (06 to 15) the shop shows.
    class ShopOpenAnalyticsEvent final : public DirectAnalyticsEvent
    {
    public:
        static constexpr const char* ParamNamePrefix = "placement_";
        static constexpr size_t SpecialOffersMaxCount = 5;
        static constexpr size_t ProductsMaxCount = 10;

        using DirectAnalyticsEvent::DirectAnalyticsEvent;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;

        // An offer of several products: its id, then ":" and the analytics ids of the products
        // not yet bought, joined by ","; any other offer: its product's analytics id. Cut to 100
        // UTF-16 units.
        std::string OfferText(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer) const;

    private:
        void OnShopOpened(std::vector<Korvel::Framework::Shop::SpecialOffers::ISpecialOffer*> offers,
                          std::vector<Korvel::Framework::Shop::IGameProduct*> products);
        int32_t MaxArenaReached() const;

        Arena::IBattleProgressService* m_Progress = nullptr;
    };

    // One shown special offer, open until it is closed, bought or given up.
    struct OfferImpressionData
    {
        OfferImpressionData() = default;
        // A new impression id; the offer's id and its product's store id (none without one).
        OfferImpressionData(Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer, std::string offerSource);

        std::string ImpressionId;
        std::string OfferId;
        // Where the offer was shown.
        std::string OfferSource;
        std::optional<std::string> ProductId;

        friend bool operator==(const OfferImpressionData&, const OfferImpressionData&) = default;
    };

    // The open impressions, oldest first.
    struct OfferImpressionsData
    {
        std::vector<OfferImpressionData> Impressions;
    };

    // Where the purchase event finds the impression a purchase came from.
    class ISpecialOfferAnalyticsEvent
    {
    public:
        virtual ~ISpecialOfferAnalyticsEvent() = default;
        // The newest open impression of the offer at the placement.
        virtual std::optional<OfferImpressionData> GetOfferImpressionData(
            const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer, const std::string& placement) const = 0;
        // The newest open impression of the store product.
        virtual std::optional<OfferImpressionData> GetOfferImpressionData(const std::string& productId) const = 0;
    };

    // Follows each special offer from being shown to being closed, converted or bought
    // ("offer_impression", "offer_impression_close", "offer_conversion", "offer_purchase"). The
    // open impressions stay in the slot "offer_event" (the 15 newest), so a store purchase that
    // completes after a restart is still tied to its impression.
    class SpecialOfferAnalyticsEvent final
        : public Analytics::AnalyticsEventWithStorageBase<Boothstrap::IZelvanGameContext>,
          public ISpecialOfferAnalyticsEvent
    {
    public:
        static constexpr size_t MaxStoredImpressions = 15;
        static constexpr const char* NoImpression = "No Impression";
        static constexpr const char* NoProduct = "no product";

        SpecialOfferAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                   Analytics::IAnalyticsRepository* repository, const ParamDefinitions& definitions);

        std::string EventName() const override { return "offer_event"; }
        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        std::optional<OfferImpressionData> GetOfferImpressionData(
            const Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer,
            const std::string& placement) const override;
        std::optional<OfferImpressionData> GetOfferImpressionData(const std::string& productId) const override;

        const std::vector<OfferImpressionData>& Impressions() const { return m_ImpressionsStorage.Impressions; }

    private:
        using ISpecialOffer = Korvel::Framework::Shop::SpecialOffers::ISpecialOffer;

        void OnShown(ISpecialOffer& offer, const std::string& placement);
        void OnClosed(ISpecialOffer& offer, const std::string& placement);
        void OnPurchaseStarted(ISpecialOffer& offer, const std::string& placement);
        void OnPurchaseResult(ISpecialOffer& offer, bool bought, const std::string& placement);
        void OnStorePurchase(const Engine::Platform::Store::Product& product, const std::string& purchaseToken);

        // Index of the newest open impression; npos when there is none.
        size_t Find(const ISpecialOffer& offer, const std::string& placement) const;
        size_t FindByProduct(const std::string& productId) const;
        void Remove(size_t index);
        // The impression events: their own four, then "arena_id" and the product ids.
        void SendImpressionEvent(const char* name, const OfferImpressionData& impression, ISpecialOffer& offer);
        // The conversion and purchase events: their four texts, the result (purchases only), then
        // "product_id" and "arena_id".
        void SendOfferEvent(const char* name, const std::string& impressionId, const std::string& offerId,
                            const std::string& placement, const char* result,
                            const Analytics::AnalyticsValue& productId);
        void SendConversion(const std::string& impressionId, const std::string& offerId, const std::string& placement,
                            const Analytics::AnalyticsValue& productId);
        void SendPurchase(const std::string& impressionId, const std::string& offerId, const std::string& placement,
                          const char* result, const Analytics::AnalyticsValue& productId);
        int32_t ArenaId() const;
        void SaveImpressions();
        void Unsubscribe();

        Shop::IZelvanSpecialOffersAggregator* m_SpecialOffersAggregator = nullptr;
        Arena::IBattleProgressService* m_BattleProgerss = nullptr;
        Korvel::Framework::Shop::IPurchaser* m_Purchaser = nullptr;
        OfferImpressionsData m_ImpressionsStorage;
        bool m_PurchaseInProgress = false;
    };
} // namespace Scripts::Runtime::AnalyticsEvents

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::AnalyticsEvents::OfferImpressionData>()
{
    using T = Scripts::Runtime::AnalyticsEvents::OfferImpressionData;
    return Record<T>("OfferImpressionData")
        .Field("ImpressionId", &T::ImpressionId)
        .Field("OfferId", &T::OfferId)
        .Field("OfferSource", &T::OfferSource)
        .Field("ProductId", &T::ProductId);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::AnalyticsEvents::OfferImpressionsData>()
{
    using T = Scripts::Runtime::AnalyticsEvents::OfferImpressionsData;
    return Record<T>("OfferImpressionsData").Field("Impressions", &T::Impressions);
}
