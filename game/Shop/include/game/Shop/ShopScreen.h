#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Shop
{
    // The shop screen. So far only its class exists: the navigation bar's shop tab opens it,
    // and the show fails until its template is registered.
    class ShopScreen : public Korvel::Framework::Screens::ScreenView<ShopScreen>
    {
    };
} // namespace Scripts::Runtime::Shop
