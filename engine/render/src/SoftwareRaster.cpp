/*
 * Fills, blends and copies rectangles of pixels through raw row pointers. The blends share one
 * pattern: vector loops take as many pixels of a row as fit and a scalar loop finishes it with the
 * same arithmetic, so the result depends neither on the width nor on the processor. FillOutside
 * clamps its boxes to the target and ends in Fill; the other operations check no bounds, so their
 * areas must already be cut to the target, which Intersect can do.
 */
#include "SoftwareRaster.h"

#include <pixman.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#define ZELVAN_RASTER_AVX2 1
#endif

namespace Engine::Render::Raster
{
    namespace
    {
        // Stride counts pixels, not bytes. The product is taken in ptrdiff_t so that a large y
        // times Stride cannot overflow an int. Callers add the column themselves.
        uint32_t* Row(const Pixels& pixels, int y)
        {
            return pixels.Data + static_cast<ptrdiff_t>(y) * pixels.Stride;
        }

        // The shifts are 24 for alpha, 16 for red, 8 for green and 0 for blue: 0x80FF4020 at shift
        // 8 gives 0x40.
        uint32_t Channel(uint32_t pixel, int shift)
        {
            return (pixel >> shift) & 0xFF;
        }

        // Nothing is masked, so each argument must be at most 255; a blue of 256 would spill into
        // green. The blends keep to this because their weights, a and 255 - a, add up to 255.
        uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
        {
            return a << 24 | r << 16 | g << 8 | b;
        }

        // An unmodulated copy: SDL scales both terms by 256 (and copies opaque pixels as they are).
        void CopyRowUntinted(uint32_t* out, const uint32_t* in, int count)
        {
            // Shared by both loops: the vector loop leaves at most three pixels, and the scalar
            // loop goes on from there. Without SSE2 the scalar loop does the whole row.
            int i = 0;
#if defined(__SSE2__)
            // Four pixels at a time, each channel in 16 bits (no product exceeds 255 × 255).
            const __m128i zero = _mm_setzero_si128();
            const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            const __m128i full = _mm_set1_epi16(255);
            // The alpha channel blends as if its source were 255.
            const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
            // For a source red of 200 with alpha 128 over a target red of 100: 200 × 128 >> 8 =
            // 100 and 100 × 127 >> 8 = 49, so 149. The alpha of an opaque target becomes (255 ×
            // 128 >> 8) + (255 × 127 >> 8) = 127 + 126 = 253, not 255.
            auto mix = [&](__m128i source, __m128i target)
            {
                __m128i alpha = _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3));
                alpha = _mm_shufflehi_epi16(alpha, _MM_SHUFFLE(3, 3, 3, 3));
                const __m128i in = _mm_srli_epi16(_mm_mullo_epi16(_mm_or_si128(source, alphaLanes), alpha), 8);
                const __m128i kept = _mm_srli_epi16(_mm_mullo_epi16(target, _mm_sub_epi16(full, alpha)), 8);
                return _mm_add_epi16(in, kept);
            };
            for (; i + 4 <= count; i += 4)
            {
                const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
                const __m128i alpha = _mm_and_si128(s, alphaBits);
                // Clear and opaque pixels must bypass the mix, since a shift by 8 is not neutral
                // at the ends: with alpha 0 a target channel of 255 would become 255 × 255 >> 8 =
                // 254, and with alpha 255 the source would lose a step likewise.
                const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
                if (_mm_movemask_epi8(clear) == 0xFFFF)
                    continue;
                const __m128i opaque = _mm_cmpeq_epi32(alpha, alphaBits);
                // Four opaque pixels replace the target, which need not be read at all.
                if (_mm_movemask_epi8(opaque) == 0xFFFF)
                {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), s);
                    continue;
                }
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
                const __m128i mixed = _mm_packus_epi16(mix(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                                       mix(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
                // Each mask is all ones or all zeros per pixel, and no pixel is both clear and
                // opaque, so exactly one of d, s and mixed gets through.
                const __m128i result = _mm_or_si128(_mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)),
                                                    _mm_andnot_si128(_mm_or_si128(clear, opaque), mixed));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), result);
            }
#endif
            for (; i < count; ++i)
            {
                const uint32_t s = in[i];
                const uint32_t a = s >> 24;
                if (a == 0)
                    continue;
                if (a == 255)
                {
                    out[i] = s;
                    continue;
                }
                const uint32_t d = out[i];
                const uint32_t keep = 255 - a;
                // The same formula as the vector mix, rounding each term down by itself. Shifting
                // the sum instead could give a value one higher and make the end of a row differ
                // from its start.
                auto mix = [&](uint32_t source, int shift)
                { return ((source * a) >> 8) + ((Channel(d, shift) * keep) >> 8); };
                out[i] = Pack(mix(255, 24), mix(Channel(s, 16), 16), mix(Channel(s, 8), 8), mix(Channel(s, 0), 0));
            }
        }

