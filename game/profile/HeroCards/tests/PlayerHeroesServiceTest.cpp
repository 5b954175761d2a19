/*
 * Drives the player's hero service in a small world of three hero definitions, five units and a
 * fake wallet. A test opens the service on a fresh or prepared record, acts on it, then checks the
 * live heroes, the captured messages and what a further Open reads back. That further Open is how
 * saving is proved, since its heroes come from the stored record and not from the ones just
 * changed. Several tests go on using the earlier service afterwards, so two services must be able
 * to exist side by side.
 */
#include "HeroCardsFixture.h"

#include "engine/storage/Prefs.h"
#include "game/Configuration/PlayerCardsChangeArgs.h"
#include "game/Events/ChannelId.h"
#include "game/Events/ProfileEventArgs.h"
#include "game/HeroCards/HeroLevelUpArgs.h"

#include <gtest/gtest.h>

#include <climits>

using namespace HeroCardsTests;
using Korvel::Framework::Core::Messages;
using Player::HeroCardDetails;
using Player::HeroCardsData;
namespace Channels = Scripts::Runtime::Events;

namespace
{
    // Ayla (1, Common: level caps 10, 12, 15 by rank; abilities 11 from rank 1 and 12 from rank 2),
    // Borin (2, Rare: level caps 3 and 6) and Cato (3, Common), Ayla the default hero; units 1 to 5.
    class PlayerHeroesServiceTest : public ::testing::Test
    {
    protected:
        PlayerHeroesServiceTest()
        {
            // The five stats are attack, defense, luck, leadership and magic, in that order;
            // GetStat and AddStat number them from 1, so stat 1 is attack.
            ayla = world.AddHeroDefinition(1, "Ayla", world.common, Players::HeroStats{3, 3, 1, 1, 2});
            ayla->SetAbilities({HeroesWorld::Ability(11, 1, world.tier), HeroesWorld::Ability(12, 2, world.tier)});
            borin = world.AddHeroDefinition(2, "Borin", world.rare, Players::HeroStats{1, 1, 1, 1, 1});
            world.AddHeroDefinition(3, "Cato", world.common);
            world.configuration.StartingHeroes = {ayla};
            for (int32_t id = 1; id <= 5; ++id)
                world.AddUnit(id, 10);
            // Subscribing before a service is opened means that messages sent during its start are
            // captured too.
            Messages::Subscribe(Channels::ChannelId::HERO_LEVELED_UP, {this, &PlayerHeroesServiceTest::LeveledUp});
            Messages::Subscribe(Channels::ChannelId::Cards::HERO_CARD_CHANGED,
                                {this, &PlayerHeroesServiceTest::CardChanged});
            Messages::Subscribe(Channels::ChannelId::Cards::PLAYER_CARD_CHANGED,
                                {this, &PlayerHeroesServiceTest::PlayerCardChanged});
        }

        void LeveledUp(Scripts::Events::HeroLevelUpArgs* args) { leveledUp.push_back(args->Hero); }
        void CardChanged(Scripts::Events::CardChangeArgs args) { cardChanges.push_back(args); }
        // Stores a copy of the arguments, so the checks do not depend on how long the sender keeps
        // its object.
        void PlayerCardChanged(Scripts::Events::PlayerCardsChangeArgs* args) { playerCardChanges.push_back(*args); }

        // Builds a saved hero with one card. Rank, mana, units, abilities and free points stay at
        // the record's defaults; a test that needs others sets them on the result.
        static HeroCardDetails Record(int32_t id, int32_t level, int64_t experience, Players::HeroStats stats)
        {
            HeroCardDetails record;
            record.Id = id;
            record.Count = 1;
            record.Level = level;
            record.Experience = experience;
            record.Stats = stats;
            return record;
        }

        static HeroCardsData Holding(std::vector<HeroCardDetails> heroes)
        {
            HeroCardsData data;
            // The first id must be read before the next line moves the vector away; an empty list
            // selects 0, which stands for no hero.
            data.SelectedHero = heroes.empty() ? 0 : heroes.front().Id;
            data.Heroes = std::move(heroes);
            return data;
        }

