#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens
{
    // The card management screen. So far only its class exists: the command service tells it apart
    // when it comes on top.
    class CardManagmentScreen : public Korvel::Framework::Screens::ScreenView<CardManagmentScreen>
    {
    };
} // namespace Scripts::Runtime::Screens
