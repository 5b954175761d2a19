/*
 * Checks the opponent factory as a whole: the choice of archetype, hero level, rarity and rank,
 * abilities, spell books, unit cards and the three ways to request an opponent. ChooserFixture
 * supplies the game data and builds factories, and the tests then overwrite the factory's public
 * settings to isolate one rule. Randomness comes from an injected source and from the process-wide
 * one, so repeatable results need both seeded. Rules with a random part are run many times and
 * compared as sets of the values seen. Fakes such as SpellRecords are put into the fixture before
 * a factory is made from it.
 */
#include "OpponentsChooserFixture.h"

#include "engine/log/Log.h"
#include "engine/reflect/FieldJson.h"
#include "game/AI/Brains/SimpleAiBrains.h"
#include "game/AI/Harness/AiBattleHarness.h"
#include "game/HeroCards/GamePlayHero.h"
#include "game/RecordsTesting/OwnedSpellCardsStub.h"
#include "game/SpellKinds/AttackSpell.h"
#include "game/SpellKinds/BuffSpell.h"
#include "game/SpellKinds/HealSpell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace OpponentsChooserTests;

namespace
{
    // The factory is made from the two members above it and points at seeded, so it is declared
    // last and destroyed first.
    struct OpponentsChooserTest : ::testing::Test
    {
        ChooserFixture game;
        Korvel::Framework::Core::Randomization::SeedRandom seeded{7};
        std::unique_ptr<OpponentsChooserFactory> factory = game.MakeFactory(&seeded);

        // The global random is shared by the whole process, so a seed set by one test is dropped
        // before the next.
        void TearDown() override { Engine::Random::Reset(); }

        // Without heroes the archetype leads no hero, so it is found through the tutorial or
        // default setting but not by a hero id.
        static std::shared_ptr<OpponentArchetype> Archetype(const std::string& name,
                                                            std::vector<Players::HeroCardReference> heroes = {})
        {
            auto archetype = std::make_shared<OpponentArchetype>();
            archetype->Name = name;
            archetype->Setup.Heroes = std::move(heroes);
            return archetype;
        }

        // The card gets five levels of default stats, so a generated spell can take a level up to
        // 5 and still find its record.
        static std::shared_ptr<Scripts::Runtime::Spells::HeroSpell> Spell(int32_t id)
        {
            auto card = std::make_shared<Scripts::Cards::Spells::SpellCard>();
            card->SetId(id);
            card->SetLevelAtributes(std::vector<Scripts::Cards::Spells::SpellCardStats>(5));
            auto spell = std::make_shared<Scripts::Runtime::Spells::HeroSpell>();
            spell->CardReference = Scripts::Cards::Spells::SpellCardReference(card);
            return spell;
        }

        // Collects the distinct levels over repeated books. Comparing the set shows both that the
        // expected levels occur and that no other one does.
        std::set<int32_t> SpellLevelsOver(int draws, const OpponentArchetype& archetype)
        {
            std::set<int32_t> levels;
            for (int i = 0; i < draws; ++i)
                for (const auto& spell : factory->GenerateSpellBook(2, &archetype, nullptr))
                    levels.insert(spell->Level());
            return levels;
        }
    };
} // namespace

