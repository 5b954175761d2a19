/*
 * Holds the plain data rows that sheet lines are read into, and beneath them the reflection
 * description of each row. The rows have no behaviour: numbers start at zero and strings empty, so
 * a row can be built before any column is filled. Variants of a row derive from the common one and
 * add their own columns, and their descriptions mirror this by naming the base first. A column
 * therefore exists twice, as a member and as a described field, and the two have to be changed
 * together.
 */
#pragma once

#include "engine/reflect/Describe.h"

#include <cstdint>
#include <string>

// Rows of the designers' reward and opponent sheets, one member per column (the header is the member name).
namespace Scripts::Runtime::Settings
{
    // Every currency is a Min and Max pair, and an untouched pair stays 0 to 0. The values are
    // stored as given: the struct neither orders a pair nor clamps it, so code that draws an
    // amount has to rely on the sheet for Min not exceeding Max.
    struct CsvCurrencyReward
    {
        int32_t GoldMin = 0;
        int32_t GoldMax = 0;
        int32_t GemMin = 0;
        int32_t GemMax = 0;
        int32_t WoodMin = 0;
        int32_t WoodMax = 0;
        int32_t OreMin = 0;
        int32_t OreMax = 0;
        int32_t AcidMin = 0;
        int32_t AcidMax = 0;
        int32_t SulphurMin = 0;
        int32_t SulphurMax = 0;
        int32_t IronMin = 0;
        int32_t IronMax = 0;
        int32_t RubyMin = 0;
        int32_t RubyMax = 0;
        int32_t DiamondMin = 0;
        int32_t DiamondMax = 0;
        int32_t AmberMin = 0;
        int32_t AmberMax = 0;
        int32_t SoulMin = 0;
        int32_t SoulMax = 0;
        int32_t TokenMin = 0;
        int32_t TokenMax = 0;
        int32_t ResourceMin = 0;
        int32_t ResourceMax = 0;
        int32_t AlchemyMin = 0;
        int32_t AlchemyMax = 0;
        int32_t MagicalMin = 0;
        int32_t MagicalMax = 0;
        int32_t ChristmasBallMin = 0;
        int32_t ChristmasBallMax = 0;
        int32_t ChristmasStarMin = 0;
        int32_t ChristmasStarMax = 0;
        int32_t BronzeKeyMin = 0;
        int32_t BronzeKeyMax = 0;
        int32_t SilverKeyMin = 0;
        int32_t SilverKeyMax = 0;
        int32_t GoldKeyMin = 0;
        int32_t GoldKeyMax = 0;
        int32_t PlatinumKeyMin = 0;
        int32_t PlatinumKeyMax = 0;
        int32_t MapMovementPointsMin = 0;
        int32_t MapMovementPointsMax = 0;
        // The underscore is part of the column header too, because the description below spells
        // these fields exactly like the members.
        int32_t Skillbook_T1Min = 0;
        int32_t Skillbook_T1Max = 0;
        int32_t Skillbook_T2Min = 0;
        int32_t Skillbook_T2Max = 0;
        int32_t Skillbook_T3Min = 0;
        int32_t Skillbook_T3Max = 0;
        int32_t Skillbook_T4Min = 0;
        int32_t Skillbook_T4Max = 0;
        int32_t Skillbook_T5Min = 0;
        int32_t Skillbook_T5Max = 0;
    };

    // The base part comes first in brace initialization, so {5, 1} would set GoldMin and GoldMax,
    // not ChestId and Rank. Assign the two members by name.
    struct CsvChestCurrencyReward : public CsvCurrencyReward
    {
        // Zero is also the default, so a row that never received an id looks the same as one whose
        // id is 0.
        int32_t ChestId = 0;
        int32_t Rank = 0;
    };

    // ArmyPower is fractional while the slots and levels are whole numbers.
    struct CsvOpponentGenerationSetup
    {
        float ArmyPower = 0.0f;
        int32_t ArmySlots = 0;
        // The two level bounds are independent values here; nothing in the row keeps From at or
        // below To.
        int32_t OpponentLevelFrom = 0;
        int32_t OpponentLevelTo = 0;
        std::string Archetype;
    };

    // Adds the interval to the common opponent columns, so code taking a
    // CsvOpponentGenerationSetup by reference accepts this row as well.
    struct CsvIntervalOpponentGenerationSetup : public CsvOpponentGenerationSetup
    {
        int32_t Interval = 0;
    };

    // The chest appears both as a number and as text. The row does not tie the two together, so
    // changing one leaves the other as it was.
    struct CsvRankReachedRewards
    {
        int32_t Rank = 0;
        int32_t ChestId = 0;
        std::string Chest;
    };

    struct CsvIntervalRankReachedRewards : public CsvRankReachedRewards
    {
        int32_t Interval = 0;
    };
} // namespace Scripts::Runtime::Settings

