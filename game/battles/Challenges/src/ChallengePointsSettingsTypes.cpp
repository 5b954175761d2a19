/*
 * Prices challenge events in points. Each settings record hands out a calculator through
 * GetCalculator. The calculators that work from tables turn the record's entry lists into maps in
 * their constructors, so a key listed twice throws while the calculator is being built, before any
 * event is priced. GetPoints then takes a context describing one event, finds the matching entry
 * and returns its points, multiplied by the context's count for cards and currencies. An event the
 * tables don't list is worth 0 and is not an error.
 */
#include "game/Challenges/Points/ChallengePointsSettingsTypes.h"

#include "engine/core/MathCs.h"
#include "framework/MetaRewards/RewardChest/RewardChest.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Challenges
{
    namespace
    {
        // One table per calculator; a key listed twice is a settings error that names it.
        template <typename TKey, typename TEntries, typename TKeyOf, typename TValueOf>
        std::map<TKey, int32_t> BuildTable(const TEntries& entries, TKeyOf keyOf, TValueOf valueOf, const char* table)
        {
            // The map is filled completely before it is returned, so a duplicate leaves no
            // half-built calculator behind.
            std::map<TKey, int32_t> built;
            for (const auto& entry : entries)
            {
                const TKey key = keyOf(entry);
                // emplace leaves an existing key alone and reports false, which is how the
                // duplicate is noticed; operator[] would let the later entry silently replace the
                // earlier one. The cast to int64_t lets enum keys and integer keys share one
                // message.
                if (!built.emplace(key, valueOf(entry)).second)
                    throw std::invalid_argument(std::string(table) + " lists the key " +
                                                std::to_string(static_cast<int64_t>(key)) + " twice");
            }
            return built;
        }

        // A missing key and a key listed with 0 points give the same result. Callers that must
        // tell the two apart have to search the map themselves, as MapInteractableTypeCalculator
        // does for buildings.
        template <typename TKey> int32_t Lookup(const std::map<TKey, int32_t>& table, TKey key)
        {
            auto found = table.find(key);
            return found != table.end() ? found->second : 0;
        }
    } // namespace

    std::unique_ptr<ChallengePointCalculator<CardCountChallengePointsContext>> RarityCardChallengePointsSettings::
        GetCalculator() const
    {
        return std::make_unique<RarityCountCardChallengePointCalculator>(*this);
    }

    // An entry without a rarity is filed under -1, so one such entry is tolerated, while two
    // collide and throw as a duplicate. The value is made a whole number here, before GetPoints
    // multiplies it by the card count: an entry of 1.5 counts as 1, so four cards earn 4 points,
    // not 6.
    RarityCountCardChallengePointCalculator::RarityCountCardChallengePointCalculator(
        const RarityCardChallengePointsSettings& settings)
        : m_RarityCounts(BuildTable<int32_t>(
              settings.Counts, [](const RarityCount& entry) { return entry.Key ? entry.Key->Value : -1; },
              [](const RarityCount& entry) { return Engine::MathCs::TruncToInt(entry.Value); }, "Counts"))
    {
    }

    // Points per card of this rarity times the number of cards: a rarity listed at 5 with a count
    // of 3 gives 15.
    int32_t RarityCountCardChallengePointCalculator::GetPoints(const CardCountChallengePointsContext& context) const
    {
        if (context.Rarity == nullptr)
            return 0;
        return Lookup(m_RarityCounts, context.Rarity->Value) * context.Count;
    }

    std::unique_ptr<ChallengePointCalculator<CardLevelChallengePointsContext>> LevelCardChallengePointsSettings::
        GetCalculator() const
    {
        return std::make_unique<LevelCardChallengePointCalculator>(*this);
    }

    LevelCardChallengePointCalculator::LevelCardChallengePointCalculator(
        const LevelCardChallengePointsSettings& settings)
        : m_LevelCounts(BuildTable<int32_t>(
              settings.Points, [](const LevelPoints& entry) { return entry.Level; },
              [](const LevelPoints& entry) { return entry.Points; }, "Points"))
    {
    }

    // Prices the level a card has reached. The table has one row of levels for cards of different
    // rarities, so the level is first shifted by rarity and then capped at the end of the table.
    int32_t LevelCardChallengePointCalculator::GetPoints(const CardLevelChallengePointsContext& context) const
    {
        int32_t level = context.Level;
        // Rarity value 1 adds nothing and each higher value moves the card one level up: level 2
        // at rarity value 3 is looked up as 2 + 3 - 1 = 4. Heroes, and cards without a rarity,
        // keep their plain level.
        if (context.Card != CardType::Hero && context.Rarity != nullptr)
            level += context.Rarity->Value - 1;
        // The cap is the number of entries minus one, which is the highest level only when the
        // table runs from 0 without gaps. With levels 0 to 10 there are 11 entries, last is 10,
        // and a shifted level of 12 is paid as level 10. An empty table gives -1, which Lookup
        // doesn't find, so the result is 0.
        const int32_t last = static_cast<int32_t>(m_LevelCounts.size()) - 1;
        return Lookup(m_LevelCounts, std::min(level, last));
    }

    std::unique_ptr<ChallengePointCalculator<HeroAbilityLevelChallengePointsContext>>
    LevelHeroAbilityChallengePointsSettings::GetCalculator() const
    {
        return std::make_unique<LevelHeroAbilityChallengePointCalculator>(*this);
    }

    // Builds a table of tables: tier value first, then level within that tier. The same level may
    // appear under different tiers, but only once within one tier.
    LevelHeroAbilityChallengePointCalculator::LevelHeroAbilityChallengePointCalculator(
        const LevelHeroAbilityChallengePointsSettings& settings)
        : m_Settings(settings)
    {
        for (const AbilityTierLevels& entry : settings.AbilityUpgradePoints)
        {
            // Entries without a tier share the key -1, so a second one is refused by the check
            // below. GetPoints returns early for abilities without a tier and doesn't reach this
            // key through a missing tier.
            const int32_t tier = entry.Tier ? entry.Tier->TierValue : -1;
            auto levels = BuildTable<int32_t>(
                entry.Points, [](const LevelPoints& level) { return level.Level; },
                [](const LevelPoints& level) { return level.Points; }, "Points");
            if (!m_TierLevelPoints.emplace(tier, std::move(levels)).second)
                throw std::invalid_argument("AbilityUpgradePoints lists the tier " + std::to_string(tier) + " twice");
        }
    }

    // Unlike card levels, the ability level is neither shifted nor capped: a level beyond the
    // tier's list earns 0, as does a tier that isn't listed.
    int32_t LevelHeroAbilityChallengePointCalculator::GetPoints(
        const HeroAbilityLevelChallengePointsContext& context) const
    {
        if (context.Ability == nullptr || !context.Ability->Tier)
            return 0;
        auto tier = m_TierLevelPoints.find(context.Ability->Tier->TierValue);
        return tier != m_TierLevelPoints.end() ? Lookup(tier->second, context.Level) : 0;
    }

    std::unique_ptr<ChallengePointCalculator<CurrencyObtainedChallengePointsContext>>
    CurrencyObtainedChallengePointSettings::GetCalculator() const
    {
        return std::make_unique<CurrencyObtainedChallengePointCalculator>(*this);
    }

    // Currencies are keyed by their id and not by pointer, and GetPoints uses the same id for its
    // lookup. An entry with no currency goes under -1.
    CurrencyObtainedChallengePointCalculator::CurrencyObtainedChallengePointCalculator(
        const CurrencyObtainedChallengePointSettings& settings)
        : m_CurrencySetup(BuildTable<int32_t>(
              settings.CurrencyPoints,
              [](const Korvel::Framework::Currencies::CurrencyChange& entry)
              { return entry.Currency ? entry.Currency->Id() : -1; },
              [](const Korvel::Framework::Currencies::CurrencyChange& entry) { return entry.Value; }, "CurrencyPoints"))
    {
    }

    int32_t CurrencyObtainedChallengePointCalculator::GetPoints(
        const CurrencyObtainedChallengePointsContext& context) const
    {
        if (context.Currency == nullptr)
            return 0;
        // The listed value is the price of one unit, so a currency listed at 2 with a count of 50
        // gives 100 points.
        return Lookup(m_CurrencySetup, context.Currency->Id()) * context.Count;
    }

    std::unique_ptr<ChallengePointCalculator<DungeonClassChallengePointsContext>> DungeonClassChallengePointsSettings::
        GetCalculator() const
    {
        return std::make_unique<DungeonClassChallengePointCalculator>(*this);
    }

    DungeonClassChallengePointCalculator::DungeonClassChallengePointCalculator(
        const DungeonClassChallengePointsSettings& settings)
        : m_Setup(BuildTable<Map::DungeonClass>(
              settings.ClassPoints, [](const DungeonClassPoints& entry) { return entry.Class; },
              [](const DungeonClassPoints& entry) { return entry.Points; }, "ClassPoints"))
    {
    }

    // A flat amount per dungeon class; no count is involved.
    int32_t DungeonClassChallengePointCalculator::GetPoints(const DungeonClassChallengePointsContext& context) const
    {
        return Lookup(m_Setup, context.Class);
    }

    std::unique_ptr<ChallengePointCalculator<ArenaFightChallengePointsContext>> ArenaFightChallengePointsSettings::
        GetCalculator() const
    {
        return std::make_unique<ArenaFightChallengePointCalculator>(*this);
    }

    std::unique_ptr<ChallengePointCalculator<ChestChallengePointsContext>> ChestTypeChallengePointsSettings::
        GetCalculator() const
    {
        return std::make_unique<ChestTypeChallengePointsCalculator>(*this);
    }

    ChestTypeChallengePointsCalculator::ChestTypeChallengePointsCalculator(
        const ChestTypeChallengePointsSettings& settings)
    {
        // This map is filled by its own loop because BuildTable's message needs a key that
        // converts to an integer. Here the message names the type by its Key() instead.
        for (const ChestTypePoints& entry : settings.TypePoints)
            if (!m_Points.emplace(entry.Type.Get(), entry.Points).second)
                throw std::invalid_argument("TypePoints lists the chest type " + entry.Type.Key() + " twice");
    }

    int32_t ChestTypeChallengePointsCalculator::GetPoints(const ChestChallengePointsContext& context) const
    {
        if (context.Chest == nullptr)
            return 0;
        // The lookup goes through Get(), as the constructor does; both sides must use the same
        // form of the type or nothing would match.
        auto found = m_Points.find(context.Chest->Type.Get());
        return found != m_Points.end() ? found->second : 0;
    }

    std::unique_ptr<ChallengePointCalculator<MapInteractableTypePointsContext>> MapInteractableTypePointsSettings::
        GetCalculator() const
    {
        return std::make_unique<MapInteractableTypeCalculator>(*this);
    }

    // Two independent tables: one for object types and one for building types that takes
    // precedence over it. Duplicates are checked within each table separately.
    MapInteractableTypeCalculator::MapInteractableTypeCalculator(const MapInteractableTypePointsSettings& settings)
        : m_Settings(settings), m_Points(BuildTable<Map::Interactables::MapInetractableType>(
                                    settings.Types, [](const MapInetractableTypePoints& entry) { return entry.Type; },
                                    [](const MapInetractableTypePoints& entry) { return entry.Points; }, "Types")),
          m_BuildingPoints(BuildTable<Map::Interactables::InteractableBuildingType>(
              settings.BuildingTypesOveride, [](const MapInetractableBuldingTypePoints& entry) { return entry.Type; },
              [](const MapInetractableBuldingTypePoints& entry) { return entry.Points; }, "BuildingTypesOveride"))
    {
    }

    int32_t MapInteractableTypeCalculator::GetPoints(const MapInteractableTypePointsContext& context) const
    {
        // A listed building type decides the points alone, even when it is listed with 0; going
        // through Lookup would make that 0 look like a missing entry. With an object type worth 10
        // and its building listed at 25, the result is 25, not 35. A building that isn't listed
        // falls back to the 10 of its object type.
        if (context.BuildingType.has_value())
            if (auto found = m_BuildingPoints.find(*context.BuildingType); found != m_BuildingPoints.end())
                return found->second;
        return Lookup(m_Points, context.ObjectType);
    }
} // namespace Scripts::Runtime::Challenges
