#pragma once

#include <cstdint>

namespace Scripts::Runtime::Interaction
{
    // A step of a map object that offers a unit promotion, so a gated zone's summary can show it
    // without knowing the battle that grants it.
    class IMapPromotionSource
    {
    public:
        virtual ~IMapPromotionSource() = default;
        virtual int32_t MapPromotionId() const = 0;
    };
} // namespace Scripts::Runtime::Interaction
