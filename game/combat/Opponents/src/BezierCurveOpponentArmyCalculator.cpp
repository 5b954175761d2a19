/*
 * Turns a score into opponent power in three steps: the score becomes a position s in the rank,
 * CurveCalculation solves the curve's x for t, and CalculateOpponentRelative gives the y that
 * scales the power range. With a provider, each calculation first replaces the stored set-up,
 * which both helpers read.
 */
#include "game/Opponents/BezierCurveOpponentArmyCalculator.h"

#include "engine/core/MathCs.h"

#include <cmath>

namespace Scripts::Runtime::Opponents
{
    BezierCurveOpponentArmyCalculator::BezierCurveOpponentArmyCalculator(Engine::Vector2 p0, Engine::Vector2 p1,
                                                                         Engine::Vector2 p2)
        : _setup{p0, p1, p2}
    {
    }

    // The provider is kept as a plain pointer and not owned, so it must outlive the calculator.
    BezierCurveOpponentArmyCalculator::BezierCurveOpponentArmyCalculator(ISetupProvider<BezierSetup>* setupProvider)
        : _setupProvider(setupProvider)
    {
        if (_setupProvider != nullptr)
            _setup = _setupProvider->GetSetup();
    }

    float BezierCurveOpponentArmyCalculator::Calculate(Engine::Vector2 scoreRange, Engine::Vector2 opponentPowerRange,
                                                       int32_t playerScore)
    {
        if (_setupProvider != nullptr)
            _setup = _setupProvider->GetSetup();
        const float span = scoreRange.y - scoreRange.x;
        // s is not clamped: a score outside the rank gives s below 0 or above 1, and the power can
        // then leave its range.
        const float s = span != 0.0f ? (static_cast<float>(playerScore) - scoreRange.x) / span : 1.0f;
        const float t = CurveCalculation(s);
        const float y = CalculateOpponentRelative(t);
        // With the designers' curve, score 200 in 100..300 gives s = 0.5, t = 0.382 and y =
        // 0.2875, so a range of 1000..3000 yields 1575.
        return opponentPowerRange.x + (opponentPowerRange.y - opponentPowerRange.x) * y;
    }

    float BezierCurveOpponentArmyCalculator::CalculateFromArenaRank(const RankProgressDefinition& arenaRankDefinition,
                                                                    int32_t playerScore)
    {
        return Calculate(
            {static_cast<float>(arenaRankDefinition.TrophiesFrom), static_cast<float>(arenaRankDefinition.TrophiesTo)},
            arenaRankDefinition.OponentRange, playerScore);
    }

    float BezierCurveOpponentArmyCalculator::CurveCalculation(float arg) const
    {
        const float p0x = _setup.p0.x;
        const float p1x = _setup.p1.x;
        const float a = _setup.p2.x - 2.0f * p1x - p0x;
        // Here the quadratic term vanishes and the formula below would divide by about zero.
        if (Engine::MathCs::Approximately(a, 0.0f))
            return p1x != 0.0f ? arg / (2.0f * p1x) : arg;
        const float root = 4.0f * p1x * p1x - 4.0f * a * (p0x - arg);
        // The positive root is the one that gives t = 0 at s = 0 when p0.x is 0 and p1.x is not
        // negative.
        return (std::sqrt(root > 0.0f ? root : 0.0f) - 2.0f * p1x) / (2.0f * a);
    }

    float BezierCurveOpponentArmyCalculator::CalculateOpponentRelative(float t) const
    {
        const float u = 1.0f - t;
        return u * u * _setup.p0.y + 2.0f * t * u * _setup.p1.y + t * t * _setup.p2.y;
    }
} // namespace Scripts::Runtime::Opponents
