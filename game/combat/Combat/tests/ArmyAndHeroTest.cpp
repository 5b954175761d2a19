/*
 * Tests the templates a player is built from against small fakes: the army with its stacks, the
 * set-up that hands the army to a battle, and the hero with stats, properties and abilities. The
 * fakes make results easy to compare, as armies become lists of ids and counts and ability effects
 * become their names. Each test builds its own objects, so none depends on the order in which they
 * run. The hero tests share one rule for their numbers: maximum mana is 10 plus 2 for each point
 * of Magic.
 */
#include "game/CombatTesting/ArmyFakes.h"

#include "game/Combat/GameResult.h"
#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/Players/BasePlayerHero.h"
#include "game/Combat/Players/BasePlayerSetup.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace CombatTests
{
    using namespace External_Assets::HexCombat::Scripts::Core::Players;

    namespace
    {
        std::vector<int> Counts(const FakeArmy& army)
        {
            std::vector<int> counts;
            for (const auto& stack : army)
                counts.push_back(stack->Count());
            return counts;
        }

        std::vector<int> Ids(const FakeArmy& army)
        {
            std::vector<int> ids;
            for (const auto& stack : army)
                ids.push_back(stack->UnitTemplate()->Id());
            return ids;
        }

        class TestHero final : public BasePlayerHero<FakeStack, FakeArmy>
        {
        public:
            // Players::Hero is qualified because inside this class the plain name Hero finds the
            // member function Hero(). Stats() below reads through this object, so it has to exist
            // before a test uses it.
            TestHero() { SetHero(std::make_shared<Players::Hero>()); }
            bool IsMaxLevel() const override { return false; }
            HeroStats& Stats() { return hero->Stats; }
        };

        // An ability effect that records nothing; mergeable ones add up their strength.
        class NamedEffect : public IHeroAbilityEffect
        {
        public:
            explicit NamedEffect(std::string name) : Name(std::move(name)) {}
            std::string Name;

            std::string GetDescription(IPlayerHero*) override { return Name; }
            Engine::Task<void> OnCombatStart(BattleContext&, IZelvanPlayer*) override { return {}; }
            Engine::Task<void> OnCombatEnd(BattleContext&, IZelvanPlayer*) override { return {}; }
            Engine::Task<void> OnTurnStart(BattleContext&, IZelvanPlayer*, Engine::CancellationToken) override
            {
                return {};
            }
            Engine::Task<void> OnTurnEnd(BattleContext&, IZelvanPlayer*) override { return {}; }
            Engine::Task<void> OnUnitEnteredBattle(IUnit*, IZelvanPlayer*) override { return {}; }
            Engine::Task<void> OnUnitDied(BattleContext&, IUnit*) override { return {}; }
        };

        class StackingEffect final : public NamedEffect, public IMergeable
        {
        public:
            // The base is initialised before Kind, so kind is still intact when the name is built
            // from it and is moved only afterwards. Kind mana with strength 2 is named mana2.
            StackingEffect(std::string kind, int strength)
                : NamedEffect(kind + std::to_string(strength)), Kind(std::move(kind)), Strength(strength)
            {
            }
            std::string Kind;
            int Strength;

            // Kind decides and strength does not matter. An effect of another class, or null,
            // gives a null cast and so false.
            bool CanMerge(const IMergeable* other) const override
            {
                auto* stacking = dynamic_cast<const StackingEffect*>(other);
                return stacking != nullptr && stacking->Kind == Kind;
            }
            // Changes this effect in place and leaves the other as it was: mana2 taking in mana3
            // becomes mana5. The cast to a reference throws std::bad_cast for another class, so
            // CanMerge has to be asked first; Kind is not compared again here.
            IMergeable* Merge(IMergeable* other) override
            {
                Strength += dynamic_cast<const StackingEffect&>(*other).Strength;
                Name = Kind + std::to_string(Strength);
                return this;
            }
        };

        class FixedSetup final : public HeroAbilitySetup
        {
        public:
            explicit FixedSetup(std::vector<std::shared_ptr<IHeroAbilityEffect>> effects)
                : m_Effects(std::move(effects))
            {
            }
            // The list is a copy but the effects in it are shared, so a merge done on them still
            // shows in the next call. A test that asked twice for stacking effects would start
            // from strengths already added up.
            std::vector<std::shared_ptr<IHeroAbilityEffect>> CreateAbilityEffects(int) const override
            {
                return m_Effects;
            }

        private:
            std::vector<std::shared_ptr<IHeroAbilityEffect>> m_Effects;
        };

        std::vector<std::string> Names(const std::vector<std::shared_ptr<IHeroAbilityEffect>>& effects)
        {
            std::vector<std::string> names;
            for (const auto& effect : effects)
                names.push_back(effect->GetDescription(nullptr));
            return names;
        }

        class TestSetup final : public BasePlayerSetup<FakeStack>
        {
        public:
            void ChangePlayer(std::shared_ptr<IZelvanPlayer> player) override { SetPlayer(std::move(player)); }
        };
    } // namespace

    TEST(BaseArmyTest, AddStackMergesEqualTemplatesWithoutBoundAndAppendsNewOnes)
    {
        FakeArmy army({Stack(1, 5), Stack(2, 1)});
        // 5 and 8 become 13 in the place of the first stack, with no new entry.
        army.AddStack(Stack(1, 8));
        EXPECT_EQ(Ids(army), (std::vector<int>{1, 2}));
        EXPECT_EQ(Counts(army), (std::vector<int>{13, 1}));
        army.AddStack(Stack(3, 4));
        EXPECT_EQ(Ids(army), (std::vector<int>{1, 2, 3}));
        // A negative count is added like any other, 1 - 3 = -2, and the stack stays in the list:
        // dropping it is left to RemoveDead.
        army.AddStack(Stack(2, -3));
        EXPECT_EQ(Counts(army), (std::vector<int>{13, -2, 4}));
    }

    TEST(BaseArmyTest, RemoveDeadDropsEmptyAndNegativeStacksKeepingOrder)
    {
        FakeArmy army({Stack(1, 3), Stack(2, 0), Stack(3, -1), Stack(4, 5)});
        army.RemoveDead();
        EXPECT_EQ(Ids(army), (std::vector<int>{1, 4}));
        EXPECT_EQ(Counts(army), (std::vector<int>{3, 5}));
    }

    TEST(BaseArmyTest, RemoveTakesOutTheFirstStackOfThatTemplateOnly)
    {
        FakeArmy army({Stack(1, 3), Stack(2, 4), Stack(2, 6)});
        FakeTemplate absent(9);
        army.Remove(&absent);
        EXPECT_EQ(Ids(army), (std::vector<int>{1, 2, 2}));
        // A separate object with the same id, so the match cannot go by address. Only the stack of
        // 4 leaves; the 6 of the same template stays.
        FakeTemplate second(2);
        army.Remove(&second);
        EXPECT_EQ(Ids(army), (std::vector<int>{1, 2}));
        EXPECT_EQ(Counts(army), (std::vector<int>{3, 6}));
    }

    TEST(BasePlayerSetupTest, StartsEmptyAndHandsOutFreshArmyLists)
    {
        // A fresh set-up has no army list at all, yet GetArmy gives an empty list rather than
        // failing. A unit it does not know has position -1 and level 1.
        TestSetup setup;
        EXPECT_TRUE(setup.ShowHero());
        EXPECT_FALSE(setup.PersistLoses());
        EXPECT_EQ(setup.MaxArmySize(), 0);
        EXPECT_EQ(setup.PlayerArmyScore(), 0);
        EXPECT_EQ(setup.Player(), nullptr);
        EXPECT_EQ(setup.Units, nullptr);
        FakeTemplate any(4);
        EXPECT_EQ(setup.GetUnitPosition(&any), -1);
        EXPECT_EQ(setup.GetUnitLevel(&any), 1);
        EXPECT_TRUE(setup.GetArmy().empty());

        // The set-up fights with the army's own list: what the army loses, the set-up sees.
        FakeArmy army({Stack(1, 3), Stack(2, 4)});
        setup.Units = army.SharedStacks();
        // GetArmy returns a copy of the list, so adding and erasing here leaves the set-up with
        // its 2 stacks, the one with id 1 still in front.
        auto list = setup.GetArmy();
        ASSERT_EQ(list.size(), 2u);
        list.push_back(Stack(3, 1));
        list.erase(list.begin());
        EXPECT_EQ(setup.Units->size(), 2u);
        EXPECT_EQ(setup.GetArmy().front()->UnitTemplate()->Id(), 1);
        army.Army().front()->SetCount(0);
        army.RemoveDead();
        EXPECT_EQ(setup.GetArmy().size(), 1u);
    }

    TEST(BasePlayerHeroTest, PropertiesFollowTheStats)
    {
        struct Case
        {
            int Attack, Defense, Luck, Leadership, Magic;
            float Morale, AttackBonus, DefenseBonus, MaxMana, CriticalChange, CriticalDamage;
        };
        // In these rows attack and defence bonuses are 5 a point, Morale and CriticalChange are
        // 0.01 for each point of Leadership and Luck, and critical damage is 2.0 for a Luck of 1
        // or more and 1.5 otherwise. The last row gives 7 * 5 = 35, 10 + 2 * 1 = 12 and 12 * 0.01
        // = 0.12. A negative Luck gives a negative CriticalChange, with no floor at zero.
        const Case cases[] = {
            {2, 4, 0, 3, 5, 0.03f, 10, 20, 20, 0.0f, 1.5f},
            {2, 4, 1, 3, 5, 0.03f, 10, 20, 20, 0.01f, 2.0f},
            {0, 0, -1, 0, 0, 0.0f, 0, 0, 10, -0.01f, 1.5f},
            {7, 1, 12, 10, 1, 0.1f, 35, 5, 12, 0.12f, 2.0f},
        };
        for (const auto& c : cases)
        {
            TestHero hero;
            // Written straight into the hero with no setter called, so the properties have to
            // follow the stats without being told of a change.
            hero.Stats() = HeroStats{c.Attack, c.Defense, c.Luck, c.Leadership, c.Magic};
            const auto& p = hero.Properties();
            EXPECT_FLOAT_EQ(p[HeroPropertyType::Morale].Value(), c.Morale);
            EXPECT_FLOAT_EQ(p[HeroPropertyType::AttackBonus].Value(), c.AttackBonus);
            EXPECT_FLOAT_EQ(p[HeroPropertyType::DefenseBonus].Value(), c.DefenseBonus);
            EXPECT_FLOAT_EQ(p[HeroPropertyType::MaxMana].Value(), c.MaxMana);
            EXPECT_FLOAT_EQ(p[HeroPropertyType::CriticalChange].Value(), c.CriticalChange);
            EXPECT_FLOAT_EQ(p[HeroPropertyType::CriticalDamageModifier].Value(), c.CriticalDamage);
            EXPECT_EQ(TestHero::GetMaxMana(*hero.Hero()), static_cast<int>(c.MaxMana));
        }
    }

    TEST(BasePlayerHeroTest, AddedPropertiesAddToTheSumAndManaTruncates)
    {
        TestHero hero;
        hero.Stats().Magic = 4; // 18 from the stats
        // 18 + 1.9 = 19.9, and the current mana is cut to 19, not rounded to 20.
        hero.Properties().Add(std::make_shared<StaticValueHeroProperty>(HeroPropertyType::MaxMana, 1.9f));
        hero.RefreshMana();
        EXPECT_EQ(hero.CurrentMana(), 19);
        // The setter keeps what it is given; there is no lower bound at zero.
        hero.SetCurrentMana(-5);
        EXPECT_EQ(hero.CurrentMana(), -5);
    }

    TEST(BasePlayerHeroTest, RemovedPropertyLeavesTheSumAndTextsAreInvariant)
    {
        TestHero hero;
        hero.Stats().Magic = 4; // 18 from the stats
        auto bonus = std::make_shared<StaticValueHeroProperty>(HeroPropertyType::MaxMana, 2.5f);
        const StaticValueHeroProperty lookalike(HeroPropertyType::MaxMana, 2.5f);
        hero.Properties().Add(bonus);
        hero.Properties().Remove(&lookalike); // another object of the same value stays out of it
        EXPECT_FLOAT_EQ(hero.Properties().GetValue(HeroPropertyType::MaxMana).Value(), 20.5f);
        EXPECT_EQ(hero.Properties()[HeroPropertyType::MaxMana].ToString(), "20.5");
        EXPECT_EQ(hero.Properties()[HeroPropertyType::MaxMana].ToString("N0"), "21"); // half away from zero
        hero.Properties().Remove(bonus.get());
        // A second removal of the same property finds nothing and must leave the 18 alone.
        hero.Properties().Remove(bonus.get());
        EXPECT_FLOAT_EQ(hero.Properties().GetValue(HeroPropertyType::MaxMana).Value(), 18.0f);
        EXPECT_FLOAT_EQ(hero.Properties().GetValue(HeroPropertyType::DefenseBonus).Value(), 0.0f);
    }

    TEST(BasePlayerHeroTest, AddStatSpendsAPointAndAnnouncesTheChange)
    {
        struct Case
        {
            int Stat;
            HeroStats Expected;
        };
        // Numbers 1 to 5 stand for Attack, Defense, Luck, Leadership and Magic. The last row uses
        // 7, which belongs to no stat: no value moves, but the point is still spent and the change
        // is still announced.
        const Case cases[] = {
            {1, {2, 1, 1, 1, 1}}, {2, {1, 2, 1, 1, 1}}, {3, {1, 1, 2, 1, 1}},
            {4, {1, 1, 1, 2, 1}}, {5, {1, 1, 1, 1, 2}}, {7, {1, 1, 1, 1, 1}},
        };
        for (const auto& c : cases)
        {
            TestHero hero;
            hero.Stats() = HeroStats{1, 1, 1, 1, 1};
            hero.SetStatsToDistribute(3);
            // Gives the mana a known start of 10 + 2 * 1 = 12, which the check at the end of the
            // loop compares against.
            hero.RefreshMana();
            std::vector<int> announced;
            hero.OnHeroStatsChange += [&](IPlayerHero* sender, const PlayerHeroChange& change)
            {
                EXPECT_EQ(sender, &hero);
                EXPECT_EQ(change.Hero, &hero);
                announced.push_back(change.StatChanged);
            };
            hero.AddStat(c.Stat);
            const HeroStats& s = hero.Stats();
            EXPECT_EQ(std::vector<int>({s.Attack, s.Defense, s.Luck, s.Leadership, s.Magic}),
                      std::vector<int>({c.Expected.Attack, c.Expected.Defense, c.Expected.Luck, c.Expected.Leadership,
                                        c.Expected.Magic}))
                << "stat " << c.Stat;
            EXPECT_EQ(hero.StatsToDistribute(), 2);
            EXPECT_EQ(announced, std::vector<int>{c.Stat});
            // Only Magic refreshes the mana: 12 before, 14 after.
            EXPECT_EQ(hero.CurrentMana(), c.Stat == 5 ? 14 : 12);
        }
    }

    TEST(BasePlayerHeroTest, StatsAreReadAndWrittenByNumber)
    {
        TestHero hero;
        hero.Hero()->MaxsStats = HeroStats{9, 8, 7, 6, 5};
        hero.SetStats(HeroStats{1, 2, 3, 4, 5});
        EXPECT_EQ(hero.CurrentMana(), 20);
        // The pair is the value and its maximum from MaxsStats, here Luck 3 of 7. The numbers 0
        // and 6, just outside the range, give a pair of zeros.
        EXPECT_EQ(hero.GetStat(3), std::make_pair(3, 7));
        EXPECT_EQ(hero.GetStat(0), std::make_pair(0, 0));
        EXPECT_EQ(hero.GetStat(6), std::make_pair(0, 0));
        // Stat 5 is Magic, so setting it refreshes the mana too: 10 + 2 * 0 = 10.
        hero.SetStat(5, 0);
        EXPECT_EQ(hero.CurrentMana(), 10);
        // 11 is above the maximum of 8 and is kept; SetStat does not limit the value.
        hero.SetStat(2, 11);
        EXPECT_EQ(hero.GetStat(2), std::make_pair(11, 8));
        hero.SetStat(9, 99);
        EXPECT_EQ(hero.GetStat(1), std::make_pair(1, 9));
    }

    TEST(BasePlayerHeroTest, AbilityEffectsComeFromUnlockedAbilitiesMerged)
    {
        TestHero hero;
        auto open = std::make_shared<FixedSetup>(std::vector<std::shared_ptr<IHeroAbilityEffect>>{
            std::make_shared<StackingEffect>("mana", 2), std::make_shared<NamedEffect>("raise")});
        auto locked = std::make_shared<FixedSetup>(
            std::vector<std::shared_ptr<IHeroAbilityEffect>>{std::make_shared<NamedEffect>("locked")});
        auto more = std::make_shared<FixedSetup>(std::vector<std::shared_ptr<IHeroAbilityEffect>>{
            std::make_shared<StackingEffect>("luck", 1), std::make_shared<StackingEffect>("mana", 3)});
        hero.Abilities = {{open, 1, true}, {locked, 1, false}, {more, 2, true}};
        // The locked ability adds nothing. The effect that cannot merge comes first, then the
        // merged ones in the order in which their kinds first appeared: mana with 2 + 3 = 5, then
        // luck with 1.
        EXPECT_EQ(Names(hero.CreateAbilityEffects()), (std::vector<std::string>{"raise", "mana5", "luck1"}));

        // A single effect comes back as it is.
        hero.Abilities = {{locked, 1, true}};
        EXPECT_EQ(Names(hero.CreateAbilityEffects()), (std::vector<std::string>{"locked"}));
    }

    TEST(BasePlayerHeroTest, CopyIsolatesTheArmyAndTheAbilities)
    {
        TestHero owned;
        owned.SetLevel(7);
        // Too large for 32 bits, so a copy that narrowed the value would show.
        owned.SetExperience(1234567890123);
        owned.SetStatsToDistribute(4);
        owned.SetRank(3);
        owned.SetCurrentMana(17);
        owned.Units->AddStack(Stack(1, 5));
        owned.Units->AddStack(Stack(2, 2));
        auto setup = std::make_shared<FixedSetup>(std::vector<std::shared_ptr<IHeroAbilityEffect>>{});
        owned.Abilities = {{setup, 2, true}};

        TestHero copy;
        copy.Copy(owned);
        EXPECT_EQ(copy.Level(), 7);
        EXPECT_EQ(copy.Experience(), 1234567890123);
        EXPECT_EQ(copy.StatsToDistribute(), 4);
        EXPECT_EQ(copy.Rank(), 3);
        EXPECT_EQ(copy.CurrentMana(), 17);
        ASSERT_EQ(copy.Units->Count(), 2);

        FakeTemplate first(1);
        copy.Units->Remove(&first);
        // After the removal the front stack of the copy is the one with id 2. Emptying it would
        // show in owned if the two armies had separate lists but shared the stacks.
        copy.Units->Army().front()->SetCount(0);
        copy.Abilities.front().AbilityLevel = 9;
        EXPECT_EQ(Ids(*owned.Units), (std::vector<int>{1, 2}));
        EXPECT_EQ(Counts(*owned.Units), (std::vector<int>{5, 2}));
        EXPECT_EQ(owned.Abilities.front().AbilityLevel, 2);
        // The ability entries are copied, but the setup they point to is shared by both heroes.
        EXPECT_EQ(copy.Abilities.front().Settings, setup);
    }

    TEST(BasePlayerHeroTest, ArmyIsHandedOutOnlyAsItsOwnStackType)
    {
        TestHero hero;
        EXPECT_EQ(hero.GetArmy<FakeStack>(), hero.Units.get());
        // Another stack type throws, while a hero without an army answers the right type with
        // null, so a caller can tell the two cases apart.
        EXPECT_THROW(hero.GetArmy<UnitCombat>(), std::bad_cast);
        hero.Units = nullptr;
        EXPECT_EQ(hero.GetArmy<FakeStack>(), nullptr);
    }
} // namespace CombatTests
