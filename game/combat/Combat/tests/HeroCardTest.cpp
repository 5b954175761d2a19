/*
 * Tests the hero side of combat: statistics and their modifiers, abilities unlocked by rank,
 * ability effects built per level, merging, card references, and a hero filled from JSON. In the
 * ability tests, ValueDefinition makes a ValueEffect for each entry of the levels asked for,
 * HeroAbilitySetup hands back the merged result, and the texts are compared. ValueEffect and
 * Summing answer a merge in opposite ways, one with the other object and one with itself, so
 * MergeHelper is held to using whatever object Merge returns. The tests build their own objects
 * and share no state, but the steps inside a test often build on one another.
 */
#include "engine/reflect/FieldJson.h"
#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/Players/Hero.h"
#include "game/Combat/Players/HeroAbility.h"
#include "game/Combat/Players/HeroCardReference.h"
#include "game/Combat/Players/MergeHelper.h"
#include "game/Heroes/HeroAbilityEffectDefinition.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CombatTests
{
    using namespace External_Assets::HexCombat::Scripts::Core;
    using namespace External_Assets::HexCombat::Scripts::Core::Players;

    namespace
    {
        // Adds its amount to one statistic; two classes so that sign and class both count.
        template <int Index> class StatModifier final : public HeroStatModifier
        {
        public:
            // The sign of the amount matters as much as its size: above 0 the modifier counts as a
            // raise, at 0 or below as a cut.
            explicit StatModifier(int32_t amount) { m_Amount = amount; }
            // GetStat and SetStat count from 1, so Index 3 changes Luck and 4 changes Leadership.
            // Note that SetStat takes the value first and the index second.
            void Apply(HeroStats& stats) override { stats.SetStat(stats.GetStat(Index) + m_Amount, Index); }
            // Subtracts the same amount instead of restoring a remembered value, so modifiers can
            // be undone in any order. This holds only while m_Amount stays as it was at Apply.
            void Undo(HeroStats& stats) override { stats.SetStat(stats.GetStat(Index) - m_Amount, Index); }
        };
        using LuckModifier = StatModifier<3>;
        using LeadershipModifier = StatModifier<4>;

        // The arguments follow the index order of GetStat, so in Stats(1, 2, 3, 4, 5) each value
        // equals its own index.
        HeroStats Stats(int attack, int defense, int luck, int leadership, int magic)
        {
            return HeroStats{attack, defense, luck, leadership, magic};
        }

        // Lets one comparison cover all five values and print them on failure. Modifiers are not
        // part of it, which is why tests check ModifierCount separately.
        std::vector<int> All(const HeroStats& stats)
        {
            return {stats.Attack, stats.Defense, stats.Luck, stats.Leadership, stats.Magic};
        }

        // An effect of one kind carrying a value; effects of one kind merge by adding up.
        class ValueEffect final : public IHeroAbilityEffect, public IMergeable
        {
        public:
            ValueEffect(std::string kind, float value, int level) : Kind(std::move(kind)), Value(value), Level(level) {}
            std::string Kind;
            float Value;
            // The level asked of the set-up, not the level of the entry the effect came from.
            // Merge leaves it alone.
            int Level;

            // std::to_string writes a float with six decimals, hence expected texts such as "mana
            // 20.000000". The player is ignored, so null is fine here.
            std::string GetDescription(IPlayerHero*) override { return Kind + " " + std::to_string(Value); }
            // The combat hooks do nothing, because these tests only create, merge and describe
            // effects and never run a battle.
            Engine::Task<void> OnCombatStart(BattleContext&, IZelvanPlayer*) override { return {}; }
            Engine::Task<void> OnCombatEnd(BattleContext&, IZelvanPlayer*) override { return {}; }
            Engine::Task<void> OnTurnStart(BattleContext&, IZelvanPlayer*, Engine::CancellationToken) override
            {
                return {};
            }
            Engine::Task<void> OnTurnEnd(BattleContext&, IZelvanPlayer*) override { return {}; }
            Engine::Task<void> OnUnitEnteredBattle(IUnit*, IZelvanPlayer*) override { return {}; }
            Engine::Task<void> OnUnitDied(BattleContext&, IUnit*) override { return {}; }

            bool CanMerge(const IMergeable* other) const override
            {
                // The pointer cast gives null both for a null argument and for another class, so
                // either one answers false instead of failing.
                const auto* same = dynamic_cast<const ValueEffect*>(other);
                return same != nullptr && same->Kind == Kind;
            }
            // Keeps the other effect, raised by this one's value.
            IMergeable* Merge(IMergeable* other) override
            {
                // The reference cast throws std::bad_cast for another class, so CanMerge has to
                // agree before Merge is called.
                auto& kept = dynamic_cast<ValueEffect&>(*other);
                kept.Value += Value;
                // The sum now lives in the other object while this one keeps its old value. A
                // caller must go on with the returned pointer: merging 1 into 4 leaves 1 here and
                // 5 in the result.
                return other;
            }
        };

        class ValueDefinition final
            : public Engine::DataAssetOf<ValueDefinition, ::Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>
        {
        public:
            explicit ValueDefinition(std::string kind = "mana") : Kind(std::move(kind)) {}
            std::string Kind;
            // Records the set-up of each CreateAbility call, and is mutable because that method is
            // const. The raw pointers serve only to compare identity and do not keep a set-up
            // alive.
            mutable std::vector<const HeroAbilitySetup*> Setups;

            std::string GetDescription(IPlayerHero*, float value, int level) const override
            {
                // Cuts the value to a whole number and adds the level, as in "mana 5@1". The
                // format differs from that of ValueEffect, so a text shows whether a definition or
                // an effect produced it.
                return Kind + " " + std::to_string(static_cast<int>(value)) + "@" + std::to_string(level);
            }
            std::shared_ptr<IHeroAbilityEffect> CreateAbility(std::shared_ptr<HeroAbilitySetup> ability, int level,
                                                              float argValue) const override
            {
                Setups.push_back(ability.get());
                // The value goes in unmerged; entries of one kind are added up later, when the
                // effects merge.
                return std::make_shared<ValueEffect>(Kind, argValue, level);
            }
        };

        // Keeps the effects in the order given, which the tests on text and merge order rely on.
        HeroAbilityLevelSetup Level(int level, std::vector<std::pair<std::shared_ptr<ValueDefinition>, float>> effects)
        {
            HeroAbilityLevelSetup setup;
            setup.Level = level;
            for (auto& [definition, value] : effects)
                setup.Effects.push_back(HeroAbilityEffect{
                    Engine::AssetLink<::Scripts::Runtime::Heroes::HeroAbilityEffectDefinition>(definition), value});
            return setup;
        }

        // Fills in no levels, which is enough for tests that look only at ids, ranks and list
        // order.
        std::shared_ptr<HeroAbilitySetup> AbilitySetup(int id, int unlockRank)
        {
            auto setup = std::make_shared<HeroAbilitySetup>();
            setup->HeroAbilityId = id;
            setup->UnlockRank = unlockRank;
            return setup;
        }

        // Passes a null player, so it suits only effects that ignore the player, as ValueEffect
        // does.
        std::vector<std::string> Descriptions(const std::vector<std::shared_ptr<IHeroAbilityEffect>>& effects)
        {
            std::vector<std::string> texts;
            for (const auto& effect : effects)
                texts.push_back(effect->GetDescription(nullptr));
            return texts;
        }
    } // namespace

    // Each modifier class has one slot for a raise and one for a cut. A modifier whose slot is
    // taken is dropped whole, neither added to the first nor put in its place.
    TEST(HeroStatsTest, ModifiersKeepOneRaiseAndOneCutOfEachClass)
    {
        HeroStats stats = Stats(1, 1, 1, 1, 1);
        struct Step
        {
            // A factory, so each modifier is made only when its step runs.
            std::function<std::shared_ptr<HeroStatModifier>()> Make;
            int Luck, Leadership;
            // Counts the active modifiers of both classes together.
            size_t Active;
        };
        // The steps run on one object, so their order matters. Luck goes 1 + 2 = 3, ignores the 3,
        // then 3 - 1 = 2. Leadership goes 1 + 2 = 3, and the 0 then fills its cut slot without
        // changing it, so the -4 finds no room.
        const Step steps[] = {
            {[] { return std::make_shared<LuckModifier>(2); }, 3, 1, 1},
            {[] { return std::make_shared<LuckModifier>(3); }, 3, 1, 1},       // a second raise is dropped
            {[] { return std::make_shared<LuckModifier>(-1); }, 2, 1, 2},      // a cut still applies
            {[] { return std::make_shared<LeadershipModifier>(2); }, 2, 3, 3}, // another class alongside
            {[] { return std::make_shared<LeadershipModifier>(0); }, 2, 3, 4}, // 0 takes the cut slot
            {[] { return std::make_shared<LeadershipModifier>(-4); }, 2, 3, 4},
        };
        int at = 0;
        for (const auto& step : steps)
        {
            stats.AddModifier(step.Make());
            // The step number is printed on failure, since all steps share these lines.
            EXPECT_EQ(stats.Luck, step.Luck) << at;
            EXPECT_EQ(stats.Leadership, step.Leadership) << at;
            EXPECT_EQ(stats.ModifierCount(), step.Active) << at;
            ++at;
        }

        // Takes every active amount back: Luck 2 + 1 - 2 = 1 and Leadership 3 - 0 - 2 = 1.
        stats.ClearModifiers();
        EXPECT_EQ(All(stats), (std::vector<int>{1, 1, 1, 1, 1}));
        EXPECT_EQ(stats.ModifierCount(), 0u);
        // A second clear must find nothing to undo; undoing the same modifiers again would push
        // Luck down to 0.
        stats.ClearModifiers();
        EXPECT_EQ(All(stats), (std::vector<int>{1, 1, 1, 1, 1}));

        // Cleared slots are free again.
        stats.AddModifier(std::make_shared<LuckModifier>(3));
        // The raise of 3 that was dropped earlier now applies: 1 + 3.
        EXPECT_EQ(stats.Luck, 4);
    }

    TEST(HeroStatsTest, StatisticsByIndexAndCopies)
    {
        HeroStats stats = Stats(1, 2, 3, 4, 5);
        for (int index = 1; index <= 5; ++index)
            EXPECT_EQ(stats.GetStat(index), index);
        // Indexes outside 1 to 5 read as 0 and do not fail.
        EXPECT_EQ(stats.GetStat(0), 0);
        EXPECT_EQ(stats.GetStat(6), 0);
        // Sets Defense, index 2, to 9. The two writes after it, to indexes 0 and 6, must change
        // nothing.
        stats.SetStat(9, 2);
        stats.SetStat(7, 0);
        stats.SetStat(7, 6);
        EXPECT_EQ(All(stats), (std::vector<int>{1, 9, 3, 4, 5}));

        stats.AddModifier(std::make_shared<LuckModifier>(2));
        // A clone takes the current values with the raise already in them, 3 + 2 = 5, but not the
        // modifier behind it. Clearing the clone's modifiers therefore cannot bring back 3.
        const HeroStats clone = stats.Clone();
        EXPECT_EQ(All(clone), (std::vector<int>{1, 9, 5, 4, 5}));
        EXPECT_EQ(clone.ModifierCount(), 0u);

        HeroStats target = Stats(0, 0, 0, 0, 0);
        target.AddModifier(std::make_shared<LeadershipModifier>(1));
        // Copies the five values only. The target keeps its own modifier list, so its count stays
        // 1 although its Leadership was overwritten.
        target.SetAll(stats);
        EXPECT_EQ(All(target), All(stats));
        EXPECT_EQ(target.ModifierCount(), 1u);
    }

    TEST(HeroTest, AbilitiesComeByUnlockRankAndKeepTheirOrderOnTies)
    {
        Hero hero;
        // The variable names give the expected order, while the list is handed over in another
        // one. Two set-ups share rank 2 to show that ties keep the order in which they were given.
        auto third = AbilitySetup(1, 3);
        auto first = AbilitySetup(2, 1);
        auto second = AbilitySetup(3, 2);
        auto secondToo = AbilitySetup(4, 2);
        hero.SetAbilities({third, first, second, secondToo});

        EXPECT_EQ(hero.GetAbilities(3), (Hero::AbilityList{first, second, secondToo, third}));
        // The asked rank is included, so rank 2 brings both set-ups of rank 2 but not the one of
        // rank 3.
        EXPECT_EQ(hero.GetAbilities(2), (Hero::AbilityList{first, second, secondToo}));
        EXPECT_TRUE(hero.GetAbilities(0).empty());
        // Compares addresses: the caller gets the stored list itself and not a copy, so it sees
        // later changes.
        EXPECT_EQ(&hero.GetAllAbilities(), hero.m_RankBasedAbilities.get());
    }

    TEST(HeroTest, ANewSetupTakesTheNextIdAndRankWithoutJoiningTheList)
    {
        Hero hero;
        // With no abilities to count from, both numbers start at 1.
        auto made = hero.AddAbilitySetup();
        EXPECT_EQ(made->HeroAbilityId, 1);
        EXPECT_EQ(made->UnlockRank, 1);

        // The highest id, 4, and the highest rank, 5, sit in different abilities. Each maximum is
        // thus taken on its own, giving 4 + 1 = 5 and 5 + 1 = 6.
        hero.AddAbility(AbilitySetup(4, 2));
        hero.AddAbility(AbilitySetup(2, 5));
        made = hero.AddAbilitySetup();
        EXPECT_EQ(made->HeroAbilityId, 5);
        EXPECT_EQ(made->UnlockRank, 6);
        EXPECT_TRUE(made->AbilityLevels.empty());
        // Still two, because AddAbilitySetup only hands back the new set-up. A caller who wants it
        // in the list has to pass it to AddAbility.
        EXPECT_EQ(hero.GetAllAbilities().size(), 2u);
    }

    TEST(HeroTest, ACloneSharesTheAbilityListButNotTheStatistics)
    {
        Hero hero;
        hero.SetName("Ayla");
        hero.SetId(7);
        hero.Stats = Stats(1, 2, 3, 4, 5);
        hero.MaxsStats = Stats(9, 9, 9, 9, 9);
        hero.MaxLevel = 30;
        hero.StartingRank = 2;
        hero.MaxRank = 5;
        hero.ShopOnly = true;
        // Raises Luck from 3 to 5 before the copy, to show that the clone gets the raised value as
        // a plain number.
        hero.Stats.AddModifier(std::make_shared<LuckModifier>(2));
        hero.AddAbility(AbilitySetup(1, 1));

        const auto clone = hero.CloneHero();
        EXPECT_EQ(clone->Name(), "Ayla");
        EXPECT_EQ(clone->Id(), 7);
        EXPECT_EQ(All(clone->Stats), (std::vector<int>{1, 2, 5, 4, 5}));
        EXPECT_EQ(clone->Stats.ModifierCount(), 0u);
        EXPECT_EQ(All(clone->MaxsStats), All(hero.MaxsStats));
        EXPECT_EQ(clone->MaxLevel, 30);
        EXPECT_EQ(clone->StartingRank, 2);
        EXPECT_EQ(clone->MaxRank, 5);
        EXPECT_TRUE(clone->ShopOnly);

        clone->Stats.Attack = 40;
        EXPECT_EQ(hero.Stats.Attack, 1);
        // Setting abilities on the clone changes the shared list in place, so the original goes
        // from one ability to two. Code that needs separate lists cannot rely on cloning.
        clone->SetAbilities({AbilitySetup(8, 1), AbilitySetup(9, 2)});
        EXPECT_EQ(hero.GetAllAbilities().size(), 2u);

        // The engine's copy of the asset is the same clone.
        const auto copy = std::dynamic_pointer_cast<Hero>(hero.Clone());
        ASSERT_NE(copy, nullptr);
        // Compares the list pointers, so an equal but separate list would fail.
        EXPECT_EQ(copy->m_RankBasedAbilities, hero.m_RankBasedAbilities);
    }

    TEST(HeroCardReferenceTest, WithoutPayloadOrCardItAnswersTheDefaults)
    {
        // Without a hero both ranks answer 1, the fraction id -1 and the label an empty text, so
        // callers need no null check for these.
        const HeroCardReference none;
        EXPECT_EQ(none.StartingRank(), 1);
        EXPECT_EQ(none.MaxRank(), 1);
        EXPECT_EQ(none.FractionId(), -1);
        EXPECT_EQ(none.FractionLabel(), "");

        auto hero = std::make_shared<Hero>();
        hero->StartingRank = 3;
        hero->MaxRank = 6;
        const HeroCardReference card(hero);
        EXPECT_EQ(card.StartingRank(), 3);
        EXPECT_EQ(card.MaxRank(), 6);
        // A hero without a fraction gives the same -1 as no hero at all.
        EXPECT_EQ(card.FractionId(), -1);

        auto faction = std::make_shared<::Scripts::Runtime::Heroes::Fraction>();
        faction->SetId(4);
        faction->m_Label = Korvel::Framework::Core::Localization::TextReference::Create("Kingdom");
        // Set after the card was built, yet the card reports it: the reference reads from the hero
        // at each call and keeps no copy of these values.
        hero->Fraction = faction;
        EXPECT_EQ(card.FractionId(), 4);
        EXPECT_EQ(card.FractionLabel(), "Kingdom");

        // The round trip must give back the very same hero object. A game card that carries no
        // hero gives null instead.
        EXPECT_EQ(HeroCardReference::FromGameCardReference(card.ToGameCardReference()).GetHero(), hero);
        EXPECT_EQ(HeroCardReference::FromGameCardReference(
                      ::Scripts::Cards::GameCardReference<>(std::make_shared<::Scripts::Cards::GameCard>()))
                      .GetHero(),
                  nullptr);
    }

    TEST(HeroTypeTest, TypesWithOneNameAreOneType)
    {
        HeroType a;
        HeroType b;
        HeroType c;
        // Each name is created separately, so equality has to come from the text and not from a
        // shared reference object.
        a.typeName = Korvel::Framework::Core::Localization::TextReference::Create("Warlord");
        b.typeName = Korvel::Framework::Core::Localization::TextReference::Create("Warlord");
        c.typeName = Korvel::Framework::Core::Localization::TextReference::Create("Mage");
        EXPECT_TRUE(a == b);
        // Equal types need equal hashes, or a hash table would keep them apart.
        EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
        EXPECT_FALSE(a == c);
        // Null is allowed on either side: two nulls count as the same type, one null never matches
        // a real type.
        EXPECT_TRUE(SameHeroType(nullptr, nullptr));
        EXPECT_FALSE(SameHeroType(&a, nullptr));
        EXPECT_TRUE(SameHeroType(&a, &b));
    }

    TEST(HeroAbilitySetupTest, LevelsUpToTheAskedOneMergeIntoOneEffectPerKind)
    {
        auto mana = std::make_shared<ValueDefinition>("mana");
        auto setup = std::make_shared<HeroAbilitySetup>();
        // Levels add up to the asked one: level 2 gives 5 + 5 = 10, level 3 gives 5 + 5 + 10 = 20,
        // and level 0 takes none of them.
        setup->AbilityLevels = {Level(1, {{mana, 5}}), Level(2, {{mana, 5}}), Level(3, {{mana, 10}})};

        struct Case
        {
            int AskedLevel;
            std::vector<std::string> Expected;
        };
        const Case cases[] = {
            {3, {"mana 20.000000"}},
            {2, {"mana 10.000000"}},
            {1, {"mana 5.000000"}},
            {0, {}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(Descriptions(setup->CreateAbilityEffects(c.AskedLevel)), c.Expected) << c.AskedLevel;

        // Every effect is made with the asked level, for the set-up it comes from.
        mana->Setups.clear();
        const auto effects = setup->CreateAbilityEffects(3);
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(dynamic_cast<const ValueEffect&>(*effects.front()).Level, 3);
        // Three records for one resulting effect: each level's entry is created first, and merging
        // comes afterwards.
        EXPECT_EQ(mana->Setups, (std::vector<const HeroAbilitySetup*>(3, setup.get())));
    }

    TEST(HeroAbilitySetupTest, KindsStayApartInOrderAndTextsJoinPerLevel)
    {
        auto mana = std::make_shared<ValueDefinition>("mana");
        auto luck = std::make_shared<ValueDefinition>("luck");
        auto setup = std::make_shared<HeroAbilitySetup>();
        // Luck comes first so that the result order can be checked. Level 3 is left out and level
        // 4 has no effects, which covers gaps and empty levels.
        setup->AbilityLevels = {Level(1, {{luck, 1}, {mana, 2}}), Level(2, {{mana, 3}}), Level(4, {})};

        EXPECT_EQ(Descriptions(setup->CreateAbilityEffects(2)),
                  (std::vector<std::string>{"luck 1.000000", "mana 5.000000"}));
        EXPECT_EQ(setup->GetAbilityForLevel(0).size(), 0u);
        // Asking beyond the highest level is allowed and gives all the levels there are, the empty
        // one included.
        EXPECT_EQ(setup->GetAbilityForLevel(9).size(), 3u);
        // Per level with that level's own number; a level without effects gives empty text.
        EXPECT_EQ(setup->AbilityLevels[0].GetDescription(nullptr), "luck 1@1, mana 2@1");
        // Texts are joined and not merged: mana shows as 2 and 3 here, while CreateAbilityEffects
        // above gives a single mana of 5.
        EXPECT_EQ(setup->GetDescription(nullptr, 2), "luck 1@1, mana 2@1, mana 3@2");
        EXPECT_EQ(setup->AbilityLevels[2].GetDescription(nullptr), "");
        EXPECT_EQ(setup->GetDescription(nullptr, 0), "");

        // The short constructor wraps one definition and value in a single level, numbered 1 with
        // unlock rank 0.
        const HeroAbilitySetup single(mana, 4);
        ASSERT_EQ(single.AbilityLevels.size(), 1u);
        EXPECT_EQ(single.AbilityLevels[0].Level, 1);
        EXPECT_EQ(single.AbilityLevels[0].UnlockRank, 0);
        EXPECT_EQ(single.AbilityLevels[0].GetDescription(nullptr), "mana 4@1");
    }

    TEST(MergeHelperTest, OneItemComesBackAsItIsAndOthersFoldInListOrder)
    {
        auto alone = std::make_shared<ValueEffect>("mana", 1, 1);
        const std::vector<std::shared_ptr<IHeroAbilityEffect>> one{alone};
        // Shared pointers compare by address, so this demands the same object and not an equal
        // one.
        EXPECT_EQ(MergeHelper::Merge(one), one);

        auto a = std::make_shared<ValueEffect>("mana", 1, 1);
        auto b = std::make_shared<ValueEffect>("luck", 2, 1);
        auto c = std::make_shared<ValueEffect>("mana", 4, 1);
        auto d = std::make_shared<ValueEffect>("mana", 8, 1);
        // The mana effects fold from left to right: a into c gives 1 + 4 = 5, and c into d gives 5
        // + 8 = 13. The group keeps the place of its first member, so d comes before b. The type
        // is named because it cannot be deduced from a braced list.
        const auto merged = MergeHelper::Merge<IHeroAbilityEffect>({a, b, c, d});
        // The merge may answer either object: here the last one folded in carries the sum.
        ASSERT_EQ(merged.size(), 2u);
        EXPECT_EQ(merged[0], d);
        EXPECT_FLOAT_EQ(d->Value, 13.0f);
        EXPECT_EQ(merged[1], b);
    }

    namespace
    {
        // Has no merge interface itself, so a list of Item can mix mergeable and plain objects.
        // The virtual destructor also makes the type polymorphic, which dynamic_cast needs to find
        // IMergeable on an object.
        struct Item
        {
            explicit Item(std::string name) : Name(std::move(name)) {}
            virtual ~Item() = default;
            std::string Name;
        };

        // Items of one kind fold into the one asked, adding up their totals.
        struct Summing final : Item, IMergeable
        {
            Summing(std::string name, std::string kind, int total)
                : Item(std::move(name)), Kind(std::move(kind)), Total(total)
            {
            }
            std::string Kind;
            int Total;
            // Names of the folded items in the order they came, so a test can check the order as
            // well as the sum.
            std::vector<std::string> Absorbed;

            bool CanMerge(const IMergeable* other) const override
            {
                const auto* same = dynamic_cast<const Summing*>(other);
                return same != nullptr && same->Kind == Kind;
            }
            // Answers itself, the reverse of ValueEffect, and leaves the other object unchanged.
            IMergeable* Merge(IMergeable* other) override
            {
                auto& same = dynamic_cast<Summing&>(*other);
                Total += same.Total;
                Absorbed.push_back(same.Name);
                return this;
            }
        };
    } // namespace

    TEST(MergeHelperTest, GroupsFoldIntoTheirFirstItemAfterTheItemsThatCannotMerge)
    {
        std::vector<std::shared_ptr<Item>> empty;
        // An empty list gives an empty list and no error.
        EXPECT_TRUE(MergeHelper::Merge(empty).empty());

        auto a = std::make_shared<Summing>("A", "mana", 1);
        auto x = std::make_shared<Item>("X");
        auto b = std::make_shared<Summing>("B", "mana", 2);
        std::vector<std::shared_ptr<Item>> objects{a, x, b};
        // The item that cannot merge moves ahead of the group although it stood second. A then
        // holds 1 + 2 = 3.
        const auto merged = MergeHelper::Merge(objects);
        EXPECT_EQ(merged, (std::vector<std::shared_ptr<Item>>{x, a}));
        EXPECT_EQ(a->Total, 3);
        // What was folded in leaves the caller's list as well.
        EXPECT_EQ(objects, (std::vector<std::shared_ptr<Item>>{a, x}));

        // A single mergeable item is not asked anything.
        std::vector<std::shared_ptr<Item>> single{std::make_shared<Summing>("S", "mana", 1)};
        EXPECT_EQ(MergeHelper::Merge(single), single);

        // Totals of 1, 10 and 100 make any missing or doubled fold visible in the sum of 111.
        auto first = std::make_shared<Summing>("A", "luck", 1);
        auto second = std::make_shared<Summing>("B", "luck", 10);
        auto third = std::make_shared<Summing>("C", "luck", 100);
        auto lone = std::make_shared<Summing>("L", "speed", 5);
        auto other = std::make_shared<Summing>("O", "range", 6);
        auto plain = std::make_shared<Item>("P");
        // Plain items come first, then the groups by the place of their first member: L, A, O. C
        // joins A even though other items stand between them.
        const auto groups = MergeHelper::Merge<Item>({lone, first, second, plain, other, third});
        EXPECT_EQ(groups, (std::vector<std::shared_ptr<Item>>{plain, lone, first, other}));
        EXPECT_EQ(first->Total, 111);
        EXPECT_EQ(first->Absorbed, (std::vector<std::string>{"B", "C"}));
        EXPECT_EQ(lone->Total, 5);
    }

    TEST(MergeHelperTest, ConcatListJoinsLeftToRightAndRefusesAnEmptyList)
    {
        EXPECT_EQ(MergeHelper::ConcatList({"a"}, ", "), "a");
        // An empty part keeps its separators on both sides and is not skipped.
        EXPECT_EQ(MergeHelper::ConcatList({"a", "", "c"}, " / "), "a /  / c");
        // Joining nothing is an error, so a caller whose list may be empty has to check before the
        // call.
        EXPECT_THROW(MergeHelper::ConcatList({}, ", "), std::invalid_argument);
    }

    TEST(AbilityTierTest, TiersWithOneValueAreOneTier)
    {
        AbilityTier a;
        AbilityTier b;
        a.TierValue = 2;
        b.TierValue = 2;
        EXPECT_TRUE(a == b);
        EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
        EXPECT_TRUE(SameTier(&a, &b));
        EXPECT_FALSE(SameTier(&a, nullptr));
        // Tiers are compared by their value at the time of the call, so changing it ends the
        // equality.
        b.TierValue = 3;
        EXPECT_FALSE(SameTier(&a, &b));
    }
} // namespace CombatTests

namespace CombatTests
{
    TEST(OldBaseStatsTest, TheFirstEntryOfTheHeroAnswersAndAnUnknownHeroGetsNone)
    {
        // Wraps a new entry in a link, since the table holds links and not the entries themselves.
        const auto entry = [](int id, int attack)
        {
            auto stats = std::make_shared<HeroOldBaseStats>();
            stats->ID = id;
            stats->BaseStats.Attack = attack;
            return Engine::AssetLink<HeroOldBaseStats>(stats);
        };
        ZelvanOldBaseStatsConfiguration table;
        // Hero 5 has two entries; the first one wins, so its Attack is 2 and not 9.
        table.OldBaseStats = {entry(3, 1), entry(5, 2), entry(5, 9)};
        // Stops the test on null, because the next line dereferences the result.
        ASSERT_NE(table.GetOldBaseStats(5), nullptr);
        EXPECT_EQ(table.GetOldBaseStats(5)->Attack, 2);
        // An unknown id answers null, so callers have to check before reading.
        EXPECT_EQ(table.GetOldBaseStats(4), nullptr);
    }
} // namespace CombatTests

namespace CombatTests
{
    TEST(HeroCardJsonTest, ADesignerCardReadsItsStatisticsRanksAndAbilities)
    {
        Hero hero;
        // Populate fills an existing hero. Statistics that the text leaves out stay at 0, as the
        // check on Defense, Luck and Leadership shows.
        Engine::Reflect::FieldJson::Populate(R"({ "m_Id": 301, "Stats": { "Attack": 2, "Magic": 4 },
            "MaxsStats": { "Attack": 10, "Magic": 12 }, "StartingRank": 2, "MaxRank": 6, "ShopOnly": true,
            "m_RankBasedAbilities": [
                { "HeroAbilityId": 1, "UnlockRank": 3, "AbilityLevels": [ { "Level": 1, "Effects": [ { "Value": 5 } ] },
                                                                        { "Level": 2, "UnlockRank": 4 } ] },
                { "HeroAbilityId": 2, "UnlockRank": 1 } ] })",
                                             hero);
        EXPECT_EQ(hero.Id(), 301);
        EXPECT_EQ(All(hero.Stats), (std::vector<int>{2, 0, 0, 0, 4}));
        EXPECT_EQ(hero.MaxsStats.GetStat(5), 12);
        EXPECT_EQ(hero.StartingRank, 2);
        EXPECT_EQ(hero.MaxRank, 6);
        EXPECT_TRUE(hero.ShopOnly);
        ASSERT_EQ(hero.GetAllAbilities().size(), 2u);
        const auto unlocked = hero.GetAbilities(3);
        ASSERT_EQ(unlocked.size(), 2u);
        // Ability 2 stands second in the text but unlocks at rank 1, so sorting by rank puts it
        // ahead of ability 1, which has rank 3.
        EXPECT_EQ(unlocked[0]->HeroAbilityId, 2);
        ASSERT_EQ(unlocked[1]->AbilityLevels.size(), 2u);
        // A level carries its own unlock rank, separate from the rank 3 of the ability that holds
        // it.
        EXPECT_EQ(unlocked[1]->AbilityLevels[1].UnlockRank, 4);
        EXPECT_FLOAT_EQ(unlocked[1]->AbilityLevels[0].Effects[0].Value, 5.0f);
        // An effect without a definition makes nothing.
        EXPECT_TRUE(unlocked[1]->CreateAbilityEffects(2).empty());
    }
} // namespace CombatTests
