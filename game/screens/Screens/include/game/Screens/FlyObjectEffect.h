#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>

namespace Scripts::Runtime::Screens
{
    // Flies its object along a curved path between two local positions, growing from half to
    // full size; the path bends BouncesOnPath times. When it lands it runs the reached action,
    // then the finished action.
    class FlyObjectEffect : public Engine::Behaviour<FlyObjectEffect>
    {
    public:
        // Designer fields.
        float Delay = 0.0f;
        float Duration = 0.8f;
        Engine::Vector2 PathOffset{-200, -200};
        float StartScale = 0.5f;
        int BouncesOnPath = 1;

        void SetDestinationReachedAction(std::function<void()> action) { *m_OnReached = std::move(action); }
        void SetFinishedAction(std::function<void()> action) { *m_OnFinished = std::move(action); }
        void Move(Engine::Vector3 fromLocal, Engine::Vector3 toLocal);

        // The point of the path at t in [0, 1].
        static Engine::Vector3 PathPoint(Engine::Vector3 from, Engine::Vector3 to, Engine::Vector2 offset, int bends,
                                         float t);

    private:
        Engine::Routine Fly(Engine::Vector3 from, Engine::Vector3 to);

        Engine::Transient<std::function<void()>> m_OnReached;
        Engine::Transient<std::function<void()>> m_OnFinished;
    };
} // namespace Scripts::Runtime::Screens
