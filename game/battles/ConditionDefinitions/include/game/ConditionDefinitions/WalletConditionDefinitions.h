/*
 * Stored form of a wallet requirement: a link to a currency, a threshold and a comparison, read
 * through the Describe record and combined by GetCondition into a condition that checks the
 * balance.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "framework/Commands/Conditions/ConditionCompare.h"
#include "framework/Currencies/GameCurrency.h"
#include "game/Conditions/ConditionDefinition.h"

#include <cstdint>

namespace Scripts::Runtime::ConditionDefinitions
{
    // The balance of Currency compared with Value. A definition without a currency is a
    // designer error: its condition cannot be made (std::invalid_argument).
    class HaveCurrencyCondition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(HaveCurrencyCondition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        Engine::AssetLink<Korvel::Framework::Currencies::GameCurrency> Currency;
        // The right-hand side of the comparison: the balance stands on the left, so GREAT with 9
        // holds for a balance of 10.
        int32_t Value = 0;
        // Strict by default, so a balance equal to Value is not enough. Stored as a number, where
        // 3 is GREAT_EQUALS.
        Korvel::Framework::Conditions::ConditionCompare CompareMethod =
            Korvel::Framework::Conditions::ConditionCompare::GREAT;
    };
} // namespace Scripts::Runtime::ConditionDefinitions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::HaveCurrencyCondition>()
{
    using T = Scripts::Runtime::ConditionDefinitions::HaveCurrencyCondition;
    return Record<T>("HaveCurrencyCondition")
        .Field("Currency", &T::Currency)
        .Field("Value", &T::Value)
        .Field("CompareMethod", &T::CompareMethod);
}
