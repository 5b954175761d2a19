/*
 * Brings reward views into a scrolling row one at a time and reveals the collect button at the
 * end. Clear empties the row and shrinks the button to nothing, SpawnRewards moves the row back to
 * its start and launches the Spawn routine, and Spawn adds views, scrolls and finally grows the
 * button. Clear should therefore run before SpawnRewards, or old views stay and the button has
 * nothing to grow from. MergeDuplicates stands apart and works on a list alone.
 */
#include "game/RewardScreens/RewardLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "game/Rewards/CardRewardAmount.h"
#include "game/Rewards/Views/RewardPrefab.h"

#include <algorithm>
#include <utility>

namespace Scripts::Runtime::Screens::Rewards
{
    using Scripts::Runtime::Rewards::CardRewardAmount;
    using Scripts::Runtime::Rewards::Views::RewardPrefab;

    void RewardLayout::Start()
    {
        // The width is read once and used as the scroll step per reward. Without the service
        // m_rewardWidth keeps its earlier value.
        if (auto* prefabs = RewardPrefabService.Get())
            m_rewardWidth = prefabs->GetRewardPrefabWidth();
    }

    void RewardLayout::SpawnRewards(RewardList rewards)
    {
        if (Engine::UI::LayoutRect* content = _Content.Get())
            content->SetAnchoredPosition({0, content->AnchoredPosition().y});
        // The list is moved into the routine, which runs on over many frames after this call
        // returns and so needs a copy of its own.
        StartRoutine(Spawn(std::move(rewards)));
    }

    Engine::Routine RewardLayout::Spawn(RewardList rewards)
    {
        // Let the layout settle before the first view comes in.
        for (int frame = 0; frame < 3; ++frame)
            co_yield nullptr;
        size_t shown = 0;
        for (const auto& reward : rewards)
        {
            // The service and the content are looked up anew for each reward, because either may
            // disappear while the routine waits.
            auto* prefabs = RewardPrefabService.Get();
            RewardPrefab* prefab =
                reward != nullptr && prefabs != nullptr ? prefabs->GetRewardPrefab(*reward) : nullptr;
            Engine::UI::LayoutRect* content = _Content.Get();
            if (prefab != nullptr && content != nullptr)
            {
                Engine::SceneObject* copy = Engine::Instantiate(prefab->Owner(), content->Owner());
                copy->SetActive(true);
                copy->GetTransform()->SetLocalScale({1, 1, 1});
                auto* view = copy->GetComponent<RewardPrefab>();
                if (Engine::SceneObject* face = view->MainPanel.Get())
                    face->GetTransform()->SetLocalPosition({0, 0, 0});
                view->SetReward(reward);
                m_rewards->emplace_back(view);
            }
            // The wait and the scroll step also apply to a reward that has no prefab and so added
            // no view.
            co_yield Engine::Routine::WaitSeconds{SecondsPerReward};
            ++shown;
            // The row moves left by one width per reward shown, and not after the last, which
            // would scroll it out of place. With a width of 200 and three rewards, x goes to -200,
            // then -400, and stays there.
            if (shown != rewards.size())
                if (Engine::UI::LayoutRect* scrolled = _Content.Get())
                    Engine::Tweening::AnchorTo(
                        scrolled,
                        Engine::Vector2{-(m_rewardWidth * static_cast<float>(shown)), scrolled->AnchoredPosition().y},
                        ScrollSeconds);
        }
        // An empty list gets here right after the three settling frames, so the button still
        // appears.
        if (Engine::UI::Button* button = _CollectButton.Get())
        {
            Engine::Sequence sequence = Engine::Sequence::Create();
            sequence.Append(
                Engine::Tweening::ScaleTo(button->Owner()->GetTransform(), Engine::Vector3{1, 1, 1}, CollectSeconds));
        }
    }

    void RewardLayout::Clear()
    {
        if (Engine::UI::Button* button = _CollectButton.Get())
            button->Owner()->GetTransform()->SetLocalScale({0, 0, 0});
        if (Engine::UI::LayoutRect* content = _Content.Get())
        {
            // The children are collected first, so destroying them cannot upset the count and
            // indexes being walked.
            std::vector<Engine::SceneObject*> children;
            for (size_t at = 0; at < content->ChildCount(); ++at)
                children.push_back(content->GetChild(at)->Owner());
            for (Engine::SceneObject* child : children)
                Engine::Destroy(child);
        }
        // The views went with the children above, so the references to them are dropped too.
        m_rewards->clear();
    }

    // Puts cards with the same id together. Rewards of other kinds come first in their own order,
    // followed by one entry per card id in order of first appearance: gold, A, B, gems, A becomes
    // gold, gems, A, B. The input list is not changed.
    RewardLayout::RewardList RewardLayout::MergeDuplicates(const RewardList& rewards)
    {
        RewardList others;
        std::vector<std::pair<int32_t, std::vector<std::shared_ptr<CardRewardAmount>>>> byCard;
        for (const auto& reward : rewards)
        {
            auto card = std::dynamic_pointer_cast<CardRewardAmount>(reward);
            // A null reward fails the cast as well and is passed on among the others.
            if (card == nullptr)
            {
                others.push_back(reward);
                continue;
            }
            const int32_t id = card->CardId();
            // A linear search over a vector keeps the groups in order of first appearance, which a
            // map sorted by id would lose.
            auto group =
                std::find_if(byCard.begin(), byCard.end(), [id](const auto& kept) { return kept.first == id; });
            if (group == byCard.end())
                byCard.push_back({id, {card}});
            else
                group->second.push_back(card);
        }
        RewardList merged = std::move(others);
        for (const auto& [id, group] : byCard)
        {
            // A card that occurs once keeps its original reward object, amount included.
            if (group.size() == 1)
            {
                merged.push_back(group.front());
                continue;
            }
            if (auto one = CardRewardAmount::CreateCardRewardAmount(group.front()->GameCardShared(),
                                                                    static_cast<int32_t>(group.size())))
                merged.push_back(one);
        }
        return merged;
    }
} // namespace Scripts::Runtime::Screens::Rewards
