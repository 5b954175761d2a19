#pragma once

#include "engine/core/SceneObject.h"
#include "game/Quests/QuestSystemPanel.h"

namespace Scripts::Runtime::Screens::Popups
{
    // The built-in quests popup: a tab per quest set over its list of quest rows, and a close
    // control.
    Engine::SceneObject* BuildQuestsPopup();
    // A quest set's tab: the countdown while the set waits and its quest rows, over most of the
    // parent.
    Quests::QuestSystemPanel* BuildQuestsTab(Engine::SceneObject* parent, const char* name);
} // namespace Scripts::Runtime::Screens::Popups
