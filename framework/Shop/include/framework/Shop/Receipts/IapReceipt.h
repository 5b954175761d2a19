/*
 * Models a store receipt as an envelope (store, transaction id, payload text) plus a Details
 * object that hides the store's own format behind IPayload. Google Play has a payload class with
 * named fields; other stores share a plain one that reports no purchase state. The Describe
 * records at the end list which members are reflected, and Details is not among them, so it has to
 * be set separately from the envelope's fields.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableDateTime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvel::Framework::Shop::Receipts
{
    // The numbers matter: GoogleRecitePayload casts the receipt's purchaseState straight to this
    // enum, so 1 reads as Canceled. Renumbering would change what receipts mean.
    enum class PurchaseState : uint8_t
    {
        Purchased = 0,
        Canceled = 1,
        Refunded = 2,
        NotAvaliable = 3,
    };

    enum class StoreType : int32_t
    {
        NotSpecified = 0,
        GooglePlay = 1,
        AmazonAppStore = 2,
        CloudMoolah = 3,
        SamsungApps = 4,
        XiaomiMiPay = 5,
        MacAppStore = 6,
        AppleAppStore = 7,
        WinRT = 8,
        TizenStore = 9,
        FacebookStore = 10,
    };

    // The store-specific details of a receipt.
    class IPayload
    {
    public:
        virtual ~IPayload() = default;
        virtual std::string ProductId() const = 0;
        virtual Core::Serialization::SerializableDateTime PurchaseTime() const = 0;
        // The return type is qualified because the method has the enum's name and hides it inside
        // the class.
        virtual Receipts::PurchaseState PurchaseState() const = 0;
        virtual std::string RawData() const = 0;
    };

    class GoogleRecitePayload final : public IPayload
    {
    public:
        std::string orderId;
        std::string packageName;
        std::string productId;
        // Seconds since 1970-01-01 00:00 UTC.
        int64_t purchaseTime = 0;
        uint8_t purchaseState = 0;
        std::string developerPayload;
        std::string purchaseToken;
        std::string signature;
        // Not in the Describe record below, so reading the purchase fields by reflection leaves it
        // empty; it has to be assigned separately.
        std::string m_RawData;

        std::string ProductId() const override { return productId; }
        Core::Serialization::SerializableDateTime PurchaseTime() const override;
        Receipts::PurchaseState PurchaseState() const override
        {
            return static_cast<Receipts::PurchaseState>(purchaseState);
        }
        std::string RawData() const override { return m_RawData; }
    };

    // Any store other than Google Play: the transaction id and the raw payload.
    class DefaultPayload final : public IPayload
    {
    public:
        std::string m_ProductId;
        std::string m_RawData;

        std::string ProductId() const override { return m_ProductId; }
        Core::Serialization::SerializableDateTime PurchaseTime() const override { return {}; }
        // The enum is found here without a qualifier because name lookup before "::" ignores
        // functions, this method included.
        Receipts::PurchaseState PurchaseState() const override { return PurchaseState::NotAvaliable; }
        std::string RawData() const override { return m_RawData; }
    };

    struct IapReceipt
    {
        StoreType storeType = StoreType::NotSpecified;
        std::string TransactionID;
        // Null in a default-built receipt, so check it before use. Copies of a receipt share the
        // one payload object.
        std::shared_ptr<IPayload> Details;
        std::string Payload;
    };

    class IapReceiptParser
    {
    public:
        // Throws Engine::Reflect::FormatError for a receipt that is not the expected JSON.
        static IapReceipt Parse(const std::string& receipt);
        // The inner purchase JSON of a Google Play payload, its quotes unescaped.
        static std::string ShaveGoogleReciet(const std::string& text);
    };
} // namespace Korvel::Framework::Shop::Receipts

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::Receipts::IapReceipt>()
{
    using T = Korvel::Framework::Shop::Receipts::IapReceipt;
    return Record<T>("IapReceipt")
        .Field("storeType", &T::storeType)
        .Field("TransactionID", &T::TransactionID)
        .Field("Payload", &T::Payload);
}

// The names are the keys of Google's purchase JSON, so a member can be renamed but its string must
// stay.
template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Shop::Receipts::GoogleRecitePayload>()
{
    using T = Korvel::Framework::Shop::Receipts::GoogleRecitePayload;
    return Record<T>("GoogleRecitePayload")
        .Field("orderId", &T::orderId)
        .Field("packageName", &T::packageName)
        .Field("productId", &T::productId)
        .Field("purchaseTime", &T::purchaseTime)
        .Field("purchaseState", &T::purchaseState)
        .Field("developerPayload", &T::developerPayload)
        .Field("purchaseToken", &T::purchaseToken)
        .Field("signature", &T::signature);
}
