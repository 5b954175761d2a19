/*
 * Unpacks store receipts, which are JSON texts nested inside JSON texts. A receipt constructor
 * decodes the outer text, picks the store from its name and builds the details, decoding the
 * payload further for Google Play alone. The two families differ in how they look up keys:
 * IapReceipt throws on a missing key, whereas IapReceiptV4 falls back to empty texts and -1. Both
 * rely on the decoder returning an empty object for unusable text.
 */
#include "game/Analytics/StoreReceipts.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Scripts::Runtime::Analytics
{
    namespace
    {
        // ParseStoreType casts the index found here to StoreType, so the order must follow the
        // enum's values; "GooglePlay" at index 1 becomes StoreType 1.
        constexpr std::array<const char*, 11> StoreNames{
            "NotSpecified", "GooglePlay",    "AmazonAppStore", "CloudMoolah", "SamsungApps",  "XiaomiMiPay",
            "MacAppStore",  "AppleAppStore", "WinRT",          "TizenStore",  "FacebookStore"};

        bool SameIgnoringCase(const std::string& a, const char* b)
        {
            // The loop ends with the shorter text, and the final test asks that both have ended,
            // so "Google" does not match "GooglePlay". The casts to unsigned char are needed
            // because std::tolower is undefined for negative char values.
            size_t i = 0;
            for (; i < a.size() && b[i] != '\0'; ++i)
                if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                    return false;
            return i == a.size() && b[i] == '\0';
        }

        Engine::DateTime OrderDateOf(double milliseconds)
        {
            // Counts from the Unix epoch in UTC: 1000 gives one second past midnight on 1 January
            // 1970, and -1 gives the last millisecond of 1969.
            return Engine::DateTime(1970, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc).AddMilliseconds(milliseconds);
        }

        // The strict look-ups: a key that is missing or holds another kind fails the receipt.
        const MiniJsonValue& Required(const MiniJsonObject& object, const char* key)
        {
            const auto found = object.find(key);
            if (found == object.end())
                throw ReceiptFormatError(std::string("The receipt has no \"") + key + "\".");
            return found->second;
        }

        std::string RequiredString(const MiniJsonObject& object, const char* key)
        {
            // The key must exist, but its value may be null, which reads as an empty text.
            // Numbers, bools and containers are refused.
            const MiniJsonValue& value = Required(object, key);
            if (value.IsNull())
                return {};
            if (const std::string* text = value.AsString())
                return *text;
            throw ReceiptFormatError(std::string("The receipt's \"") + key + "\" is not a text.");
        }

        // A number of any kind, a number text, a bool as 1 or 0, or null as 0.
        double RequiredNumber(const MiniJsonObject& object, const char* key)
        {
            const MiniJsonValue& value = Required(object, key);
            if (value.IsNull())
                return 0;
            if (const int64_t* integer = value.AsInt64())
                return static_cast<double>(*integer);
            if (const double* number = value.AsDouble())
                return *number;
            if (const bool* flag = value.AsBool())
                return *flag ? 1 : 0;
            if (const std::string* text = value.AsString())
            {
                double parsed = 0;
                const auto end = text->data() + text->size();
                const auto read = std::from_chars(text->data(), end, parsed);
                // The whole text has to be consumed: "12" passes, while "12x" stops early and an
                // empty text reports an error, and both then reach the throw below.
                // std::from_chars ignores the locale, so the decimal sign is a point everywhere.
                if (read.ec == std::errc() && read.ptr == end)
                    return parsed;
            }
            throw ReceiptFormatError(std::string("The receipt's \"") + key + "\" is not a number.");
        }

        // Rounded to the nearest integer in range, as a checked conversion does.
        int64_t ToInt64(double value, const char* key)
        {
            // In the default rounding mode halves go to the even neighbour: 2.5 becomes 2 and 3.5
            // becomes 4.
            const double rounded = std::nearbyint(value);
            // The limits are -2^63, which fits, and 2^63, which does not, hence the differing
            // comparisons. The test is written as a negation so that NaN, for which both
            // comparisons are false, is refused too. Casting an out-of-range double would be
            // undefined.
            if (!(rounded >= -9.2233720368547758e18 && rounded < 9.2233720368547758e18))
                throw ReceiptFormatError(std::string("The receipt's \"") + key + "\" is out of range.");
            return static_cast<int64_t>(rounded);
        }

        // The tolerant look-ups.
        std::string TryGetString(const char* key, const MiniJsonObject& object, const std::string& fallback)
        {
            const auto found = object.find(key);
            if (found == object.end())
                return fallback;
            if (const std::string* text = found->second.AsString())
                return *text;
            // A list stands for its first element: ["a", "b"] gives "a" and [5] gives "5". A bare
            // 5 is neither text nor list, so it gives the fallback.
            const MiniJsonList* list = found->second.AsList();
            if (list == nullptr || list->empty())
                return fallback;
            const MiniJsonValue& first = list->front();
            if (const std::string* text = first.AsString())
                return *text;
            if (const int64_t* integer = first.AsInt64())
                return std::to_string(*integer);
            if (const double* number = first.AsDouble())
            {
                // The shortest text that reads back as the same double takes at most 24
                // characters, so the buffer is large enough. Nothing ends it with a zero, hence
                // the explicit length below.
                std::array<char, 32> text{};
                const auto written = std::to_chars(text.data(), text.data() + text.size(), *number);
                return std::string(text.data(), written.ptr);
            }
            if (const bool* flag = first.AsBool())
                return *flag ? "True" : "False";
            // A null first element counts as an empty text whatever the fallback is; a nested list
            // or object gives the fallback. A bare null, not in a list, has already taken the
            // fallback above.
            return first.IsNull() ? std::string() : fallback;
        }

        int64_t TryGetLong(const char* key, const MiniJsonObject& object, int64_t fallback)
        {
            const auto found = object.find(key);
            if (found == object.end())
                return fallback;
            // Just integers and texts are read here. A fractional number such as 1.5, a bool or a
            // null has no text either and ends in the fallback.
            if (const int64_t* integer = found->second.AsInt64())
                return *integer;
            const std::string* text = found->second.AsString();
            if (text == nullptr || text->empty())
                return fallback;
            int64_t parsed = 0;
            const char* begin = text->data();
            const char* end = begin + text->size();
            // std::from_chars accepts a minus sign but not a plus, so "+5" needs its sign skipped
            // to give 5.
            if (*begin == '+')
                ++begin;
            const auto read = std::from_chars(begin, end, parsed);
            // The tolerance ends at a non-empty text: "12x", or digits beyond the 64-bit range,
            // throws std::invalid_argument instead of using the fallback. Callers therefore see a
            // different exception type than from the strict look-ups.
            if (read.ec != std::errc() || read.ptr != end)
                throw std::invalid_argument("The receipt's \"" + std::string(key) +
                                            "\" is not a whole number: " + *text);
            return parsed;
        }
    } // namespace

    StoreType ParseStoreType(const std::string& name)
    {
        // An unknown or empty name is not an error; it ends as NotSpecified, and the receipt then
        // gets plain details.
        for (size_t i = 0; i < StoreNames.size(); ++i)
            if (SameIgnoringCase(name, StoreNames[i]))
                return static_cast<StoreType>(i);
        return StoreType::NotSpecified;
    }

    PurchaseState PurchaseStateOf(int64_t value)
    {
        // The range test comes before the cast, so 2 is kept as it is, while 4 or the fallback -1
        // becomes NotAvaliable.
        return value >= 0 && value <= 3 ? static_cast<PurchaseState>(value) : PurchaseState::NotAvaliable;
    }

    GoogleReceiptDetail::GoogleReceiptDetail(const IJsonConverter& miniJson, const std::string& receipt,
                                             const std::string& payload)
        : ReceiptDetail(miniJson, receipt)
    {
        // The payload's "json" and "skuDetails" are themselves JSON texts, so three decodes are
        // needed. If one of the texts is malformed or null, its decode is empty and the next
        // required key throws, so no half-filled detail gets out of this constructor.
        const MiniJsonObject outer = miniJson.Decode(payload);
        Json = RequiredString(outer, "json");
        Signature = RequiredString(outer, "signature");
        const std::string skuDetails = RequiredString(outer, "skuDetails");

        const MiniJsonObject purchase = miniJson.Decode(Json);
        OrderId = RequiredString(purchase, "orderId");
        PackageName = RequiredString(purchase, "packageName");
        ProductId = RequiredString(purchase, "productId");
        PurchaseToken = RequiredString(purchase, "purchaseToken");
        OrderDate = OrderDateOf(RequiredNumber(purchase, "purchaseTime"));
        // The state may come as a number, a number text or a bool. It is rounded before the range
        // test, so "1" and 1.2 both give state 1.
        const double state = RequiredNumber(purchase, "purchaseState");
        PurchaseState = PurchaseStateOf(ToInt64(state, "purchaseState"));

        const MiniJsonObject details = miniJson.Decode(skuDetails);
        PriceAmountMicros = ToInt64(RequiredNumber(details, "price_amount_micros"), "price_amount_micros");
        PriceCurrencyCode = RequiredString(details, "price_currency_code");
    }

    GoogleReceiptDetailV4::GoogleReceiptDetailV4(const IJsonConverter& miniJson, const std::string& receipt,
                                                 const std::string& payload)
        : ReceiptDetail(miniJson, receipt)
    {
        // Same three decodes as in GoogleReceiptDetail, but an unusable payload still produces an
        // object: empty texts, a price of -1 and a date one millisecond before 1970. A numeric
        // field holding a non-empty text that is not a whole number still throws, through
        // TryGetLong.
        const MiniJsonObject outer = miniJson.Decode(payload);
        Json = TryGetString("json", outer, "");
        Signature = TryGetString("signature", outer, "");
        const std::string skuDetails = TryGetString("skuDetails", outer, "");

        const MiniJsonObject purchase = miniJson.Decode(Json);
        OrderId = TryGetString("orderId", purchase, "");
        PackageName = TryGetString("packageName", purchase, "");
        ProductId = TryGetString("productId", purchase, "");
        PurchaseToken = TryGetString("purchaseToken", purchase, "");
        OrderDate = OrderDateOf(static_cast<double>(TryGetLong("purchaseTime", purchase, -1)));
        // A missing state becomes -1 and so NotAvaliable. Because of the cut, 4294967296 (2^32)
        // turns into 0 and counts as state 0.
        const int64_t state = TryGetLong("purchaseState", purchase, -1);
        // Cut to 32 bits first, as the store's own readers do.
        PurchaseState = PurchaseStateOf(static_cast<int32_t>(state));

        const MiniJsonObject details = miniJson.Decode(skuDetails);
        PriceAmountMicros = TryGetLong("price_amount_micros", details, -1);
        PriceCurrencyCode = TryGetString("price_currency_code", details, "");
    }

    IapReceipt::IapReceipt(const IJsonConverter& miniJson, const std::string& receipt)
    {
        // Empty or malformed text decodes to an object without keys, so the next line throws for
        // the missing "Store".
        const MiniJsonObject unified = miniJson.Decode(receipt);
        const std::string store = RequiredString(unified, "Store");
        TransactionId = RequiredString(unified, "TransactionID");
        Payload = RequiredString(unified, "Payload");
        StoreType = ParseStoreType(store);
        // Payload must be filled by now, since the Google details are decoded from it. For other
        // stores it is kept as raw text. The name before :: is looked up among types and
        // namespaces, so the left StoreType is the member and the right one the enum.
        if (StoreType == StoreType::GooglePlay)
            Details = std::make_shared<GoogleReceiptDetail>(miniJson, receipt, Payload);
        else
            Details = std::make_shared<ReceiptDetail>(miniJson, receipt);
    }

    IapReceiptV4::IapReceiptV4(const IJsonConverter& miniJson, const std::string& receiptV4)
    {
        // Unusable text gives NotSpecified, an empty id and payload, and plain details.
        const MiniJsonObject unified = miniJson.Decode(receiptV4);
        StoreType = ParseStoreType(TryGetString("Store", unified, ""));
        TransactionId = TryGetString("TransactionID", unified, "");
        Payload = TryGetString("Payload", unified, "");
        if (StoreType == StoreType::GooglePlay)
            Details = std::make_shared<GoogleReceiptDetailV4>(miniJson, receiptV4, Payload);
        else
            Details = std::make_shared<ReceiptDetail>(miniJson, receiptV4);
    }
} // namespace Scripts::Runtime::Analytics
