/*
 * Narrows a unit's ability list to one ability category, in the input order. Entries whose ability
 * is missing or destroyed are logged and left out before the category is read, since reading it
 * goes through the ability.
 */
#include "game/UnitCards/AbilityEffects.h"

namespace Scripts::Runtime::Units::AbilityEffects
{
    std::vector<UnitAbilityStats> SelectAbilities(const std::vector<UnitAbilityStats>& abilities,
                                                  const UnitCardAbilityType* category, int32_t cardId,
                                                  const Engine::Logger& log)
    {
        std::vector<UnitAbilityStats> selected;
        for (size_t position = 0; position < abilities.size(); ++position)
        {
            const UnitAbilityStats& entry = abilities[position];
            if (entry.Ability == nullptr || entry.Ability->IsDestroyed())
            {
                // The position counts from 0 in the unfiltered list, so it points at the entry on
                // the card.
                log.Error("Trying to set non existent ability {}",
                          "card " + std::to_string(cardId) + " entry " + std::to_string(position));
                continue;
            }
            if (Equals(entry.Ability->Type.Get(), category))
                selected.push_back(entry);
        }
        return selected;
    }
} // namespace Scripts::Runtime::Units::AbilityEffects
