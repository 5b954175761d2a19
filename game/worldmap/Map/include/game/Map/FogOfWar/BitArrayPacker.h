#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Scripts::Runtime::Map::FogOfWar
{
    // Bits to bytes and back, least significant bit first.
    class BitArrayPacker
    {
    public:
        // (count + 7) / 8 bytes; the unused high bits of the last byte are 0.
        static std::vector<uint8_t> ToBytes(const std::vector<bool>& bits);
        // Exactly bitCount bits: cut, or filled up with clear bits when the bytes run short.
        static std::vector<bool> FromBytes(std::span<const uint8_t> bytes, int32_t bitCount);
    };
} // namespace Scripts::Runtime::Map::FogOfWar
