/*
 * Supplies stateless geometry helpers for 2D movement: points and directions on lines, bent paths,
 * splitting of a time span, and positions along outlines and polylines. Progress is mostly passed
 * as t, where 0 is the start and 1 the end. The outline functions and GetLinePosition wrap t
 * through Modulo, which maps a full lap to its end and not to its start. Angles follow two
 * conventions, so the direction and angle functions cannot be mixed freely.
 */
#include "framework/Geometry/MathHelper.h"

#include "engine/core/MathCs.h"
#include "engine/core/Random.h"

#include <cmath>

namespace Korvel::Framework::Core::Helpers
{
    namespace
    {
        constexpr float Deg2Rad = 0.0174532924f;
        constexpr float Rad2Deg = 57.29578f;

        // The engine's float functions compute in double and round once.
        float Sin(float x)
        {
            return static_cast<float>(std::sin(static_cast<double>(x)));
        }
        float Cos(float x)
        {
            return static_cast<float>(std::cos(static_cast<double>(x)));
        }
        float Atan2(float y, float x)
        {
            return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
        }
    } // namespace

    // Inverse of a linear interpolation and not clamped: GetT(2, 4, 5) is 1.5. The two ends must
    // differ.
    float MathHelper::GetT(float tStart, float tEnd, float tCurrent)
    {
        return (tCurrent - tStart) / (tEnd - tStart);
    }

    // Works in the XY plane and returns z as 0. t is not clamped, so values outside 0..1 extend
    // the line beyond its end points.
    Engine::Vector3 MathHelper::PointOnLine(Engine::Vector3 pointA, Engine::Vector3 pointB, float t)
    {
        if (Engine::MathCs::Approximately(pointB.x, pointA.x) && Engine::MathCs::Approximately(pointB.y, pointA.y))
            return {pointA.x, pointA.y, 0.0f};
        return {pointA.x + (pointB.x - pointA.x) * t, pointA.y + (pointB.y - pointA.y) * t, 0.0f};
    }

    // Gives each segment an equal share of t, whatever its length, so speed varies with segment
    // length; GetLinePosition goes by distance instead. With three waypoints and t = 0.75 there
    // are two segments, the index is 1, and local is 0.25 / 0.5 = 0.5, the middle of the second
    // segment.
    Engine::Vector3 MathHelper::PointOnLineMultiLine(std::span<const Engine::Vector3> waypoints, float t)
    {
        if (waypoints.empty())
            return Engine::Vector3::Zero();
        if (t >= 1.0f)
            return waypoints.back();
        if (t <= 0.0f || waypoints.size() < 2)
            return waypoints.front();
        const int segments = static_cast<int>(waypoints.size()) - 1;
        // For t just under 1 the product can round up to the segment count; the cap keeps index +
        // 1 inside the waypoints.
        const int index = std::min(Engine::MathCs::TruncToInt(static_cast<float>(segments) * t), segments - 1);
        const float share = 1.0f / static_cast<float>(segments);
        const float local = std::fmod(t, share) / share;
        return PointOnLine(waypoints[static_cast<size_t>(index)], waypoints[static_cast<size_t>(index) + 1], local);
    }

    // Degrees run clockwise from straight up: 0 gives (0, 1) and 90 gives (1, 0).
    Engine::Vector3 MathHelper::VectorFromAngle(float currentAngle)
    {
        const float radians = currentAngle * Deg2Rad;
        return {Sin(radians), Cos(radians), 0.0f};
    }

    // Passing x before y to Atan2 measures the angle from the up axis, matching the Sin and Cos
    // order below. The result has length 1 whatever the distance, and coinciding points give (0,
    // 1).
    Engine::Vector3 MathHelper::VectorDirectionFromPosition(Engine::Vector3 start, Engine::Vector3 goal)
    {
        const float theta = Atan2(goal.x - start.x, goal.y - start.y);
        return {Sin(theta), Cos(theta), 0.0f};
    }

    // Measured in degrees anticlockwise from the positive x axis, unlike VectorFromAngle: a goal
    // straight above gives 90, which VectorFromAngle would turn into a vector to the right.
    float MathHelper::AngleDirectionFromPosition(Engine::Vector3 start, Engine::Vector3 goal)
    {
        return Atan2(goal.y - start.y, goal.x - start.x) * Rad2Deg;
    }

    // shiftAngle is in degrees and is added to the heading, for example -90 for an object whose
    // own forward side points up.
    Engine::Quaternion MathHelper::RotationFromVectors(Engine::Vector3 start, Engine::Vector3 goal, float shiftAngle)
    {
        return Engine::Quaternion::Euler(0.0f, 0.0f, AngleDirectionFromPosition(start, goal) + shiftAngle);
    }