TEST_F(OpponentsChooserTest, ArchetypeFallsBackFromTutorialToListedToDefaultToThePreset)
{
    const auto tutorial = Archetype("tutorial");
    const auto leading = Archetype("leading", {game.Heroes[0]});
    const auto other = Archetype("other", {game.Heroes[1]});
    const auto fallback = Archetype("default");
    factory->m_TutorialArchetype = tutorial;
    factory->m_Archetypes = {leading, other};
    factory->m_DefaultArchetype = fallback;

    // The rank of 1 decides before the hero does: hero 302 is led by another archetype, yet the
    // tutorial one is returned. From rank 2 on, the hero id picks among the listed ones.
    EXPECT_EQ(factory->GetArchetype(0, nullptr, 1, 302), tutorial);
    EXPECT_EQ(factory->GetArchetype(0, nullptr, 2, 301), leading);
    EXPECT_EQ(factory->GetArchetype(0, nullptr, 2, 302), other);
    {
        // No archetype leads hero 999: the default one stands in.
        Engine::Log::ScopedCapture capture;
        EXPECT_EQ(factory->GetArchetype(0, nullptr, 2, 999), fallback);
        EXPECT_TRUE(capture.Contains("999"));
    }

    // With no default left, the archetype is put together from the preset whose score range holds
    // the given score, here 100 within 0 to 500.
    factory->m_DefaultArchetype = nullptr;
    RankOpponentsPreset preset;
    preset.ScoreFrom = 0;
    preset.ScroreTo = 500;
    preset.Heroes = std::make_shared<HeroColection>();
    preset.Heroes->Heroes = {game.Heroes[1]};
    auto book = std::make_shared<OpponentSpellBookPreset>();
    book->Spells = {Spell(40)};
    // The preset's one book has a probability of 100, so the draw cannot leave it out.
    preset.Spellbooks = {{book, 100}};
    factory->RankOponents = {preset};
    const auto built = factory->GetArchetype(100, nullptr, 2, 999);
    ASSERT_NE(built, nullptr);
    ASSERT_EQ(built->Setup.Heroes.size(), 1u);
    EXPECT_EQ(built->Setup.Heroes[0].Id(), 302);
    ASSERT_EQ(built->Setup.Spells.size(), 1u);
    EXPECT_EQ(built->Setup.Spells[0].Get(), book->Spells[0].Get());
    // The built archetype has no army rules and no AI setup of its own, so code that uses it has
    // to cope with both being absent.
    EXPECT_TRUE(built->Setup.ArmySelectors.empty());
    EXPECT_FALSE(built->AiSetup.IsSet());

    // A preset without heroes takes the default heroes.
    factory->RankOponents[0].Heroes = nullptr;
    EXPECT_EQ(factory->GetArchetype(100, nullptr, 2, 999)->Setup.Heroes.size(), game.Heroes.size());

    // Without any preset: the default heroes and no fixed spells (the unlocked ones are used).
    factory->RankOponents.clear();
    const auto bare = factory->GetArchetype(100, nullptr, 2, 999);
    EXPECT_EQ(bare->Setup.Heroes.size(), game.Heroes.size());
    EXPECT_TRUE(bare->Setup.Spells.empty());
}

TEST_F(OpponentsChooserTest, RarityDrawsAboveFiveStandForTheOddRarities)
{
    struct Case
    {
        float drawn;
        int32_t expected;
    };
    // Above 5 the result is twice the draw less 5: 6 gives 7, 7 gives 9 and 8 gives 11. The
    // fraction is dropped first, so 8.9 counts as 8.
    for (const Case c : {Case{5.0f, 5}, Case{6.0f, 7}, Case{7.0f, 9}, Case{8.0f, 11}, Case{8.9f, 11}})
    {
        // Equal minimum and maximum curves leave the draw no room, so the rarity drawn is known.
        factory->m_HeroRarityCurveMin = ChooserFixture::Constant(c.drawn);
        factory->m_HeroRarityCurveMax = ChooserFixture::Constant(c.drawn);
        EXPECT_EQ(factory->GetEnemyHeroRarity(3), c.expected) << c.drawn;
    }
}

