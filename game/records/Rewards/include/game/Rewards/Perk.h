#pragma once

#include "engine/reflect/Describe.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Heroes/Fraction.h"
#include "game/Units/UnitBuffTemplate.h"

#include <cstdint>
#include <memory>

namespace Scripts::Runtime::Settings
{
    class PerksSettings;
    struct SerializedPerk;

    // One perk granted in an adventure.
    class Perk
    {
    public:
        float Chance = 0;
        float Value = 0;
        std::shared_ptr<Scripts::Runtime::Units::UnitBuffTemplate> BuffTemplate;
        std::shared_ptr<Korvel::Framework::MetaCards::GameCardRarity> Rarity;
        std::shared_ptr<Scripts::Runtime::Heroes::Fraction> Fraction;

        Perk() = default;
        // Rebuilt against the registry's perk catalogue; a reference nothing matches stays null
        // (all of them when the catalogue is not loaded).
        explicit Perk(const SerializedPerk& saved);
        // The same against a given catalogue.
        Perk(const SerializedPerk& saved, const PerksSettings& settings);
    };

    // The saved form of a perk.
    struct SerializedPerk
    {
        float Chance = 0;
        float Value = 0;
        int32_t BuffTemplateId = 0;
        int32_t RarityId = 0;
        int32_t FractionId = 0;

        SerializedPerk() = default;
        // A perk with a reference left null cannot be saved: std::invalid_argument naming it.
        explicit SerializedPerk(const Perk& perk);
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::SerializedPerk>()
{
    using T = Scripts::Runtime::Settings::SerializedPerk;
    return Record<T>("SerializedPerk")
        .Field("Chance", &T::Chance)
        .Field("Value", &T::Value)
        .Field("BuffTemplateId", &T::BuffTemplateId)
        .Field("RarityId", &T::RarityId)
        .Field("FractionId", &T::FractionId);
}
