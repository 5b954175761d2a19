/*
 * Places the owner's direct children on a grid, row by row, by overwriting their local positions.
 * RefreshPosition first collects the children that IndexOf does not find on the ignore list, then
 * turns a child's place in that collection into a row and a column, so skipped children leave no
 * gap.
 */
#include "framework/Geometry/AlignHelper.h"

#include <algorithm>

namespace Korvel::Framework::Core::Helpers
{
    void AlignHelper::RefreshPosition()
    {
        if (!m_Enabled || Owner() == nullptr)
            return;
        const Engine::Transform* own = Owner()->GetTransform();
        std::vector<Engine::Transform*> items;
        // The search also returns deeper descendants, so the parent check keeps nested objects out
        // of the grid.
        for (Engine::Transform* transform : GetComponentsInChildren<Engine::Transform>(true))
            if (transform->Parent() == own && IndexOf(m_IgnoreListTransforms, transform) < 0)
                items.push_back(transform);
        if (items.empty())
            return;
        // A grid needs at least one item per row.
        const int32_t perRow = std::max(m_ItemsWidth, 1);

        float offset = 0.0f;
        if (m_CenterX)
        {
            // The first row's item count sets the shift for the whole grid: two items 10 apart
            // give 5 - 10 = -5, which puts them at -5 and 5.
            const float n = static_cast<float>(std::min(static_cast<int32_t>(items.size()), perRow));
            offset = m_SpaceWidth * 0.5f - m_SpaceWidth * n * 0.5f;
        }
        for (size_t i = 0; i < items.size(); ++i)
        {
            const int32_t index = static_cast<int32_t>(i);
            const int32_t row = index / perRow;
            const int32_t column = index - row * perRow;
            items[i]->SetLocalPosition({offset + m_StartX + m_SpaceWidth * static_cast<float>(column),
                                        m_StartY + m_SpaceHeight * static_cast<float>(row), 0.0f});
        }
    }

    int AlignHelper::IndexOf(const std::vector<Engine::ObjectRef<Engine::Transform>>& array,
                             const Engine::Transform* item)
    {
        for (size_t i = 0; i < array.size(); ++i)
            if (array[i].Get() == item)
                return static_cast<int>(i);
        return -1;
    }
} // namespace Korvel::Framework::Core::Helpers
