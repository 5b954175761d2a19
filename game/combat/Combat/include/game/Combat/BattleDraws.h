#pragma once

#include <cstdint>

namespace Korvel::Framework::Core::Randomization
{
    class IRandom;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;

    // Draws for the battle's rules: from the battle's own stream, or from the global one for a
    // battle built without preparation (as the unit fixtures build theirs).
    namespace BattleDraws
    {
        // In [0, 1].
        float Value(const BattleContext& battle);
        // In [from, to); `from` when they are equal; a reversed pair is swapped.
        int32_t Range(const BattleContext& battle, int32_t from, int32_t to);
        // from + (to - from) x Value().
        float Range(const BattleContext& battle, float from, float to);

        // As above, with `fallback` (when given) in place of the global stream for a battle
        // without a stream of its own: a rule's own source (a scripted one in tests) never
        // outranks the battle's.
        float Value(const BattleContext& battle, Korvel::Framework::Core::Randomization::IRandom* fallback);
        int32_t Range(const BattleContext& battle, Korvel::Framework::Core::Randomization::IRandom* fallback,
                      int32_t from, int32_t to);
    } // namespace BattleDraws
} // namespace External_Assets::HexCombat::Scripts::Core
