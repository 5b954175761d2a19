// A store receipt as the purchase event reads it: the JSON converter over the text, the tolerant
// reader (the store's receipt), the strict reader (which the event keeps for its placeholder) and
// a product built from the text. Their documented errors are clean outcomes: the tolerant
// reader's number text that does not parse, the strict reader's missing key, and a purchase time
// outside the calendar.
#include "engine/testing/Fuzz.h"
#include "game/Analytics/AnalyticsProduct.h"
#include "game/Analytics/IapMiniJson.h"
#include "game/Analytics/StoreReceipts.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace
{
    using namespace Scripts::Runtime::Analytics;

    template <typename Read> void Guarded(Read read)
    {
        try
        {
            read();
        }
        catch (const ReceiptFormatError&)
        {
        }
        catch (const std::invalid_argument&)
        {
        }
        catch (const std::out_of_range&)
        {
        }
    }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    const std::string text(Engine::Testing::Fuzz::Text(data, size));
    const IapMiniJson json;
    json.Decode(text);
    Guarded([&] { IapReceiptV4 receipt(json, text); });
    Guarded([&] { IapReceipt receipt(json, text); });
    Guarded([&] { AnalyticsProductV4 product(json, "gems", "gems", "1.99", "EUR", "t", text, FakeReceiptV3); });
    return 0;
}
