#pragma once

#include <cstdint>

namespace Scripts::Runtime::Map
{
    // Something drawn by weight.
    class IHasWeight
    {
    public:
        virtual ~IHasWeight() = default;
        virtual int32_t GetWeight() const = 0;
        virtual void SetWeight(int32_t weight) = 0;
    };
} // namespace Scripts::Runtime::Map
