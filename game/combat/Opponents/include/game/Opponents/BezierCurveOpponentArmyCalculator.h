#pragma once

#include "engine/core/Vector2.h"
#include "game/Opponents/BezierSetup.h"
#include "game/Opponents/RankProgressDefinition.h"

#include <cstdint>

namespace Scripts::Runtime::Opponents
{
    class IOpponentArmyPowerCalculator
    {
    public:
        virtual ~IOpponentArmyPowerCalculator() = default;
        // The opponent army power for the score: `scoreRange` and `opponentPowerRange` are
        // (from, to) pairs.
        virtual float Calculate(Engine::Vector2 scoreRange, Engine::Vector2 opponentPowerRange,
                                int32_t playerScore) = 0;
        virtual float CalculateFromArenaRank(const RankProgressDefinition& arenaRankDefinition,
                                             int32_t playerScore) = 0;
    };

    // Maps the player's score inside a rank through a quadratic Bezier curve onto the rank's
    // opponent power range, in single precision. With the designers' curve (0, 0), (0.75, 0.3),
    // (1, 1) opponents stay near the bottom of the range for most of a rank and rise steeply at
    // its end.
    //
    // The closed form is made safe where it would divide by zero or root a negative number: a
    // rank of one score counts as its end (s = 1); control points whose x lie on a line solve
    // the linear equation (t = s / (2 p1.x), or t = s when p1.x is 0 too); a negative root
    // argument counts as 0.
    class BezierCurveOpponentArmyCalculator : public IOpponentArmyPowerCalculator
    {
    public:
        BezierCurveOpponentArmyCalculator(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2);
        // The set-up is read from the provider now and again before every calculation.
        explicit BezierCurveOpponentArmyCalculator(ISetupProvider<BezierSetup>* setupProvider);

        float Calculate(Engine::Vector2 scoreRange, Engine::Vector2 opponentPowerRange, int32_t playerScore) override;
        float CalculateFromArenaRank(const RankProgressDefinition& arenaRankDefinition, int32_t playerScore) override;

        // The curve parameter t at which the curve's x equals `arg`.
        float CurveCalculation(float arg) const;
        // The curve's y at t.
        float CalculateOpponentRelative(float t) const;

        const BezierSetup& Setup() const { return _setup; }

    private:
        BezierSetup _setup;
        ISetupProvider<BezierSetup>* _setupProvider = nullptr;
    };
} // namespace Scripts::Runtime::Opponents
