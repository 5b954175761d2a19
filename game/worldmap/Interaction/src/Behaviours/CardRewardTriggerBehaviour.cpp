/*
 * Grants the configured card rewards when an interaction finishes, by publishing them as acquired.
 * It reads neither the results nor the interactable, so the cards are announced on each finished
 * interaction whatever its outcome, even when nothing was picked up or won.
 */
#include "game/Interaction/Behaviours/CardRewardTriggerBehaviour.h"

#include "framework/Core/Messages.h"
#include "game/Events/ChannelId.h"
#include "game/Events/RewardsAcquiredArgs.h"
#include "game/Rewards/CardRewardAmount.h"

namespace Scripts::Runtime::Interaction::Behaviours
{
    Engine::Task<> CardRewardTriggerBehaviour::OnInteractionFinished(const InteractionResultsCollection&,
                                                                     IInteractable*)
    {
        const auto cards = m_Rewards.CreateConcreteCardRewards();
        auto acquired = Scripts::Events::RewardsAcquiredArgs::Create(
            Scripts::Events::RewardsAcquiredArgs::RewardList(cards.begin(), cards.end()),
            Scripts::Events::RewardSource::Battle, -1, SourceName, "");
        Korvel::Framework::Core::Messages::Publish(Events::ChannelId::REWARDS_ACQUIRED, &acquired);
        co_return;
    }
} // namespace Scripts::Runtime::Interaction::Behaviours
