/*
 * Shows a ZelvanGoal on the framework's GoalFillBar in two forms: a quest row and the bar of the
 * goal chain. The shared bar asks the subclass for the goal, caption and description through
 * virtual calls. The row answers with the goal it was handed by SetGoal, while the chain's bar
 * looks its goal up in GetGoal and updates again when the chain moves on.
 */
#pragma once

#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Goals/GoalFillBar.h"
#include "framework/MetaRewards/Interfaces/IRewardPreview.h"
#include "framework/ScriptableAssets/GraphicLookups.h"
#include "game/Quests/ZelvanGoal.h"

#include <memory>
#include <string>
#include <vector>

namespace Scripts::Runtime::Quests
{
    using PreviewList = std::vector<std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>>;
    using QuestValue = Korvel::Framework::Goals::GoalValue<ZelvanGoal>;

    // A quest row: the goal's bar with its reward icon and amount.
    class DailyGoalPrefab : public Engine::Behaviour<DailyGoalPrefab, Korvel::Framework::Goals::GoalFillBar<ZelvanGoal>>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> RewardIcon;
        Engine::ObjectRef<Engine::UI::Text> RewardCountText;
        // The row's panel shows the quest's state: locked while unfinished, unlocked once
        // finished, completed once claimed. Either may be absent.
        Engine::ObjectRef<Engine::UI::Image> panelImage;
        std::shared_ptr<Korvel::Framework::ScriptableAssets::ProgressStateBasedGraphic> PanelGraphics;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> ActivateOnClaimed;
        std::vector<Engine::ObjectRef<Engine::SceneObject>> DeactivateOnClaimed;
        // (row, goal).
        Engine::Event<const void*, QuestValue&> OnClaimClick;

        // Null until SetGoal has given the row a goal.
        const std::shared_ptr<QuestValue>& Shown() const { return goal; }

        // A goal whose chest previews nothing shows no reward icon and no amount.
        void SetGoal(std::shared_ptr<QuestValue> shown, const PreviewList& possibleRewards);

        // A row has no chain whose state could switch it off, so it always counts as active.
        bool IsActive() override { return true; }
        void Claim() override;
        void Refresh(QuestValue& shown) override;
        void SetClaimLable(QuestValue& shown) override;

    protected:
        std::string GetGoalCaption(const ZelvanGoal& quest) override { return quest.GoalName(); }
        std::string GetGoalDescription(const ZelvanGoal& quest) override { return quest.Description(); }
        std::shared_ptr<QuestValue> GetGoal() override { return goal; }

    private:
        // The amount is passed by pointer, so it can be null, which a reference could not express.
        void ShowReward(std::shared_ptr<Engine::Render::Sprite> icon, const std::string* amount);

        // Shared ownership keeps the goal alive while the row holds it, even after its manager has
        // put another goal in its place.
        std::shared_ptr<QuestValue> goal;
    };

    // The bar of the single goal chain.
    class ZelvanGoalFillBar
        : public Engine::Behaviour<ZelvanGoalFillBar, Korvel::Framework::Goals::GoalFillBar<ZelvanGoal>>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> RewardIcon;

        bool IsActive() override;
        void Init() override;
        void Claim() override;

    protected:
        std::string GetGoalCaption(const ZelvanGoal& quest) override;
        // This bar has no separate description, so both texts come out the same.
        std::string GetGoalDescription(const ZelvanGoal& quest) override { return GetGoalCaption(quest); }
        std::shared_ptr<QuestValue> GetGoal() override;
        void OnEnable() override;
        void OnDestroy() override;

    private:
        // Matches the goal events' handler signature but ignores both arguments, so the same
        // update runs whichever goal was reported.
        void ChainMovedOn(const void*, QuestValue&) { UpdateGoal(); }
        void ShowRewardIcon();
    };
} // namespace Scripts::Runtime::Quests
