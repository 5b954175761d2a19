#pragma once

#include "game/Units/CombatTypes.h"
#include "game/Units/UnitTemplate.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    // A stack over a designer-authored template.
    class UnitStack : public IUnitStack
    {
    public:
        UnitStack() = default;
        UnitStack(std::shared_ptr<Units::UnitTemplate> unitTemplate, int count);

        std::shared_ptr<IUnitTemplate> UnitTemplate() const override { return m_UnitTemplate; }
        // Only a UnitTemplate is accepted (std::invalid_argument otherwise); none clears it.
        void SetUnitTemplate(std::shared_ptr<IUnitTemplate> value) override;
        int Count() const override { return m_Count; }
        void SetCount(int value) override { m_Count = value; }
        int StartingCount() const override { return m_StartingCount; }
        void SetStartingCount(int value) override { m_StartingCount = value; }

        // Same template and count; the starting count is not copied.
        std::shared_ptr<IUnitStack> Clone() const override;

    private:
        std::shared_ptr<Units::UnitTemplate> m_UnitTemplate;
        int m_Count = 0;
        int m_StartingCount = 0;
    };
} // namespace Scripts::Runtime::Units
