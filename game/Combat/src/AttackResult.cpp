/*
 * Writes an attack result as one line: damage 12 with two dead and no counter gives "Damage 12,
 * Dead 2 counter False ", trailing space included.
 */
#include "game/Combat/AttackResult.h"

#include "TextFormat.h"

namespace External_Assets::HexCombat::Scripts::Core
{
    std::string AttackResult::ToString() const
    {
        std::string text = "Damage " + detail::FormatFloat(Damage) + ", Dead " + std::to_string(StackDead) +
                           " counter " + (IsCounter ? "True" : "False") + " ";
        // The space already at the end of the text separates this word from the counter flag.
        if (IsCriticalHit)
            text += "CRITICAL";
        return text;
    }
} // namespace External_Assets::HexCombat::Scripts::Core
