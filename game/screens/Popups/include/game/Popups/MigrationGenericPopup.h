#pragma once

#include "game/Popups/DataPopup.h"
#include "game/Popups/MigrationPopupData.h"

namespace Scripts::Runtime::Screens::Popups
{
    // Tells the player about an app update: a caption and a message.
    class MigrationGenericPopup : public DataPopup<MigrationGenericPopup, MigrationPopupData>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
