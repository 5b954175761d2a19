#pragma once

#include "engine/text/DateTime.h"
#include "framework/Shop/Receipts/IapReceipt.h"
#include "game/Analytics/IapMiniJson.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Analytics
{
    using Korvel::Framework::Shop::Receipts::PurchaseState;
    using Korvel::Framework::Shop::Receipts::StoreType;

    // A receipt the strict reader cannot read: a key it needs is missing or of the wrong kind.
    class ReceiptFormatError : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // The store name as a store type, by name and ignoring case; NotSpecified when it names none.
    StoreType ParseStoreType(const std::string& name);

    // The receipt text a store's details were read from.
    class ReceiptDetail
    {
    public:
        ReceiptDetail(const IJsonConverter& miniJson, std::string rawData)
            : RawData(std::move(rawData)), MiniJson(&miniJson)
        {
        }
        virtual ~ReceiptDetail() = default;

        std::string RawData;
        const IJsonConverter* MiniJson;
    };

    // What a Google Play receipt says of its purchase.
    struct GoogleReceiptFields
    {
        std::string OrderId;
        std::string PackageName;
        std::string ProductId;
        std::string PurchaseToken;
        int64_t PriceAmountMicros = 0;
        std::string PriceCurrencyCode;
        // The purchase data as text, and its signature.
        std::string Json;
        std::string Signature;
        // Universal time.
        Engine::DateTime OrderDate;
        Korvel::Framework::Shop::Receipts::PurchaseState PurchaseState =
            Korvel::Framework::Shop::Receipts::PurchaseState::NotAvaliable;
    };

    // Read strictly: every key must be there (ReceiptFormatError otherwise).
    class GoogleReceiptDetail final : public ReceiptDetail, public GoogleReceiptFields
    {
    public:
        GoogleReceiptDetail(const IJsonConverter& miniJson, const std::string& receipt, const std::string& payload);
    };

    // Read tolerantly: a missing text is empty and a missing number -1.
    class GoogleReceiptDetailV4 final : public ReceiptDetail, public GoogleReceiptFields
    {
    public:
        GoogleReceiptDetailV4(const IJsonConverter& miniJson, const std::string& receipt, const std::string& payload);
    };

    // A store's unified receipt: {"Store", "TransactionID", "Payload"}, with the Google Play
    // details for a Google Play one and the plain text for any other store.
    struct StoreReceiptFields
    {
        Korvel::Framework::Shop::Receipts::StoreType StoreType =
            Korvel::Framework::Shop::Receipts::StoreType::NotSpecified;
        std::shared_ptr<ReceiptDetail> Details;
        std::string TransactionId;
        std::string Payload;
    };

    // The strict reader: a missing key or a value of the wrong kind is a ReceiptFormatError, a
    // time outside the calendar std::out_of_range.
    class IapReceipt final : public StoreReceiptFields
    {
    public:
        IapReceipt(const IJsonConverter& miniJson, const std::string& receipt);
    };

    // The tolerant reader: missing keys read as empty texts and -1, so a receipt without
    // "purchaseTime" dates one millisecond before 1970. Only a number text that does not parse
    // (std::invalid_argument) or a time outside the calendar (std::out_of_range) fails it.
    class IapReceiptV4 final : public StoreReceiptFields
    {
    public:
        IapReceiptV4(const IJsonConverter& miniJson, const std::string& receiptV4);
    };

    // A decoded state as the enumeration; NotAvaliable for any value it does not define.
    PurchaseState PurchaseStateOf(int64_t value);
} // namespace Scripts::Runtime::Analytics
