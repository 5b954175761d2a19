#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationCurveJson.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Settings/SettingObject.h"

#include <cstdint>
#include <vector>

namespace Scripts::Runtime::Challenges
{
    // The points of a challenge's last step at and above one arena rank.
    struct ChallengeStepPoints
    {
        int32_t ArenaRank = 0;
        int32_t MaxPoints = 0;

        int32_t GetRank() const { return ArenaRank; }
    };

    // How the points needed grow over a challenge's reward steps (sub-collection
    // "StepPointSettings"): a curve of the maximum's fraction over the steps' fraction, and the
    // maximum per arena rank, listed by ascending rank.
    class ChallengeStepPointsSettings final : public Korvel::Framework::Settings::SettingObject
    {
    public:
        KORVEL_SETTING(ChallengeStepPointsSettings, Korvel::Framework::Settings::SettingObject);

        Engine::AnimationCurve StepProgres;
        std::vector<ChallengeStepPoints> PointsSetup;

        // The points of steps 1 to stepCount, each a multiple of 5; nothing sorts them. An empty
        // PointsSetup is std::invalid_argument naming "GetStepPoints".
        std::vector<int32_t> GetStepPoints(int32_t arenaRank, int32_t stepCount) const;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ChallengeStepPointsSettings;
            return Engine::Reflect::Record<T>("ChallengeStepPointsSettings")
                .Base<Korvel::Framework::Settings::SettingObject>()
                .Field("StepProgres", &T::StepProgres)
                .Field("PointsSetup", &T::PointsSetup);
        }
    };

    // One step's points from the curve value and the maximum: 5 x (c x max / 5 in single
    // precision, rounded half to even).
    int32_t StepPointsOf(float curveValue, int32_t maxPoints);
} // namespace Scripts::Runtime::Challenges

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::ChallengeStepPoints>()
{
    using T = Scripts::Runtime::Challenges::ChallengeStepPoints;
    return Record<T>("ChallengeStepPoints").Field("ArenaRank", &T::ArenaRank).Field("MaxPoints", &T::MaxPoints);
}
