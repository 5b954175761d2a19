#pragma once

#include "game/Prefabs/CardSlot.h"
#include "game/Prefabs/UnitStackCardPrefab.h"

#include <memory>
#include <vector>

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::UI::Prefabs
{
    // A slot of the hero's army before a battle; its card shows the stack's power under the
    // battle's modifications.
    class HeroArmyCardSlot
        : public Engine::Behaviour<HeroArmyCardSlot,
                                   CardSlot<UnitStackCardPrefab, Scripts::Runtime::Player::ArmyStackCard>>
    {
    public:
        // Set before a card is put in.
        std::vector<UnitStackCardPrefab::Modification> CombatModifications;
        // Without it the card shows no power.
        Scripts::AI::Power::IPowerCalculatorService* Power = nullptr;

    protected:
        void FillCard(const Scripts::Runtime::Player::ArmyStackCard& filled) override;
    };
} // namespace Scripts::UI::Prefabs
