/*
 * Finds a stack's starting slot in the side hero's StackPositions by template id, and leaves every
 * other case to the base set-up.
 */
#include "game/PlayerSetup/CardZelvanPlayerSetup.h"

#include "game/Combat/IPlayerHero.h"

namespace Scripts::Runtime::PlayerSetup
{
    int CardZelvanPlayerSetup::GetUnitPosition(const IUnitTemplate* unit) const
    {
        const auto player = Player();
        // Tested left to right, so the hero is asked for only once the player is known to exist.
        if (unit == nullptr || player == nullptr || player->PlayerHero() == nullptr)
            return BasePlayerSetup::GetUnitPosition(unit);
        const auto& positions = player->PlayerHero()->StackPositions();
        const auto found = positions.find(unit->Id());
        return found != positions.end() ? found->second : BasePlayerSetup::GetUnitPosition(unit);
    }
} // namespace Scripts::Runtime::PlayerSetup
