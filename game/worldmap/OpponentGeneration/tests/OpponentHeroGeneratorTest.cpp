/*
 * Checks the weighted pool, the generated hero's stats, rank and abilities, and the spell book
 * built from spells with levels. Scripted draws pin down which item or stat a draw selects, while
 * the ability levels are checked as frequencies over a seeded run. Heroes are made in memory with
 * chosen stats, maxima and ranks, and the generated hero is compared with them.
 */
#include "game/OpponentGeneration/OpponentHeroGenerator.h"
#include "game/OpponentGeneration/RandomLevelSpellBookGenerator.h"

#include "OpponentBuildersFixture.h"
#include "framework/Core/Randomization/SeedRandom.h"
#include "game/Spells/SpellCard.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

using namespace Scripts::AI::Opponents;
using namespace OpponentBuildersTests;
namespace Players = External_Assets::HexCombat::Scripts::Core::Players;

namespace
{
    // The tests compare sums because they check how many points were handed out, not which stat a
    // draw gave them to.
    int32_t StatSum(const Players::HeroStats& stats)
    {
        return stats.Attack + stats.Defense + stats.Luck + stats.Leadership + stats.Magic;
    }

    struct HeroGeneratorTest : ::testing::Test
    {
        ScriptedRandom random;

        // Abilities get ids from 1 and unlock ranks from 0, so three abilities open at ranks 0, 1
        // and 2. Stats are set on the card's hero, and the generator must not change them.
        static Players::HeroCardReference MakeHero(Players::HeroStats stats, Players::HeroStats maxima,
                                                   int32_t startingRank = 1, int32_t maxRank = 7, int32_t abilities = 0)
        {
            auto hero = std::make_shared<Players::Hero>();
            hero->SetId(300);
            hero->Stats = stats;
            hero->MaxsStats = maxima;
            hero->StartingRank = startingRank;
            hero->MaxRank = maxRank;
            for (int32_t i = 0; i < abilities; ++i)
            {
                auto setup = std::make_shared<Players::HeroAbilitySetup>();
                setup->HeroAbilityId = i + 1;
                setup->UnlockRank = i;
                hero->AddAbility(setup);
            }
            return Players::HeroCardReference(hero);
        }
    };
} // namespace

TEST(WeightedPoolTest, DrawsTheFirstItemWhoseRunningWeightPassesTheDraw)
{
    ScriptedRandom random;
    // The running weights are 1, 3, 3 and 6. Draw 0 gives item 1, draws 1 and 2 give item 2, and
    // draws 3 to 5 give item 3. The item of weight 0 adds nothing to the sum, so no draw can reach
    // it.
    Scripts::Runtime::Map::WeightedPoolWithReplacement<int32_t> pool(&random, {{1, 1}, {2, 2}, {0, 0}, {3, 3}});
    EXPECT_EQ(pool.TotalWeight(), 6);
    struct Case
    {
        int32_t draw, expected;
    };
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{5, 3}})
    {
        random.Ints = {c.draw};
        EXPECT_EQ(pool.Get(), c.expected) << "draw " << c.draw;
        // The upper bound asked for is the total weight and is exclusive, which makes 5 the
        // highest draw of interest.
        EXPECT_EQ(random.Asked.back(), std::make_pair(0, 6));
    }
}

TEST_F(HeroGeneratorTest, StatPointsFollowTheLevelAndStopWhenEveryStatIsFull)
{
    // The 5 is the number of stat points per level above the first: level 3 gives 2 x 5 = 10,
    // while levels 1 and 0 give none.
    OpponentHeroGenerator generator(&random, 5);
    const Players::HeroStats room{1, 1, 1, 1, 1};
    const Players::HeroStats maxima{20, 20, 20, 20, 20};
    struct Case
    {
        int32_t level, expectedPoints;
    };
    for (const Case c : {Case{1, 0}, Case{0, 0}, Case{3, 10}})
    {
        const auto hero = generator.GenerateHero({MakeHero(room, maxima)}, c.level, 1, nullptr);
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(StatSum(hero->Hero()->Stats) - StatSum(room), c.expectedPoints) << "level " << c.level;
        EXPECT_EQ(hero->Level(), c.level);
    }

    random.Asked.clear();
    // The null random makes the generator use the one it was constructed with, which is why the
    // draws are counted on random.
    const auto full = generator.GenerateHero({MakeHero(maxima, maxima)}, 3, 1, nullptr);
    EXPECT_EQ(StatSum(full->Hero()->Stats), StatSum(maxima));
    // Level 3 would grant 10 points, but no stat can take one. The generator gives up after 51
    // draws, without which it would draw forever.
    EXPECT_EQ(random.CountAsked(1, 6), 51u);
}

