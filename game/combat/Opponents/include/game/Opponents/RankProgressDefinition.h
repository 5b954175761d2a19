#pragma once

#include "engine/core/Vector2.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Opponents
{
    class ArmyGeneratorSetup;

    // One arena rank of the opponent settings.
    struct RankProgressDefinition
    {
        int32_t Rank = 0;
        // The rank's first and last score, both in the rank.
        int32_t TrophiesFrom = 0;
        int32_t TrophiesTo = 0;
        // Score won and lost per battle in this rank.
        int32_t WinRate = 0;
        int32_t LoseRate = 0;
        // Opponent army power at the rank's first score (x) and at its last (y).
        Engine::Vector2 OponentRange;
        // The generator's set-up for this rank instead of its own; none to keep its own.
        std::shared_ptr<const ArmyGeneratorSetup> SetupOverride;

        bool IsInRange(int32_t trophies) const { return TrophiesFrom <= trophies && trophies <= TrophiesTo; }
    };

    // A settings record mapping an input interval onto a power range along the curve.
    struct BezierPowerRangeDefinition
    {
        Engine::Vector2 InputInterval;
        Engine::Vector2 OutputPowerRange;
        Engine::Vector2 bezier_p0{0.0f, 0.0f};
        Engine::Vector2 bezier_p1{0.75f, 0.3f};
        Engine::Vector2 bezier_p2{1.0f, 1.0f};
    };
} // namespace Scripts::Runtime::Opponents
