/*
 * Turns old copy counts into card levels with the upgrade table, and the build's version string
 * into one integer that is parsed on first use and then kept.
 */
#include "game/UnitCards/MigrationHelper.h"

#include "framework/Logging/LoggingConfiguration.h"

#include <cctype>
#include <charconv>
#include <string>

#ifndef ZELVAN_APP_VERSION
#error "The build sets ZELVAN_APP_VERSION"
#endif

namespace Scripts::Utils
{
    // Each Count is compared with the full number of copies; nothing is subtracted on the way.
    // With counts 2, 5 and 10, owning 6 copies passes two steps and gives level 3. The loop stops
    // at the first step not reached, so the steps must ascend. A rarity without a row gives level
    // 1.
    int32_t MigrationHelper::GetCardLevelFromCount(
        int32_t rarity, int32_t count, const Korvel::Framework::MetaCards::CardsUgradeDetails& upgradeDetails)
    {
        for (const auto& row : upgradeDetails.RarityUpgrades)
        {
            const auto* rowRarity = row.Rarity.Get();
            if (rowRarity == nullptr || rowRarity->Value != rarity)
                continue;
            int32_t level = 1;
            for (const auto& details : row.LevelDetails)
            {
                if (details.Count > count)
                    break;
                ++level;
            }
            return level;
        }
        return 1;
    }

    int32_t SettingsConstants::ParseAppVersion(std::string_view version)
    {
        std::string digits;
        bool inRun = false;
        for (char c : version)
        {
            if (c == '.')
                continue;
            // Text before the first digit is skipped and text after the digits ends the scan:
            // "v1.4.2-b3" gives 142.
            if (std::isdigit(static_cast<unsigned char>(c)) != 0)
            {
                digits.push_back(c);
                inRun = true;
            }
            else if (inRun)
                break;
        }
        int32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // A digit run too large for int32_t also ends up here.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        {
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<SettingsConstants>().Error(
                "The application version \"{}\" does not give a version number; using 0.", version);
            return 0;
        }
        return value;
    }

    int32_t SettingsConstants::APP_VERSION()
    {
        static const int32_t version = ParseAppVersion(ZELVAN_APP_VERSION);
        return version;
    }
} // namespace Scripts::Utils
