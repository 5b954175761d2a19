#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

namespace Scripts::Runtime::Screens
{
    // One star of a rank row: filled, previewed (the rank a rank-up would reach) or empty.
    class RankStar : public Engine::Behaviour<RankStar>
    {
    public:
        // Both optional.
        Engine::ObjectRef<Engine::SceneObject> m_Filled;
        Engine::ObjectRef<Engine::SceneObject> m_PreviewFilled;

        void SetFilled(bool filled);
        void SetPreview(bool preview);
        bool Filled() const { return m_IsFilled; }
        bool Preview() const { return m_IsPreview; }

    private:
        bool m_IsFilled = false;
        bool m_IsPreview = false;
    };
} // namespace Scripts::Runtime::Screens
