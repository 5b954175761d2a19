/*
 * Holds the designer-filled point tables and the calculators that turn counted events into points
 * from them. A settings record is described to the reflection system field by field, and its
 * GetCalculator makes a calculator of the matching context type. The lookup calculators copy the
 * record's rows into maps on construction, so later GetPoints calls read the maps and not the
 * rows. Two calculators also keep a reference to their record, which must therefore outlive them.
 * The small row structs at the top are the table entries, and their reflection descriptions stand
 * at the end, outside the namespace.
 */
#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/VectorJson.h"
#include "framework/Currencies/CurrencyChange.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "framework/MetaRewards/RewardChest/RewardChestType.h"
#include "game/Challenges/Points/ChallengePointCalculator.h"
#include "game/Challenges/Points/ChallengePointsContexts.h"
#include "game/Combat/Players/HeroAbility.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// The point-calculator records and their calculators. Each lookup calculator builds its table
// once, when it is made; a key listed twice stops the construction with std::invalid_argument.
namespace Scripts::Runtime::Challenges
{
    struct RarityCount
    {
        Engine::AssetLink<Korvel::Framework::MetaCards::GameCardRarity> Key;
        // Points per card. The fraction is cut off before the count is applied: 2.9 with 3 cards
        // gives 2 * 3 = 6, not 8, and a value below 1 gives 0 for any count.
        float Value = 0;
    };

    // Serves both the card level table and the per-tier ability tables. Level is the key, so two
    // rows left at the default level 0 in one table count as a duplicate.
    struct LevelPoints
    {
        int32_t Level = 0;
        int32_t Points = 0;
    };

    // The level points of the abilities of one tier.
    struct AbilityTierLevels
    {
        Engine::AssetLink<External_Assets::HexCombat::Scripts::Core::Players::AbilityTier> Tier;
        // Levels have to be unique within this tier only; another tier may list the same levels
        // with other points.
        std::vector<LevelPoints> Points;
    };

    // A row whose class is not set stands for Bronze, so it clashes with an explicit Bronze row
    // when the table is built.
    struct DungeonClassPoints
    {
        Map::DungeonClass Class = Map::DungeonClass::Bronze;
        int32_t Points = 0;
    };

    struct ChestTypePoints
    {
        Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType> Type;
        int32_t Points = 0;
    };

    // A row whose type is not set stands for Other and collides with a second such row.
    struct MapInetractableTypePoints
    {
        Map::Interactables::MapInetractableType Type = Map::Interactables::MapInetractableType::Other;
        int32_t Points = 0;
    };

    // A row of the override table. An unset type means Castle, so a forgotten type prices castles.
    struct MapInetractableBuldingTypePoints
    {
        Map::Interactables::InteractableBuildingType Type = Map::Interactables::InteractableBuildingType::Castle;
        int32_t Points = 0;
    };

    // Points per card of a listed rarity, times the count (the per-card points truncated).
    class RarityCardChallengePointsSettings final : public ChallengePointsSettings<CardCountChallengePointsContext>
    {
    public:
        KORVEL_SETTING(RarityCardChallengePointsSettings, ChallengePointsSettings<CardCountChallengePointsContext>);

        // One row per rarity; the order of the rows does not matter, since they end up in a map.
        std::vector<RarityCount> Counts;

        // The caller owns the result. An exception from the calculator's constructor passes
        // through, so a faulty table shows up here and not at the first counted event.
        std::unique_ptr<ChallengePointCalculator<CardCountChallengePointsContext>> GetCalculator() const override;

