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
    // The rewards of an opening laid out together at its end, in rows of up to three.
    class RewardSummaryPanel : public Engine::Behaviour<RewardSummaryPanel>
    {
    public:
        static constexpr int PerRow = 3;

        // The parent of the laid-out views.
        Engine::ObjectRef<Engine::SceneObject> Content;

        // A view already held stays where it is.
        void AddReward(Scripts::Runtime::Rewards::Views::RewardPrefab* view);
        // Forgets the views; their owner destroys them.
        void Clear();
        void Show();
        const std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>>& Rewards() const
        {
            return m_Rewards;
        }

    private:
        void Layout();

        std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>> m_Rewards;
    };
} // namespace Scripts::Runtime::Screens::Rewards
