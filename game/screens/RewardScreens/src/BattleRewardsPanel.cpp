/*
 * Drives a rewards panel with a currency block, a chest and a row of cards, filled by separate
 * setters and hidden again by Clear. The setters go through OnRewardSet first, which brings back
 * the currency block, the button and the full content scale. Hide shrinks the content to nothing
 * before it switches the panel off, so Show has to restore the scale as well.
 */
#include "game/RewardScreens/BattleRewardsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Shortcuts.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <vector>

namespace Scripts::Runtime::Screens
{
    using Scripts::Runtime::Rewards::Views::RewardPrefab;

    namespace
    {
        // Switches the object that carries the component. An empty reference is passed over, so
        // Clear and the setters work with parts left unset.
        template <typename T> void SetShown(const Engine::ObjectRef<T>& part, bool shown)
        {
            if (T* target = part.Get())
                target->Owner()->SetActive(shown);
        }
    } // namespace

    void BattleRewardsPanel::Clear()
    {
        SetShown(CurrencyRewards, false);
        SetShown(ChestReward, false);
        SetShown(RewardButton, false);
        ClearCardsRewards();
    }

    void BattleRewardsPanel::ClearCardsRewards()
    {
        Engine::Transform* cards = CardRewards.Get();
        if (cards == nullptr)
            return;
        // The children are gathered before the first Destroy because the loop runs on ChildCount
        // and GetChild indexes, which would shift if a destroyed child left the list at once.
        std::vector<Engine::SceneObject*> children;
        for (size_t at = 0; at < cards->ChildCount(); ++at)
            children.push_back(cards->GetChild(at)->Owner());
        for (Engine::SceneObject* child : children)
            Engine::Destroy(child);
        cards->Owner()->SetActive(false);
    }

    void BattleRewardsPanel::OnRewardSet()
    {
        // The currency block stays in place whatever the kind of reward, so the layout holds.
        SetShown(CurrencyRewards, true);
        if (Engine::Transform* content = RewardContent.Get())
            content->SetLocalScale({1, 1, 1});
        SetShown(RewardButton, true);
    }

    void BattleRewardsPanel::SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards)
    {
        OnRewardSet();
        if (Rewards::RewardsPanel* panel = CurrencyRewards.Get())
            panel->Fill(rewards);
    }

    // Copies join those already in the row, so a second call without a Clear in between shows both
    // lists: 2 cards, then 3, gives 5.
    void BattleRewardsPanel::SetCardRewards(
        const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>& cardRewards)
    {
        OnRewardSet();
        Engine::Transform* cards = CardRewards.Get();
        if (cards == nullptr)
            return;
        cards->Owner()->SetActive(true);
        auto* prefabs = RewardPrefabs.Get();
        for (const auto& reward : cardRewards)
        {
            if (reward == nullptr || prefabs == nullptr)
                continue;
            RewardPrefab* prefab = prefabs->GetRewardPrefab(*reward);
            if (prefab == nullptr)
                continue;
            // The template itself stays untouched; its copy is filled in, and switched on
            // explicitly because a template may be kept inactive.
            Engine::SceneObject* copy = Engine::Instantiate(prefab->Owner(), cards->Owner());
            copy->SetActive(true);
            copy->GetComponent<RewardPrefab>()->SetReward(reward);
        }
    }

    // The chest block is shown even for a null chest; only its picture is then not updated.
    void BattleRewardsPanel::SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest,
                                            int32_t rank)
    {
        (void)rank;
        OnRewardSet();
        SetShown(ChestReward, true);
        if (Rewards::ChestView* view = ChestReward.Get();
            view != nullptr && chest != nullptr && chest->Chest != nullptr)
            view->SetChest(*chest->Chest);
    }

    void BattleRewardsPanel::ClaimVisual()
    {
        if (Rewards::RewardsPanel* panel = CurrencyRewards.Get())
            panel->ClaimRewards(true);
    }

    void BattleRewardsPanel::Show()
    {
        if (Engine::Transform* content = RewardContent.Get())
            content->SetLocalScale({1, 1, 1});
        Owner()->SetActive(true);
    }

    void BattleRewardsPanel::Hide()
    {
        Engine::Transform* content = RewardContent.Get();
        if (content == nullptr)
        {
            Owner()->SetActive(false);
            return;
        }
        // The tween can finish after the panel is destroyed; the reference then gives null, where
        // a captured raw pointer would dangle.
        Engine::ObjectRef<Engine::SceneObject> self(Owner());
        Engine::Tweening::ScaleTo(content, Engine::Vector3{0, 0, 0}, HideSeconds)
            .Ease(Engine::Ease::InSine)
            .OnComplete(
                [self]
                {
                    if (Engine::SceneObject* panel = self.Get())
                        panel->SetActive(false);
                });
    }
} // namespace Scripts::Runtime::Screens
