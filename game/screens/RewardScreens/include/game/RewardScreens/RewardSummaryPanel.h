#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/Components/SoundEffect.h"

#include <vector>

namespace Scripts::Runtime::Rewards::Views
{
    class RewardPrefab;
}

namespace Scripts::Runtime::Screens::Rewards
{
    // The rewards of an opened chest or a claimed goal lined up in a grid, with a second grid for
    // those an advert can double. Used in one order each time: Clear, the doubling flag, the
    // rewards, Show; the views belong to the caller.
    class RewardSummaryPanel : public Engine::Behaviour<RewardSummaryPanel>
    {
    public:
        static constexpr float UnfoldSeconds = 0.2f;

        // The cell size for many rewards; fewer rewards get larger cells.
        Engine::Vector2 ReferenceGridSize{100, 100};
        Engine::ObjectRef<Engine::UI::GridLayout> RegularRewards;
        Engine::ObjectRef<Engine::UI::GridLayout> DoubleRewards;
        Engine::ObjectRef<Engine::Transform> ContinueButton;
        // May be absent.
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> ShowSound;
        bool m_CanDoubleReward = false;

        void SetCanDoubleRewards(bool showDoubleRew) { m_CanDoubleReward = showDoubleRew; }
        // A view already listed stays where it is.
        void AddReward(Scripts::Runtime::Rewards::Views::RewardPrefab* reward);
        // Forgets the views without destroying them, stops the unfolding and folds the panel and
        // the continue button flat, grids hidden.
        void Clear();
        // Plays the show sound and unfolds the panel, then the continue button.
        void Show();
        void SetSize();
        static float GetSizeModifier(int rewardsCount);

        const std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>>& Rewards() const
        {
            return rewardPrefabs;
        }

    private:
        std::vector<Engine::ObjectRef<Scripts::Runtime::Rewards::Views::RewardPrefab>> rewardPrefabs;
    };

    // A hidden grid of three columns, centred, over the anchors' share of `parent`; for the
    // summary templates.
    Engine::UI::GridLayout* BuildSummaryGrid(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                             Engine::Vector2 anchorMax);
} // namespace Scripts::Runtime::Screens::Rewards
