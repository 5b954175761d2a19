/*
 * Moves a content rectangle behind a viewport in response to dragging, the wheel and normalised
 * positions. ViewBounds and ContentBounds express both rectangles in the viewport's space, and
 * CalculateOffset compares them to find the correction that closes a gap at an edge. A drag
 * records its starting points and places the content relative to them, while LateUpdate measures
 * the velocity and, once the drag is over, lets the content glide or spring back. LateUpdate also
 * compares the position with that of the previous frame and raises onValueChanged when it differs.
 */
#include "engine/ui/ScrollView.h"

#include "CanvasWalk.h"
#include "RectAccess.h"
#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"

#include <cmath>

namespace Engine::UI
{
    namespace
    {
        // Turns the distance dragged past an edge into the smaller distance shown, which
        // approaches viewSize but never reaches it. For 100 past the edge of a view of 200, 100 *
        // 0.55 / 200 = 0.275, and (1 - 1 / 1.275) * 200 is about 43.
        float RubberDelta(float overStretching, float viewSize)
        {
            if (viewSize <= 0)
                return 0;
            return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
                   (overStretching < 0 ? -1.0f : 1.0f);
        }

        // A critically damped approach to target over about smoothTime seconds.
        float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
        {
            // The lower bound keeps omega finite when the smoothing time is zero.
            smoothTime = std::max(0.0001f, smoothTime);
            // Also catches NaN. Position and velocity stay as they were, and the division by
            // deltaTime below is never reached with zero.
            if (!(deltaTime > 0))
                return current;
            const float omega = 2 / smoothTime;
            const float x = omega * deltaTime;
            const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
            const float change = current - target;
            const float temp = (velocity + omega * change) * deltaTime;
            velocity = (velocity - omega * temp) * decay;
            float output = target + (change + temp) * decay;
            // True when the step reached or passed the target from either side. The result is then
            // pinned to the target, which makes the velocity zero.
            if ((target - current > 0) == (output > target))
            {
                output = target;
                velocity = (output - target) / deltaTime;
            }
            return output;
        }

        float Axis(Vector2 v, int axis)
        {
            return axis == 0 ? v.x : v.y;
        }
        void SetAxis(Vector2& v, int axis, float value)
        {
            (axis == 0 ? v.x : v.y) = value;
        }
    } // namespace

    ScrollView::Bounds ScrollView::ViewBounds() const
    {
        const SceneObject* viewport = Viewport() != nullptr ? Viewport() : Owner();
        if (viewport == nullptr)
            return {};
        const Rect rect = RectAccess::LocalRect(*viewport);
        return {rect.Min(), rect.Max()};
    }

    ScrollView::Bounds ScrollView::ContentBounds() const
    {
        const SceneObject* content = Content();
        const SceneObject* viewport = Viewport() != nullptr ? Viewport() : Owner();
        if (content == nullptr || viewport == nullptr)
            return {};
        // There is no inverse when the viewport is scaled to zero on an axis, and empty bounds are
        // returned.
        const auto viewportToWorld = Invert(RectAccess::LocalToWorld(*viewport));
        if (!viewportToWorld)
            return {};
        const Render::Affine2D contentToViewport = Compose(*viewportToWorld, RectAccess::LocalToWorld(*content));
        const Rect rect = RectAccess::LocalRect(*content);
        // Starts inside out so that the first corner replaces both limits. All four corners are
        // needed because under rotation any of them can be the outermost.
        Bounds bounds{{1e30f, 1e30f}, {-1e30f, -1e30f}};
        for (const Vector2 corner :
             {rect.Min(), rect.Max(), Vector2{rect.XMin(), rect.YMax()}, Vector2{rect.XMax(), rect.YMin()}})
        {
            const Render::PointF p = contentToViewport.Apply({corner.x, corner.y});
            bounds.min = Vector2::Min(bounds.min, {p.x, p.y});
            bounds.max = Vector2::Max(bounds.max, {p.x, p.y});
        }
        // Content smaller than the view counts as the view's size, placed by its pivot.
        const Bounds view = ViewBounds();
        const Vector2 pivot = RectAccess::Pivot(*content);
        for (int axis = 0; axis < 2; ++axis)
        {
            // Content 150 wide in a view of 200 has an excess of 50. With pivot 0 the maximum
            // grows by 50, and with pivot 1 the minimum drops by 50, so the content rests at the
            // side its pivot points to.
            const float excess = Axis(view.Size(), axis) - Axis(bounds.Size(), axis);
            if (excess > 0)
            {
                SetAxis(bounds.min, axis, Axis(bounds.min, axis) - excess * Axis(pivot, axis));
                SetAxis(bounds.max, axis, Axis(bounds.max, axis) + excess * (1 - Axis(pivot, axis)));
            }
        }
        return bounds;
    }

