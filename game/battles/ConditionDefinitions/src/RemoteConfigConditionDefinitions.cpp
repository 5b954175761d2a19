/*
 * Makes the condition for each remote configuration definition, passing on the stored value where
 * there is one. The alias Made tells the made conditions apart from the definitions, whose names
 * are similar.
 */
#include "game/ConditionDefinitions/RemoteConfigConditionDefinitions.h"

#include "game/GameConditions/RemoteConfigConditions.h"

namespace Scripts::Runtime::ConditionDefinitions
{
    using Korvel::Framework::Conditions::Condition;
    namespace Made = Commands::Conditions;

    std::shared_ptr<Condition> IsQuarnOffersEnabled::GetCondition() const
    {
        // No expected value is passed: the condition can only ask for the switch to be on.
        return std::make_shared<Made::QuarnOffersABTestCondition>();
    }

    std::shared_ptr<Condition> IsFirstTimeOfferVariantEnabled::GetCondition() const
    {
        return std::make_shared<Made::FirstTimeOfferVariantEnabledCondition>(Variant);
    }

    std::shared_ptr<Condition> IsHolidayOffersEnabled::GetCondition() const
    {
        return std::make_shared<Made::HolidayOffersEnabledCondition>(ExpectedValue);
    }

    std::shared_ptr<Condition> IsOffersABTestEnabled::GetCondition() const
    {
        // ExpectedValue goes on as stored, so false makes a condition that holds while the test is
        // off.
        return std::make_shared<Made::OffersABTestCondition>(ExpectedValue);
    }

    std::shared_ptr<Condition> ChallengesEnabledRemoteConfigConditionDefinition::GetCondition() const
    {
        return std::make_shared<Made::ChallengesEnabledRemoteConfigCondition>();
    }
} // namespace Scripts::Runtime::ConditionDefinitions
