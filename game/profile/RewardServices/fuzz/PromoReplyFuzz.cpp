// The promo server's reply as the promo-code service reads it, with the shipped settings' key and
// alphabet. No coupon record is a clean outcome; any error is a finding.
#include "engine/testing/Fuzz.h"
#include "game/RewardServices/PromoReply.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Engine::Testing::Fuzz::QuietLogs();
    // As content/assets/shop/UserGiftsSettings.asset.json ships them.
    static const std::string key = "zelvan-dev-promo-key";
    static const std::string alphabet = "ZYXWVUTSRQPONMLKJIHGFEDCBAzyxwvutsrqponmlkjihgfedcba9876543210-_.~";
    (void)Scripts::Runtime::Rewards::ReadPromoReply(std::string(Engine::Testing::Fuzz::Text(data, size)), key,
                                                    alphabet);
    return 0;
}
