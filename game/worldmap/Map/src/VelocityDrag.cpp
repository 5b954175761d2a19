/*
 * Lets an object glide on after a drag and slows it to rest. Callers run BeginDrag, then Drag for
 * each step, then EndDrag, while OnUpdate times the gaps between steps. EndDrag derives a velocity
 * from the recent steps and starts Glide, which moves the target frame by frame until it is slow
 * enough or cancelled. m_Inertia holds the cancellation source of the running glide and is null
 * when there is none.
 */
#include "game/Map/VelocityDrag.h"

#include "engine/async/Awaiters.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Time.h"

#include <algorithm>

namespace Scripts::Runtime::Map
{
    namespace
    {
        constexpr float MinimumStep = 0.0001f;
        constexpr float MaximumGlide = 0.11f;
        constexpr float GlideEnd = 0.01f;
        constexpr float Deceleration = 3.3f;
    } // namespace

    void VelocityDrag::Awake()
    {
        m_Target = Owner()->GetTransform();
    }

    void VelocityDrag::BeginDrag(float dragSpeed)
    {
        m_DragSpeed = dragSpeed;
        *m_Time = 0.0f;
        m_DragHistory->clear();
        StopGlide();
    }

    void VelocityDrag::Drag(Engine::Vector2 step)
    {
        // Makes room before the push: with a limit of 5, the sixth step drops the oldest.
        if (m_DragHistory->size() > m_DragHistoryLimit - 1)
            m_DragHistory->pop_front();
        // Stores the time since the previous step, or since BeginDrag for the first one.
        m_DragHistory->push_back({step, *m_Time});
        *m_Time = 0.0f;
    }

    void VelocityDrag::Stop()
    {
        m_DragHistory->clear();
        StopGlide();
    }

    void VelocityDrag::OnUpdate()
    {
        *m_Time = std::clamp(*m_Time + Engine::Time::DeltaTime(), 0.0f, 1.0f);
    }

    bool VelocityDrag::IsGliding() const
    {
        return *m_Inertia != nullptr && !(*m_Inertia)->Token().IsCancellationRequested();
    }

    void VelocityDrag::StopGlide()
    {
        // Cancelled before it is dropped, because the running Glide holds its own token and would
        // otherwise go on moving the target.
        if (*m_Inertia)
            (*m_Inertia)->Cancel();
        *m_Inertia = nullptr;
        *m_Velocity = Engine::Vector2();
    }

    Engine::Vector2 VelocityDrag::ComputeVelocity() const
    {
        float total = 0.0f;
        float lengths = 0.0f;
        int counted = 0;
        Engine::Vector2 directions;
        for (auto step = m_DragHistory->rbegin(); step != m_DragHistory->rend(); ++step)
        {
            const float length = step->Position.Magnitude();
            if (length < MinimumStep)
                continue;
            total += step->Time;
            // Steps are read from newest to oldest, and older ones stop counting once the sum
            // passes the limit. With a limit of 0.1 and times 0.04, 0.05 and 0.03, the first two
            // count (0.09) and the third does not (0.12).
            if (total > m_DragTimeLimit)
                continue;
            ++counted;
            lengths += length;
            directions += step->Position.Normalized();
        }
        if (counted == 0)
            return {};
        // Opposite steps such as (1, 0) and (-1, 0) cancel out, which leaves no direction and so
        // no glide.
        const Engine::Vector2 direction =
            directions.Magnitude() <= 0.00001f ? Engine::Vector2() : directions.Normalized();
        return direction * (lengths / static_cast<float>(counted));
    }

    void VelocityDrag::EndDrag()
    {
        const Engine::Vector2 velocity = ComputeVelocity();
        StopGlide();
        if (velocity.SqrMagnitude() == 0.0f)
            return;
        auto source = std::make_shared<Engine::CancellationTokenSource>();
        *m_Inertia = source;
        Glide(velocity, source->Token()).Forget();
    }

    Engine::Task<> VelocityDrag::Glide(Engine::Vector2 velocity, Engine::CancellationToken token)
    {
        // Limits the speed but keeps the direction: a length of 0.5 becomes 0.11.
        Engine::Vector2 v = velocity.Magnitude() > MaximumGlide ? velocity.Normalized() * MaximumGlide : velocity;
        while (v.Magnitude() > GlideEnd)
        {
            if (token.IsCancellationRequested())
                co_return;
            // Takes off a share of the speed that grows with the frame time: 0.1 seconds removes
            // 33 percent. The clamp to 1 makes a very long frame stop the glide instead of
            // reversing it.
            v = v + (Engine::Vector2() - v) * std::clamp(Engine::Time::DeltaTime() * Deceleration, 0.0f, 1.0f);
            *m_Velocity = v;
            if (Engine::Transform* target = m_Target.Get())
            {
                const Engine::Vector3 at = target->Position();
                target->SetPosition({at.x - m_DragSpeed * v.x, at.y - m_DragSpeed * v.y, at.z});
            }
            co_await Engine::NextFrame();
        }
        // A cancelled glide must leave these fields alone, since StopGlide has already reset them
        // and m_Inertia may by now belong to a newer glide.
        if (!token.IsCancellationRequested())
        {
            *m_Velocity = Engine::Vector2();
            *m_Inertia = nullptr;
        }
    }
} // namespace Scripts::Runtime::Map