        HeroesWorld world;
        std::shared_ptr<Players::Hero> ayla;
        std::shared_ptr<Players::Hero> borin;
        std::vector<Core::IPlayerHero*> leveledUp;
        std::vector<Scripts::Events::CardChangeArgs> cardChanges;
        std::vector<Scripts::Events::PlayerCardsChangeArgs> playerCardChanges;
    };
} // namespace

TEST_F(PlayerHeroesServiceTest, AFreshProfileStartsWithTheDefaultHeroesAtTheirStartingRank)
{
    auto& heroes = world.Open();
    ASSERT_EQ(heroes.PlayerHeroes().size(), 1u);
    CardsPlayerHero* hero = heroes.PlayerHero();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->CardId(), 1);
    EXPECT_EQ(heroes.Data().SelectedHero, 1);
    EXPECT_EQ(hero->Level(), 1);
    EXPECT_EQ(hero->Rank(), 1);
    EXPECT_EQ(hero->Count(), 1);
    // Full mana is twice the magic stat plus 10, so magic 2 gives 14.
    EXPECT_EQ(hero->CurrentMana(), 2 * 2 + 10);
    EXPECT_NE(hero->Hero(), ayla.get()) << "the owned hero works on its own copy of the definition";
    EXPECT_EQ(hero->Hero()->Stats.Attack, 3);
    EXPECT_EQ(hero->Hero()->Stats.Magic, 2);
    ASSERT_EQ(heroes.Data().Heroes.size(), 1u);
    EXPECT_EQ(heroes.Data().Heroes[0].Stats.Defense, 3) << "the saved record holds the definition's stats";
    ASSERT_EQ(hero->Abilities.size(), 2u);
    EXPECT_TRUE(hero->Abilities[0].Unlocked);
    EXPECT_FALSE(hero->Abilities[1].Unlocked);
    EXPECT_EQ(hero->UpgradeDetails()->MaxLevel(), 10);
    EXPECT_FALSE(hero->IsUpgradable()) << "one card of the two the next rank needs";
    EXPECT_FALSE(hero->IsFullyUpgraded());
}

TEST_F(PlayerHeroesServiceTest, WithoutDefaultHeroesThePlayerHasNoHeroAndTheStartGoesOn)
{
    // Has to happen before Open, because the starting heroes are turned into owned heroes while
    // the service starts.
    world.configuration.StartingHeroes.clear();
    auto& heroes = world.Open();
    EXPECT_EQ(heroes.PlayerHero(), nullptr);
    EXPECT_TRUE(heroes.PlayerHeroes().empty());
    EXPECT_EQ(heroes.Data().SelectedHero, 0);
    // With no hero selected there are no slots to search, and the answer is the same -1 as for a
    // full army.
    EXPECT_EQ(heroes.GetFreeSlotPosition(), -1);
}

