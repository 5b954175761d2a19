#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "game/Units/CombatTypes.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Scripts::Runtime::Units
{
    class UnitBuffTemplate;

    // The buff classes a template's class reference can name, by class name. They are filed in
    // Engine::Reflect::TypeRegistry with a BuffClass facet; a lookup files the built-in buff
    // classes first when they are not (after a TypeRegistry::Reset, say).
    namespace BuffTypeRegistry
    {
        struct BuffClass
        {
            std::shared_ptr<IUnitBuff> (*Create)(int32_t duration, int32_t value, float chance,
                                                 UnitBuffTemplate* buffTemplate) = nullptr;
        };

        // Name() and Type() are the class's, -> its BuffClass; false when there is none.
        using Entry = Engine::Reflect::TypeRegistry::Filed<BuffClass>;

        // Files the built-in buff classes; again is fine.
        void RegisterBuiltInTypes();

        // None for a name that is not a buff class.
        Entry Find(std::string_view name);
    } // namespace BuffTypeRegistry
} // namespace Scripts::Runtime::Units