    // Returns how far the content must still move after a further move of delta from where it is
    // now. With a view from 0 to 100 and content from 10 to 210, minOffset is -10 and the content
    // has to go 10 to the left. Gaps up to 0.001 count as rounding noise, and an axis that does
    // not scroll gets no correction.
    Vector2 ScrollView::CalculateOffset(Vector2 delta) const
    {
        Vector2 offset;
        if (m_MovementType == MovementType::Unrestricted)
            return offset;
        const Bounds view = ViewBounds();
        Bounds content = ContentBounds();
        if (m_Horizontal)
        {
            content.min.x += delta.x;
            content.max.x += delta.x;
            const float maxOffset = view.max.x - content.max.x;
            const float minOffset = view.min.x - content.min.x;
            if (minOffset < -0.001f)
                offset.x = minOffset;
            else if (maxOffset > 0.001f)
                offset.x = maxOffset;
        }
        if (m_Vertical)
        {
            content.min.y += delta.y;
            content.max.y += delta.y;
            const float maxOffset = view.max.y - content.max.y;
            const float minOffset = view.min.y - content.min.y;
            if (maxOffset > 0.001f)
                offset.y = maxOffset;
            else if (minOffset < -0.001f)
                offset.y = minOffset;
        }
        return offset;
    }

    // Drags, the wheel and LateUpdate write through here, so an axis that is switched off keeps
    // its current position whatever the caller computed.
    void ScrollView::SetContentAnchoredPosition(Vector2 position)
    {
        SceneObject* content = Content();
        if (content == nullptr)
            return;
        const Vector2 current = RectAccess::AnchoredPosition(*content);
        if (!m_Horizontal)
            position.x = current.x;
        if (!m_Vertical)
            position.y = current.y;
        if (!position.ExactlyEquals(current))
            RectAccess::SetAnchoredPosition(*content, position);
    }

    // 0 shows the left or bottom end and 1 the right or top end. With a view of 100 starting at 0
    // and content of 300 starting at -50, 200 is hidden and x is 50 / 200 = 0.25. Content pulled
    // past an edge gives values outside 0 to 1.
    Vector2 ScrollView::NormalizedPosition() const
    {
        const Bounds view = ViewBounds();
        const Bounds content = ContentBounds();
        Vector2 result;
        for (int axis = 0; axis < 2; ++axis)
        {
            const float hidden = Axis(content.Size(), axis) - Axis(view.Size(), axis);
            float value = 0;
            // Nothing is hidden, so a division would be by about zero; the answer is one end or
            // the other.
            if (hidden <= 0.001f)
                value = Axis(view.min, axis) > Axis(content.min, axis) ? 1.0f : 0.0f;
            else
                value = (Axis(view.min, axis) - Axis(content.min, axis)) / hidden;
            SetAxis(result, axis, value);
        }
        return result;
    }

