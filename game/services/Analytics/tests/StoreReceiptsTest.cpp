/*
 * Checks the reading of store receipts from the JSON decoder up to the product that carries them.
 * Helpers build a Google Play receipt with its nested JSON texts, and two readers take it apart:
 * IapReceipt, which throws when keys are missing, and IapReceiptV4, which fills the gaps. The
 * product tests then show which store's data becomes the signed text, and that a V4 product holds
 * two receipts, its own and the one its base part reads from a placeholder.
 */
#include "game/Analytics/StoreReceipts.h"
#include "game/Analytics/AnalyticsProduct.h"
#include "game/Analytics/IapMiniJson.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Scripts::Runtime::Analytics;

namespace
{
    // A Google Play purchase as the store writes it: the purchase data and the product details are
    // JSON texts inside the payload's JSON text, inside the receipt.
    std::string Quote(const std::string& text)
    {
        // Turns a text into a JSON string literal, so {"a":1} becomes "{\"a\":1}". Quotes and
        // backslashes are the characters it escapes, which is enough for the texts used here, as
        // they hold no control characters.
        std::string quoted = "\"";
        for (const char c : text)
        {
            if (c == '"' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        return quoted + "\"";
    }

    std::string GoogleReceipt(
        const std::string& purchase,
        const std::string& details = R"({"price_amount_micros":1990000,"price_currency_code":"EUR"})")
    {
        // The purchase is quoted here and once more with the payload below. A quote mark inside it
        // ends up behind three backslashes, and a reader has to decode twice to get it back.
        const std::string payload =
            "{\"json\":" + Quote(purchase) + ",\"signature\":\"c2ln\",\"skuDetails\":" + Quote(details) + "}";
        return R"({"Store":"GooglePlay","TransactionID":"GPA.1","Payload":)" + Quote(payload) + "}";
    }

    // The time is in milliseconds: 86400000 is one day after the epoch, which the readers give as
    // 2 January 1970. State 1 reads as Canceled.
    const std::string Purchase = R"({"orderId":"GPA.1","packageName":"com.korvel.zelvan","productId":"gems_1",)"
                                 R"("purchaseTime":86400000,"purchaseState":1,"purchaseToken":"tok"})";

    const char* const Placeholder = FakeReceiptV3;
} // namespace

TEST(IapMiniJsonTest, OnlyATopLevelObjectDecodesAndNumbersKeepTheirKind)
{
    const IapMiniJson json;
    // Valid JSON that is not an object and broken text end the same way, in an empty object and
    // not in an exception.
    for (const char* other : {"", "[1,2]", "5", "\"text\"", "{", "{\"a\":}", "null"})
        EXPECT_TRUE(json.Decode(other).empty()) << other;
    // Two hundred nested lists are also answered with an empty object.
    EXPECT_TRUE(json.Decode(std::string(200, '[') + std::string(200, ']')).empty());

    // The first number is 2^53 + 1, which a double cannot hold, so reading it back exactly proves
    // it stayed an integer. The second is 2^64 - 1, beyond a signed 64-bit integer, and becomes a
    // double.
    const MiniJsonObject decoded =
        json.Decode(R"({"big":9007199254740993,"huge":18446744073709551615,"fraction":1.5,"flag":true,)"
                    R"("none":null,"list":["a",2],"inner":{"k":"v"}})");
    ASSERT_NE(decoded.at("big").AsInt64(), nullptr);
    EXPECT_EQ(*decoded.at("big").AsInt64(), 9007199254740993);
    ASSERT_NE(decoded.at("huge").AsDouble(), nullptr) << "past 64 bits a number is a double";
    EXPECT_EQ(*decoded.at("fraction").AsDouble(), 1.5);
    EXPECT_EQ(*decoded.at("flag").AsBool(), true);
    EXPECT_TRUE(decoded.at("none").IsNull());
    ASSERT_NE(decoded.at("list").AsList(), nullptr);
    EXPECT_EQ(*decoded.at("list").AsList()->at(0).AsString(), "a");
    EXPECT_EQ(*decoded.at("inner").AsObject()->at("k").AsString(), "v");
}

TEST(StoreReceiptsTest, BothReadersReadAGooglePlayReceipt)
{
    const IapMiniJson json;
    const std::string receipt = GoogleReceipt(Purchase);
    const IapReceipt strict(json, receipt);
    const IapReceiptV4 tolerant(json, receipt);
    // Both readers share the base StoreReceiptFields, so one set of checks holds them to the same
    // result.
    for (const StoreReceiptFields* read :
         {static_cast<const StoreReceiptFields*>(&strict), static_cast<const StoreReceiptFields*>(&tolerant)})
    {
        EXPECT_EQ(read->StoreType, StoreType::GooglePlay);
        EXPECT_EQ(read->TransactionId, "GPA.1");
        const auto* google = dynamic_cast<const GoogleReceiptFields*>(read->Details.get());
        ASSERT_NE(google, nullptr);
        EXPECT_EQ(google->OrderId, "GPA.1");
        EXPECT_EQ(google->PackageName, "com.korvel.zelvan");
        EXPECT_EQ(google->ProductId, "gems_1");
        EXPECT_EQ(google->PurchaseToken, "tok");
        // The purchase text comes back character for character, with both layers of escaping
        // undone.
        EXPECT_EQ(google->Json, Purchase);
        EXPECT_EQ(google->Signature, "c2ln");
        EXPECT_EQ(google->PriceAmountMicros, 1990000);
        EXPECT_EQ(google->PriceCurrencyCode, "EUR");
        EXPECT_EQ(google->PurchaseState, PurchaseState::Canceled);
        EXPECT_EQ(google->OrderDate, Engine::DateTime(1970, 1, 2));
        // The raw data is the whole receipt, not the payload inside it.
        EXPECT_EQ(read->Details->RawData, receipt);
    }
}

TEST(StoreReceiptsTest, TheTolerantReaderFillsWhatIsMissing)
{
    const IapMiniJson json;
    // Lacks the order id, the time and the price, gives an unknown state, and has a list where a
    // text is expected.
    const IapReceiptV4 bare(json, GoogleReceipt(R"({"purchaseState":5,"productId":["gems_2",3]})", "{}"));
    const auto* google = dynamic_cast<const GoogleReceiptDetailV4*>(bare.Details.get());
    ASSERT_NE(google, nullptr);
    EXPECT_EQ(google->PurchaseState, PurchaseState::NotAvaliable) << "5 is no state";
    EXPECT_EQ(google->OrderDate, Engine::DateTime(1969, 12, 31, 23, 59, 59, 999)) << "no time reads as -1 ms";
    EXPECT_EQ(google->ProductId, "gems_2") << "a list gives its first element";
    EXPECT_EQ(google->OrderId, "");
    // A missing number reads as -1 and a missing text as empty, so an absent price stays distinct
    // from a price of 0.
    EXPECT_EQ(google->PriceAmountMicros, -1);

    // Numbers written as text are accepted: "1000" is 1000 ms, one second after the epoch.
    const IapReceiptV4 numberText(json, GoogleReceipt(R"({"purchaseTime":"1000","purchaseState":"0"})"));
    EXPECT_EQ(dynamic_cast<const GoogleReceiptDetailV4*>(numberText.Details.get())->OrderDate,
              Engine::DateTime(1970, 1, 1, 0, 0, 1));
    // The tolerance covers what is missing, not what is malformed: a time that is no number still
    // throws.
    EXPECT_THROW(IapReceiptV4(json, GoogleReceipt(R"({"purchaseTime":"soon"})")), std::invalid_argument);

    // The same empty text makes the strict reader throw.
    const IapReceiptV4 empty(json, "");
    EXPECT_EQ(empty.StoreType, StoreType::NotSpecified);
    EXPECT_EQ(empty.TransactionId, "");
}

TEST(StoreReceiptsTest, TheStrictReaderRefusesAReceiptWithoutItsKeys)
{
    const IapMiniJson json;
    // Three ways to fall short: no payload, a purchase without most of its keys, and no text at
    // all.
    EXPECT_THROW(IapReceipt(json, R"({"Store":"GooglePlay","TransactionID":"t"})"), ReceiptFormatError);
    EXPECT_THROW(IapReceipt(json, GoogleReceipt(R"({"orderId":"o"})")), ReceiptFormatError);
    EXPECT_THROW(IapReceipt(json, ""), ReceiptFormatError);
}

TEST(StoreReceiptsTest, TheStoreNameChoosesTheSignedData)
{
    struct Case
    {
        const char* Store;
        StoreType Type;
        bool WholeReceiptAsJson;
    };
    const IapMiniJson json;
    // The second case shows that letter case in the store name does not matter. An unknown store
    // is no error and reads as NotSpecified.
    for (const Case& c :
         {Case{"AppleAppStore", StoreType::AppleAppStore, true}, Case{"appleappstore", StoreType::AppleAppStore, true},
          Case{"AmazonAppStore", StoreType::AmazonAppStore, false}, Case{"CornerShop", StoreType::NotSpecified, false}})
    {
        const std::string receipt =
            std::string(R"({"Store":")") + c.Store + R"(","TransactionID":"t-1","Payload":"MIIT..."})";
        // The payload here is not JSON, so for these stores it has to be kept as plain text. Just
        // the Apple cases use the whole receipt as the signed text; the others leave it empty.
        const AnalyticsProductV4 product(json, "gems_1", "gems_1", "1.99", "EUR", "t-1", receipt, Placeholder);
        EXPECT_EQ(product.IapReceipt.StoreType, c.Type) << c.Store;
        EXPECT_EQ(product.Json, c.WholeReceiptAsJson ? receipt : "") << c.Store;
        EXPECT_EQ(product.Signature, "") << c.Store;
        EXPECT_EQ(product.IapReceipt.Payload, "MIIT...") << c.Store;
    }
}

TEST(StoreReceiptsTest, AProductsBasePartIsReadFromThePlaceholder)
{
    const IapMiniJson json;
    const AnalyticsProductV4 product(json, "gems_1", "gems_1.store", "1.99", "EUR", "GPA.1", GoogleReceipt(Purchase),
                                     Placeholder);
    // The derived product has members with the same names as its base, and the static type decides
    // which one is read. This reference reaches the base's receipt and signature.
    const AnalyticsProduct& base = product;
    EXPECT_EQ(base.IapReceipt.StoreType, StoreType::GooglePlay);
    EXPECT_EQ(base.IapReceipt.TransactionId, "transaction_id");
    const auto* placeholder = dynamic_cast<const GoogleReceiptDetail*>(base.IapReceipt.Details.get());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->OrderId, "fake-id");
    // In micros, so 30990000 is a price of 30.99.
    EXPECT_EQ(placeholder->PriceAmountMicros, 30990000);
    EXPECT_EQ(placeholder->PriceCurrencyCode, "CZK");
    EXPECT_EQ(placeholder->OrderDate, Engine::DateTime(2021, 12, 31, 23, 0, 0));
    EXPECT_EQ(base.Signature, "fake-signature");

    // Read through the product itself, the values come from the arguments and the real receipt,
    // not from the placeholder.
    EXPECT_EQ(product.ProductId, "gems_1");
    EXPECT_EQ(product.StoreSpecificId, "gems_1.store");
    EXPECT_EQ(product.LocalizedPrice, "1.99");
    EXPECT_EQ(product.Json, Purchase);
    EXPECT_EQ(product.Signature, "c2ln");
    const auto copy = product.Clone();
    // The copy has to keep its derived type; one cut down to the base part would fail this cast.
    ASSERT_NE(dynamic_cast<const AnalyticsProductV4*>(copy.get()), nullptr);
}
