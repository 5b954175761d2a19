#pragma once

#include <cstdint>

namespace Scripts::Runtime::Utils
{
    // An entry of a rank-indexed table: it applies from its rank up to the next entry's.
    class IRanked
    {
    public:
        virtual ~IRanked() = default;
        virtual int32_t GetRank() const = 0;
    };
} // namespace Scripts::Runtime::Utils
