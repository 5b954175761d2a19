/*
 * Feeds the hero's movement into the animator as a direction and a moving flag. Update reads the
 * velocity each frame and normalises it, and it stores a shortened copy of the direction in
 * m_EndPosition. That copy is written when the hero stops or is enabled again, so he keeps facing
 * the way he last went.
 */
#include "game/Map/PlayerAnimatorAnimation.h"

#include "engine/anim/Animator.h"
#include "game/Map/IWorldMapMovement.h"

#include <cmath>

namespace Scripts::Runtime::Map
{
    int PlayerAnimatorAnimation::VelocityX()
    {
        // The name is hashed on the first call and the id reused afterwards.
        static const int id = Engine::Animator::StringToHash("VelocityX");
        return id;
    }

    int PlayerAnimatorAnimation::VelocityY()
    {
        static const int id = Engine::Animator::StringToHash("VelocityY");
        return id;
    }

    int PlayerAnimatorAnimation::Moving()
    {
        static const int id = Engine::Animator::StringToHash("Moving");
        return id;
    }

    void PlayerAnimatorAnimation::Start()
    {
        m_PlayerMovement = GetComponent<IWorldMapMovement>();
    }

    void PlayerAnimatorAnimation::OnEnable()
    {
        Engine::Animator* animator = m_Animator.Get();
        if (animator == nullptr)
            return;
        // A hero shown again faces his last direction from the first frame on.
        animator->SetFloat(VelocityX(), m_EndPosition.x);
        animator->SetFloat(VelocityY(), m_EndPosition.y);
        // A zero time step applies the new values without advancing the animation.
        animator->Evaluate(0.0f);
    }

    void PlayerAnimatorAnimation::Update()
    {
        Engine::Animator* animator = m_Animator.Get();
        if (m_PlayerMovement == nullptr || animator == nullptr)
            return;
        const Engine::Vector2 velocity = m_PlayerMovement->Velocity();
        const float squared = velocity.x * velocity.x + velocity.y * velocity.y;
        // The limit is on the squared speed, so 1e-10 means a speed of 0.00001.
        if (squared < 1e-10f)
        {
            // The stop is written once, on the change from moving to still; later still frames
            // leave the animator alone.
            if (m_Moving)
            {
                animator->SetFloat(VelocityX(), m_EndPosition.x);
                animator->SetFloat(VelocityY(), m_EndPosition.y);
                m_Moving = false;
                animator->SetBool(Moving(), false);
            }
            return;
        }
        m_Moving = true;
        const float length = std::sqrt(squared);
        // Speed is taken out and the direction kept: a velocity of (3, 4) gives (0.6, 0.8).
        const Engine::Vector2 dir =
            length > 1e-5f ? Engine::Vector2{velocity.x / length, velocity.y / length} : Engine::Vector2{0.0f, 0.0f};
        animator->SetFloat(VelocityX(), dir.x);
        animator->SetFloat(VelocityY(), dir.y);
        animator->SetBool(Moving(), true);
        // A tenth of the length still holds the direction: (0.6, 0.8) is stored as (0.06, 0.08).
        m_EndPosition = {dir.x * 0.1f, dir.y * 0.1f};
    }
} // namespace Scripts::Runtime::Map
