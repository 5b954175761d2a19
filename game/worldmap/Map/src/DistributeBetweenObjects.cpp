/*
 * Lays copies of one object in a straight row between two points, evenly spaced and scaled along a
 * curve. Rebuild may first move the two points by an angle and a length, then reads their
 * positions, works out how many gaps fit and instantiates the copies. The parent, which falls back
 * to the object's own transform, is both the centre of the angle mode and the parent of the
 * copies.
 */
#include "game/Map/DistributeBetweenObjects.h"

#include "engine/core/MathCs.h"
#include "engine/core/SceneObject.h"
#include "framework/Logging/LoggingConfiguration.h"

#include <cmath>
#include <numbers>

namespace Scripts::Runtime::Map
{
    DistributeBetweenObjects::DistributeBetweenObjects() : scaleCurve(Engine::AnimationCurve::Linear(0, 1, 1, 1)) {}

    void DistributeBetweenObjects::Awake()
    {
        if (parent.Get() == nullptr)
            Reset();
    }

    void DistributeBetweenObjects::Reset()
    {
        parent = Owner() != nullptr ? Owner()->GetTransform() : nullptr;
    }

    Engine::Transform* DistributeBetweenObjects::ParentOrSelf()
    {
        if (parent.Get() == nullptr)
            Reset();
        return parent.Get();
    }

    void DistributeBetweenObjects::Rebuild()
    {
        const Engine::Logger log =
            Korvel::Framework::Logging::LoggingConfiguration::GetLogger<DistributeBetweenObjects>();
        Engine::Transform* a = pointA.Get();
        Engine::Transform* b = pointB.Get();
        // Switching the angle mode on takes the length from where the points stand now, so they
        // keep their distance; later rebuilds use the length field as it is.
        if (angleMode && !_prevAngleMode && a != nullptr && b != nullptr)
            length = Engine::Vector3::Distance(a->Position(), b->Position());
        _prevAngleMode = angleMode;

        if (angleMode)
        {
            const Engine::Transform* centre = ParentOrSelf();
            const Engine::Vector3 around = centre != nullptr ? centre->Position() : Engine::Vector3();
            const float radians = angle * std::numbers::pi_v<float> / 180.0f;
            // Angle 0 points along +x and 90 along +y: with length 4 and angle 90 the points land
            // 2 below and 2 above the centre.
            const Engine::Vector3 direction(std::cos(radians), std::sin(radians), 0.0f);
            if (a != nullptr)
                a->SetPosition(around - direction * (length / 2));
            if (b != nullptr)
                b->SetPosition(around + direction * (length / 2));
        }

        Engine::SceneObject* original = objectToPlace.Get();
        if (a == nullptr || b == nullptr || original == nullptr)
        {
            log.Error("Missing required references.");
            return;
        }
        Engine::Transform* into = ParentOrSelf();
        const Engine::Vector3 from = a->Position();
        const Engine::Vector3 to = b->Position();
        const float distance = Engine::Vector3::Distance(from, to);
        const Engine::Vector3 direction = distance < 1e-5f ? Engine::Vector3() : (to - from) / distance;
        const float available = distance - (offsetA + offsetB);
        if (available <= 0.0f || gapSize <= 0.0f)
        {
            log.Warning("Invalid gap size or distance.");
            return;
        }
        // Saturating: a tiny gap over a long row must not overflow the count.
        const int count = Engine::MathCs::SaturatingCast<int32_t>(std::floor(available / gapSize));
        if (count < 1)
        {
            log.Warning("Not enough space for objects.");
            return;
        }
        const Engine::Vector3 start = from + direction * offsetA;
        const Engine::Vector3 end = to - direction * offsetB;
        // Both ends get a copy, so count gaps make count + 1 copies: 8 units with a gap of 3 give
        // 2 gaps and copies at t 0, 0.5 and 1, in fact 4 apart. The index is 64 bits wide because
        // count can be the largest int32_t, which a 32-bit index could not step past.
        for (int64_t i = 0; i <= count; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            Engine::SceneObject* copy = Engine::Instantiate(original, into != nullptr ? into->Owner() : nullptr);
            if (copy == nullptr)
                continue;
            copy->GetTransform()->SetPosition(Engine::Vector3::Lerp(start, end, t));
            copy->GetTransform()->SetLocalScale(Engine::Vector3::One() + scaleMultiplier * scaleCurve.Evaluate(t));
        }
    }
} // namespace Scripts::Runtime::Map