TEST_F(OpponentsChooserTest, StreaksMoveTheHeroLevelAndALoseStreakWins)
{
    struct Case
    {
        int32_t lose, win;
        std::set<int32_t> deltas;
    };
    // Losses of 2 to 4 lower the level by 1 or 2, and 5 by 2 or 3. Wins of 3 and 5 raise it by 1
    // or 2, and 6 by 2 or 3. With 4 losses and 9 wins the losses count, but a single loss does not
    // hide 5 wins. One loss and two wins change nothing.
    const std::vector<Case> cases{{5, 0, {-2, -3}}, {2, 0, {-1, -2}}, {4, 9, {-1, -2}}, {0, 6, {2, 3}},
                                  {0, 3, {1, 2}},   {1, 5, {1, 2}},   {1, 2, {0}}};
    for (const Case& c : cases)
    {
        Scripts::Runtime::Arena::BattleProgressState progress;
        progress.LoseStreak = c.lose;
        progress.WinnStreak = c.win;
        std::set<int32_t> seen;
        for (int i = 0; i < 60; ++i)
        {
            // Starts from 10 on each try, because the level is changed in place and the changes
            // would otherwise add up.
            int32_t level = 10;
            OpponentsChooserFactory::AugumentHeroLevel(level, progress);
            seen.insert(level - 10);
        }
        // Sixty tries leave ample room for both values of a pair to turn up, and the comparison of
        // sets also rejects a value outside it.
        EXPECT_EQ(seen, c.deltas) << "lose " << c.lose << " win " << c.win;
    }
}

TEST_F(OpponentsChooserTest, CurvesAreReadAtTheArenaRanksPlaceAmongTheKeys)
{
    const Engine::AnimationCurve oneKey = ChooserFixture::Constant(4.0f);
    // Three keys divide the ranks into steps of 1 / (3 - 1): arena 1 reads the curve at 0, arena 2
    // at 0.5 and arena 3 at 1. Arena 0 and arena 9 are held at the ends. A curve of one key is
    // read at 0, where that division would be by zero.
    const Engine::AnimationCurve threeKeys(
        {Engine::Keyframe(0.0f, 2.0f), Engine::Keyframe(0.5f, 6.0f), Engine::Keyframe(1.0f, 9.0f)});
    struct Case
    {
        const Engine::AnimationCurve* curve;
        int32_t arena;
        float t;
    };
    for (const Case c :
         {Case{&oneKey, 1, 0.0f}, Case{&oneKey, 7, 0.0f}, Case{&threeKeys, 1, 0.0f}, Case{&threeKeys, 0, 0.0f},
          Case{&threeKeys, 2, 0.5f}, Case{&threeKeys, 3, 1.0f}, Case{&threeKeys, 9, 1.0f}})
        EXPECT_FLOAT_EQ(OpponentsChooserFactory::CurveTime(*c.curve, c.arena), c.t) << "arena " << c.arena;

    factory->m_HeroLevelCurve = threeKeys;
    // The curve times lead back to the keys: arena 1 reads the value 2 and arena 3 the value 9.
    EXPECT_EQ(factory->GetEnemyHeroLevel(1), 2);
    EXPECT_EQ(factory->GetEnemyHeroLevel(3), 9);
}

