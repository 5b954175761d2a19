#pragma once

#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <cstdint>

namespace Scripts::Runtime::Settings
{
    class CampaignMapSettingsCollection;
}

namespace Scripts::Runtime::Map
{
    // The current campaign as the map screen sees it; the campaigns, above the map, serve it.
    class ICurrentCampaign : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICurrentCampaign, Korvel::Framework::Core::IService);

        // -1 without a current campaign.
        virtual int32_t CurrentCampaignId() const = 0;
        // Null without a current campaign or settings.
        virtual const Settings::CampaignMapSettingsCollection* CurrentCampaignSettings() const = 0;
    };
} // namespace Scripts::Runtime::Map
