/*
 * Checks which heroes HeroCardsService previews as not owned, how those previews look, and which
 * heroes it lists as unlocked. The fixture lays out nine heroes with their arena, competition and
 * shop sources; a test adjusts the configuration, names or progress and then calls Open. Open
 * starts a heroes service first, since ownership comes from it, and hands it to the cards service.
 * The same heroes service is passed again to GetUnOwnedCards, as the last one the world opened.
 */
#include "HeroCardsFixture.h"

#include "framework/Core/Helpers/StringHelper.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/HeroCards/HeroCardsService.h"
#include "game/UnitCards/CardUnlocking.h"

#include <gtest/gtest.h>

#include <climits>

using namespace HeroCardsTests;
using Scripts::Cards::HeroCardsService;

namespace
{
    // Nine heroes over three factions and two rarities, listed out of faction order; the arena
    // unlocks hero 4 at rank 0 and hero 6 at rank 2, competitions unlock hero 9.
    class HeroCardsServiceTest : public ::testing::Test
    {
    protected:
        HeroCardsServiceTest()
        {
            struct Row
            {
                int32_t Id;
                const char* Name;
                bool Rare;
                int32_t Faction;
            };
            // Ids run from 1 to 9 in list order, so hero n is definitions[n - 1] throughout these
            // tests.
            const Row rows[] = {{1, "Ayla", false, 2}, {2, "Borin", true, 1}, {3, "Cato", false, 3},
                                {4, "Dara", true, 2},  {5, "Eli", false, 1},  {6, "Fenn", false, 2},
                                {7, "Gorm", true, 3},  {8, "Hale", false, 1}, {9, "Ivo", true, 3}};
            for (const Row& row : rows)
                definitions.push_back(world.AddHeroDefinition(row.Id, row.Name, row.Rare ? world.rare : world.common));
            // AddHeroDefinition gave every hero faction 1 by default; the row's faction replaces
            // it here.
            for (size_t i = 0; i < definitions.size(); ++i)
            {
                auto faction = std::make_shared<Scripts::Runtime::Heroes::Fraction>();
                faction->SetId(rows[i].Faction);
                definitions[i]->Fraction = faction;
            }
            // Hero 1 gets one ability for rank 1 and one for rank 2, so at rank 1 it has both an
            // unlocked and a locked ability.
            definitions[0]->SetAbilities(
                {HeroesWorld::Ability(11, 1, world.tier), HeroesWorld::Ability(12, 2, world.tier)});
            // Hero 9 is in the shop and also in the competition list below, so its preview must
            // carry both marks at once.
            definitions[8]->ShopOnly = true;

            Scripts::Cards::ArenaRankCards first;
            first.Rank = 0;
            first.HeroCards.emplace_back(definitions[3]);
            // Arena ranks count from 0, so the third arena has rank 2. Rank 1 has no entry, which
            // lets a test reach it without unlocking anything new.
            Scripts::Cards::ArenaRankCards third;
            third.Rank = 2;
            third.HeroCards.emplace_back(definitions[5]);
            unlocking->RankUnlockCards = {first, third};
            unlocking->CompetitionUnlockCards.emplace_back(std::shared_ptr<Scripts::Cards::GameCard>(definitions[8]));
            arena->_unlockConfig = unlocking;
            world.configuration.Arena = arena.get();
            // The starting heroes are the ones the player owns once the service has started: hero
            // 2 and hero 1 unless a test replaces the list before Open.
            world.configuration.StartingHeroes = {definitions[1], definitions[0]};
        }

        // Anything read at the start, such as the starting heroes, has to be set before this call.
        // Progress is passed as the world's own object, and the last test changes it afterwards.
        HeroCardsService& Open()
        {
            auto& heroes = world.Open();
            service.Initialize(world.configuration, world.progress, &heroes, *world.heroSettings);
            return service;
        }

        static std::vector<int32_t> Ids(const std::vector<Players::HeroCardReference>& references)
        {
            std::vector<int32_t> ids;
            for (const auto& reference : references)
                ids.push_back(reference.Id());
            return ids;
        }

        HeroesWorld world;
        std::vector<std::shared_ptr<Players::Hero>> definitions;
        std::shared_ptr<Scripts::Cards::CardUnlocking> unlocking =
            Engine::DataAsset::Create<Scripts::Cards::CardUnlocking>();
        std::shared_ptr<Configuration::ArenaConfiguration> arena =
            Engine::DataAsset::Create<Configuration::ArenaConfiguration>();
        HeroCardsService service;
    };
} // namespace

TEST_F(HeroCardsServiceTest, HeroesNotOwnedArePreviewedByFactionThenRarity)
{
    auto& cards = Open();
    const auto previews = cards.GetUnOwnedCards(*world.services.back());
    std::vector<int32_t> ids;
    for (const auto& preview : previews)
        ids.push_back(preview->Id());
    // Faction 1 gives 5 and 8, faction 2 gives Common 6 before Rare 4, and faction 3 gives Common
    // 3 before Rare 7 and 9. Heroes equal in both keep the order of the list.
    EXPECT_EQ(ids, (std::vector<int32_t>{5, 8, 6, 4, 3, 7, 9})) << "owned: 1 and 2";
    // Owning a hero takes it out of the previews, not out of the full list.
    EXPECT_EQ(cards.GetAll().size(), 9u);
}

