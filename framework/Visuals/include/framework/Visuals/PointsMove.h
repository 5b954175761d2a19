/*
 * Keeps a path as scene objects and as plain positions, and between updates remembers the current
 * target, an index and whether the move has finished.
 */
#pragma once

#include "framework/Utilities/UpdateInEditorCore.h"

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace Korvel::Framework::Visuals
{
    // Moves the object along a list of points and reports each new target.
    class PointsMove : public Engine::Behaviour<PointsMove, Core::Utilities::UpdateInEditorCore>
    {
    public:
        std::vector<Engine::ObjectRef<Engine::SceneObject>> m_Positions;
        float m_Speed = 0;
        bool m_Loop = false;
        bool m_FistPositionSet = false;
        int m_IndexStart = 0;
        // (sender, new target − old target).
        Engine::Event<Engine::Object*, Engine::Vector3> DIRECTION_CHANGE;

        void Refresh();
        void Reset() { Refresh(); }
        void FillPositions();
        // Appends to the private list only; the target, the index and the finished flag stay as
        // they are.
        void AddPosition(Engine::Vector3 point) { m_positions.push_back(point); }
        void OnUpdate() override;

        bool Finished() const { return m_Finished; }
        Engine::Vector3 TargetPoint() const { return m_TargetPoint; }

    protected:
        void OnEnable() override;

    private:
        // Differs from the public m_Positions only in the case of one letter: this one holds
        // coordinates, that one object references.
        std::vector<Engine::Vector3> m_positions;
        Engine::Vector3 m_TargetPoint;
        int m_Index = 0;
        bool m_Finished = true;
    };
} // namespace Korvel::Framework::Visuals
