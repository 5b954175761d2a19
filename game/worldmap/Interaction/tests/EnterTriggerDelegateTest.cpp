/*
 * Checks that the trigger delegate calls its listeners once when a collider comes in, and not
 * while it stays or when it leaves, by moving a hero in and out of a gate.
 */
#include "game/Interaction/EnterTrigger2DVeyraActionDelegate.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/world2d/Body2D.h"
#include "engine/world2d/Collider2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Scripts::Runtime::Interaction::EnterTrigger2DVeyraActionDelegate;

TEST(EnterTrigger2DVeyraActionDelegate, ItsActionsHearEachColliderThatComesInOnce)
{
    Engine::Testing::HeadlessRuntime runtime;
    Engine::SceneObject* gate = Engine::SceneObject::Create("Gate");
    gate->AddComponent<Engine::World2D::BoxCollider2D>()->SetIsTrigger(true);
    auto* entry = gate->AddComponent<EnterTrigger2DVeyraActionDelegate>();
    std::vector<std::string> entered;
    entry->Actions.AddListener([&](Engine::World2D::Collider2D& other) { entered.push_back(other.Owner()->Name()); });

    Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
    hero->GetTransform()->SetPosition({5, 0, 0});
    hero->AddComponent<Engine::World2D::CircleCollider2D>()->SetRadius(0.25f);
    hero->AddComponent<Engine::World2D::Body2D>();
    runtime.RunFrames(4);
    EXPECT_TRUE(entered.empty());
    // The three stops are coming in at 0, staying inside at 0.1 and leaving at 5. Only the first
    // may add a name.
    for (float x : {0.0f, 0.1f, 5.0f})
    {
        hero->GetTransform()->SetPosition({x, 0, 0});
        runtime.RunFrames(4);
    }
    EXPECT_EQ(entered, (std::vector<std::string>{"Hero"})) << "staying in or leaving tells nothing";

    // Without actions nothing breaks.
    entry->Actions.RemoveAllListeners();
    // The loop left the hero at 5, outside the gate, so this is a real second entry. It reaches no
    // listener and the list keeps its one name.
    hero->GetTransform()->SetPosition({0, 0, 0});
    runtime.RunFrames(4);
    EXPECT_EQ(entered.size(), 1u);
}
