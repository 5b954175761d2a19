/*
 * Answers score questions about chests from ChestCompetitionsScores and turns a textual reward id
 * into the object a market slot holds. The slot's reward type decides how the text is read:
 * heroes, units and currencies go through ParseId as numbers, while avatars and chests are matched
 * by name through FirstNamed. Lookups take the first match, so the order of entries and pools
 * matters when there are duplicates. The settings themselves stay unchanged; only the slot passed
 * in is written.
 */
#include "game/Settings/CompetitionsSettings.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Scripts::Runtime::Settings
{
    namespace
    {
        // An integer written in decimal, with surrounding blanks and a sign allowed; none for
        // anything else, an overflow included.
        std::optional<int32_t> ParseId(std::string_view text)
        {
            const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
            while (!text.empty() && blank(text.front()))
                text.remove_prefix(1);
            while (!text.empty() && blank(text.back()))
                text.remove_suffix(1);
            // from_chars accepts a minus but no plus, so one leading plus is dropped here. "+7"
            // becomes 7, while "+-7" keeps its plus and is refused; dropping it would let the text
            // through as -7.
            if (text.size() > 1 && text.front() == '+' && text[1] != '-')
                text.remove_prefix(1);
            int32_t value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The end check refuses trailing text: "12a" parses as 12 but stops before the a, so
            // it gives no value.
            if (text.empty() || error != std::errc() || end != text.data() + text.size())
                return std::nullopt;
            return value;
        }

        // Searches the pools in the order given and skips empty links, so a name present in two
        // pools resolves to the earlier one. Null when no pool has it.
        template <typename T>
        std::shared_ptr<T> FirstNamed(const std::vector<const std::vector<Engine::AssetLink<T>>*>& pools,
                                      const std::string& name)
        {
            for (const auto* pool : pools)
                for (const auto& link : *pool)
                    if (link && link->Name() == name)
                        return link.Shared();
            return nullptr;
        }
    } // namespace

    // The match is on the id alone; the type name serves the warning. A result of 0 can mean a
    // missing entry as well as a stored 0.
    int32_t CompetitionsSettings::GetChestScore(int32_t chestId, std::string_view chestTypeName) const
    {
        for (const auto& entry : ChestCompetitionsScores)
            if (entry.Chest.Id() == chestId)
                return entry.Score;
        LoggingConfiguration::GetLogger<CompetitionsSettings>().Warning("No entry for chest '{}' (id:{}).",
                                                                        chestTypeName, chestId);
        return 0;
    }

    int32_t CompetitionsSettings::GetChestScore(std::string_view chestName) const
    {
        for (const auto& entry : ChestCompetitionsScores)
            if (entry.Chest.Name() == chestName)
                return entry.Score;
        LoggingConfiguration::GetLogger<CompetitionsSettings>().Warning("No entry for chest '{}'.", chestName);
        return 0;
    }

    // For a numeric type, text that ParseId refuses leaves the slot's earlier reward in place,
    // while a valid number that no pool has sets it to null. Avatars and chests are assigned in
    // either case, with null for an unknown name. Only the field that belongs to the slot's type
    // is touched.
    void CompetitionsSettings::FillRewardBasedOnType(Competitions::CompetitionMarketSlot& slot,
                                                     const std::string& rewardId) const
    {
        using Competitions::RewardType;
        switch (slot.RewardType)
        {
        case RewardType::Hero:
            if (const auto id = ParseId(rewardId))
            {
                slot.RewardHero = nullptr;
                for (const auto& hero : MonthlyMarketHeroPool)
                    if (hero.Id() == *id)
                    {
                        slot.RewardHero = hero.GetHero();
                        break;
                    }
            }
            break;
        case RewardType::Unit:
            if (const auto id = ParseId(rewardId))
            {
                slot.RewardUnit = nullptr;
                for (const auto& unit : MonthlyMarketUnitPool)
                    if (unit.Id() == *id)
                    {
                        slot.RewardUnit = unit.Asset();
                        break;
                    }
            }
            break;
        case RewardType::Currency:
            if (const auto id = ParseId(rewardId))
            {
                slot.RewardCurrency = nullptr;
                // Weekly currencies win over monthly ones with the same id. The null test keeps
                // the first match, since the loops run on to the end after it.
                for (const auto* pool : {&WeeklyMarketCurrencyPool, &MonthlyMarketCurrencyPool})
                    for (const auto& currency : *pool)
                        if (currency && currency->Id() == *id && slot.RewardCurrency == nullptr)
                            slot.RewardCurrency = currency.Shared();
            }
            break;
        case RewardType::Avatar:
            slot.RewardAvatar = FirstNamed<ProfileAvatarSettings>({&MonthlyMarketProfileAvatarPool}, rewardId);
            break;
        case RewardType::Chest:
        {
            // The four pools first, then the backups.
            const std::vector<Engine::AssetLink<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>> backups{
                BackupAvatarChest, BackupHeroChest, BackupUnitChest};
            slot.RewardChest = FirstNamed<Korvel::Framework::MetaRewards::RewardChest::RewardChestType>(
                {&WeeklyMarketChestHeroesPool, &WeeklyMarketChestUnitsPool, &MonthlyMarketChestHeroesPool,
                 &MonthlyMarketChestUnitsPool, &backups},
                rewardId);
            break;
        }
        }
    }

    // Scores below 1 are ignored: 0, 5 and 20 give {5, 20}. With no score of at least 1 the
    // starting values come back, so first is greater than second, which is how a caller can
    // recognise an empty range.
    std::pair<int32_t, int32_t> CompetitionsSettings::GetChestScoreRange() const
    {
        std::pair<int32_t, int32_t> range{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
        for (const auto& entry : ChestCompetitionsScores)
            if (entry.Score >= 1)
                range = {std::min(range.first, entry.Score), std::max(range.second, entry.Score)};
        return range;
    }
} // namespace Scripts::Runtime::Settings
