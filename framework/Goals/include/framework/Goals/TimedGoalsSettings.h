#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Core/Serialization/SerializableTimeSpan.h"

#include <vector>

namespace Korvel::Framework::Goals
{
    // Designer asset: one timed set of goals, how often its progress is recomputed and how long
    // one period lasts.
    template <typename G> class TimedGoalsSettings : public Engine::DataAsset
    {
    public:
        Core::Serialization::SerializableTimeSpan GoalUpdateInterval;
        Core::Serialization::SerializableTimeSpan GoalResetInterval;
        // In display order.
        std::vector<Engine::AssetLink<G>> Goals;

    protected:
        TimedGoalsSettings() = default;
        TimedGoalsSettings(const TimedGoalsSettings&) = default;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<TimedGoalsSettings>("TimedGoalsSettings")
                .Field("GoalUpdateInterval", &TimedGoalsSettings::GoalUpdateInterval)
                .Field("GoalResetInterval", &TimedGoalsSettings::GoalResetInterval)
                .Field("Goals", &TimedGoalsSettings::Goals);
        }
    };
} // namespace Korvel::Framework::Goals
