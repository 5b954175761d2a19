#pragma once

#include "engine/core/ObjectRef.h"
#include "framework/ScreenManager/ScreenView.h"

#include <string>

namespace Scripts::UI
{
    // A music set (connection) named for a view of the older screen manager; designer data.
    struct SoundConectionScreen
    {
        std::string Connection;
        Engine::ObjectRef<Korvel::Framework::ScreenManager::ScreenView> Screen;
    };
} // namespace Scripts::UI
