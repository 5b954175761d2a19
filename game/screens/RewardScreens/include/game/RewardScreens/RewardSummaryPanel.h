#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <vector>

namespace Scripts::Runtime::Rewards::Views
{
    class RewardPrefab;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // The rewards of an opening laid out together at its end, in rows of up to three; when the
    // host offers doubling, the rewards it would double sit in a row of their own.
    class RewardSummaryPanel : public Engine::Behaviour<RewardSummaryPanel>
    {
    public:
        static constexpr int PerRow = 3;

        // The parent of the laid-out views.
        Engine::ObjectRef<Engine::SceneObject> Content;
        // The parent of the views doubling would increase; without it they stay in Content.
        Engine::ObjectRef<Engine::SceneObject> DoubleContent;
        // Set by the host for the showing.
        bool CanDouble = false;

        // A view already held stays where it is.
        void AddReward(Scripts::Runtime::Rewards::Views::RewardPrefab* view);
        // Forgets the views and the can-double flag; their owner destroys the views.
        void Clear();
        void Show();
        const std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>>& Rewards() const
        {
            return m_Rewards;
        }

    private:
        void Layout();
        bool InDoubleRow(const Scripts::Runtime::Rewards::Views::RewardPrefab& view) const;

        std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>> m_Rewards;
    };
} // namespace Scripts::Runtime::Screens::Rewards
