#include "game/Units/UnitConditions.h"

namespace Scripts::Runtime::Units
{
    bool PlayerNumberCondition::IsConditionMet(const IUnit* unit) const
    {
        return unit != nullptr && unit->PlayerNumber() == PlayerNumber;
    }

    bool PlayerNumberCondition::IsConditionMet(const IUnitTemplate*, int playerNumber) const
    {
        return playerNumber == PlayerNumber;
    }

    std::string PlayerNumberCondition::GetDescription() const
    {
        return PlayerNumber == 0 ? "your" : "enemy";
    }

    namespace
    {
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
        return Combine(ConditionType, Conditions, [unitTemplate, playerNumber](const UnitCondition& condition)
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
            if (!text.empty())
                text += join;
            text += condition->GetDescription();
        }
        return text + " units";
    }
} // namespace Scripts::Runtime::Units
