/*
 * Draws a quest's reward, progress and claim state, both for rows in a quest list and for the bar
 * that follows the active goal of the goal chain. A row is handed its quest through SetGoal,
 * passes a claim click on through OnClaimClick and then redraws itself. The bar instead asks the
 * chain for its active goal each time and advances the chain itself on a claim. It subscribes to
 * the chain in Init and has to unsubscribe in OnDestroy. Missing images, texts and icons are
 * tolerated by skipping or hiding them.
 */
#include "game/Quests/GoalViews.h"

#include "framework/MetaRewards/RewardChest/RewardChest.h"
#include "framework/MetaRewards/RewardType.h"
#include "game/Quests/ZelvanGoalSystem.h"
#include "game/Rewards/ZelvanRewardChest.h"

namespace Scripts::Runtime::Quests
{
    namespace
    {
        // Returns null as soon as a link in the path from preview to type to icon is missing;
        // callers either hide the image or pass the null on.
        std::shared_ptr<Engine::Render::Sprite> TypeIcon(
            const std::shared_ptr<Korvel::Framework::MetaRewards::Interfaces::IRewardPreview>& preview)
        {
            const auto type = preview != nullptr ? preview->Type() : nullptr;
            return type != nullptr && type->Icon ? type->Icon->Sprite() : nullptr;
        }

        void SetActive(const std::vector<Engine::ObjectRef<Engine::SceneObject>>& objects, bool active)
        {
            // A reference whose object no longer exists yields null and is skipped.
            for (const auto& object : objects)
                if (auto* shown = object.Get())
                    shown->SetActive(active);
        }
    } // namespace

    void DailyGoalPrefab::ShowReward(std::shared_ptr<Engine::Render::Sprite> icon, const std::string* amount)
    {
        // A reward kind without a picture shows its amount alone rather than a blank box.
        if (auto* image = RewardIcon.Get())
        {
            // The test has to come before the next line, which moves the icon away and leaves the
            // pointer null.
            image->Owner()->SetActive(icon != nullptr);
            image->SetSprite(std::move(icon));
        }
        if (auto* text = RewardCountText.Get())
        {
            // A null amount means that no number applies, as for a whole chest, and hides the
            // text.
            text->Owner()->SetActive(amount != nullptr);
            if (amount != nullptr)
                text->SetText(*amount);
        }
    }

    // Chooses between three displays: the chest as one picture, nothing when there are no
    // previews, or the first preview with its amount. The quest is stored first because the later
    // redraw and Claim() work on it.
    void DailyGoalPrefab::SetGoal(std::shared_ptr<QuestValue> shown, const PreviewList& possibleRewards)
    {
        goal = std::move(shown);
        const ZelvanGoal& quest = *goal->Goal;
        const auto chest = quest.RewardChest();
        if (quest.ShowAsChest)
        {
            const auto* type = chest != nullptr && chest->Chest != nullptr ? chest->Chest->Type.Get() : nullptr;
            ShowReward(type != nullptr && type->Icon ? type->Icon->Sprite() : nullptr, nullptr);
        }
        else if (possibleRewards.empty())
        {
            // Both widgets are hidden here, since they may still show the reward of a quest set
            // earlier.
            if (auto* image = RewardIcon.Get())
                image->Owner()->SetActive(false);
            if (auto* text = RewardCountText.Get())
                text->Owner()->SetActive(false);
        }
        else
        {
            const auto& preview = possibleRewards.front();
            const Engine::Vector2Int amounts = preview->PossibleAmounts();
            // Equal bounds print as one number and different ones as a range: (5, 5) gives "5" and
            // (5, 10) gives "5 - 10".
            const std::string amount = amounts.x == amounts.y
                                           ? std::to_string(amounts.x)
                                           : std::to_string(amounts.x) + " - " + std::to_string(amounts.y);
            // The quest's own picture needs both the flag and the graphic; with the flag alone the
            // preview's type icon is used.
            ShowReward(quest.OvverideRewardGraphic && quest.RewardGraphic ? quest.RewardGraphic->Sprite()
                                                                          : TypeIcon(preview),
                       &amount);
        }
        UpdateGoal();
    }

    void DailyGoalPrefab::Refresh(QuestValue& shown)
    {
        // The objects are first put back to the unclaimed look, so a row reused for another quest
        // doesn't keep the claimed one. The value is updated before the base class draws it.
        SetActive(ActivateOnClaimed, false);
        SetActive(DeactivateOnClaimed, true);
        shown.Update();
        GoalFillBar::Refresh(shown);
    }

