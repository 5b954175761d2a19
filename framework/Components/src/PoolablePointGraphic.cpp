/*
 * Sets up a graphic through chainable calls and hands its flight to a MoveFromCircle script. A
 * missing image or script is skipped without an error, and the chain goes on. Callbacks reach the
 * script through its signals; each handler drops its own subscription and empties its slot before
 * calling out, so one registration serves one run.
 */
#include "framework/Components/PoolablePointGraphic.h"

#include "framework/CanvasScaler/CanvasScalerCustom.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"

namespace Korvel::Framework::Components
{
    PoolablePointGraphic* PoolablePointGraphic::SetSprite(std::shared_ptr<Engine::Render::Sprite> sprite)
    {
        if (auto* image = Graphic.Get())
            image->SetSprite(std::move(sprite));
        return this;
    }

    PoolablePointGraphic* PoolablePointGraphic::SetColor(Engine::Color color)
    {
        if (auto* image = Graphic.Get())
            image->SetColor(color);
        return this;
    }

    PoolablePointGraphic* PoolablePointGraphic::SetSize(Engine::Vector2 size)
    {
        // A transform that is not a LayoutRect has no size delta, so the call changes nothing and
        // GetSize returns a default vector.
        if (auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(Owner()->GetTransform()))
            rect->SetSizeDelta(size);
        return this;
    }

    Engine::Vector2 PoolablePointGraphic::GetSize() const
    {
        auto* rect = dynamic_cast<const Engine::UI::LayoutRect*>(Owner()->GetTransform());
        return rect != nullptr ? rect->SizeDelta() : Engine::Vector2{};
    }

    void PoolablePointGraphic::Move(Engine::Vector3 from, Engine::Vector3 to, float acceleration)
    {
        if (auto* move = MoveFromCircleScript.Get())
            move->Init(from, to, acceleration, 1.0f);
    }

    void PoolablePointGraphic::MoveLocal(Engine::Vector3 from, Engine::Vector3 to, float acceleration)
    {
        MoveFromCircle* move = MoveFromCircleScript.Get();
        if (move == nullptr)
            return;
        auto* scaler = Core::CanvasScaler::CanvasScalerCustom::Instance.Get();
        if (scaler == nullptr)
        {
            // Without a scaler there is no canvas space to convert into, so the points are passed
            // on unconverted, exactly as Move does.
            move->Init(from, to, acceleration, 1.0f);
            return;
        }
        // The scaler's vertical scale is applied here and once more by LocalMove.
        const Engine::Transform* space = scaler->Owner()->GetTransform();
        move->LocalMove(space->InverseTransformPoint(from), space->InverseTransformPoint(to),
                        acceleration * scaler->m_CanvasScaleY, 1.0f);
    }

    PoolablePointGraphic* PoolablePointGraphic::AddMoveStartCallback(std::function<void()> callback)
    {
        // There is a single slot, so a later registration replaces the earlier callback. Without a
        // script the callback is stored but nothing is subscribed to trigger it.
        m_moveCallback = std::move(callback);
        if (auto* move = MoveFromCircleScript.Get())
            move->SIGNAL_BEFORE_FINISH.Add(
                Engine::Delegate<void(MoveFromCircle*)>(this, &PoolablePointGraphic::OnBeforeFinish));
        return this;
    }

    PoolablePointGraphic* PoolablePointGraphic::AddMoveFinishedCallback(std::function<void()> callback)
    {
        m_moveFinishedCallback = std::move(callback);
        if (auto* move = MoveFromCircleScript.Get())
            move->SIGNAL_COMPLETED.Add(
                Engine::Delegate<void(MoveFromCircle*)>(this, &PoolablePointGraphic::OnCompleted));
        return this;
    }

    void PoolablePointGraphic::OnBeforeFinish(MoveFromCircle* sender)
    {
        sender->SIGNAL_BEFORE_FINISH.Remove(
            Engine::Delegate<void(MoveFromCircle*)>(this, &PoolablePointGraphic::OnBeforeFinish));
        // The slot is emptied before the call, so a callback may register its successor without
        // having it wiped afterwards. A moved-from std::function has an unspecified value, hence
        // the explicit nullptr.
        auto callback = std::move(*m_moveCallback);
        *m_moveCallback = nullptr;
        if (callback)
            callback();
    }

    void PoolablePointGraphic::OnCompleted(MoveFromCircle* sender)
    {
        // Unsubscribing comes first, so a subscription added by the callback itself survives this
        // handler.
        sender->SIGNAL_COMPLETED.Remove(
            Engine::Delegate<void(MoveFromCircle*)>(this, &PoolablePointGraphic::OnCompleted));
        auto callback = std::move(*m_moveFinishedCallback);
        *m_moveFinishedCallback = nullptr;
        if (callback)
            callback();
    }
} // namespace Korvel::Framework::Components
