#pragma once

#include "game/Units/CombatTypes.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    // The stack of card-based armies: its template, count and starting count are set
    // directly and kept as they are; MaxCount is the stack's full strength.
    class CardUnitStack : public IUnitStack
    {
    public:
        std::shared_ptr<IUnitTemplate> UnitTemplate() const override { return m_UnitTemplate; }
        void SetUnitTemplate(std::shared_ptr<IUnitTemplate> value) override { m_UnitTemplate = std::move(value); }
        int Count() const override { return m_Count; }
        void SetCount(int value) override { m_Count = value; }
        int StartingCount() const override { return m_StartingCount; }
        void SetStartingCount(int value) override { m_StartingCount = value; }
        int MaxCount() const { return m_MaxCount; }
        void SetMaxCount(int value) { m_MaxCount = value; }
        bool Damaged() const { return m_Count < m_MaxCount; }

        // The same template object, counts and full strength.
        std::shared_ptr<IUnitStack> Clone() const override { return std::make_shared<CardUnitStack>(*this); }

    private:
        std::shared_ptr<IUnitTemplate> m_UnitTemplate;
        int m_Count = 0;
        int m_StartingCount = 0;
        int m_MaxCount = 0;
    };
} // namespace Scripts::Runtime::Units
