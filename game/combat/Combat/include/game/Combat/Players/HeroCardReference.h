#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/reflect/Describe.h"
#include "framework/Localization/TextReference.h"
#include "game/Cards/GameCardPayload.h"
#include "game/Cards/GameCardReference.h"
#include "game/Combat/Players/Hero.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core::Players
{
    // What the card catalogue keeps of a hero card: the fields of every card, its ranks and its
    // faction.
    class HeroCardPayload : public ::Scripts::Cards::GameCardPayload
    {
    public:
        ENGINE_DECLARE_BASES(HeroCardPayload, ::Scripts::Cards::GameCardPayload);

        int32_t StartingRank = 1;
        int32_t MaxRank = 1;
        int32_t FractionId = -1;
        Korvel::Framework::Core::Localization::TextReference FractionLabel;
    };

    // A reference to a hero card: it answers from the catalogue's payload when there is one,
    // else from the loaded card, else with defaults.
    class HeroCardReference : public ::Scripts::Cards::GameCardReference<Hero, HeroCardPayload>
    {
    public:
        using ::Scripts::Cards::GameCardReference<Hero, HeroCardPayload>::GameCardReference;

        // 1 without payload and card.
        int32_t StartingRank() const;
        // 1 without payload and card.
        int32_t MaxRank() const;
        // -1 without payload and without a card with a faction.
        int32_t FractionId() const;
        // Empty text without payload and without a card with a faction.
        std::string FractionLabel() const;
        std::shared_ptr<Hero> GetHero() const { return this->Asset(); }

        // The plain reference, always built from the loaded card.
        ::Scripts::Cards::GameCardReference<> ToGameCardReference() const;
        // A hero reference to the plain reference's card when that is a hero card, else to none.
        static HeroCardReference FromGameCardReference(const ::Scripts::Cards::GameCardReference<>& reference);
    };

    // A designer list of heroes.
    class HeroChoser : public Engine::DataAssetOf<HeroChoser>
    {
    public:
        // The list itself.
        const std::vector<HeroCardReference>& Heroes() const { return m_Heroes; }

        std::vector<HeroCardReference> m_Heroes;
    };
} // namespace External_Assets::HexCombat::Scripts::Core::Players

template <>
constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroCardPayload;
    return Record<T>("HeroCardPayload")
        .Base<Scripts::Cards::GameCardPayload>()
        .Field("StartingRank", &T::StartingRank)
        .Field("MaxRank", &T::MaxRank)
        .Field("FractionId", &T::FractionId)
        .Field("FractionLabel", &T::FractionLabel);
}

template <> constexpr auto Engine::Reflect::Describe<External_Assets::HexCombat::Scripts::Core::Players::HeroChoser>()
{
    using T = External_Assets::HexCombat::Scripts::Core::Players::HeroChoser;
    return Record<T>("HeroChoser").Field("m_Heroes", &T::m_Heroes);
}
