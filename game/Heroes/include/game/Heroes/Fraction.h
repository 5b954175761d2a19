#pragma once

#include <cstdint>
#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Heroes
{
    // A faction; its id identifies it (two records with one id are one faction).
    class Fraction
    {
    public:
        int32_t Id = 0;
        std::shared_ptr<Engine::Render::Sprite> Icon;
    };

    // True when both are present and have the same id.
    inline bool SameFraction(const Fraction* a, const Fraction* b)
    {
        return a != nullptr && b != nullptr && a->Id == b->Id;
    }
} // namespace Scripts::Runtime::Heroes