TEST_F(OpponentsChooserTest, UnlockedAbilitiesTakeTheirCurveLevelLockedOnesKeepTheirs)
{
    // The curves belong to ability slots by index. A value of 3.9 gives level 3 or 2, while 1.5
    // gives 1 and does not drop to 0.
    factory->m_AbilitiesLevelCurves = {ChooserFixture::Constant(3.9f), ChooserFixture::Constant(1.5f)};
    // Works on a clone, so that the changes stay off the hero that the fixture shares.
    auto hero = Scripts::Cards::CardsPlayerHero::Create(game.Heroes[0].GetHero()->CloneHero(), 3, 5);
    std::set<int32_t> firstLevels;
    for (int i = 0; i < 60; ++i)
    {
        hero->SetRank(3);
        // Put back on each pass, because SetupHeroAbilities overwrites both the level and the
        // lock. The starting level of 7 lies outside the expected results, so an ability that was
        // skipped would be noticed.
        hero->Abilities = {{hero->Hero()->GetAllAbilities()[0], 7, false},
                           {hero->Hero()->GetAllAbilities()[1], 7, false}};
        factory->SetupHeroAbilities(*hero, 2);
        firstLevels.insert(hero->Abilities[0].AbilityLevel);
        EXPECT_TRUE(hero->Abilities[1].Unlocked);
        EXPECT_EQ(hero->Abilities[1].AbilityLevel, 1);
    }
    EXPECT_EQ(firstLevels, (std::set<int32_t>{2, 3}));

    // Rank 1 keeps the second ability (unlocked at rank 3) locked at its level.
    hero->SetRank(1);
    factory->SetupHeroAbilities(*hero, 2);
    EXPECT_FALSE(hero->Abilities[1].Unlocked);
    EXPECT_EQ(hero->Abilities[1].AbilityLevel, 1);

    // An ability slot without a curve keeps the level it has, with a warning.
    factory->m_AbilitiesLevelCurves.resize(1);
    // Back at rank 3 the second ability is unlocked again, so its missing curve is the one reason
    // left for its level to stay.
    hero->SetRank(3);
    hero->Abilities[1].AbilityLevel = 6;
    Engine::Log::ScopedCapture capture;
    factory->SetupHeroAbilities(*hero, 2);
    EXPECT_TRUE(hero->Abilities[1].Unlocked);
    EXPECT_EQ(hero->Abilities[1].AbilityLevel, 6);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning), 1u);
}

TEST_F(OpponentsChooserTest, SpellLevelsFollowTheLevelsOfThePlayersSpells)
{
    const auto archetype = Archetype("casters");
    archetype->Setup.Spells = {Spell(41), Spell(42)};
    // The player's spell book is still empty here, and the generated spells then come at level 1.
    EXPECT_EQ(SpellLevelsOver(20, *archetype), (std::set<int32_t>{1}));

    game.SpellBook.Spells = {std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(4),
                             std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(2)};
    // The player's spells are at levels 4 and 2, and the opponent's come at 2 or 3, so the
    // strongest spell of the player is not matched.
    EXPECT_EQ(SpellLevelsOver(40, *archetype), (std::set<int32_t>{2, 3}));
}

namespace
{
    // The spell records: each card's spell of its kind, as the player's spells are handed out.
    class SpellRecords final : public Scripts::Testing::OwnedSpellCardsStub
    {
    public:
        std::map<int32_t, std::shared_ptr<Scripts::Runtime::Spells::HeroSpell>> Kinds;

        // Throws for a card without a record, which is how the tests produce the case of a card
        // that is not filed. The returned spell shares the stored HeroSpell, so a test can
        // recognize it by its address.
        Scripts::Runtime::Spells::DynamicHeroSpell GetHeroSpell(int32_t cardId) override
        {
            const auto found = Kinds.find(cardId);
            if (found == Kinds.end())
                throw std::out_of_range("no spell for the card " + std::to_string(cardId));
            Scripts::Runtime::Spells::DynamicHeroSpell spell(1);
            spell.Spell = found->second;
            spell.Card = found->second->CardReference.Asset();
            return spell;
        }
    };
} // namespace

