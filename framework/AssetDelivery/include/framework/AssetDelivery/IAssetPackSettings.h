#pragma once

#include "framework/AssetDelivery/DeliveryType.h"

#include <string>

namespace Korvel::Framework::AssetDelivery
{
    // What the delivery service reads of one asset pack.
    class IAssetPackSettings
    {
    public:
        virtual ~IAssetPackSettings() = default;
        virtual const std::string& AssetPackName() const = 0;
        virtual DeliveryType DeliveryPackType() const = 0;
    };

    // A record that stands for an asset pack.
    class IAssetPackSettingsId
    {
    public:
        virtual ~IAssetPackSettingsId() = default;
        virtual IAssetPackSettings* GetSettings() = 0;
    };
} // namespace Korvel::Framework::AssetDelivery
