/*
 * Draws terrain pictures from repeating noise, with no input but the kind and the size.
 * TerrainTile colours each pixel through TerrainPixel, which mixes noise into a position on the
 * kind's colour ramp according to its pattern. TerrainOverlay takes that same tile and keeps only
 * a wavering strip along the chosen sides and corners, to lie over a neighbouring cell. Every
 * noise layer has a whole number of cells across the tile, which is what lets tiles join without a
 * seam. Seeds derive from the kind's name, so both functions agree on the texture.
 */
#include "tools/content/TerrainTiles.h"

#include "engine/core/MathCs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace ContentTools
{
    namespace
    {
        constexpr float Pi = 3.14159265f;

        // Gives a lattice point a fixed pseudo-random value from 0 to 1, both ends included. The
        // arithmetic is unsigned so that overflow wraps by definition, and 24 bits are kept
        // because a float holds them exactly.
        float Hash(int x, int y, uint32_t seed)
        {
            uint32_t h =
                static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
            h = (h ^ (h >> 13)) * 1274126177u;
            return static_cast<float>((h ^ (h >> 16)) & 0xffffff) / static_cast<float>(0xffffff);
        }

        // Eases 0..1 with a flat slope at both ends, so noise cells meet without creases: 0.25
        // becomes about 0.16, while 0.5 stays 0.5.
        float Smooth(float t)
        {
            return t * t * (3 - 2 * t);
        }

        // Value noise of `period` cells across the unit square, repeating at its sides; 0..1.
        float Noise(float u, float v, int period, uint32_t seed)
        {
            const float x = u * static_cast<float>(period);
            const float y = v * static_cast<float>(period);
            const int x0 = Engine::MathCs::FloorToInt(x);
            const int y0 = Engine::MathCs::FloorToInt(y);
            const float fx = Smooth(x - static_cast<float>(x0));
            const float fy = Smooth(y - static_cast<float>(y0));
            // Wraps the cell into 0..period - 1. The second remainder is needed because % keeps
            // the sign: with period 4, cell -1 gives -1, then 3. Cell 4 becomes 0, so the right
            // side of the square meets the left.
            const auto at = [&](int cx, int cy)
            { return Hash(((cx % period) + period) % period, ((cy % period) + period) % period, seed); };
            const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
            const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
            return top + (bottom - top) * fy;
        }

        // Four octaves over the base period; 0..1.
        float Fractal(float u, float v, int period, uint32_t seed)
        {
            float sum = 0;
            float weight = 0;
            float amplitude = 1;
            for (int octave = 0; octave < 4; ++octave)
            {
                // Doubling the period keeps it whole, so every octave still repeats across the
                // tile; period 2 gives 2, 4, 8 and 16 cells. Dividing by the summed weights,
                // 1.875, brings the result back to 0..1.
                sum += amplitude * Noise(u, v, period << octave, seed + static_cast<uint32_t>(octave) * 101u);
                weight += amplitude;
                amplitude *= 0.5f;
            }
            return sum / weight;
        }

        // Yields 7 to 65542. Callers add small offsets to it for independent noise layers.
        uint32_t SeedOf(const std::string& name)
        {
            return static_cast<uint32_t>(std::hash<std::string>{}(name)&0xffffu) + 7u;
        }

        Paint Ramp(const std::vector<Paint>& colors, float t)
        {
            // No colours gives a loud magenta, and one colour needs no mixing. The code after
            // these checks relies on at least two.
            if (colors.empty())
                return {1, 0, 1, 1};
            if (colors.size() == 1)
                return colors.front();
            const float at = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colors.size() - 1);
            // Capped so that t = 1 still has a colour above it. With three colours, t = 0.6 gives
            // 1.2, a fifth of the way from the second to the third; t = 1 gives 2, capped to the
            // second pair and mixed fully to its end.
            const size_t low = std::min(static_cast<size_t>(at), colors.size() - 2);
            return colors[low].Mixed(colors[low + 1], at - static_cast<float>(low));
        }

        // Contrast around the middle, so that the ramp's ends show.
        float Stretch(float t, float by)
        {
            return std::clamp(0.5f + (t - 0.5f) * by, 0.0f, 1.0f);
        }

        // Colours one point of the unit square. A new pattern must repeat at whole steps of u and
        // v, or the tile will show seams.
        Paint TerrainPixel(const TerrainKind& kind, float u, float v, uint32_t seed)
        {
            // A factor of 2.2 sends noise below about 0.27 to 0 and above about 0.73 to 1.
            const float base = Stretch(Fractal(u, v, kind.Scale, seed), 2.2f);
            if (kind.Pattern == "ripples")
            {
                // Six bands run down the tile, bent by noise. The 6 must stay whole so that the
                // sine ends where it began.
                const float wave = std::sin((v * 6 + Fractal(u, v, kind.Scale, seed + 9) * 2.5f) * 2 * Pi);
                return Ramp(kind.Colors, base * 0.7f + 0.3f * (0.5f + 0.5f * wave));
            }
            if (kind.Pattern == "waves")
            {
                const float wave = std::sin((v * 5 + u * 1 + Fractal(u, v, kind.Scale, seed + 5) * 1.5f) * 2 * Pi);
                // The tenth power narrows the crests: 0.9 becomes about 0.35 and 0.5 about 0.001.
                // Negative values are cut first, because an even power would turn troughs into
                // crests too.
                const float crest = std::pow(std::max(wave, 0.0f), 10.0f);
                return Ramp(kind.Colors, base * 0.65f).Mixed(kind.Colors.back(), crest * 0.8f);
            }
            if (kind.Pattern == "bumps")
            {
                // Lit from the upper left: the slope of the noise shades it.
                const float step = 1.0f / 64.0f;
                // Sampled afresh because `base` is already stretched and clamped, which would lose
                // the slope at its flat ends. The offset samples may pass 1, where the noise
                // wraps.
                const float height = Fractal(u, v, kind.Scale, seed);
                const float dx = Fractal(u + step, v, kind.Scale, seed) - height;
                const float dy = Fractal(u, v + step, kind.Scale, seed) - height;
                const float light = std::clamp(0.5f - (dx + dy) * 9.0f, 0.0f, 1.0f);
                return Ramp(kind.Colors, Stretch(height, 1.5f) * 0.4f + light * 0.6f);
            }
            if (kind.Pattern == "ruts")
            {
                const float grain = Noise(u, v, kind.Scale * 16, seed + 3);
                const float pebble = grain > 0.86f ? 1.0f : 0.0f;
                return Ramp(kind.Colors, base * 0.6f + 0.25f * grain + 0.15f * pebble);
            }
            if (kind.Pattern == "trees")
            {
                // Crowns on a jittered grid, darker to the lower right, over darker undergrowth.
                const int grid = std::max(kind.Scale, 1) * 2;
                Paint pixel = Ramp(kind.Colors, base * 0.35f);
                float best = 1e9f;
                float bestDx = 0;
                float bestDy = 0;
                float bestSize = 0;
                const int cx = Engine::MathCs::FloorToInt(u * static_cast<float>(grid));
                const int cy = Engine::MathCs::FloorToInt(v * static_cast<float>(grid));
                // Nine cells are enough: a crown's centre stays 0.2 to 0.8 into its cell and its
                // shadow reaches at most 1.25 * 0.5 = 0.625 of a cell.
                for (int oy = -1; oy <= 1; ++oy)
                    for (int ox = -1; ox <= 1; ++ox)
                    {
                        // The hash uses the wrapped cell but the position the unwrapped one, so a
                        // crown cut by the tile's side continues on the opposite side.
                        const int gx = ((cx + ox) % grid + grid) % grid;
                        const int gy = ((cy + oy) % grid + grid) % grid;
                        const float tx = (static_cast<float>(cx + ox) + 0.2f + 0.6f * Hash(gx, gy, seed + 11)) /
                                         static_cast<float>(grid);
                        const float ty = (static_cast<float>(cy + oy) + 0.2f + 0.6f * Hash(gx, gy, seed + 12)) /
                                         static_cast<float>(grid);
                        const float size = (0.32f + 0.18f * Hash(gx, gy, seed + 13)) / static_cast<float>(grid);
                        const float dx = u - tx;
                        const float dy = v - ty;
                        // Measured in crown radii, so 1 is the crown's rim whatever its size, and
                        // the nearest crown in that measure wins an overlap.
                        const float distance = std::sqrt(dx * dx + dy * dy) / size;
                        if (distance < best)
                        {
                            best = distance;
                            bestDx = dx / size;
                            bestDy = dy / size;
                            bestSize = size;
                        }
                    }
                if (best < 1.0f && bestSize > 0)
                {
                    const float lit = std::clamp(0.75f - 0.45f * (bestDx + bestDy) - 0.35f * best, 0.0f, 1.0f);
                    // Crowns start at 0.35 of the ramp, where the undergrowth's range ends.
                    pixel = Ramp(kind.Colors, 0.35f + 0.65f * lit * (0.8f + 0.2f * base));
                }
                else if (best < 1.25f)
                    // The crown's shadow on the ground.
                    pixel = pixel.Scaled(0.7f);
                return pixel;
            }
            // Reached by "plain" and by any pattern name not matched above.
            const float speckle = Noise(u, v, kind.Scale * 16, seed + 3);
            return Ramp(kind.Colors, base * 0.8f + speckle * 0.2f);
        }
    } // namespace

    Picture TerrainTile(const TerrainKind& kind, int size)
    {
        Picture tile(size, size);
        const uint32_t seed = SeedOf(kind.Name);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                tile.Set(x, y,
                         TerrainPixel(kind, static_cast<float>(x) / static_cast<float>(size),
                                      static_cast<float>(y) / static_cast<float>(size), seed));
        return tile;
    }

    // Returns the corners that touch none of the given sides. For North alone, north-east and
    // north-west drop out, leaving bits 1 and 2, which is 6; no sides gives 15, and two opposite
    // sides give 0.
    int FreeCorners(int sides)
    {
        int corners = 0;
        // Each corner with its two sides: north-east between north and east, and so on round.
        const int beside[4][2] = {{North, East}, {East, South}, {South, West}, {West, North}};
        for (int corner = 0; corner < 4; ++corner)
            if ((sides & (beside[corner][0] | beside[corner][1])) == 0)
                corners |= 1 << corner;
        return corners;
    }

    Picture TerrainOverlay(const TerrainKind& kind, int sides, int corners, int size)
    {
        const Picture own = TerrainTile(kind, size);
        Picture overlay(size, size);
        // Offset from the tile's seed so that the border does not follow the texture's own shapes.
        const uint32_t seed = SeedOf(kind.Name) + 977u;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
            {
                // Rows run from the top of the picture, which is the cell's north side.
                const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
                const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
                // Starts beyond any distance in the cell, at most about 1.41, so with no side or
                // corner set the picture stays clear.
                float distance = 2;
                // Bits 0 to 3 mean north, east, south and west here, and the corner tables run
                // from north-east round to north-west. This order has to agree with the North to
                // West flags and with FreeCorners.
                const float toSide[4] = {v, 1 - u, 1 - v, u};
                for (int side = 0; side < 4; ++side)
                    if ((sides & (1 << side)) != 0)
                        distance = std::min(distance, toSide[side]);
                const float cornerU[4] = {1, 1, 0, 0};
                const float cornerV[4] = {0, 1, 1, 0};
                for (int corner = 0; corner < 4; ++corner)
                    if ((corners & (1 << corner)) != 0)
                        distance = std::min(distance, std::hypot(u - cornerU[corner], v - cornerV[corner]));
                // The line wanders between a tenth and four tenths of the cell from the terrain,
                // fully covering at the cell's edge and clear before its middle.
                const float line = 0.25f + 0.15f * (Fractal(u, v, 2, seed) * 2 - 1);
                constexpr float Soft = 0.05f;
                // Full up to 0.05 before the line and gone 0.05 after it. With the line at 0.25,
                // distance 0.20 gives 1, 0.25 gives 0.5 and 0.30 gives 0.
                const float cover = 1 - Smooth(std::clamp((distance - line + Soft) / (2 * Soft), 0.0f, 1.0f));
                if (cover <= 0)
                    continue;
                // A darker rim along the line.
                const float rim = 1 - std::abs(2 * cover - 1);
                Paint pixel = own.At(x, y).Scaled(1 - 0.18f * rim);
                pixel.a = cover;
                overlay.Set(x, y, pixel);
            }
        return overlay;
    }
} // namespace ContentTools
