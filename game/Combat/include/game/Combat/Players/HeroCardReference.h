#pragma once

#include "engine/reflect/Describe.h"
#include "game/Cards/GameCardPayload.h"
#include "game/Cards/GameCardReference.h"
#include "game/Combat/Players/Hero.h"

#include <cstdint>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // What the card catalogue keeps of a hero card: the fields of every card and its faction's id.
    class HeroCardPayload : public ::Scripts::Cards::GameCardPayload
    {
    public:
        ENGINE_DECLARE_BASES(HeroCardPayload, ::Scripts::Cards::GameCardPayload);

        int32_t FractionId = -1;
    };

    // A reference to a hero card.
    class HeroCardReference : public ::Scripts::Cards::GameCardReference<Hero, HeroCardPayload>
    {
    public:
        using ::Scripts::Cards::GameCardReference<Hero, HeroCardPayload>::GameCardReference;

        // The payload's faction id; -1 without a payload (factions are not designer data yet).
        int32_t FractionId() const
        {
            std::shared_ptr<HeroCardPayload> payload;
            return this->GetPayload(payload) ? payload->FractionId : -1;
        }
        std::shared_ptr<Hero> GetHero() const { return this->Asset(); }
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players

template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload;
    return Record<T>("HeroCardPayload").Base<Scripts::Cards::GameCardPayload>().Field("FractionId", &T::FractionId);
}