    // Inverts NormalizedPosition: 0.25 with 200 hidden puts the content's minimum 50 before the
    // view's. Returns the move so that callers can decide on the event with the same 0.01
    // threshold. It writes the position directly, so it also works on an axis that does not scroll
    // by dragging.
    float ScrollView::SetNormalizedAxis(int axis, float value)
    {
        SceneObject* content = Content();
        if (content == nullptr || std::isnan(value))
            return 0;
        const Bounds view = ViewBounds();
        const Bounds bounds = ContentBounds();
        const float hidden = Axis(bounds.Size(), axis) - Axis(view.Size(), axis);
        const float wantedMin = Axis(view.min, axis) - value * hidden;
        Vector2 anchored = RectAccess::AnchoredPosition(*content);
        const float move = wantedMin - Axis(bounds.min, axis);
        if (std::fabs(move) > 0.01f)
        {
            SetAxis(anchored, axis, Axis(anchored, axis) + move);
            RectAccess::SetAnchoredPosition(*content, anchored);
            // Stops a glide on this axis, which would otherwise carry the content away from the
            // requested place.
            SetAxis(m_Velocity, axis, 0);
        }
        return move;
    }

    // Both axes are moved before the event is raised, so listeners get one call with the final
    // position.
    void ScrollView::SetNormalizedPosition(Vector2 position)
    {
        const float moveX = SetNormalizedAxis(0, position.x);
        const float moveY = SetNormalizedAxis(1, position.y);
        if (std::fabs(moveX) > 0.01f || std::fabs(moveY) > 0.01f)
            onValueChanged.Invoke(NormalizedPosition());
    }

    void ScrollView::SetHorizontalNormalizedPosition(float value)
    {
        if (std::fabs(SetNormalizedAxis(0, value)) > 0.01f)
            onValueChanged.Invoke(NormalizedPosition());
    }

    void ScrollView::SetVerticalNormalizedPosition(float value)
    {
        if (std::fabs(SetNormalizedAxis(1, value)) > 0.01f)
            onValueChanged.Invoke(NormalizedPosition());
    }

    Vector2 ScrollView::ScreenToViewport(Vector2 screen) const
    {
        const SceneObject* viewport = Viewport() != nullptr ? Viewport() : Owner();
        if (viewport == nullptr)
            return screen;
        const auto inverse = Invert(ElementToScreen(*viewport));
        if (!inverse)
            return {};
        const Render::PointF p = inverse->Apply({screen.x, screen.y});
        return {p.x, p.y};
    }

