#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens::Popups
{
    // Shown at start when this device was signed in with an account before and is no longer: the
    // account's saved progress beside the current one.
    class SignInInfoPopup : public Korvel::Framework::Screens::ScreenView<SignInInfoPopup>
    {
    };
} // namespace Scripts::Runtime::Screens::Popups
