/*
 * Takes one unit through the card unit pool and back into a battle, checking that a released unit
 * is switched off, handed out again for the same prefab and able to join once more.
 */
#include "game/CombatTesting/UnitTestSupport.h"

#include "game/Units/UnitPools.h"

#include <gtest/gtest.h>

namespace UnitsTests
{
    namespace
    {
        TEST(CardUnitPrefabPool, AUnitComingBackIsClearedForItsNextBattle)
        {
            Battle battle;
            auto* poolObject = Engine::SceneObject::Create("Units");
            auto* pool = poolObject->AddComponent<CardUnitPrefabPool>();
            battle.Runtime.RunFrames(1);
            EXPECT_EQ(CardUnitPrefabPool::Instance(), pool);

            auto* prefab = Engine::SceneObject::CreateTemplate("Knight")->AddComponent<Unit>();
            auto* holder = Engine::SceneObject::Create("Row")->GetTransform();
            Unit* unit = pool->GetEffect(prefab, holder);
            ASSERT_NE(unit, nullptr);
            // The unit carries the key of its prefab, while Release below is given the unit alone.
            EXPECT_EQ(unit->Id(), CardUnitPrefabPool::KeyOf(prefab));

            auto stack = std::make_shared<PlainStack>(std::make_shared<TestTemplate>("Knight", MakeStats(10)), 4);
            unit->SetUnit(stack, 7);
            battle.Runtime.Await(unit->InitializeAsync(battle.Context, {}));
            // A unit in a battle cannot be initialised again until it is cleared.
            EXPECT_THROW(battle.Runtime.Await(unit->InitializeAsync(battle.Context, {})), std::runtime_error);

            pool->Release(unit);
            EXPECT_FALSE(unit->Owner()->ActiveSelf());
            EXPECT_EQ(pool->GetEffect(prefab, holder), unit);
            // No SetUnit comes before this second join, so releasing ends the unit's part in the
            // battle but keeps its bound stack.
            EXPECT_NO_THROW(battle.Runtime.Await(unit->InitializeAsync(battle.Context, {})));
            // The pool instance is static, so it is reset here rather than left for the next test.
            Korvel::Framework::Core::ObjectPooling::PrefabPool<Unit>::ResetInstance();
        }
    } // namespace
} // namespace UnitsTests
