/*
 * Collects the rewards of a battle and, on ClaimVisual, announces the currency ones to the
 * interface. The setters may be called in turn; Clear empties all three stores before a new set.
 */
#include "game/Screens/BattleRewardsPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"

namespace Scripts::Runtime::Screens
{
    void BattleRewardsPanel::Clear()
    {
        m_Currencies.clear();
        m_Chest.reset();
        m_Cards.clear();
    }

    void BattleRewardsPanel::SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& rewards)
    {
        // Appends and merges nothing: calls with two and three entries leave five, each announced
        // separately.
        m_Currencies.insert(m_Currencies.end(), rewards.Rewards.begin(), rewards.Rewards.end());
    }

    void BattleRewardsPanel::SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest,
                                            int32_t rank)
    {
        // A null chest leaves the one set earlier in place.
        if (chest != nullptr)
            m_Chest = ChestReward{chest->Id(), rank};
    }

    void BattleRewardsPanel::SetCardRewards(
        const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>& rewards)
    {
        m_Cards.insert(m_Cards.end(), rewards.begin(), rewards.end());
    }

    void BattleRewardsPanel::ClaimVisual()
    {
        // Read once, so every currency message carries the same starting point.
        const Engine::Vector3 origin = Owner()->GetTransform()->Position();
        // Messages carry the address of the stored element, so handlers must not add or clear
        // currencies during this loop.
        for (auto& change : m_Currencies)
            Korvel::Framework::Core::Messages::Publish(Scripts::Runtime::Events::ChannelId::CURRENCY_CHANGE_UI, &change,
                                                       origin);
    }
} // namespace Scripts::Runtime::Screens
