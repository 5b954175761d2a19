#pragma once

namespace Scripts::Screens::Popups
{
    // Registers the pre-fight popup's template built by code ("ui/screens/PreFightPopup").
    void RegisterPreFightPopupContent();
} // namespace Scripts::Screens::Popups
