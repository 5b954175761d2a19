#pragma once

#include "game/Prefabs/HeroArmyCardSlot.h"
#include "game/Prefabs/SlotsPanel.h"

namespace Scripts::UI::Prefabs
{
    // The current hero's army slots before a battle.
    class HeroArmyCardsPanel
        : public Engine::Behaviour<HeroArmyCardsPanel, SlotsPanel<HeroArmyCardSlot, UnitStackCardPrefab,
                                                                  Scripts::Runtime::Player::ArmyStackCard>>
    {
    public:
        ENGINE_DECLARE_BASES(HeroArmyCardsPanel, SlotsPanel);
    };
} // namespace Scripts::UI::Prefabs
