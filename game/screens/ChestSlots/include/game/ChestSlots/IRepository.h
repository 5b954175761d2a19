#pragma once

#include <cstdint>

namespace Scripts::Runtime::ChestSlots
{
    // Looks up the object a slot holds by its id; none for an id it does not know.
    template <typename T> class IRepository
    {
    public:
        virtual ~IRepository() = default;
        virtual const T* Get(int32_t id) const = 0;
    };
} // namespace Scripts::Runtime::ChestSlots
