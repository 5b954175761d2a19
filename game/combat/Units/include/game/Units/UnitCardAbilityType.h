#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"

#include <string>

namespace Scripts::Runtime::Units
{
    // The category of a card ability (attack, defense and so on). Two categories are the same
    // when they are one asset or both exist with equal names.
    class UnitCardAbilityType : public Engine::DataAssetOf<UnitCardAbilityType>
    {
    public:
        std::string _name;
    };

    // None equals only none.
    inline bool Equals(const UnitCardAbilityType* a, const UnitCardAbilityType* b)
    {
        if (a == b)
            return true;
        return a != nullptr && b != nullptr && a->_name == b->_name;
    }
} // namespace Scripts::Runtime::Units

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Units::UnitCardAbilityType>()
{
    using T = Scripts::Runtime::Units::UnitCardAbilityType;
    return Record<T>("UnitCardAbilityType").Field("_name", &T::_name);
}
