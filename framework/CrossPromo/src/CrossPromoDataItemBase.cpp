/*
 * Updates one promotion's saved record and formats it for logs.
 */
#include "framework/CrossPromo/CrossPromoDataItemBase.h"

#include <fmt/format.h>

namespace Korvel::Framework::CrossPromo
{
    void CrossPromoDataItemBase::RecordImpression(const Engine::DateTime& expireUtc)
    {
        ++Impressions;
        // The minimum date marks an unset expiry: impressions with expiries A and then B leave the
        // count at 2 and ExpireAt at A.
        if (ExpireAt.DateTime() == Engine::DateTime::MinValue())
            ExpireAt = expireUtc;
    }

    void CrossPromoDataItemBase::RecordInstallationClaimed()
    {
        Rewarded = true;
    }

    std::string CrossPromoDataItemBase::ToString() const
    {
        return fmt::format("### [CrossPromoItem] Id={}, Impressions={}, Rewarded={}, ExpireAt={}", Id, Impressions,
                           Rewarded ? "True" : "False", ExpireAt.ToString());
    }
} // namespace Korvel::Framework::CrossPromo
