#pragma once

#include "game/PlayerArmy/IPlayerArmy.h"

#include <memory>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class ICombatModification;
}
namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::UI::Prefabs
{
    // The stack's power at full strength (a wounded stack is worth what it will be once healed),
    // at its card's level, under the given battle modifications; 0 without a calculator or stack.
    float ArmyStackPower(
        const Scripts::AI::Power::IPowerCalculatorService* power, const Scripts::Runtime::Player::ArmyStackCard& card,
        const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>>&
            modifications);
} // namespace Scripts::UI::Prefabs