#if defined(__SSE2__)
        // x / 255 rounded down in each 16-bit lane, exact for every x below 65536.
        __m128i DivideBy255(__m128i x)
        {
            // 0x8081 is 32897, just above 2^23 / 255, and the high half plus the shift by 7 drops
            // 23 bits in all. For 25600 the high half is 12850, and 12850 >> 7 = 100, as 25600 /
            // 255 rounded down. The multiplication must be the unsigned one, because 0x8081 is
            // negative as a short.
            return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
        }

        // The lanes of each pixel's alpha (lane 3 of four) copied to all four.
        __m128i SpreadAlpha(__m128i pixels)
        {
            return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
        }
#endif

        // A modulated copy: the tint and the alpha applied by exact division, then blended.
        void CopyRowTinted(uint32_t* out, const uint32_t* in, int count, Rgba32 tint)
        {
            int i = 0;
#if defined(__SSE2__)
            // Two pixels a register, each channel in 16 bits: every product stays below 65536,
            // so the divisions are the scalar ones exactly.
            const __m128i zero = _mm_setzero_si128();
            // _mm_set_epi16 names the highest lane first, so blue lands in lane 0 and alpha in
            // lane 3, the order in which a little-endian ARGB pixel unpacks.
            const __m128i tints = _mm_set_epi16(tint.a, tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b);
            const __m128i full = _mm_set1_epi16(255);
            // The alpha lanes are multiplied by 255, which leaves them as they are.
            const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
            auto blend = [&](__m128i source, __m128i target)
            {
                // The tint comes first because the alpha that weights the colours and the target
                // is the tinted one, not the one stored in the source.
                const __m128i tinted = DivideBy255(_mm_mullo_epi16(source, tints));
                const __m128i alpha = SpreadAlpha(tinted);
                const __m128i by = _mm_or_si128(_mm_andnot_si128(alphaLanes, alpha), _mm_and_si128(alphaLanes, full));
                const __m128i premultiplied = DivideBy255(_mm_mullo_epi16(tinted, by));
                const __m128i kept = DivideBy255(_mm_mullo_epi16(target, _mm_sub_epi16(full, alpha)));
                return _mm_add_epi16(premultiplied, kept);
            };
            // No masks for clear or opaque pixels are needed here: dividing by 255 exactly gives
            // the target back at alpha 0 and the tinted source alone at alpha 255.
            for (; i + 4 <= count; i += 4)
            {
                const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
                const __m128i result = _mm_packus_epi16(blend(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                                        blend(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), result);
            }
#endif
            for (; i < count; ++i)
            {
                const uint32_t s = in[i];
                // With a source alpha of 128 and a tint alpha of 128, a is 16384 / 255 = 64. A red
                // of 200 under a red tint of 255 stays 200, then becomes 200 × 64 / 255 = 50. Over
                // a target red of 100 the kept part is 191 × 100 / 255 = 74, so the result is 124.
                const uint32_t a = Channel(s, 24) * tint.a / 255;
                uint32_t r = Channel(s, 16) * tint.r / 255;
                uint32_t g = Channel(s, 8) * tint.g / 255;
                uint32_t b = Channel(s, 0) * tint.b / 255;
                // Only a shortcut: at 255 the three steps would leave the colours as they are,
                // which is why the vector loop can do them regardless.
                if (a < 255)
                {
                    r = r * a / 255;
                    g = g * a / 255;
                    b = b * a / 255;
                }
                const uint32_t d = out[i];
                const uint32_t keep = 255 - a;
                // No sum passes 255: each colour is at most a after the step above, and the kept
                // part is at most 255 - a.
                out[i] = Pack(a + keep * Channel(d, 24) / 255, r + keep * Channel(d, 16) / 255,
                              g + keep * Channel(d, 8) / 255, b + keep * Channel(d, 0) / 255);
            }
        }
    } // namespace

    // The right and bottom edges are exclusive. x 0 with width 10 against x 8 with width 12 gives
    // x 8 with width 2. Boxes that only touch or lie apart give a size of 0, never a negative one,
    // so Empty() tells whether anything is left.
    Box Intersect(const Box& a, const Box& b)
    {
        const int x0 = std::max(a.x, b.x);
        const int y0 = std::max(a.y, b.y);
        const int x1 = std::min(a.x + a.w, b.x + b.w);
        const int y1 = std::min(a.y + a.h, b.y + b.h);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    void Fill(const Pixels& target, const Box& area, uint32_t value)
    {
        // Needed before the size test as well: two negative sides, say -100 and -100, would
        // multiply to a positive 10000.
        if (area.Empty())
            return;
        // pixman's set-up costs more than it saves below about 64 x 64 pixels.
        constexpr int PixmanFromPixels = 4096;
        // pixman_fill returns false when it has no routine for the job, and the row loop below
        // then does the work. Its stride is in 32-bit units, which for these pixels is Stride
        // itself. A 64 x 64 area reaches the limit, a 200 x 20 one (4000) does not.
        if (area.w * area.h >= PixmanFromPixels &&
            pixman_fill(target.Data, target.Stride, 32, area.x, area.y, area.w, area.h, value))
            return;
        for (int y = area.y; y < area.y + area.h; ++y)
            std::fill_n(Row(target, y) + area.x, area.w, value);
    }

    // For a 100 x 100 target and one box at (10, 20) of 30 x 40, the edges are 0, 20, 60 and 100.
    // The first and last bands are filled whole; the middle one is filled from x 0 to 10 and from
    // 40 to 100. Boxes may overlap, be empty or reach past the target.
    void FillOutside(const Pixels& target, std::span<const Box> boxes, uint32_t value)
    {
        // Bands of rows that the same boxes cross; in each, the gaps between their spans.
        std::vector<int> edges{0, target.Height};
        for (const Box& box : boxes)
        {
            edges.push_back(std::clamp(box.y, 0, target.Height));
            edges.push_back(std::clamp(box.y + box.h, 0, target.Height));
        }
        // unique only drops equal neighbours, hence the sort. Dropping them removes bands of no
        // height, and a target of height 0 is left with one edge and so no band.
        std::sort(edges.begin(), edges.end());
        edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
        std::vector<std::pair<int, int>> spans;
        for (size_t band = 0; band + 1 < edges.size(); ++band)
        {
            const int top = edges[band];
            const int bottom = edges[band + 1];
            spans.clear();
            // No box edge lies inside a band, so a box either spans it from top to bottom or
            // misses it. An empty box adds edges, which merely split a band, but never a span.
            for (const Box& box : boxes)
                if (!box.Empty() && box.y <= top && box.y + box.h >= bottom)
                    spans.emplace_back(std::clamp(box.x, 0, target.Width), std::clamp(box.x + box.w, 0, target.Width));
            std::sort(spans.begin(), spans.end());
            int x = 0;
            for (const auto& [from, to] : spans)
            {
                if (from > x)
                    Fill(target, {x, top, from - x, bottom - top}, value);
                // max matters for nested boxes: after a span of 10 to 50, one of 20 to 30 must not
                // pull x back to 30, or part of the first box would be filled.
                x = std::max(x, to);
            }
            // The gap right of the last span. In a band that no box crosses x is still 0, so the
            // full width is filled.
            if (x < target.Width)
                Fill(target, {x, top, target.Width - x, bottom - top}, value);
        }
    }

    bool AllOpaque(const uint32_t* pixels, size_t count)
    {
        // One pixel with a lower alpha clears at least one of the top eight bits for good; the
        // colour bits are 0 from the start and cannot disturb the comparison. A count of 0 gives
        // true.
        uint32_t alpha = 0xFF000000u;
        for (size_t i = 0; i < count; ++i)
            alpha &= pixels[i];
        return alpha == 0xFF000000u;
    }

#if defined(ZELVAN_RASTER_AVX2)
    namespace
    {
        // Eight pixels a step where the processor has AVX2 (the build targets plain x86-64), by
        // the same arithmetic as the four-pixel loop; the pixels it left.
        __attribute__((target("avx2"))) int BlendFillRowWide(uint32_t* row, int count, uint32_t keep, uint32_t a,
                                                             uint32_t r, uint32_t g, uint32_t b)
        {
            const __m256i zero = _mm256_setzero_si256();
            const __m256i keeps = _mm256_set1_epi16(static_cast<short>(keep));
            const __m256i by255 = _mm256_set1_epi16(static_cast<short>(0x8081));
            const auto A = static_cast<short>(a);
            const auto R = static_cast<short>(r);
            const auto G = static_cast<short>(g);
            const auto B = static_cast<short>(b);
            // The premultiplied colour is the same for every pixel, so the caller works it out
            // once and it is merely repeated for the four pixels of each register.
            const __m256i added = _mm256_set_epi16(A, R, G, B, A, R, G, B, A, R, G, B, A, R, G, B);
            int i = 0;
            for (; i + 8 <= count; i += 8)
            {
                const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + i));
                // Unpacking and packing both work within 128-bit halves, so the pixels keep their order.
                const __m256i low = _mm256_add_epi16(
                    added, _mm256_srli_epi16(
                               _mm256_mulhi_epu16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), keeps), by255), 7));
                const __m256i high = _mm256_add_epi16(
                    added, _mm256_srli_epi16(
                               _mm256_mulhi_epu16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), keeps), by255), 7));
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), _mm256_packus_epi16(low, high));
            }
            // The number of pixels done, a multiple of 8. For a row of 21 it is 16, and the
            // caller's loops take the other five, four together and one alone.
            return i;
        }
    } // namespace