TEST_F(HeroCardsServiceTest, APreviewIsTheHeroAsTheFirstCardWouldMakeIt)
{
    // Hero 1 is the one with abilities, so it is left out of the starting heroes to become a
    // preview.
    world.configuration.StartingHeroes = {definitions[1]};
    world.progress.State.ArenaProgres.MaxArenaReached = 1;
    const auto previews = Open().GetUnOwnedCards(*world.services.back());
    const auto ayla = std::find_if(previews.begin(), previews.end(), [](const auto& p) { return p->Id() == 1; });
    ASSERT_NE(ayla, previews.end());
    // The preview holds its card through a base type. The cast shows that it is a full player hero
    // and gives access to rank, mana and abilities.
    const auto* hero = dynamic_cast<const CardsPlayerHero*>((*ayla)->Card.get());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Level(), 1);
    EXPECT_EQ(hero->Rank(), 1);
    EXPECT_EQ(hero->CurrentMana(), 10);
    // The cap of 10 comes from the first Common row, so the preview has been given its rank's
    // upgrade details, which Create alone does not do.
    EXPECT_EQ(hero->UpgradeDetails()->MaxLevel(), 10);
    ASSERT_EQ(hero->Abilities.size(), 2u) << "every ability up to the top rank";
    EXPECT_TRUE(hero->Abilities[0].Unlocked);
    // The ability asks for rank 2 and the preview has rank 1: it is listed at level 1 but stays
    // locked.
    EXPECT_FALSE(hero->Abilities[1].Unlocked);
    EXPECT_EQ(hero->Abilities[1].AbilityLevel, 1);
}

TEST_F(HeroCardsServiceTest, APreviewTellsWhereItsHeroUnlocks)
{
    // Arena 1 lies between the two entries: hero 4 at rank 0 is within reach, hero 6 at rank 2 is
    // not.
    world.progress.State.ArenaProgres.MaxArenaReached = 1;
    const auto previews = Open().GetUnOwnedCards(*world.services.back());
    struct Expected
    {
        int32_t Id, UnlockRank;
        bool Unlocked, InCompetitions, InShop;
    };
    // INT_MAX stands for a hero in no arena entry, and such a hero is never unlocked here, even if
    // competitions or the shop offer it. Hero 3 has no source at all.
    const Expected expected[] = {
        {4, 0, true, false, false},
        {6, 2, false, false, false},
        {9, INT_MAX, false, true, true},
        {3, INT_MAX, false, false, false},
    };
    for (const Expected& e : expected)
    {
        const auto found =
            std::find_if(previews.begin(), previews.end(), [&e](const auto& p) { return p->Id() == e.Id; });
        // The iterator is dereferenced below, so a missing preview has to end the test here.
        ASSERT_NE(found, previews.end()) << e.Id;
        EXPECT_EQ((*found)->UnlockRank, e.UnlockRank) << e.Id;
        EXPECT_EQ((*found)->Unlocked, e.Unlocked) << e.Id;
        EXPECT_EQ((*found)->UnlockInCompetitions, e.InCompetitions) << e.Id;
        EXPECT_EQ((*found)->UnlockInShop, e.InShop) << e.Id;
    }
}

TEST_F(HeroCardsServiceTest, NamesMatchOnlyWhenTheyAreTheSameText)
{
    // Each pair of names has one deterministic string hash: only the text tells the heroes apart.
    definitions[5]->SetName("Heronsxrhaagsjhfpl"); // unlocked at rank 2
    definitions[2]->SetName("Herorahiynvhdtedtu");
    definitions[8]->SetName("Herosownexfzanrowe"); // unlocked in competitions
    definitions[6]->SetName("Herouwkpvailwxhybi");
    definitions[4]->SetName("ivo"); // the competition hero's name in other letter case
    using Korvel::Framework::Core::Helpers::StringHelper::GetDeterministicHashCode;
    // These two checks guard the test itself: if the hash changed and the names no longer
    // collided, the expectations below would pass without showing that the text is compared.
    ASSERT_EQ(GetDeterministicHashCode("Heronsxrhaagsjhfpl"), GetDeterministicHashCode("Herorahiynvhdtedtu"));
    ASSERT_EQ(GetDeterministicHashCode("Herosownexfzanrowe"), GetDeterministicHashCode("Herouwkpvailwxhybi"));
    const auto previews = Open().GetUnOwnedCards(*world.services.back());
    // Gives a null pointer for an id without a preview, which the loop below can assert on.
    const auto preview = [&previews](int32_t id)
    {
        const auto found =
            std::find_if(previews.begin(), previews.end(), [id](const auto& p) { return p->Id() == id; });
        return found != previews.end() ? *found : nullptr;
    };
    for (int32_t id : {3, 5, 7})
    {
        ASSERT_NE(preview(id), nullptr) << id;
        EXPECT_EQ(preview(id)->UnlockRank, INT_MAX) << id;
        EXPECT_FALSE(preview(id)->UnlockInCompetitions) << id;
    }
    // The heroes that really are listed must still be found, so a comparison that matched nothing
    // would fail here.
    EXPECT_EQ(preview(6)->UnlockRank, 2);
    EXPECT_TRUE(preview(9)->UnlockInCompetitions);
}

TEST_F(HeroCardsServiceTest, UnlockedHeroesAreTheArenasThenTheOwnedOnesNotAmongThem)
{
    // Hero 4 is both owned and unlocked by the arena at rank 0, which makes it the possible
    // duplicate.
    world.configuration.StartingHeroes = {definitions[1], definitions[3]};
    auto& cards = Open();
    EXPECT_EQ(Ids(cards.GetUnlockedCards()), (std::vector<int32_t>{4, 2}))
        << "hero 4 is unlocked and owned and listed once; hero 2 is owned and in no arena entry";
    // The service is not opened again, so the new arena must be read when the list is asked for.
    // Hero 6 joins after hero 4, still ahead of the owned hero 2.
    world.progress.State.ArenaProgres.MaxArenaReached = 2;
    EXPECT_EQ(Ids(cards.GetUnlockedCards()), (std::vector<int32_t>{4, 6, 2}));
}
