/*
 * Runs the effects that follow an attack hit (single, mass and pattern buffs, a spell cast, and a
 * stacking bonus) against a small four-unit battle and reads the result from buff values, stack
 * counts and a log of casts. Most tests build a Strike, set up an effect with its scripted random
 * source, and call After, which runs just the hit hook without a real attack. One test goes
 * through a full attack and counter instead. The stacking effect also depends on StartToPlay and
 * the turn number, so its tests call both in game order.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"
#include "game/CombatTesting/SpellFakes.h"

#include "game/Units/BuffingAttackEffects.h"
#include "game/Units/CastSpellAttackEffect.h"
#include "game/Units/TurnStackingBuffEffect.h"

#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace UnitsTests
{
    namespace
    {
        // The chance is given in percent, while the random source hands out fractions: 30 here is
        // compared with a draw of 0.3.
        UnitAbilityStats Ability(float chancePercent, float value)
        {
            UnitAbilityStats stats;
            stats.Chance = chancePercent;
            stats.Value = value;
            return stats;
        }

        // A unit without a buff collection yields an empty list, the same as a unit whose
        // collection is empty. Values come in collection order, so sort them before comparing when
        // a unit may hold several buffs.
        std::vector<int> BuffValues(IUnit* unit)
        {
            std::vector<int> values;
            if (unit->BuffsCollection() != nullptr)
                for (const auto& buff : *unit->BuffsCollection())
                    values.push_back(buff->BuffValue());
            return values;
        }

        // Answers with the same resistance whatever spell is asked about, so a case's number
        // reaches the effect unchanged.
        class FixedSpellResistance final : public ISpellResistance
        {
        public:
            explicit FixedSpellResistance(float value) : m_Value(value) {}
            float GetResistance(const Scripts::Runtime::Spells::ISpell*) const override { return m_Value; }

        private:
            float m_Value;
        };

        // The attacker (side 0) strikes the target (side 1) to its right; each side has one
        // more unit far from the strike, and each unit stands on its front cell.
        struct Strike
        {
            explicit Strike(Engine::Vector2 ownerDamage = {2, 3}, int ownerCount = 1)
            {
                owner =
                    battle.AddUnit("Owner", MakeStats(100, 3, 10, 10, ownerDamage), ownerCount, battle.Grid.At(2, 2))
                        .Self;
                target = battle.AddUnit("Target", MakeStats(100), 5, battle.Grid.At(3, 2), 1, 1).Self;
                ownerFriend = battle.AddUnit("Friend", MakeStats(100), 5, battle.Grid.At(0, 4)).Self;
                targetFriend = battle.AddUnit("Other", MakeStats(100), 5, battle.Grid.At(7, 4), 1, 1).Self;
                for (Unit* unit : {owner, target, ownerFriend, targetFriend})
                    PlaceOnFrontCell(unit);
                // The turn object is made by hand because the stacking tests write the turn number
                // through it.
                battle.Context.Turn = std::make_unique<HexCore::TurnContext>();
            }

            // Calls the effect's hit hook with a fresh result and waits for it to finish, so a
            // test can assert straight afterwards. No damage is dealt here. Leaving out the two
            // units means owner strikes target; a counter needs the flag, and the units swapped if
            // their roles matter.
            void After(IUnitAttackEffect& effect, bool counter = false, IUnit* by = nullptr, IUnit* on = nullptr)
            {
                auto result = std::make_shared<AttackResult>();
                result->IsCounter = counter;
                battle.Runtime.Await(effect.AfterAttackHit(battle.Context, by != nullptr ? by : owner,
                                                           on != nullptr ? on : target, result, nullptr, {}));
            }

            Battle battle;
            // Effects are given the address of this member, so the Strike must be declared before
            // the effects that use it and outlive them. Its Draws count shows whether an effect
            // rolled at all.
            ScriptedRandom random = EvenOddsRandom();
            Unit* owner = nullptr;
            Unit* target = nullptr;
            Unit* ownerFriend = nullptr;
            Unit* targetFriend = nullptr;
        };

        using Scripts::Cards::Spells::SpellCardStats;

        std::shared_ptr<UnitBuffTemplate> Marker()
        {
            return MakeTemplate("Mark", "EmptyBuff");
        }
    } // namespace

    TEST(BuffingAttackEffectsTest, ACounterStrikeTriggersNoBuffOrCastButMovesTheStackingBonus)
    {
        Strike strike;
        auto log = std::make_shared<std::vector<CastRecord>>();
        auto spell = std::make_shared<RecordingTargetedSpell>("bolt", log);

        AddBuffAttackEffect single(Ability(100, 5), nullptr);
        single.Setup(Marker(), 2, false, &strike.random);
        AddMassBuffAttackEffect mass(Ability(100, 5), nullptr);
        mass.Setup(Marker(), 2, false, &strike.random);
        MultipleHexAddBuffAttackEffect pattern(Ability(100, 5), nullptr);
        pattern.Setup({{0, 0, 0}}, Marker(), 2, false, &strike.random);
        CastSpellAttackEffect cast(Ability(100, 1), nullptr);
        cast.Setup(spell, {}, false, false, &strike.random);
        // Each effect has a chance of 100, so an ordinary hit would fire it. The missing draws,
        // buffs and casts therefore come from the counter flag alone.
        for (IUnitAttackEffect* effect : std::initializer_list<IUnitAttackEffect*>{&single, &mass, &pattern, &cast})
            strike.After(*effect, true);
        EXPECT_EQ(strike.random.Draws, 0) << "no roll on a counter";
        for (Unit* unit : {strike.owner, strike.target, strike.ownerFriend, strike.targetFriend})
            EXPECT_TRUE(BuffValues(unit).empty()) << static_cast<IUnit*>(unit)->Name();
        EXPECT_TRUE(log->empty());

        // The last argument picks the mode: false gains a stack by striking, true gains one at
        // each start of play and spends them by striking.
        TurnStackingBuffEffect growing(Ability(100, 1), nullptr, Marker(), false);
        // The units are swapped because in a counter the target is the one that strikes and the
        // owner is the one struck.
        strike.After(growing, true, strike.target, strike.owner);
        EXPECT_EQ(growing.Stacks(), 1) << "a counter adds a stack";
        TurnStackingBuffEffect spending(Ability(100, 1), nullptr, Marker(), true);
        // Gives the spending effect a stack to lose. Without it the zero after the counter would
        // prove nothing.
        strike.battle.Runtime.Await(spending.StartToPlay(strike.battle.Context, strike.target, {}));
        ASSERT_EQ(spending.Stacks(), 1);
        strike.After(spending, true, strike.target, strike.owner);
        EXPECT_EQ(spending.Stacks(), 0) << "a counter spends the stacks";
    }

    TEST(BuffingAttackEffectsTest, InARealStrikeTheStruckUnitIsBuffedButItsCounterOnlyMovesItsStackingBonus)
    {
        Battle battle;
        ScriptedRandom random = EvenOddsRandom();
        FakePlayer side;
        battle.Context.CurrentPlayingPlayer = &side;
        battle.Context.Turn = std::make_unique<HexCore::TurnContext>();
        Unit* attacker = battle.AddUnit("Knight", RangedStats(100, 1), 5, battle.Grid.At(1, 1)).Self;
        Unit* defender = battle.AddUnit("Orc", RangedStats(100, 1), 5, battle.Grid.At(2, 1), 1, 1).Self;
        auto attack = GiveMelee(attacker, random);
        auto counter = GiveMelee(defender, random);
        GiveDefense(attacker);
        GiveDefense(defender);

        auto weaken = std::make_shared<AddBuffAttackEffect>(Ability(100, 3), nullptr);
        weaken->Setup(MakeTemplate("Weak", "EmptyBuff"), 2, false, &random);
        // The attacker's effect sits on its attack, the defender's two on its counter, so one
        // exchange exercises both the normal and the counter path.
        attack->AddEffect(weaken);
        auto answer = std::make_shared<AddBuffAttackEffect>(Ability(100, 5), nullptr);
        answer->Setup(MakeTemplate("Sting", "EmptyBuff"), 2, false, &random);
        auto rage = std::make_shared<TurnStackingBuffEffect>(Ability(100, 1), nullptr,
                                                             MakeTemplate("Rage", "EmptyBuff"), false);
        counter->AddEffect(answer);
        counter->AddEffect(rage);

        battle.Runtime.Await(attack->Attack(battle.Context, attacker, defender, {}));
        // Runs further frames after the awaited attack so that the rest of the exchange can play
        // out before the checks.
        battle.Runtime.RunFrames(120);
        // The spent defense point proves that a counter took place. Otherwise the attacker's empty
        // buff list could simply mean that nobody struck back.
        ASSERT_EQ(defender->DefensePoints(), 0) << "the defender struck back";
        EXPECT_EQ(BuffValues(attacker), std::vector<int>{}) << "the counter buffs nobody";
        EXPECT_EQ(rage->Stacks(), 1) << "but it adds a stack";
        // Sorted because the order of the two buffs is not under test. The 1 is the Rage marker
        // showing one stack, the 3 is the value of Weak.
        std::vector<int> defenderBuffs = BuffValues(defender);
        std::sort(defenderBuffs.begin(), defenderBuffs.end());
        EXPECT_EQ(defenderBuffs, (std::vector<int>{1, 3})) << "the marker and the struck unit's buff";
    }

    TEST(BuffingAttackEffectsTest, StackScaledAmountsRoundHalvesToEvenExceptThePatternWhichTruncates)
    {
        struct Case
        {
            const char* name;
            Engine::Vector2 damage;
            int single;
            int mass;
            int pattern;
        };
        // One creature with Value 1: the amount is the middle of its damage range.
        const Case cases[] = {
            {"2.5", {2, 3}, 2, 2, 2},
            {"3.5", {3, 4}, 4, 4, 3},
            {"2.0", {1, 3}, 2, 2, 2},
        };
        for (const Case& c : cases)
        {
            // Each effect gets its own Strike, so the target holds exactly one buff when its value
            // is read.
            Strike strike(c.damage);
            AddBuffAttackEffect single(Ability(100, 1), nullptr);
            single.Setup(Marker(), 3, true, &strike.random);
            strike.After(single);
            EXPECT_EQ(BuffValues(strike.target), std::vector<int>{c.single}) << c.name;

            Strike massStrike(c.damage);
            // The 1.9 is cut to 1 before scaling: with damage 3 to 4 the amount is 1 x 3.5,
            // rounded to 4. Scaling first would give 1.9 x 3.5 = 6.65 instead.
            AddMassBuffAttackEffect mass(Ability(100, 1.9f), nullptr);
            mass.Setup(Marker(), 3, true, &massStrike.random);
            massStrike.After(mass);
            EXPECT_EQ(BuffValues(massStrike.target), std::vector<int>{c.mass}) << c.name << ": the value is whole";

            Strike patternStrike(c.damage);
            MultipleHexAddBuffAttackEffect pattern(Ability(100, 1), nullptr);
            // With an empty pattern the struck unit is still buffed, so the pattern can add units
            // but is not needed to reach the target.
            pattern.Setup({}, Marker(), 3, true, &patternStrike.random);
            patternStrike.After(pattern);
            EXPECT_EQ(BuffValues(patternStrike.target), std::vector<int>{c.pattern}) << c.name;
        }
    }

    TEST(BuffingAttackEffectsTest, TheBuffRollsItsChanceAndShowsTheBuffColourAsCaption)
    {
        struct Case
        {
            float draw;
            bool fires;
        };
        // A chance of 30 percent is a limit of 0.3, and the limit itself still counts as a hit.
        // The draw just above it fails, and the lowest draw of 0 succeeds.
        const Case cases[] = {{0.3f, true}, {0.30001f, false}, {0.0f, true}};
        for (const Case& c : cases)
        {
            Strike strike;
            AddBuffAttackEffect effect(Ability(30, 4), nullptr);
            auto weak = MakeTemplate("Weak", "EmptyBuff", {0.0f, 0.5f, 1.0f, 1.0f});
            effect.Setup(weak, 2, false, &strike.random);
            strike.random.Floats = {c.draw};
            strike.After(effect);
            EXPECT_EQ(BuffValues(strike.target).size(), c.fires ? 1u : 0u) << c.draw;
            // The colour comes from the template and is checked in the failing case too, as it
            // does not depend on the roll.
            EXPECT_FLOAT_EQ(effect.Color().b, 1.0f);
            if (c.fires)
            {
                EXPECT_EQ((*strike.target->BuffsCollection())[0]->Duration(), 2);
            }
        }
    }

    // The target's friend stands far away at (7, 4) and still gets the buff, so side decides and
    // distance does not.
    TEST(BuffingAttackEffectsTest, TheMassEffectCoversTheStruckUnitsWholeSideOnly)
    {
        Strike strike;
        AddMassBuffAttackEffect mass(Ability(100, 3), nullptr);
        mass.Setup(MakeTemplate("Slow", "EmptyBuff"), 2, false, &strike.random);
        strike.After(mass);
        EXPECT_EQ(BuffValues(strike.target), std::vector<int>{3});
        EXPECT_EQ(BuffValues(strike.targetFriend), std::vector<int>{3});
        EXPECT_TRUE(BuffValues(strike.owner).empty());
        EXPECT_TRUE(BuffValues(strike.ownerFriend).empty());
    }

    TEST(BuffingAttackEffectsTest, ThePatternBuffsTheStruckUnitAndTheOtherSidesUnitsInItOnly)
    {
        // Everything around the owner: its friend beside it, an enemy beside it, the target.
        Strike strike;
        Unit* besideFriend =
            strike.battle.AddUnit("Beside friend", MakeStats(100), 5, strike.battle.Grid.At(2, 1)).Self;
        Unit* besideEnemy =
            strike.battle.AddUnit("Beside enemy", MakeStats(100), 5, strike.battle.Grid.At(1, 2), 1, 1).Self;
        // Strike's constructor placed just its own four units, so units added later have to be put
        // on their cells here for the pattern to find them.
        PlaceOnFrontCell(besideFriend);
        PlaceOnFrontCell(besideEnemy);
        // Hex offsets in cube form, each summing to zero: the centre cell and its six neighbours.
        const std::vector<Engine::Vector3> around{{0, 0, 0},  {1, -1, 0}, {1, 0, -1}, {0, 1, -1},
                                                  {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}};
        MultipleHexAddBuffAttackEffect pattern(Ability(100, 2), nullptr);
        pattern.Setup(around, MakeTemplate("Burn", "EmptyBuff"), 2, false, &strike.random);
        strike.After(pattern);
        EXPECT_EQ(BuffValues(strike.target), std::vector<int>{2});
        EXPECT_EQ(BuffValues(besideEnemy), std::vector<int>{2});
        EXPECT_TRUE(BuffValues(strike.owner).empty());
        EXPECT_TRUE(BuffValues(besideFriend).empty());
        EXPECT_TRUE(BuffValues(strike.targetFriend).empty()) << "outside the pattern";

        // A struck unit of the owner's own side is still buffed.
        Strike own;
        MultipleHexAddBuffAttackEffect onFriend(Ability(100, 2), nullptr);
        onFriend.Setup({}, MakeTemplate("Burn", "EmptyBuff"), 2, false, &own.random);
        // Here the owner strikes its own friend with an empty pattern. The struck unit is buffed
        // without regard to side, while the side filter applies to the others in the pattern.
        own.After(onFriend, false, own.owner, own.ownerFriend);
        EXPECT_EQ(BuffValues(own.ownerFriend), std::vector<int>{2});
    }

    TEST(BuffingAttackEffectsTest, TheCastGoesByTheStruckUnitsResistanceEvenWhenCastAtTheAttacker)
    {
        struct Case
        {
            const char* name;
            bool targetSelf;
            float resistance;
            bool casts;
        };
        // Resistance is set on the struck unit in each case. At 100 it stops a cast aimed at that
        // unit, yet a cast aimed at the attacker still goes out, with the struck unit's 100 in its
        // record and CanBeTargeted false.
        const Case cases[] = {
            {"at the target", false, 40, true},
            {"at an immune target", false, 100, false},
            {"at the attacker, target immune", true, 100, true},
            {"at the attacker", true, 0, true},
        };
        for (const Case& c : cases)
        {
            Strike strike;
            auto log = std::make_shared<std::vector<CastRecord>>();
            auto spell = std::make_shared<RecordingTargetedSpell>("bolt", log);
            auto* defense = dynamic_cast<IHaveDefenseEffects*>(strike.target->Defense());
            defense->SpellResistance().push_back(std::make_shared<FixedSpellResistance>(c.resistance));
            SpellCardStats stats;
            stats.Value = 6;
            CastSpellAttackEffect cast(Ability(100, 1), nullptr);
            cast.Setup(spell, stats, c.targetSelf, false, &strike.random);
            // Setup keeps a copy of the spell, and the copy still writes to the shared log, which
            // is how the test sees the cast.
            EXPECT_NE(cast.Spell(), spell.get()) << "a copy of its own";
            strike.After(cast);
            // This must stop the test on a mismatch, since reading the front of an empty log below
            // would be undefined.
            ASSERT_EQ(log->size(), c.casts ? 1u : 0u) << c.name;
            if (!c.casts)
                continue;
            const CastRecord& record = log->front();
            EXPECT_EQ(record.Target, c.targetSelf ? static_cast<IUnit*>(strike.owner) : strike.target) << c.name;
            EXPECT_FLOAT_EQ(record.Resistance, c.resistance) << c.name;
            EXPECT_EQ(record.CanBeTargeted, c.resistance < 100) << c.name;
            EXPECT_EQ(record.CastingPlayer, 0) << c.name;
            EXPECT_EQ(record.Origin, strike.owner->UnitGraphicRoot()) << c.name;
            EXPECT_FLOAT_EQ(record.Value, 6) << c.name;
        }
    }

    TEST(BuffingAttackEffectsTest, TheCastScalesByTheStackAndAimsAreaSpellsAtTheStruckUnitsCell)
    {
        Strike strike({3, 5}, 10);
        auto log = std::make_shared<std::vector<CastRecord>>();
        SpellCardStats stats;
        stats.Value = 0.5f;
        CastSpellAttackEffect scaled(Ability(100, 1), nullptr);
        // With scaling on, the value is multiplied by the ten creatures and by 4, the middle of
        // the damage range 3 to 5: 0.5 x 10 x 4 = 20. The area cast below has scaling off and
        // keeps 0.5.
        scaled.Setup(std::make_shared<RecordingTargetedSpell>("bolt", log), stats, false, true, &strike.random);
        strike.After(scaled);
        CastSpellAttackEffect area(Ability(100, 1), nullptr);
        area.Setup(std::make_shared<RecordingAreaSpell>(log), stats, false, false, &strike.random);
        strike.After(area);
        // Both effects append to one log, so index 0 is the targeted cast and index 1 the area
        // cast.
        ASSERT_EQ(log->size(), 2u);
        EXPECT_FLOAT_EQ((*log)[0].Value, 0.5f * 10 * 4);
        EXPECT_EQ((*log)[1].Cell, strike.target->FrontCell());
        EXPECT_FLOAT_EQ((*log)[1].Value, 0.5f);
    }

    // The unit examined is the one the spell would land on: the target normally, the attacker when
    // it casts at itself.
    TEST(BuffingAttackEffectsTest, TheCastDoesNothingWhenTheUnitItWouldExamineIsDeadOrInactive)
    {
        struct Case
        {
            const char* name;
            bool targetSelf;
            std::function<void(Strike&)> spoil;
        };
        const Case cases[] = {
            {"dead target", false, [](Strike& s) { s.target->Stack()->SetCount(0); }},
            {"inactive target", false, [](Strike& s) { s.target->Owner()->SetActive(false); }},
            {"dead attacker, cast at itself", true, [](Strike& s) { s.owner->Stack()->SetCount(0); }},
        };
        for (const Case& c : cases)
        {
            Strike strike;
            auto log = std::make_shared<std::vector<CastRecord>>();
            CastSpellAttackEffect cast(Ability(100, 1), nullptr);
            cast.Setup(std::make_shared<RecordingTargetedSpell>("bolt", log), {}, c.targetSelf, false, &strike.random);
            // The unit is spoiled after Setup and before the strike, so the state is read at the
            // time of the hit.
            c.spoil(strike);
            strike.After(cast);
            EXPECT_TRUE(log->empty()) << c.name;
            // No draw means the unit is checked before the chance is rolled, so a skipped cast
            // does not shift the random sequence.
            EXPECT_EQ(strike.random.Draws, 0) << c.name;
        }
    }

    // A stack survives a start of play if the turn before it had a strike. Strikes in turns 3 and
    // 4 leave two stacks at the start of turn 5; turn 5 has none, so the start of turn 6 clears
    // them.
    TEST(BuffingAttackEffectsTest, StackingAttacksInTwoTurnsGiveTwoStacksAndATurnWithoutOneLosesThem)
    {
        Strike strike;
        TurnStackingBuffEffect effect(Ability(100, 0.5f), nullptr, Marker(), false);
        // A reference to the live turn number, so assigning to it moves the battle's clock for the
        // effect.
        auto& turn = strike.battle.Context.Turn->Number;
        auto start = [&] { strike.battle.Runtime.Await(effect.StartToPlay(strike.battle.Context, strike.owner, {})); };
        auto modifier = [&]
        { return effect.AdjustDamageModificator(strike.battle.Context, strike.owner, strike.target, 2.0f, false); };

        EXPECT_FLOAT_EQ(modifier(), 2.0f) << "no stacks, no change";
        turn = 3;
        start();
        strike.After(effect);
        EXPECT_FLOAT_EQ(modifier(), 1.0f) << "0.5 x 1 stack lowers the damage";
        turn = 4;
        start();
        strike.After(effect);
        turn = 5;
        start();
        EXPECT_EQ(effect.Stacks(), 2);
        EXPECT_EQ(BuffValues(strike.owner), std::vector<int>{2}) << "one marker, the count as its value";
        // The incoming 2.0 is multiplied by value times stacks: 2.0 x 0.5 x 1 gave 1.0 above, and
        // 2.0 x 0.5 x 2 gives 2.0 here. That equals the result without stacks, so the stack count
        // is checked separately.
        EXPECT_FLOAT_EQ(modifier(), 2.0f);
        turn = 6;
        start();
        EXPECT_EQ(effect.Stacks(), 0);
        EXPECT_TRUE(BuffValues(strike.owner).empty());
    }

    TEST(BuffingAttackEffectsTest, ResetOnAttackGrowsAtEveryStartOfPlayAndSpendsOnEveryStrike)
    {
        Strike strike;
        TurnStackingBuffEffect effect(Ability(100, 1), nullptr, Marker(), true);
        // Three starts without a strike between them add up to three stacks, so in this mode an
        // idle turn costs nothing.
        for (int turn = 1; turn <= 3; ++turn)
        {
            strike.battle.Context.Turn->Number = turn;
            strike.battle.Runtime.Await(effect.StartToPlay(strike.battle.Context, strike.owner, {}));
        }
        EXPECT_EQ(effect.Stacks(), 3);
        EXPECT_EQ(BuffValues(strike.owner), std::vector<int>{3});
        // A single strike spends all three stacks at once and takes the marker off the unit with
        // them.
        strike.After(effect);
        EXPECT_EQ(effect.Stacks(), 0);
        EXPECT_TRUE(BuffValues(strike.owner).empty());
    }
} // namespace UnitsTests
