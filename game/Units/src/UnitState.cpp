/*
 * Decides which state changes a unit may make, and turns the combat start and finish states into
 * pass-through states that put the unit straight into UnitStateNormal on entry.
 */
#include "game/Units/UnitState.h"

namespace Scripts::Runtime::Units
{
    UnitState::UnitState(IUnit* unit, IUnitEffects* unitEffects) : m_Unit(unit), m_UnitEffects(unitEffects) {}

    std::shared_ptr<UnitState> UnitState::MakeTransition(std::shared_ptr<UnitState> next)
    {
        if (next == nullptr)
            return nullptr;
        const Engine::TypeInfo& mine = Type();
        const Engine::TypeInfo& theirs = next->Type();
        // Tested both ways, so a state does not give way to its own type, a base or a derived one.
        if (mine.IsA(theirs) || theirs.IsA(mine))
            return nullptr;
        return next;
    }

    void UnitStateCombatStart::OnStateEnter()
    {
        if (m_Unit != nullptr)
            m_Unit->SetState(MakeState<UnitStateNormal>(m_Unit, m_UnitEffects));
    }

    void UnitStateCombatFinish::OnStateEnter()
    {
        if (m_Unit != nullptr)
            m_Unit->SetState(MakeState<UnitStateNormal>(m_Unit, m_UnitEffects));
    }
} // namespace Scripts::Runtime::Units
