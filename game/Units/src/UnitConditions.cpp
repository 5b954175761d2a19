/*
 * Decides whether a battle unit or a unit template meets the designer's conditions, and puts those
 * conditions into words. Each condition tests one trait, and UnitConditions runs its list through
 * Combine, so units and templates follow the same And/Or rules. A unit brings its own player
 * number, while for a template the caller passes it in.
 */
#include "game/Units/UnitConditions.h"

#include "game/Heroes/Fraction.h"
#include "game/Presentation/CombatModificatorViewContext.h"
#include "game/Units/UnitType.h"

namespace Scripts::Runtime::Units
{
    bool PlayerNumberCondition::IsConditionMet(const IUnit* unit) const
    {
        return unit != nullptr && unit->PlayerNumber() == PlayerNumber;
    }

    // The template is not looked at, so even a null one passes when the number fits.
    bool PlayerNumberCondition::IsConditionMet(const IUnitTemplate*, int playerNumber) const
    {
        return playerNumber == PlayerNumber;
    }

    std::string PlayerNumberCondition::GetDescription() const
    {
        // Player 0 reads as the own side and any other number as the enemy. The words are
        // fragments to which UnitConditions adds " units".
        return PlayerNumber == 0 ? "your" : "enemy";
    }

    bool UnitFractionCondition::IsConditionMet(const IUnit* unit) const
    {
        // An unset faction is passed on as null, so SameFraction decides what it matches.
        return unit != nullptr && Heroes::SameFraction(unit->Fraction(), Fraction.get());
    }

    bool UnitFractionCondition::IsConditionMet(const IUnitTemplate* unitTemplate, int) const
    {
        return unitTemplate != nullptr && Heroes::SameFraction(unitTemplate->UnitFraction(), Fraction.get());
    }

    std::string UnitFractionCondition::GetDescription() const
    {
        return Fraction != nullptr ? "faction " + std::to_string(Fraction->Id) : "faction";
    }

    void UnitFractionCondition::FillViewContext(Presentation::CombatModificatorViewContext& context)
    {
        if (Fraction != nullptr)
            context.WithSprite(Fraction->Icon, Presentation::PanelPlacement::Begin);
    }

    bool UnitTypeCondition::IsConditionMet(const IUnit* unit) const
    {
        // The condition's own type is checked first because Equals treats two missing types as
        // equal: without the check, a condition with no type would hold for a unit with no type.
        return unit != nullptr && UnitType != nullptr && Equals(unit->UnitType(), UnitType.get());
    }

    bool UnitTypeCondition::IsConditionMet(const IUnitTemplate* unitTemplate, int) const
    {
        return unitTemplate != nullptr && UnitType != nullptr && Equals(unitTemplate->UnitType(), UnitType.get());
    }

    std::string UnitTypeCondition::GetDescription() const
    {
        return UnitType != nullptr ? UnitType->Name() : std::string();
    }

    void UnitTypeCondition::FillViewContext(Presentation::CombatModificatorViewContext& context)
    {
        if (UnitType != nullptr)
            context.WithSpriteReference(UnitType->IconReference.Key(), Presentation::PanelPlacement::Begin);
    }

    namespace
    {
        // Folds the list and stops at the first entry that settles the result. An empty list holds
        // with And and fails with Or. A null entry makes And fail but is passed over by Or, so
        // {null, met} gives false with And and true with Or.
        template <typename Test>
        bool Combine(Heroes::ConditionType type, const std::vector<std::shared_ptr<UnitCondition>>& conditions,
                     Test test)
        {
            if (type == Heroes::ConditionType::And)
            {
                for (const auto& condition : conditions)
                    if (condition == nullptr || !test(*condition))
                        return false;
                return true;
            }
            for (const auto& condition : conditions)
                if (condition != nullptr && test(*condition))
                    return true;
            return false;
        }
    } // namespace

    bool UnitConditions::IsConditionMet(const IUnit* unit) const
    {
        return Combine(ConditionType, Conditions,
                       [unit](const UnitCondition& condition) { return condition.IsConditionMet(unit); });
    }

    bool UnitConditions::IsConditionMet(const IUnitTemplate* unitTemplate, int playerNumber) const
    {
        return Combine(ConditionType, Conditions,
                       [unitTemplate, playerNumber](const UnitCondition& condition)
                       { return condition.IsConditionMet(unitTemplate, playerNumber); });
    }

    std::string UnitConditions::GetDescription() const
    {
        if (Conditions.empty())
            return "all units";
        const char* join = ConditionType == Heroes::ConditionType::And ? " and " : " or ";
        std::string text;
        for (const auto& condition : Conditions)
        {
            if (condition == nullptr)
                continue;
            // The join word depends on the text so far and not on the index, so a skipped null
            // entry leaves no stray " and ". With And, player 0 and faction 3 give "your and
            // faction 3 units".
            if (!text.empty())
                text += join;
            text += condition->GetDescription();
        }
        return text + " units";
    }
} // namespace Scripts::Runtime::Units
