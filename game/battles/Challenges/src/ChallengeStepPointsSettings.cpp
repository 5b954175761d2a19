/*
 * Computes the points each reward step needs by sampling a progress curve and scaling it to the
 * maximum for the arena rank.
 */
#include "game/Challenges/Points/ChallengeStepPointsSettings.h"

#include "engine/core/MathCs.h"
#include "game/Utils/Extensions.h"

namespace Scripts::Runtime::Challenges
{
    // Rounds to a multiple of 5: a curve value of 0.33 with a maximum of 100 gives 6.6 fives,
    // rounded to 7, so 35 points.
    int32_t StepPointsOf(float curveValue, int32_t maxPoints)
    {
        const float v = curveValue * static_cast<float>(maxPoints) / 5.0f;
        return 5 * Engine::MathCs::RoundToInt(static_cast<double>(v));
    }

    std::vector<int32_t> ChallengeStepPointsSettings::GetStepPoints(int32_t arenaRank, int32_t stepCount) const
    {
        const int32_t max = Utils::Extensions::GetForRank(PointsSetup, arenaRank, "GetStepPoints").MaxPoints;
        std::vector<int32_t> points;
        for (int32_t i = 1; i <= stepCount; ++i)
        {
            // Four steps sample the curve at 0.25, 0.5, 0.75 and 1.
            const float x = Engine::MathCs::Clamp01(static_cast<float>(i) / static_cast<float>(stepCount));
            points.push_back(StepPointsOf(StepProgres.Evaluate(x), max));
        }
        return points;
    }
} // namespace Scripts::Runtime::Challenges
