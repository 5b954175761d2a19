/*
 * Describes a stored arena requirement for use in a condition set: the field is read through its
 * Describe record, and GetCondition turns it into the condition that is evaluated.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "game/Conditions/ConditionDefinition.h"

#include <cstdint>

namespace Scripts::Runtime::ConditionDefinitions
{
    // The best arena the player has reached is at least Arena.
    class ArenaReachedCondition final : public Conditions::ConditionDefinition
    {
    public:
        ENGINE_DECLARE_BASES(ArenaReachedCondition, ConditionDefinition);
        std::shared_ptr<Korvel::Framework::Conditions::Condition> GetCondition() const override;

        // Inclusive: with 3, a best arena of 3 is enough and 2 is not.
        int32_t Arena = 0;
    };
} // namespace Scripts::Runtime::ConditionDefinitions

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::ConditionDefinitions::ArenaReachedCondition>()
{
    using T = Scripts::Runtime::ConditionDefinitions::ArenaReachedCondition;
    return Record<T>("ArenaReachedCondition").Field("Arena", &T::Arena);
}
