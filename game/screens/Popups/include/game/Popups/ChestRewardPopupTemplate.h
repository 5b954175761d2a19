#pragma once

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The chest-reward popup: the message, the chest reveal with its tap area, skip button and the
    // five detail panels, the summary with its continue button, and the doubling offer.
    Engine::SceneObject* BuildChestRewardPopup();
} // namespace Scripts::Runtime::Screens::Popups
