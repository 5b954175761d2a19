/*
 * Makes the balance condition from the stored currency, threshold and comparison.
 */
#include "game/ConditionDefinitions/WalletConditionDefinitions.h"

#include "game/GameConditions/WalletConditions.h"

namespace Scripts::Runtime::ConditionDefinitions
{
    std::shared_ptr<Korvel::Framework::Conditions::Condition> HaveCurrencyCondition::GetCondition() const
    {
        // The threshold comes before the currency here, unlike the order of the fields.
        return std::make_shared<Commands::Conditions::HaveACurrency>(Value, Currency.Shared(), CompareMethod);
    }
} // namespace Scripts::Runtime::ConditionDefinitions
