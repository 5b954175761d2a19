#pragma once

#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The built-in quests popup: a tab per quest set over its list of quest rows, and a close
    // control.
    Engine::SceneObject* BuildQuestsPopup();
} // namespace Scripts::Runtime::Screens::Popups