    namespace
    {
        // Builds a zigzag of bouncesNumber + 2 points, both ends included. Inner points are spread
        // evenly along the line and pushed sideways on alternating sides. From (0, 0) to (4, 0)
        // with three bounces, an amount of 1 and side 0, they are (1, -1), (2, 1) and (3, -1).
        template <typename Offset>
        std::vector<Engine::Vector3> Curve(Engine::Vector3 start, Engine::Vector3 goal, int bouncesNumber,
                                           Offset offset)
        {
            std::vector<Engine::Vector3> points;
            points.push_back(start);
            Engine::Vector2 direction(goal.x - start.x, goal.y - start.y);
            const float length = direction.Magnitude();
            // Points that nearly coincide have no usable direction; a zero vector avoids the
            // division and leaves the inner points without a push.
            direction = length > MathHelper::EPSILON ? Engine::Vector2(direction.x / length, direction.y / length)
                                                     : Engine::Vector2::Zero();
            // Drawn once per curve, so chance decides where the first bend goes and the rest
            // alternate from there.
            const int side = Engine::Random::Range(0, 2);
            for (int i = 1; i <= bouncesNumber; ++i)
            {
                const Engine::Vector3 base =
                    MathHelper::PointOnLine(start, goal, static_cast<float>(i) / static_cast<float>(bouncesNumber + 1));
                // Called once per bend, which lets the range overload draw a new amount for each
                // point.
                const float amount = offset();
                const Engine::Vector2 push = (side + i) % 2 == 0 ? Engine::Vector2(-direction.y, direction.x)
                                                                 : Engine::Vector2(direction.y, -direction.x);
                points.emplace_back(base.x + push.x * amount, base.y + push.y * amount, 0.0f);
            }
            points.push_back(goal);
            return points;
        }
    } // namespace

    std::vector<Engine::Vector3> MathHelper::CurvePointsBetween(Engine::Vector3 start, Engine::Vector3 goal,
                                                                float bouncOffset, int bouncesNumber)
    {
        return Curve(start, goal, bouncesNumber, [bouncOffset] { return bouncOffset; });
    }

    std::vector<Engine::Vector3> MathHelper::CurvePointsBetween(Engine::Vector3 start, Engine::Vector3 goal,
                                                                Engine::Vector2 bouncOffset, int bouncesNumber)
    {
        return Curve(start, goal, bouncesNumber,
                     [bouncOffset] { return Engine::Random::Range(bouncOffset.x, bouncOffset.y); });
    }

    // Quarter turn in the plane: (1, 0) becomes (0, 1) when negative is set and (0, -1) otherwise.
    Engine::Vector3 MathHelper::PrepDirection(bool negative, Engine::Vector3 direction)
    {
        return negative ? Engine::Vector3(-direction.y, direction.x, 0.0f)
                        : Engine::Vector3(direction.y, -direction.x, 0.0f);
    }

    bool MathHelper::IsRange(int found, int from, int to)
    {
        return from <= found && found <= to;
    }

    bool MathHelper::EqualsInTolerance(float value, float compare, float tolerance)
    {
        return std::fabs(value - compare) <= tolerance;
    }

    bool MathHelper::IsEquel(float value, float compare)
    {
        return std::fabs(value - compare) <= EPSILON;
    }

    // Compares x and y within EPSILON; z is ignored.
    bool MathHelper::EqVector(Engine::Vector3 vec1, Engine::Vector3 vec2)
    {
        return IsEquel(vec1.x, vec2.x) && IsEquel(vec1.y, vec2.y);
    }

    // Divides a total of 1 into split equal parts with split - 1 equal pauses between them. For
    // split 3 and percentDelay 0.4, a part is 0.6 / 3 = 0.2 and a pause 0.4 / 2 = 0.2, which adds
    // up to 3 * 0.2 + 2 * 0.2 = 1.
    MathHelper::Spliting MathHelper::GetDistribution(uint32_t split, float percentDelay)
    {
        // A single part has no pause, and split - 1 would be zero or wrap around here.
        if (split < 2)
            return Spliting(1.0f, 0.0f);
        return Spliting((1.0f - percentDelay) / static_cast<float>(split),
                        percentDelay / static_cast<float>(split - 1));
    }

