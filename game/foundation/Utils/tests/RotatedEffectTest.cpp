#include "game/Utils/RotatedEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/testing/HeadlessRuntime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    using Scripts::Runtime::Utils::RotatedEffect;

    TEST(RotatedEffectTest, TurnsItsTargetAboutTheForwardAxisToTheDirectionsAngle)
    {
        Engine::Testing::HeadlessRuntime runtime;
        struct Case
        {
            Engine::Vector3 direction;
            float degrees;
        };
        const Case cases[] = {
            {{1, 0, 0}, 0.0f}, {{0, 2, 0}, 90.0f}, {{1, 1, 0}, 45.0f}, {{0, -1, 0}, -90.0f}, {{-1, 0, 0}, 180.0f}};
        for (const Case& c : cases)
        {
            auto* effect = Engine::SceneObject::Create("Slash")->AddComponent<RotatedEffect>();
            Engine::Transform* blade = Engine::SceneObject::Create("Blade")->GetTransform();
            effect->RotateTarget = blade;
            effect->Rotate(c.direction);
            const Engine::Vector3 forward = blade->LocalRotation() * Engine::Vector3{1, 0, 0};
            EXPECT_NEAR(forward.x, std::cos(c.degrees * 3.14159265f / 180.0f), 1e-4f) << c.degrees;
            EXPECT_NEAR(forward.y, std::sin(c.degrees * 3.14159265f / 180.0f), 1e-4f) << c.degrees;
        }

        // The turn is the world rotation, whatever the parent's.
        {
            auto* effect = Engine::SceneObject::Create("Slash")->AddComponent<RotatedEffect>();
            Engine::Transform* parent = Engine::SceneObject::Create("Turned")->GetTransform();
            parent->SetLocalEulerAngles({0, 0, 30});
            Engine::Transform* blade = Engine::SceneObject::Create("Blade")->GetTransform();
            blade->SetParent(parent);
            effect->RotateTarget = blade;
            effect->Rotate({0, 1, 0});
            const Engine::Vector3 forward = blade->Rotation() * Engine::Vector3{1, 0, 0};
            EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
            EXPECT_NEAR(forward.y, 1.0f, 1e-4f);
        }

        // Without a part to turn nothing happens.
        Engine::SceneObject::Create("Empty")->AddComponent<RotatedEffect>()->Rotate({0, 1, 0});
    }
} // namespace
