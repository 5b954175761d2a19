#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Korvel::Framework::Components
{
    // Flies its object from a point to a goal: a burst outward in a random direction that
    // dies down, then a speed toward the goal that grows every frame. Within 100 units it
    // shrinks; once the burst is over and it has arrived or starts to overshoot, it
    // completes and gives its object back to the pool.
    class MoveFromCircle : public Engine::Behaviour<MoveFromCircle>
    {
    public:
        static constexpr float BurstDistance = 50.0f;
        static constexpr float ShrinkDistance = 100.0f;

        // Starting speed toward the goal, per frame.
        Engine::Vector2 SpeedRange{0.0f, 0.3f};

        Engine::Event<MoveFromCircle*> SIGNAL_COMPLETED;
        Engine::Event<MoveFromCircle*> SIGNAL_BEFORE_FINISH;

        void Init(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale);
        void LocalMove(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale);

        bool IsMoving() const { return m_Moving; }
        float SecondPower() const { return m_SecondPower; }

    protected:
        void Update() override;

    private:
        void Begin(Engine::Vector3 start, Engine::Vector3 goal, float acceleration, float initScale, bool local);
        Engine::Vector3 CurrentPosition() const;
        void Place(Engine::Vector3 position);

        float m_accelreation = 0;
        Engine::Vector3 m_StartPosition;
        Engine::Vector3 m_GoalPosition;
        Engine::Vector3 m_VectorPower;
        Engine::Vector3 m_Direction;
        float m_SecondPower = 0;
        float m_CurrentSpeed = 0;
        float m_LastDistace = 0;
        bool m_localMove = false;
        bool m_Moving = false;
    };
} // namespace Korvel::Framework::Components
