/*
 * Checks how the JSON text of a receipt becomes an IapReceipt whose Details object fits the store
 * it came from. A Google Play receipt has its purchase unwrapped from nested JSON, while other
 * store values get a DefaultPayload that takes its product id from the transaction id.
 */
#include "framework/Shop/Receipts/IapReceipt.h"

#include "engine/reflect/FieldJson.h"
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

namespace Korvel::Framework::Shop::Receipts
{
    // A Google Play receipt as the store hands it over: the purchase JSON escaped twice inside the
    // payload's own JSON.
    std::string GoogleReceipt()
    {
        IapReceipt receipt;
        receipt.storeType = StoreType::GooglePlay;
        receipt.TransactionID = "GPA.1234";
        // In a raw literal each backslash is a real character: quotes of the payload carry one,
        // quotes of the purchase inside it three. ToJson then escapes the whole text once more.
        receipt.Payload =
            R"({\"json\":\"{\\\"orderId\\\":\\\"GPA.1234\\\",\\\"packageName\\\":\\\"com.korvel.zelvan\\\",)"
            R"(\\\"productId\\\":\\\"gems_1\\\",\\\"purchaseTime\\\":86400,\\\"purchaseState\\\":0,)"
            R"(\\\"purchaseToken\\\":\\\"tok\\\"}\",\"signature\":\"c2ln\"})";
        return Engine::Reflect::FieldJson::ToJson(receipt);
    }

    TEST(IapReceiptParserTest, AGooglePlayReceiptYieldsItsPurchase)
    {
        const IapReceipt receipt = IapReceiptParser::Parse(GoogleReceipt());
        EXPECT_EQ(receipt.storeType, StoreType::GooglePlay);
        EXPECT_EQ(receipt.TransactionID, "GPA.1234");
        auto* details = dynamic_cast<GoogleRecitePayload*>(receipt.Details.get());
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->ProductId(), "gems_1");
        EXPECT_EQ(details->packageName, "com.korvel.zelvan");
        EXPECT_EQ(details->purchaseToken, "tok");
        EXPECT_EQ(details->PurchaseState(), PurchaseState::Purchased);
        // 86400 counted in seconds is one day, so the time lands on 2 January 1970.
        EXPECT_EQ(details->PurchaseTime().DateTime(), Engine::DateTime(1970, 1, 2));
    }

    TEST(IapReceiptParserTest, ShavingUnescapesTheInnerPurchase)
    {
        // The wrapper and the signature are cut away and the inner quotes lose their three
        // backslashes.
        EXPECT_EQ(IapReceiptParser::ShaveGoogleReciet(R"({\"json\":\"{\\\"a\\\":1}\",\"signature\":\"x\"})"),
                  R"({"a":1})");
    }

    TEST(IapReceiptParserTest, OtherStoresGiveTheDefaultPayload)
    {
        for (const int store : {0, 7})
        {
            // The payload is no JSON here, so this also shows that the default path keeps it as it
            // stands.
            const IapReceipt receipt = IapReceiptParser::Parse(R"({"storeType":)" + std::to_string(store) +
                                                               R"(,"TransactionID":"t-9","Payload":"raw"})");
            auto* details = dynamic_cast<DefaultPayload*>(receipt.Details.get());
            ASSERT_NE(details, nullptr) << store;
            EXPECT_EQ(details->ProductId(), "t-9");
            EXPECT_EQ(details->RawData(), "raw");
            EXPECT_EQ(details->PurchaseState(), PurchaseState::NotAvaliable);
            EXPECT_EQ(details->PurchaseTime().DateTime(), Engine::DateTime());
        }
    }
} // namespace Korvel::Framework::Shop::Receipts