    void ScrollView::OnBeginDrag(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0 || !IsActiveAndEnabled() || Content() == nullptr)
            return;
        // Taking hold of the content ends any glide still running.
        m_Velocity = {};
        m_PointerStart = ScreenToViewport(eventData.position);
        m_ContentStart = RectAccess::AnchoredPosition(*Content());
        m_Dragging = true;
    }

    void ScrollView::OnDrag(Input::PointerEvent& eventData)
    {
        if (!m_Dragging || eventData.button != 0 || !IsActiveAndEnabled() || Content() == nullptr)
            return;
        const Vector2 pointer = ScreenToViewport(eventData.position);
        // Measured from the start of the drag instead of added up per event, so limits applied on
        // the way cause no drift.
        Vector2 position = m_ContentStart + (pointer - m_PointerStart);
        const Vector2 current = RectAccess::AnchoredPosition(*Content());
        // ContentBounds reflects the present position, so the move has to be given relative to it.
        const Vector2 offset = CalculateOffset(position - current);
        position += offset;
        // The offset has already brought the content back to the edge; subtracting the damped part
        // lets it hang over by that much. An offset of -100 in a view of 200 leaves about 43
        // showing.
        if (m_MovementType == MovementType::Elastic)
        {
            const Vector2 viewSize = ViewBounds().Size();
            if (offset.x != 0)
                position.x -= RubberDelta(offset.x, viewSize.x);
            if (offset.y != 0)
                position.y -= RubberDelta(offset.y, viewSize.y);
        }
        SetContentAnchoredPosition(position);
    }

    void ScrollView::OnEndDrag(Input::PointerEvent& eventData)
    {
        if (eventData.button != 0)
            return;
        // The velocity is kept, and LateUpdate uses it for the glide.
        m_Dragging = false;
    }

    void ScrollView::OnScroll(Input::PointerEvent& eventData)
    {
        if (!IsActiveAndEnabled() || Content() == nullptr)
            return;
        Vector2 delta = eventData.scrollDelta;
        // The wheel turned away from the player shows what is above.
        delta.y *= -1;
        // With one scrolling axis the stronger wheel direction drives it, so a sideways wheel can
        // scroll a vertical list.
        if (m_Vertical && !m_Horizontal)
        {
            if (std::fabs(delta.x) > std::fabs(delta.y))
                delta.y = delta.x;
            delta.x = 0;
        }
        if (m_Horizontal && !m_Vertical)
        {
            if (std::fabs(delta.y) > std::fabs(delta.x))
                delta.x = delta.y;
            delta.y = 0;
        }
        const Vector2 current = RectAccess::AnchoredPosition(*Content());
        Vector2 position = current + delta * m_ScrollSensitivity;
        // Elastic content may overshoot here, and LateUpdate then pulls it back.
        if (m_MovementType == MovementType::Clamped)
            position += CalculateOffset(position - current);
        SetContentAnchoredPosition(position);
    }

    void ScrollView::LateUpdate()
    {
        SceneObject* content = Content();
        if (content == nullptr)
            return;
        // Unscaled time keeps scrolling alive while the game's time is slowed or stopped.
        const float dt = Time::UnscaledDeltaTime();
        const Vector2 offset = CalculateOffset({});
        // A non-zero offset is enough to enter, so content left outside by a resize is corrected
        // even when it has no velocity.
        if (!m_Dragging && (offset.SqrMagnitude() > 0 || m_Velocity.SqrMagnitude() > 0))
        {
            Vector2 position = RectAccess::AnchoredPosition(*content);
            for (int axis = 0; axis < 2; ++axis)
            {
                float velocity = Axis(m_Velocity, axis);
                if (m_MovementType == MovementType::Elastic && Axis(offset, axis) != 0)
                {
                    const float value = Axis(position, axis);
                    SetAxis(position, axis, SmoothDamp(value, value + Axis(offset, axis), velocity, m_Elasticity, dt));
                    if (std::fabs(velocity) < 1)
                        velocity = 0;
                }
                else if (m_Inertia)
                {
                    // Raising the rate to the power of dt makes the slowdown independent of the
                    // frame rate. With a rate of 0.25 and dt of 0.5 the factor is 0.5, so a
                    // velocity of 100 drops to 50 and moves the content by 25.
                    velocity *= std::pow(m_DecelerationRate, dt);
                    // Exponential decay never reaches zero, so speeds below one unit per second
                    // are cut off to let the motion end.
                    if (std::fabs(velocity) < 1)
                        velocity = 0;
                    SetAxis(position, axis, Axis(position, axis) + velocity * dt);
                }
                else
                {
                    velocity = 0;
                }
                SetAxis(m_Velocity, axis, velocity);
            }
            if (m_MovementType == MovementType::Clamped)
                position += CalculateOffset(position - RectAccess::AnchoredPosition(*content));
            SetContentAnchoredPosition(position);
        }
        const Vector2 now = RectAccess::AnchoredPosition(*content);
        if (m_Dragging && m_Inertia && dt > 0 && m_HasPrevious)
        {
            const Vector2 moved = (now - m_PreviousPosition) / dt;
            // Blends the measured speed in gradually, so one jerky frame does not decide the
            // throw. At dt 0.02 the weight is 0.2: a move of 5 units is 250 per second and lifts a
            // velocity of 0 to 50.
            m_Velocity = Vector2::Lerp(m_Velocity, moved, dt * 10);
        }
        if (m_HasPrevious && !now.ExactlyEquals(m_PreviousPosition))
            onValueChanged.Invoke(NormalizedPosition());
        // Stored last, since the velocity and the change check above both need the previous
        // frame's value. Until m_HasPrevious is set there is nothing to compare with, so the first
        // frame raises no event.
        m_PreviousPosition = now;
        m_HasPrevious = true;
    }
} // namespace Engine::UI
