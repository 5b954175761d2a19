#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace Korvel::Framework::Scrolling
{
    // One page group of a paged slider.
    class Group : public Engine::Behaviour<Group>
    {
    public:
        int Index = 0;
        // The group gets no pointer and is not counted in the page text.
        bool m_ExcludeFromPointers = false;

        // A copy of the template named "Group-NN" (from 01), filling its parent's cell,
        // with the given index and a grid of columnsPerGroup columns (at least 1).
        static Engine::SceneObject* CreateGroup(const Engine::SceneObject* groupTemplate,
                                                Engine::SceneObject* groupsParent, int groupIndex, int columnsPerGroup);
    };
} // namespace Korvel::Framework::Scrolling
