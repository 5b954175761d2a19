/*
 * Checks two conversions: a card count into a level, using a table of thresholds per rarity, and a
 * version text into one number.
 */
#include "game/UnitCards/MigrationHelper.h"

#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Korvel::Framework::MetaCards::CardsUgradeDetails;
using Korvel::Framework::MetaCards::GameCardRarity;
using Scripts::Utils::MigrationHelper;
using Scripts::Utils::SettingsConstants;

namespace
{
    TEST(MigrationHelperTest, LevelCountsTheReachedEntries)
    {
        Engine::Testing::HeadlessRuntime runtime;
        auto common = std::make_shared<GameCardRarity>();
        common->Value = 1;
        CardsUgradeDetails table;
        table.RarityUpgrades.resize(1);
        table.RarityUpgrades[0].Rarity = common;
        // The first numbers are total counts. The level is 1 plus the thresholds reached: 9 passes
        // 2 and 4 and gives 3, and 37 passes the three and stays at 4.
        table.RarityUpgrades[0].LevelDetails = {{2, 0}, {4, 0}, {10, 0}};

        const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {9, 3}, {10, 4}, {37, 4}};
        for (const auto& [count, level] : cases)
            EXPECT_EQ(MigrationHelper::GetCardLevelFromCount(1, count, table), level) << count;
        // The table has no entry for rarity 5, so even a large count stays at level 1.
        EXPECT_EQ(MigrationHelper::GetCardLevelFromCount(5, 37, table), 1);
    }

    TEST(MigrationHelperTest, VersionNumbers)
    {
        // Digits are joined and other characters skipped, so 1.12.3 reads as 1123 and v1.2-beta3
        // yields 12, without the 3 after the suffix.
        const std::pair<const char*, int> cases[] = {
            {"1.4.2", 142},
            {"1.12.3", 1123},
            {"2.0.40", 2040},
            {"1.10.0", 1100},
            {"1.9.9", 199},
            // Above the old 16-bit limit the number still reads.
            {"4.0.0.0.0", 40000},
            {"v1.2-beta3", 12},
            // No digits, or more than 32 bits: 0.
            {"beta", 0},
            {"", 0},
            {"99.999.999.999", 0},
        };
        for (const auto& [text, number] : cases)
            EXPECT_EQ(SettingsConstants::ParseAppVersion(text), number) << text;
        EXPECT_EQ(SettingsConstants::APP_VERSION(), 100);
    }
} // namespace
