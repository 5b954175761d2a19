#include "game/RewardScreens/RewardSummaryPanel.h"

#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/TemplateLayout.h"

#include <algorithm>
#include <vector>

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
        Engine::SceneObject* content = InDoubleRow(*view) ? DoubleContent.Get() : Content.Get();
        if (content != nullptr)
            view->Owner()->SetParent(content);
        Layout();
    }

    void RewardSummaryPanel::Clear()
    {
        m_Rewards.clear();
        CanDouble = false;
    }

    bool RewardSummaryPanel::InDoubleRow(const RewardPrefab& view) const
    {
        return CanDouble && DoubleContent.Get() != nullptr && view.Reward() != nullptr &&
               view.Reward()->IsIncreasable();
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
        // Each row group is laid out in its own parent.
        for (const bool doubled : {false, true})
        {
            std::vector<RewardPrefab*> views;
            for (const auto& held : m_Rewards)
                if (RewardPrefab* view = held.Get(); view != nullptr && InDoubleRow(*view) == doubled)
                    views.push_back(view);
            const int count = static_cast<int>(views.size());
            const int rows = std::max(1, (count + PerRow - 1) / PerRow);
            const float height = 1.0f / static_cast<float>(rows);
            for (int index = 0; index < count; ++index)
            {
                const int row = index / PerRow;
                const int inRow = std::min(PerRow, count - row * PerRow);
                const float width = 1.0f / static_cast<float>(inRow);
                const float left = width * static_cast<float>(index % PerRow);
                const float top = 1.0f - height * static_cast<float>(row);
                Stretch(views[static_cast<size_t>(index)]->Owner(), {left, top - height}, {left + width, top}, {6, 6},
                        {-6, -6});
            }
        }
    }
} // namespace Scripts::Runtime::Screens::Rewards
