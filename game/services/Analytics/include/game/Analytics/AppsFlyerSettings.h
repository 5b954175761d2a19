/*
 * Holds the attribution options as a data asset and pairs each field with a text name for
 * reflection; both switches are off by default.
 */
#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <string>

namespace Scripts::Runtime::Analytics
{
    // The attribution service's settings (a designer asset).
    class AppsFlyerSettings : public Engine::DataAssetOf<AppsFlyerSettings>
    {
    public:
        std::string AppKey;
        std::string AppleID;
        bool Roi360Enabled = false;
        bool DebugLog = false;
    };
} // namespace Scripts::Runtime::Analytics

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Analytics::AppsFlyerSettings>()
{
    using T = Scripts::Runtime::Analytics::AppsFlyerSettings;
    // A member added to the class stays undescribed until it gets its own Field call in this
    // chain.
    return Record<T>("AppsFlyerSettings")
        .Field("AppKey", &T::AppKey)
        .Field("AppleID", &T::AppleID)
        .Field("Roi360Enabled", &T::Roi360Enabled)
        .Field("DebugLog", &T::DebugLog);
}