    // For a positive operator, a non-zero multiple yields the operator itself and not 0: Modulo(2,
    // 1) is 1, while Modulo(0, 1) is 0. A negative number keeps its sign, so Modulo(-0.25, 1) is
    // -0.25.
    float MathHelper::Modulo(float numberToModulo, float moduloOperator)
    {
        if (numberToModulo == 0.0f || moduloOperator == 0.0f)
            return 0.0f;
        const float remainder = std::fmod(numberToModulo, moduloOperator);
        // EPSILON also catches remainders that rounding left just below a full multiple.
        if (remainder + EPSILON >= moduloOperator || remainder == 0.0f)
            return moduloOperator;
        return remainder;
    }

    namespace
    {
        float OutlineShare(float t)
        {
            return t == 0.0f ? 0.0f : MathHelper::Modulo(t, 1.0f);
        }
    } // namespace

    // Walks the outline clockwise from the top left corner at (0, 0), with y going negative
    // downwards. a and b are the shares of the perimeter taken by a horizontal and a vertical
    // side, so speed is constant. For width 3 and height 1 they are 0.375 and 0.125, and t =
    // 0.4375 lands halfway down the right side at (3, -0.5).
    Engine::Vector2 MathHelper::GetRectPosition(float width, float height, float t)
    {
        const float u = OutlineShare(t);
        const float w = width == 0.0f ? 0.0001f : width;
        const float h = height == 0.0f ? 0.0001f : height;
        const float a = w / (2.0f * (w + h));
        const float b = h / (2.0f * (w + h));
        if (u < a)
            return {w * u / a, 0.0f};
        if (u < a + b)
            return {w, -h * (u - a) / b};
        if (u < 2.0f * a + b)
            return {w * (1.0f - (u - a - b) / a), -h};
        return {0.0f, -h * (1.0f - (u - 2.0f * a - b) / b)};
    }

    // Same route as GetRectPosition, but a side takes a quarter of t whatever its length. The
    // point (3, -0.5) of a 3 by 1 rectangle is reached at t = 0.375 here.
    Engine::Vector2 MathHelper::GetRectPositionUniform(float width, float height, float t)
    {
        const float u = OutlineShare(t);
        if (u < 0.25f)
            return {4.0f * u * width, 0.0f};
        if (u < 0.5f)
            return {width, -4.0f * (u - 0.25f) * height};
        if (u < 0.75f)
            return {(1.0f - 4.0f * (u - 0.5f)) * width, -height};
        return {0.0f, -(1.0f - 4.0f * (u - 0.75f)) * height};
    }

    // Traces an ellipse clockwise, starting at the top at (0, yRange); the ranges are radii.
    Engine::Vector2 MathHelper::GetCirclePosition(float xRange, float yRange, float t)
    {
        return {Sin(6.28f * t) * xRange, Cos(6.28f * t) * yRange};
    }

    float MathHelper::GetLineLength(std::span<const Engine::Vector3> path)
    {
        float length = 0.0f;
        for (size_t i = 1; i < path.size(); ++i)
            length += Engine::Vector3::Distance(path[i - 1], path[i]);
        return length;
    }

    // Finds the point at the given share of the path's length by walking its segments. A
    // lineLength of -1 has the length measured here; a caller that already knows it can pass it
    // and save that walk.
    Engine::Vector3 MathHelper::GetLinePosition(std::span<const Engine::Vector3> path, float t, bool outTGoToStart,
                                                float lineLength)
    {
        const float length = lineLength == -1.0f ? GetLineLength(path) : lineLength;
        if (length == 0.0f)
            return path.empty() ? Engine::Vector3::Zero() : path.front();
        float distance = length * t;
        // On a path of length 4, t = 1.25 gives distance 5 and wraps to 1, while t = 1 stays at 4,
        // the end of the path.
        if (outTGoToStart && distance != 0.0f)
            distance = Modulo(distance, length);
        float passed = 0.0f;
        for (size_t i = 0; i + 1 < path.size(); ++i)
        {
            const float segment = Engine::Vector3::Distance(path[i], path[i + 1]);
            const bool last = i + 2 == path.size();
            // The last segment also accepts distances beyond the path, so without wrapping the
            // point runs on in a straight line: on (0, 0), (2, 0), (4, 0), t = 1.5 gives (6, 0).
            if (passed + segment >= distance || (distance >= length && last))
            {
                // A segment of no length has no direction to move along.
                if (segment == 0.0f)
                    return path[i];
                return path[i] + (path[i + 1] - path[i]) * (distance - passed) / segment;
            }
            passed += segment;
        }
        // Reached when the path has no segment, or when a passed lineLength exceeds the real
        // length and the target lies past the last point.
        return path.empty() ? Engine::Vector3::Zero() : path.back();
    }
} // namespace Korvel::Framework::Core::Helpers
