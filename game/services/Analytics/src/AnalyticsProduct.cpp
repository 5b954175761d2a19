/*
 * Builds the product data that accompanies a purchase event, including the parsed receipt and the
 * signed data taken from it. The parsed receipt decides which store's rules apply, so it has to be
 * ready before TakeSignedData runs.
 */
#include "game/Analytics/AnalyticsProduct.h"

#include <utility>

namespace Scripts::Runtime::Analytics
{
    namespace
    {
        // Json and Signature by the receipt's store.
        void TakeSignedData(const StoreReceiptFields& receipt, const std::string& receiptText, std::string& json,
                            std::string& signature)
        {
            // Both outputs start empty and stay so for stores other than the two below.
            json.clear();
            signature.clear();
            // For Apple the whole receipt text is the signed data and the signature stays empty.
            // For Google Play both parts come from the parsed details; if those are missing or of
            // another type, the cast gives null and both remain empty.
            if (receipt.StoreType == StoreType::AppleAppStore)
                json = receiptText;
            else if (receipt.StoreType == StoreType::GooglePlay)
                if (const auto* google = dynamic_cast<const GoogleReceiptFields*>(receipt.Details.get()))
                {
                    json = google->Json;
                    signature = google->Signature;
                }
        }
    } // namespace

    AnalyticsProduct::AnalyticsProduct(const IJsonConverter& miniJson, std::string productId,
                                       std::string storeSpecificId, std::string localizedPrice,
                                       std::string isoCurrencyCode, std::string transactionId,
                                       const std::string& receipt)
        : ProductId(std::move(productId)), StoreSpecificId(std::move(storeSpecificId)),
          LocalizedPrice(std::move(localizedPrice)), IsoCurrencyCode(std::move(isoCurrencyCode)),
          TransactionId(std::move(transactionId)), IapReceipt(miniJson, receipt)
    {
        TakeSignedData(IapReceipt, receipt, Json, Signature);
    }

    // The base part is built from the V3 receipt and this class's own IapReceipt from the V4 one.
    // The fields initialized here hide those of the same name in the base, so code holding an
    // AnalyticsProduct reference reads the V3 receipt. The texts are copied, not moved, because
    // both parts need them.
    AnalyticsProductV4::AnalyticsProductV4(const IJsonConverter& miniJson, const std::string& productId,
                                           const std::string& storeSpecificId, const std::string& localizedPrice,
                                           const std::string& isoCurrencyCode, const std::string& transactionId,
                                           const std::string& receiptV4, const std::string& receiptV3)
        : AnalyticsProduct(miniJson, productId, storeSpecificId, localizedPrice, isoCurrencyCode, transactionId,
                           receiptV3),
          ProductId(productId), StoreSpecificId(storeSpecificId), LocalizedPrice(localizedPrice),
          IsoCurrencyCode(isoCurrencyCode), TransactionId(transactionId), IapReceipt(miniJson, receiptV4)
    {
        TakeSignedData(IapReceipt, receiptV4, Json, Signature);
    }
} // namespace Scripts::Runtime::Analytics
