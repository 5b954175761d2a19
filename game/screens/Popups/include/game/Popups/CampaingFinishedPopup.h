#pragma once

#include "game/Popups/DataPopup.h"

namespace Scripts::Runtime::Settings
{
    class CampaignMapSettingsCollection;
}

namespace Scripts::Runtime::Screens::Popups
{
    // The finished campaign's picture and text.
    class CampaingFinishedPopup
        : public DataPopup<CampaingFinishedPopup, const Settings::CampaignMapSettingsCollection*>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
