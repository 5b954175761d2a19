#pragma once

namespace Scripts::Runtime::Map
{
    // Draws one item at a time; the default of T when there is nothing to draw.
    template <typename T> class IWeightedPool
    {
    public:
        virtual ~IWeightedPool() = default;
        virtual T Get() = 0;
    };
} // namespace Scripts::Runtime::Map
