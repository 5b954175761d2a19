/*
 * Holds the duration, value and chance of a buff and takes its texts and stat type from its
 * template, with fallbacks when there is none; the turn and defence hooks do nothing by default.
 */
#include "game/Units/BuffBase.h"

#include "game/Units/UnitBuffTemplate.h"

namespace Scripts::Runtime::Units
{
    BuffBase::BuffBase(int32_t duration, int32_t value, float chance, UnitBuffTemplate* buffTemplate)
        : m_Duration(duration), m_BuffValue(value), m_Chance(chance), m_BuffTemplate(buffTemplate)
    {
    }

    // Stores -1 as the chance when none is given.
    BuffBase::BuffBase(int32_t duration, int32_t value, UnitBuffTemplate* buffTemplate)
        : BuffBase(duration, value, -1.0f, buffTemplate)
    {
    }

    std::string BuffBase::Description() const
    {
        return m_BuffTemplate != nullptr ? m_BuffTemplate->GetDescription(*this) : std::string{};
    }

    std::string BuffBase::Caption() const
    {
        return m_BuffTemplate != nullptr ? m_BuffTemplate->GetCaption(static_cast<float>(m_BuffValue)) : std::string{};
    }

    UnitStatType BuffBase::ModifyStatType() const
    {
        // Without a template the answer is Health, which a caller cannot tell from a real Health
        // buff.
        return m_BuffTemplate != nullptr ? m_BuffTemplate->ModifyStatType : UnitStatType::Health;
    }

    Engine::Task<void> BuffBase::OnUnitTurnStart(IUnit*)
    {
        return Engine::Task<void>::CompletedTask();
    }

    void BuffBase::OnUnitDefending(IUnit*, IUnit*, AttackResultPtr) {}
} // namespace Scripts::Runtime::Units