#endif

    void BlendFill(const Pixels& target, const Box& area, Rgba32 color)
    {
        const uint32_t a = color.a;
        // At full alpha nothing of the target is kept, so a plain fill gives the same pixels
        // without reading them.
        if (a == 255)
        {
            Fill(target, area, ToArgb(color));
            return;
        }
        // keep × channel / 255 of a channel of 255 is the channel itself.
        if (a == 0)
            return;
        const uint32_t keep = 255 - a;
        // Premultiplied and rounded down once for the whole area. Red 200 at alpha 128 gives 100;
        // over a target red of 100, 127 × 100 / 255 = 49 is added, making 149. An opaque target
        // stays opaque: 128 + 127 × 255 / 255 = 255.
        const uint32_t r = color.r * a / 255;
        const uint32_t g = color.g * a / 255;
        const uint32_t b = color.b * a / 255;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i keeps = _mm_set1_epi16(static_cast<short>(keep));
        const auto A = static_cast<short>(a);
        const auto R = static_cast<short>(r);
        const auto G = static_cast<short>(g);
        const auto B = static_cast<short>(b);
        const __m128i added = _mm_set_epi16(A, R, G, B, A, R, G, B);
        auto blend = [&](__m128i pixels) { return _mm_add_epi16(added, DivideBy255(_mm_mullo_epi16(pixels, keeps))); };
#endif
#if defined(ZELVAN_RASTER_AVX2)
        // Asked once and kept. BlendFillRowWide must not run without this check, since AVX2
        // instructions fault on a processor that lacks them.
        static const bool wide = __builtin_cpu_supports("avx2");
#endif
        for (int y = area.y; y < area.y + area.h; ++y)
        {
            uint32_t* row = Row(target, y) + area.x;
            int i = 0;
#if defined(ZELVAN_RASTER_AVX2)
            if (wide && area.w >= 8)
                i = BlendFillRowWide(row, area.w, keep, a, r, g, b);
#endif
#if defined(__SSE2__)
            // Goes on from wherever the wide loop stopped, so after it at most one step of four is
            // left.
            for (; i + 4 <= area.w; i += 4)
            {
                const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
                _mm_storeu_si128(
                    reinterpret_cast<__m128i*>(row + i),
                    _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero)), blend(_mm_unpackhi_epi8(d, zero))));
            }
