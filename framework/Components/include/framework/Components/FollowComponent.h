#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Transient.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace Korvel::Framework::Components
{
    // Keeps its object at another object's position plus an offset, at once or by a short
    // move that restarts from where the follower is whenever the followed point moves.
    class FollowComponent : public Engine::Behaviour<FollowComponent>
    {
    public:
        Engine::ObjectRef<Engine::Transform> ObjectToFollow;
        // Seconds of one following move; 0 or less moves at once.
        float FolowingTime = 0;
        // Snap to the followed point when enabled or given a new object.
        bool ResetOnEnable = false;
        // Keep the own depth instead of the followed one.
        bool ZIgnore = false;
        Engine::Vector3 offset;

        void SetObjectToFollow(Engine::Transform* transform, Engine::Vector3 newOffset);
        void SetDefaultPosition();
        Engine::Vector3 GetPosition() const;
        void Folow();

    protected:
        void OnEnable() override { SetDefaultPosition(); }
        void Update() override;

    private:
        Engine::Transient<Engine::Tween> m_followingTween;
        Engine::Vector3 m_target;
    };
} // namespace Korvel::Framework::Components
