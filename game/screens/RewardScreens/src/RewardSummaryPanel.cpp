#include "game/RewardScreens/RewardSummaryPanel.h"

#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/TemplateLayout.h"

#include <algorithm>

namespace Scripts::Runtime::Screens::Rewards
{
    using Scripts::Runtime::Rewards::Views::RewardPrefab;

    void RewardSummaryPanel::AddReward(RewardPrefab* view)
    {
        if (view == nullptr)
            return;
        const bool held = std::any_of(m_Rewards.begin(), m_Rewards.end(),
                                      [view](const Engine::ObjectRef<RewardPrefab>& at) { return at.Get() == view; });
        if (held)
            return;
        m_Rewards.emplace_back(view);
        if (Engine::SceneObject* content = Content.Get())
            view->Owner()->SetParent(content);
        Layout();
    }

    void RewardSummaryPanel::Clear()
    {
        m_Rewards.clear();
    }

    void RewardSummaryPanel::Show()
    {
        Owner()->SetActive(true);
        for (const auto& view : m_Rewards)
            if (RewardPrefab* shown = view.Get())
            {
                shown->Owner()->SetActive(true);
                shown->Uncover();
            }
        Layout();
    }

    void RewardSummaryPanel::Layout()
    {
        const int count = static_cast<int>(m_Rewards.size());
        const int rows = std::max(1, (count + PerRow - 1) / PerRow);
        const float height = 1.0f / static_cast<float>(rows);
        for (int index = 0; index < count; ++index)
        {
            RewardPrefab* view = m_Rewards[static_cast<size_t>(index)].Get();
            if (view == nullptr)
                continue;
            const int row = index / PerRow;
            const int inRow = std::min(PerRow, count - row * PerRow);
            const float width = 1.0f / static_cast<float>(inRow);
            const float left = width * static_cast<float>(index % PerRow);
            const float top = 1.0f - height * static_cast<float>(row);
            Stretch(view->Owner(), {left, top - height}, {left + width, top}, {6, 6}, {-6, -6});
        }
    }
} // namespace Scripts::Runtime::Screens::Rewards
