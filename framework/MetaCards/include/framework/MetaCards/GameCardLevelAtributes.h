/*
 * Stores the level number for per-level card records and exposes it through virtual accessors and
 * a reflected field.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaCards/IGameCard.h"

#include <cstdint>

namespace Korvel::Framework::MetaCards
{
    // The base of a card's per-level record: the level it describes.
    class GameCardLevelAtributes : public IGameCardLevelAtributes
    {
    public:
        // Public so that the description outside the class can take its address; SetLevel stores
        // any value without a range check.
        int32_t level = 0;

        int32_t Level() const override { return level; }
        void SetLevel(int32_t value) override { level = value; }
    };
} // namespace Korvel::Framework::MetaCards

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::MetaCards::GameCardLevelAtributes>()
{
    using T = Korvel::Framework::MetaCards::GameCardLevelAtributes;
    return Record<T>("GameCardLevelAtributes").Field("level", &T::level);
}
