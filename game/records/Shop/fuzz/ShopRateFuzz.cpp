// The exchange service's answer as the shop data service reads it for a purchase's rate. No rate
// is a clean outcome; a rate that is not finite, or any error, is a finding.
#include "engine/testing/Fuzz.h"
#include "game/Shop/ZelvanShopDataService.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    const auto rate = Scripts::Runtime::Shop::ZelvanShopDataService::ParseRate(Engine::Testing::Fuzz::Text(data, size));
    if (rate && !std::isfinite(*rate))
        std::abort();
    return 0;
}
