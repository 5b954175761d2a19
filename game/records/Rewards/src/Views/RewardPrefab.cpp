/*
 * Shows one reward with a cover, a main panel and a mark for new rewards. A real reward is kept
 * and shown with its amount, while a preview puts its name in the same text field. Show and
 * Uncover swap cover and main panel, and Refresh writes the kept reward's current amount again.
 */
#include "game/Rewards/Views/RewardPrefab.h"

#include "engine/text/NumberFormat.h"
#include "game/Rewards/INewReward.h"

#include <utility>

namespace Scripts::Runtime::Rewards::Views
{
    namespace
    {
        void SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active)
        {
            // An unassigned panel is ignored, so a prefab can do without it.
            if (Engine::SceneObject* target = object.Get())
                target->SetActive(active);
        }
    } // namespace

    std::string RewardPrefab::AmountLabel(int32_t amount)
    {
        // Puts the multiplication sign before the number: 5 becomes ×5.
        return Engine::Text::Format("\u00D7{0}", {amount});
    }

    void RewardPrefab::SetReward(std::shared_ptr<IRewardAmount> reward)
    {
        // The reward must not be null, as it is dereferenced at once. The member is used from here
        // on because the parameter was moved from.
        m_Reward = std::move(reward);
        SetupDetails(*m_Reward);
        if (Engine::UI::Text* amount = AmountText.Get())
            amount->SetText(AmountLabel(m_Reward->Amount()));
        if (const auto* newReward = dynamic_cast<const INewReward*>(m_Reward.get()))
            SetNew(newReward->IsNewReward());
    }

    void RewardPrefab::SetReward(const IRewardPreview& preview)
    {
        SetNew(false);
        SetupDetails(preview);
        if (Engine::UI::Text* amount = AmountText.Get())
            amount->SetText(preview.RewardName());
    }

    void RewardPrefab::SetNew(bool isNew)
    {
        SetActive(NewPanel, isNew);
    }

    Engine::Task<> RewardPrefab::Claim()
    {
        co_return;
    }

    void RewardPrefab::Show()
    {
        SetActive(BackCover, true);
        SetActive(MainPanel, false);
    }

    void RewardPrefab::Uncover()
    {
        SetActive(BackCover, false);
        SetActive(MainPanel, true);
    }

    void RewardPrefab::Callback()
    {
        SetActive(MainPanel, true);
    }

    void RewardPrefab::Refresh()
    {
        // Views:: is needed because the member RewardDetail hides the class of that name. Before a
        // reward is set there is no amount to refresh.
        if (Views::RewardDetail* detail = RewardDetail.Get(); detail != nullptr && m_Reward != nullptr)
            detail->RefreshValue(AmountLabel(m_Reward->Amount()));
    }
} // namespace Scripts::Runtime::Rewards::Views
