#pragma once

#include "framework/Core/Randomization/SeedRandom.h"

#include <cstdint>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
}

namespace Scripts::AI::Brains
{
    // A side's own stream for its brain's picks, seeded from the battle's seed and the side.
    // What a side decides is its input, not one of the battle's rules: a battle played again
    // from recorded decisions then keeps the battle's own stream as it went.
    class DecisionSource
    {
    public:
        virtual ~DecisionSource() = default;

        Korvel::Framework::Core::Randomization::IRandom* Decisions() { return &m_Decisions; }

    protected:
        void SeedDecisions(const External_Assets::HexCombat::Scripts::Core::BattleContext& battle, int side);

    private:
        Korvel::Framework::Core::Randomization::SeedRandom m_Decisions{0};
    };

    // Draws for an AI pick: from the playing side's own stream when its brain has one,
    // otherwise as the battle's rules draw (a brain of the tests' own, or no side playing).
    namespace DecisionDraws
    {
        Korvel::Framework::Core::Randomization::IRandom* Stream(
            const External_Assets::HexCombat::Scripts::Core::BattleContext& battle);
        // In [0, 1].
        float Value(const External_Assets::HexCombat::Scripts::Core::BattleContext& battle);
        // In [from, to); `fallback` (when given) stands in for the global stream as it does
        // for the battle's draws.
        int32_t Range(const External_Assets::HexCombat::Scripts::Core::BattleContext& battle,
                      Korvel::Framework::Core::Randomization::IRandom* fallback, int32_t from, int32_t to);
    } // namespace DecisionDraws
} // namespace Scripts::AI::Brains
