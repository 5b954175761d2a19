/*
 * Exercises the effects that change a strike's multiplier, add kills or extra victims, or forbid
 * the counter. The simpler tests call one effect directly with a hand-made result. The others
 * build a small battlefield, run a whole attack through the battle's runtime and read the outcome
 * from the units' health and from recorders placed in their defenses. Chances are scripted around
 * the threshold, 0.5 against 0.51 for a 50 percent ability, so both sides of it are seen. Some
 * effects draw from a random source handed to them and others from the engine's global one, which
 * the battlefield helpers reset when they go.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/Combat/Grid/Cell.h"
#include "game/Units/DamageBonusAttackEffects.h"
#include "game/Units/RangedAttack.h"
#include "game/Units/SplashDamageAttackEffects.h"
#include "game/Units/StrikeShapingAttackEffects.h"
#include "game/Units/TwoHexAttackEffect.h"
#include "game/Units/UnitConditions.h"

#include "engine/core/Random.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace UnitsTests
{
    namespace
    {
        // Folds the stack into one number, so a loss shows whether or not a creature died. Five
        // creatures of 1000 with an unhurt top one give 4 * 1000 + 1000 = 5000. It is meant for
        // stacks that still have creatures: at a count of 0 the first term turns negative.
        int Health(Unit* unit)
        {
            return (unit->Stack()->Count() - 1) * unit->MaxHealth() + unit->CurrentHealth();
        }

        // The chance is in percent, while draws run from 0 to 1, so Ability(50, ...) fires on a
        // draw of 0.5 and not on 0.51. What the value means depends on the effect: an amount per
        // step or per enemy for some, a multiplier for others.
        UnitAbilityStats Ability(float chancePercent, float value)
        {
            UnitAbilityStats stats;
            stats.Chance = chancePercent;
            stats.Value = value;
            return stats;
        }

        // Every cell of a strike's reference and the six around it.
        const std::vector<Engine::Vector3> Around{{0, 0, 0},  {1, -1, 0}, {1, 0, -1}, {0, 1, -1},
                                                  {-1, 1, 0}, {-1, 0, 1}, {0, -1, 1}};

        // A condition that holds for the named units.
        class NamedCondition final : public UnitCondition
        {
        public:
            explicit NamedCondition(std::string name) : m_Name(std::move(name)) {}
            // Matches by exact name and answers false for a null unit, so a condition without a
            // unit never holds.
            bool IsConditionMet(const IUnit* unit) const override { return unit != nullptr && unit->Name() == m_Name; }
            std::string GetDescription() const override { return m_Name; }

        private:
            std::string m_Name;
        };

        // A shooter of range `range` with its target `distance` steps to the right on row 2.
        struct Shot
        {
            // Both units stand on row 2, the shooter in column 1, so the difference between the
            // columns is the distance in steps. The target belongs to side 1 and is therefore an
            // enemy.
            Shot(int range, int distance)
            {
                shooter = battle.AddUnit("Archer", RangedStats(1000, range), 5, battle.Grid.At(1, 2)).Self;
                target = battle.AddUnit("Orc", RangedStats(1000, 1), 5, battle.Grid.At(1 + distance, 2), 1, 1).Self;
                attack = std::dynamic_pointer_cast<RangedAttack>(RangedAttack().Create());
                // The calculations keep the address of this object's own random member, so a Shot
                // has to stay where it was built; the tests pass it by reference.
                attack->BattleCalculations = std::make_shared<UnitsCalculations>(&random);
                shooter->SetAttack(attack);
            }
            // The engine's random state is global, so it is reset here to keep scripted draws from
            // reaching the next case or test.
            ~Shot() { Engine::Random::Reset(); }

            float Modifier(bool preview = false)
            {
                return attack->GetDamageModifier(battle.Context, shooter, target, preview);
            }

            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            Unit* shooter = nullptr;
            Unit* target = nullptr;
            std::shared_ptr<RangedAttack> attack;
        };

        // A target in the middle with the attacker, three enemies and a friend of the attacker
        // around it; everyone records its hits.
        struct Crowd
        {
            // Neighbours 0 to 4 are taken without a bounds check, so the target must stand far
            // enough from the grid's edge to have at least five. Columns and rows nearer to the
            // edge would need another layout.
            Crowd()
            {
                target = Add("Target", 4, 2, 1);
                CellList around;
                // The search within one step also returns the target's own cell, which has to be
                // skipped or a second unit would be put on top of the target.
                for (Cell* cell : target->FrontCell()->GetNeighbours(battle.Grid.Cells(), 1))
                    if (!cell->Equals(target->FrontCell()))
                        around.push_back(cell);
                attacker = Add("Attacker", around[0], 0);
                for (int i = 1; i <= 3; ++i)
                    enemies.push_back(Add("Enemy", around[static_cast<size_t>(i)], 1));
                friendly = Add("Friend", around[4], 0);
                attack = std::dynamic_pointer_cast<RangedAttack>(RangedAttack().Create());
                attack->BattleCalculations = std::make_shared<UnitsCalculations>(&random);
                // Done after Add, which equips each unit for melee, so that the attacker ends up
                // with the ranged attack the tests attach their effects to.
                attacker->SetAttack(attack);
                // The context refers to a member of this object, so the player lives exactly as
                // long as the battle setup that uses it.
                battle.Context.CurrentPlayingPlayer = &side;
            }
            ~Crowd() { Engine::Random::Reset(); }

            Unit* Add(const std::string& name, int column, int row, int player)
            {
                return Add(name, battle.Grid.At(column, row), player);
            }
            // Gives the unit a way to strike, a way to be struck and a recorder for the hits it
            // takes. The recorders share one log but are also kept by unit, so a test can ask
            // about a single victim.
            Unit* Add(const std::string& name, Cell* cell, int player)
            {
                Unit* unit = battle.AddUnit(name, RangedStats(1000, 1), 5, cell, 1, player).Self;
                GiveMelee(unit, random);
                GiveDefense(unit);
                auto record = std::make_shared<RecordingDefenseEffect>(name, log);
                // Needs the defense given just above: without it the cast yields null and the call
                // through it would crash.
                dynamic_cast<IHaveDefenseEffects*>(unit->Defense())->Effects().push_back(record);
                records[unit] = record;
                return unit;
            }

            void Strike()
            {
                // Await covers the main strike only. The 120 frames after it amount to two seconds
                // at 60 frames a second.
                battle.Runtime.Await(attack->Attack(battle.Context, attacker, target, {}));
                // Side strikes run on by themselves.
                battle.Runtime.RunFrames(120);
            }

            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            FakePlayer side;
            CallLog log = std::make_shared<std::vector<std::string>>();
            std::map<Unit*, std::shared_ptr<RecordingDefenseEffect>> records;
            Unit* target = nullptr;
            Unit* attacker = nullptr;
            Unit* friendly = nullptr;
            std::vector<Unit*> enemies;
            std::shared_ptr<RangedAttack> attack;
        };
    } // namespace

    // Standing next to the target halves the damage, and so does shooting beyond the range. A
    // shooter of range 0 next to its target suffers both, 0.5 * 0.5 = 0.25. Effects then work on
    // the product in the order they were added.
    TEST(DamageShapingEffectsTest, TheMultiplierChain)
    {
        struct Case
        {
            const char* name;
            int range;
            int distance;
            // Attaches the case's effects to a freshly built Shot, so no effect carries over into
            // the next case.
            std::function<void(Shot&)> add;
            float expected;
        };
        // Adds 0.1 for each step beyond the first: at distance 4 that is 1 + 3 * 0.1 = 1.3. Next
        // to the target there are no such steps, and only the melee half remains.
        const UnitAbilityStats distanceBonus = Ability(100, 0.1f);
        // An earlier effect triples the multiplier, then the no-melee-penalty effect.
        auto raiseThenNoPenalty = [](Shot& s)
        {
            s.attack->AddEffect(
                std::make_shared<LoggingAttackEffect>("raise", std::make_shared<std::vector<std::string>>(), 3.0f));
            // Next to the target this effect sets the multiplier to 1 instead of doubling it back,
            // so the tripling before it is lost. At a distance it leaves the 3.0 alone. Swapping
            // the two effects would therefore change the result.
            s.attack->AddEffect(std::make_shared<NoMeleePenaltyRangedAttackDamageModifier>(Ability(100, 0), nullptr));
        };
        const Case cases[] = {
            {"adjacent", 1, 1, [](Shot&) {}, 0.5f},
            {"within range", 3, 3, [](Shot&) {}, 1.0f},
            {"beyond range", 3, 5, [](Shot&) {}, 0.5f},
            {"range 0, adjacent", 0, 1, [](Shot&) {}, 0.25f},
            {"no melee penalty after a raise", 1, 1, raiseThenNoPenalty, 1.0f},
            {"no melee penalty at a distance", 3, 3, raiseThenNoPenalty, 3.0f},
            {"distance bonus at 4", 4, 4,
             [&](Shot& s)
             { s.attack->AddEffect(std::make_shared<DamageBonusBasedOnDistanceAttackEffect>(distanceBonus, nullptr)); },
             1.3f},
            {"distance bonus next to the target", 1, 1,
             [&](Shot& s)
             { s.attack->AddEffect(std::make_shared<DamageBonusBasedOnDistanceAttackEffect>(distanceBonus, nullptr)); },
             0.5f},
        };
        for (const Case& c : cases)
        {
            Shot shot(c.range, c.distance);
            c.add(shot);
            EXPECT_FLOAT_EQ(shot.Modifier(), c.expected) << c.name;
        }
    }

    TEST(DamageShapingEffectsTest,
         TheAdjacentEnemiesBonusCountsOnlyOtherEnemiesAndAppliesInPreviewsTooUnlikeTheConditionalBonus)
    {
        Crowd crowd;
        DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect adjacent(Ability(50, 0.1f), nullptr);
        // The pattern includes the centre cell, so the target itself lies inside it and has to be
        // left out of the count, as do the attacker and its friend. That leaves the three enemies.
        adjacent.Setup(Around);
        EXPECT_EQ(adjacent.GetSurroundingEnemyUnitsCount(crowd.battle.Context, crowd.attacker, crowd.target), 3);
        // The draws are used in the order of the calls. The preview gets 0.5, which still fires at
        // 50 percent, and three enemies at 0.1 each give 1.3. The real strike gets 0.51 and keeps
        // its 1.0.
        Engine::Random::ScriptDraws({0.5f, 0.51f});
        EXPECT_FLOAT_EQ(
            adjacent.AdjustDamageModificator(crowd.battle.Context, crowd.attacker, crowd.target, 1.0f, true), 1.3f);
        EXPECT_FLOAT_EQ(
            adjacent.AdjustDamageModificator(crowd.battle.Context, crowd.attacker, crowd.target, 1.0f, false), 1.0f)
            << "a draw above the chance";

        struct Case
        {
            const char* name;
            const char* holdsFor;
            bool preview;
            float draw;
            float expected;
        };
        // Here the value is a multiplier, so 1.0 becomes 1.5. The preview row scripts a draw of 0,
        // which would fire in a real strike, to show that the preview ignores the bonus. In the
        // last row the condition names "Enemy", but the unit asked about is the target.
        const Case cases[] = {
            {"holds, fires", "Target", false, 0.5f, 1.5f},
            {"holds, misses", "Target", false, 0.51f, 1.0f},
            {"in a preview", "Target", true, 0.0f, 1.0f},
            {"does not hold", "Enemy", false, 0.0f, 1.0f},
        };
        for (const Case& c : cases)
        {
            ScriptedRandom random = EvenOddsRandom();
            random.Floats = {c.draw};
            UnitConditionBonusDamage bonus(Ability(50, 1.5f), nullptr);
            // The bonus keeps a pointer to the random source, which is declared first so that it
            // outlives the bonus.
            bonus.Setup(std::make_shared<NamedCondition>(c.holdsFor), &random);
            EXPECT_FLOAT_EQ(
                bonus.AdjustDamageModificator(crowd.battle.Context, crowd.attacker, crowd.target, 1.0f, c.preview),
                c.expected)
                << c.name;
        }
    }

    // The same seed gives the same strikes whatever the player previewed before them: neither the
    // adjacent enemies' bonus nor the damage roll of a preview draws from the battle's stream.
    TEST(DamageShapingEffectsTest, PreviewingAStrikeLeavesTheBattlesStreamToTheStrikes)
    {
        // Holds what a strike produced and the number the stream gives next. That number catches a
        // draw whose effect did not show in the damage or the deaths, since one draw more or less
        // moves the stream on.
        struct Struck
        {
            float damage;
            int32_t dead;
            int32_t nextDraw;
            // Compares the floats exactly. Both runs do the same arithmetic on the same draws, so
            // no tolerance is needed, and one could hide a small difference.
            bool operator==(const Struck&) const = default;
        };
        for (const int32_t seed : {3, 1234, 987654})
        {
            // Builds the whole battlefield anew for each run, so two runs with the same seed
            // differ only in the number of previews before the strike.
            const auto strikeAfter = [seed](int previews)
            {
                Crowd crowd;
                auto adjacent =
                    std::make_shared<DamageBonusBasedOnAdjacentEnemyUnitsAttackEffect>(Ability(50, 0.1f), nullptr);
                adjacent->Setup(Around);
                crowd.attack->AddEffect(adjacent);
                // Replaces the calculations that Crowd tied to its scripted source; with those in
                // place the seed would have no say in the damage roll.
                crowd.attack->BattleCalculations = std::make_shared<UnitsCalculations>();
                // Set after the battlefield is built, so nothing drawn during the setup can move
                // the stream away from its seed.
                crowd.battle.Context.Random =
                    std::make_shared<Korvel::Framework::Core::Randomization::SeedRandom>(seed);
                for (int look = 0; look < previews; ++look)
                    crowd.attack->GetAttackPreview(crowd.battle.Context, crowd.attacker, crowd.target);
                const AttackResultPtr result =
                    crowd.attack->GetAttackResult(crowd.battle.Context, crowd.attacker, crowd.target, false);
                return Struck{result->FullDamage, result->StackDead, crowd.battle.Context.Random->Next()};
            };
            const Struck unlooked = strikeAfter(0);
            const Struck looked = strikeAfter(3);
            EXPECT_EQ(looked, unlooked) << "seed " << seed << ": " << looked.damage << " against " << unlooked.damage;
        }
    }

    // One extra creature dies for each full group of attackers: 25 by 10 kills 2 of 5, while 9 by
    // 10 kills none. A group size of 0 takes the whole stack instead of dividing by zero, the
    // kills stop at the stack's size, and a counterattack triggers nothing.
    TEST(DamageShapingEffectsTest, ExtraKillsAfterTheHit)
    {
        struct Case
        {
            const char* name;
            int attackers;
            int perKill;
            int targets;
            bool counter;
            int left;
        };
        const Case cases[] = {
            {"25 by 10", 25, 10, 5, false, 3},           {"more than the stack", 25, 10, 2, false, 0},
            {"none needed per kill", 3, 0, 5, false, 0}, {"too few attackers", 9, 10, 5, false, 5},
            {"a counter", 25, 10, 5, true, 5},
        };
        for (const Case& c : cases)
        {
            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            Unit* owner = battle.AddUnit("Slayer", RangedStats(10, 1), c.attackers, battle.Grid.At(1, 1)).Self;
            Unit* target = battle.AddUnit("Orc", RangedStats(10, 1), c.targets, battle.Grid.At(2, 1), 1, 1).Self;
            GiveDefense(target);
            CallLog log = std::make_shared<std::vector<std::string>>();
            auto record = std::make_shared<RecordingDefenseEffect>("target", log);
            dynamic_cast<IHaveDefenseEffects*>(target->Defense())->Effects().push_back(record);
            KillUnitsAttackEffect kill(Ability(100, 0), nullptr);
            kill.Setup(c.perKill, &random);
            auto result = std::make_shared<AttackResult>();
            result->IsCounter = c.counter;
            // Calls the hook on its own with a hand-made result and no strike before it, so any
            // loss or recorded hit comes from this effect alone.
            battle.Runtime.Await(kill.AfterAttackHit(battle.Context, owner, target, result, nullptr, {}));
            EXPECT_EQ(target->Stack()->Count(), c.left) << c.name;
            // When creatures died, the kills must have arrived as one ordinary hit. It is marked
            // as killing the target only if nobody is left, and it allows no answer.
            if (c.left != c.targets)
            {
                ASSERT_EQ(record->Results.size(), 1u) << c.name;
                EXPECT_EQ(record->Results[0]->TargetKilled, c.left == 0) << c.name;
                EXPECT_TRUE(record->Results[0]->CannotRetaliate) << c.name;
            }
        }
    }

    // The chance is drawn for a counterattack too, although its result is then ignored. That keeps
    // the number of draws the same for both kinds of strike.
    TEST(DamageShapingEffectsTest, NoRetaliationRollsOnEveryStrikeButProtectsOnlyRealOnes)
    {
        Battle battle;
        ScriptedRandom random = EvenOddsRandom();
        NoRetaliationAttackEffect effect(Ability(50, 0), nullptr);
        effect.ProvideMe(&random);
        for (bool counter : {false, true})
            for (float draw : {0.5f, 0.51f})
            {
                random.Floats = {draw};
                // The counter runs on through all four rounds, so each round compares it with its
                // value just before the call.
                const int draws = random.Draws;
                auto result = std::make_shared<AttackResult>();
                result->IsCounter = counter;
                // Null units will do here because only the result is read and changed.
                battle.Runtime.Await(effect.BeforeAttackHit(battle.Context, nullptr, nullptr, result, nullptr, {}));
                EXPECT_EQ(random.Draws, draws + 1);
                EXPECT_EQ(result->CannotRetaliate, !counter && draw <= 0.5f) << counter << " " << draw;
            }
    }

    // Runs the same strike with friendly fire off and on, each time in a new crowd. The pattern
    // covers the target's own cell and the attacker's cell as well, so both could be struck again
    // if the effect did not leave them out.
    TEST(DamageShapingEffectsTest, SplashHitsThePatternButNeverTheTargetOrTheAttackerAndFriendsOnlyWithFriendlyFire)
    {
        for (bool friendlyFire : {false, true})
        {
            Crowd crowd;
            auto blind = MakeTemplate("Brittle", "DefenseReductionDebuff");
            auto splash =
                std::make_shared<MultipleHexSplashDamageAttackEffect>(Ability(100, 0), nullptr, blind, false, 1.0f, 2);
            splash->Setup(Around, friendlyFire, &crowd.random);
            crowd.attack->AddEffect(splash);
            // Taken before the strike, as the checks below compare each unit with its own earlier
            // health.
            std::map<Unit*, int> health;
            for (const auto& [unit, record] : crowd.records)
                health[unit] = Health(unit);
            crowd.Strike();

            for (Unit* enemy : crowd.enemies)
            {
                EXPECT_LT(Health(enemy), health[enemy]) << friendlyFire;
                EXPECT_EQ(enemy->BuffsCollection()->Count(), 1u) << friendlyFire;
                ASSERT_EQ(crowd.records[enemy]->Results.size(), 1u);
                EXPECT_TRUE(crowd.records[enemy]->Results[0]->CannotRetaliate);
                // The recorder notes how many buffs were present when the hit arrived. One means
                // that the debuff went on before the damage, so it already counted for this hit.
                EXPECT_EQ(crowd.records[enemy]->BuffsAtHit[0], 1u);
            }
            // The friend loses health exactly when friendly fire is on, so this one comparison
            // covers both rounds.
            EXPECT_EQ(Health(crowd.friendly) < health[crowd.friendly], friendlyFire);
            EXPECT_EQ(crowd.records[crowd.target]->Results.size(), 1u) << "the main hit only";
            EXPECT_EQ(crowd.records[crowd.target]->BuffsAtHit, std::vector<size_t>{1}) << "debuffed before its hit";
            const size_t attackerHits = crowd.records[crowd.attacker]->Results.size();
            // The attacker is hit once, by the target's counter. A second hit would mean that the
            // splash reached it or that a side victim struck back.
            EXPECT_EQ(attackerHits, 1u) << "the target's counter only";
        }
    }

    // Four units stand in a row in columns 1 to 4. The one behind the target is a friend in the
    // first round and an enemy in the second, and is struck either way; the one in column 4 is out
    // of reach.
    TEST(DamageShapingEffectsTest, TheTwoHexStrikeHitsWhoeverStandsBehindTheTargetWithTheOtherEffectsAndNoCounter)
    {
        for (int side : {0, 1})
        {
            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            FakePlayer player;
            battle.Context.CurrentPlayingPlayer = &player;
            CallLog log = std::make_shared<std::vector<std::string>>();
            std::shared_ptr<BasicAttack> attack;
            auto add = [&](const std::string& name, int column, int owner)
            {
                Unit* unit = battle.AddUnit(name, RangedStats(1000, 1), 5, battle.Grid.At(column, 1), 1, owner).Self;
                auto melee = GiveMelee(unit, random);
                // Keeps the first melee attack made, so the attacker has to be the first unit
                // added; otherwise the effects would go to another unit's attack.
                if (attack == nullptr)
                    attack = melee;
                GiveDefense(unit);
                auto record = std::make_shared<RecordingDefenseEffect>(name, log);
                dynamic_cast<IHaveDefenseEffects*>(unit->Defense())->Effects().push_back(record);
                return std::make_pair(unit, record);
            };
            auto [attacker, attackerHits] = add("Attacker", 1, 0);
            auto [target, targetHits] = add("Target", 2, 1);
            auto [behind, behindHits] = add("Behind", 3, side);
            auto [aside, asideHits] = add("Aside", 4, 1);
            attack->AddEffect(std::make_shared<TwoHexAttackEffect>());
            attack->AddEffect(std::make_shared<LoggingAttackEffect>("effect", log));
            const int health = Health(behind);
            battle.Runtime.Await(attack->Attack(battle.Context, attacker, target, {}));
            battle.Runtime.RunFrames(120);

            EXPECT_LT(Health(behind), health) << side;
            ASSERT_EQ(behindHits->Results.size(), 1u) << side;
            EXPECT_TRUE(behindHits->Results[0]->CannotRetaliate);
            // Its one defense point is unspent, which shows that it did not answer the strike.
            EXPECT_EQ(behind->DefensePoints(), 1) << "no counter";
            EXPECT_TRUE(asideHits->Results.empty());
            EXPECT_EQ(attackerHits->Results.size(), 1u) << "only the target strikes back";
            // The logging effect runs once for the target and once for the unit behind it, so the
            // second strike carries the attack's other effects too.
            EXPECT_EQ(std::count(log->begin(), log->end(), "effect before hit"), 2) << side;
            EXPECT_EQ(std::count(log->begin(), log->end(), "effect after hit"), 2) << side;
        }
    }

    // The big unit fills two cells. With the target in column 6 its front is the cell with the
    // larger x, and with the target in column 0 the one with the smaller x.
    TEST(DamageShapingEffectsTest, TheFrontCellOfABigUnitIsItsOccupiedCellFurthestTowardsTheStrike)
    {
        for (int targetColumn : {6, 0})
        {
            Battle battle;
            Unit* big = battle.AddUnit("Wyrm", RangedStats(10, 1), 1, battle.Grid.At(3, 2), 2).Self;
            Unit* target = battle.AddUnit("Orc", RangedStats(10, 1), 1, battle.Grid.At(targetColumn, 2), 1, 1).Self;
            PlaceOnFrontCell(big);
            PlaceOnFrontCell(target);
            // Stops the test here if the unit did not take both cells, since with a single cell
            // either direction would give the same answer.
            ASSERT_EQ(big->OccupiedCells().size(), 2u);
            // Starts from a real cell, so that both the maximum and the minimum search below begin
            // with a valid column.
            float expected = big->OccupiedCells()[0]->OffsetCoord().x;
            for (Cell* cell : big->OccupiedCells())
                expected = targetColumn > 3 ? std::max(expected, cell->OffsetCoord().x)
                                            : std::min(expected, cell->OffsetCoord().x);
            EXPECT_EQ(TwoHexAttackEffect::GetFrontCell(big, target)->OffsetCoord().x, expected) << targetColumn;
            // A unit of one cell has no choice to make, so its only cell is the answer whichever
            // way it strikes.
            EXPECT_EQ(TwoHexAttackEffect::GetFrontCell(target, big), target->FrontCell());
        }
    }
} // namespace UnitsTests
