#pragma once

#include "engine/assets/AssetLink.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Spells/HeroSpell.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Scripts::AI::Opponents
{
    // Designer asset: the hero cards opponents are drawn from and the placeholder of an enemy
    // without a hero.
    struct HeroColection
    {
        External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference EmptyHero;
        std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference> Heroes;
    };

    // Designer asset: spells an opponent may take.
    struct OpponentSpellBookPreset
    {
        float CastSpellPropability = 0.0f;
        std::vector<Engine::AssetLink<Scripts::Runtime::Spells::HeroSpell>> Spells;
    };

    // Designer asset: the rarities of an army's units.
    struct OponentArmyPreset
    {
        std::vector<Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity>> RarityUnits;
    };

    struct ProbabilityOponentSpellbookPreset
    {
        std::shared_ptr<OpponentSpellBookPreset> Preset;
        // In percent.
        int32_t Probability = 0;
    };

    struct ProbabilityOponentArmyPreset
    {
        std::shared_ptr<OponentArmyPreset> Preset;
        int32_t Probability = 0;
    };

    // The opponents of a band of trophy scores.
    struct RankOpponentsPreset
    {
        int32_t ScoreFrom = 0;
        // Inclusive.
        int32_t ScroreTo = 0;
        int32_t ArmyScoreMin = 0;
        int32_t ArmyScoreMax = 0;
        std::shared_ptr<HeroColection> Heroes;
        std::vector<ProbabilityOponentSpellbookPreset> Spellbooks;
        std::vector<ProbabilityOponentArmyPreset> Armys;

        bool InRange(int32_t score) const { return ScoreFrom <= score && score <= ScroreTo; }
        // A draw weighted by the probabilities when they add up to 100 (within 1), else a
        // uniform one; none without presets.
        std::shared_ptr<OponentArmyPreset> GetArmy() const;
        std::shared_ptr<OpponentSpellBookPreset> GetSpellBook() const;
    };

    // Designer data kept for the tools; the generator does not read it.
    struct ScoreOponentsPreset
    {
        int32_t ScoreFrom = 0;
        int32_t ScoreTo = 0;
        std::vector<std::shared_ptr<OponentArmyPreset>> Heroes;
    };

    // Designer data kept for the tools; the generator does not read it.
    struct ArmyPowerModificator
    {
        int32_t FromIndex = 0;
        int32_t ToIndex = 0;
        float MinModificator = 0.0f;
        float MaxModificator = 0.0f;

        bool IsInRange(int32_t index) const { return FromIndex <= index && index <= ToIndex; }
    };
} // namespace Scripts::AI::Opponents

#include "engine/reflect/Describe.h"

// Designer files name the fields as the records do ("ScroreTo", "Armys" and all).
template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::HeroColection>()
{
    using T = Scripts::AI::Opponents::HeroColection;
    return Record<T>("HeroColection").Field("EmptyHero", &T::EmptyHero).Field("Heroes", &T::Heroes);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::ProbabilityOponentSpellbookPreset>()
{
    using T = Scripts::AI::Opponents::ProbabilityOponentSpellbookPreset;
    return Record<T>("ProbabilityOponentSpellbookPreset")
        .Field("Preset", &T::Preset)
        .Field("Probability", &T::Probability);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::OpponentSpellBookPreset>()
{
    using T = Scripts::AI::Opponents::OpponentSpellBookPreset;
    return Record<T>("OpponentSpellBookPreset")
        .Field("CastSpellPropability", &T::CastSpellPropability)
        .Field("Spells", &T::Spells);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::OponentArmyPreset>()
{
    using T = Scripts::AI::Opponents::OponentArmyPreset;
    return Record<T>("OponentArmyPreset").Field("RarityUnits", &T::RarityUnits);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::ProbabilityOponentArmyPreset>()
{
    using T = Scripts::AI::Opponents::ProbabilityOponentArmyPreset;
    return Record<T>("ProbabilityOponentArmyPreset").Field("Preset", &T::Preset).Field("Probability", &T::Probability);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::RankOpponentsPreset>()
{
    using T = Scripts::AI::Opponents::RankOpponentsPreset;
    return Record<T>("RankOpponentsPreset")
        .Field("ScoreFrom", &T::ScoreFrom)
        .Field("ScroreTo", &T::ScroreTo)
        .Field("ArmyScoreMin", &T::ArmyScoreMin)
        .Field("ArmyScoreMax", &T::ArmyScoreMax)
        .Field("Heroes", &T::Heroes)
        .Field("Spellbooks", &T::Spellbooks)
        .Field("Armys", &T::Armys);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::ArmyPowerModificator>()
{
    using T = Scripts::AI::Opponents::ArmyPowerModificator;
    return Record<T>("ArmyPowerModificator")
        .Field("FromIndex", &T::FromIndex)
        .Field("ToIndex", &T::ToIndex)
        .Field("MinModificator", &T::MinModificator)
        .Field("MaxModificator", &T::MaxModificator);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::AI::Opponents::ScoreOponentsPreset>()
{
    using T = Scripts::AI::Opponents::ScoreOponentsPreset;
    return Record<T>("ScoreOponentsPreset")
        .Field("ScoreFrom", &T::ScoreFrom)
        .Field("ScoreTo", &T::ScoreTo)
        .Field("Heroes", &T::Heroes);
}
