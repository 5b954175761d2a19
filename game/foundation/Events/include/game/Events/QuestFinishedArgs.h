#pragma once

#include "game/Events/ChannelTypes.h"
#include "game/Events/StaticArgs.h"

#include <string>

namespace Scripts::Runtime::Events
{
    // A quest reached its goal.
    class QuestFinishedArgs : public StaticArgs<QuestFinishedArgs>
    {
    public:
        Korvel::Framework::Goals::GoalValue<Scripts::Runtime::Quests::ZelvanGoal>* Quest = nullptr;
        // The quest system's name for the goal's kind.
        std::string QuestType;

        static QuestFinishedArgs* Create(
            Korvel::Framework::Goals::GoalValue<Scripts::Runtime::Quests::ZelvanGoal>* quest, std::string type);
    };
} // namespace Scripts::Runtime::Events
