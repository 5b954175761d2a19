/*
 * Fills in the tangents of a whole list of keys, either for a smooth curve or for one that jumps
 * from key to key. The keys must already be in time order.
 */
#include "engine/anim/CurveTangents.h"

#include <cstddef>
#include <limits>

namespace Engine
{
    namespace
    {
        float Slope(const Keyframe& a, const Keyframe& b)
        {
            const float dt = b.time - a.time;
            // Keys at the same time, or out of order, give a flat slope instead of a division by
            // zero.
            return dt > 0.0f ? (b.value - a.value) / dt : 0.0f;
        }
    } // namespace

    void SmoothTangents(std::vector<Keyframe>& keys)
    {
        const size_t n = keys.size();
        for (size_t i = 0; i < n; ++i)
        {
            float slope = 0.0f;
            if (n > 1)
            {
                // An inner key takes the slope between its two neighbours, an end key that to its
                // single one. Keys (0, 0), (1, 2) and (3, 3) get 2, 1 and 0.5.
                const Keyframe& before = keys[i == 0 ? 0 : i - 1];
                const Keyframe& after = keys[i + 1 == n ? n - 1 : i + 1];
                slope = Slope(before, after);
            }
            keys[i].inTangent = slope;
            keys[i].outTangent = slope;
        }
    }

    void StepTangents(std::vector<Keyframe>& keys)
    {
        for (Keyframe& key : keys)
        {
            key.inTangent = std::numeric_limits<float>::infinity();
            key.outTangent = std::numeric_limits<float>::infinity();
        }
    }
} // namespace Engine
