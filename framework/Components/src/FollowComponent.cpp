/*
 * Keeps its owner at a target's world position plus an offset, either at once or through a tween
 * lasting FolowingTime. m_target holds the last goal; Update starts a new move only when the goal
 * differs from it.
 */
#include "framework/Components/FollowComponent.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"

namespace Korvel::Framework::Components
{
    void FollowComponent::SetObjectToFollow(Engine::Transform* transform, Engine::Vector3 newOffset)
    {
        ObjectToFollow = transform;
        offset = newOffset;
        SetDefaultPosition();
    }

    void FollowComponent::SetDefaultPosition()
    {
        if (!ResetOnEnable || ObjectToFollow.Get() == nullptr)
            return;
        m_target = GetPosition();
        Owner()->GetTransform()->SetPosition(m_target);
    }

    // Needs a live ObjectToFollow; both callers check for it first.
    Engine::Vector3 FollowComponent::GetPosition() const
    {
        Engine::Vector3 position = ObjectToFollow.Get()->Position() + offset;
        if (ZIgnore)
            position.z = Owner()->GetTransform()->Position().z;
        return position;
    }

    void FollowComponent::Folow()
    {
        // Two tweens must not pull at the same transform towards different goals.
        m_followingTween->Kill();
        m_followingTween = Engine::Tweening::MoveTo(Owner()->GetTransform(), m_target, FolowingTime);
    }

    // Per frame: the engine runs no per-step hook on components.
    void FollowComponent::Update()
    {
        if (ObjectToFollow.Get() == nullptr)
            return;
        const Engine::Vector3 position = GetPosition();
        // A change in z alone starts no move; the new z arrives with the next change in x or y.
        if (position.x == m_target.x && position.y == m_target.y)
            return;
        m_target = position;
        if (FolowingTime > 0)
            Folow();
        else
            Owner()->GetTransform()->SetPosition(position);
    }
} // namespace Korvel::Framework::Components
