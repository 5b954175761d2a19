#pragma once

#include <cstdint>

namespace Korvel::Framework::AssetDelivery
{
    // How the store delivers an asset pack.
    enum class DeliveryType : int32_t
    {
        None = 0,
        InstallTime = 1,
        FastFollow = 2,
        OnDemand = 3,
    };

    enum class AssetBundleDownloadPolicy : uint8_t
    {
        Critical = 0,
        Optional = 1,
    };
} // namespace Korvel::Framework::AssetDelivery