#endif
            for (; i < area.w; ++i)
            {
                const uint32_t d = row[i];
                row[i] = Pack(a + keep * Channel(d, 24) / 255, r + keep * Channel(d, 16) / 255,
                              g + keep * Channel(d, 8) / 255, b + keep * Channel(d, 0) / 255);
            }
        }
    }

    // The source must hold area.w by area.h pixels from (sourceX, sourceY); nothing here checks
    // that. Alpha is copied like any other bits.
    void Copy(const Pixels& target, const Box& area, const uint32_t* source, int sourceStride, int sourceX, int sourceY)
    {
        // Row by row with memcpy: pixman_blt is no faster on large copies and twice as slow on
        // small ones.
        for (int y = 0; y < area.h; ++y)
            std::copy_n(source + static_cast<ptrdiff_t>(sourceY + y) * sourceStride + sourceX, area.w,
                        Row(target, area.y + y) + area.x);
    }

    void BlendCopy(const Pixels& target, const Box& area, const uint32_t* source, int sourceStride, int sourceX,
                   int sourceY, Rgba32 tint)
    {
        // All four channels must be 255. A tint alpha of 254 already takes the dividing path, and
        // the two differ visibly in alpha: a source alpha of 128 over an opaque target leaves 253
        // untinted but 255 with that tint.
        const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
        for (int y = 0; y < area.h; ++y)
        {
            uint32_t* out = Row(target, area.y + y) + area.x;
            const uint32_t* in = source + static_cast<ptrdiff_t>(sourceY + y) * sourceStride + sourceX;
            if (untinted)
                CopyRowUntinted(out, in, area.w);
            else
                CopyRowTinted(out, in, area.w, tint);
        }
    }
} // namespace Engine::Render::Raster
