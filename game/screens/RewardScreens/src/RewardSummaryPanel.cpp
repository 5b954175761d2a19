/*
 * Gathers reward views into two grids and presents them with an unfolding animation. Clear folds
 * the panel and its button flat and empties the list, AddReward then sorts views into a grid one
 * at a time, and Show sizes the cells and plays the unfold. That order matters: Show derives the
 * cell size from the number of views added so far, and its animation starts from the zero height
 * that Clear leaves behind. Grids stay hidden until a reward lands in them.
 */
#include "game/RewardScreens/RewardSummaryPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/Rewards/Views/RewardPrefab.h"
#include "game/Screens/TemplateLayout.h"

#include <algorithm>
#include <functional>

namespace Scripts::Runtime::Screens::Rewards
{
    using Scripts::Runtime::Rewards::Views::RewardPrefab;

    namespace
    {
        void ShowGrid(const Engine::ObjectRef<Engine::UI::GridLayout>& grid, bool show)
        {
            if (Engine::UI::GridLayout* layout = grid.Get())
                layout->Owner()->SetActive(show);
        }

        // The vertical scale of `transform` to 1.
        Engine::Tween Unfold(Engine::Transform* transform)
        {
            // Both lambdas hold this reference rather than the raw pointer, and look the transform
            // up again at each call. If it no longer resolves, the getter answers the end value 1
            // and the setter does nothing.
            Engine::ObjectRef<Engine::Transform> moved(transform);
            return Engine::Tween::To(std::function<float()>(
                                         [moved]
                                         {
                                             const Engine::Transform* at = moved.Get();
                                             return at != nullptr ? at->LocalScale().y : 1.0f;
                                         }),
                                     std::function<void(float)>(
                                         [moved](float y)
                                         {
                                             if (Engine::Transform* at = moved.Get())
                                             {
                                                 // Only y is animated, so x and z are read back and
                                                 // written unchanged.
                                                 Engine::Vector3 scale = at->LocalScale();
                                                 scale.y = y;
                                                 at->SetLocalScale(scale);
                                             }
                                         }),
                                     1.0f, RewardSummaryPanel::UnfoldSeconds)
                .Target(transform);
        }
    } // namespace

    void RewardSummaryPanel::Clear()
    {
        m_CanDoubleReward = false;
        rewardPrefabs.clear();
        Engine::Transform* own = Owner()->GetTransform();
        // Running tweens are stopped before the scale is set; an unfold still in progress would
        // otherwise overwrite the zero height on its next step.
        Engine::Tweens::Kill(own);
        own->SetLocalScale({1, 0, 1});
        if (Engine::Transform* button = ContinueButton.Get())
        {
            Engine::Tweens::Kill(button);
            button->SetLocalScale({1, 0, 1});
        }
        ShowGrid(RegularRewards, false);
        ShowGrid(DoubleRewards, false);
    }

    // A null view or one already listed is ignored, so adding the same view twice neither moves it
    // nor counts it twice towards the cell size.
    void RewardSummaryPanel::AddReward(RewardPrefab* reward)
    {
        if (reward == nullptr)
            return;
        const bool listed = std::any_of(rewardPrefabs.begin(), rewardPrefabs.end(),
                                        [reward](const auto& held) { return held.Get() == reward; });
        if (listed)
            return;
        // Clear resets m_CanDoubleReward, so the flag has to be set after Clear and before this
        // call for an increasable reward to reach DoubleRewards.
        const bool doubled = m_CanDoubleReward && reward->Reward() != nullptr && reward->Reward()->IsIncreasable();
        const Engine::ObjectRef<Engine::UI::GridLayout>& grid = doubled ? DoubleRewards : RegularRewards;
        ShowGrid(grid, true);
        rewardPrefabs.emplace_back(reward);
        if (Engine::UI::GridLayout* layout = grid.Get())
            reward->Owner()->SetParent(layout->Owner());
        Engine::Transform* transform = reward->Owner()->GetTransform();
        // Scale and rotation are reset after the reparenting, so the view does not keep a pose
        // from its former place.
        transform->SetLocalScale({1, 1, 1});
        transform->SetLocalRotation(Engine::Quaternion::Identity());
    }

    void RewardSummaryPanel::Show()
    {
        Owner()->SetActive(true);
        SetSize();
        for (const auto& held : rewardPrefabs)
            if (RewardPrefab* view = held.Get())
            {
                view->Owner()->SetActive(true);
                view->Uncover();
            }
        if (Korvel::Framework::Components::SoundEffect* sound = ShowSound.Get())
            sound->Play();
        Engine::Sequence sequence = Engine::Sequence::Create();
        // Appended one after the other, the panel opens fully before the button starts to unfold.
        sequence.Append(Unfold(Owner()->GetTransform()));
        if (Engine::Transform* button = ContinueButton.Get())
            sequence.Append(Unfold(button));
        // Ties the sequence to the panel's transform, the same object Clear passes to
        // Tweens::Kill.
        sequence.Target(Owner()->GetTransform());
    }

    void RewardSummaryPanel::SetSize()
    {
        // Both grids share one size taken from the combined count: three regular and three double
        // rewards make 6, so each grid uses the factor 1.5.
        const Engine::Vector2 cell = ReferenceGridSize * GetSizeModifier(static_cast<int>(rewardPrefabs.size()));
        for (const auto* grid : {&RegularRewards, &DoubleRewards})
            if (Engine::UI::GridLayout* layout = grid->Get())
                layout->SetCellSize(cell);
    }

    Engine::UI::GridLayout* BuildSummaryGrid(Engine::SceneObject* parent, const char* name, Engine::Vector2 anchorMin,
                                             Engine::Vector2 anchorMax)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, parent);
        Stretch(object, anchorMin, anchorMax);
        auto* grid = object->AddComponent<Engine::UI::GridLayout>();
        grid->SetConstraint(Engine::UI::GridLayout::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        grid->SetSpacing({8, 8});
        grid->SetChildAlignment(Engine::UI::TextAnchor::MiddleCenter);
        // Starts hidden, in the state Clear also leaves; AddReward switches a grid on with its
        // first reward.
        object->SetActive(false);
        return grid;
    }

    // Fewer rewards get larger cells, with inclusive limits: 4 gives 2.0, 5 and 10 give 1.5, and
    // 11 gives 1.0.
    float RewardSummaryPanel::GetSizeModifier(int rewardsCount)
    {
        if (rewardsCount <= 4)
            return 2.0f;
        if (rewardsCount <= 10)
            return 1.5f;
        return 1.0f;
    }
} // namespace Scripts::Runtime::Screens::Rewards
