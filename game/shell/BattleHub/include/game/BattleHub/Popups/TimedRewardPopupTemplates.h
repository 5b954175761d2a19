#pragma once

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The built-in daily-login calendar: a tab per month over a grid of day slots, the claim-all
    // button and a close control.
    Engine::SceneObject* BuildDailyRewardPopup();
    // The built-in play-time track: a row of slots with the play time each needs, the countdown
    // to the next one and a close control.
    Engine::SceneObject* BuildGameplayRewardPopup();
} // namespace Scripts::Runtime::Screens::Popups
