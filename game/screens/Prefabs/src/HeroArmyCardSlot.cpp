/*
 * Puts a stack into the slot's card view with the power worked out from the slot's own service and
 * modifications.
 */
#include "game/Prefabs/HeroArmyCardSlot.h"

#include "game/Prefabs/ArmyStackPower.h"

namespace Scripts::UI::Prefabs
{
    void HeroArmyCardSlot::FillCard(const Scripts::Runtime::Player::ArmyStackCard& filled)
    {
        if (UnitStackCardPrefab* view = CardFill.Get())
            view->SetStackCard(filled, ArmyStackPower(Power, filled, CombatModifications));
    }
} // namespace Scripts::UI::Prefabs
