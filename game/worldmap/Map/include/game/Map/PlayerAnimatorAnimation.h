#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector2.h"

namespace Engine
{
    class Animator;
}

namespace Scripts::Runtime::Map
{
    class IWorldMapMovement;

    // Feeds the hero's animator with his walking direction and a moving flag, so he faces
    // where he walks and keeps facing that way when he stops.
    class PlayerAnimatorAnimation : public Engine::Behaviour<PlayerAnimatorAnimation>
    {
    public:
        static int VelocityX();
        static int VelocityY();
        static int Moving();

        Engine::ObjectRef<Engine::Animator> m_Animator;

    protected:
        void Start() override;
        void OnEnable() override;
        void Update() override;

    private:
        IWorldMapMovement* m_PlayerMovement = nullptr;
        bool m_Moving = false;
        Engine::Vector2 m_EndPosition;
    };
} // namespace Scripts::Runtime::Map
