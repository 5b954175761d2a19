/*
 * Keeps the two SDK keys in function-local statics built on first use; SetKeys has to run before
 * AdsService::Init, which starts the SDKs with them.
 */
#include "game/Ads/AdsConfig.h"

namespace Korvel::Ads
{
    namespace
    {
        std::string& AppKey()
        {
            static std::string key;
            return key;
        }

        std::string& OfferwallKey()
        {
            static std::string key;
            return key;
        }
    } // namespace

    const std::string& AdsConfig::APP_KEY()
    {
        return AppKey();
    }

    const std::string& AdsConfig::TAPJOY_SDK_KEY()
    {
        return OfferwallKey();
    }

    void AdsConfig::SetKeys(std::string appKey, std::string offerwallKey)
    {
        AppKey() = std::move(appKey);
        OfferwallKey() = std::move(offerwallKey);
    }
} // namespace Korvel::Ads