TEST_F(PlayerHeroesServiceTest, ExperienceRaisesLevelsUpToTheRankCap)
{
    struct Case
    {
        int32_t HeroId, Level;
        int64_t Experience, Added;
        int32_t LevelAfter;
        int64_t ExperienceAfter;
        int32_t PointsAfter;
        size_t LevelUps;
    };
    // Level 2 starts at 100 experience and level 3 at 300, and each level after the first is worth
    // 5 points. In the first row 50 + 300 = 350 passes both thresholds: level 3, 10 points, and a
    // single message for the two levels. In the last row 150 + 1000 = 1150 is cut to 300, the
    // start of level 3, because Borin's first rank ends there.
    const Case cases[] = {
        {1, 1, 50, 300, 3, 350, 10, 1},                                   // two levels, the remainder kept
        {1, 1, 50, -20, 1, 50, 0, 0},                                     // nothing taken away
        {1, 1, 50, 0, 1, 50, 0, 0},       {1, 2, 150, 100, 2, 250, 5, 0}, // short of the next level
        {2, 2, 150, 1000, 3, 300, 10, 1}, // capped at 3 by the rank: the rest is dropped
    };
    for (const Case& c : cases)
    {
        // The fixture lives through all the cases, so messages of the previous one must not be
        // counted again.
        leveledUp.clear();
        // The record's stats equal the definition's, so no points count as placed and PointsAfter
        // is simply 5 for each level gained since level 1.
        auto& heroes = world.OpenWith(
            Holding({Record(c.HeroId, c.Level, c.Experience, c.HeroId == 1 ? ayla->Stats : borin->Stats)}));
        CardsPlayerHero& hero = *heroes.PlayerHero();
        heroes.AddHeroExperience(hero, c.Added);
        EXPECT_EQ(hero.Level(), c.LevelAfter) << c.Added;
        EXPECT_EQ(hero.Experience(), c.ExperienceAfter) << c.Added;
        EXPECT_EQ(hero.StatsToDistribute(), c.PointsAfter) << c.Added;
        EXPECT_EQ(leveledUp.size(), c.LevelUps) << c.Added;

        const CardsPlayerHero& saved = *world.Open().PlayerHero();
        EXPECT_EQ(saved.Level(), c.LevelAfter) << "saved at once";
        EXPECT_EQ(saved.Experience(), c.ExperienceAfter);
    }
}

TEST_F(PlayerHeroesServiceTest, ALevelUpRefillsTheManaAndNamesTheHero)
{
    auto& heroes = world.OpenWith(Holding({Record(1, 1, 0, Players::HeroStats{3, 3, 1, 1, 2})}));
    CardsPlayerHero& hero = *heroes.PlayerHero();
    hero.SetCurrentMana(0);
    // The overload without a hero gives the experience to the selected one. Exactly 100 is enough
    // for level 2, so a threshold counts as reached when it is equalled.
    heroes.AddHeroExperience(100);
    EXPECT_EQ(hero.Level(), 2);
    EXPECT_EQ(hero.CurrentMana(), 14);
    ASSERT_EQ(leveledUp.size(), 1u);
    // The message carries the hero as an interface pointer, hence the cast before the addresses
    // are compared.
    EXPECT_EQ(leveledUp[0], static_cast<Core::IPlayerHero*>(&hero));
    EXPECT_EQ(heroes.GetNextLevelExperience(hero), 300);
}

TEST_F(PlayerHeroesServiceTest, AtStartExperienceIsRaisedToTheLevelsStartAndStatPointsAreRecounted)
{
    // Level 4 starts at 600, so the stored 200 is lifted to 600 while the level stays. Its stats
    // equal the definition's, which leaves all 3 x 5 = 15 points free.
    HeroCardDetails behind = Record(1, 4, 200, Players::HeroStats{3, 3, 1, 1, 2});
    HeroCardDetails placed = Record(3, 5, 1000, Players::HeroStats{5, 3, 1, 1, 4});
    // A deliberately wrong total: the start works the points out from level and stats and ignores
    // the stored number.
    placed.StatsToDistribute = 99;
    // Placed points are the difference to the definition, so Cato's definition needs known stats
    // before the service opens. Attack 5 - 3 and magic 4 - 2 make 4 placed points, and 20 - 4
    // leaves 16.
    world.heroSettings->m_AllHeroes[2].GetHero()->Stats = Players::HeroStats{3, 3, 1, 1, 2};

    auto& heroes = world.OpenWith(Holding({behind, placed}));
    ASSERT_EQ(heroes.PlayerHeroes().size(), 2u);
    EXPECT_EQ(heroes.PlayerHeroes()[0]->Experience(), 600);
    EXPECT_EQ(heroes.PlayerHeroes()[0]->StatsToDistribute(), 15);
    EXPECT_EQ(heroes.PlayerHeroes()[1]->StatsToDistribute(), 16) << "20 points for level 5, 4 of them placed";
    EXPECT_EQ(heroes.PlayerHeroes()[1]->Hero()->Stats.Magic, 4);
}

