/*
 * Checks how the unlock table answers questions about ranks, rarities and heroes. The fixture
 * builds a small table whose entries are deliberately out of order and repeat a rank, so the tests
 * can tell list order from rank order. A last test asks the same kinds of question of an empty
 * table.
 */
#include "game/UnitCards/CardUnlocking.h"

#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <memory>

using Korvel::Framework::MetaCards::GameCardRarity;
using Scripts::Cards::ArenaRankCards;
using Scripts::Cards::CardUnlocking;
using Scripts::Cards::UnitCard;
using Scripts::Cards::UnitCardReference;
using Scripts::Cards::Spells::SpellCard;
using Scripts::Cards::Spells::SpellCardReference;

namespace
{
    // Sets the rarity only on card types that have SetCardRarity. For others the argument is
    // dropped at compile time, which is why the heroes built below have no rarity.
    template <typename TCard> std::shared_ptr<TCard> Card(int32_t id, const std::shared_ptr<GameCardRarity>& rarity)
    {
        auto card = std::make_shared<TCard>();
        card->SetId(id);
        if constexpr (requires { card->SetCardRarity(rarity); })
            card->SetCardRarity(rarity);
        return card;
    }

    class CardUnlockingTest : public ::testing::Test
    {
    protected:
        CardUnlockingTest()
        {
            // The cards were created before this body runs, but they share these rarity objects,
            // so values set here reach them too.
            common->Value = 1;
            epic->Value = 3;
            // Rank 5 is listed before rank 2, and rank 3 twice.
            unlocking.RankUnlockCards = {
                ArenaRankCards{5, {UnitCardReference(knight)}, {}, {}},
                ArenaRankCards{2, {UnitCardReference(knight), UnitCardReference(archer)}, {}, {}},
                ArenaRankCards{3, {}, {SpellCardReference(bolt)}, {}},
                ArenaRankCards{3, {}, {}, {}},
            };
        }

        // Declared first, so it is built before the cards and the table and destroyed after them.
        Engine::Testing::HeadlessRuntime runtime;
        std::shared_ptr<GameCardRarity> common = std::make_shared<GameCardRarity>();
        std::shared_ptr<GameCardRarity> epic = std::make_shared<GameCardRarity>();
        std::shared_ptr<UnitCard> knight = Card<UnitCard>(101, common);
        std::shared_ptr<UnitCard> archer = Card<UnitCard>(102, common);
        // Has the same id as knight, so a lookup that mixed units and spells would return the
        // wrong rank.
        std::shared_ptr<SpellCard> bolt = Card<SpellCard>(101, epic);
        CardUnlocking unlocking;
    };

    TEST_F(CardUnlockingTest, TheFirstEntryNamingACardGivesItsRank)
    {
        // Unit 101 stands under rank 5 and rank 2; the rank 5 entry comes first in the list and
        // decides.
        EXPECT_EQ(unlocking.GetUnlockUnitRank(101), 5) << "the first matching entry, not the lowest rank";
        EXPECT_EQ(unlocking.GetUnlockUnitRank(102), 2);
        EXPECT_EQ(unlocking.GetUnlockSpellRank(101), 3) << "spell and unit ids are apart";
        EXPECT_EQ(unlocking.GetUnlockUnitRank(999), CardUnlocking::NeverUnlocked);
        EXPECT_EQ(unlocking.GetUnlockSpellRank(102), CardUnlocking::NeverUnlocked);
    }

    TEST_F(CardUnlockingTest, RankLookupsFollowTheListOrder)
    {
        // Addresses are compared to prove that the first of the two rank 3 entries is returned,
        // not a copy or the second one.
        EXPECT_EQ(unlocking.GetRankUnlocks(3), &unlocking.RankUnlockCards[2]);
        EXPECT_EQ(unlocking.GetRankUnlocks(4), nullptr);
        const auto upToThree = unlocking.GetUnlockedCardsToRank(3);
        // The entries of rank 2, 3 and 3 qualify. The rank 5 entry is passed over although it
        // heads the list, so the search must not stop at the first rank that is too high.
        ASSERT_EQ(upToThree.size(), 3u);
        EXPECT_EQ(upToThree[0]->Rank, 2);
        EXPECT_EQ(upToThree[1]->Rank, 3);

        // Common units first appear at rank 2, so the rarity is open at 2 and closed at 1.
        EXPECT_TRUE(unlocking.IsUnitRarityUnlocked(*common, 2));
        EXPECT_FALSE(unlocking.IsUnitRarityUnlocked(*common, 1));
        EXPECT_FALSE(unlocking.IsUnitRarityUnlocked(*epic, 10)) << "only a spell card is epic";
        EXPECT_TRUE(unlocking.IsSpellRarityUnlocked(*epic, 3));
    }

    TEST_F(CardUnlockingTest, HeroesAreListedEntryByEntryUpToTheRank)
    {
        using External_Assets::HexCombat::Scripts::Core::Players::Hero;
        using External_Assets::HexCombat::Scripts::Core::Players::HeroCardReference;
        auto lord = Card<Hero>(1, epic);
        auto witch = Card<Hero>(2, common);
        // Slots 1 and 2 of the table are the rank 2 entry and the first rank 3 entry. Rank 3
        // therefore collects lord, then lord and witch.
        unlocking.RankUnlockCards[1].HeroCards = {HeroCardReference(lord)};
        unlocking.RankUnlockCards[2].HeroCards = {HeroCardReference(lord), HeroCardReference(witch)};

        const auto heroes = unlocking.GetUnlockedHeroCards(3);
        ASSERT_EQ(heroes.size(), 3u) << "a hero named by two reached entries is listed twice";
        EXPECT_EQ(heroes[0].Id(), 1);
        EXPECT_EQ(heroes[2].Id(), 2);
        EXPECT_TRUE(unlocking.GetUnlockedHeroCards(1).empty());
        EXPECT_EQ(unlocking.GetUnlockHeroRank(2), 3);
        EXPECT_FALSE(unlocking.IsHeroRarityUnlocked(*epic, 3)) << "these heroes have no rarity";
        EXPECT_EQ(heroes[0].FractionId(), -1);
    }

    // Pins the answers for a table without entries: empty lists, null, false and NeverUnlocked,
    // with no error raised even for a high rank.
    TEST(CardUnlockingEmptyTest, AnEmptyTableGivesEveryEmptyAnswer)
    {
        Engine::Testing::HeadlessRuntime runtime;
        const CardUnlocking empty;
        GameCardRarity rarity;
        EXPECT_TRUE(empty.GetUnlockedCardsToRank(100).empty());
        EXPECT_EQ(empty.GetUnlockUnitRank(1), CardUnlocking::NeverUnlocked);
        EXPECT_EQ(empty.GetRankUnlocks(0), nullptr);
        EXPECT_FALSE(empty.IsUnitRarityUnlocked(rarity, 100));
        EXPECT_FALSE(empty.IsUnlockedInCompetitions(1));
    }
} // namespace
