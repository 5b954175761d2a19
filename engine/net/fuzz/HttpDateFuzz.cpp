// A Date header's value, read as the server time is (the three forms HTTP allows); any other
// text is no date. A date that is read writes again in the first form and reads back the same.
#include "engine/net/HttpDate.h"
#include "engine/testing/Fuzz.h"
#include "engine/text/Culture.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto parsed = Engine::Net::ParseHttpDate(Engine::Testing::Fuzz::Text(data, size));
    if (!parsed)
        return 0;
    const auto again = Engine::Net::ParseHttpDate(
        parsed->ToString("ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", Engine::Text::Culture::Invariant()));
    if (!again || *again != *parsed)
        std::abort();
    return 0;
}