    void DailyGoalPrefab::SetClaimLable(QuestValue& shown)
    {
        const bool claimed = shown.Value.IsClaimed;
        if (auto* panel = panelImage.Get(); panel != nullptr && PanelGraphics != nullptr)
        {
            using State = Korvel::Framework::ScriptableAssets::ItemProgressState;
            // Claimed is tested before finished, because a claimed quest may be finished as well
            // and would otherwise show as Unlocked.
            const State state = claimed ? State::Completed : shown.Value.IsFinished ? State::Unlocked : State::Locked;
            panel->SetSprite(PanelGraphics->GetGraphic(state));
        }
        if (claimed)
            if (auto* button = ClaimButton.Get())
                button->Owner()->SetActive(false);
        if (shown.Value.IsFinished)
            if (auto* filler = FillerImage.Get())
                filler->Owner()->SetActive(true);
        // The two lists always get opposite states, so one replaces the other when the quest is
        // claimed.
        SetActive(ActivateOnClaimed, claimed);
        SetActive(DeactivateOnClaimed, !claimed);
    }

    // Doesn't mark the quest as claimed; that is left to the listeners of OnClaimClick. The redraw
    // afterwards shows whatever state they left, so a refused claim still looks unclaimed.
    void DailyGoalPrefab::Claim()
    {
        if (goal == nullptr)
            return;
        OnClaimClick.Invoke(this, *goal);
        Refresh(*goal);
    }

    bool ZelvanGoalFillBar::IsActive()
    {
        return ZelvanGoalSystem::Chain::IsActive();
    }

    std::shared_ptr<QuestValue> ZelvanGoalFillBar::GetGoal()
    {
        return ZelvanGoalSystem::Chain::GetActiveGoal();
    }

    std::string ZelvanGoalFillBar::GetGoalCaption(const ZelvanGoal& quest)
    {
        return ZelvanGoalSystem::Chain::GetGoalCaption(quest);
    }

    void ZelvanGoalFillBar::OnEnable()
    {
        // Hides the bar's object when the chain has no use for it, before the base class does its
        // own enabling.
        Owner()->SetActive(IsActive());
        GoalFillBar::OnEnable();
    }

    void ZelvanGoalFillBar::Init()
    {
        // The handler is identified by object and method, so OnDestroy builds an equal one to
        // remove it.
        if (auto* chain = ZelvanGoalSystem::Chain::Instance())
            chain->OnGoalCompelted.Add(QuestValue::Handler::Handler(this, &ZelvanGoalFillBar::ChainMovedOn));
        ShowRewardIcon();
    }

    void ZelvanGoalFillBar::Claim()
    {
        auto* chain = ZelvanGoalSystem::Chain::Instance();
        // The local copy is taken before the chain moves on, as the active goal changes in
        // ProcessNextGoal. ShowRewardIcon then asks again and gets the new one.
        auto active = ZelvanGoalSystem::Chain::GetActiveGoal();
        if (chain == nullptr || active == nullptr)
            return;
        chain->ProcessNextGoal(*active);
        ShowRewardIcon();
    }

    void ZelvanGoalFillBar::OnDestroy()
    {
        // The chain may already be gone at teardown, in which case there is nothing to unsubscribe
        // from.
        if (auto* chain = ZelvanGoalSystem::Chain::Instance())
            chain->OnGoalCompelted.Remove(QuestValue::Handler::Handler(this, &ZelvanGoalFillBar::ChainMovedOn));
    }

    // The first preview's type icon; no icon when the chest previews nothing.
    void ZelvanGoalFillBar::ShowRewardIcon()
    {
        auto* image = RewardIcon.Get();
        // The chain instance is reached through its base type, while the reward previews are
        // offered by the derived system, hence the cast.
        auto* chain = dynamic_cast<ZelvanGoalSystem*>(ZelvanGoalSystem::Chain::Instance());
        auto active = ZelvanGoalSystem::Chain::GetActiveGoal();
        if (image == nullptr || chain == nullptr || active == nullptr)
            return;
        const PreviewList previews = chain->GetGoalPossibleRewards(*active->Goal);
        image->Owner()->SetActive(!previews.empty());
        // front() needs a non-empty list, so the emptiness check guards it as well as the
        // visibility.
        if (!previews.empty())
            image->SetSprite(TypeIcon(previews.front()));
    }
} // namespace Scripts::Runtime::Quests
