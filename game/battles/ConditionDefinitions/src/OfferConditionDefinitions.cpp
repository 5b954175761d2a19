/*
 * Makes the condition that holds while a special offer's purchase key is not marked.
 */
#include "game/ConditionDefinitions/OfferConditionDefinitions.h"

#include "game/GameConditions/RewardKeyConditions.h"

namespace Scripts::Runtime::ConditionDefinitions
{
    std::shared_ptr<Korvel::Framework::Conditions::Condition> IsSpecialOfferNotPurchased::GetCondition() const
    {
        // Purchases use the same check as claimed rewards: a true flag under the key makes the
        // condition false.
        return std::make_shared<Commands::Conditions::RewardNotClaimed>(PurchaseKey(m_OfferId));
    }
} // namespace Scripts::Runtime::ConditionDefinitions