TEST_F(HeroGeneratorTest, StatPointsSkipFullStats)
{
    OpponentHeroGenerator generator(&random, 5);
    // Attack is full: the draws of 1 are retried until another stat takes the point.
    random.Ints = {1, 1, 2, 2, 2, 2, 2};
    const auto hero = generator.GenerateHero({MakeHero({5, 0, 0, 0, 0}, {5, 9, 9, 9, 9})}, 2, 1, &random);
    EXPECT_EQ(hero->Hero()->Stats.Attack, 5);
    EXPECT_EQ(hero->Hero()->Stats.Defense, 5);
    EXPECT_EQ(StatSum(hero->Hero()->Stats), 10);
}

TEST_F(HeroGeneratorTest, RankIsClampedToTheHerosRanksAndTheCardIsFreshlyOwned)
{
    OpponentHeroGenerator generator(&random, 5);
    struct Case
    {
        int32_t asked, expected;
    };
    // The hero has ranks 2 to 5, so 0 and -1 are raised to 2 and 9 is lowered to 5.
    for (const Case c : {Case{0, 2}, Case{3, 3}, Case{9, 5}, Case{-1, 2}})
    {
        const auto reference = MakeHero({}, {}, 2, 5);
        const auto hero = generator.GenerateHero({reference}, 4, c.asked, nullptr);
        EXPECT_EQ(hero->Rank(), c.expected) << "asked " << c.asked;
        EXPECT_EQ(hero->Count(), 1);
        ASSERT_NE(hero->UpgradeDetails(), nullptr);
        EXPECT_EQ(hero->UpgradeDetails()->MaxLevel(), 100);
        // The generated hero plays a clone: the card's own stats stay as they were.
        EXPECT_NE(hero->Hero(), reference.GetHero().get());
    }
    // Without a hero to choose from the result is null, so a caller has to check it.
    EXPECT_EQ(generator.GenerateHero({}, 4, 1, nullptr), nullptr);
}

TEST_F(HeroGeneratorTest, AbilitiesOfTheRankAreUnlockedAtWeightedLevels)
{
    // A fixed seed keeps the frequencies the same on every run, so the tolerance below cannot fail
    // by chance from one run to the next.
    Korvel::Framework::Core::Randomization::SeedRandom seeded(42);
    OpponentHeroGenerator generator(&seeded, 5);
    const auto reference = MakeHero({}, {}, 1, 7, 3);
    // Rank 1 opens the abilities unlocked at ranks 0 and 1.
    std::map<int32_t, int32_t> seen;
    // Counts ability levels, not heroes: 3000 heroes with two open abilities each give 6000
    // levels.
    const int32_t draws = 6000;
    for (int32_t i = 0; i < draws / 2; ++i)
    {
        const auto hero = generator.GenerateHero({reference}, 1, 1, nullptr);
        ASSERT_EQ(hero->Abilities.size(), 2u);
        for (const auto& ability : hero->Abilities)
        {
            EXPECT_TRUE(ability.Unlocked);
            ++seen[ability.AbilityLevel];
        }
    }
    const std::map<int32_t, int32_t> weights{{1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 2}, {7, 1}};
    // Equal sizes show that no level outside the table was drawn and none inside it is missing;
    // the lookup below would otherwise add an absent level as 0.
    ASSERT_EQ(seen.size(), weights.size());
    // The weights add up to 15, so level 3 is expected in 3 / 15 = 0.2 of the draws, give or take
    // 0.02.
    for (const auto& [level, weight] : weights)
        EXPECT_NEAR(static_cast<double>(seen[level]) / (draws / 2 * 2), weight / 15.0, 0.02) << "level " << level;
}

TEST(SpellBookGeneratorTest, SpellsComeAtTheirLevelsAndACardIsTakenOnce)
{
    auto card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
    card->SetId(50);
    Scripts::Cards::Spells::SpellCardStats level1;
    level1.ManaCost = 4;
    Scripts::Cards::Spells::SpellCardStats level2;
    level2.ManaCost = 7;
    card->SetLevelAtributes({level1, level2});
    auto spell = std::make_shared<Scripts::Runtime::Spells::HeroSpell>();
    spell->CardReference = Scripts::Cards::Spells::SpellCardReference(card);
    auto sameCard = std::make_shared<Scripts::Runtime::Spells::HeroSpell>();
    sameCard->CardReference = Scripts::Cards::Spells::SpellCardReference(card);

    RandomLevelSpellBookGenerator generator;
    // The null spell is skipped, and the last entry is dropped because its card is already in the
    // book. The first entry's level 2 stands, which selects the second stats record and its mana
    // cost of 7.
    const auto book = generator.GenerateSpellBook({{nullptr, 1}, {spell, 2}, {sameCard, 1}});
    ASSERT_EQ(book.Spells().size(), 1u);
    const auto& held = *book.Spells()[0];
    EXPECT_EQ(held.Level(), 2);
    EXPECT_EQ(held.ManaCost(), 7);
    EXPECT_EQ(held.CardId(), 50);
    EXPECT_EQ(held.Card, card);
}
