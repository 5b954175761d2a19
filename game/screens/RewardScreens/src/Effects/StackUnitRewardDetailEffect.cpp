/*
 * Counts a card total up from the amount held before the reward to the amount held after it. Setup
 * works out and shows the earlier total, and Play scrolls from there by the rewarded amount. Both
 * do nothing for a reward that is not a card reward.
 */
#include "game/RewardScreens/Effects/StackUnitRewardDetailEffect.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

namespace Scripts::Runtime::Screens::Rewards
{
    void StackUnitRewardDetailEffect::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_UnitCards = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
    }

    void StackUnitRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                            Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        m_RewardAmount = std::dynamic_pointer_cast<Scripts::Runtime::Rewards::CardRewardAmount>(reward);
        if (m_RewardAmount == nullptr || m_UnitCards == nullptr)
            return;
        const auto card = m_UnitCards->GetZelvanCard(m_RewardAmount->CardId());
        const int32_t held = card != nullptr && card->CurrentState() != nullptr ? card->CurrentState()->Count() : 0;
        // The held count already includes the reward, so 12 held with 5 rewarded shows 7 here, and
        // Play scrolls to 7 + 5 = 12.
        m_CurrentCount = held - m_RewardAmount->Amount();
        if (auto* value = Value.Get())
            value->SetValue(static_cast<float>(m_CurrentCount));
    }

    Engine::Task<> StackUnitRewardDetailEffect::Play(Engine::CancellationToken)
    {
        auto* value = Value.Get();
        if (value == nullptr || m_RewardAmount == nullptr)
            co_return;
        Engine::Task<> counting =
            value->AnimateScrollValueAsync(static_cast<float>(m_CurrentCount + m_RewardAmount->Amount()));
        co_await counting;
    }
} // namespace Scripts::Runtime::Screens::Rewards
