#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI
{
    // Moves a content rectangle inside a viewport by dragging and the wheel. The normalized
    // position is 0 when the content's left (bottom) edge is at the viewport's, 1 when its
    // right (top) edge is; content smaller than the viewport reads 0 (or 1 when it sits
    // past the viewport's start edge).
    class ScrollView : public Behaviour<ScrollView>,
                       public Input::IBeginDrag,
                       public Input::IDrag,
                       public Input::IEndDrag,
                       public Input::IScroll
    {
    public:
        enum class MovementType
        {
            Unrestricted,
            // Pulled back when dragged past the edges.
            Elastic,
            Clamped,
        };

        SceneObject* Content() const { return m_Content.Get(); }
        void SetContent(SceneObject* content) { m_Content = content; }
        // The viewport; its own object when not set.
        SceneObject* Viewport() const { return m_Viewport.Get(); }
        void SetViewport(SceneObject* viewport) { m_Viewport = viewport; }
        bool Horizontal() const { return m_Horizontal; }
        void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
        bool Vertical() const { return m_Vertical; }
        void SetVertical(bool vertical) { m_Vertical = vertical; }
        MovementType GetMovementType() const { return m_MovementType; }
        void SetMovementType(MovementType type) { m_MovementType = type; }
        float Elasticity() const { return m_Elasticity; }
        void SetElasticity(float elasticity) { m_Elasticity = elasticity; }
        bool Inertia() const { return m_Inertia; }
        void SetInertia(bool inertia) { m_Inertia = inertia; }
        // The share of the velocity left after one second.
        float DecelerationRate() const { return m_DecelerationRate; }
        void SetDecelerationRate(float rate) { m_DecelerationRate = rate; }
        float ScrollSensitivity() const { return m_ScrollSensitivity; }
        void SetScrollSensitivity(float sensitivity) { m_ScrollSensitivity = sensitivity; }
        Vector2 Velocity() const { return m_Velocity; }
        void SetVelocity(Vector2 velocity) { m_Velocity = velocity; }
        void StopMovement() { m_Velocity = {}; }
        // The bars beside the view (each optional).
        Scrollbar* HorizontalScrollbar() const { return m_HorizontalScrollbar.Get(); }
        void SetHorizontalScrollbar(Scrollbar* bar) { m_HorizontalScrollbar = bar; }
        Scrollbar* VerticalScrollbar() const { return m_VerticalScrollbar.Get(); }
        void SetVerticalScrollbar(Scrollbar* bar) { m_VerticalScrollbar = bar; }

        Vector2 NormalizedPosition() const;
        void SetNormalizedPosition(Vector2 position);
        float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
        void SetHorizontalNormalizedPosition(float value);
        float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
        void SetVerticalNormalizedPosition(float value);

        // Raised with the normalized position whenever the content moves.
        UiEvent<Vector2> onValueChanged;

        void OnBeginDrag(Input::PointerEvent& eventData) override;
        void OnDrag(Input::PointerEvent& eventData) override;
        void OnEndDrag(Input::PointerEvent& eventData) override;
        void OnScroll(Input::PointerEvent& eventData) override;

    protected:
        void LateUpdate() override;

    private:
        struct Bounds
        {
            Vector2 min;
            Vector2 max;
            Vector2 Size() const { return max - min; }
        };

        // Both in the viewport's own space.
        Bounds ViewBounds() const;
        Bounds ContentBounds() const;
        // How far the content is past where the movement type allows, for a move by delta.
        Vector2 CalculateOffset(Vector2 delta) const;
        void SetContentAnchoredPosition(Vector2 position);
        float SetNormalizedAxis(int axis, float value);
        // Screen points to the viewport's own units.
        Vector2 ScreenToViewport(Vector2 screenDelta) const;

        ObjectRef<SceneObject> m_Content;
        ObjectRef<SceneObject> m_Viewport;
        ObjectRef<Scrollbar> m_HorizontalScrollbar;
        ObjectRef<Scrollbar> m_VerticalScrollbar;
        bool m_Horizontal = true;
        bool m_Vertical = true;
        MovementType m_MovementType = MovementType::Elastic;
        float m_Elasticity = 0.1f;
        bool m_Inertia = true;
        float m_DecelerationRate = 0.135f;
        float m_ScrollSensitivity = 1;
        Vector2 m_Velocity;
        bool m_Dragging = false;
        Vector2 m_PointerStart;
        Vector2 m_ContentStart;
        Vector2 m_PreviousPosition;
        bool m_HasPrevious = false;
    };
} // namespace Engine::UI
