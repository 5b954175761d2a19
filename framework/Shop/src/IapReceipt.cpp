/*
 * Turns a store receipt string into an IapReceipt with store-specific details. The outer JSON is
 * read first; for Google Play its payload holds further JSON in escaped form, which
 * ShaveGoogleReciet cuts out and unescapes before it is parsed in turn.
 */
#include "framework/Shop/Receipts/IapReceipt.h"

#include "engine/reflect/FieldJson.h"
#include "engine/text/DateTime.h"

namespace Korvel::Framework::Shop::Receipts
{
    Core::Serialization::SerializableDateTime GoogleRecitePayload::PurchaseTime() const
    {
        return Engine::DateTime(1970, 1, 1).AddSeconds(static_cast<double>(purchaseTime));
    }

    IapReceipt IapReceiptParser::Parse(const std::string& receipt)
    {
        IapReceipt parsed = Engine::Reflect::FieldJson::FromJson<IapReceipt>(receipt);
        if (parsed.storeType == StoreType::GooglePlay)
        {
            auto details = std::make_shared<GoogleRecitePayload>(
                Engine::Reflect::FieldJson::FromJson<GoogleRecitePayload>(ShaveGoogleReciet(parsed.Payload)));
            // Keeps the payload as received, before shaving, since the shaved text has lost the
            // signature part.
            details->m_RawData = parsed.Payload;
            parsed.Details = details;
        }
        else
        {
            auto details = std::make_shared<DefaultPayload>();
            details->m_ProductId = parsed.TransactionID;
            details->m_RawData = parsed.Payload;
            parsed.Details = details;
        }
        return parsed;
    }

    std::string IapReceiptParser::ShaveGoogleReciet(const std::string& text)
    {
        static const std::string start = "{\\\"json\\\":\\\"";
        static const std::string end = "\\\",\\\"signature";
        const size_t from = text.find(start);
        // A missing start marker means the cut begins at the first character.
        const size_t begin = from == std::string::npos ? 0 : from + start.size();
        const size_t to = text.find(end);
        // Without an end marker, or with one that lies before the start, everything up to the end
        // is kept.
        std::string inner = text.substr(begin, to == std::string::npos || to < begin ? std::string::npos : to - begin);
        std::string shaved;
        shaved.reserve(inner.size());
        for (size_t i = 0; i < inner.size(); ++i)
        {
            // Drops each run of three backslashes and keeps what follows, so an escaped quote
            // becomes a plain one.
            if (inner.compare(i, 3, "\\\\\\") == 0)
            {
                // Skips two characters here; the loop's own increment skips the third.
                i += 2;
                continue;
            }
            shaved += inner[i];
        }
        return shaved;
    }
} // namespace Korvel::Framework::Shop::Receipts