TEST_F(OpponentsChooserTest, GeneratedSpellsCastAsTheirCardsRecordsDo)
{
    namespace Spells = Scripts::Runtime::Spells;
    // The archetype names plain spell assets of the cards; the records hold the kinds.
    const auto archetype = Archetype("casters");
    // Four spells but three kinds: card 64 is left without a record on purpose, to show that the
    // archetype's own spell is then kept.
    archetype->Setup.Spells = {Spell(61), Spell(62), Spell(63), Spell(64)};
    SpellRecords records;
    const std::vector<std::shared_ptr<Spells::HeroSpell>> kinds{std::make_shared<Spells::AttackSpell>(),
                                                                std::make_shared<Spells::HealSpell>(),
                                                                std::make_shared<Spells::BuffSpell>()};
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        // The card reference is set before Id() is used as the key, since the record has to be
        // filed under the id of the archetype's card.
        kinds[i]->CardReference = archetype->Setup.Spells[i]->CardReference;
        records.Kinds[kinds[i]->Id()] = kinds[i];
    }
    game.SpellCards = &records;
    // Made anew, because the fixture's first factory was built before the records were put in
    // place.
    factory = game.MakeFactory(&seeded);

    const auto book = factory->GenerateSpellBook(2, archetype.get(), nullptr);
    ASSERT_EQ(book.Spells().size(), 4u);
    struct Case
    {
        int32_t card;
        const Spells::ISpell* expected;
    };
    for (const Case c : {Case{61, kinds[0].get()}, Case{62, kinds[1].get()}, Case{63, kinds[2].get()},
                         // A card the records do not file keeps the archetype's spell.
                         Case{64, archetype->Setup.Spells[3].Get()}})
    {
        // Searches by card id, so the test does not depend on the order of the spells in the book.
        const auto held = std::find_if(book.begin(), book.end(), [&](const auto& s) { return s->CardId() == c.card; });
        ASSERT_NE(held, book.end()) << "card " << c.card;
        // Compares addresses: the book must hold the very object from the records, not merely a
        // spell of the same kind.
        EXPECT_EQ((*held)->Spell.get(), c.expected) << "card " << c.card;
        EXPECT_EQ((*held)->Card, archetype->Setup.Spells[static_cast<size_t>(c.card - 61)]->CardReference.Asset());
    }
}

namespace
{
    // An attack spell that counts the hits it lands.
    class CountingAttackSpell final : public Scripts::Runtime::Spells::AttackSpell
    {
    public:
        int Hits = 0;

        // Counts the call before handing on to the real attack, so the hit is registered even if
        // the effect then takes time or does nothing.
        Engine::Task<void> ApplyAsync(const Scripts::Runtime::Spells::TargetedSpellContext& context,
                                      Engine::CancellationToken token) override
        {
            ++Hits;
            return AttackSpell::ApplyAsync(context, std::move(token));
        }
    };
} // namespace

TEST_F(OpponentsChooserTest, ComputerSidesWithGeneratedSpellBooksCastInABattle)
{
    const auto archetype = Archetype("casters");
    archetype->Setup.Spells = {Spell(61)};
    SpellRecords records;
    const auto attack = std::make_shared<CountingAttackSpell>();
    attack->CardReference = archetype->Setup.Spells[0]->CardReference;
    records.Kinds[61] = attack;
    game.SpellCards = &records;
    factory = game.MakeFactory(&seeded);

    Scripts::AI::Harness::AiBattleOptions options;
    options.Seed = 5;
    // Both sides get the same hero, the same kind of brain and books made from one record, so Hits
    // adds up the casts of both.
    for (size_t side = 0; side < 2; ++side)
    {
        auto hero = Scripts::Cards::GamePlayHero::Create(
            *Scripts::Cards::CardsPlayerHero::Create(game.Heroes[0].GetHero()->CloneHero(), 1, 1));
        *hero->Spells() = factory->GenerateSpellBook(2, archetype.get(), nullptr);
        // Comes after the spell book has been assigned, so that the hero enters the battle with a
        // book and with mana.
        hero->RefreshMana();
        auto brain = std::make_shared<Scripts::AI::Brains::ZelvanSimpleCasterAiBrain>(nullptr, static_cast<int>(side));
        // Removes chance from the decision to cast; together with the fixed seed, a battle without
        // casts then points to the spells and not to bad luck.
        brain->CastChance = 1.0f;
        options.Heroes[side] = hero;
        options.Brains[side] = brain;
    }
    const auto result = Scripts::AI::Harness::RunAiBattle(options);
    const std::string log = Scripts::AI::Harness::JoinLog(result.EventLog);
    EXPECT_GT(result.SpellsCast[0] + result.SpellsCast[1], 0) << log;
    // The casts were the record's attack, not the plain asset that does nothing.
    EXPECT_GT(attack->Hits, 0) << log;
}

