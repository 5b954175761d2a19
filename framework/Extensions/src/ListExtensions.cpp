/*
 * Draws random list indices from three sources: a generator given by the caller or the engine's
 * global one, a private generator seeded from entropy, and the cryptographic source. The last
 * turns raw bytes into an index by rejection, so no index is favoured.
 */
#include "framework/Extensions/ListExtensions.h"

#include "engine/core/Random.h"
#include "engine/crypto/SecureRandom.h"

#include <array>
#include <cstring>

namespace Korvel::Framework::Core::Extensions::ListExtensions::detail
{
    int32_t DrawIndex(IRandom* random, int32_t count)
    {
        return random != nullptr ? random->Range(0, count) : Engine::Random::Range(0, count);
    }

    int32_t SharedBelow(int32_t bound)
    {
        // Seeded once, at the first call; later calls continue the same sequence.
        static Engine::RandomGenerator rng = Engine::RandomGenerator::FromEntropy();
        return rng.Range(0, bound);
    }

    // n must be above 0, since it is used as a divisor. For n = 10 the byte limit is 250: 249
    // gives 9, while 250 to 255 are drawn again.
    int32_t SecureBelow(int32_t n)
    {
        if (n <= 255)
        {
            // One byte per draw, rejecting the top so every remainder is equally likely.
            const int32_t limit = n * (255 / n);
            while (true)
            {
                std::array<uint8_t, 1> byte{};
                Engine::Crypto::SecureRandom::Fill(byte);
                if (byte[0] < limit)
                    return byte[0] % n;
            }
        }
        // A byte cannot cover longer lists: four bytes, rejecting the incomplete last block.
        const uint64_t span = uint64_t{1} << 32;
        // Needs 64 bits, because the limit is 2^32 itself when n is a power of two. For n = 1000
        // it is 4294967000.
        const uint64_t limit = span - span % static_cast<uint64_t>(n);
        while (true)
        {
            std::array<uint8_t, 4> bytes{};
            Engine::Crypto::SecureRandom::Fill(bytes);
            uint32_t value = 0;
            std::memcpy(&value, bytes.data(), sizeof(value));
            if (value < limit)
                return static_cast<int32_t>(value % static_cast<uint32_t>(n));
        }
    }
} // namespace Korvel::Framework::Core::Extensions::ListExtensions::detail
