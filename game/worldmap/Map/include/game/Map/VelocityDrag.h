#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector2.h"
#include "framework/Core/IUpdateable.h"

#include <deque>
#include <memory>

namespace Scripts::Runtime::Map
{
    // One recorded drag step: the pointer's movement in screen heights and the seconds since
    // the step before.
    struct DragStepsHistory
    {
        Engine::Vector2 Position;
        float Time = 0.0f;
    };

    // Keeps the last drag steps and, when a drag ends, lets its own object glide on in the
    // direction of the drag and slow down.
    class VelocityDrag : public Engine::Behaviour<VelocityDrag>, public Korvel::Framework::Core::IUpdateable
    {
    public:
        static constexpr size_t m_DragHistoryLimit = 10;
        static constexpr float m_DragTimeLimit = 0.2f;

        void BeginDrag(float dragSpeed);
        void Drag(Engine::Vector2 step);
        void EndDrag();
        // Empties the history and stops a glide.
        void Stop();
        // The drag timer: the frame's time, kept within 0 to 1 s.
        void OnUpdate() override;

        // The glide's current velocity (screen heights a frame, before the drag speed).
        Engine::Vector2 Velocity() const { return *m_Velocity; }
        bool IsGliding() const;
        size_t HistoryCount() const { return m_DragHistory->size(); }

    protected:
        void Awake() override;

    private:
        Engine::Vector2 ComputeVelocity() const;
        Engine::Task<> Glide(Engine::Vector2 velocity, Engine::CancellationToken token);
        void StopGlide();

        Engine::ObjectRef<Engine::Transform> m_Target;
        float m_DragSpeed = 0.0f;
        Engine::Transient<Engine::Vector2> m_Velocity;
        Engine::Transient<std::shared_ptr<Engine::CancellationTokenSource>> m_Inertia;
        Engine::Transient<float> m_Time{0.0f};
        Engine::Transient<std::deque<DragStepsHistory>> m_DragHistory;
    };
} // namespace Scripts::Runtime::Map