TEST_F(OpponentsChooserTest, RankPresetMatchesTheScoreThenTheScoreLessAHundredThenTheLast)
{
    RankOpponentsPreset low;
    low.ScoreFrom = 0;
    low.ScroreTo = 99;
    RankOpponentsPreset high;
    high.ScoreFrom = 300;
    high.ScroreTo = 399;
    RankOpponentsPreset last;
    last.ScoreFrom = 1000;
    last.ScroreTo = 1999;
    factory->RankOponents = {low, high, last};
    struct Case
    {
        int32_t score, expectedFrom;
    };
    // Score 150 lies in no range, but 150 - 100 = 50 lies in the first, and 450 - 100 = 350 in the
    // second. Score 200 becomes 100, one past the first range, and falls to the last preset, as
    // does 5000.
    for (const Case c : {Case{50, 0}, Case{99, 0}, Case{150, 0}, Case{199, 0}, Case{200, 1000}, Case{450, 300},
                         Case{1500, 1000}, Case{5000, 1000}})
        EXPECT_EQ(factory->GetRankSetup(c.score)->ScoreFrom, c.expectedFrom) << "score " << c.score;
    factory->RankOponents.clear();
    // With no presets there is no last one to fall back on, and the result is null.
    EXPECT_EQ(factory->GetRankSetup(10), nullptr);
}

TEST_F(OpponentsChooserTest, ArmySelectorTakesTheOneRangedCardAndAnotherForTheSecond)
{
    ArmySelector selector;
    selector.TypesSelector = {{game.Ranged, 2}};
    // Repeated because the second card is a random draw from the rest of the pool; card 5 left the
    // pool with the first pick and must not come back.
    for (int i = 0; i < 20; ++i)
    {
        const auto cards = factory->ArmySelector().GetAvailableCards(selector, 1, 2, nullptr);
        ASSERT_EQ(cards.size(), 2u);
        EXPECT_EQ(cards[0].Id(), 5);
        EXPECT_NE(cards[1].Id(), 5);
    }
    // Slots beyond the rules take distinct other cards.
    const auto filled = factory->ArmySelector().GetAvailableCards(selector, 1, 4, nullptr);
    std::set<int32_t> distinct;
    for (const auto& card : filled)
        distinct.insert(card.Id());
    EXPECT_EQ(distinct.size(), 4u);
}

TEST_F(OpponentsChooserTest, MapHeroSetupWithoutAHeroGivesTheEmptyHeroHidden)
{
    BattleSetup battle;
    battle.Power = 120.0f;
    battle.UnitSetup = {{game.Units[0], 3, 2}};
    // The default HeroSetup names no hero and does not ask for fitted stats, which selects the
    // empty hero 300 and hides it.
    const auto opponent = factory->CreateArmyOpponent(battle, HeroSetup{});
    EXPECT_FALSE(opponent.ShowHero);
    EXPECT_EQ(opponent.OpponentHero->CardId(), 300);
    // Rank and level -1 stand for the card's starting rank and level 1.
    EXPECT_EQ(opponent.OpponentHero->Rank(), 1);
    EXPECT_EQ(opponent.OpponentHero->Level(), 1);
    EXPECT_TRUE(opponent.OpponentHero->Spells()->Empty());
    // The authored card fills both of its slots.
    const auto& stacks = opponent.OpponentHero->CardsPlayerHero::Units->Army();
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_GT(opponent.ArmyPower, 0.0f);

    HeroSetup fitted;
    // Asks for a hero suited to the arena although none is named: a default hero leads, but it
    // stays hidden because the setup did not name it.
    fitted.OverrideHeroStats = true;
    const auto arena = factory->CreateArmyOpponent(battle, fitted);
    EXPECT_FALSE(arena.ShowHero);
    EXPECT_EQ(arena.OpponentHero->CardId(), 301);
    // Level 5 is within rank 1 (up to level 10).
    EXPECT_EQ(arena.OpponentHero->Rank(), 1);

    HeroSetup authored;
    // Naming a hero is what makes it visible, and the authored level and rank are then taken as
    // written.
    authored.HeroReference = game.Heroes[1];
    authored.Level = 12;
    authored.Rank = 2;
    const auto shown = factory->CreateArmyOpponent(battle, authored);
    EXPECT_TRUE(shown.ShowHero);
    EXPECT_EQ(shown.OpponentHero->CardId(), 302);
    EXPECT_EQ(shown.OpponentHero->Level(), 12);
    EXPECT_EQ(shown.OpponentHero->Rank(), 2);
}

