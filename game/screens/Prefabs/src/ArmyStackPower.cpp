/*
 * Scores an army stack by passing its unit template, maximum count, card level and the battle's
 * modifications to the power service; without a service or a stack the score is 0.
 */
#include "game/Prefabs/ArmyStackPower.h"

#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/UnitCards/ZelvanUnitCard.h"
#include "game/Units/CardUnitStack.h"

namespace Scripts::UI::Prefabs
{
    float ArmyStackPower(
        const Scripts::AI::Power::IPowerCalculatorService* power, const Scripts::Runtime::Player::ArmyStackCard& card,
        const std::vector<std::shared_ptr<External_Assets::HexCombat::Scripts::Core::ICombatModification>>&
            modifications)
    {
        if (power == nullptr || card.Stack == nullptr)
            return 0;
        // A stack without a card, or whose card has no state, is scored at level 1.
        const int level =
            card.Card != nullptr && card.Card->CurrentState() != nullptr ? card.Card->CurrentState()->Level() : 1;
        return power->ComputeUnitScore(card.Stack->UnitTemplate().get(), card.Stack->MaxCount(), level, &modifications);
    }
} // namespace Scripts::UI::Prefabs
