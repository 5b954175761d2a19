#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Scripts::Runtime::Rewards
{
    // The draws of reward rolls, from the engine's global random source.
    namespace ChestRandom
    {
        // Uniform in [from, to).
        int32_t Integer(int32_t from, int32_t to);
        // Uniform in [from, to], both ends included.
        float Float(float from, float to);
        // Uniform in [0, 1], both ends included.
        float Unit();
        // A uniform index into a list of `count` items; none for an empty list.
        std::optional<size_t> Index(size_t count);
    } // namespace ChestRandom
} // namespace Scripts::Runtime::Rewards
