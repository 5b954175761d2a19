#pragma once

#include <cstdint>

namespace Scripts::Runtime::Spells
{
    // A spell a hero can cast; its id is the id of its spell card.
    class ISpell
    {
    public:
        virtual ~ISpell() = default;
        virtual int32_t Id() const = 0;
    };
} // namespace Scripts::Runtime::Spells
