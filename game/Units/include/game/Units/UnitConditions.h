#pragma once

#include "game/Combat/ICombatModification.h"
#include "game/Heroes/ConditionType.h"
#include "game/Units/CombatTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Presentation
{
    class CombatModificatorViewContext;
}

namespace Scripts::Runtime::Heroes
{
    class Fraction;
}

namespace Scripts::Runtime::Units
{
    class UnitType;

    // One designer condition on a unit (its faction, its type, its side...).
    class UnitCondition
    {
    public:
        virtual ~UnitCondition() = default;
        virtual bool IsConditionMet(const IUnit* unit) const = 0;
        virtual bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) const = 0;
        virtual std::string GetDescription() const = 0;
    };

    // A condition that shows itself in a modifier's view (a faction or unit-type icon).
    class IRenderableCondition
    {
    public:
        virtual ~IRenderableCondition() = default;
        virtual void FillViewContext(Presentation::CombatModificatorViewContext& context) = 0;
    };

    // Holds for the units of one side.
    class PlayerNumberCondition final : public UnitCondition
    {
    public:
        explicit PlayerNumberCondition(int playerNumber = 0) : PlayerNumber(playerNumber) {}

        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) const override;
        std::string GetDescription() const override;

        int PlayerNumber;
    };

    // Holds for the units of one faction; shows the faction's icon.
    class UnitFractionCondition final : public UnitCondition, public IRenderableCondition
    {
    public:
        std::shared_ptr<Heroes::Fraction> Fraction;

        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) const override;
        std::string GetDescription() const override;
        void FillViewContext(Presentation::CombatModificatorViewContext& context) override;
    };

    // Holds for the units of one type; shows the type's icon.
    class UnitTypeCondition final : public UnitCondition, public IRenderableCondition
    {
    public:
        std::shared_ptr<Units::UnitType> UnitType;

        bool IsConditionMet(const IUnit* unit) const override;
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) const override;
        std::string GetDescription() const override;
        void FillViewContext(Presentation::CombatModificatorViewContext& context) override;
    };

    // A list of unit conditions: with And every one must hold, with Or at least one.
    class UnitConditions
    {
    public:
        Heroes::ConditionType ConditionType = Heroes::ConditionType::And;
        std::vector<std::shared_ptr<UnitCondition>> Conditions;

        bool IsConditionMet(const IUnit* unit) const;
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) const;
        // The condition texts joined by the join word of the mode, then the unit caption;
        // without conditions, all units.
        std::string GetDescription() const;

        // The same mode and the same conditions in the same order.
        friend bool operator==(const UnitConditions& a, const UnitConditions& b)
        {
            return a.ConditionType == b.ConditionType && a.Conditions == b.Conditions;
        }
    };

    // A designer rule on the unit templates allowed into a battle; templates it names may not
    // take part.
    class UnitTemplateConstrain : public HexCore::ICombatModification, public HexCore::IPlayerUnitTemplateCondition
    {
    public:
        virtual bool IsConditionMet(const IUnitTemplate* unitTemplate) const = 0;
        bool IsConditionMet(const IUnitTemplate* unitTemplate, int) override { return IsConditionMet(unitTemplate); }
    };
} // namespace Scripts::Runtime::Units
