/*
 * Checks the defense effects that work while a unit is being hit or dies: refusing buffs,
 * softening damage, resisting spells, striking back and coming back from death. Fighter builds
 * units with a melee attack and a retaliating defense, and BattleStarted then runs the entry
 * effects that register the resistances. The tests hand ready-made blows to Defend or ask an
 * effect for its number directly, then compare health, draws and checks. The rebirth test adds its
 * own unit generator, which the effect reaches through the battle context.
 */
#include "DefenseEffectsTestSupport.h"
#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/AbilityEffects/RebirthAfterDeathDefenseEffect.h"
#include "game/AbilityEffects/ResistanceDefenseEffects.h"
#include "game/AbilityEffects/StrikeBackDefenseEffects.h"
#include "game/Combat/IUnitGenerator.h"
#include "game/CombatTesting/SpellStub.h"
#include "game/Units/BasicDefense.h"
#include "game/Units/UnitBuffTemplate.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/DependencyLocator.h"
#include "framework/Core/Randomization/SeedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace AbilityEffectsTests
{
    namespace
    {
        using Scripts::Runtime::Units::DamageSource;
        using Scripts::Runtime::Units::IHaveDefenseEffects;
        using Scripts::Runtime::Units::RetaliationDefense;
        using UnitsTests::GiveDefense;
        using UnitsTests::GiveMelee;
        using UnitsTests::MakeTemplate;

        // Counts the full creatures plus the wounded one on top: 5 creatures of 100 after a blow
        // of 40 give 4 x 100 + 60 = 460. It expects at least one living creature, since a count of
        // 0 would subtract a whole one.
        int Health(IUnit* unit)
        {
            return (unit->Stack()->Count() - 1) * unit->MaxHealth() + unit->CurrentHealth();
        }

        IHaveDefenseEffects& Lists(IUnit* unit)
        {
            // The cast yields null for a unit without a defense of this kind, so GiveDefense has
            // to come first.
            return *dynamic_cast<IHaveDefenseEffects*>(unit->Defense());
        }

        using IdSpell = Scripts::Testing::SpellStub;

        // A fighting unit: a melee attack rolling from the battle's source and a retaliating
        // defense holding the given effects.
        Unit* Fighter(HeroBattle& battle, const std::string& name, int player, int column, int row, int count,
                      Engine::Vector2 damage, std::vector<Scripts::Runtime::Units::UnitDefenseEffectPtr> effects = {})
        {
            Unit* unit = battle.Add(name, player, column, row, count, damage);
            unit->UnitStats().AttackRange = 1;
            GiveMelee(unit, battle.Random);
            // Creates the defense that the loop below fills, so it cannot move behind the loop.
            GiveDefense(unit);
            for (auto& effect : effects)
                Lists(unit).Effects().push_back(effect);
            UnitsTests::PlaceOnFrontCell(unit);
            return unit;
        }

        Core::AttackResultPtr Blow(float damage)
        {
            auto result = std::make_shared<Core::AttackResult>();
            result->Damage = damage;
            result->FullDamage = damage;
            // Without retaliation the attacker loses health through the effect under test alone.
            result->CannotRetaliate = true;
            return result;
        }

        Core::AttackResultPtr Lethal(IUnit* unit)
        {
            auto result = std::make_shared<Core::AttackResult>();
            // Takes the count at the moment of the call, so a test that changes the count must do
            // so before building the blow.
            result->StackDead = unit->Stack()->Count();
            result->CannotRetaliate = true;
            return result;
        }

        // Spawns real units whose defense holds fresh copies of the card's effects, as the
        // battle's generator does.
        class FreshEffectsGenerator final : public Core::IUnitGenerator
        {
        public:
            // Called once per spawned unit and expected to return new effects. It has to be set
            // before the first spawn, as calling an empty function throws.
            std::function<std::vector<Scripts::Runtime::Units::UnitDefenseEffectPtr>()> CardEffects;
            std::vector<Unit*> Spawned;

            std::vector<Core::Grid::Cell*> GetPlayerSpawnCells(Core::ICellHolder&, int) override { return {}; }
            std::vector<IUnit*> SpawnPlayerUnits(Core::ICellHolder&,
                                                 const std::vector<std::shared_ptr<Core::IPlayerSetup>>&) override
            {
                return {};
            }
            IUnit* SpawnUnit(Core::ICellHolder& grid, int player, std::shared_ptr<Core::IUnitStack> stack,
                             Core::Grid::Cell* cell) override
            {
                auto* object = Engine::SceneObject::Create(stack->UnitTemplate()->Name());
                Unit* unit = object->AddComponent<Unit>();
                object->AddComponent<UnitsTests::TestEffects>();
                // The id grows with the number of units spawned so far, so spawned units differ
                // from one another. It relies on the unit being added to the list later on.
                unit->SetUnit(stack, 100 + static_cast<int>(Spawned.size()));
                unit->SetAttack(std::make_shared<UnitsTests::TestAttack>());
                auto defense = GiveDefense(unit);
                for (auto& effect : CardEffects())
                    defense->Effects().push_back(effect);
                unit->SetPlayerNumber(player);
                unit->SetFrontCell(grid.Cells(), cell);
                // Marks the cells only after the front cell is set, because the occupied cells
                // follow from it. The rebirth test later checks that the dying stack does not
                // clear this mark.
                for (Core::Grid::Cell* taken : unit->OccupiedCells())
                    taken->IsTaken = true;
                Spawned.push_back(unit);
                return unit;
            }
            // Does nothing, so a test can still look at a unit after its death.
            void DestroyUnit(IUnit*) override {}
        };
    } // namespace

    TEST(ResistanceEffects, AResistedTemplateIsRefusedFromFriendAndFoeAlike)
    {
        HeroBattle battle;
        auto curse = MakeTemplate("Curse", "EmptyBuff");
        auto other = MakeTemplate("Blessing", "EmptyBuff");
        Unit* monk = Fighter(battle, "Monk", 0, 1, 1, 5, {2, 3},
                             {std::make_shared<AddDebuffResistanceEffect>(Ability(0, 0, "Pure"), Service(),
                                                                          &battle.Random, BuffTemplateList{curse})});
        // Puts the resistance into effect. Until the entry effects have run, the defense does not
        // know the list of refused templates.
        battle.Runtime.Await(monk->BattleStarted(battle.Context, {}));
        battle.Runtime.RunFrames(2);
        EXPECT_EQ(battle.Captions, std::vector<std::string>{"Pure"}) << "the feedback at entry";
        // The arguments of CreateBuff start with the duration and the value, which is why the
        // accepted buff below reads 3.
        EXPECT_FALSE(monk->AddBuff(curse->CreateBuff(2, 3, -1.0f), false));
        // The other values and the flag differ from the line above, yet the refusal stays, since
        // it goes by the template alone.
        EXPECT_FALSE(monk->AddBuff(curse->CreateBuff(-1, 1, -1.0f), true)) << "whoever gives it";
        EXPECT_TRUE(monk->AddBuff(other->CreateBuff(2, 3, -1.0f), false));
        EXPECT_EQ(BuffValues(monk), std::vector<int>{3});
    }

    TEST(ResistanceEffects, DamageResistanceKeepsItsShareOutsidePreviewsAndTwoMultiply)
    {
        HeroBattle battle;
        Unit* attacker = Fighter(battle, "Orc", 0, 2, 2, 5, {2, 3});
        // Stone and shell both cover melee, which is the source of the blow below. The ranged one
        // has a share of 0.9 so that counting it by mistake would be obvious.
        auto stone = std::make_shared<DamageResistanceDefenseEffect>(
            Ability(100, 0.3f), nullptr, std::vector<DamageSource>{DamageSource::Melee}, &battle.Random);
        auto shell = std::make_shared<DamageResistanceDefenseEffect>(
            Ability(100, 0.3f), nullptr, std::vector<DamageSource>{DamageSource::Melee, DamageSource::Magic},
            &battle.Random);
        auto ranged = std::make_shared<DamageResistanceDefenseEffect>(
            Ability(100, 0.9f), nullptr, std::vector<DamageSource>{DamageSource::Ranged}, &battle.Random);
        Unit* golem = Fighter(battle, "Golem", 1, 3, 2, 5, {2, 3},
                              {std::make_shared<AddDamageResistanceEffect>(stone),
                               std::make_shared<AddDamageResistanceEffect>(shell),
                               std::make_shared<AddDamageResistanceEffect>(ranged)});
        // Registers the three resistances on the golem, so the attack can find them when it works
        // out its modifier.
        battle.Runtime.Await(golem->BattleStarted(battle.Context, {}));

        // A share of 0.3 is taken away, so 1.0 becomes 1.0 x (1 - 0.3) = 0.7.
        EXPECT_FLOAT_EQ(stone->AdjustDamageModificator(1.0f, golem, false), 0.7f);
        const int draws = battle.Random.Draws;
        // A preview reports full damage even with a chance of 100, because whether the resistance
        // fires is not settled before the blow.
        EXPECT_FLOAT_EQ(stone->AdjustDamageModificator(1.0f, golem, true), 1.0f);
        EXPECT_EQ(battle.Random.Draws, draws) << "a preview draws nothing";
        // The one check comes from the real call above.
        EXPECT_EQ(battle.ChecksAtDraw.size(), 1u) << "nor notifies";

        auto* attack = attacker->Attack();
        // The two melee shares multiply to 0.7 x 0.7 = 0.49. Adding them would give 0.4, and
        // letting the ranged one join would give 0.049.
        EXPECT_FLOAT_EQ(attack->GetDamageModifier(battle.Context, attacker, golem, false), 0.49f);
        EXPECT_FLOAT_EQ(attack->GetDamageModifier(battle.Context, attacker, golem, true), 1.0f);

        DamageResistanceDefenseEffect unlucky(Ability(50, 0.3f), nullptr, {DamageSource::Melee}, &battle.Random);
        // 0.51 misses the chance of 50 percent and the modifier passes unchanged. A draw of
        // exactly 0.5 succeeds and turns 2.0 into 1.4.
        battle.Random.Floats = {0.51f, 0.5f};
        EXPECT_FLOAT_EQ(unlucky.AdjustDamageModificator(2.0f, golem, false), 2.0f);
        EXPECT_FLOAT_EQ(unlucky.AdjustDamageModificator(2.0f, golem, false), 1.4f);
    }

    TEST(ResistanceEffects, ASeededBattlesDamageResistanceFiresAlikeWhateverElseDraws)
    {
        // Draws taken elsewhere between blows (another frame rate) must not change which
        // blows the resistance softens.
        std::vector<std::vector<float>> runs;
        // The two runs are alike except for the number of foreign draws before each blow.
        for (const int otherDraws : {0, 3})
        {
            HeroBattle battle;
            // Both runs start from the same seed. The stream is put in place before BattleStarted,
            // since AdjustDamageModificator itself takes no context from which to fetch it.
            battle.Context.Random = std::make_shared<Korvel::Framework::Core::Randomization::SeedRandom>(21);
            auto stone = std::make_shared<DamageResistanceDefenseEffect>(
                Ability(50, 0.3f), nullptr, std::vector<DamageSource>{DamageSource::Melee}, &battle.Random);
            Unit* golem =
                Fighter(battle, "Golem", 1, 3, 2, 5, {2, 3}, {std::make_shared<AddDamageResistanceEffect>(stone)});
            battle.Runtime.Await(golem->BattleStarted(battle.Context, {}));
            std::vector<float>& run = runs.emplace_back();
            for (int blow = 0; blow < 16; ++blow)
            {
                // These draws come from the engine's global source. They would shift the results
                // if the resistance used it as well.
                for (int i = 0; i < otherDraws; ++i)
                    Engine::Random::Value();
                run.push_back(stone->AdjustDamageModificator(1.0f, golem, false));
            }
            // The effect was given the battle's scripted source too, and the count of 0 shows that
            // it was left alone while the context has a stream.
            EXPECT_EQ(battle.Random.Draws, 0) << "the battle's stream comes before the effect's own source";
        }
        EXPECT_EQ(runs[0], runs[1]);
        // A blow that passes returns exactly the 1.0 put in, and a softened one returns 0.7.
        // Without these two checks, a resistance that fires always or not at all would make the
        // runs equal as well.
        EXPECT_NE(std::count(runs[0].begin(), runs[0].end(), 1.0f), 0) << "some blows pass";
        EXPECT_NE(std::count(runs[0].begin(), runs[0].end(), 1.0f), 16) << "some are softened";
    }

    TEST(ResistanceEffects, SpellResistanceCoversTheListedSpellsOrAllAndAddsUp)
    {
        // The first form lists the spell ids it covers. The second replaces the list with a flag
        // that covers any spell.
        SpellResistanceDefenseEffect listed(40, std::vector<int32_t>{3, 5});
        SpellResistanceDefenseEffect all(40, true);
        struct Case
        {
            int id;
            float listed;
            float all;
        };
        // Spell 4 is missing from the list, so just the general resistance answers for it.
        const Case cases[] = {{5, 40, 40}, {3, 40, 40}, {4, 0, 40}};
        for (const Case& c : cases)
        {
            IdSpell spell(c.id);
            EXPECT_FLOAT_EQ(listed.GetResistance(&spell), c.listed) << c.id;
            EXPECT_FLOAT_EQ(all.GetResistance(&spell), c.all) << c.id;
        }

        HeroBattle battle;
        // Spell 5 is covered by the list with 40 and by the general one with 25. The sum is 65,
        // while multiplying the remaining shares would give 55.
        Unit* mage = Fighter(
            battle, "Mage", 0, 1, 1, 5, {2, 3},
            {std::make_shared<AddSpellResistanceEffect>(
                 std::make_shared<SpellResistanceDefenseEffect>(40, std::vector<int32_t>{3, 5})),
             std::make_shared<AddSpellResistanceEffect>(std::make_shared<SpellResistanceDefenseEffect>(25, true))});
        battle.Runtime.Await(mage->BattleStarted(battle.Context, {}));
        IdSpell five(5);
        EXPECT_FLOAT_EQ(mage->SpellResistance(&five), 65);
    }

    TEST(StrikeBackEffects, HalfTheIncomingDamageGoesBackAndIsNeverSentBackOrRetaliated)
    {
        HeroBattle battle;
        // Gives each unit an effect object of its own. The flag set to true limits the reflection
        // to attackers within range.
        auto reflect = [&]
        {
            return std::make_shared<DamageOnHitDefenseEffect>(Ability(100, 0.5f), nullptr,
                                                              ReflectDamageType::IncomingDamage, true, &battle.Random);
        };
        // The attacker reflects as well, which is the point of the setup: answering the 20 it gets
        // back would cost the thorn another 10.
        Unit* attacker = Fighter(battle, "Knight", 0, 2, 2, 5, {2, 3}, {reflect()});
        Unit* thorn = Fighter(battle, "Thorn", 1, 3, 2, 5, {2, 3}, {reflect()});
        battle.Runtime.Await(thorn->Defend(attacker, Blow(40), {}));
        // 500 minus the blow of 40 and nothing more, so the reflected damage was not sent back a
        // second time.
        EXPECT_EQ(Health(thorn), 460);
        EXPECT_EQ(Health(attacker), 480) << "half of 40, once";
        // Both still have their defense point, so neither side spent one on retaliating.
        EXPECT_EQ(attacker->DefensePoints(), 1) << "the attacker did not strike back";
        EXPECT_EQ(thorn->DefensePoints(), 1);

        struct Case
        {
            const char* name;
            ReflectDamageType type;
            float value;
            int lost;
        };
        // The defender: 5 creatures of 2 to 3.
        const Case cases[] = {
            {"fixed", ReflectDamageType::Fixed, 7, 7},
            {"by the defender's stack", ReflectDamageType::DefenderDamage, 2, 25},
            {"by the hit", ReflectDamageType::IncomingDamage, 0.25f, 10},
        };
        // The fixed case takes 7 as it is. The stack case takes 2 x 5 creatures x the middle value
        // 2.5, or 25. The hit case takes a quarter of 40, or 10.
        for (const Case& c : cases)
        {
            // A battle per case gives a striker at its full 500 health, so the loss can be read
            // off directly.
            HeroBattle fight;
            Unit* striker = Fighter(fight, "Knight", 0, 2, 2, 5, {2, 3});
            auto effect = std::make_shared<DamageOnHitDefenseEffect>(Ability(100, c.value), nullptr, c.type, false,
                                                                     &fight.Random);
            Unit* struck = Fighter(fight, "Thorn", 1, 3, 2, 5, {2, 3}, {effect});
            fight.Runtime.Await(struck->Defend(striker, Blow(40), {}));
            EXPECT_EQ(500 - Health(striker), c.lost) << c.name;
        }
    }

    TEST(StrikeBackEffects, RangeOnlyReflectionIsIdleAgainstADistantShooterAndNothingComesFromSpells)
    {
        HeroBattle battle;
        auto effect = std::make_shared<DamageOnHitDefenseEffect>(Ability(100, 10), nullptr, ReflectDamageType::Fixed,
                                                                 true, &battle.Random);
        // The archer stands in column 0 and the thorn in column 6, out of reach for a range of 1.
        Unit* shooter = Fighter(battle, "Archer", 0, 0, 2, 5, {2, 3});
        Unit* thorn = Fighter(battle, "Thorn", 1, 6, 2, 5, {2, 3}, {effect});
        battle.Runtime.Await(thorn->Defend(shooter, Blow(10), {}));
        EXPECT_EQ(Health(shooter), 500);
        // A null attacker stands for damage that no unit dealt, such as a spell's. There is nobody
        // to strike, and the effect has to cope with that.
        battle.Runtime.Await(thorn->Defend(nullptr, Blow(10), {}));
        // Both blows of 10 still count in full. The effect stays idle but does not protect the
        // thorn.
        EXPECT_EQ(Health(thorn), 480);
        EXPECT_TRUE(battle.ChecksAtDraw.empty()) << "no roll at all";
    }

    TEST(StrikeBackEffects, DeathStrikesTheAttackerByTheStartingCount)
    {
        struct Case
        {
            const char* name;
            bool countBased;
            bool startedPlaying;
            int lost;
        };
        // The value 2 is multiplied by the starting count of 10 and the middle damage 5 when it is
        // count based. Without that it is the damage itself.
        const Case cases[] = {
            {"2 x 10 x 5", true, true, 100},
            // No count recorded yet: no damage of its own, only the calculator's least.
            {"killed before its first turn", true, false, 1},
            {"fixed", false, false, 2},
        };
        for (const Case& c : cases)
        {
            HeroBattle battle;
            auto effect =
                std::make_shared<DamageOnDieDefenseEffect>(Ability(100, 2), nullptr, c.countBased, &battle.Random);
            // 50 creatures have 5000 health, so even the loss of 100 leaves the stack alive and
            // measurable.
            Unit* attacker = Fighter(battle, "Knight", 0, 2, 2, 50, {2, 3});
            Unit* bomb = Fighter(battle, "Bomb", 1, 3, 2, 10, {4, 6}, {effect});
            // Three creatures are left of ten. Using the count at death would give 2 x 3 x 5 = 30
            // and not the expected 100.
            bomb->Stack()->SetCount(3);
            // Starting to play is when the effect records the stack's starting count, so skipping
            // it gives the case of a unit killed too early.
            if (c.startedPlaying)
                battle.Start(*effect, bomb);
            battle.Runtime.Await(bomb->Defend(attacker, Lethal(bomb), {}));
            EXPECT_FALSE(bomb->Alive()) << c.name;
            EXPECT_EQ(5000 - Health(attacker), c.lost) << c.name;
        }
    }

    TEST(RebirthEffects, AKilledStackComesBackOnceWithItsShareOnACellThatStaysTaken)
    {
        struct Case
        {
            float value;
            int started;
            int reborn;
        };
        // Half of 9 is 4.5 and is cut to 4. One percent of 20 is 0.2, which is raised to a single
        // creature. A share of 1.0 brings back all 3.
        const Case cases[] = {{0.5f, 9, 4}, {0.01f, 20, 1}, {1.0f, 3, 3}};
        for (const Case& c : cases)
        {
            HeroBattle battle;
            FreshEffectsGenerator generator;
            Korvel::Framework::Core::DependencyLocator<Engine::RootType> locator{true};
            // The cast makes the registration count for the interface, which is the type the
            // effect asks for, and not for the test's own class.
            locator.Register(static_cast<Core::IUnitGenerator*>(&generator));
            // The context holds a plain pointer, so the locator and the generator have to stay
            // alive through both deaths below.
            battle.Context.CombatLocator = &locator;
            auto curse = MakeTemplate("Curse", "EmptyBuff");
            // Returns new objects on each call, so the phoenix and the reborn stack do not share a
            // trigger. The second effect is there to show whether entry effects run for a spawned
            // stack.
            auto cardEffects = [&]() -> std::vector<Scripts::Runtime::Units::UnitDefenseEffectPtr>
            {
                return {std::make_shared<RebirthAfterDeathDefenseEffect>(Ability(100, c.value, "Ashes"), Service(),
                                                                         &battle.Random),
                        std::make_shared<AddDebuffResistanceEffect>(Ability(0, 0), nullptr, &battle.Random,
                                                                    BuffTemplateList{curse})};
            };
            generator.CardEffects = cardEffects;
            Unit* attacker = Fighter(battle, "Knight", 0, 2, 2, 5, {2, 3});
            Unit* phoenix = Fighter(battle, "Phoenix", 1, 3, 2, c.started, {2, 3}, cardEffects());
            battle.Runtime.Await(phoenix->BattleStarted(battle.Context, {}));
            // Confirms that the entry effect registered its resistance on the first stack, so the
            // empty list of the reborn stack later on means something.
            ASSERT_EQ(Lists(phoenix).DebuffResistance().size(), 1u);

            battle.Runtime.Await(phoenix->Defend(attacker, Lethal(phoenix), {}));
            ASSERT_EQ(generator.Spawned.size(), 1u) << c.value;
            Unit* reborn = generator.Spawned.front();
            EXPECT_FALSE(phoenix->Alive());
            EXPECT_EQ(reborn->Stack()->Count(), c.reborn) << c.value;
            // The starting count follows the reduced size, so the reborn stack does not count as
            // one that has lost creatures.
            EXPECT_EQ(reborn->Stack()->StartingCount(), c.reborn) << c.value;
            EXPECT_EQ(reborn->PlayerNumber(), 1);
            // The stack returns to the cell of the dead one, which is why the order of freeing and
            // taking that cell matters.
            EXPECT_EQ(reborn->FrontCell(), battle.Grid.At(3, 2));
            EXPECT_TRUE(battle.Grid.At(3, 2)->IsTaken) << "the dead stack's death leaves the reborn one's cell taken";
            EXPECT_EQ(battle.Captions, std::vector<std::string>{"Ashes"});
            EXPECT_TRUE(Lists(reborn).DebuffResistance().empty()) << "a stack spawned later runs no entry effects";

            UnitsTests::PlaceOnFrontCell(reborn);
            // The reborn stack carries a fresh rebirth effect with a chance of 100, so it would
            // rise again unless the effect had been disabled at its return.
            battle.Runtime.Await(reborn->Defend(attacker, Lethal(reborn), {}));
            EXPECT_EQ(generator.Spawned.size(), 1u) << "never twice";
            // With no stack coming back this time, the death finally frees the cell.
            EXPECT_FALSE(battle.Grid.At(3, 2)->IsTaken);
            // One check for each of the two deaths, so a disabled effect must not skip the
            // notification.
            EXPECT_EQ(battle.ChecksAtDraw.size(), 2u) << "the check is raised on the disabled effect too";
        }
    }
} // namespace AbilityEffectsTests
