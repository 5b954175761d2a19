/*
 * Reports completed store purchases together with the special offer they came from. An offer
 * purchase first fills the placement, offer id, product id and impression fields; the purchaser's
 * completion callback then reads them in TrackRealPayment and clears them. The offer callback
 * therefore has to come before the completion it belongs to. If the stored offer is for another
 * product, the special offer event is asked for an impression by product id. Prices are handled as
 * decimal text and brought to four decimals before they are sent.
 */
#include "game/AnalyticsEvents/PurchaseAnalyticsEvent.h"

#include "engine/platform/CrashReporter.h"
#include "framework/Shop/IGameProduct.h"
#include "framework/Shop/IPurchaser.h"
#include "game/Analytics/AnalyticsProduct.h"
#include "game/AnalyticsEvents/ShopAnalyticsEvents.h"
#include "game/Arena/IBattleProgressService.h"
#include "game/Shop/IZelvanSpecialOffersAggregator.h"

#include <array>
#include <charconv>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Scripts::Runtime::AnalyticsEvents
{
    using Analytics::AnalyticsValue;

    const char* const InAppPurchaseAnalyticsEvent::FakeReceiptV3 = Analytics::FakeReceiptV3;

    namespace
    {
        // The double's shortest text, for a store that gives no decimal text.
        std::string ShortestText(double value)
        {
            // Fixed notation matters because FourDecimals rejects an exponent. The buffer has room
            // for the longest result: the largest double has 309 digits before the point, and the
            // smallest ones need a little over 320 characters. Infinity and NaN come out as
            // letters, which FourDecimals refuses.
            std::array<char, 400> text{};
            const auto written = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
            return written.ec == std::errc() ? std::string(text.data(), written.ptr) : std::string("0");
        }
    } // namespace

    // Works on the digits of the text, so no binary floating-point error can enter the price. The
    // fifth decimal decides the rounding, which acts on the size of the number whatever its sign:
    // "1.23455" gives "1.2346" and "-1.23455" gives "-1.2346".
    std::string FourDecimals(const std::string& decimalText)
    {
        size_t at = 0;
        bool negative = false;
        if (at < decimalText.size() && (decimalText[at] == '-' || decimalText[at] == '+'))
            negative = decimalText[at++] == '-';
        std::string whole;
        std::string fraction;
        bool point = false;
        // Digits go to the whole part until the first point and to the fraction after it. A second
        // point, a comma, a space or an exponent letter throws, so grouped or localized prices
        // such as "1,99" are not accepted.
        for (; at < decimalText.size(); ++at)
        {
            const char c = decimalText[at];
            if (c == '.' && !point)
                point = true;
            else if (c >= '0' && c <= '9')
                (point ? fraction : whole) += c;
            else
                throw std::invalid_argument("Not a decimal price: " + decimalText);
        }
        if (whole.empty() && fraction.empty())
            throw std::invalid_argument("Not a decimal price: " + decimalText);
        // Must be read before the resize, which cuts the fifth digit away. The resize also pads
        // short fractions, so "2.5" gets the fraction "5000".
        const bool roundUp = fraction.size() > 4 && fraction[4] >= '5';
        fraction.resize(4, '0');
        std::string digits = (whole.empty() ? std::string("0") : whole) + fraction;
        if (roundUp)
        {
            // Carries the rounding leftwards by turning trailing nines into zeros. "1.99995" has
            // the digits 19999, which become 20000 and give "2.0000". When all digits are nines, a
            // 1 is put in front: "9.99995" goes from 99999 to 100000 and gives "10.0000".
            size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9')
                digits[--i] = '0';
            if (i == 0)
                digits.insert(digits.begin(), '1');
            else
                ++digits[i - 1];
        }
        // The last four digits are the fraction and the rest is the whole part. Leading zeros are
        // dropped but one is kept, so "007.5" gives "7.5000" and ".5" gives "0.5000".
        std::string integral = digits.substr(0, digits.size() - 4);
        const size_t firstDigit = integral.find_first_not_of('0');
        integral = firstDigit == std::string::npos ? "0" : integral.substr(firstDigit);
        return (negative ? "-" : "") + integral + "." + digits.substr(digits.size() - 4);
    }

    InAppPurchaseAnalyticsEvent::InAppPurchaseAnalyticsEvent(Analytics::IAnalyticsEventProvider* eventProvider,
                                                             ISpecialOfferAnalyticsEvent* specialOfferEvent,
                                                             std::string eventName, const ParamDefinitions& definitions)
        : AnalyticsEventBase(eventProvider, definitions), m_EventName(std::move(eventName)),
          m_SpecialOfferEvent(specialOfferEvent)
    {
    }

    void InAppPurchaseAnalyticsEvent::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_Purchaser = locator.Get<Korvel::Framework::Shop::IPurchaser>();
        m_BattleProgress = locator.Get<Arena::IBattleProgressService>();
        m_SpecialOffersAggregator = locator.Get<Shop::IZelvanSpecialOffersAggregator>();
        // Either service may be absent; the other callback is still connected.
        if (m_Purchaser != nullptr)
            m_Purchaser->OnPurchaseCompleted.Add({this, &InAppPurchaseAnalyticsEvent::OnInAppBought});
        if (m_SpecialOffersAggregator != nullptr)
            m_SpecialOffersAggregator->OnSpecialOfferPurchase.Add(
                {this, &InAppPurchaseAnalyticsEvent::HandleSpecialOfferPurchase});
    }

    void InAppPurchaseAnalyticsEvent::DeInitialize()
    {
        Unsubscribe();
    }

    void InAppPurchaseAnalyticsEvent::Unsubscribe()
    {
        if (m_Purchaser != nullptr)
            m_Purchaser->OnPurchaseCompleted.Remove({this, &InAppPurchaseAnalyticsEvent::OnInAppBought});
        if (m_SpecialOffersAggregator != nullptr)
            m_SpecialOffersAggregator->OnSpecialOfferPurchase.Remove(
                {this, &InAppPurchaseAnalyticsEvent::HandleSpecialOfferPurchase});
        // Clearing the pointers makes a repeated call harmless, as the handlers are removed only
        // once.
        m_Purchaser = nullptr;
        m_SpecialOffersAggregator = nullptr;
    }

    void InAppPurchaseAnalyticsEvent::OnInAppBought(const Engine::Platform::Store::Product& product, const std::string&)
    {
        TrackRealPayment(product);
    }

    void InAppPurchaseAnalyticsEvent::SetOfferImpressionParams(const OfferImpressionData& impression)
    {
        m_Placement = impression.OfferSource;
        m_OfferId = impression.OfferId;
        m_OfferProductId = impression.ProductId.value_or("");
        m_OfferGuid = impression.ImpressionId;
    }

    void InAppPurchaseAnalyticsEvent::HandleSpecialOfferPurchase(
        Korvel::Framework::Shop::SpecialOffers::ISpecialOffer& offer, const std::string& placement)
    {
        // An impression that was recorded for this offer and placement is preferred, as it carries
        // its own id. Otherwise the fields are filled from the offer itself and the impression is
        // marked with NoImpression.
        const std::optional<OfferImpressionData> impression =
            m_SpecialOfferEvent != nullptr ? m_SpecialOfferEvent->GetOfferImpressionData(offer, placement)
                                           : std::nullopt;
        if (impression)
        {
            SetOfferImpressionParams(*impression);
            return;
        }
        m_Placement = placement;
        m_OfferId = offer.Id();
        const Korvel::Framework::Shop::IGameProduct* product = offer.GetProduct();
        m_OfferProductId = product != nullptr ? product->ProductId() : std::string();
        m_OfferGuid = SpecialOfferAnalyticsEvent::NoImpression;
    }

    // Replaces a getter in place or appends a new one. TrackRealPayment sets the same names for
    // each purchase, so plain appending would leave old getters beside the new ones and make the
    // list grow.
    void InAppPurchaseAnalyticsEvent::SetDefinition(const std::string& name, ParamGetter getter)
    {
        for (auto& [defined, definedGetter] : m_ParameterDefinitions)
            if (defined == name)
            {
                definedGetter = std::move(getter);
                return;
            }
        m_ParameterDefinitions.emplace_back(name, std::move(getter));
    }

    void InAppPurchaseAnalyticsEvent::TrackRealPayment(const Engine::Platform::Store::Product& product)
    {
        if (!product.availableToPurchase)
            return;
        const std::string productId = product.definition.id;
        const std::string currency = product.metadata.isoCurrencyCode;
        const std::string price = product.metadata.localizedPriceDecimal.empty()
                                      ? ShortestText(product.metadata.localizedPrice)
                                      : product.metadata.localizedPriceDecimal;
        try
        {
            const Analytics::AnalyticsProductV4 analyticsProduct(m_MiniJson, productId,
                                                                 product.definition.storeSpecificId, price, currency,
                                                                 product.transactionID, product.receipt, FakeReceiptV3);
            // The offer stored by HandleSpecialOfferPurchase is kept when it is for this product.
            // Only for a different product is an impression looked up by product id.
            if (productId != m_OfferProductId && m_SpecialOfferEvent != nullptr)
                if (const std::optional<OfferImpressionData> impression =
                        m_SpecialOfferEvent->GetOfferImpressionData(productId))
                    SetOfferImpressionParams(*impression);

            const std::string priceText = FourDecimals(price);
            // These locals are captured by value because the getters stay in the definition list
            // after this method returns; references would dangle.
            SetDefinition("product_id", [productId] { return AnalyticsValue(productId); });
            SetDefinition("currency", [currency] { return AnalyticsValue(currency); });
            SetDefinition("price_local_currency", [priceText] { return AnalyticsValue(priceText); });
            // The getters from here on capture this and read the fields when called, so the offer
            // fields may be cleared only after SendInAppEvent. Without a progress service the
            // arena is reported as 0.
            SetDefinition("arena_id", [this]
                          { return AnalyticsValue(m_BattleProgress != nullptr ? m_BattleProgress->ArenaRank() : 0); });
            SetDefinition("placement", [this] { return AnalyticsValue(m_Placement); });
            SetDefinition("offer_id", [this] { return AnalyticsValue(m_OfferId); });
            SetDefinition("impression_guid", [this] { return AnalyticsValue(m_OfferGuid); });
            SendInAppEvent(analyticsProduct);
        }
        catch (const std::exception& error)
        {
            // The exception goes no further than this, so the purchase callback returns normally
            // and the offer fields below are cleared after a failure too.
            Engine::Platform::CrashReporter::RecordException("The purchase of " + productId +
                                                             " was not tracked: " + error.what());
        }
        // A later purchase outside an offer must not inherit this one's offer.
        m_Placement.clear();
        m_OfferId.clear();
        m_OfferGuid.clear();
        m_OfferProductId.clear();
    }
} // namespace Scripts::Runtime::AnalyticsEvents
