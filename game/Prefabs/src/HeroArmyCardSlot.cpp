/*
 * Puts an army stack on the slot's card view, together with its power under the slot's own combat
 * modifications.
 */
#include "game/Prefabs/HeroArmyCardSlot.h"

#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

namespace Scripts::UI::Prefabs
{
    void HeroArmyCardSlot::FillCard(const Scripts::Runtime::Player::ArmyStackCard& filled)
    {
        UnitStackCardPrefab* view = CardFill.Get();
        if (view == nullptr)
            return;
        float power = 0;
        if (Power != nullptr && filled.Stack != nullptr)
        {
            const int level = filled.Card != nullptr && filled.Card->CurrentState() != nullptr
                                  ? filled.Card->CurrentState()->Level()
                                  : 1;
            // Scores the full stack, not its present count, so losses do not lower the power
            // shown. Without a card state the level counts as 1.
            power = Power->ComputeUnitScore(filled.Stack->UnitTemplate().get(), filled.Stack->MaxCount(), level,
                                            &CombatModifications);
        }
        view->SetStackCard(filled, power);
    }
} // namespace Scripts::UI::Prefabs
