#pragma once

#include "framework/Components/MoveFromCircle.h"
#include "framework/ObjectPooling/GameObjectPool.h"

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>

namespace Korvel::Framework::Components
{
    // A pooled image that flies to a point (a reward icon into its counter) and goes back
    // to the global object pool when it arrives.
    class PoolablePointGraphic final
        : public Engine::Behaviour<PoolablePointGraphic, Core::ObjectPooling::PoolableGameObject>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> Graphic;
        Engine::ObjectRef<MoveFromCircle> MoveFromCircleScript;

        PoolablePointGraphic* SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite);
        PoolablePointGraphic* SetColor(Engine::Color color);
        PoolablePointGraphic* SetSize(Engine::Vector2 size);
        Engine::Vector2 GetSize() const;

        void Move(Engine::Vector3 from, Engine::Vector3 to, float acceleration);
        void MoveLocal(Engine::Vector3 from, Engine::Vector3 to, float acceleration);

        // Once, at the first frame within reach of the goal.
        PoolablePointGraphic* AddMoveStartCallback(std::function<void()> callback);
        // Once, when the flight completes.
        PoolablePointGraphic* AddMoveFinishedCallback(std::function<void()> callback);

    private:
        void OnBeforeFinish(MoveFromCircle* sender);
        void OnCompleted(MoveFromCircle* sender);

        Engine::Transient<std::function<void()>> m_moveCallback;
        Engine::Transient<std::function<void()>> m_moveFinishedCallback;
    };
} // namespace Korvel::Framework::Components
