#pragma once

#include <string>

namespace Korvel::Ads
{
    // The ads SDKs' settings of the build. The keys come from the platform settings (empty in
    // the repository) and are never logged.
    class AdsConfig
    {
    public:
        // The mediation SDK's application key.
        static const std::string& APP_KEY();
        // The offerwall SDK's key.
        static const std::string& TAPJOY_SDK_KEY();
        static constexpr bool DEBUG_ADAPTER = false;
        // The one offerwall placement.
        static constexpr const char* PLACEMENT_OFFERWALL_DEFAULT = "DefaultOfferWall";

        static void SetKeys(std::string appKey, std::string offerwallKey);
    };
} // namespace Korvel::Ads