    private:
        friend struct Engine::Reflect::Access;
        // Private, and reached by the reflection system through the Access friend above. The names
        // are plain strings, so renaming the class or a member leaves the reflected name as it
        // was.
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<RarityCardChallengePointsSettings>("RarityCardChallengePointsSettings")
                .Base<ChallengePointsSettings<CardCountChallengePointsContext>>()
                .Field("Counts", &RarityCardChallengePointsSettings::Counts);
        }
    };

    class RarityCountCardChallengePointCalculator final
        : public ChallengePointCalculator<CardCountChallengePointsContext>
    {
    public:
        explicit RarityCountCardChallengePointCalculator(const RarityCardChallengePointsSettings& settings);
        int32_t GetPoints(const CardCountChallengePointsContext& context) const override;

    private:
        // Holds whole points per card, already truncated from the float in the row, so GetPoints
        // multiplies integers.
        std::map<int32_t, int32_t> m_RarityCounts;
    };

    // Points by card level; units and spells count from a level raised by their rarity.
    class LevelCardChallengePointsSettings final : public ChallengePointsSettings<CardLevelChallengePointsContext>
    {
    public:
        KORVEL_SETTING(LevelCardChallengePointsSettings, ChallengePointsSettings<CardLevelChallengePointsContext>);

        // Levels here are effective levels. For units and spells that is the level after the rise
        // by rarity, not the level shown on the card.
        std::vector<LevelPoints> Points;

        std::unique_ptr<ChallengePointCalculator<CardLevelChallengePointsContext>> GetCalculator() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<LevelCardChallengePointsSettings>("LevelCardChallengePointsSettings")
                .Base<ChallengePointsSettings<CardLevelChallengePointsContext>>()
                .Field("Points", &LevelCardChallengePointsSettings::Points);
        }
    };

    // Prices a card by its level in two steps: the context's card kind and rarity give the
    // effective level, which is then looked up in the table.
    class LevelCardChallengePointCalculator final : public ChallengePointCalculator<CardLevelChallengePointsContext>
    {
    public:
        explicit LevelCardChallengePointCalculator(const LevelCardChallengePointsSettings& settings);
        // The table's entry at the effective level, clamped to its last key; a key the table
        // skips gives 0.
        int32_t GetPoints(const CardLevelChallengePointsContext& context) const override;

    private:
        // Sorted by level, so the last key is the highest one and serves as the clamp. With levels
        // 1, 2 and 4 worth 10, 20 and 50, an effective level of 7 is clamped to 4 and gives 50,
        // while level 3 lies in a gap and gives 0.
        std::map<int32_t, int32_t> m_LevelCounts;
    };

    // Points by the tier of the upgraded hero ability and its new level.
    class LevelHeroAbilityChallengePointsSettings final
        : public ChallengePointsSettings<HeroAbilityLevelChallengePointsContext>
    {
    public:
        KORVEL_SETTING(LevelHeroAbilityChallengePointsSettings,
                       ChallengePointsSettings<HeroAbilityLevelChallengePointsContext>);

        // Read in two ways: the calculator builds its lookup from it once, and
        // AbilityUpgradePoints() hands out this very vector for display.
        std::vector<AbilityTierLevels> AbilityUpgradePoints;

        // The calculator refers back to this record, so the record must stay alive as long as the
        // calculator, or a module that owns it, is in use.
        std::unique_ptr<ChallengePointCalculator<HeroAbilityLevelChallengePointsContext>> GetCalculator()
            const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<LevelHeroAbilityChallengePointsSettings>(
                       "LevelHeroAbilityChallengePointsSettings")
                .Base<ChallengePointsSettings<HeroAbilityLevelChallengePointsContext>>()
                .Field("AbilityUpgradePoints", &LevelHeroAbilityChallengePointsSettings::AbilityUpgradePoints);
        }
    };

    class LevelHeroAbilityChallengePointCalculator final
        : public ChallengePointCalculator<HeroAbilityLevelChallengePointsContext>
    {
    public:
        // A tier listed twice, or a level listed twice within a tier, is std::invalid_argument.
        explicit LevelHeroAbilityChallengePointCalculator(const LevelHeroAbilityChallengePointsSettings& settings);
        // 0 for an ability without a tier, or a tier or level the table lacks.
        int32_t GetPoints(const HeroAbilityLevelChallengePointsContext& context) const override;
        // The table as the designer listed it, for the screen.
        const std::vector<AbilityTierLevels>& AbilityUpgradePoints() const { return m_Settings.AbilityUpgradePoints; }

    private:
        // Kept for AbilityUpgradePoints(). Edits to the record after construction would show in
        // that list but not in the points, which come from the map below.
        const LevelHeroAbilityChallengePointsSettings& m_Settings;
        // Tier first, then level. If one tier has 5 points at level 2 and another has 8 at level
        // 2, both entries live side by side, because a level is compared only with others of its
        // own tier.
        std::map<int32_t, std::map<int32_t, int32_t>> m_TierLevelPoints;
    };

    // Points per unit of a listed currency, times the count.
    class CurrencyObtainedChallengePointSettings final
        : public ChallengePointsSettings<CurrencyObtainedChallengePointsContext>
    {
    public:
        KORVEL_SETTING(CurrencyObtainedChallengePointSettings,
                       ChallengePointsSettings<CurrencyObtainedChallengePointsContext>);

        // Reuses the currency change type as a table row: its currency is the key and its amount
        // the points for one unit.
        std::vector<Korvel::Framework::Currencies::CurrencyChange> CurrencyPoints;

        std::unique_ptr<ChallengePointCalculator<CurrencyObtainedChallengePointsContext>> GetCalculator()
            const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<CurrencyObtainedChallengePointSettings>(
                       "CurrencyObtainedChallengePointSettings")
                .Base<ChallengePointsSettings<CurrencyObtainedChallengePointsContext>>()
                .Field("CurrencyPoints", &CurrencyObtainedChallengePointSettings::CurrencyPoints);
        }
    };

    class CurrencyObtainedChallengePointCalculator final
        : public ChallengePointCalculator<CurrencyObtainedChallengePointsContext>
    {
    public:
        explicit CurrencyObtainedChallengePointCalculator(const CurrencyObtainedChallengePointSettings& settings);
        // Multiplies the count by the points per unit: at 2 points per unit, a count of 50 gives
        // 100.
        int32_t GetPoints(const CurrencyObtainedChallengePointsContext& context) const override;

    private:
        std::map<int32_t, int32_t> m_CurrencySetup;
    };

    // Points by the class of a finished dungeon. The number of dungeons plays no part, as the
    // context stands for a single finish.
    class DungeonClassChallengePointsSettings final : public ChallengePointsSettings<DungeonClassChallengePointsContext>
    {
    public:
        KORVEL_SETTING(DungeonClassChallengePointsSettings,
                       ChallengePointsSettings<DungeonClassChallengePointsContext>);

        std::vector<DungeonClassPoints> ClassPoints;

        std::unique_ptr<ChallengePointCalculator<DungeonClassChallengePointsContext>> GetCalculator() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<DungeonClassChallengePointsSettings>("DungeonClassChallengePointsSettings")
                .Base<ChallengePointsSettings<DungeonClassChallengePointsContext>>()
                .Field("ClassPoints", &DungeonClassChallengePointsSettings::ClassPoints);
        }
    };

    class DungeonClassChallengePointCalculator final
        : public ChallengePointCalculator<DungeonClassChallengePointsContext>
    {
    public:
        explicit DungeonClassChallengePointCalculator(const DungeonClassChallengePointsSettings& settings);
        int32_t GetPoints(const DungeonClassChallengePointsContext& context) const override;

    private:
        // Keyed by the enum value itself; the constructor fills it from ClassPoints and refuses a
        // class listed twice.
        std::map<Map::DungeonClass, int32_t> m_Setup;
    };

    // Points for a won and for a lost arena fight.
    class ArenaFightChallengePointsSettings final : public ChallengePointsSettings<ArenaFightChallengePointsContext>
    {
    public:
        KORVEL_SETTING(ArenaFightChallengePointsSettings, ChallengePointsSettings<ArenaFightChallengePointsContext>);

        // Both values start at 0, so an outcome the record leaves unset brings no points.
        int32_t WinPoints = 0;
        int32_t LosePoints = 0;

        std::unique_ptr<ChallengePointCalculator<ArenaFightChallengePointsContext>> GetCalculator() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = ArenaFightChallengePointsSettings;
            return Engine::Reflect::Record<T>("ArenaFightChallengePointsSettings")
                .Base<ChallengePointsSettings<ArenaFightChallengePointsContext>>()
                .Field("WinPoints", &T::WinPoints)
                .Field("LosePoints", &T::LosePoints);
        }
    };

    class ArenaFightChallengePointCalculator final : public ChallengePointCalculator<ArenaFightChallengePointsContext>
    {
    public:
        // Copies the two numbers, so this calculator does not need the record afterwards. There is
        // no table and so no duplicate check, and construction cannot fail on the data.
        explicit ArenaFightChallengePointCalculator(const ArenaFightChallengePointsSettings& settings)
            : m_WinPoints(settings.WinPoints), m_LosePoints(settings.LosePoints)
        {
        }
        int32_t GetPoints(const ArenaFightChallengePointsContext& context) const override
        {
            // The two values are alternatives: with 10 for a win and 3 for a loss, a won fight
            // gives 10, not 13.
            return context.Win ? m_WinPoints : m_LosePoints;
        }

    private:
        int32_t m_WinPoints;
        int32_t m_LosePoints;
    };

    // Points by the opened chest's type.
    class ChestTypeChallengePointsSettings final : public ChallengePointsSettings<ChestChallengePointsContext>
    {
    public:
        KORVEL_SETTING(ChestTypeChallengePointsSettings, ChallengePointsSettings<ChestChallengePointsContext>);

        // Lists chest types, not single chests; which chests count at all is for the module to
        // decide.
        std::vector<ChestTypePoints> TypePoints;

        std::unique_ptr<ChallengePointCalculator<ChestChallengePointsContext>> GetCalculator() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<ChestTypeChallengePointsSettings>("ChestTypeChallengePointsSettings")
                .Base<ChallengePointsSettings<ChestChallengePointsContext>>()
                .Field("TypePoints", &ChestTypeChallengePointsSettings::TypePoints);
        }
    };

    class ChestTypeChallengePointsCalculator final : public ChallengePointCalculator<ChestChallengePointsContext>
    {
    public:
        explicit ChestTypeChallengePointsCalculator(const ChestTypeChallengePointsSettings& settings);
        // Goes from the context's chest to its type and looks that up, so chests of one type are
        // worth the same.
        int32_t GetPoints(const ChestChallengePointsContext& context) const override;

    private:
        // Chest types are assets, known by their identity.
        std::map<const Korvel::Framework::MetaRewards::RewardChest::RewardChestType*, int32_t> m_Points;
    };

    // Points by map object type, with a building-type table that wins over it.
    class MapInteractableTypePointsSettings final : public ChallengePointsSettings<MapInteractableTypePointsContext>
    {
    public:
        KORVEL_SETTING(MapInteractableTypePointsSettings, ChallengePointsSettings<MapInteractableTypePointsContext>);

        std::vector<MapInetractableTypePoints> Types;
        // For an object with a building type listed here, this value replaces the one from Types
        // and is not added to it. With 5 for Other and 20 for Castle, an object of type Other that
        // is a castle gives 20, and one without a building type gives 5.
        std::vector<MapInetractableBuldingTypePoints> BuildingTypesOveride;

        // As with the hero ability record, the calculator keeps a reference to this record, which
        // has to outlive it.
        std::unique_ptr<ChallengePointCalculator<MapInteractableTypePointsContext>> GetCalculator() const override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            using T = MapInteractableTypePointsSettings;
            return Engine::Reflect::Record<T>("MapInteractableTypePointsSettings")
                .Base<ChallengePointsSettings<MapInteractableTypePointsContext>>()
                .Field("Types", &T::Types)
                .Field("BuildingTypesOveride", &T::BuildingTypesOveride);
        }
    };

    class MapInteractableTypeCalculator final : public ChallengePointCalculator<MapInteractableTypePointsContext>
    {
    public:
        // Builds both maps. Duplicates are looked for in each table separately, as the two have
        // different key types and cannot clash with each other.
        explicit MapInteractableTypeCalculator(const MapInteractableTypePointsSettings& settings);
        int32_t GetPoints(const MapInteractableTypePointsContext& context) const override;
        // Gives access to both tables as the designer listed them, in their original order, which
        // the maps do not keep.
        const MapInteractableTypePointsSettings& Settings() const { return m_Settings; }

    private:
        const MapInteractableTypePointsSettings& m_Settings;
        std::map<Map::Interactables::MapInetractableType, int32_t> m_Points;
        std::map<Map::Interactables::InteractableBuildingType, int32_t> m_BuildingPoints;
    };
} // namespace Scripts::Runtime::Challenges