TEST_F(OpponentsChooserTest, TimedEventEnvironmentConstraintDropsCards)
{
    auto constraint = std::make_shared<CardConstraint>();
    // Of the cards the player could meet, these four are excluded, so the request for 3 slots has
    // a single candidate.
    constraint->Excluded = {1, 2, 3, 5};
    External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup environment;
    environment.UnitConstrain = constraint;
    OpponentGenerationSetup request;
    request.ArmyPower = 300.0f;
    request.ArmySlots = 3;
    const auto opponent = factory->GetMeOpponent(request, nullptr, &environment);
    const Snapshot snapshot = Take(opponent);
    // Card 4 is the only one left: one stack, the other slots find no card.
    ASSERT_EQ(snapshot.Army.size(), 1u);
    // The entry is card id x 1000 + count, so the division gives back the card: a value of 4012
    // would be twelve creatures of card 4.
    EXPECT_EQ(snapshot.Army[0] / 1000, 4);
}

// A timed event's request as a designer file writes it: the hero levels and an archetype of its
// own, which names the opponent and leads it instead of the default.
TEST_F(OpponentsChooserTest, ARequestFromADesignerFileLeadsWithTheArchetypeItWrites)
{
    // A different default is set so that the opponent's Type tells which archetype was used.
    factory->m_DefaultArchetype = Archetype("default");
    OpponentGenerationSetup request;
    Engine::Reflect::FieldJson::Populate(R"({"ArmyPower": 300, "ArmySlots": 3, "HeroLevel": {"x": 4, "y": 6},
                                              "Archetype": {"Name": "Raiders", "Weight": 2,
                                                            "Setup": {"Heroes": [], "Spells": [], "ArmySelectors": []}}})",
                                         request);
    EXPECT_EQ(request.HeroLevel, Engine::Vector2Int(4, 6));
    ASSERT_NE(request.Archetype, nullptr);
    EXPECT_EQ(request.Archetype->Weight, 2);
    EXPECT_EQ(factory->GetMeOpponent(request, nullptr, nullptr).Type, "Raiders");

    // Populate writes just the fields that the text names, so the power, slots and hero level
    // stay. The null clears the archetype, and the default leads again.
    Engine::Reflect::FieldJson::Populate(R"({"Archetype": null})", request);
    EXPECT_EQ(factory->GetMeOpponent(request, nullptr, nullptr).Type, "default");
}