TEST_F(PlayerHeroesServiceTest, ASavedHeroStartsEachStatItsRecordLacksFromItsDefinition)
{
    struct Case
    {
        const char* Stats;
        Players::HeroStats Expected;
        int32_t FreePoints;
    };
    // Level 2 gives 5 points, less those already placed. Attack 5 and magic 4 stand 2 + 2 above
    // the definition, leaving 1; attack 6 alone stands 3 above, leaving 2. A stat stored as 0 is
    // treated like a missing one and takes the definition's value, so the last row ends like the
    // first.
    const Case cases[] = {
        {"", {3, 3, 1, 1, 2}, 5},
        {R"("Stats":{"Attack":5,"Defense":3,"Luck":1,"Leadership":1,"Magic":4},)", {5, 3, 1, 1, 4}, 1},
        {R"("Stats":{"Attack":6},)", {6, 3, 1, 1, 2}, 2},
        {R"("Stats":{"Attack":0,"Defense":0,"Luck":0,"Leadership":0,"Magic":0},)", {3, 3, 1, 1, 2}, 5},
    };
    for (const Case& c : cases)
    {
        world.Open();
        // Raw text is stored because a record built from the struct would write every stat, and a
        // missing field could not be tested.
        Engine::Storage::Prefs::SetString(Player::PlayerHeroesService::PersistenceKey,
                                          std::string(R"({"SelectedHero":1,"Heroes":[{"Id":1,"Count":1,"Level":2,)") +
                                              c.Stats + R"("Experience":100}]})");
        auto& heroes = world.Open();
        ASSERT_NE(heroes.PlayerHero(), nullptr) << c.Stats;
        const Players::HeroStats& stats = heroes.PlayerHero()->Hero()->Stats;
        for (int stat = 1; stat <= 5; ++stat)
            EXPECT_EQ(stats.GetStat(stat), c.Expected.GetStat(stat)) << c.Stats << " stat " << stat;
        EXPECT_EQ(heroes.PlayerHero()->StatsToDistribute(), c.FreePoints) << c.Stats;
    }
}

TEST_F(PlayerHeroesServiceTest, AddHeroCountsCopiesAndTellsWhetherTheCardIsNew)
{
    HeroCardDetails threeCards = Record(1, 1, 0, ayla->Stats);
    threeCards.Count = 3;
    // A saved record may hold no cards at all. The first copy then counts as new, although the
    // hero already has a record.
    HeroCardDetails noCards = Record(3, 1, 0, Players::HeroStats{});
    noCards.Count = 0;
    auto& heroes = world.OpenWith(Holding({threeCards, noCards}));

    // Asking for 0 copies of a hero the player lacks still adds one card, as the count of 1 below
    // shows.
    heroes.AddHero(2, 0);
    heroes.AddHero(1, 2);
    heroes.AddHero(3, 1);

    std::shared_ptr<CardsPlayerHero> added;
    ASSERT_TRUE(heroes.TryToGetHero(2, added));
    EXPECT_EQ(added->Count(), 1);
    EXPECT_EQ(added->Rank(), 1);
    EXPECT_EQ(added->Level(), 1);
    EXPECT_EQ(added->CurrentMana(), 12);
    using Change = Scripts::Events::CardChangeArgs;
    // The second number is the cards added and not the new total: Ayla goes from 3 to 5 and
    // reports 2, while Borin reports the 1 card really given.
    EXPECT_EQ(cardChanges, (std::vector<Change>{{2, 1, true, 0, 0}, {1, 2, false, 0, 0}, {3, 1, true, 0, 0}}));
    ASSERT_EQ(playerCardChanges.size(), 3u);
    EXPECT_EQ(playerCardChanges[0].CardType, Scripts::Cards::CardType::Hero);
    EXPECT_TRUE(playerCardChanges[0].IsNew);
    EXPECT_FALSE(playerCardChanges[1].IsNew);
    EXPECT_NE(playerCardChanges[0].CardId, 2) << "a hero change names the hero by the hash of its name";
    EXPECT_EQ(playerCardChanges[0].CardId, Scripts::Events::PlayerCardsChangeArgs::Create(*borin, true).CardId);

    std::shared_ptr<CardsPlayerHero> ranked;
    ASSERT_TRUE(heroes.TryToGetHero(1, ranked));
    EXPECT_TRUE(ranked->IsUpgradable()) << "5 cards of the 2 the next rank needs";
    EXPECT_EQ(world.Open().PlayerHeroes().size(), 3u) << "saved at once";
    // No definition has id 99, so there is nothing to build a hero from and the call throws.
    EXPECT_THROW(heroes.AddHero(99, 1), std::out_of_range);
}

