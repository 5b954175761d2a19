/*
 * Packs bits into bytes and back, lowest bit first: bit k is bit k % 8 of byte k / 8, so bit 10 is
 * bit 2 of byte 1.
 */
#include "game/Map/FogOfWar/BitArrayPacker.h"

#include <algorithm>

namespace Scripts::Runtime::Map::FogOfWar
{
    std::vector<uint8_t> BitArrayPacker::ToBytes(const std::vector<bool>& bits)
    {
        // Rounds up: 9 bits take (9 + 7) / 8 = 2 bytes.
        std::vector<uint8_t> bytes((bits.size() + 7) / 8, 0);
        for (size_t k = 0; k < bits.size(); ++k)
            if (bits[k])
                bytes[k / 8] = static_cast<uint8_t>(bytes[k / 8] | (1u << (k % 8)));
        return bytes;
    }

    std::vector<bool> BitArrayPacker::FromBytes(std::span<const uint8_t> bytes, int32_t bitCount)
    {
        const size_t count = bitCount > 0 ? static_cast<size_t>(bitCount) : 0;
        std::vector<bool> bits(count, false);
        // Surplus bytes are ignored.
        const size_t available = std::min(count, bytes.size() * 8);
        for (size_t k = 0; k < available; ++k)
            bits[k] = ((bytes[k / 8] >> (k % 8)) & 1u) != 0;
        return bits;
    }
} // namespace Scripts::Runtime::Map::FogOfWar
