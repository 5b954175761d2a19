#pragma once

namespace Scripts::Runtime::Quests
{
    // Registers the quest goals, their settings and the goal conditions as designer asset types.
    void RegisterQuestTypes();
} // namespace Scripts::Runtime::Quests
