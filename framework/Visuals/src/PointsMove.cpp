/*
 * Moves its owner along a list of points, optionally in a loop. OnEnable copies the points'
 * positions and Refresh sets the starting target; OnUpdate then steps towards m_TargetPoint and,
 * once near, takes the next one. During the move m_Index is the point to be picked next, and
 * DIRECTION_CHANGE is raised at each pick.
 */
#include "framework/Visuals/PointsMove.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Korvel::Framework::Visuals
{
    void PointsMove::OnEnable()
    {
        UpdateInEditorCore::OnEnable();
        FillPositions();
        Refresh();
    }

    void PointsMove::FillPositions()
    {
        // The positions are a snapshot, so points moved later are not followed until the next
        // fill. Null entries are left out and shift the indexes: with the second of three missing,
        // index 1 is the third.
        m_positions.clear();
        for (const auto& entry : m_Positions)
            if (Engine::SceneObject* point = entry.Get())
                m_positions.push_back(point->GetTransform()->Position());
    }

    void PointsMove::Refresh()
    {
        const int count = static_cast<int>(m_positions.size());
        if (count > m_IndexStart && m_IndexStart >= 0)
        {
            m_Index = m_IndexStart;
            m_Finished = false;
            m_TargetPoint = m_positions.front();
        }
        // Placing needs the start point and the one after it.
        if (m_FistPositionSet && count >= 2 && m_IndexStart >= 0 && m_IndexStart + 1 < count)
        {
            m_Index = m_IndexStart + 1;
            m_TargetPoint = m_positions[static_cast<size_t>(m_Index)];
            if (Owner() != nullptr)
                Owner()->GetTransform()->SetPosition(m_positions[static_cast<size_t>(m_IndexStart)]);
        }
    }

    void PointsMove::OnUpdate()
    {
        // Without points there is nowhere to go.
        if ((m_Finished && !m_Loop) || m_positions.empty() || Owner() == nullptr)
            return;
        Engine::Transform* transform = Owner()->GetTransform();
        const Engine::Vector3 position = transform->Position();
        const Engine::Vector3 towards = m_TargetPoint - position;
        const float distance = towards.Magnitude();
        const float step = m_Speed * GetDeltaTime();
        // Snapping when the step covers the distance prevents overshoot. With distance 10, speed 2
        // and delta 0.5 the step is 1, so the owner moves a tenth of the way.
        transform->SetPosition(distance <= step || distance == 0.0f ? m_TargetPoint
                                                                    : position + towards * (step / distance));
        if (Engine::Vector3::Distance(transform->Position(), m_TargetPoint) >= 1.0f)
            return;
        const int count = static_cast<int>(m_positions.size());
        // With three points m_Index is 3 after the last pick, so this check must come before the
        // array access below.
        if (m_Index >= count)
        {
            if (!m_Loop)
            {
                m_Finished = true;
                return;
            }
            m_Index = 0;
        }
        const Engine::Vector3 old = m_TargetPoint;
        m_TargetPoint = m_positions[static_cast<size_t>(m_Index)];
        // Carries the vector between the two targets, not the one from the owner's current
        // position.
        DIRECTION_CHANGE.Invoke(this, m_TargetPoint - old);
        m_Index += 1;
    }
} // namespace Korvel::Framework::Visuals