// The specialization has to be visible before anything uses the description of this type, and its
// deduced return type needs the whole body, which is why it sits in the header beside the struct.
// Record needs no qualification because the function belongs to Engine::Reflect.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvCurrencyReward>()
{
    using T = Scripts::Runtime::Settings::CsvCurrencyReward;
    // The compiler checks the member pointers but not the strings: a renamed member fails to build
    // here, while a mistyped header compiles. A new currency needs two members above and two
    // fields here, in addition to the present 27 pairs.
    return Record<T>("CsvCurrencyReward")
        .Field("GoldMin", &T::GoldMin)
        .Field("GoldMax", &T::GoldMax)
        .Field("GemMin", &T::GemMin)
        .Field("GemMax", &T::GemMax)
        .Field("WoodMin", &T::WoodMin)
        .Field("WoodMax", &T::WoodMax)
        .Field("OreMin", &T::OreMin)
        .Field("OreMax", &T::OreMax)
        .Field("AcidMin", &T::AcidMin)
        .Field("AcidMax", &T::AcidMax)
        .Field("SulphurMin", &T::SulphurMin)
        .Field("SulphurMax", &T::SulphurMax)
        .Field("IronMin", &T::IronMin)
        .Field("IronMax", &T::IronMax)
        .Field("RubyMin", &T::RubyMin)
        .Field("RubyMax", &T::RubyMax)
        .Field("DiamondMin", &T::DiamondMin)
        .Field("DiamondMax", &T::DiamondMax)
        .Field("AmberMin", &T::AmberMin)
        .Field("AmberMax", &T::AmberMax)
        .Field("SoulMin", &T::SoulMin)
        .Field("SoulMax", &T::SoulMax)
        .Field("TokenMin", &T::TokenMin)
        .Field("TokenMax", &T::TokenMax)
        .Field("ResourceMin", &T::ResourceMin)
        .Field("ResourceMax", &T::ResourceMax)
        .Field("AlchemyMin", &T::AlchemyMin)
        .Field("AlchemyMax", &T::AlchemyMax)
        .Field("MagicalMin", &T::MagicalMin)
        .Field("MagicalMax", &T::MagicalMax)
        .Field("ChristmasBallMin", &T::ChristmasBallMin)
        .Field("ChristmasBallMax", &T::ChristmasBallMax)
        .Field("ChristmasStarMin", &T::ChristmasStarMin)
        .Field("ChristmasStarMax", &T::ChristmasStarMax)
        .Field("BronzeKeyMin", &T::BronzeKeyMin)
        .Field("BronzeKeyMax", &T::BronzeKeyMax)
        .Field("SilverKeyMin", &T::SilverKeyMin)
        .Field("SilverKeyMax", &T::SilverKeyMax)
        .Field("GoldKeyMin", &T::GoldKeyMin)
        .Field("GoldKeyMax", &T::GoldKeyMax)
        .Field("PlatinumKeyMin", &T::PlatinumKeyMin)
        .Field("PlatinumKeyMax", &T::PlatinumKeyMax)
        .Field("MapMovementPointsMin", &T::MapMovementPointsMin)
        .Field("MapMovementPointsMax", &T::MapMovementPointsMax)
        .Field("Skillbook_T1Min", &T::Skillbook_T1Min)
        .Field("Skillbook_T1Max", &T::Skillbook_T1Max)
        .Field("Skillbook_T2Min", &T::Skillbook_T2Min)
        .Field("Skillbook_T2Max", &T::Skillbook_T2Max)
        .Field("Skillbook_T3Min", &T::Skillbook_T3Min)
        .Field("Skillbook_T3Max", &T::Skillbook_T3Max)
        .Field("Skillbook_T4Min", &T::Skillbook_T4Min)
        .Field("Skillbook_T4Max", &T::Skillbook_T4Max)
        .Field("Skillbook_T5Min", &T::Skillbook_T5Min)
        .Field("Skillbook_T5Max", &T::Skillbook_T5Max);
}

// Naming the base brings in its 54 columns without listing them again, so a currency added to
// CsvCurrencyReward needs no edit here.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvChestCurrencyReward>()
{
    using T = Scripts::Runtime::Settings::CsvChestCurrencyReward;
    return Record<T>("CsvChestCurrencyReward")
        .Base<Scripts::Runtime::Settings::CsvCurrencyReward>()
        .Field("ChestId", &T::ChestId)
        .Field("Rank", &T::Rank);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvOpponentGenerationSetup>()
{
    using T = Scripts::Runtime::Settings::CsvOpponentGenerationSetup;
    // The strings are the sheet's headers, so renaming one here means renaming the column in the
    // sheet as well.
    return Record<T>("CsvOpponentGenerationSetup")
        .Field("ArmyPower", &T::ArmyPower)
        .Field("ArmySlots", &T::ArmySlots)
        .Field("OpponentLevelFrom", &T::OpponentLevelFrom)
        .Field("OpponentLevelTo", &T::OpponentLevelTo)
        .Field("Archetype", &T::Archetype);
}

// Placed after the description of its base, so that specialization is already declared when the
// base is named here.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvIntervalOpponentGenerationSetup>()
{
    using T = Scripts::Runtime::Settings::CsvIntervalOpponentGenerationSetup;
    return Record<T>("CsvIntervalOpponentGenerationSetup")
        .Base<Scripts::Runtime::Settings::CsvOpponentGenerationSetup>()
        .Field("Interval", &T::Interval);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvRankReachedRewards>()
{
    using T = Scripts::Runtime::Settings::CsvRankReachedRewards;
    return Record<T>("CsvRankReachedRewards")
        .Field("Rank", &T::Rank)
        .Field("ChestId", &T::ChestId)
        .Field("Chest", &T::Chest);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Settings::CsvIntervalRankReachedRewards>()
{
    using T = Scripts::Runtime::Settings::CsvIntervalRankReachedRewards;
    // Only Interval is listed; Rank, ChestId and Chest come through the base.
    return Record<T>("CsvIntervalRankReachedRewards")
        .Base<Scripts::Runtime::Settings::CsvRankReachedRewards>()
        .Field("Interval", &T::Interval);
}
