/*
 * Shows a unit's power counting up from its value before a card reward to its value after it.
 * Initialize fetches the card and power services, Setup builds a private stack holding the count
 * without the reward, and Play adds the reward and scrolls the number to the new score. The stack
 * links the two steps: Setup clears it first, so when the reward is of another kind or the card is
 * unknown, Play ends at once.
 */
#include "game/RewardScreens/Effects/PowerUnitRewardDetailEffect.h"

#include "framework/Helpers/StringHelperFormatting.h"
#include "game/AI/Power/IPowerCalculatorService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/UnitCards/IZelvanUnitCardService.h"
#include "game/UnitCards/ZelvanUnitCard.h"

namespace Scripts::Runtime::Screens::Rewards
{
    std::string PowerUnitRewardDetailEffect::PowerText(float power)
    {
        return Korvel::Framework::Core::Helpers::StringHelper::ToLargeNumberString(power, 1);
    }

    void PowerUnitRewardDetailEffect::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_UnitCards = context.ServiceLocator().Get<Cards::Units::IZelvanUnitCardService>();
        m_Power = context.ServiceLocator().Get<AI::Power::IPowerCalculatorService>();
    }

    // Needs a stack, which both callers make sure of first. A missing power service or unit
    // template scores 0 rather than failing.
    float PowerUnitRewardDetailEffect::Score() const
    {
        const auto unit = m_CardStack->UnitTemplate();
        return m_Power != nullptr && unit != nullptr ? m_Power->ComputeUnitScore(m_CardStack.get(), unit->Level())
                                                     : 0.0f;
    }

    void PowerUnitRewardDetailEffect::Setup(const std::shared_ptr<IRewardAmount>& reward,
                                            Scripts::Runtime::Rewards::Views::RewardPrefab*)
    {
        m_RewardAmount = std::dynamic_pointer_cast<Scripts::Runtime::Rewards::CardRewardAmount>(reward);
        m_CardStack = nullptr;
        if (m_RewardAmount == nullptr || m_UnitCards == nullptr)
            return;
        const auto card = m_UnitCards->GetZelvanCard(m_RewardAmount->CardId());
        if (card == nullptr || card->CurrentState() == nullptr)
            return;
        m_CardStack = std::make_shared<Scripts::Runtime::Units::CardUnitStack>();
        m_CardStack->SetUnitTemplate(m_UnitCards->CreateUnitTemplate(card->Id(), card->CurrentState()->Level(), 0));
        // The card's state already counts the reward, so it is taken off again: with 12 held and 5
        // rewarded, the stack starts at 7 and Play brings it back to 12.
        m_CardStack->SetCount(card->CurrentState()->Count() - m_RewardAmount->Amount());
        m_CurrentPower = Score();
        if (auto* value = Value.Get())
            value->SetValue(m_CurrentPower, &PowerText);
    }

    Engine::Task<> PowerUnitRewardDetailEffect::Play(Engine::CancellationToken)
    {
        if (m_CardStack == nullptr)
            co_return;
        // The count must rise before Score runs below, or the number would scroll to the value it
        // already shows.
        m_CardStack->SetCount(m_CardStack->Count() + m_RewardAmount->Amount());
        if (auto* value = Value.Get())
        {
            Engine::Task<> counting = value->AnimateScrollValueAsync(Score(), &PowerText);
            co_await counting;
        }
    }
} // namespace Scripts::Runtime::Screens::Rewards
