/*
 * Holds single rows of the chest sheets and the Describe functions that bind each column name to a
 * member. Rarity data comes in two shapes: CsvChestCardRarityReward inherits eight chances and a
 * card type and names its chest by ChestId, while CsvChestRepresentation carries seven chances of
 * its own along with gold and gem ranges. Values are stored as given, and the rows do not require
 * the chances to add up to a particular total.
 */
#pragma once

#include "engine/reflect/Describe.h"
#include "framework/Interfaces/IIdentificable.h"

#include <cstdint>
#include <string>

// Rows of the designers' chest sheets, one member per column (the header is the member name).
namespace Scripts::Runtime::Settings
{
    struct CsvCardRarityReward
    {
        float Rarity1Chance = 0.0f;
        float Rarity2Chance = 0.0f;
        float Rarity3Chance = 0.0f;
        float Rarity4Chance = 0.0f;
        float Rarity5Chance = 0.0f;
        float Rarity6Chance = 0.0f;
        float Rarity7Chance = 0.0f;
        float Rarity8Chance = 0.0f;
        std::string CardType;
    };

    // The base has no virtual destructor, so deleting one of these through a CsvCardRarityReward
    // pointer is undefined behaviour, and copying one into that type drops ChestId and Rank.
    struct CsvChestCardRarityReward : public CsvCardRarityReward
    {
        int32_t ChestId = 0;
        int32_t Rank = 0;
    };

    struct CsvChest
    {
        int32_t Id = 0;
        std::string SOIdentificator;
        std::string ChestType;
    };

    struct CsvChestRepresentation : public Korvel::Framework::Core::Interfaces::IIdentificable
    {
        int32_t Id() const override { return m_Id; }
        void SetId(int32_t id) override { m_Id = id; }
        std::string SOIdentificator;
        std::string ChestType;
        int32_t Rank = 0;
        // These seven are separate members and not the base used by the rarity rows, so a change
        // to CsvCardRarityReward does not reach them; this row has no Rarity8Chance.
        float Rarity1Chance = 0.0f;
        float Rarity2Chance = 0.0f;
        float Rarity3Chance = 0.0f;
        float Rarity4Chance = 0.0f;
        float Rarity5Chance = 0.0f;
        float Rarity6Chance = 0.0f;
        float Rarity7Chance = 0.0f;
        std::string Type;
        int32_t GoldMin = 0;
        int32_t GoldMax = 0;
        int32_t GemsMin = 0;
        int32_t GemsMax = 0;

        // The sheet's "Id" column.
        int32_t m_Id = 0;
    };
} // namespace Scripts::Runtime::Settings

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvCardRarityReward>()
{
    using T = Scripts::Runtime::Settings::CsvCardRarityReward;
    return Record<T>("CsvCardRarityReward")
        .Field("Rarity1Chance", &T::Rarity1Chance)
        .Field("Rarity2Chance", &T::Rarity2Chance)
        .Field("Rarity3Chance", &T::Rarity3Chance)
        .Field("Rarity4Chance", &T::Rarity4Chance)
        .Field("Rarity5Chance", &T::Rarity5Chance)
        .Field("Rarity6Chance", &T::Rarity6Chance)
        .Field("Rarity7Chance", &T::Rarity7Chance)
        .Field("Rarity8Chance", &T::Rarity8Chance)
        .Field("CardType", &T::CardType);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvChestCardRarityReward>()
{
    using T = Scripts::Runtime::Settings::CsvChestCardRarityReward;
    // Base brings in the nine inherited columns, so just the two added ones are listed; without it
    // ChestId and Rank would be the whole record.
    return Record<T>("CsvChestCardRarityReward")
        .Base<Scripts::Runtime::Settings::CsvCardRarityReward>()
        .Field("ChestId", &T::ChestId)
        .Field("Rank", &T::Rank);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvChest>()
{
    using T = Scripts::Runtime::Settings::CsvChest;
    return Record<T>("CsvChest")
        .Field("Id", &T::Id)
        .Field("SOIdentificator", &T::SOIdentificator)
        .Field("ChestType", &T::ChestType);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvChestRepresentation>()
{
    using T = Scripts::Runtime::Settings::CsvChestRepresentation;
    // Only the first entry's key differs from its member's name: the column is Id, the data is
    // m_Id, and Id itself names the accessor that overrides the one in IIdentificable.
    return Record<T>("CsvChestRepresentation")
        .Field("Id", &T::m_Id)
        .Field("SOIdentificator", &T::SOIdentificator)
        .Field("ChestType", &T::ChestType)
        .Field("Rank", &T::Rank)
        .Field("Rarity1Chance", &T::Rarity1Chance)
        .Field("Rarity2Chance", &T::Rarity2Chance)
        .Field("Rarity3Chance", &T::Rarity3Chance)
        .Field("Rarity4Chance", &T::Rarity4Chance)
        .Field("Rarity5Chance", &T::Rarity5Chance)
        .Field("Rarity6Chance", &T::Rarity6Chance)
        .Field("Rarity7Chance", &T::Rarity7Chance)
        .Field("Type", &T::Type)
        .Field("GoldMin", &T::GoldMin)
        .Field("GoldMax", &T::GoldMax)
        .Field("GemsMin", &T::GemsMin)
        .Field("GemsMax", &T::GemsMax);
}
