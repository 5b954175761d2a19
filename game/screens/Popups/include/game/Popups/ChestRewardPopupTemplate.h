#pragma once

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The plain chest-reward popup: a dimmed backdrop, a panel with the message, the reward
    // lines and a continue button.
    Engine::SceneObject* BuildChestRewardPopup();
} // namespace Scripts::Runtime::Screens::Popups
