/*
 * Computes two-dimensional gradient noise in the range 0 to 1, the same for the same input on
 * every run. At finds the grid cell around the point, picks a direction for each of its four
 * corners from a shuffled table, and blends the corners' contributions. The table is built on
 * first use and then only read.
 */
#include "engine/anim/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine::PerlinNoise
{
    namespace
    {
        // A fixed shuffle of 0..255 (made once from a fixed seed), so the noise never changes.
        const std::array<uint8_t, 512>& Permutation()
        {
            static const std::array<uint8_t, 512> table = []
            {
                std::array<uint8_t, 256> base{};
                for (int i = 0; i < 256; ++i)
                    base[i] = static_cast<uint8_t>(i);
                uint32_t state = 0x9E3779B9u;
                // A Fisher-Yates shuffle driven by a small linear generator whose unsigned
                // arithmetic wraps by definition. The low bits of such a generator repeat quickly,
                // so they are shifted out. Changing any constant here changes all the noise.
                for (int i = 255; i > 0; --i)
                {
                    state = state * 1664525u + 1013904223u;
                    std::swap(base[i], base[(state >> 8) % static_cast<uint32_t>(i + 1)]);
                }
                // Stored twice in a row so the nested lookups need no wrapping: the largest index
                // is 255 + 255 + 1 = 511.
                std::array<uint8_t, 512> doubled{};
                for (int i = 0; i < 512; ++i)
                    doubled[i] = base[i & 255];
                return doubled;
            }();
            return table;
        }

        // Eases 0 to 1 with zero first and second derivatives at both ends, so neighbouring cells
        // join without a visible crease. At 0.5 it gives 0.5.
        float Fade(float t)
        {
            return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
        }

        // The dot product of the offset with one of eight directions, picked by the low three bits
        // of the hash.
        float Grad(int hash, float x, float y)
        {
            switch (hash & 7)
            {
            case 0:
                return x + y;
            case 1:
                return -x + y;
            case 2:
                return x - y;
            case 3:
                return -x - y;
            case 4:
                return x;
            case 5:
                return -x;
            case 6:
                return y;
            default:
                return -y;
            }
        }
    } // namespace

    float At(float x, float y)
    {
        // The middle of the range, which is also the value at every whole-number grid point, where
        // all the offsets that count are zero.
        if (!std::isfinite(x) || !std::isfinite(y))
            return 0.5f;
        const float fx = std::floor(x);
        const float fy = std::floor(y);
        // The mask makes the pattern repeat every 256 units and also works for negatives: x =
        // -0.25 has floor -1, which becomes cell 255 with dx = 0.75.
        const int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
        const int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
        const float dx = x - fx;
        const float dy = y - fy;
        const auto& p = Permutation();
        const int aa = p[p[xi] + yi];
        const int ab = p[p[xi] + yi + 1];
        const int ba = p[p[xi + 1] + yi];
        const int bb = p[p[xi + 1] + yi + 1];
        const float u = Fade(dx);
        const float v = Fade(dy);
        // Blends along x on the cell's lower and upper edges, then along y between the two. Each
        // corner gets the offset measured from itself, hence the dx - 1 and dy - 1.
        const float x1 = Grad(aa, dx, dy) + (Grad(ba, dx - 1, dy) - Grad(aa, dx, dy)) * u;
        const float x2 = Grad(ab, dx, dy - 1) + (Grad(bb, dx - 1, dy - 1) - Grad(ab, dx, dy - 1)) * u;
        const float n = x1 + (x2 - x1) * v;
        // The two-dimensional range is about ±1.
        return std::clamp((n + 1.0f) * 0.5f, 0.0f, 1.0f);
    }
} // namespace Engine::PerlinNoise
