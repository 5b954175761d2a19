#pragma once

#include "framework/Animation/TimeControler.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <vector>

namespace Korvel::Framework::Animation::TransformAnimator
{
    class TransformAnimatorUltimate;

    // What a channel of the transform animator shares: its owner and its own timing, used
    // instead of the animator's global one when AdvancedTiming is on.
    class Settings
    {
    public:
        virtual ~Settings() = default;

        TransformAnimatorUltimate* TransformAnimator = nullptr;
        bool AdvancedTiming = false;
        TimeControler::TimeControler TimeSettings;

        virtual void Init(TransformAnimatorUltimate* animator) { TransformAnimator = animator; }
        // Copies this channel's timing to the shared clipboard.
        void Copy();
        // Takes the clipboard's timing (when there is one) and restarts the animator.
        void Paste();
    };

    class RotationSettings : public Settings
    {
    public:
        // Swing between two angles instead of full turns.
        bool AngleSettings = false;
        Engine::Vector2 AngleRange{90.0f, -90.0f};
        float AngleShift = 0.0f;
        // Full turns run clockwise.
        bool ReverseRotation = true;
        bool UseLocalSpace = false;
    };

    class ScaleSettings : public Settings
    {
    public:
        enum class ScaleMode
        {
            Together = 0,
            x = 1,
            y = 2,
            Separately = 3,
        };

        ScaleMode m_ScaleMode = ScaleMode::Together;
        Engine::Vector2 ScaleRange{1.0f, 1.25f};
        Engine::Vector2 ScaleRangeX{1.0f, 1.25f};
        Engine::Vector2 ScaleRangeY{1.25f, 1.0f};

        bool XScaleMode() const { return m_ScaleMode == ScaleMode::x || m_ScaleMode == ScaleMode::Separately; }
        bool YScaleMode() const { return m_ScaleMode == ScaleMode::y || m_ScaleMode == ScaleMode::Separately; }
    };

    class RotationByDirectioan
    {
    public:
        float MinimalDistance = 0.35f;
        bool FlipScaleY = false;
        bool InverseFlip = false;
    };

    // The points of a position path.
    class PathEditor
    {
    public:
        std::vector<Engine::Vector3> Path;
        bool ContinueToStart = true;
        int pathCount = -1;

        void Init(TransformAnimatorUltimate* animator);
        // A point added at the end takes the target's current local position.
        bool ValidatePath(std::vector<Engine::Vector3>& points);

    private:
        TransformAnimatorUltimate* m_TransformAnimator = nullptr;
    };

    class PositionSettings : public Settings
    {
    public:
        enum class MoveModes
        {
            Both = 0,
            X = 1,
            Y = 2,
            Off = 3,
        };

        enum class Shape
        {
            Circle = 1,
            Rectangle = 2,
            RectangleUniform = 3,
            Range = 4,
            Position = 5,
            PositionByTransform = 6,
            Path = 7,
        };

        MoveModes MoveMode = MoveModes::Both;
        bool m_RotationByDirection = false;
        RotationByDirectioan RotationSetting;
        Shape m_Shape = Shape::Range;
        Engine::Vector2 StartPosition{0.0f, 0.0f};
        Engine::Vector2 Range{0.0f, 0.0f};
        Engine::Vector2 m_StartPosition{0.0f, 0.0f};
        Engine::Vector2 m_EndPosition{0.0f, 0.0f};
        Engine::ObjectRef<Engine::Transform> StartTransform;
        Engine::ObjectRef<Engine::Transform> EndTransform;
        PathEditor m_PathEditor;

        void Init(TransformAnimatorUltimate* animator) override;
        // The shapes placed by StartPosition and Range.
        bool IsShapePosition() const;
        // The point of the shape for a controller value.
        Engine::Vector2 GetPosition(float value) const;
    };
} // namespace Korvel::Framework::Animation::TransformAnimator