// The row structs have no Describe of their own, so they are described by specialising the
// reflection template. That has to happen outside the Challenges namespace, since a specialisation
// may only be declared in a namespace that encloses the template, and before any use that would
// instantiate the general template.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::RarityCount>()
{
    using T = Scripts::Runtime::Challenges::RarityCount;
    return Record<T>("RarityCount").Field("Key", &T::Key).Field("Value", &T::Value);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::LevelPoints>()
{
    using T = Scripts::Runtime::Challenges::LevelPoints;
    return Record<T>("LevelPoints").Field("Level", &T::Level).Field("Points", &T::Points);
}

// Points is itself a list of LevelPoints rows, so this description builds on the one for
// LevelPoints above.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::AbilityTierLevels>()
{
    using T = Scripts::Runtime::Challenges::AbilityTierLevels;
    return Record<T>("AbilityTierLevels").Field("Tier", &T::Tier).Field("Points", &T::Points);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::DungeonClassPoints>()
{
    using T = Scripts::Runtime::Challenges::DungeonClassPoints;
    return Record<T>("DungeonClassPoints").Field("Class", &T::Class).Field("Points", &T::Points);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::ChestTypePoints>()
{
    using T = Scripts::Runtime::Challenges::ChestTypePoints;
    return Record<T>("ChestTypePoints").Field("Type", &T::Type).Field("Points", &T::Points);
}

template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::MapInetractableTypePoints>()
{
    using T = Scripts::Runtime::Challenges::MapInetractableTypePoints;
    return Record<T>("MapInetractableTypePoints").Field("Type", &T::Type).Field("Points", &T::Points);
}

// The reflected name repeats the struct's spelling letter for letter; the two are independent, so
// a rename of the struct does not carry over to the string.
template <> constexpr auto Engine::Reflect::Describe<Scripts::Runtime::Challenges::MapInetractableBuldingTypePoints>()
{
    using T = Scripts::Runtime::Challenges::MapInetractableBuldingTypePoints;
    return Record<T>("MapInetractableBuldingTypePoints").Field("Type", &T::Type).Field("Points", &T::Points);
}
