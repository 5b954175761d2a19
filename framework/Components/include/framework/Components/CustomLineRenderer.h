/*
 * Holds the end points, the line object and the options for scale, width, alignment and coordinate
 * space, and offers calls to set the points and refresh the line. The width, position and rotation
 * last applied can be read from outside but not written.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

namespace Korvel::Framework::Components
{
    // Stretches, places and rotates a line object so that it spans two points.
    class CustomLineRenderer : public Engine::Behaviour<CustomLineRenderer>
    {
    public:
        enum class ScaleMode
        {
            RECTRANSFORM,
            TRANSFORM,
            SPRITE,
        };
        enum class AlignOption
        {
            CENTER,
            LEFT,
            RIGHT,
        };
        enum class Positioning
        {
            LOCAL,
            WORLD,
            WOLD_TO_LOCAL,
        };

        ScaleMode Scale = ScaleMode::RECTRANSFORM;
        bool OverrideWidth = false;
        float NewReferenceWidth = 1;
        bool MinWidth = false;
        float WidthMin = 0;
        bool MaxWidth = false;
        float WidthMax = 100;
        AlignOption SourceAlign = AlignOption::CENTER;
        // Plain fields: assigning one runs no code, so the line stays as it was until something
        // refreshes it.
        Engine::Vector3 StartPosition;
        Engine::Vector3 EndPosition;
        Engine::ObjectRef<Engine::SceneObject> Line;
        Positioning Placement = Positioning::LOCAL;

        void SetPositions(Engine::Vector3 start, Engine::Vector3 end);
        void SetPositions(Engine::Vector3 start, Engine::Vector3 end, Engine::SceneObject* line);
        void Refresh(Engine::Vector3 addRoatiton);
        // Static, so the value for an alignment can be asked for without a component.
        static float GetAlignOption(AlignOption align);

        // What the last refresh applied.
        float Width() const { return m_Width; }
        Engine::Vector3 LinePosition() const { return m_LinePosition; }
        float Rotation() const { return m_Rotation; }

    private:
        // Width and rotation read 0 until a first refresh has stored its results.
        float m_Width = 0;
        Engine::Vector3 m_LinePosition;
        float m_Rotation = 0;
    };
} // namespace Korvel::Framework::Components
