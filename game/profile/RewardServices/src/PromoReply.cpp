/*
 * Decrypts a promo reply and fills a coupon from the JSON inside, returning nullopt when parsing
 * throws a std::exception; decryption sits outside the try, so an exception from it reaches the
 * caller.
 */
#include "game/RewardServices/PromoReply.h"

#include "engine/crypto/EasyCrypt.h"
#include "engine/reflect/FieldJson.h"

#include <exception>

namespace Scripts::Runtime::Rewards
{
    std::optional<CouponVo> ReadPromoReply(const std::string& reply, const std::string& key,
                                           const std::string& alphabet)
    {
        const std::string plain = Engine::Crypto::EasyCrypt::Decrypt(reply, key, alphabet);
        CouponVo coupon;
        try
        {
            Engine::Reflect::FieldJson::Populate(plain, coupon);
        }
        catch (const std::exception&)
        {
            return std::nullopt;
        }
        return coupon;
    }
} // namespace Scripts::Runtime::Rewards