TEST_F(OpponentsChooserTest, TheSameSeedsGiveTheSameOpponentForEveryCaller)
{
    const auto archetype = Archetype("casters", game.Heroes);
    archetype->Setup.Spells = {Spell(41), Spell(42)};
    factory->m_DefaultArchetype = archetype;
    game.SpellBook.Spells = {std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(1),
                             std::make_shared<Scripts::Runtime::Spells::DynamicHeroSpell>(5)};
    factory->m_HeroRarityCurveMax = ChooserFixture::Constant(2.0f);
    // A streak of 3 wins makes the hero level depend on a draw as well, so that draw is part of
    // the comparison.
    game.Progress.State.WinnStreak = 3;

    BattleSetup battle;
    battle.Power = 150.0f;
    battle.UnitSetup = {{game.Units[0], 3, 1}, {game.Units[2], 2, 2}};
    HeroSetup authored;
    authored.HeroReference = game.Heroes[1];
    authored.Level = 8;
    authored.Rank = 1;
    OpponentGenerationSetup request;
    request.ArmyPower = 200.0f;
    request.ArmySlots = 3;

    // Seeds the global random and a private source and builds a new factory for each run, so
    // nothing carries over from the run before. The event request gets a source of its own, seeded
    // one higher.
    const auto generateAll = [&](int32_t seed)
    {
        Engine::Random::InitState(seed);
        Korvel::Framework::Core::Randomization::SeedRandom own(seed);
        auto fresh = game.MakeFactory(&own);
        fresh->m_DefaultArchetype = archetype;
        fresh->m_HeroRarityCurveMax = ChooserFixture::Constant(2.0f);
        Korvel::Framework::Core::Randomization::SeedRandom eventRandom(seed + 1);
        // The three calls draw from shared sources, so their order affects the results. A braced
        // list is evaluated from left to right, which keeps that order fixed.
        return std::vector<Snapshot>{Take(fresh->GetMeOpponent(nullptr)),
                                     Take(fresh->GetMeOpponent(request, &eventRandom, nullptr)),
                                     Take(fresh->CreateArmyOpponent(battle, authored))};
    };
    const auto first = generateAll(11);
    const auto second = generateAll(11);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
    {
        // The index in the message tells which of the three ways to ask for an opponent went
        // wrong: 0 is the arena, 1 the event request and 2 the map battle.
        EXPECT_EQ(first[i], second[i]) << "caller " << i;
        EXPECT_FALSE(first[i].Army.empty()) << "caller " << i;
        EXPECT_FALSE(first[i].Spells.empty()) << "caller " << i;
    }
    // A different seed draws a different set somewhere.
    EXPECT_NE(generateAll(12), first);
}

TEST_F(OpponentsChooserTest, MissingSettingsAreClearErrorsAndAMissingRarityTakesAnyHero)
{
    try
    {
        // Rarity 9 has no rank settings in the fixture, and the error must name the rarity so that
        // a designer knows which entry to add.
        factory->GetHeroRank(5, 9);
        FAIL() << "no error for rarity 9";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_NE(std::string(error.what()).find("rarity 9"), std::string::npos);
    }
    OpponentsChooserFactory unwired;
    // Services without the needed pointers are refused during Initialize, before an opponent can
    // be asked for.
    EXPECT_THROW(unwired.Initialize(OpponentsChooserServices{}), std::invalid_argument);

    HeroSetup unknown;
    unknown.OverrideHeroStats = true;
    // Hero 777 is not among the fixture's heroes, so fitting its stats to the arena has nothing to
    // go by and throws.
    unknown.HeroReference = game.MakeHero(777, 1);
    EXPECT_THROW(factory->CreateArmyOpponent(BattleSetup{}, unknown), std::invalid_argument);

    // No default hero has rarity 2: any default hero is taken, with a warning.
    factory->m_HeroRarityCurveMin = ChooserFixture::Constant(2.0f);
    factory->m_HeroRarityCurveMax = ChooserFixture::Constant(2.0f);
    // One hero is left, so taking any hero can give no other than 301 and the result does not
    // depend on the draw.
    factory->DefaultHeroes->Heroes = {game.Heroes[0]};
    Engine::Log::ScopedCapture capture;
    std::shared_ptr<OpponentArchetype> archetype = Archetype("any");
    const auto hero = factory->GetHeroBasedOnArena(2, 0, game.Progress.State, false, archetype, nullptr, -1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->CardId(), 301);
    EXPECT_TRUE(capture.Contains("No default hero of rarity 2"));
}
