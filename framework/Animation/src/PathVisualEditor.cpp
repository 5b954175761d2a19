/*
 * Shows a list of path points as a line in the scene and takes edits of that line back into Path.
 * Update is the way in: it stores the object and points, creates or destroys the line only when
 * the editor flag changes, then runs SaveEditor. While a line exists its positions win over the
 * points passed in; without one, Path keeps the caller's points.
 */
#include "framework/Animation/PathVisualEditor.h"

#include "framework/Geometry/MathHelper.h"
#include "framework/Logging/LoggingConfiguration.h"

using Korvel::Framework::Logging::LoggingConfiguration;

namespace Korvel::Framework::Animation::TransformAnimator
{
    void PathVisualEditor::Update(Engine::SceneObject* object, bool editorMode, std::vector<Engine::Vector3> points)
    {
        m_Object = Engine::ObjectRef<Engine::SceneObject>(object);
        Path = std::move(points);
        if (editorMode != m_EditorModeLastValue)
        {
            m_EditorModeLastValue = editorMode;
            if (editorMode)
                ShowEditor();
            else
                HideEditor();
        }
        SaveEditor();
    }

    void PathVisualEditor::ShowEditor()
    {
        if (m_EditorLine.Get() == nullptr)
        {
            Engine::SceneObject* object = m_Object.Get();
            if (object == nullptr)
                return;
            auto* line = object->AddComponent<Engine::Render::LineRenderer>();
            line->SetSortingOrder(1000);
            line->SetPositionCount(0);
            line->SetStartWidth(5.0f);
            line->SetEndWidth(5.0f);
            line->SetUseWorldSpace(true);
            m_EditorLine = Engine::ObjectRef<Engine::Render::LineRenderer>(line);
        }
        m_EditorLine.Get()->SetPositions(Path);
    }

    void PathVisualEditor::HideEditor()
    {
        if (Engine::Render::LineRenderer* line = m_EditorLine.Get())
            Engine::DestroyNow(line);
        m_EditorLine = {};
    }

    void PathVisualEditor::SaveEditor()
    {
        Engine::Render::LineRenderer* line = m_EditorLine.Get();
        if (line == nullptr)
            return;
        using Core::Helpers::MathHelper;
        std::vector<Engine::Vector3> points = line->Positions();
        for (auto& point : points)
            point.z = 0.0f;
        // A looping line gets its first point repeated at the end, an open one loses such a
        // repeat: A, B, C, A becomes A, B, C.
        if (line->Loop())
        {
            if (!points.empty())
                points.push_back(points.front());
        }
        else if (points.size() >= 2 && MathHelper::EqVector(points.back(), points.front()))
            points.pop_back();
        // Walking backwards keeps the indexes still to be visited valid after an erase. It also
        // stops the closing point from piling up: A, B, C, A gains another A above and loses it
        // here.
        for (size_t i = points.size(); i-- > 1;)
            if (MathHelper::EqVector(points[i], points[i - 1]))
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        Path = points;
        line->SetPositions(points);
        // Too many points are only logged; the path is not shortened.
        if (Path.size() > MAX_POINTS)
            LoggingConfiguration::GetLogger<PathVisualEditor>().Error(
                "Vykonovo narocne cesta ma: {} bodov OPTIMALIZUJ CESTU", Path.size());
    }
} // namespace Korvel::Framework::Animation::TransformAnimator
