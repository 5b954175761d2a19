#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/LineRenderer.h"

#include <vector>

namespace Korvel::Framework::Animation::TransformAnimator
{
    // Editing aid: shows a position path as a line on an object and reads the edited line
    // back as a cleaned path (closing point for a loop, no repeated points).
    class PathVisualEditor
    {
    public:
        static constexpr size_t MAX_POINTS = 99;

        std::vector<Engine::Vector3> Path;

        void Update(Engine::SceneObject* object, bool editorMode, std::vector<Engine::Vector3> points);
        void ShowEditor();
        void HideEditor();
        void SaveEditor();
        Engine::Render::LineRenderer* Line() const { return m_EditorLine.Get(); }

    private:
        Engine::ObjectRef<Engine::SceneObject> m_Object;
        Engine::ObjectRef<Engine::Render::LineRenderer> m_EditorLine;
        bool m_EditorModeLastValue = false;
    };
} // namespace Korvel::Framework::Animation::TransformAnimator
