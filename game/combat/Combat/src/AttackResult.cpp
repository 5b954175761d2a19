/*
 * Puts an attack result into one line of text: damage, dead and the counter flag, then CRITICAL
 * after a critical hit.
 */
#include "game/Combat/AttackResult.h"

#include "engine/text/NumberFormat.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    std::string AttackResult::ToString() const
    {
        std::string text = Engine::Text::Format("Damage {0}, Dead {1} counter {2} ", {Damage, StackDead, IsCounter});
        if (IsCriticalHit)
            text += "CRITICAL";
        return text;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
