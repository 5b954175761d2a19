#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Korvel::Framework::Core::Helpers
{
    // Geometry on the 2D screen plane (y up) for animations: points on lines, polylines,
    // rectangle outlines and ellipses by a parameter t, zig-zag curves, angles and
    // tolerant comparisons. Angles are in degrees unless noted; single precision throughout.
    class MathHelper
    {
    public:
        static constexpr float EPSILON = 0.00001f;

        struct Spliting
        {
            float ProgressDistribution = 0.0f;
            float DelayDistribution = 0.0f;

            Spliting(float progressDistribution, float delayDistribution)
                : ProgressDistribution(progressDistribution), DelayDistribution(delayDistribution)
            {
            }
        };

        // (tCurrent - tStart) / (tEnd - tStart), not clamped.
        static float GetT(float tStart, float tEnd, float tCurrent);

        // In the x-y plane (z is 0), t not clamped.
        static Engine::Vector3 PointOnLine(Engine::Vector3 pointA, Engine::Vector3 pointB, float t);
        // Every segment gets the same share of t whatever its length.
        static Engine::Vector3 PointOnLineMultiLine(std::span<const Engine::Vector3> waypoints, float t);

        // 0 degrees points along +y, 90 along +x.
        static Engine::Vector3 VectorFromAngle(float currentAngle);
        static Engine::Vector3 VectorDirectionFromPosition(Engine::Vector3 start, Engine::Vector3 goal);
        // 0 along +x, counter-clockwise positive.
        static float AngleDirectionFromPosition(Engine::Vector3 start, Engine::Vector3 goal);
        static Engine::Quaternion RotationFromVectors(Engine::Vector3 start, Engine::Vector3 goal, float shiftAngle);

        // start, bouncesNumber points at equal steps along the line pushed alternately to
        // either side (the first side chosen at random), and goal.
        static std::vector<Engine::Vector3> CurvePointsBetween(Engine::Vector3 start, Engine::Vector3 goal,
                                                               float bouncOffset, int bouncesNumber);
        // The same with an offset drawn for each point between bouncOffset.x and bouncOffset.y.
        static std::vector<Engine::Vector3> CurvePointsBetween(Engine::Vector3 start, Engine::Vector3 goal,
                                                               Engine::Vector2 bouncOffset, int bouncesNumber);

        // The perpendicular to the left (negative) or to the right.
        static Engine::Vector3 PrepDirection(bool negative, Engine::Vector3 direction);

        static bool IsRange(int found, int from, int to);
        static bool EqualsInTolerance(float value, float compare, float tolerance);
        static bool IsEquel(float value, float compare);
        // x and y each within EPSILON; z is ignored.
        static bool EqVector(Engine::Vector3 vec1, Engine::Vector3 vec2);

        static Spliting GetDistribution(uint32_t split, float percentDelay);

        // A remainder that wraps into (0, moduloOperator] for positive arguments: an exact
        // non-zero multiple gives moduloOperator, not 0.
        static float Modulo(float numberToModulo, float moduloOperator);

        // A point on the outline of a rectangle from (0, 0) right, down, left and up again,
        // at constant speed.
        static Engine::Vector2 GetRectPosition(float width, float height, float t);
        // The same with a quarter of t per edge.
        static Engine::Vector2 GetRectPositionUniform(float width, float height, float t);
        // t = 1 stops just short of a full turn (the factor is 6.28).
        static Engine::Vector2 GetCirclePosition(float xRange, float yRange, float t);

        static float GetLineLength(std::span<const Engine::Vector3> path);
        // The point at arc length t x length along the path (wrapping to the start when
        // outTGoToStart is set); lineLength -1 measures the path.
        static Engine::Vector3 GetLinePosition(std::span<const Engine::Vector3> path, float t, bool outTGoToStart,
                                               float lineLength = -1.0f);
    };
} // namespace Korvel::Framework::Core::Helpers
