#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <vector>

namespace Korvel::Framework::Core::Helpers
{
    // Arranges the direct children of its object in a grid m_ItemsWidth items wide.
    class AlignHelper : public Engine::Behaviour<AlignHelper>
    {
    public:
        // Children left where they are.
        std::vector<Engine::ObjectRef<Engine::Transform>> m_IgnoreListTransforms;
        int32_t m_ItemsWidth = 1;
        float m_SpaceWidth = 0.0f;
        float m_SpaceHeight = 0.0f;
        float m_StartX = 0.0f;
        float m_StartY = 0.0f;
        bool m_Enabled = true;
        bool m_CenterX = false;

        void RefreshPosition();

        // The position of the first element that is the item (a destroyed element counts as
        // no item), or -1.
        static int IndexOf(const std::vector<Engine::ObjectRef<Engine::Transform>>& array,
                           const Engine::Transform* item);
    };
} // namespace Korvel::Framework::Core::Helpers
