/*
 * Stored definitions that make content depend on the remote configuration. Two kinds ask for a
 * switch to be on, two compare a switch with ExpectedValue, and one compares a variant string.
 * GetCondition only makes the matching condition; the configuration is read when that condition is
 * evaluated, so a definition holds no remote value itself.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionDefinition.h"

#include <string>

namespace Scripts::Runtime::ConditionDefinitions
{
    // The remote configuration switches the Quarn offers on.
    class IsQuarnOffersEnabled final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(IsQuarnOffersEnabled, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;
    };

    // The remote first-time offer variant is exactly Variant (case counts).
    class IsFirstTimeOfferVariantEnabled final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(IsFirstTimeOfferVariantEnabled, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // With "B", a remote "B" gives true and a remote "b" gives false.
        std::string Variant;
    };

    // The remote holiday offers' switch equals ExpectedValue.
    class IsHolidayOffersEnabled final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(IsHolidayOffersEnabled, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // False turns the rule round: the condition then holds while the switch is off, so one
        // type serves both sides.
        bool ExpectedValue = true;
    };

    // The remote offers test's switch equals ExpectedValue.
    class IsOffersABTestEnabled final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(IsOffersABTestEnabled, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // Defaults to true, so a stored definition without this key asks for the test to be on.
        bool ExpectedValue = true;
    };

    // The remote configuration switches the challenges on.
    class ChallengesEnabledRemoteConfigConditionDefinition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(ChallengesEnabledRemoteConfigConditionDefinition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;
    };
} // namespace Scripts::Runtime::ConditionDefinitions

// With no field the record only names the type: there is no stored value that could ask for the
// offers to be off.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::IsQuarnOffersEnabled>()
{
    return Record<Scripts::Runtime::ConditionDefinitions::IsQuarnOffersEnabled>("IsQuarnOffersEnabled");
}

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::IsFirstTimeOfferVariantEnabled>()
{
    using T = Scripts::Runtime::ConditionDefinitions::IsFirstTimeOfferVariantEnabled;
    return Record<T>("IsFirstTimeOfferVariantEnabled").Field("Variant", &T::Variant);
}

// The key has the same spelling as in IsOffersABTestEnabled, but each record belongs to its own
// type and the two can change separately.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::IsHolidayOffersEnabled>()
{
    using T = Scripts::Runtime::ConditionDefinitions::IsHolidayOffersEnabled;
    return Record<T>("IsHolidayOffersEnabled").Field("ExpectedValue", &T::ExpectedValue);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::IsOffersABTestEnabled>()
{
    using T = Scripts::Runtime::ConditionDefinitions::IsOffersABTestEnabled;
    return Record<T>("IsOffersABTestEnabled").Field("ExpectedValue", &T::ExpectedValue);
}

// This name is also the "$type" that designer files carry, and it matches the string in
// RegisterConditionDefinitionTypes.
template <>
constexpr auto Engine::Reflect::Describe<
    Scripts::Runtime::ConditionDefinitions::ChallengesEnabledRemoteConfigConditionDefinition>()
{
    return Record<Scripts::Runtime::ConditionDefinitions::ChallengesEnabledRemoteConfigConditionDefinition>(
        "ChallengesEnabledRemoteConfigConditionDefinition");
}