TEST_F(PlayerHeroesServiceTest, PointsSpentOnAnAddedHeroAreSavedAtOnceUntilTheServiceEnds)
{
    auto& heroes = world.Open();
    heroes.AddHero(2, 1);
    std::shared_ptr<CardsPlayerHero> added;
    ASSERT_TRUE(heroes.TryToGetHero(2, added));

    // The service is not called here: it hears of the change from the hero itself and saves.
    // Borin's attack goes from 1 to 2.
    added->AddStat(1);
    std::shared_ptr<CardsPlayerHero> reloaded;
    ASSERT_TRUE(world.Open().TryToGetHero(2, reloaded));
    EXPECT_EQ(reloaded->Hero()->Stats.Attack, 2);

    // After this the hero can still be changed through the pointer held here, but nothing saves
    // it, so the stored attack stays 2.
    heroes.DeInitialize();
    added->AddStat(1);
    ASSERT_TRUE(world.Open().TryToGetHero(2, reloaded));
    EXPECT_EQ(reloaded->Hero()->Stats.Attack, 2) << "no longer listened to";
}

TEST_F(PlayerHeroesServiceTest, UnitsJoinTheSelectedHerosSlotsAsTheArmysOwnStacks)
{
    auto& heroes = world.Open();
    EXPECT_EQ(heroes.HeroUnitSlots(), 4);
    EXPECT_EQ(heroes.GetFreeSlotPosition(), 0);
    heroes.AddUnitToHero(1, 0);
    heroes.AddUnitToHero(2, 1);
    // Slot 2 is skipped on purpose: the search must find the gap between filled slots and not just
    // count the units.
    heroes.AddUnitToHero(4, 3);
    EXPECT_EQ(heroes.GetFreeSlotPosition(), 2);
    heroes.AddUnitToHero(3, 2);
    EXPECT_EQ(heroes.GetFreeSlotPosition(), -1);

    CardsPlayerHero& hero = *heroes.PlayerHero();
    EXPECT_EQ(hero.Units->Army()[0], world.army.Stacks.Army()[0]) << "the very stack of the player army";
    // Unit 1 gives up slot 0 here, and removing unit 2 then frees slot 1. Of the two, the lower
    // one is reported.
    heroes.AddUnitToHero(1, 3);
    EXPECT_EQ(hero.Units->Count(), 4) << "moving a unit to another slot does not add it twice";
    heroes.RemoveUnitFromHero(2);
    EXPECT_EQ(heroes.GetFreeSlotPosition(), 0);
    // The player army holds units 1 to 5 only, and a unit outside it cannot join a hero.
    EXPECT_THROW(heroes.AddUnitToHero(9, 0), std::invalid_argument);

    const CardsPlayerHero& saved = *world.Open().PlayerHero();
    EXPECT_EQ(saved.Units->Count(), 3);
    EXPECT_EQ(saved.StackPositions(), (std::unordered_map<int, int>{{1, 3}, {3, 2}, {4, 3}}));
    // Units are saved in the order they joined, not by slot: 1, 4, 3 once unit 2 is gone. The
    // second is therefore unit 4, which sits at index 3 of the player army.
    EXPECT_EQ(saved.Units->Army()[1], world.army.Stacks.Army()[3]) << "the saved order, stacks of the army";
}

