#pragma once

#include "engine/core/TypeInfo.h"
#include "game/Units/CombatTypes.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;

    // The buff classes a template's class reference can name, by class name.
    namespace BuffTypeRegistry
    {
        struct Entry
        {
            std::string_view Name;
            const Engine::TypeInfo* Type;
            std::shared_ptr<IUnitBuff> (*Create)(int32_t duration, int32_t value, float chance,
                                                 UnitBuffTemplate* buffTemplate);
        };

        // None for a name that is not a buff class.
        const Entry* Find(std::string_view name);
    } // namespace BuffTypeRegistry
} // namespace Scripts::Runtime::Units
