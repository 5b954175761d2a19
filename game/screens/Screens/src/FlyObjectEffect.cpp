#include "game/Screens/FlyObjectEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Scripts::Runtime::Screens
{
    Engine::Vector3 FlyObjectEffect::PathPoint(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector2 offset,
                                               int bends, float t)
    {
        // Each bend is one half wave of the offset across the straight line.
        const float wave = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(bends, 1)) * t);
        return {from.x + (to.x - from.x) * t + offset.x * wave, from.y + (to.y - from.y) * t + offset.y * wave,
                from.z + (to.z - from.z) * t};
    }

    void FlyObjectEffect::Move(Engine::Vector3 fromLocal, Engine::Vector3 toLocal)
    {
        StartRoutine(Fly(fromLocal, toLocal));
    }

    Engine::Routine FlyObjectEffect::Fly(Engine::Vector3 from, Engine::Vector3 to)
    {
        Engine::Transform* transform = Owner()->GetTransform();
        transform->SetLocalScale({StartScale, StartScale, 1});
        transform->SetLocalPosition(from);
        if (Delay > 0)
            co_yield Engine::Routine::WaitSeconds{static_cast<double>(Delay)};
        float elapsed = 0;
        while (elapsed < Duration)
        {
            co_yield nullptr;
            elapsed += Engine::Time::DeltaTime();
            const float t = Duration > 0 ? std::min(elapsed / Duration, 1.0f) : 1.0f;
            transform->SetLocalPosition(PathPoint(from, to, PathOffset, BouncesOnPath, t));
            const float scale = StartScale + (1.0f - StartScale) * t;
            transform->SetLocalScale({scale, scale, 1});
        }
        transform->SetLocalPosition(to);
        transform->SetLocalScale({1, 1, 1});
        if (auto reached = *m_OnReached)
            reached();
        if (auto finished = *m_OnFinished)
            finished();
    }
} // namespace Scripts::Runtime::Screens
