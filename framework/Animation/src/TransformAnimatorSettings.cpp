/*
 * Holds the per-channel settings logic: copying and pasting timing, keeping an edited path in step
 * with the target, and turning a progress value into a 2D position. Copy and Paste share one
 * static slot, TempTimeSettings, so timing can be carried from one animator to another.
 * PositionSettings::GetPosition is what the animator calls on each update of its position channel.
 */
#include "framework/Animation/TransformAnimatorSettings.h"

#include "framework/Animation/TransformAnimatorUltimate.h"

#include "framework/Geometry/MathHelper.h"

namespace Korvel::Framework::Animation::TransformAnimator
{
    namespace
    {
        using Core::Helpers::MathHelper;

        Engine::Vector2 Flat(Engine::Vector3 point)
        {
            return {point.x, point.y};
        }
    } // namespace

    void Settings::Copy()
    {
        TransformAnimatorUltimate::TempTimeSettings = std::make_unique<TimeControler::TimeControler>();
        TransformAnimatorUltimate::TempTimeSettings->Set(TimeSettings);
    }

    void Settings::Paste()
    {
        if (!TransformAnimatorUltimate::TempTimeSettings)
            return;
        TimeSettings.Set(*TransformAnimatorUltimate::TempTimeSettings);
        // Restarts the animator, because pasted loop and delay values reach the running sequence
        // only through a reset.
        if (TransformAnimator != nullptr)
            TransformAnimator->EnableLogic();
    }

    void PathEditor::Init(TransformAnimatorUltimate* animator)
    {
        m_TransformAnimator = animator;
        pathCount = static_cast<int>(Path.size());
    }

    // A list that has grown since the last call gets its last point placed at the target's local
    // position. With pathCount 3 and 4 points, the fourth is overwritten and pathCount becomes 4.
    // A shorter list only updates the count, and the result is true in either case.
    bool PathEditor::ValidatePath(std::vector<Engine::Vector3>& points)
    {
        if (!points.empty() && static_cast<int>(points.size()) > pathCount && m_TransformAnimator != nullptr)
            if (Engine::Transform* target = m_TransformAnimator->GetTarget())
                points.back() = target->LocalPosition();
        pathCount = static_cast<int>(points.size());
        return true;
    }

    void PositionSettings::Init(TransformAnimatorUltimate* animator)
    {
        Settings::Init(animator);
        m_PathEditor.Init(animator);
    }

    bool PositionSettings::IsShapePosition() const
    {
        return m_Shape == Shape::Circle || m_Shape == Shape::Rectangle || m_Shape == Shape::RectangleUniform ||
               m_Shape == Shape::Range;
    }

    Engine::Vector2 PositionSettings::GetPosition(float value) const
    {
        const Engine::Vector2 s = StartPosition;
        const Engine::Vector2 r = Range;
        // The rectangles are walked from their top-left corner.
        const Engine::Vector2 corner{s.x - r.x / 2.0f, s.y + r.y / 2.0f};
        switch (m_Shape)
        {
        case Shape::Circle:
            // Range holds full width and height, hence the halves as radii: a Range of 4 by 2
            // gives radii 2 and 1.
            return s + MathHelper::GetCirclePosition(r.x / 2.0f, r.y / 2.0f, value);
        case Shape::Rectangle:
            return corner + MathHelper::GetRectPosition(r.x, r.y, value);
        case Shape::RectangleUniform:
            return corner + MathHelper::GetRectPositionUniform(r.x, r.y, value);
        case Shape::Range:
            return s - r + (r * 1.5f) * value;
        case Shape::Position:
            // The value is not clamped, so an overshooting ease passes the end point: from 0 to
            // 10, a value of 1.1 gives 11.
            return m_StartPosition + (m_EndPosition - m_StartPosition) * value;
        case Shape::PositionByTransform:
        {
            const Engine::Transform* start = StartTransform.Get();
            const Engine::Transform* end = EndTransform.Get();
            // Both transforms are needed; if either is missing the result is the origin.
            if (start == nullptr || end == nullptr)
                return {0.0f, 0.0f};
            const Engine::Vector2 a = Flat(start->LocalPosition());
            return a + (Flat(end->LocalPosition()) - a) * value;
        }
        case Shape::Path:
            return Flat(MathHelper::GetLinePosition(m_PathEditor.Path, value, m_PathEditor.ContinueToStart));
        }
        return {0.0f, 0.0f};
    }
} // namespace Korvel::Framework::Animation::TransformAnimator