TEST_F(PlayerHeroesServiceTest, SavedHeroesThatCannotBeBuiltAreDroppedAndNoneLeftRestoresTheDefaults)
{
    // Two reasons for dropping a saved hero: the same unit listed in two slots, and below it an id
    // without a definition. A unit missing from the army, as in the third record, does not cost
    // the player the hero.
    HeroCardDetails twice = Record(3, 1, 0, Players::HeroStats{});
    twice.Units = {{1, 0}, {1, 1}};
    HeroCardDetails gone = Record(42, 1, 0, Players::HeroStats{});
    HeroCardDetails missingUnit = Record(2, 1, 0, borin->Stats);
    missingUnit.Units = {{9, 0}, {2, 1}};

    // Holding selects its first hero, here Cato, who is dropped; the selection has to move to
    // Borin, the only one left.
    auto& kept = world.OpenWith(Holding({twice, gone, missingUnit}));
    ASSERT_EQ(kept.PlayerHeroes().size(), 1u);
    const CardsPlayerHero& hero = *kept.PlayerHero();
    EXPECT_EQ(hero.CardId(), 2) << "the first surviving hero leads when the saved one is gone";
    EXPECT_EQ(kept.Data().SelectedHero, 2);
    EXPECT_EQ(hero.Units->Count(), 1) << "a unit the army lacks is left out of the army";
    EXPECT_EQ(hero.StackPositions().size(), 2u) << "but keeps its slot";

    // When no saved hero survives, the profile is treated like a fresh one, so the player is not
    // left without a hero.
    auto& restored = world.OpenWith(Holding({twice, gone}));
    ASSERT_EQ(restored.PlayerHeroes().size(), 1u);
    EXPECT_EQ(restored.PlayerHero()->CardId(), 1);
}

TEST_F(PlayerHeroesServiceTest, ARankUpSpendsItsPriceButNoCardsAndOpensTheNextAbilities)
{
    auto& heroes = world.Open();
    CardsPlayerHero& hero = *heroes.PlayerHero();
    world.wallet.Balances[world.gold->Id()] = 150;
    // Rank 2 asks for two cards and 100 gold. The cards are only a condition and the count is
    // still 2 afterwards, while the gold is taken.
    hero.SetCount(2);

    EXPECT_TRUE(heroes.CanUpgradeHeroRank(&hero));
    EXPECT_TRUE(heroes.HaveEnoughCurrencyForUpgrade(hero, std::string("test")));
    heroes.UpgradeHeroRank(&hero, false);

    EXPECT_EQ(hero.Rank(), 2);
    EXPECT_EQ(hero.Count(), 2);
    EXPECT_EQ(world.wallet.Log, (std::vector<FakeWallet::Entry>{{"hero_rank_up", "Ayla", world.gold->Id(), -100}}));
    EXPECT_EQ(hero.UpgradeDetails()->MaxLevel(), 12);
    EXPECT_TRUE(hero.Abilities[1].Unlocked);
    EXPECT_FALSE(heroes.CanUpgradeHeroRank(&hero)) << "4 cards needed now";
    EXPECT_FALSE(heroes.HaveEnoughCurrencyForUpgrade(hero, std::string("test")));
    ASSERT_FALSE(cardChanges.empty());
    // The message reports 0 cards, since a rank-up adds none, and the hero is not new.
    EXPECT_EQ(cardChanges.back(), (Scripts::Events::CardChangeArgs{1, 0, false, 1, 0}));
    EXPECT_EQ(world.Open().PlayerHero()->Rank(), 2);

    // The free rank-up passes neither check: two lines of asserts above show that both cards and
    // gold are short. A caller that passes true must decide for itself whether the rank is
    // deserved.
    heroes.UpgradeHeroRank(&hero, true);
    EXPECT_EQ(hero.Rank(), 3);
    EXPECT_TRUE(hero.IsFullyUpgraded());
    EXPECT_FALSE(heroes.CanUpgradeHeroRank(&hero));
    EXPECT_EQ(world.wallet.Log.size(), 1u) << "a free rank-up spends nothing";
}

