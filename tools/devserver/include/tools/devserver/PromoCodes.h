#pragma once

#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DevServer
{
    // The promo codes the server redeems, with the reply cipher's key and alphabet (the same as
    // the game's promo settings).
    struct PromoCodeTable
    {
        std::string Key;
        std::string Alphabet;
        // Code -> its gift lines (type, value), in order.
        std::map<std::string, std::vector<std::pair<std::string, std::string>>> Codes;
    };

    inline constexpr const char* PromoCodesFileName = "promo_codes.json";

    // The sample table: the code "ZELVAN-SAMPLE" gives 500 gold and 20 gems.
    PromoCodeTable SamplePromoCodes();
    // The data folder's promo_codes.json ({"key", "alphabet", "codes": {"CODE": [{"type", "value"}]}});
    // the sample one is written there on the first run. Throws std::runtime_error naming the file
    // when it is not such a table.
    PromoCodeTable LoadPromoCodes(const std::filesystem::path& dataDir);

    // POST /promo/<code> with the form field k = the code: the enciphered coupon record, status
    // "success" with the code's lines, or "failed" for an unknown code or a field that differs
    // from the path. Every player may redeem a code; the game remembers it per device.
    void RegisterPromoRoutes(httplib::Server& server, std::shared_ptr<const PromoCodeTable> codes);
} // namespace DevServer
