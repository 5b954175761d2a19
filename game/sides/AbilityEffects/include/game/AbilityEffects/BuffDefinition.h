#pragma once

#include "engine/reflect/Describe.h"

#include <memory>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;
}

namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects
{
    // A designer record: the buff a bonus hands out and, when above 0, the value to use
    // instead of the ability's.
    struct BuffDefinition
    {
        std::shared_ptr<UnitBuffTemplate> Buff;
        float BuffValueOverride = -1.0f;
    };
} // namespace Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects

template <>
constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::BuffDefinition>()
{
    using T = Scripts::Runtime::Units::UnitDefenseTypes::AbilityEffects::BuffDefinition;
    return Record<T>("BuffDefinition").Field("Buff", &T::Buff).Field("BuffValueOverride", &T::BuffValueOverride);
}