TEST_F(PlayerHeroesServiceTest, AnAbilityRisesOneLevelAtATimeAndOnlyWithTheRankForIt)
{
    auto& heroes = world.Open();
    CardsPlayerHero& hero = *heroes.PlayerHero();
    // Ability 11 opens at rank 1 and ability 12 at rank 2, so on a fresh rank 1 hero the first is
    // unlocked and the second is not.
    const auto& unlocked = hero.Abilities[0];
    const auto& locked = hero.Abilities[1];
    struct Case
    {
        const Players::HeroAbility* Ability;
        int32_t Level, Rank;
        bool Expected;
    };
    // The rank is an argument and need not be the hero's own. It has to reach the rank the level
    // needs, but a high one makes up neither for a skipped level nor for an ability that is still
    // locked.
    const Case cases[] = {
        {&unlocked, 2, 1, true},  {&unlocked, 3, 5, false}, // two levels up, whatever the rank
        {&unlocked, 2, 0, false},                           // level 2 needs rank 1
        {&unlocked, 4, 5, false},                           // no such level
        {&locked, 2, 5, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(heroes.CanUpgradeAbility(*c.Ability, c.Level, c.Rank), c.Expected) << c.Level << " " << c.Rank;
    EXPECT_EQ(heroes.GetRequiredRankForAbilityLevel(unlocked, 3), 2);
    EXPECT_THROW(heroes.GetRequiredRankForAbilityLevel(unlocked, 4), std::out_of_range);

    // 60 gold covers level 2 at 50 but not the price of level 3, so the cost check must look at
    // the level asked for.
    world.wallet.Balances[world.gold->Id()] = 60;
    EXPECT_TRUE(heroes.HaveAbilityUpgradeCost(unlocked, 2));
    EXPECT_FALSE(heroes.HaveAbilityUpgradeCost(unlocked, 3));
    heroes.UpgradeAbility(hero.Abilities[0], 2, false);
    EXPECT_EQ(hero.Abilities[0].AbilityLevel, 2);
    EXPECT_EQ(world.wallet.Log,
              (std::vector<FakeWallet::Entry>{{"hero_ability_level_up", "Ability11", world.gold->Id(), -50}}));
    EXPECT_EQ(world.Open().PlayerHero()->Abilities[0].AbilityLevel, 2) << "saved at once";
}

TEST_F(PlayerHeroesServiceTest, TheSelectedHeroChangesOnlyToAnOwnedHero)
{
    auto& heroes = world.Open();
    heroes.AddHero(2, 1);
    std::shared_ptr<CardsPlayerHero> borinCard;
    ASSERT_TRUE(heroes.TryToGetHero(*borin, borinCard));
    heroes.ChangeHero(borinCard.get());
    EXPECT_EQ(heroes.PlayerHero(), borinCard.get());
    EXPECT_EQ(world.Open().PlayerHero()->CardId(), 2);
    EXPECT_EQ(heroes.GetZelvanCard(2), borinCard);
    // Cato has a definition but is not owned, and this lookup answers null where AddHero with an
    // unknown id throws.
    EXPECT_EQ(heroes.GetZelvanCard(3), nullptr);

    // Borin is owned by now, yet this is a separate object made from the same definition.
    // Ownership goes by the hero object and not by the card id, so callers must pass the pointer
    // the service gave them.
    const auto stranger = CardsPlayerHero::Create(borin, -1, -1);
    EXPECT_THROW(heroes.ChangeHero(stranger.get()), std::invalid_argument);
}

TEST_F(PlayerHeroesServiceTest, AnUnreadableRecordIsKeptAsideAndTheDefaultHeroesStart)
{
    world.Open();
    // Text cut off in the middle of a record cannot be parsed. It must be copied unchanged to the
    // \"_corrupt\" key, because the fresh start goes on to use the normal key.
    Engine::Storage::Prefs::SetString(Player::PlayerHeroesService::PersistenceKey, "{\"Heroes\": [ {\"Id\": ");
    auto& heroes = world.Open();
    ASSERT_NE(heroes.PlayerHero(), nullptr);
    EXPECT_EQ(heroes.PlayerHero()->CardId(), 1);
    EXPECT_EQ(Engine::Storage::Prefs::GetString(std::string(Player::PlayerHeroesService::PersistenceKey) + "_corrupt"),
              "{\"Heroes\": [ {\"Id\": ");
}
