#pragma once

#include "game/RewardServices/UserGiftsService.h"

#include <optional>
#include <string>

namespace Scripts::Runtime::Rewards
{
    // The promo server's reply, decrypted with the settings' key and alphabet and read as a coupon
    // record; none when it does not decrypt (a failed check digest reads "false") or is no record.
    std::optional<CouponVo> ReadPromoReply(const std::string& reply, const std::string& key,
                                           const std::string& alphabet);
} // namespace Scripts::Runtime::Rewards
