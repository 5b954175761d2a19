#pragma once

#include "game/Analytics/StoreReceipts.h"

#include <memory>
#include <string>

namespace Scripts::Runtime::Analytics
{
    // A well-formed Google Play receipt of a made-up purchase (30,99 Kč), which a product's base
    // part is read from.
    inline constexpr const char* FakeReceiptV3 =
        R"json({"Store":"GooglePlay","TransactionID":"transaction_id","Payload":"{\"json\":\"{\\\"orderId\\\":\\\"fake-id\\\",\\\"packageName\\\":\\\"package.name\\\",\\\"productId\\\":\\\"fake_product\\\",\\\"purchaseTime\\\":1640991600000,\\\"purchaseState\\\":0,\\\"purchaseToken\\\":\\\"fake-purchase-token\\\",\\\"quantity\\\":1,\\\"acknowledged\\\":false}\",\"signature\":\"fake-signature\",\"skuDetails\":\"{\\\"productId\\\":\\\"fake_product\\\",\\\"type\\\":\\\"inapp\\\",\\\"title\\\":\\\"Fake title\\\",\\\"name\\\":\\\"Fake name\\\",\\\"description\\\":\\\"Fake desc\\\",\\\"price\\\":\\\"30,99\\\\u00a0K\\\\u010d\\\",\\\"price_amount_micros\\\":30990000,\\\"price_currency_code\\\":\\\"CZK\\\"}\"}"})json";

    // A bought product as the purchase event reports it: the store's product data with its
    // receipt read by the strict reader.
    class AnalyticsProduct
    {
    public:
        // The price is exact decimal text ("1.99"). Throws what the strict reader throws.
        AnalyticsProduct(const IJsonConverter& miniJson, std::string productId, std::string storeSpecificId,
                         std::string localizedPrice, std::string isoCurrencyCode, std::string transactionId,
                         const std::string& receipt);
        virtual ~AnalyticsProduct() = default;

        virtual std::unique_ptr<AnalyticsProduct> Clone() const
        {
            return std::unique_ptr<AnalyticsProduct>(new AnalyticsProduct(*this));
        }

        std::string ProductId;
        std::string StoreSpecificId;
        std::string LocalizedPrice;
        std::string IsoCurrencyCode;
        // Apple: the whole receipt and no signature; Google Play: the purchase data and its
        // signature; any other store: both empty.
        std::string Json;
        std::string Signature;
        std::string TransactionId;
        Analytics::IapReceipt IapReceipt;

    protected:
        AnalyticsProduct(const AnalyticsProduct&) = default;
    };

    // The product with its real receipt read by the tolerant reader in the fields of its own; the
    // base part is read from the placeholder receipt it is given, so the strict reader never
    // meets a store's receipt. Readers of this kind read its own fields.
    class AnalyticsProductV4 final : public AnalyticsProduct
    {
    public:
        // Throws what the tolerant reader throws.
        AnalyticsProductV4(const IJsonConverter& miniJson, const std::string& productId,
                           const std::string& storeSpecificId, const std::string& localizedPrice,
                           const std::string& isoCurrencyCode, const std::string& transactionId,
                           const std::string& receiptV4, const std::string& receiptV3);

        std::unique_ptr<AnalyticsProduct> Clone() const override
        {
            return std::unique_ptr<AnalyticsProduct>(new AnalyticsProductV4(*this));
        }

        std::string ProductId;
        std::string StoreSpecificId;
        std::string LocalizedPrice;
        std::string IsoCurrencyCode;
        std::string Json;
        std::string Signature;
        std::string TransactionId;
        IapReceiptV4 IapReceipt;

    private:
        AnalyticsProductV4(const AnalyticsProductV4&) = default;
    };
} // namespace Scripts::Runtime::Analytics
