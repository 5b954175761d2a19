/*
 * Gives the effect tests a common fixture with both pools, a holder at the origin and a headless
 * clock, plus helpers to build templates, place objects and tell whether an effect is back in its
 * pool.
 */
#pragma once

#include "game/Effects/EffectPools.h"
#include "game/Effects/ProjectilePrefab.h"
#include "game/Effects/TargettedEffectPrefab.h"
#include "game/Effects/UnitEffectPrefab.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/HeadlessRuntime.h"
#include "framework/ObjectPooling/PrefabPool.h"

#include <gtest/gtest.h>

#include <string>

namespace EffectsTests
{
    using namespace Scripts::Runtime::Effects;
    using Korvel::Framework::Core::ObjectPooling::PrefabPool;

    // Both pools, started, on the test clock.
    class EffectsFixture : public ::testing::Test
    {
    protected:
        EffectsFixture()
        {
            effects = Engine::SceneObject::Create("UnitEffects")->AddComponent<UnitEffectsPool>();
            projectiles = Engine::SceneObject::Create("Projectiles")->AddComponent<ProjectilePrefabPool>();
            // One frame lets the newly added pools start before a test uses them.
            runtime.RunFrames(1);
        }
        ~EffectsFixture() override
        {
            // The pool instances and both registries are shared by the whole process, so what one
            // test registered would otherwise reach the next.
            PrefabPool<UnitEffectPrefab>::ResetInstance();
            PrefabPool<ProjectilePrefab>::ResetInstance();
            Engine::TemplateRegistry::Reset();
            Engine::Reflect::TypeRegistry::Reset();
        }

        template <typename T> static T* Template(const std::string& name)
        {
            return Engine::SceneObject::CreateTemplate(name)->AddComponent<T>();
        }

        static Engine::Transform* Place(const std::string& name, Engine::Vector3 position)
        {
            Engine::Transform* transform = Engine::SceneObject::Create(name)->GetTransform();
            transform->SetPosition(position);
            return transform;
        }

        static bool InPool(const Engine::Component* effect, const Engine::Component* pool)
        {
            // Both conditions count: an effect under a switched-off holder is inactive too, but it
            // has not gone back yet.
            return !effect->Owner()->ActiveSelf() && effect->Owner()->Parent() == pool->Owner();
        }

        // Declared first, so it exists before the holder below is created and is destroyed last.
        Engine::Testing::HeadlessRuntime runtime;
        UnitEffectsPool* effects = nullptr;
        ProjectilePrefabPool* projectiles = nullptr;
        Engine::Transform* holder = Place("Holder", {0, 0, 0});
    };
} // namespace EffectsTests
