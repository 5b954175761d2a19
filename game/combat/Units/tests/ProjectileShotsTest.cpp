/*
 * Fires ranged attacks in a scripted battle and records which transform a projectile is sent to,
 * to check when and where shots fly. The fixture registers a counting projectile as a template,
 * places a shooter and a target and prepares a fresh attack. The test then adds either a
 * projectile service or a splash effect, awaits the attack and reads the recorded targets. That
 * record is static, so it has to be cleared before a test fires.
 */
#include "game/CombatTesting/BehaviourTestSupport.h"

#include "game/Effects/EffectPools.h"
#include "game/Effects/EffectPrefabServices.h"
#include "game/Effects/ProjectilePrefab.h"
#include "game/Units/RangedAttack.h"
#include "game/Units/SplashDamageAttackEffects.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "framework/ObjectPooling/PrefabPool.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        using Scripts::Runtime::Effects::ProjectilePrefab;

        // A projectile that counts where it was fired.
        class CountingProjectile : public Engine::Behaviour<CountingProjectile, ProjectilePrefab>
        {
        public:
            // Static, so shots land in one list in firing order whichever instance flies. The list
            // outlives a test, hence the clear at the end of the fixture's constructor.
            static inline std::vector<Engine::Transform*> Targets;

            void LocalShoot(Engine::Transform* target, Engine::Vector3 toShift, Engine::Vector3 fromshift) override
            {
                Targets.push_back(target);
                // The base call keeps the ordinary flight, so the awaited attack runs its usual
                // course; the override adds nothing but the record.
                ProjectilePrefab::LocalShoot(target, toShift, fromshift);
            }
        };

        struct Projectiles
        {
            Projectiles()
            {
                pool = Engine::SceneObject::Create("Projectiles")
                           ->AddComponent<Scripts::Runtime::Effects::ProjectilePrefabPool>();
                arrow = Engine::SceneObject::CreateTemplate("Arrow")->AddComponent<CountingProjectile>();
                // The lambda captures this and reads arrow when it is called, so the registration
                // must not outlast the fixture. The destructor resets the registry for that
                // reason.
                Engine::TemplateRegistry::Register("effects/Arrow", [this] { return arrow->Owner(); });
                battle.Runtime.RunFrames(1);
                CountingProjectile::Targets.clear();
            }
            ~Projectiles()
            {
                // The destructor body runs before the members are destroyed, so both resets happen
                // while battle still exists.
                Korvel::Framework::Core::ObjectPooling::PrefabPool<ProjectilePrefab>::ResetInstance();
                Engine::TemplateRegistry::Reset();
            }

            // A shooter of the range on the first cell and its target on the second; the
            // shooter's attack is a fresh ranged copy.
            void Place(int range, Cell* from, Cell* to)
            {
                battle.Context.CurrentPlayingPlayer = &side;
                shooter = battle.AddUnit("Archer", RangedStats(1000, range), 5, from).Self;
                target = battle.AddUnit("Orc", RangedStats(1000, 1), 5, to, 1, 1).Self;
                // The first test casts the result of Defense() and uses it unchecked, so the
                // target needs a defence before that.
                GiveDefense(target);
                attack = std::dynamic_pointer_cast<RangedAttack>(RangedAttack().Create());
                attack->BattleCalculations = std::make_shared<UnitsCalculations>(&random);
                shooter->SetAttack(attack);
            }

            Battle battle;
            ScriptedRandom random = EvenOddsRandom();
            FakePlayer side;
            Unit* shooter = nullptr;
            Unit* target = nullptr;
            std::shared_ptr<RangedAttack> attack;
            Scripts::Runtime::Effects::ProjectilePrefabPool* pool = nullptr;
            CountingProjectile* arrow = nullptr;
        };
    } // namespace

    TEST(ProjectileShotsTest, AShotFliesTheUnitsProjectileAtTheTargetBeforeItDefends)
    {
        Projectiles setup;
        Battle& battle = setup.battle;
        // Five columns apart with a range of 3, so this is a shot from beyond the range.
        setup.Place(3, battle.Grid.At(1, 1), battle.Grid.At(6, 3));
        Unit* shooter = setup.shooter;
        Unit* target = setup.target;
        auto attack = setup.attack;
        auto service = std::make_shared<Scripts::Runtime::Effects::ProjectilePrefabService>();
        service->m_Default = Scripts::Runtime::Effects::UnitEffectPrefabReference("effects/Arrow");
        attack->m_ProjectileService = service;

        CallLog log = std::make_shared<std::vector<std::string>>();
        auto record = std::make_shared<RecordingDefenseEffect>("target", log);
        dynamic_cast<IHaveDefenseEffects*>(target->Defense())->Effects().push_back(record);
        // The hook notes how many shots had been fired at the moment of the hit. "shots 1" means
        // the projectile was sent before the defence reacted; "shots 0" would mean the hit came
        // first.
        record->OnHit = [&] { log->push_back("shots " + std::to_string(CountingProjectile::Targets.size())); };

        battle.Runtime.Await(attack->Attack(battle.Context, shooter, target, {}));
        ASSERT_EQ(CountingProjectile::Targets.size(), 1u);
        EXPECT_EQ(CountingProjectile::Targets[0], target->Owner()->GetTransform());
        EXPECT_EQ(*log, (std::vector<std::string>{"target hit", "shots 1"}));
    }

    TEST(ProjectileShotsTest, AProjectileSplashFliesToEveryResolvedCellOccupiedOrNot)
    {
        Projectiles setup;
        Battle& battle = setup.battle;
        setup.Place(9, battle.Grid.At(0, 2), battle.Grid.At(7, 2));
        Unit* shooter = setup.shooter;
        Unit* target = setup.target;
        auto attack = setup.attack;
        UnitAbilityStats stats;
        stats.Chance = 100;
        auto splash =
            std::make_shared<Scripts::Runtime::Units::MultipleHexProjectileSplashDamageEffect>(stats, nullptr);
        // Two cells to the left of the target and one off the grid to its right.
        splash->Setup({{-1, 1, 0}, {-1, 0, 1}, {1, -1, 0}}, false, setup.arrow, &setup.random);
        // The test gives the attack no projectile service, so the count below covers the splash
        // alone.
        attack->AddEffect(splash);

        battle.Runtime.Await(attack->Attack(battle.Context, shooter, target, {}));
        // Three offsets go in and two shots come out: the one off the grid is skipped. The other
        // two cells are empty, with the shooter at column 0 and the target at column 7, so a
        // splash shot needs no unit to aim at.
        ASSERT_EQ(CountingProjectile::Targets.size(), 2u);
        const CellList& grid = battle.Grid.Cells();
        // Shots follow the order of the offsets given to Setup and aim at the transform of the
        // cell.
        EXPECT_EQ(CountingProjectile::Targets[0],
                  target->FrontCell()->GetByOffset(grid, Engine::Vector3{-1, 1, 0})->Owner()->GetTransform());
        EXPECT_EQ(CountingProjectile::Targets[1],
                  target->FrontCell()->GetByOffset(grid, Engine::Vector3{-1, 0, 1})->Owner()->GetTransform());
    }
} // namespace UnitsTests
