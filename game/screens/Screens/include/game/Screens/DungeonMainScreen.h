#pragma once

#include "framework/Screens/ScreenView.h"

namespace Scripts::Runtime::Screens
{
    // The dungeon hub, shown in place of the map.
    class DungeonMainScreen : public Korvel::Framework::Screens::ScreenView<DungeonMainScreen>
    {
    };
} // namespace Scripts::Runtime::Screens
