#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Goals/TimedGoalsSettings.h"
#include "game/Quests/ZelvanGoal.h"

#include <string>

namespace Scripts::Runtime::Quests
{
    // Designer asset: the quests of one period with the key their progress is saved under.
    class ZelvanGoalSettings
        : public Engine::DataAssetOf<ZelvanGoalSettings, Korvel::Framework::Goals::TimedGoalsSettings<ZelvanGoal>>
    {
    public:
        std::string PersistenceKey;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ZelvanGoalSettings>("ZelvanGoalSettings")
                .Base<Korvel::Framework::Goals::TimedGoalsSettings<ZelvanGoal>>()
                .Field("PersistenceKey", &ZelvanGoalSettings::PersistenceKey);
        }
    };
} // namespace Scripts::Runtime::Quests
